// The Windows program, morvane.exe, on a real X display through Wine, as a
// new user meets it: the window appears at its size with the Luna caption;
// a glow button's hint; the test's own victim selected and ended by Kill;
// Refresh; Alt, W and Space; the application menu opened and closed with
// Escape; the system menu from the caption; a caption drag; minimise and restore; the menu's Close item ends
// the program with status 0. Each run makes a Wine prefix of its own:
// Toolhelp there lists only that prefix's processes, so a Kill can reach
// nothing else. Screenshots are kept under the build's e2e-artefacts folder.
// MORVANE_WINDOWS_BUILD names the Windows build to test.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../DesktopSession.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace MainWindowPoints;


bool NearRgb(const std::string& Pixel, int R, int G, int B) {
  int r = 0, g = 0, b = 0;
  return std::sscanf(Pixel.c_str(), "srgb(%d,%d,%d)", &r, &g, &b) == 3 && std::abs(r - R) <= 3 &&
         std::abs(g - G) <= 3 && std::abs(b - B) <= 3;
}

class WineWalkThrough : public ::testing::TestWithParam<TWindowManagerMode> {
 protected:
  WineWalkThrough() : desk(GetParam()) {}

  void SetUp() override {
    if (!desk.Available()) GTEST_SKIP() << desk.Why();
    const char* build = std::getenv("MORVANE_WINDOWS_BUILD");
    ASSERT_TRUE(build && *build) << "MORVANE_WINDOWS_BUILD names no Windows build to test";
    program = fs::path(build) / "app" / "morvane.exe";
    ASSERT_TRUE(fs::exists(program)) << program;
    // The victim's name is the only one in the prefix that starts with v.
    const fs::path victim = fs::path(build) / "tests" / "morvane_victim.exe";
    ASSERT_TRUE(fs::exists(victim)) << victim;
    fs::copy_file(victim, fs::path(desk.Folder()) / "victim.exe");
    prefix = desk.Folder() + "/wine-prefix";
    ASSERT_TRUE(desk.Run({WINE_PREFIX_SCRIPT, "start", prefix, WINE64})) << "the Wine prefix was not made";
  }

  void TearDown() override {
    if (!prefix.empty()) desk.Run({WINE_PREFIX_SCRIPT, "stop", prefix, WINE64});
  }

  // Starts a Windows program of the prefix, in the session's folder.
  pid_t StartWindowsProgram(const std::string& Exe) {
    const char* path = std::getenv("PATH");
    return desk.Start({WINE64, Exe}, {"WINEPREFIX=" + prefix, "WINEDEBUG=-all",
                                      "PATH=" + fs::path(WINE64).parent_path().string() + ":" +
                                          (path ? path : "/usr/bin:/bin")});
  }

  DesktopSession desk;
  fs::path program;
  std::string prefix;
};

MORVANE_ON_EVERY_DESKTOP(WineWalkThrough);

