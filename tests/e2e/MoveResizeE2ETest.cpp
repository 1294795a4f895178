// Moving and resizing a window that draws its own frame, on a real X
// display: under a window manager the desktop does it, on a bare X server
// the platform does it itself while the button is held; either way the
// window follows the drag.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "DesktopSession.h"

namespace {

class RealFrame : public ::testing::TestWithParam<TWindowManagerMode> {};

MORVANE_ON_EVERY_DESKTOP(RealFrame);

TEST_P(RealFrame, ADragOnTheCaptionMovesTheWindowAndOneOnTheCornerResizesIt) {
  DesktopSession desk(GetParam());
  if (!desk.Available()) GTEST_SKIP() << desk.Why();
  pid_t probe = desk.Start({E2E_WINDOWS});
  ASSERT_GT(probe, 0);
  auto window = desk.FindWindow("Windows main");
  ASSERT_TRUE(window) << "the test window did not appear";
  ASSERT_TRUE(desk.WaitForColours(*window, 1)) << "the window stayed blank";
  TWindowGeometry before = desk.Geometry(*window);

  desk.Drag(before.X + 100, before.Y + 10, before.X + 220, before.Y + 90);
  TWindowGeometry moved = desk.Geometry(*window);
  EXPECT_NEAR(moved.X, before.X + 120, 2);
  EXPECT_NEAR(moved.Y, before.Y + 80, 2);
  EXPECT_EQ(moved.Width, before.Width);
  EXPECT_EQ(moved.Height, before.Height);

  desk.Drag(moved.X + moved.Width - 2, moved.Y + moved.Height - 2, moved.X + moved.Width + 58,
            moved.Y + moved.Height + 38);
  TWindowGeometry resized = desk.Geometry(*window);
  EXPECT_NEAR(resized.Width, moved.Width + 60, 2);
  EXPECT_NEAR(resized.Height, moved.Height + 40, 2);
  EXPECT_NEAR(resized.X, moved.X, 2);
  EXPECT_NEAR(resized.Y, moved.Y, 2);
  EXPECT_EQ(waitpid(probe, nullptr, WNOHANG), 0) << "the probe ended";
}

// Maximised, the window stays where it is when its caption is dragged, with
// a window manager and without one.
TEST_P(RealFrame, AMaximisedWindowStaysPutWhenItsCaptionIsDragged) {
  DesktopSession desk(GetParam());
  if (!desk.Available()) GTEST_SKIP() << desk.Why();
  pid_t probe = desk.Start({E2E_WINDOWS, "maximize"});
  ASSERT_GT(probe, 0);
  auto window = desk.FindWindow("Windows main");
  ASSERT_TRUE(window) << "the test window did not appear";
  TWindowGeometry maximised;
  for (int waited = 0; waited < 5000 && maximised.Width != 1280; waited += 100) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    maximised = desk.Geometry(*window);
  }
  ASSERT_EQ(maximised.Width, 1280) << "the window was not maximised";
  desk.Drag(maximised.X + 200, maximised.Y + 10, maximised.X + 320, maximised.Y + 90);
  const TWindowGeometry after = desk.Geometry(*window);
  EXPECT_EQ(after.X, maximised.X);
  EXPECT_EQ(after.Y, maximised.Y);
  EXPECT_EQ(after.Width, maximised.Width);
  EXPECT_EQ(after.Height, maximised.Height);
  EXPECT_EQ(waitpid(probe, nullptr, WNOHANG), 0) << "the probe ended";
}

// Size in the system menu of the main window (which resizes from its edges
// although its border turned single): chosen from the keyboard, the arrows
// widen the window on a bare X server, where the program resizes it.
TEST(RealSystemMenu, SizeFromTheKeyboardResizesTheMainWindow) {
  DesktopSession desk;
  if (!desk.Available()) GTEST_SKIP() << desk.Why();
  if (std::string why; !PrivatePidNamespaces(why)) GTEST_SKIP() << why;
  auto started = desk.StartMainWindowWithVictim();
  ASSERT_TRUE(started);
  const TWindowGeometry at = started->At;
  ASSERT_TRUE(desk.WaitForFocus(started->Window));
  const std::vector<std::string> before = desk.VisibleWindows();
  desk.Key("alt+space");
  ASSERT_FALSE(desk.NewWindowSince(before).empty()) << "no system menu";
  desk.Key("s");
  for (int i = 0; i < 3; ++i) desk.Key("Right");
  desk.Key("Return");
  TWindowGeometry resized;
  for (int waited = 0; waited < 2000 && resized.Width != at.Width + 24; waited += 50) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    resized = desk.Geometry(started->Window);
  }
  EXPECT_EQ(resized.Width, at.Width + 24);
  EXPECT_EQ(resized.X, at.X);
  desk.WaitOrKill(started->Pid, 0);
}

}  // namespace
