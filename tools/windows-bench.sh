#!/usr/bin/env bash
# The paint benchmarks on Windows, under Wine, beside the same on Linux:
# the whole main window's paint (PaintMainWindow, at 96 dpi and at twice
# that) and one glow-button fade frame (PaintFadeFrame), each also as a
# ratio to a plain fill of its size timed in the same run (vs_plain_fill).
# Builds libjpeg and Google Benchmark for x86_64 once, the two programs in
# a Release Windows build of their own (build/windows-bench), runs them in
# a Wine prefix made for the run, then builds and runs the same two in the
# Linux release build of tools/bench.sh (build/bench), and prints both.
# Arguments go to every run (e.g. --benchmark_repetitions=5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"

programs=(bench_mainwindow:PaintMainWindow bench_glowbutton:PaintFadeFrame)
targets=()
for p in "${programs[@]}"; do targets+=("${p%%:*}"); done

"$root/tools/windows-jpeg.sh" x86_64
"$root/tools/windows-benchmark.sh"
windows="$root/build/windows-bench"
cmake -S "$root" -B "$windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
  -DMORVANE_WINDOWS_LIBS="$root/build/windows-x86_64" \
  -DMORVANE_TESTS=OFF -DMORVANE_BENCH=ON >/dev/null
cmake --build "$windows" -j "$(nproc)" --target "${targets[@]}"

linux="$root/build/bench"
cmake -S "$root" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVANE_TESTS=OFF >/dev/null
cmake --build "$linux" -j "$(nproc)" --target "${targets[@]}"

# Each program writes its results beside itself, as JSON, for the table.
wine64=/usr/lib/wine/wine64
prefix="$windows/wine-prefix"
"$root/tools/wine-prefix.sh" start "$prefix" "$wine64"
trap '"$root/tools/wine-prefix.sh" stop "$prefix" "$wine64"' EXIT
for p in "${programs[@]}"; do
  program=${p%%:*}
  echo "== $program (Windows, Wine)"
  (cd "$windows/bench" &&
    WINEPREFIX="$prefix" WINEDEBUG=-all PATH="$(dirname "$wine64"):$PATH" \
      "$wine64" "$program.exe" --benchmark_filter="${p#*:}" \
      --benchmark_out="$program.json" --benchmark_out_format=json "$@")
done
"$root/tools/wine-prefix.sh" stop "$prefix" "$wine64"
trap - EXIT

for p in "${programs[@]}"; do
  program=${p%%:*}
  echo "== $program (Linux)"
  (cd "$linux/bench" &&
    "./$program" --benchmark_filter="${p#*:}" \
      --benchmark_out="$program.json" --benchmark_out_format=json "$@")
done

python3 - "$windows/bench" "$linux/bench" "${targets[@]}" <<'EOF'
import json, sys

windows, linux, programs = sys.argv[1], sys.argv[2], sys.argv[3:]

def runs(folder):
    """Each run with its baseline, by name (and repetition)."""
    found = {}
    for program in programs:
        with open(f"{folder}/{program}.json") as f:
            for b in json.load(f)["benchmarks"]:
                # Of the repetitions' summaries, the mean and the median.
                if b.get("aggregate_name") not in (None, "mean", "median"):
                    continue
                name = b["name"]
                if b.get("run_type") == "iteration" and b.get("repetitions", 1) > 1:
                    name += f" #{b['repetition_index'] + 1}"
                found[name] = b
    return found

def cell(b):
    if b is None:
        return "-"
    if "vs_plain_fill" not in b:
        return b.get("error_message", "no baseline")
    return (f"{b['real_time']:9.1f} {b['time_unit']} = {b['vs_plain_fill']:6.1f} x "
            f"fill of {b['plain_fill_us']:.2f} us")

w, l = runs(windows), runs(linux)
print(f"\n{'':32}{'Windows (Wine)':44}Linux")
for name in list(w) + [n for n in l if n not in w]:
    print(f"{name:32}{cell(w.get(name)):44}{cell(l.get(name))}")
EOF
