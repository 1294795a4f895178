// The built program on a real X display, in a private PID namespace with
// its own /proc, so that its list holds only this test's processes and
// its Kill can reach nothing else: the victim started beside it is
// selected by its first letter and ended by the Kill button, and the
// program goes on running until Close ends it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "DesktopSession.h"

namespace {

using namespace MainWindowPoints;

// The first line of a file that another process writes, once it is there.
std::optional<std::string> LineOf(const std::filesystem::path& File, int TimeoutMs) {
  for (int waited = 0; waited <= TimeoutMs; waited += 50) {
    std::ifstream in(File);
    std::string line;
    if (std::getline(in, line)) return line;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

}  // namespace

class RealKill : public MainWindowOnDesktop {};

MORVANE_ON_EVERY_DESKTOP(RealKill);

TEST_P(RealKill, KillEndsTheSelectedVictimAndTheProgramGoesOn) {
  // The victim's name is the only one in the namespace that starts with v.
  desk.Click(at.X + kListX, at.Y + kFirstRowY);
  desk.Key("v");
  desk.Click(at.X + kKillX, at.Y + kButtonY);

  std::optional<int> status = desk.VictimStatus();
  ASSERT_TRUE(status) << "the victim was still running";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
  EXPECT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "the program ended";

  desk.Click(at.X + kCloseX, at.Y + kButtonY);
  std::optional<int> appStatus = desk.WaitOrKill(app, 10000);
  ASSERT_TRUE(appStatus) << "Close did not end the program";
  EXPECT_TRUE(WIFEXITED(*appStatus) && WEXITSTATUS(*appStatus) == 0);
}

// The program with a stand-in opener on its PATH that records what it was
// handed.
class RealHelp : public MainWindowOnDesktop {
 protected:
  std::vector<std::string> Environment() override {
    const std::filesystem::path bin = std::filesystem::path(desk.Folder()) / "bin";
    std::filesystem::create_directory(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" > " << opened << "\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    return {"PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin")};
  }
  const std::filesystem::path opened = std::filesystem::path(desk.Folder()) / "opened";
};

MORVANE_ON_EVERY_DESKTOP(RealHelp);

// Help opens the program's own help file although the program starts in a
// folder that holds none: beside a build's program or in an installation's
// data folder.
TEST_P(RealHelp, HelpOpensTheProgramsHelpFileFromAnyFolder) {
  // The pointer resting on Help lights it up (a screenshot of the whole
  // screen, after the glow's fade).
  auto before = desk.ScreenShot("before-hover");
  desk.MoveMouse(at.X + kHelpX, at.Y + kButtonY);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  auto after = desk.ScreenShot("hovered");
  ASSERT_TRUE(before && after);
  EXPECT_NE(desk.PixelOf(*before, at.X + kHelpX, at.Y + 64), desk.PixelOf(*after, at.X + kHelpX, at.Y + 64))
      << "the button did not light up under the pointer";

  desk.Click(at.X + kHelpX, at.Y + kButtonY);
  std::optional<std::string> file = LineOf(opened, 10000);
  ASSERT_TRUE(file) << "the opener was not started";
  EXPECT_EQ(std::filesystem::path(*file).filename(), "morvane.chm");
  EXPECT_TRUE(std::filesystem::path(*file).is_absolute()) << *file;
  EXPECT_TRUE(std::filesystem::exists(*file)) << *file;

  desk.Click(at.X + kCloseX, at.Y + kButtonY);
  std::optional<int> status = desk.WaitOrKill(app, 10000);
  ASSERT_TRUE(status) << "Close did not end the program";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}
