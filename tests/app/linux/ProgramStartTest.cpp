// The built program started where it cannot show its window: without a
// display, with one nobody answers on, with a malformed one, each the same
// one-line message on standard error; with a desktop platform that does
// not start. Every one ends with exit status 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct TRun {
  int status = -1;
  std::string errors;
};

// Runs Program with this test's environment less its display settings
// plus Extra; gives up (and ends it) after 30 seconds.
TRun RunProgram(std::string Program, const std::vector<std::string>& Extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view v(*e);
    if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0)
      env.emplace_back(v);
  }
  env.insert(env.end(), Extra.begin(), Extra.end());
  std::vector<char*> envp;
  for (std::string& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  char* argv[] = {Program.data(), nullptr};

  int errors[2];
  if (pipe2(errors, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, errors[1], 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&files);
  close(errors[1]);
  TRun run;
  if (spawned != 0) {
    close(errors[0]);
    return run;
  }
  char buffer[4096];
  for (;;) {
    pollfd p{errors[0], POLLIN, 0};
    if (poll(&p, 1, 30000) <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    const ssize_t n = read(errors[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.errors.append(buffer, static_cast<size_t>(n));
  }
  close(errors[0]);
  waitpid(pid, &run.status, 0);
  return run;
}

}  // namespace

TEST(ProgramStart, NoDisplayToShowOnIsOneClearMessageAndStatus1) {
  const struct {
    const char* display;  // nullptr: not set
    const char* named;
  } cases[] = {
      {nullptr, "DISPLAY is not set"},
      {":987", "DISPLAY is \":987\""},
      {"garbage", "DISPLAY is \"garbage\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    std::vector<std::string> environment;
    if (c.display) environment.push_back(std::string("DISPLAY=") + c.display);
    const TRun run = RunProgram(MORVANE_BINARY, environment);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << "wait status " << run.status;
    EXPECT_EQ(run.errors, "morvane: Cannot open an X display to show the window on (" + std::string(c.named) +
                              "; on a Wayland desktop the program runs through XWayland)\n");
  }
}

// Qt would abort when its platform does not start after the display
// answered; here a copy of the program whose qt.conf points Qt at no
// plugins at all.
TEST(ProgramStart, ADesktopPlatformThatDoesNotStartIsStatus1) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("morvane-start-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(MORVANE_BINARY, folder / "morvane", std::filesystem::copy_options::overwrite_existing);
  std::ofstream(folder / "qt.conf") << "[Paths]\nPlugins=" << (folder / "none").string() << "\n";
  const TRun run = RunProgram((folder / "morvane").string(), {"QT_QPA_PLATFORM=offscreen"});
  std::filesystem::remove_all(folder);
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << "wait status " << run.status;
  EXPECT_NE(run.errors.find("\nmorvane: The desktop platform did not start: This application failed to start"),
            std::string::npos)
      << run.errors;
}
