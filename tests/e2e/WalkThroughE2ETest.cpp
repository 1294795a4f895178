// What a new user does with the program, in order, on a real X display:
// start; rest on a glow button and see its hint; select the victim by mouse
// and by keyboard; Kill; Refresh; Alt, W and a letter; open the application
// menu and close it with Escape; drag the caption; minimise and restore;
// close with the menu's Close item. A screenshot of every step is kept
// under the build's e2e-artefacts folder. The program runs in a private PID
// namespace beside the test's own victim, so nothing else can be ended.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DesktopSession.h"

namespace {

using namespace std::chrono_literals;

class WalkThrough : public MainWindowOnDesktop {};

MORVANE_ON_EVERY_DESKTOP(WalkThrough);

using namespace MainWindowPoints;

TEST_P(WalkThrough, ANewUsersFirstSession) {
  const bool managed = GetParam() == TWindowManagerMode::Openbox;
  TStepShots shots(desk, std::filesystem::path(E2E_ARTEFACTS) / (managed ? "walkthrough-openbox" : "walkthrough-bare"));
  auto keep = [&](const std::string& Step) { shots.Keep(Step); };

  keep("01-start");
  // The window alone, as README.md shows it.
  desk.Run({"import", "-window", window, (shots.Folder() / "main-window.png").string()});
  // The greyed maximise button as the window first shows it.
  const std::string maximizeAtStart = desk.MaximizeButton(at);

  // A glow button's hint.
  std::vector<std::string> before = desk.VisibleWindows();
  desk.MoveMouse(at.X + kRefreshX, at.Y + kButtonY);
  const std::string hint = desk.NewWindowSince(before);
  EXPECT_FALSE(hint.empty()) << "no hint over Refresh";
  keep("02-hint");

  // The victim: a row by the mouse, then its first letter by the keyboard.
  desk.Click(at.X + kListX, at.Y + kFirstRowY);
  desk.Key("v");
  std::this_thread::sleep_for(200ms);
  keep("03-selected");

  desk.Click(at.X + kKillX, at.Y + kButtonY);
  std::optional<int> status = desk.VictimStatus();
  ASSERT_TRUE(status) << "Kill did not end the victim";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
  keep("04-killed");

  desk.Click(at.X + kRefreshX, at.Y + kButtonY);
  std::this_thread::sleep_for(200ms);
  keep("05-refreshed");
  EXPECT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "the program ended";

  // Alt shows the tab's tip; W goes down to the buttons, which carry no
  // letters, so the next letter only beeps and ends the tips.
  before = desk.VisibleWindows();
  desk.Key("alt");
  const std::string tip = desk.NewWindowSince(before);
  EXPECT_FALSE(tip.empty()) << "no key tip after Alt";
  keep("06-key-tips");
  desk.Key("w");
  EXPECT_TRUE(tip.empty() || desk.WaitUntilGone(tip)) << "W left the tab's tip";
  desk.Key("r");
  EXPECT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "the program ended";

  // The application menu, closed with Escape.
  before = desk.VisibleWindows();
  desk.Click(at.X + kLogoX, at.Y + kLogoY);
  const std::string menu = desk.NewWindowOfSize(before, 230, 189);
  ASSERT_FALSE(menu.empty()) << "no menu after a click on the logo";
  keep("07-menu");
  desk.WaitForFocus(menu);
  desk.Key("Escape");
  EXPECT_TRUE(desk.WaitUntilGone(menu)) << "Escape left the menu open";

  // The caption drags the window.
  desk.Drag(at.X + 300, at.Y + kCaptionY, at.X + 360, at.Y + kCaptionY + 40);
  const TWindowGeometry moved = desk.Geometry(window);
  EXPECT_NEAR(moved.X, at.X + 60, 2);
  EXPECT_NEAR(moved.Y, at.Y + 40, 2);
  at = moved;
  keep("08-moved");

  // Minimise and restore: a window manager iconifies the window; a bare X
  // server has nobody to do that, and the window stays as it is.
  desk.Click(at.X + kMinimizeX, at.Y + kCaptionY);
  if (managed) {
    EXPECT_TRUE(desk.WaitUntilGone(window)) << "the window was not minimised";
    keep("09-minimised");
    desk.Run({"xdotool", "windowactivate", window});
    EXPECT_TRUE(Eventually([&] { return desk.IsShown(window); })) << "the window was not restored";
    // The window manager gives the restored window the focus in its own
    // time; a menu opened before that would lose it to the window.
    EXPECT_TRUE(desk.WaitForFocus(window)) << "the restored window did not get the focus";
  }
  ASSERT_TRUE(desk.WaitForColours(window, 20)) << "the window came back blank";
  at = desk.Geometry(window);
  keep("10-restored");
  // Restored, the maximise button shows the maximise glyph again, not the
  // restore glyph it took while the window was minimised. (On a bare X
  // server nothing minimised the window on the screen, nor restores it.)
  if (managed) {
    EXPECT_TRUE(Eventually([&] { return desk.MaximizeButton(at) == maximizeAtStart; })) << "the maximise button changed";
  }

  // Closed with the menu's Close item.
  before = desk.VisibleWindows();
  desk.Click(at.X + kLogoX, at.Y + kLogoY);
  const std::string again = desk.NewWindowOfSize(before, 230, 189);
  ASSERT_FALSE(again.empty()) << "the menu did not open again";
  desk.WaitForFocus(again);
  ASSERT_TRUE(desk.IsShown(again)) << "the menu closed by itself";
  keep("11-menu-again");
  const TWindowGeometry m = desk.Geometry(again);
  desk.Click(m.X + 60, m.Y + 30);
  // Ended, without reaping it: the session still owns the process.
  auto ended = [&] {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(app), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == app;
  };
  if (!Eventually(ended)) {
    keep("12-still-running");
    ADD_FAILURE() << "two seconds after the Close click the menu is " << (desk.IsShown(again) ? "shown" : "gone")
                  << " and the focus is on " << desk.Run({"xdotool", "getwindowfocus"}).value_or("?")
                  << " (the menu is " << again << ", the window " << window << ")";
    // Whether the program still takes the pointer: the item under it
    // lights up, and a second click ends the program.
    desk.MoveMouse(m.X + 65, m.Y + 32);
    std::this_thread::sleep_for(300ms);
    keep("13-after-move");
    desk.Click(m.X + 65, m.Y + 32);
    ADD_FAILURE() << "a second click " << (Eventually(ended) ? "ended it" : "did not end it either");
  }
  std::optional<int> exit = desk.WaitOrKill(app, 10000);
  ASSERT_TRUE(exit) << "the menu's Close did not end the program";
  EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0);
}

}  // namespace
