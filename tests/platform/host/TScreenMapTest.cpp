// Screens of their own densities in one layout space: each keeps its
// corner and is scaled around it, points go to the screen that holds them
// (else the nearest), and an auto-hiding taskbar keeps a pixel of the work
// area free.
#include "host/TScreenMap.h"

#include <gtest/gtest.h>

namespace {

// A 1920 x 1080 primary screen at 100 % with a taskbar of 40 at the
// bottom, and a 2880 x 1620 one at 150 % to its right.
TScreenMap TwoScreens(unsigned SecondAutoHide = 0) {
  return TScreenMap({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0, true, 0},
                     {{1920, 0, 4800, 1620}, {1920, 0, 4800, 1620}, 1.5, false, SecondAutoHide}});
}

TEST(ScreenMap, EachScreenKeepsItsCornerAndIsScaledAroundIt) {
  const TScreenMap map = TwoScreens();
  const std::vector<TMonitor> monitors = map.Monitors();
  ASSERT_EQ(monitors.size(), 2u);
  EXPECT_EQ(monitors[0].BoundsRect, (TRect{0, 0, 1920, 1080}));
  EXPECT_EQ(monitors[0].WorkareaRect, (TRect{0, 0, 1920, 1040}));
  EXPECT_TRUE(monitors[0].Primary);
  EXPECT_EQ(monitors[1].BoundsRect, (TRect{1920, 0, 3840, 1080}));
  const struct {
    TPoint Layout, Device;
  } points[] = {{{100, 100}, {100, 100}}, {{1920, 0}, {1920, 0}}, {{2000, 100}, {2040, 150}}, {{3839, 1079}, {4799, 1619}}};
  for (const auto& p : points) {
    EXPECT_EQ(map.ToDevice(p.Layout), p.Device) << p.Layout.X << "," << p.Layout.Y;
    EXPECT_EQ(map.ToLayout(p.Device), p.Layout) << p.Device.X << "," << p.Device.Y;
  }
  // Beside every screen, the nearest one's rule.
  EXPECT_EQ(map.ScreenOfDevice({5000, 100}), 1);
  EXPECT_EQ(map.ScreenOfLayout({-50, 2000}), 0);
  EXPECT_EQ(TScreenMap().ScreenOfDevice({0, 0}), -1);
  EXPECT_EQ(TScreenMap().ToLayout({7, 9}), (TPoint{7, 9}));
}

TEST(ScreenMap, AnAutoHidingTaskbarKeepsAPixelOfTheWorkAreaFree) {
  const struct {
    unsigned Edges;
    TRect Work;
  } cases[] = {{0, {1920, 0, 3840, 1080}},
               {seBottom, {1920, 0, 3840, 1079}},
               {seLeft, {1921, 0, 3840, 1080}},
               {seTop | seRight, {1920, 1, 3839, 1080}}};
  for (const auto& c : cases) EXPECT_EQ(TwoScreens(c.Edges).Monitors()[1].WorkareaRect, c.Work) << c.Edges;
}

// A rectangle's edges on its screen's edges or work area go to them in
// device pixels: at 1.5 layout pixel 27 starts at device row 40.5 -> 41,
// but a work area that starts at row 40 is covered from there.
TEST(ScreenMap, ARectangleOnTheWorkAreasEdgesCoversItExactly) {
  TScreenMap map({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1.0, true, 0},
                  {{1920, 0, 4800, 1620}, {1920, 40, 4760, 1620}, 1.5, false, 0}});
  const TRect work = map.Monitors()[1].WorkareaRect;
  EXPECT_EQ(work, (TRect{1920, 27, 3813, 1080}));
  EXPECT_EQ(map.ToDevice(work), (TRect{1920, 40, 4760, 1620}));
  EXPECT_EQ(map.ToDevice(TRect::Bounds(2000, 100, 10, 10)), (TRect{2040, 150, 2055, 165}));
}

}  // namespace
