#!/usr/bin/env bash
# Sets up, builds and starts Kestrova: run.sh [--simulated] [program arguments]
# Run as root it installs the missing Debian packages; started with sudo, it
# installs and builds as root and then runs the program as the user who called
# sudo. As another user it only says which packages are missing.
#
# --simulated: starts the simulated Ostrel server on a free port and the program
# in service mode over a scratch program folder whose dat/cfg/service.cfg names
# that server; prints the address and the accounts; stops the server when the
# program ends.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
simulated=0
if [ "${1:-}" = --simulated ]; then
  simulated=1
  shift
fi
"$top/tools/setup.sh"
"$top/tools/build.sh" plain

# Who runs the program: the user behind sudo, else whoever runs this script.
as_user=()
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  as_user=(runuser -u "$SUDO_USER" --)
elif [ "$(id -u)" -eq 0 ]; then
  # The map view's browser will not start its sandbox as root.
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

if [ "$simulated" -eq 0 ]; then
  exec "${as_user[@]}" "$top/build/Kestrova" "$@"
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-simulated.XXXXXX")
[ ${#as_user[@]} -gt 0 ] && chown "$SUDO_USER" "$home"
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

"${as_user[@]}" "$top/build/tests/ostrel-sim" --port 0 --cert-dir "$home/cert" >"$home/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  grep -q '^Press Ctrl+C' "$home/server.log" 2>/dev/null && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q '^Press Ctrl+C' "$home/server.log"; then
  echo "The simulated server did not start:" >&2
  cat "$home/server.log" >&2
  exit 1
fi

value() { sed -n "s/^$1//p" "$home/server.log" | head -n 1; }
address=$(value 'Server address for the login window: ')
ca=$(value 'CA certificate: ')
suffix=$(sed -n 's/.*"password_suffix" to "\([0-9]*\)".*/\1/p' "$home/server.log" | head -n 1)
service_password=$(sed -n 's/.*"service_password" to "\([^"]*\)".*/\1/p' "$home/server.log" | head -n 1)
code=$(od -An -N4 -tu4 /dev/urandom | tr -d ' \n')

mkdir -p "$home/dat/cfg"
umask 077
cat >"$home/dat/cfg/service.cfg" <<EOF
{"password_suffix":"$suffix","service_mode_code":"$code","service_password":"$service_password","default_admin_password":"","service_disk_key":"","service_disk_iv":"","ca_file":"$ca","publisher_public_key":"","geocoding_url":"","update_url":""}
EOF
[ ${#as_user[@]} -gt 0 ] && chown -R "$SUDO_USER" "$home"

echo "Simulated Ostrel server at $address (program folder $home)."
echo "In the start window choose the login; server: $address"
echo "Accounts (login / password):"
sed -n '/^Accounts/,/^Press/{/^  /p}' "$home/server.log"
echo "The server stops when the program ends."

status=0
"${as_user[@]}" env KESTROVA_HOME="$home" "$top/build/Kestrova" "-mode$code" "$@" || status=$?
exit "$status"
