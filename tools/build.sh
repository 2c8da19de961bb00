#!/usr/bin/env bash
# Configures and builds one configuration: build.sh [plain|sanitize]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-plain}
jobs=$(nproc)
case "$kind" in
  plain)    dir="$top/build";      extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir="$top/build-asan"; extra=(-DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON) ;;
  *) echo "usage: build.sh [plain|sanitize]" >&2; exit 2 ;;
esac
cmake -S "$top" -B "$dir" -G Ninja "${extra[@]}"
cmake --build "$dir" -j "$jobs"
