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

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../DesktopSession.h"
#include "TWinePrefix.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace MainWindowPoints;

// Whether a Windows library is loaded in the process: Wine maps its file
// into the process's memory.
bool HasMapped(pid_t Process, const std::string& Dll) {
  std::ifstream maps("/proc/" + std::to_string(Process) + "/maps");
  for (std::string line; std::getline(maps, line);) {
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
    if (line.ends_with("/" + Dll)) return true;
  }
  return false;
}

// The items of a menu's picture (ImageMagick's text of a region), top to
// bottom: the row in the middle of each, and whether its text is black
// (an enabled item) rather than grey. A band of ink two pixels high or
// less is a separator.
struct TMenuItem {
  int Middle;
  bool Enabled;
  bool operator==(const TMenuItem&) const = default;
};
std::vector<TMenuItem> MenuItems(const std::string& Region, int Width, int Height) {
  std::vector<std::vector<std::array<int, 3>>> pixels(Height, std::vector<std::array<int, 3>>(Width));
  for (size_t at = 0, end; at < Region.size(); at = end + 1) {
    end = Region.find('\n', at);
    if (end == std::string::npos) end = Region.size();
    int x, y, r, g, b;
    if (std::sscanf(Region.c_str() + at, "%d,%d: (%d,%d,%d", &x, &y, &r, &g, &b) == 5 && x < Width && y < Height)
      pixels[y][x] = {r, g, b};
  }
  const std::array<int, 3> face = pixels[Height / 2][4];
  std::vector<TMenuItem> items;
  int top = -1;
  bool black = false;
  for (int y = 4; y <= Height - 4; ++y) {
    bool ink = false;
    for (int x = 4; y < Height - 4 && x < Width - 4; ++x) {
      const auto& p = pixels[y][x];
      if (std::abs(p[0] - face[0]) > 40 || std::abs(p[1] - face[1]) > 40 || std::abs(p[2] - face[2]) > 40) ink = true;
      if (ink && std::max({p[0], p[1], p[2]}) < 60) black = true;
    }
    if (ink && top < 0) top = y;
    if (!ink && top >= 0) {
      if (y - top > 2) items.push_back({(top + y) / 2, black});
      top = -1;
      black = false;
    }
  }
  return items;
}

std::vector<bool> EnabledOf(const std::vector<TMenuItem>& Items) {
  std::vector<bool> enabled;
  for (const TMenuItem& item : Items) enabled.push_back(item.Enabled);
  return enabled;
}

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
    const fs::path sender = fs::path(build) / "tests" / "morvane_syscommand.exe";
    ASSERT_TRUE(fs::exists(sender)) << sender;
    fs::copy_file(sender, fs::path(desk.Folder()) / "syscommand.exe");
    wine.emplace(desk);
    ASSERT_TRUE(wine->Ready()) << wine->Why();
  }

  DesktopSession desk;
  fs::path program;
  std::optional<TWinePrefix> wine;  // stopped before the session ends
};

MORVANE_ON_EVERY_DESKTOP(WineWalkThrough);

