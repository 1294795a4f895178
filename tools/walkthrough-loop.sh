#!/usr/bin/env bash
# Repeats the walk-through under openbox until it fails: RELEASE runs
# against the installed release program, then ASAN runs against the
# sanitizer build (defaults 30 and 10). Run tools/test.sh first: it makes
# both builds and the staged installation. Prints the runs each passed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
release=${1:-30}
asan=${2:-10}
build="$root/build/asan"
program="$root/build/staging/usr/local/bin/morvane"
[ -x "$program" ] && [ -d "$build" ] || { echo "run tools/test.sh first" >&2; exit 2; }

# Passes in a row, stopping at the first failure.
loop() {
  local runs=$1 passed=0
  for ((i = 1; i <= runs; i++)); do
    # The Linux program's real-window tests only (label e2e): the Windows
    # program's walk-through (label wine) has a name of the same pattern.
    # A run that found no test or skipped it is no pass.
    if ctest --test-dir "$build" --output-on-failure --no-tests=error -L '^e2e$' -R 'WalkThrough.*Openbox' \
      >"$build/Testing/walkthrough-loop.log" 2>&1 && ! grep -qF '***Skipped' "$build/Testing/walkthrough-loop.log"; then
      passed=$((passed + 1))
    else
      cat "$build/Testing/walkthrough-loop.log"
      break
    fi
  done
  echo "$passed of $runs"
  [ "$passed" -eq "$runs" ]
}

status=0
echo -n "installed release program: "
MORVANE_BINARY="$program" loop "$release" || status=1
echo -n "sanitizer build: "
loop "$asan" || status=1
exit $status
