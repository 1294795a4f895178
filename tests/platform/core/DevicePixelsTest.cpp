// One rounding between layout and device pixels: every device pixel
// belongs to exactly the layout pixel whose edges hold it, at every ratio,
// and a window's or screen's map moves both by its origin.
#include "core/DevicePixels.h"

#include <gtest/gtest.h>

namespace {

TEST(DevicePixels, EachDevicePixelBelongsToTheLayoutPixelWhoseEdgesHoldIt) {
  for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    SCOPED_TRACE(ratio);
    for (int x = -40; x < 40; ++x) {
      const int from = DeviceEdge(x, ratio), to = DeviceEdge(x + 1, ratio);
      ASSERT_GE(to - from, 1) << "layout pixel " << x << " has no device pixel";
      for (int d = from; d < to; ++d) ASSERT_EQ(LayoutPixelAt(d, ratio), x) << "device pixel " << d;
    }
  }
}

// The edges a table fixes: a half device pixel goes to the pixel after it.
TEST(DevicePixels, EdgesAtAHalfPixelGoToThePixelAfter) {
  const struct {
    double Ratio;
    int Layout, Device;
  } cases[] = {{1, 7, 7},       {1.25, 1, 1},   {1.25, 2, 3},   {1.25, 574, 718},
               {1.5, 1, 2},     {1.5, 573, 860}, {1.5, 574, 861}, {1.75, 2, 4},
               {1.75, 574, 1005}, {2, 574, 1148}, {1.5, -1, -1},  {1.25, -2, -2}};
  for (const auto& c : cases) EXPECT_EQ(DeviceEdge(c.Layout, c.Ratio), c.Device) << c.Ratio << " " << c.Layout;
  // At 1.25 device pixel 1 is drawn as layout pixel 1, and a click on it
  // arrives there.
  EXPECT_EQ(LayoutPixelAt(1, 1.25), 1);
  EXPECT_EQ(LayoutPixelAt(0, 1.25), 0);
}

TEST(DevicePixels, RectanglesAndMapsRoundTrip) {
  for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    SCOPED_TRACE(ratio);
    const TRect window = TRect::Bounds(0, 0, 574, 575);
    EXPECT_EQ(LayoutRect(DeviceRect(window, ratio), ratio), window);
    const TPixelMap map{{1920, 40}, {1920, 60}, ratio};
    const TRect placed = TRect::Bounds(1930, 50, 574, 575);
    EXPECT_EQ(map.ToLayout(map.ToDevice(placed)), placed);
    EXPECT_EQ(map.ToDevice(TPoint{1920, 40}), (TPoint{1920, 60}));
    EXPECT_EQ(map.ToLayout(map.ToDevice(TPoint{2000, 99})), (TPoint{2000, 99}));
  }
  EXPECT_EQ((TPixelMap{{100, 0}, {150, 0}, 1.5}).ToDevice(TRect{101, 0, 103, 2}), (TRect{152, 0, 155, 3}));
}

}  // namespace
