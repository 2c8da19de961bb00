#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: once plain, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets for a minute.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for kind in plain sanitize; do
  "$top/tools/build.sh" "$kind"
  dir="$top/build"; [ "$kind" = sanitize ] && dir="$top/build-asan"
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 300
done
# The answer parser and the analysers under libFuzzer, a minute each (their corpora replay in the suites above).
"$top/tools/fuzz.sh" 60
