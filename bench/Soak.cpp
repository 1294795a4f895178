// Soak run of the real main window on the real process table: REFRESHES
// list rebuilds and VICTIMS kills of processes this run started, checking
// after each step that every list item owns exactly one record, that no
// process but a victim is ever ended, and that resident memory stays flat
// once the caches have filled (see the warm-up). Prints the figures; exit
// status 1 when a check fails.
//   soak [REFRESHES [VICTIMS]]   (run with QT_QPA_PLATFORM=offscreen)
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "TdlgMain.h"
#include "core/TStringList.h"
#include "graphics/TFont.h"
#include "graphics/TGraphicsRuntime.h"
#include "host/PlatformServices.h"
#include "picture/TJPEGImage.h"
#include "procObject.h"
#include "ui/TApplication.h"
#include "ui/TClock.h"
#include "ui/TListBox.h"

extern char** environ;

namespace {

// Ends only processes on its list; anything else is a failure of the run.
// A victim leaves the list once reaped: its id may then name another
// process.
class VictimsOnly : public IProcessTermination {
 public:
  explicit VictimsOnly(IProcessProvider& Real) : real_(Real) {}
  std::set<uint32_t> Victims;
  int Ended = 0;
  int Refused = 0;

  THandle OpenProcess(uint32_t Access, bool Inherit, uint32_t Pid) override {
    if (!Victims.count(Pid)) {
      std::fprintf(stderr, "FAIL: asked to end %u, which is no victim\n", Pid);
      for (uint32_t victim : Victims) kill(static_cast<pid_t>(victim), SIGKILL);
      std::exit(1);
    }
    return real_.OpenProcess(Access, Inherit, Pid);
  }
  bool TerminateProcess(THandle Process, uint32_t ExitCode) override {
    const bool ended = real_.TerminateProcess(Process, ExitCode);
    (ended ? Ended : Refused)++;
    return ended;
  }
  uint32_t WaitForSingleObject(THandle Handle, uint32_t Ms) override { return real_.WaitForSingleObject(Handle, Ms); }
  bool CloseHandle(THandle Handle) override { return real_.CloseHandle(Handle); }
  uint32_t GetLastError() const override { return real_.GetLastError(); }

 private:
  IProcessProvider& real_;
};

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// A process that sleeps until it is ended, its output going nowhere.
pid_t StartVictim() {
  static char sleep[] = "/bin/sleep", seconds[] = "600";
  char* argv[] = {sleep, seconds, nullptr};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (int fd : {1, 2}) posix_spawn_file_actions_addopen(&files, fd, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const bool started = posix_spawn(&pid, argv[0], &files, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&files);
  return started ? pid : -1;
}

bool RecordsMatchItems(TListBox& List) {
  if (procObject::LiveCount() != List.Count()) return false;
  for (int i = 0; i < List.Count(); ++i)
    if (!dynamic_cast<procObject*>(List.Items()->Objects(i))) return false;
  return true;
}

int IndexOf(TListBox& List, pid_t Pid) {
  for (int i = 0; i < List.Count(); ++i)
    if (static_cast<procObject*>(List.Items()->Objects(i))->Entry.th32ProcessID == static_cast<uint32_t>(Pid)) return i;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int refreshes = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int victims = argc > 2 ? std::atoi(argv[2]) : 500;
  TGraphicsRuntime graphics(argc, argv, false);
  RegisterJPEGImage();
  TPlatformServices system = CreatePlatformServices();
  TMonotonicClock clock;
  IProcessProvider& processes = *system.Processes;
  VictimsOnly termination(processes);
  IShell& shell = *system.Shell;
  int failures = 0;
  long warm = 0, low = 0, high = 0;
  {
    TApplication app(*system.Host, clock);
    app.Initialize();
    auto* form = app.CreateForm<TdlgMain>(TMainServices{processes, termination, shell});
    form->Show();
    app.ProcessMessages();
    TListBox& list = *form->ListBox1;
    auto refresh = [&](int Round) {
      form->RefreshActionExecute(nullptr);
      app.ProcessMessages();
      if (RecordsMatchItems(list)) return;
      std::fprintf(stderr, "FAIL: %d records for %d items after refresh %d\n", procObject::LiveCount(), list.Count(),
                   Round);
      ++failures;
    };
    // Starts a victim, selects it and ends it with Kill; false when none
    // could be started.
    auto killOne = [&] {
      const pid_t victim = StartVictim();
      if (victim < 0) {
        std::fprintf(stderr, "FAIL: no victim could be started\n");
        ++failures;
        return false;
      }
      termination.Victims.insert(static_cast<uint32_t>(victim));
      form->RefreshActionExecute(nullptr);
      const int index = IndexOf(list, victim);
      if (index < 0) {
        std::fprintf(stderr, "FAIL: victim %d not listed\n", victim);
        ++failures;
        kill(victim, SIGKILL);
      } else {
        list.SetItemIndex(index);
        form->ListBox1Click(nullptr);
        form->KillActionExecute(nullptr);
        app.ProcessMessages();
      }
      int status = 0;
      waitpid(victim, &status, 0);
      termination.Victims.erase(static_cast<uint32_t>(victim));
      if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        std::fprintf(stderr, "FAIL: victim %d was not killed\n", victim);
        ++failures;
      }
      if (IndexOf(list, victim) >= 0) {
        std::fprintf(stderr, "FAIL: victim %d still listed after Kill\n", victim);
        ++failures;
      }
      return true;
    };
    // Warm-up. Every font keeps the lines it has shaped, up to
    // TFont::KeptLines, and forgets them all with one more: about 1 MiB
    // when full, as much as the budget. Each kill shows a new process id in
    // the details, one new line, so a soak of a few thousand kills would
    // judge that cache filling and pass or fail by its length. So the
    // warm-up kills until that cache has filled and been cleared once; from
    // there its memory is reused.
    const int warmUpKills = TFont::KeptLines + TFont::KeptLines / 8;
    for (int i = 1; i <= warmUpKills; ++i) {
      refresh(i);
      if (!killOne()) break;
    }
    warm = low = high = ResidentKiB();
    const int endedInWarmUp = termination.Ended, refusedInWarmUp = termination.Refused;
    const int every = victims > 0 ? std::max(1, refreshes / victims) : refreshes + 1;
    int measuredKills = 0;
    for (int i = 1; i <= refreshes; ++i) {
      refresh(i);
      if (i % every == 0 && measuredKills < victims) {
        if (!killOne()) break;
        ++measuredKills;
      }
      const long rss = ResidentKiB();
      low = std::min(low, rss), high = std::max(high, rss);
    }
    std::printf("warm-up: %d victims ended; then refreshes %d, victims ended %d of %d (refused %d), list items at "
                "the end %d\n",
                endedInWarmUp, refreshes, termination.Ended - endedInWarmUp, measuredKills,
                termination.Refused - refusedInWarmUp, list.Count());
  }
  std::printf("resident memory after warm-up %.2f MiB, then %.2f to %.2f MiB (spread %.2f MiB, budget 1)\n",
              warm / 1024.0, low / 1024.0, high / 1024.0, (high - low) / 1024.0);
  if (high - low > 1024) {
    std::fprintf(stderr, "FAIL: resident memory grew by more than 1 MiB after warm-up\n");
    ++failures;
  }
  UnregisterJPEGImage();
  std::printf(failures ? "FAILED: %d checks\n" : "all checks held\n", failures);
  return failures ? 1 : 0;
}
