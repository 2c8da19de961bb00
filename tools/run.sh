#!/usr/bin/env bash
# Sets up, builds and starts Kestrova.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
"$top/tools/build.sh" plain
exec "$top/build/Kestrova" "$@"