TEST_P(WineWalkThrough, ANewUsersFirstSession) {
  const bool managed = GetParam() == TWindowManagerMode::Openbox;
  TStepShots shots(desk, fs::path(E2E_ARTEFACTS) / (managed ? "wine-walkthrough-openbox" : "wine-walkthrough-bare"));
  auto keep = [&](const std::string& Step) { shots.Keep(Step); };

  const pid_t victim = wine->Start({"victim.exe"});
  ASSERT_GT(victim, 0);
  const pid_t app = wine->Start({program.string()});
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
  // The first frame calls neither the common controls nor the
  // accessibility library; they load when first used. Its pictures are
  // PNGs and plain BMPs, read without the system's imaging codecs.
  EXPECT_TRUE(HasMapped(app, "gdiplus.dll")) << "the program's libraries could not be read";
  EXPECT_FALSE(HasMapped(app, "comctl32.dll"));
  EXPECT_FALSE(HasMapped(app, "oleacc.dll"));
  EXPECT_FALSE(HasMapped(app, "windowscodecs.dll"));
  desk.Run({"import", "-window", window, (shots.Folder() / "main-window.png").string()});
  // The greyed maximise button as the window first shows it.
  const std::string maximizeAtStart = desk.MaximizeButton(at);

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
  // system's own, with what the window has: Move, Size and Close. The main
  // window has no maximise (nor minimise) box: Maximize is greyed, and
  // clicking it anyway does nothing; Escape closes the menu.
  before = desk.VisibleWindows();
  desk.Run({"xdotool", "mousemove", std::to_string(at.X + 300), std::to_string(at.Y + kCaptionY), "click", "3"});
  const std::string systemMenu = desk.NewWindowSince(before, 4000);
  ASSERT_FALSE(systemMenu.empty()) << "no system menu after a right click on the caption";
  const TWindowGeometry menuAt = desk.Geometry(systemMenu);
  desk.MoveMouse(menuAt.X + menuAt.Width + 40, menuAt.Y + menuAt.Height + 40);
  keep("07b-system-menu");
  auto menuShot = desk.ScreenShot("system-menu");
  ASSERT_TRUE(menuShot);
  const std::vector<TMenuItem> items =
      MenuItems(desk.RegionOf(*menuShot, menuAt.X, menuAt.Y, menuAt.Width, menuAt.Height), menuAt.Width,
                menuAt.Height);
  // Restore, Move, Size, Minimize, Maximize, Close, and Wine's own About Wine.
  EXPECT_EQ(EnabledOf(items), (std::vector<bool>{false, true, true, false, false, true, true}));
  if (items.size() > 4) {
    desk.Click(menuAt.X + menuAt.Width / 2, menuAt.Y + items[4].Middle);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(desk.IsShown(systemMenu)) << "a click on the greyed Maximize closed the menu";
  }
  desk.Key("Escape");
  EXPECT_TRUE(desk.WaitUntilGone(systemMenu)) << "Escape left the system menu open";
  // Another program's Maximize changes nothing either.
  EXPECT_TRUE(wine->Run({(fs::path(desk.Folder()) / "syscommand.exe").string(), "Morvane", std::to_string(0xF030)}))
      << "the window titled Morvane was not sent Maximize";
  std::this_thread::sleep_for(300ms);
  keep("07c-maximize-refused");
  const TWindowGeometry same = desk.Geometry(window);
  EXPECT_EQ(same.Width, 574);
  EXPECT_EQ(same.Height, 575);
  EXPECT_EQ(same.X, at.X);
  EXPECT_EQ(same.Y, at.Y);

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
  // Restored, the maximise button shows the maximise glyph again, not the
  // restore glyph it took while the window was minimised.
  EXPECT_TRUE(Eventually([&] { return desk.MaximizeButton(at) == maximizeAtStart; })) << "the maximise button changed";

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

// On a screen of 144 dots per inch (the prefix's LogPixels), the program,
// aware of each monitor's density, opens at 1.5 times its layout: 574 x 575
// layout pixels are 861 x 863 device pixels, the Luna caption on top.
TEST(WineDensity, AtOneAndAHalfTimesTheDensityTheWindowIsOneAndAHalfTimesAsLarge) {
  DesktopSession desk(TWindowManagerMode::None);
  if (!desk.Available()) GTEST_SKIP() << desk.Why();
  const char* build = std::getenv("MORVANE_WINDOWS_BUILD");
  ASSERT_TRUE(build && *build) << "MORVANE_WINDOWS_BUILD names no Windows build to test";
  TWinePrefix wine(desk, "144");
  ASSERT_TRUE(wine.Ready()) << wine.Why();
  const pid_t app = wine.Start({(fs::path(build) / "app" / "morvane.exe").string()});
  ASSERT_GT(app, 0);
  auto started = desk.WaitForMainWindow(app);
  ASSERT_TRUE(started);
  const TWindowGeometry at = started->At;
  EXPECT_EQ(at.Width, 861);
  EXPECT_EQ(at.Height, 863);
  auto shot = desk.ScreenShot("density-144");
  ASSERT_TRUE(shot);
  fs::create_directories(E2E_ARTEFACTS);
  fs::copy_file(*shot, fs::path(E2E_ARTEFACTS) / "wine-density-144.png", fs::copy_options::overwrite_existing);
  EXPECT_TRUE(NearRgb(desk.PixelOf(*shot, at.X + 120, at.Y + 4), 226, 231, 236))
      << desk.PixelOf(*shot, at.X + 120, at.Y + 4) << " is not the top of the Luna caption face";
  desk.WaitOrKill(app, 0);
}

// In a prefix without the kit's faces (no Tahoma, no "Arial" nor "Segoe
// UI" mapped onto Liberation Sans), every text is still drawn: a face the
// drawing surface cannot find becomes Arial, and without Arial the face the
// system draws its messages with. The caption's title and the tab's
// caption ("Segoe UI" both) show ink.
TEST(WineFaces, WithoutTheLayoutsFacesTheTitleAndTheTabAreStillDrawn) {
  DesktopSession desk(TWindowManagerMode::None);
  if (!desk.Available()) GTEST_SKIP() << desk.Why();
  const char* build = std::getenv("MORVANE_WINDOWS_BUILD");
  ASSERT_TRUE(build && *build) << "MORVANE_WINDOWS_BUILD names no Windows build to test";
  TWinePrefix wine(desk, "96", "none");
  ASSERT_TRUE(wine.Ready()) << wine.Why();
  const pid_t app = wine.Start({(fs::path(build) / "app" / "morvane.exe").string()});
  ASSERT_GT(app, 0);
  auto started = desk.WaitForMainWindow(app);
  ASSERT_TRUE(started);
  const TWindowGeometry at = started->At;
  auto shot = desk.ScreenShot("without-faces");
  ASSERT_TRUE(shot);
  fs::create_directories(E2E_ARTEFACTS);
  fs::copy_file(*shot, fs::path(E2E_ARTEFACTS) / "wine-without-faces.png", fs::copy_options::overwrite_existing);
  // Pixels of a region far from the colour of its top-left pixel: ink.
  auto inked = [&](int X, int Y, int Width, int Height) {
    const std::string region = desk.RegionOf(*shot, at.X + X, at.Y + Y, Width, Height);
    int n = 0, face[3] = {-1, -1, -1};
    for (size_t from = 0, end; from < region.size(); from = end + 1) {
      end = region.find('\n', from);
      if (end == std::string::npos) end = region.size();
      int x, y, rgb[3];
      if (std::sscanf(region.c_str() + from, "%d,%d: (%d,%d,%d", &x, &y, &rgb[0], &rgb[1], &rgb[2]) != 5) continue;
      if (face[0] < 0) std::copy(rgb, rgb + 3, face);
      bool away = false;
      for (int c = 0; c < 3; ++c) away |= std::abs(rgb[c] - face[c]) > 40;
      n += away;
    }
    return n;
  };
  const int title = inked(200, kCaptionY - 5, 220, 11), tab = inked(80, 37, 70, 13);
  EXPECT_GT(title, 40) << "no title in the caption band";
  EXPECT_GT(tab, 20) << "no caption on the tab";
  desk.WaitOrKill(app, 0);
}

}  // namespace
