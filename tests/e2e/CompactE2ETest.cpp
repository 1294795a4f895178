// The main window narrowed on a real X display: below the room of its two
// toolbars the Actions toolbar stands as its compact face, the face opens
// the window that holds the toolbar's buttons under it, and Kill pushed
// there ends the victim selected in the list.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "DesktopSession.h"

namespace {

using namespace MainWindowPoints;

class RealCompact : public MainWindowOnDesktop {
 protected:
  // Sizes the main window and waits for the display to say it took the size.
  bool Resize(int Width) {
    if (!desk.Run({"xdotool", "windowsize", window, std::to_string(Width), std::to_string(at.Height)})) return false;
    for (int waited = 0; waited < 5000; waited += 50) {
      if (desk.Geometry(window).Width == Width) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
};

MORVANE_ON_EVERY_DESKTOP(RealCompact);

TEST_P(RealCompact, TheActionsFaceOpensItsWindowWhoseKillEndsTheVictim) {
  ASSERT_TRUE(Resize(400)) << "the window did not take 400 pixels";
  desk.Click(at.X + kListX, at.Y + kFirstRowY);
  desk.Key("v");

  // The Actions toolbar begins at (7, 56) in the window; its face is 45 x 69.
  const int faceX = at.X + 7, faceY = at.Y + 56;
  desk.Click(faceX + 22, faceY + 30);
  const std::string compact = desk.NewWindowOfSize({}, 348, 69);
  ASSERT_FALSE(compact.empty()) << "no window of the toolbar's size after a click on its face";
  const TWindowGeometry w = desk.Geometry(compact);
  EXPECT_EQ(w.X, faceX);
  EXPECT_EQ(w.Y, faceY + 69) << "under the face";

  // Kill keeps its place in the toolbar: (90, 5), 81 x 45.
  desk.Click(w.X + 90 + 40, w.Y + 5 + 22);
  std::optional<int> status = desk.VictimStatus();
  ASSERT_TRUE(status) << "the victim was still running";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
  EXPECT_TRUE(desk.WaitUntilGone(compact)) << "the window stayed open";
  EXPECT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "the program ended";
}

}  // namespace
