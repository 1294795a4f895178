// The program on a desktop set to twice the density (Xft.dpi 192): the
// window is twice as large in device pixels, and the pointer finds its
// controls where they are drawn: a hint over Refresh, the victim's row,
// Kill, Alt's key tip on the tab, and the logo's menu, itself twice as
// large. The program runs in a
// private PID namespace beside the test's own victim.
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

class RealDensity : public ::testing::TestWithParam<TWindowManagerMode> {};

MORVANE_ON_EVERY_DESKTOP(RealDensity);

using namespace MainWindowPoints;
constexpr int kScale = 2;

TEST_P(RealDensity, AtTwiceTheDensityTheWindowDoublesAndThePointerFindsWhatIsDrawn) {
  DesktopSession desk(GetParam(), 96 * kScale);
  if (!desk.Available()) GTEST_SKIP() << desk.Why();
  if (std::string why; !PrivatePidNamespaces(why)) GTEST_SKIP() << why;

  auto started = desk.StartMainWindowWithVictim();
  ASSERT_TRUE(started);
  const TWindowGeometry at = started->At;
  EXPECT_EQ(at.Width, 574 * kScale);
  EXPECT_EQ(at.Height, 575 * kScale);
  const std::filesystem::path artefacts(E2E_ARTEFACTS);
  std::filesystem::create_directories(artefacts);
  desk.Run({"import", "-window", started->Window,
            (artefacts / (GetParam() == TWindowManagerMode::Openbox ? "density-2x-openbox.png" : "density-2x-bare.png"))
                .string()});
  auto point = [&](int X, int Y) { return std::pair{at.X + X * kScale, at.Y + Y * kScale}; };

  // The hint opens below the pointer resting on Refresh.
  std::vector<std::string> before = desk.VisibleWindows();
  auto [rx, ry] = point(kRefreshX, kButtonY);
  desk.MoveMouse(rx, ry);
  const std::string hint = desk.NewWindowSince(before);
  ASSERT_FALSE(hint.empty()) << "no hint over Refresh";
  const TWindowGeometry h = desk.Geometry(hint);
  EXPECT_GT(h.Y, ry);
  EXPECT_LT(h.Y, ry + 40 * kScale);
  EXPECT_GE(h.Height, 22 * kScale);

  // The victim by its row and first letter, then Kill.
  auto [lx, ly] = point(kListX, kFirstRowY);
  desk.Click(lx, ly);
  desk.Key("v");
  std::this_thread::sleep_for(200ms);
  auto [kx, ky] = point(kKillX, kButtonY);
  desk.Click(kx, ky);
  std::optional<int> status = desk.VictimStatus();
  ASSERT_TRUE(status) << "Kill did not end the victim";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);

  // Alt's tip sits on the tab's top edge (layout row 31), right of the logo.
  before = desk.VisibleWindows();
  desk.Key("alt");
  const std::string tip = desk.NewWindowSince(before);
  ASSERT_FALSE(tip.empty()) << "no key tip after Alt";
  const TWindowGeometry t = desk.Geometry(tip);
  EXPECT_NEAR(t.Y + t.Height / 2, at.Y + 31 * kScale, 2 * kScale);
  EXPECT_GT(t.X, at.X + 62 * kScale);
  EXPECT_LT(t.X + t.Width, at.X + 200 * kScale);
  desk.Key("Escape");
  EXPECT_TRUE(desk.WaitUntilGone(tip)) << "Escape left the tip";

  // The logo's menu, twice its layout size; Escape closes it.
  before = desk.VisibleWindows();
  auto [gx, gy] = point(kLogoX, kLogoY);
  desk.Click(gx, gy);
  const std::string menu = desk.NewWindowOfSize(before, 230 * kScale, 189 * kScale);
  ASSERT_FALSE(menu.empty()) << "no menu of twice the size after a click on the logo";
  desk.WaitForFocus(menu);
  desk.Key("Escape");
  EXPECT_TRUE(desk.WaitUntilGone(menu)) << "Escape left the menu open";
  EXPECT_EQ(waitpid(started->Pid, nullptr, WNOHANG), 0) << "the program ended";
}

}  // namespace