TEST_P(WineWalkThrough, ANewUsersFirstSession) {
  const bool managed = GetParam() == TWindowManagerMode::Openbox;
  TStepShots shots(desk, fs::path(E2E_ARTEFACTS) / (managed ? "wine-walkthrough-openbox" : "wine-walkthrough-bare"));
  auto keep = [&](const std::string& Step) { shots.Keep(Step); };

  const pid_t victim = StartWindowsProgram("victim.exe");
  ASSERT_GT(victim, 0);
  const pid_t app = StartWindowsProgram(program.string());
  ASSERT_GT(app, 0);
  auto started = desk.WaitForMainWindow(app);
  ASSERT_TRUE(started);
  const std::string window = started->Window;
  TWindowGeometry at = started->At;
  EXPECT_EQ(at.Width, 574);
  EXPECT_EQ(at.Height, 575);
  // Wine gives a window the X focus when a window manager offers it; on a
  // bare X server the keys go where the pointer is, which is inside the
  // window at every key below.
  if (managed) ASSERT_TRUE(desk.WaitForFocus(window)) << "the window did not get the keys";
  keep("01-start");
  desk.Run({"import", "-window", window, (shots.Folder() / "main-window.png").string()});

  // The Luna caption face above the title, and ink in the title's band.
  auto shot = desk.ScreenShot("caption");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(NearRgb(desk.PixelOf(*shot, at.X + 80, at.Y + 3), 226, 231, 236))
      << desk.PixelOf(*shot, at.X + 80, at.Y + 3) << " is not the top of the Luna caption face";
  int inked = 0;
  for (int x = at.X + 200; x < at.X + 420; x += 5)
    if (desk.PixelOf(*shot, x, at.Y + kCaptionY) != desk.PixelOf(*shot, at.X + 80, at.Y + kCaptionY)) ++inked;
  EXPECT_GT(inked, 4) << "no title in the caption band";

  // A glow button's hint.
  std::vector<std::string> before = desk.VisibleWindows();
  desk.MoveMouse(at.X + kRefreshX, at.Y + kButtonY);
  const std::string hint = desk.NewWindowSince(before, 4000);
  EXPECT_FALSE(hint.empty()) << "no hint over Refresh";
  keep("02-hint");

  // The victim: a row by the mouse, then its first letter by the keyboard;
  // Kill ends it with the exit code 0 TerminateProcess was given.
  desk.Click(at.X + kListX, at.Y + kFirstRowY);
  desk.Key("v");
  std::this_thread::sleep_for(200ms);
  keep("03-selected");
  desk.Click(at.X + kKillX, at.Y + kButtonY);
  std::optional<int> status = desk.WaitOrKill(victim, 10000);
  ASSERT_TRUE(status) << "Kill did not end the victim";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the victim's wait status " << *status;
  keep("04-killed");

  desk.Click(at.X + kRefreshX, at.Y + kButtonY);
  std::this_thread::sleep_for(200ms);
  keep("05-refreshed");
  EXPECT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "the program ended";

  // Alt shows the tab's tip (the system's menu mode does not take it); W
  // goes down to the buttons, which carry no letters, and Space ends the
  // tips.
  before = desk.VisibleWindows();
  desk.Key("alt");
  const std::string tip = desk.NewWindowSince(before);
  EXPECT_FALSE(tip.empty()) << "no key tip after Alt";
  keep("06-key-tips");
  desk.Key("w");
  EXPECT_TRUE(tip.empty() || desk.WaitUntilGone(tip)) << "W left the tab's tip";
  desk.Key("space");
  EXPECT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "the program ended";

  // The application menu, closed with Escape: it never takes the
  // activation, so the keys still go to the window, which hands them on.
  before = desk.VisibleWindows();
  desk.Click(at.X + kLogoX, at.Y + kLogoY);
  const std::string menu = desk.NewWindowOfSize(before, 230, 189, 4000);
  ASSERT_FALSE(menu.empty()) << "no menu after a click on the logo";
  keep("07-menu");
  desk.Key("Escape");
  EXPECT_TRUE(desk.WaitUntilGone(menu)) << "Escape left the menu open";

  // A right click on the caption shows the window's system menu, the
  // system's own; Escape closes it.
  before = desk.VisibleWindows();
  desk.Run({"xdotool", "mousemove", std::to_string(at.X + 300), std::to_string(at.Y + kCaptionY), "click", "3"});
  const std::string systemMenu = desk.NewWindowSince(before, 4000);
  EXPECT_FALSE(systemMenu.empty()) << "no system menu after a right click on the caption";
  keep("07b-system-menu");
  desk.Key("Escape");
  EXPECT_TRUE(systemMenu.empty() || desk.WaitUntilGone(systemMenu)) << "Escape left the system menu open";

  // The caption drags the window (the system's own move).
  desk.Drag(at.X + 300, at.Y + kCaptionY, at.X + 360, at.Y + kCaptionY + 40);
  EXPECT_TRUE(Eventually([&] {
    const TWindowGeometry g = desk.Geometry(window);
    return std::abs(g.X - (at.X + 60)) <= 2 && std::abs(g.Y - (at.Y + 40)) <= 2;
  })) << "the window is at " << desk.Geometry(window).X << ", " << desk.Geometry(window).Y << ", not moved by 60, 40";
  at = desk.Geometry(window);
  keep("08-moved");

  // Minimise and restore.
  desk.Click(at.X + kMinimizeX, at.Y + kCaptionY);
  if (managed) {
    EXPECT_TRUE(desk.WaitUntilGone(window)) << "the window was not minimised";
    keep("09-minimised");
    desk.Run({"xdotool", "windowactivate", window});
    EXPECT_TRUE(Eventually([&] { return desk.IsShown(window); })) << "the window was not restored";
    EXPECT_TRUE(desk.WaitForFocus(window)) << "the restored window did not get the focus";
  } else {
    // Nobody iconifies it, and there is no taskbar: the window's own
    // system menu restores it.
    std::this_thread::sleep_for(300ms);
    keep("09-minimised");
    desk.Key("alt+space");
    std::this_thread::sleep_for(300ms);
    keep("09b-system-menu");
    desk.Key("r");
  }
  ASSERT_TRUE(desk.WaitForColours(window, 20)) << "the window came back blank";
  at = desk.Geometry(window);
  keep("10-restored");

  // Closed with the menu's Close item.
  before = desk.VisibleWindows();
  desk.Click(at.X + kLogoX, at.Y + kLogoY);
  const std::string again = desk.NewWindowOfSize(before, 230, 189, 4000);
  ASSERT_FALSE(again.empty()) << "the menu did not open again";
  keep("11-menu-again");
  const TWindowGeometry m = desk.Geometry(again);
  desk.Click(m.X + 60, m.Y + 30);
  std::optional<int> exit = desk.WaitOrKill(app, 10000);
  if (!exit) keep("12-still-running");
  ASSERT_TRUE(exit) << "the menu's Close did not end the program";
  EXPECT_TRUE(WIFEXITED(*exit) && WEXITSTATUS(*exit) == 0) << "the program's wait status " << *exit;
}

}  // namespace
