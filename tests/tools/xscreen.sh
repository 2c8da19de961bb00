#!/usr/bin/env bash
# Runs a test program on a display of its own: xscreen.sh [--wm] program [arguments]
# Starts Xvfb on a free display number (and openbox with --wm), runs the
# program there on the xcb platform and stops both. Exit code 77 (skipped)
# when Xvfb is not installed.
set -u
wm=0
if [ "${1:-}" = --wm ]; then wm=1; shift; fi
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (package xvfb): skipped"
  exit 77
fi
if [ "$wm" = 1 ] && ! command -v openbox >/dev/null; then
  echo "openbox is not installed (package openbox)" >&2
  exit 1
fi
work=$(mktemp -d)
pids=()
finish() {
  for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done
  rm -rf "$work"
}
trap finish EXIT
# A shared machine may reserve display numbers: KESTROVA_XVFB_DISPLAY (and
# KESTROVA_XVFB_DISPLAY_WM for --wm) name the one to take; otherwise Xvfb picks a free one.
number=${KESTROVA_XVFB_DISPLAY:-}
[ "$wm" = 1 ] && number=${KESTROVA_XVFB_DISPLAY_WM:-}
if [ -n "$number" ]; then
  Xvfb ":$number" -screen 0 1600x1000x24 -nolisten tcp 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  [ -e "/tmp/.X11-unix/X$number" ] && echo "$number" >"$work/display"
else
  Xvfb -displayfd 5 -screen 0 1600x1000x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
fi
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset KESTROVA_XSCREEN_WM
if [ "$wm" = 1 ]; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  export KESTROVA_XSCREEN_WM=1
fi
"$@"
