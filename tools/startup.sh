#!/usr/bin/env bash
# Start-up budget: on a private Xvfb, starts Morvane and a bare Qt frameless
# window of the same size the same way, RUNS times each in turn, and prints
# the median time to the first drawn frame of each, their ratio (budget
# 1.3) and Morvane's resident memory two seconds after its first frame
# (budget 40 MiB).
#   tools/startup.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
"$root/tools/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF >/dev/null
cmake --build "$build" --target morvane bare_window first_frame >/dev/null

source "$root/tools/private-display.sh"
# Qt's runtime folder, private to the run (Qt warns on every start without one).
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/morvane-runtime-XXXXXX")
trap 'stop_private_display; rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_private_display

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
morvane_ms=() bare_ms=() rss=()
for i in $(seq "$runs"); do
  read -r ms kib < <("$build/bench/first_frame" 574 575 "$build/bench/bare_window")
  bare_ms+=("$ms")
  read -r ms kib < <("$build/bench/first_frame" 574 575 "$build/app/morvane")
  morvane_ms+=("$ms")
  rss+=("$kib")
done
bare=$(printf '%s\n' "${bare_ms[@]}" | median)
morvane=$(printf '%s\n' "${morvane_ms[@]}" | median)
kib=$(printf '%s\n' "${rss[@]}" | median)
awk -v m="$morvane" -v b="$bare" -v k="$kib" -v n="$runs" 'BEGIN {
  printf "first frame, median of %d: Morvane %.1f ms, bare Qt window %.1f ms, ratio %.2f (budget 1.30)\n", n, m, b, m / b
  printf "resident memory 2 s after the first frame: %.1f MiB (budget 40)\n", k / 1024
}'
