#!/usr/bin/env bash
# Sets up, builds and starts Kestrova. Started with sudo, it installs and builds
# as root and then runs the program as the user who called sudo.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
"$top/tools/build.sh" plain
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  exec runuser -u "$SUDO_USER" -- "$top/build/Kestrova" "$@"
fi
if [ "$(id -u)" -eq 0 ]; then
  # The map view's browser will not start its sandbox as root.
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec "$top/build/Kestrova" "$@"
