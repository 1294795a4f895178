#!/usr/bin/env bash
# Start-up on Windows, measured under Wine: on a private Xvfb, in a Wine
# prefix of its own, starts morvane.exe (the Release build of
# tools/windows-build.sh), a bare Win32 window of the same size and the
# same window drawing with GDI+ the same way, RUNS times each in turn, and
# prints the median time to the first drawn frame of each, morvane.exe's
# ratio to each, and its working set (the Wine process's resident memory)
# two seconds after its first frame.
#   tools/windows-startup.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
"$root/tools/windows-build.sh" >/dev/null
release="$root/build/windows-release"
x86_64-w64-mingw32-g++ -O2 -static -mwindows "$root/bench/win32/BareWindow.cpp" -o "$release/bare_window.exe"
x86_64-w64-mingw32-g++ -O2 -static -mwindows -DBARE_GDIPLUS "$root/bench/win32/BareWindow.cpp" \
  -o "$release/bare_gdiplus_window.exe" -lgdiplus
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF >/dev/null
cmake --build "$build" --target first_frame >/dev/null

source "$root/tools/private-display.sh"
wine64=/usr/lib/wine/wine64
prefix="$root/build/windows-startup-prefix"
trap '"$root/tools/wine-prefix.sh" stop "$prefix" "$wine64" >/dev/null 2>&1 || true; stop_private_display' EXIT
start_private_display
"$root/tools/wine-prefix.sh" start "$prefix" "$wine64" >/dev/null
export WINEPREFIX=$prefix WINEDEBUG=-all PATH="/usr/lib/wine:$PATH"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
morvane_ms=() bare_ms=() gdiplus_ms=() rss=()
for i in $(seq "$runs"); do
  read -r ms kib < <("$build/bench/first_frame" 574 575 "$wine64" "$release/bare_window.exe")
  bare_ms+=("$ms")
  read -r ms kib < <("$build/bench/first_frame" 574 575 "$wine64" "$release/bare_gdiplus_window.exe")
  gdiplus_ms+=("$ms")
  read -r ms kib < <("$build/bench/first_frame" 574 575 "$wine64" "$release/app/morvane.exe")
  morvane_ms+=("$ms")
  rss+=("$kib")
done
bare=$(printf '%s\n' "${bare_ms[@]}" | median)
gdiplus=$(printf '%s\n' "${gdiplus_ms[@]}" | median)
morvane=$(printf '%s\n' "${morvane_ms[@]}" | median)
kib=$(printf '%s\n' "${rss[@]}" | median)
awk -v m="$morvane" -v b="$bare" -v g="$gdiplus" -v k="$kib" -v n="$runs" 'BEGIN {
  printf "first frame under Wine, median of %d: morvane.exe %.1f ms, bare Win32 window %.1f ms, ratio %.2f\n", n, m, b, m / b
  printf "the bare window drawing with GDI+: %.1f ms, %.2f x the bare window; morvane.exe %.2f x it\n", g, g / b, m / g
  printf "working set 2 s after the first frame: %.1f MiB\n", k / 1024
}'
