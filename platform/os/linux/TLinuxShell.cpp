// Starting the desktop opener detached, without a shell.
#include "TLinuxShell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "os/ProgramFile.h"
#include "os/ShellVerb.h"

// Passed to execve so the opener gets this process's environment.
extern char** environ;

namespace {

// The opener's path, found before forking since the search allocates.
std::string ResolveProgram(const std::string& Name) {
  // A name with '/' is used as given; else each PATH entry is tried in order, an empty one meaning
  // the current folder.
  if (Name.find('/') != std::string::npos) return Name;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    std::string candidate = std::string(dir.empty() ? "." : dir) + "/" + Name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

TLinuxShell::TLinuxShell(std::string Opener, std::vector<std::string> Folders)
    : opener_(std::move(Opener)), folders_(std::move(Folders)) {}

std::vector<std::string> TLinuxShell::ProgramFolders() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // An unreadable link gives no folders at all.
  if (error) return {};
  std::filesystem::path folder = exe.parent_path();
  // For /opt/app/bin/prog: /opt/app/bin, then a folder under /opt/app/share once lexically_normal
  // folds the '..'.
  return {folder.string(), (folder / "../share/morvane").lexically_normal().string()};
}

void TLinuxShell::ShellExecute(const std::string& Verb, const std::string& File,
                               const std::string& Parameters, const std::string& Directory,
                               int ShowCmd) {
  // Every early return here and below fails silently; the caller learns nothing.
  if (!IsOpenVerb(Verb) || File.empty()) return;
  std::string program = ResolveProgram(opener_);
  if (program.empty()) return;
  std::optional<std::string> located = LocateProgramFile<char>(
      File, Directory, folders_, "/:", '/', [](const std::string& Path) { return access(Path.c_str(), F_OK) == 0; });
  if (!located) return;
  std::string argument = std::move(*located);
  // A leading '-' would be read as an option.
  if (argument.front() == '-') argument = "./" + argument;
  // Built before fork, like directory and noSignals, so the child only reads memory.
  std::vector<char*> argv = {program.data(), argument.data(), nullptr};
  const char* directory = Directory.empty() ? nullptr : Directory.c_str();
  sigset_t noSignals;
  sigemptyset(&noSignals);

  // Only async-signal-safe calls between fork and exec: the program may
  // have other threads.
  pid_t child = fork();
  if (child < 0) return;
  if (child == 0) {
    // The new session leaves the terminal; the middle child exits at once, so the opener is no
    // child of this program.
    setsid();
    pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    if (directory && chdir(directory) != 0) _exit(127);
    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;
    // exec keeps ignored signals ignored and keeps the mask, so both are reset first.
    sigaction(SIGPIPE, &defaultAction, nullptr);
    sigprocmask(SIG_SETMASK, &noSignals, nullptr);
    int devNull = open("/dev/null", O_RDONLY);
    // An open that returns 0 means stdin was closed and is now /dev/null already.
    if (devNull > 0) {
      dup2(devNull, STDIN_FILENO);
      close(devNull);
    }
    // Descriptors above stderr are closed so the opener holds none of this program's files.
    close_range(3, UINT_MAX, 0);
    execve(program.c_str(), argv.data(), environ);
    _exit(127);
  }
  int status = 0;
  // Reaps only the short-lived middle child, retrying when a signal interrupts waitpid.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}
