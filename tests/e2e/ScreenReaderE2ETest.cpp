// The built program as a screen reader meets it: a private accessibility
// bus on the test's display, the program on it, and a real AT-SPI client
// (atspi_kill.py) that reads the window's title, selects the victim's row
// and presses Kill Process through their actions. The victim, started by
// the test in the program's private PID namespace, must die of it. Its
// name begins with a right-to-left override, which would make "gnp.exe"
// read "exe.png": the reader reads the override written out.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "DesktopSession.h"

namespace {

constexpr const char* kPython = "/usr/bin/python3";
// at-spi2-core's launcher of the accessibility bus, which a session bus
// starts when a client asks for org.a11y.Bus.
constexpr const char* kBusLauncher = "/usr/libexec/at-spi-bus-launcher";

}  // namespace

TEST(ScreenReader, ReadsTheWindowSelectsTheVictimAndPressesKill) {
  DesktopSession desk;
  if (!desk.Available()) GTEST_SKIP() << desk.Why();
  if (std::string why; !PrivatePidNamespaces(why)) GTEST_SKIP() << why;
  if (!std::filesystem::exists(kBusLauncher))
    GTEST_SKIP() << "the accessibility bus is not installed (the set-up installs at-spi2-core)";
  if (!desk.Run({kPython, "-c", "import pyatspi"}))
    GTEST_SKIP() << "python3-pyatspi is not installed (the set-up installs it)";

  // The session's bus, in a PID namespace of its own, starts the
  // accessibility bus launcher (org.a11y.Bus), the accessibility bus and
  // its registry when the client asks, and they go with it. Clients find
  // the accessibility bus through the session bus, as on a desktop; Qt's
  // bridge is switched on for the program, where a desktop would say a
  // reader runs.
  const std::vector<std::string> env = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};

  pid_t space = desk.StartProgramWithVictim(env, "\u202egnp.exe");
  ASSERT_GT(space, 0);
  ASSERT_TRUE(desk.FindWindow("Morvane")) << "the window titled Morvane did not appear";

  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "atspi_kill.py").string();
  std::optional<std::string> said = desk.Run({kPython, script, "<U+202E>gnp.exe"}, env);
  ASSERT_TRUE(said) << "the client failed";
  EXPECT_NE(said->find("TITLE Morvane\n"), std::string::npos) << *said;
  EXPECT_NE(said->find("ITEM <U+202E>gnp.exe\n"), std::string::npos) << *said;
  ASSERT_NE(said->find("PRESSED\n"), std::string::npos) << *said;

  std::optional<int> status = desk.VictimStatus();
  ASSERT_TRUE(status) << "the victim was still running; the client said:\n" << *said;
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
  EXPECT_EQ(waitpid(space, nullptr, WNOHANG), 0) << "the program ended";
}
