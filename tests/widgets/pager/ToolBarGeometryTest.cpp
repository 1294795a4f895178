// The page toolbar's rectangles as pure functions.
#include <gtest/gtest.h>

#include "pager/ToolBarGeometry.h"

namespace {

// AdvToolBar12 of the main window: 197 x 69, caption below, no handle.
TToolBarMetrics Information() {
  // The base case uses these metrics, and each other case copies them and changes one field. In
  // this base case the caption is 16 pixels high, because the body ends at row 53 of 69.
  TToolBarMetrics m;
  m.Width = 197;
  m.Height = 69;
  m.CaptionPosition = cpBottom;
  m.ShowCaption = true;
  m.ShowRightHandle = false;
  return m;
}

TEST(ToolBarGeometry, Rectangles) {
  struct Case {
    const char* Name;
    TToolBarMetrics M;
    TRect Caption, Body, Option, Text;
  };
  TToolBarMetrics top = Information();
  top.CaptionPosition = cpTop;
  TToolBarMetrics noCaption = Information();
  noCaption.ShowCaption = false;
  TToolBarMetrics noIndicator = Information();
  noIndicator.ShowOptionIndicator = false;
  TToolBarMetrics handle = Information();
  handle.ShowRightHandle = true;
  TToolBarMetrics tall = Information();
  // With a 20-pixel caption, the caption's top moves from 53 to 69 - 20 = 49. The option indicator
  // widens from 14 to 18 pixels, so the caption text then ends at 178 instead of 182.
  tall.CaptionHeight = 20;
  // The text rectangle starts 3 pixels in and ends at the indicator's left, or at 197 where there
  // is no indicator. A right handle removes the indicator as well. Without a caption, the body
  // takes all 69 rows and the other three rectangles are empty.
  const Case cases[] = {
      {"caption below", Information(), {0, 53, 197, 69}, {0, 0, 197, 53}, {182, 55, 196, 68}, {3, 53, 182, 69}},
      {"caption above", top, {0, 0, 197, 16}, {0, 16, 197, 69}, {182, 2, 196, 15}, {3, 0, 182, 16}},
      {"no caption", noCaption, {}, {0, 0, 197, 69}, {}, {}},
      {"no indicator", noIndicator, {0, 53, 197, 69}, {0, 0, 197, 53}, {}, {3, 53, 197, 69}},
      {"right handle", handle, {0, 53, 197, 69}, {0, 0, 197, 53}, {}, {3, 53, 197, 69}},
      {"taller caption", tall, {0, 49, 197, 69}, {0, 0, 197, 49}, {178, 51, 196, 68}, {3, 49, 178, 69}},
  };
  for (const Case& c : cases) {
    // The cases share one set of expectations, so the trace names the case that failed.
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ToolBarCaptionRect(c.M), c.Caption);
    EXPECT_EQ(ToolBarBodyRect(c.M), c.Body);
    EXPECT_EQ(ToolBarOptionRect(c.M), c.Option);
    EXPECT_EQ(ToolBarCaptionTextRect(c.M), c.Text);
  }
}

}  // namespace

namespace {

// The compact window (197 x 69) under a 45 x 69 face, on a work area of
// 1920 x 1040 (a second one of a monitor to the right where named).
TEST(ToolBarGeometry, CompactWindowPosition) {
  struct Case {
    const char* Name;
    TRect Face;
    TSize Window;
    TRect Work;
    TPoint At;
  };
  const TRect work{0, 0, 1920, 1040};
  // In the first case, a face at top 200 ends at 269, and the window goes there. At x 1850 the
  // window would end at 2047, so it is pulled back to 1920 - 197 = 1723. At top 950 it would end
  // at 1019 + 69 = 1088, past 1040, so it goes above, at 950 - 69 = 881. At 902 it ends exactly at
  // 1040 and stays below.
  const Case cases[] = {
      {"under the face", TRect::Bounds(100, 200, 45, 69), {197, 69}, work, {100, 269}},
      {"at the right edge", TRect::Bounds(1850, 200, 45, 69), {197, 69}, work, {1723, 269}},
      {"no room below", TRect::Bounds(100, 950, 45, 69), {197, 69}, work, {100, 881}},
      {"just room below", TRect::Bounds(100, 902, 45, 69), {197, 69}, work, {100, 971}},
      {"wider than the work area", TRect::Bounds(100, 200, 45, 69), {2000, 69}, work, {0, 269}},
      {"room neither below nor above", TRect::Bounds(10, 30, 45, 69), {197, 69}, {0, 0, 800, 100}, {10, 0}},
      {"on a monitor to the right", TRect::Bounds(3800, 200, 45, 69), {197, 69}, {1920, 0, 3840, 1040}, {3643, 269}},
  };
  // With room neither below nor above, 30 - 69 = -39 is clamped to the work area's top, 0. A
  // window wider than the work area starts at its left, 0. On the second monitor the right-edge
  // rule uses that area's right, giving 3840 - 197 = 3643.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(CompactWindowPosition(c.Face, c.Window, c.Work), c.At);
  }
}

}  // namespace
