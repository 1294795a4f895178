// Hints and the application button on a real X display: resting the
// pointer on the Refresh button brings up a new top-level hint window near
// it within a second, and the logo turns to its lit picture under the
// pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "DesktopSession.h"

namespace {

using Clock = std::chrono::steady_clock;

bool NearRgb(const std::string& Pixel, int Rgb, int Tolerance = 10) {
  int r = 0, g = 0, b = 0;
  if (std::sscanf(Pixel.c_str(), "srgb(%d,%d,%d)", &r, &g, &b) != 3) return false;
  return std::abs(r - (Rgb >> 16)) <= Tolerance && std::abs(g - ((Rgb >> 8) & 0xFF)) <= Tolerance &&
         std::abs(b - (Rgb & 0xFF)) <= Tolerance;
}

class RealHints : public MainWindowOnDesktop {};

MORVANE_ON_EVERY_DESKTOP(RealHints);

TEST_P(RealHints, RestingOnRefreshShowsAHintWindowAndTheLogoLightsUp) {

  // The Refresh button's middle: page (4, 53), toolbar (3, 3), button (5, 5), 81 x 45.
  const int px = at.X + 4 + 3 + 5 + 40, py = at.Y + 53 + 3 + 5 + 22;
  const std::vector<std::string> before = desk.VisibleWindows();
  desk.MoveMouse(px, py);
  const auto moved = Clock::now();
  std::string hint;
  while (hint.empty() && Clock::now() - moved < std::chrono::milliseconds(1000)) {
    for (const std::string& id : desk.VisibleWindows())
      if (std::find(before.begin(), before.end(), id) == before.end()) hint = id;
    if (hint.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  ASSERT_FALSE(hint.empty()) << "no new window within a second of resting on Refresh";
  const TWindowGeometry h = desk.Geometry(hint);
  EXPECT_NEAR(h.X, px, 40) << "the hint is not beside the pointer";
  EXPECT_GE(h.Y, py);
  EXPECT_LE(h.Y, py + 40) << "the hint is not below the pointer";
  EXPECT_GE(h.Height, 22);

  // The logo's picture point (10, 24), at (20, 28) in the window: the
  // picture's 0x1E5EBB at rest, the lit picture's 0x3381DF under the pointer.
  const int lx = at.X + 7 + 3 + 10, ly = at.Y + 4 + 24;
  auto rest = desk.ScreenShot("logo-rest");
  ASSERT_TRUE(rest);
  EXPECT_TRUE(NearRgb(desk.PixelOf(*rest, lx, ly), 0x1E5EBB)) << desk.PixelOf(*rest, lx, ly);
  desk.MoveMouse(at.X + 7 + 27, at.Y + 4 + 24);
  std::string lit;
  for (int tries = 0; tries < 20 && !NearRgb(lit, 0x3381DF); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto shot = desk.ScreenShot("logo-hot");
    ASSERT_TRUE(shot);
    lit = desk.PixelOf(*shot, lx, ly);
  }
  EXPECT_TRUE(NearRgb(lit, 0x3381DF)) << lit;
  desk.WaitOrKill(app, 0);
}

}  // namespace
