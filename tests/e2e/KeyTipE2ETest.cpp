// Key tips on a real X display: AltGr shows none; pressing and releasing Alt brings up a
// small tip window over the top edge of the "Actions" tab, and Escape
// takes it away while the program goes on; the tab's letter puts the keys
// on the page's buttons, the first of which (Kill, once a process is
// selected) Space then pushes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DesktopSession.h"

namespace {

using namespace MainWindowPoints;

class RealKeyTips : public MainWindowOnDesktop {};

MORVANE_ON_EVERY_DESKTOP(RealKeyTips);

TEST_P(RealKeyTips, AltShowsTheTabsTipAndEscapeRemovesIt) {
  // The keys go to the window: a click on its process list gives it the focus.
  desk.Click(at.X + 100, at.Y + 300);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));

  const std::vector<std::string> before = desk.VisibleWindows();
  // AltGr types characters; it is not Alt and shows no tips.
  desk.Key("ISO_Level3_Shift");
  EXPECT_TRUE(desk.NewWindowSince(before, 800).empty()) << "a tip window after AltGr";
  desk.Key("alt");
  const std::string tip = desk.NewWindowSince(before);
  ASSERT_FALSE(tip.empty()) << "no tip window after Alt";
  const TWindowGeometry t = desk.Geometry(tip);
  // Centred on the tab's top edge (row 31 of the window), right of the logo.
  EXPECT_NEAR(t.Y + t.Height / 2, at.Y + 31, 2);
  EXPECT_GT(t.X, at.X + 62);
  EXPECT_LT(t.X + t.Width, at.X + 200);
  EXPECT_LT(t.Width, 40);

  desk.Key("Escape");
  EXPECT_TRUE(desk.WaitUntilGone(tip)) << "Escape left the tip";
  EXPECT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "the program ended";
  desk.WaitOrKill(app, 0);
}

TEST_P(RealKeyTips, TheTabsLetterPutsTheKeysOnTheButtonsAndSpacePushesKill) {
  // The victim, selected by its first letter, enables Kill, the first
  // button in the toolbar's tab order.
  desk.Click(at.X + kListX, at.Y + kFirstRowY);
  desk.Key("v");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));

  const std::vector<std::string> before = desk.VisibleWindows();
  desk.Key("alt");
  const std::string tip = desk.NewWindowSince(before);
  ASSERT_FALSE(tip.empty()) << "no tip window after Alt";
  desk.Key("w");
  EXPECT_TRUE(desk.WaitUntilGone(tip)) << "W left the tab's tip";
  EXPECT_FALSE(desk.VictimStatus(300)) << "the victim ended before Kill was pushed";
  desk.Key("space");
  std::optional<int> status = desk.VictimStatus();
  ASSERT_TRUE(status) << "Space did not push Kill";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
  EXPECT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "the program ended";
  desk.WaitOrKill(app, 0);
}

}  // namespace
