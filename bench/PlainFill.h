// The baseline of the paint benchmarks: a plain fill of a bitmap of the
// painted size, timed in the same run, so that paints on different
// machines and platforms compare as ratios to what each fills.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "graphics/TBitmap.h"

// Mean time of one fill of a W x H bitmap (as dense as the screen) in
// clBtnFace, in nanoseconds. Rounds go on until 20 ms have passed, so a
// small bitmap is timed as steadily as a large one; the clock is read
// every 50 rounds only, which keeps its own cost out of a small fill.
inline double PlainFillNs(int W, int H) {
  using Clock = std::chrono::steady_clock;
  TBitmap b(W, H);
  TCanvas& canvas = *b.Canvas();
  canvas.Brush()->SetColor(clBtnFace);
  int rounds = 0;
  std::chrono::duration<double, std::nano> elapsed{};
  const auto start = Clock::now();
  do {
    for (int i = 0; i < 50; ++i, ++rounds) {
      canvas.FillRect({0, 0, W, H});
      benchmark::DoNotOptimize(canvas.Pixel(rounds % W, rounds % H));
    }
    elapsed = Clock::now() - start;
  } while (elapsed < std::chrono::milliseconds(20));
  return elapsed.count() / rounds;
}
