#!/usr/bin/env bash
# Configures and builds one configuration: build.sh [plain|sanitize]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-plain}
jobs=$(nproc)
case "$kind" in
  plain)    dir="$top/build";      extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir="$top/build-asan"; extra=(-DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON -DKESTROVA_BENCHMARKS=OFF) ;;
  *) echo "usage: build.sh [plain|sanitize]" >&2; exit 2 ;;
esac
cmake -S "$top" -B "$dir" -G Ninja -DBUILD_SHARED_LIBS=ON "${extra[@]}"
# Automoc under Ninja may miss headers added since the last build; make it look again.
find "$dir" -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build "$dir" -j "$jobs"
