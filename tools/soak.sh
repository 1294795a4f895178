#!/usr/bin/env bash
# Soak run (bounded; not part of the test suite): a warm-up of 2,304 kills
# that fills the text-shaping caches, then 10,000 list rebuilds and 500
# kills, all of processes the run itself starts, on the real process
# table, with the main window on Qt's offscreen platform. Fails when an
# item ever lacks its record, anything but a victim is ended, or resident
# memory grows by more than 1 MiB after the warm-up.
#   tools/soak.sh [REFRESHES [VICTIMS]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF >/dev/null
cmake --build "$build" --target soak >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/soak" "$@"
