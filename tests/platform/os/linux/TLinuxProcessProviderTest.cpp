// Snapshots of /proc and termination through pidfds, on staged /proc folders
// and on children that the tests start themselves.
#include "os/linux/TLinuxProcessProvider.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ChildProcess.h"
#include "os/linux/ProcStat.h"

namespace fs = std::filesystem;

namespace {

std::string StatLine(uint32_t Pid, const std::string& Comm, char State = 'S',
                     uint32_t ParentPid = 1, uint64_t Flags = 0x400100, int Priority = 20,
                     int Threads = 1, uint64_t StartTime = 5000) {
  return std::to_string(Pid) + " (" + Comm + ") " + State + " " + std::to_string(ParentPid) +
         " 1 1 0 -1 " + std::to_string(Flags) + " 0 0 0 0 0 0 0 0 " + std::to_string(Priority) +
         " 0 " + std::to_string(Threads) + " 0 " + std::to_string(StartTime) +
         " 100 200 300 1 1 0 0 0 0 0 0 0 0 0 0 17 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
}

// A folder laid out like /proc, removed afterwards.
class TStagedProc {
 public:
  TStagedProc() {
    char path[] = "/tmp/morvane-proc-XXXXXX";
    if (!mkdtemp(path)) throw std::runtime_error("mkdtemp");
    root_ = path;
  }
  ~TStagedProc() { fs::remove_all(root_); }

  std::string Root() const { return root_.string(); }

  void Add(const std::string& Dir, const std::string& Stat, const char* Exe = nullptr) {
    fs::create_directories(root_ / Dir);
    if (!Stat.empty()) std::ofstream(root_ / Dir / "stat", std::ios::binary) << Stat;
    if (Exe) fs::create_symlink(Exe, root_ / Dir / "exe");
  }

  // The "self" link, which names the reader in the namespace of its /proc.
  void LinkSelf(const std::string& Target) { fs::create_symlink(Target, root_ / "self"); }

 private:
  fs::path root_;
};

std::vector<TProcessEntry32> Walk(TLinuxProcessProvider& Provider) {
  std::vector<TProcessEntry32> entries;
  THandle snapshot = Provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  EXPECT_NE(snapshot, 0u);
  TProcessEntry32 entry;
  std::memset(&entry, 0, sizeof entry);
  entry.dwSize = sizeof entry;
  for (bool more = Provider.Process32First(snapshot, entry); more;
       more = Provider.Process32Next(snapshot, entry))
    entries.push_back(entry);
  EXPECT_TRUE(Provider.CloseHandle(snapshot));
  return entries;
}

const TProcessEntry32* Find(const std::vector<TProcessEntry32>& Entries, uint32_t Pid) {
  for (const TProcessEntry32& entry : Entries)
    if (entry.th32ProcessID == Pid) return &entry;
  return nullptr;
}

int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& item : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// The state letter of the process's stat line, 0 when it cannot be read.
char StateOf(pid_t Pid) {
  std::ifstream file("/proc/" + std::to_string(Pid) + "/stat");
  std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::optional<TProcStat> stat = ParseProcStat(line);
  return stat ? stat->State : 0;
}

int OwnPriority() {
  std::ifstream file("/proc/self/stat");
  std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return ParseProcStat(line).value().Priority;
}

TEST(LinuxProcessProviderWalk, ListsStagedProcessesAndSkipsVanishedOnes) {
  const std::string longExe = "/" + std::string(200, 'd') + "/" + std::string(100, 'e') + "/tool";
  const std::string longTail = "/" + std::string(100, 'e') + "/tool";
  const struct {
    const char* Dir;
    std::string Stat;
    const char* Exe;
    std::optional<std::string> Expected;  // nullopt: not listed
  } cases[] = {
      {"100", StatLine(100, "bash"), "/usr/bin/bash", "/usr/bin/bash"},
      {"101", StatLine(101, "kworker/0:1-events", 'I', 2, 0x4208040), nullptr,
       "kworker/0:1-events"},
      {"102", StatLine(102, "app"), "/tmp/old build/app (deleted)", "/tmp/old build/app"},
      {"103", StatLine(103, "no (exe) link"), nullptr, "no (exe) link"},
      {"104", StatLine(104, "defunct", 'Z'), nullptr, std::nullopt},  // exited, not reaped
      {"105", StatLine(105, "tool"), longExe.c_str(), longTail},
      {"106", "", nullptr, std::nullopt},                      // gone: no stat left
      {"107", "107 (broken", "/usr/bin/broken", std::nullopt},  // cut short
      {"108", StatLine(999, "other"), nullptr, std::nullopt},   // not the folder's process
      {"self", StatLine(100, "bash"), nullptr, std::nullopt},
      {"0", StatLine(0, "idle"), nullptr, std::nullopt},
  };
  TStagedProc proc;
  for (const auto& c : cases) proc.Add(c.Dir, c.Stat, c.Exe);
  TLinuxProcessProvider provider(proc.Root());

  std::vector<TProcessEntry32> entries = Walk(provider);

  EXPECT_EQ(entries.size(), 5u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Dir);
    const TProcessEntry32* entry = Find(entries, std::strtoul(c.Dir, nullptr, 10));
    if (!c.Expected) {
      EXPECT_EQ(entry, nullptr);
      continue;
    }
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->szExeFile, *c.Expected);
  }
}

// A process whose main thread has ended reads Z in its own stat line; its
// task folder tells whether another thread of it still runs.
TEST(LinuxProcessProviderWalk, ListsAnExitedProcessOnlyWhileOneOfItsThreadsRuns) {
  TStagedProc proc;
  proc.Add("300", StatLine(300, "server", 'Z', 1, 0x400100, 20, 3));
  proc.Add("300/task/300", StatLine(300, "server", 'Z'));
  proc.Add("300/task/301", StatLine(301, "worker", 'Z'));
  proc.Add("300/task/302", StatLine(302, "worker", 'S'), "/opt/server");
  proc.Add("310", StatLine(310, "gone", 'Z'));
  proc.Add("310/task/310", StatLine(310, "gone", 'Z'), "/opt/gone");
  proc.Add("310/task/311", StatLine(311, "worker", 'X'), "/opt/gone");
  TLinuxProcessProvider provider(proc.Root());

  std::vector<TProcessEntry32> entries = Walk(provider);

  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].th32ProcessID, 300u);
  EXPECT_EQ(entries[0].cntThreads, 3u);
  // The exited main thread's own link no longer resolves; a running
  // thread's names the executable.
  EXPECT_STREQ(entries[0].szExeFile, "/opt/server");
}

TEST(LinuxProcessProviderWalk, FillsNumericFieldsAndZeroesTheRest) {
  TStagedProc proc;
  proc.Add("4242", StatLine(4242, "rt worker", 'S', 77, 0x400100, -51, 9, 123456), "/opt/rt");
  TLinuxProcessProvider provider(proc.Root());

  std::vector<TProcessEntry32> entries = Walk(provider);

  ASSERT_EQ(entries.size(), 1u);
  TProcessEntry32 expected;
  std::memset(&expected, 0, sizeof expected);
  expected.dwSize = 296;
  expected.th32ProcessID = 4242;
  expected.th32ParentProcessID = 77;
  expected.cntThreads = 9;
  expected.pcPriClassBase = -51;
  std::strcpy(expected.szExeFile, "/opt/rt");
  EXPECT_EQ(std::memcmp(&entries[0], &expected, sizeof expected), 0);
}

TEST(LinuxProcessProviderWalk, ListsThousandsOfProcesses) {
  TStagedProc proc;
  for (uint32_t pid = 1; pid <= 3000; ++pid) proc.Add(std::to_string(pid), StatLine(pid, "p"));
  TLinuxProcessProvider provider(proc.Root());

  std::vector<TProcessEntry32> entries = Walk(provider);

  std::set<uint32_t> pids;
  for (const TProcessEntry32& entry : entries) pids.insert(entry.th32ProcessID);
  EXPECT_EQ(entries.size(), 3000u);
  EXPECT_EQ(pids.size(), 3000u);
}

TEST(LinuxProcessProvider, ListsChildrenWithParentThreadsAndExecutable) {
  TChildProcess sleeper = TChildProcess::Sleeper();
  TChildProcess threaded = TChildProcess::Threaded(3);
  TLinuxProcessProvider provider;

  std::vector<TProcessEntry32> entries = Walk(provider);

  const TProcessEntry32* sleeperEntry = Find(entries, sleeper.Pid());
  ASSERT_TRUE(sleeperEntry);
  EXPECT_EQ(sleeperEntry->th32ParentProcessID, uint32_t(getpid()));
  EXPECT_EQ(sleeperEntry->cntThreads, 1u);
  EXPECT_EQ(sleeperEntry->szExeFile, fs::canonical("/bin/sleep").string());
  EXPECT_EQ(sleeperEntry->pcPriClassBase, OwnPriority());

  const TProcessEntry32* threadedEntry = Find(entries, threaded.Pid());
  ASSERT_TRUE(threadedEntry);
  EXPECT_EQ(threadedEntry->th32ParentProcessID, uint32_t(getpid()));
  EXPECT_EQ(threadedEntry->cntThreads, 3u);
  EXPECT_EQ(threadedEntry->szExeFile, fs::read_symlink("/proc/self/exe").string());

  EXPECT_TRUE(Find(entries, getpid()));
}

TEST(LinuxProcessProvider, TerminateProcessKillsWithSigkillAndTheWaitSeesItEnd) {
  TChildProcess child = TChildProcess::Sleeper();
  TLinuxProcessProvider provider;
  Walk(provider);

  THandle process = provider.OpenProcess(PROCESS_TERMINATE, false, child.Pid());
  ASSERT_NE(process, 0u) << std::strerror(int(provider.GetLastError()));
  EXPECT_EQ(provider.WaitForSingleObject(process, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(provider.TerminateProcess(process, 0));
  EXPECT_EQ(provider.WaitForSingleObject(process, 5000), WAIT_OBJECT_0);
  // Ended but not yet reaped by this test, its parent: no longer listed.
  EXPECT_FALSE(Find(Walk(provider), child.Pid()));

  int status = child.Wait();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_TRUE(provider.CloseHandle(process));
}

TEST(LinuxProcessProvider, AProcessWhoseMainThreadEndedIsListedAndCanBeEnded) {
  TChildProcess child = TChildProcess::Fork([]() -> int {
    pthread_t thread;
    if (pthread_create(&thread, nullptr, +[](void*) -> void* { for (;;) pause(); }, nullptr) != 0)
      return 126;
    // The thread's own exit, which pthread_exit ends in; pthread_exit itself
    // would unwind into the test framework's handlers and abort.
    syscall(SYS_exit, 0);
    return 125;
  });
  for (int tries = 0; StateOf(child.Pid()) != 'Z' && tries < 500; ++tries) usleep(10'000);
  ASSERT_EQ(StateOf(child.Pid()), 'Z') << "the main thread did not end";
  ASSERT_TRUE(child.Running()) << "the whole process ended";
  TLinuxProcessProvider provider;

  std::vector<TProcessEntry32> entries = Walk(provider);

  const TProcessEntry32* entry = Find(entries, child.Pid());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->szExeFile, fs::read_symlink("/proc/self/exe").string());
  THandle process = provider.OpenProcess(PROCESS_TERMINATE, false, child.Pid());
  ASSERT_NE(process, 0u) << std::strerror(int(provider.GetLastError()));
  EXPECT_TRUE(provider.TerminateProcess(process, 0));
  EXPECT_EQ(provider.WaitForSingleObject(process, 5000), WAIT_OBJECT_0);
  int status = child.Wait();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_TRUE(provider.CloseHandle(process));
}

// The staged stat stands for the child's pid; changing its start time after
// the snapshot is what a reused pid looks like.
TEST(LinuxProcessProvider, RefusesPidWhoseStartTimeChangedSinceTheSnapshot) {
  TChildProcess child = TChildProcess::Sleeper();
  TStagedProc proc;
  const std::string dir = std::to_string(child.Pid());
  const fs::path stat = fs::path(proc.Root()) / dir / "stat";
  proc.Add(dir, StatLine(child.Pid(), "sleep", 'S', getpid(), 0x400100, 20, 1, 5000));
  proc.LinkSelf(std::to_string(getpid()));
  TLinuxProcessProvider provider(proc.Root());
  Walk(provider);
  int descriptors = OpenDescriptors();

  std::ofstream(stat) << StatLine(child.Pid(), "sleep", 'S', getpid(), 0x400100, 20, 1, 5001);
  EXPECT_EQ(provider.OpenProcess(PROCESS_TERMINATE, false, child.Pid()), 0u);
  EXPECT_EQ(provider.GetLastError(), uint32_t(ESRCH));
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_TRUE(child.Running());

  fs::remove(stat);  // the pid's process gone before it could be checked
  EXPECT_EQ(provider.OpenProcess(PROCESS_TERMINATE, false, child.Pid()), 0u);
  EXPECT_EQ(provider.GetLastError(), uint32_t(ESRCH));

  // A new snapshot takes the new start time as the one to match.
  std::ofstream(stat) << StatLine(child.Pid(), "sleep", 'S', getpid(), 0x400100, 20, 1, 5001);
  Walk(provider);
  THandle process = provider.OpenProcess(PROCESS_TERMINATE, false, child.Pid());
  EXPECT_NE(process, 0u);
  EXPECT_TRUE(child.Running());
  EXPECT_TRUE(provider.CloseHandle(process));
}

// pidfd_open finds ids in this program's PID namespace; a /proc whose
// "self" does not name this process belongs to another namespace, and what
// it lists under an id is not what that id reaches here.
TEST(LinuxProcessProvider, RefusesEveryProcessWhenItsProcIsNotThisNamespaces) {
  TChildProcess child = TChildProcess::Sleeper();
  const struct {
    const char* Name;
    std::optional<std::string> Self;
    bool Opens;
  } cases[] = {
      {"no self link", std::nullopt, false},
      {"self names another id", std::to_string(child.Pid()), false},
      {"self names this process", std::to_string(getpid()), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TStagedProc proc;
    proc.Add(std::to_string(child.Pid()), StatLine(child.Pid(), "sleep", 'S', getpid()));
    if (c.Self) proc.LinkSelf(*c.Self);
    TLinuxProcessProvider provider(proc.Root());
    ASSERT_TRUE(Find(Walk(provider), child.Pid()));
    int descriptors = OpenDescriptors();

    THandle process = provider.OpenProcess(PROCESS_TERMINATE, false, child.Pid());

    EXPECT_EQ(process != 0, c.Opens);
    if (process) {
      EXPECT_TRUE(provider.CloseHandle(process));
    } else {
      EXPECT_EQ(provider.GetLastError(), uint32_t(ESRCH));
    }
    EXPECT_EQ(OpenDescriptors(), descriptors);
  }
  EXPECT_TRUE(child.Running());
}

// Exit codes of the children below.
enum { OPEN_REFUSED = 1, OPEN_GRANTED, OPEN_OTHER_ERROR, NO_NAMESPACE };

// Started in a PID namespace of its own but left with this /proc (unshare
// --pid --fork without --mount-proc), the provider lists the outer ids:
// pid 1 there is the outer first process, while pidfd_open(1) reaches the
// new namespace's, the child itself.
TEST(LinuxProcessProvider, RefusesEveryProcessInAPidNamespaceWithoutItsOwnProc) {
  TChildProcess outer = TChildProcess::Fork([]() -> int {
    // A user namespace lets a user without privileges make the PID one.
    if (unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) return NO_NAMESPACE;
    TChildProcess first = TChildProcess::Fork([]() -> int {
      TLinuxProcessProvider provider;
      provider.CloseHandle(provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
      if (provider.OpenProcess(PROCESS_TERMINATE, false, 1)) return OPEN_GRANTED;
      return provider.GetLastError() == ESRCH ? OPEN_REFUSED : OPEN_OTHER_ERROR;
    });
    int status = first.Wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : OPEN_OTHER_ERROR;
  });
  int status = outer.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  int outcome = WEXITSTATUS(status);
  ASSERT_NE(outcome, NO_NAMESPACE) << "a new user and PID namespace was refused";
  EXPECT_EQ(outcome, OPEN_REFUSED);
}

TEST(LinuxProcessProvider, GoneProcessGivesEsrch) {
  TLinuxProcessProvider provider;
  TChildProcess child = TChildProcess::Sleeper();
  Walk(provider);
  THandle early = provider.OpenProcess(PROCESS_TERMINATE, false, child.Pid());
  ASSERT_NE(early, 0u);
  child.Kill();

  EXPECT_FALSE(provider.TerminateProcess(early, 0));
  EXPECT_EQ(provider.GetLastError(), uint32_t(ESRCH));
  for (uint32_t pid : {uint32_t(child.Pid()), 0u, 0x80000000u}) {
    SCOPED_TRACE(pid);
    provider.CloseHandle(0);  // resets the last error to EBADF
    EXPECT_EQ(provider.OpenProcess(PROCESS_TERMINATE, false, pid), 0u);
    EXPECT_EQ(provider.GetLastError(), uint32_t(ESRCH));
  }
  EXPECT_TRUE(provider.CloseHandle(early));
  EXPECT_EQ(provider.WaitForSingleObject(early, 0), WAIT_FAILED);
  EXPECT_EQ(provider.GetLastError(), uint32_t(EBADF));
}

// Only what the latest snapshot listed may be ended: a process started
// after it, or before any snapshot, is refused like a gone one.
TEST(LinuxProcessProvider, RefusesAPidTheLatestSnapshotDidNotList) {
  TLinuxProcessProvider provider;
  TChildProcess before = TChildProcess::Sleeper();
  EXPECT_EQ(provider.OpenProcess(PROCESS_TERMINATE, false, before.Pid()), 0u);
  EXPECT_EQ(provider.GetLastError(), uint32_t(ESRCH));

  Walk(provider);
  TChildProcess after = TChildProcess::Sleeper();
  EXPECT_EQ(provider.OpenProcess(PROCESS_TERMINATE, false, after.Pid()), 0u);
  EXPECT_EQ(provider.GetLastError(), uint32_t(ESRCH));
  THandle listed = provider.OpenProcess(PROCESS_TERMINATE, false, before.Pid());
  EXPECT_NE(listed, 0u);
  EXPECT_TRUE(provider.CloseHandle(listed));
  EXPECT_TRUE(after.Running());
}

// Ids of the user namespace in which a victim and a killer run as two
// users: 0 is the test's own user, the ones above it lie in a range that
// no one else uses.
constexpr uid_t VICTIM_ID = 1;
constexpr uid_t KILLER_ID = 2;
constexpr unsigned long MAPPED_ABOVE_ROOT = 2;
// Where root maps them: far above the ranges useradd hands out.
constexpr unsigned long ROOT_MAPPED_BASE = 2'000'000'000;

// The start of User's first subordinate range in File (lines
// "owner:start:count", the owner by name or number) that holds every id
// mapped above 0.
std::optional<unsigned long> SubordinateStart(const char* File, const std::string& User,
                                              uid_t Uid) {
  std::ifstream file(File);
  std::string owner, start, count;
  while (std::getline(file, owner, ':') && std::getline(file, start, ':') &&
         std::getline(file, count)) {
    if (owner != User && owner != std::to_string(Uid)) continue;
    if (std::strtoul(count.c_str(), nullptr, 10) >= MAPPED_ABOVE_ROOT)
      return std::strtoul(start.c_str(), nullptr, 10);
  }
  return std::nullopt;
}

bool OnPath(const std::string& Program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && access((folder + "/" + Program).c_str(), X_OK) == 0) return true;
  return false;
}

// Runs Args (the program found on PATH) and waits for it; true when it
// exits with 0.
bool Run(const std::vector<std::string>& Args) {
  std::vector<char*> argv;
  for (const std::string& arg : Args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// How this test's user maps ids into a child's new user namespace: root
// writes the child's maps itself; any other user has newuidmap and
// newgidmap map its own ids to 0 and its first subordinate ranges above.
struct TIdMapping {
  std::string Missing;  // what stops the mapping; empty when nothing does
  unsigned long UidBase = ROOT_MAPPED_BASE;
  unsigned long GidBase = ROOT_MAPPED_BASE;

  static TIdMapping ForThisUser() {
    TIdMapping mapping;
    if (geteuid() == 0) return mapping;
    const passwd* account = getpwuid(getuid());
    const std::string user = account ? account->pw_name : std::to_string(getuid());
    std::vector<std::string> missing;
    for (const char* helper : {"newuidmap", "newgidmap"})
      if (!OnPath(helper)) missing.push_back(std::string(helper) + " (Debian package uidmap)");
    // Both files name the owner by user, not by group.
    std::optional<unsigned long> uids = SubordinateStart("/etc/subuid", user, getuid());
    std::optional<unsigned long> gids = SubordinateStart("/etc/subgid", user, getuid());
    for (auto [range, file] : {std::pair{uids, "/etc/subuid"}, std::pair{gids, "/etc/subgid"}})
      if (!range)
        missing.push_back("a range of " + std::to_string(MAPPED_ABOVE_ROOT) + " ids or more for " +
                          user + " in " + file);
    for (const std::string& item : missing)
      mapping.Missing += (mapping.Missing.empty() ? "" : ", ") + item;
    if (!mapping.Missing.empty())
      mapping.Missing =
          "not root, and missing " + mapping.Missing + " (tools/setup.sh sets them up)";
    mapping.UidBase = uids.value_or(0);
    mapping.GidBase = gids.value_or(0);
    return mapping;
  }

  // Maps the ids of Child's namespace; empty, or why it failed.
  std::string Apply(pid_t Child) const {
    const std::string pid = std::to_string(Child);
    const std::string above = std::to_string(MAPPED_ABOVE_ROOT);
    const std::string ownUid = std::to_string(getuid()), ownGid = std::to_string(getgid());
    if (geteuid() == 0) {
      for (auto [file, own, base] :
           {std::tuple{"uid_map", ownUid, UidBase}, std::tuple{"gid_map", ownGid, GidBase}}) {
        const std::string path = "/proc/" + pid + "/" + file;
        const std::string map = "0 " + own + " 1\n1 " + std::to_string(base) + " " + above + "\n";
        int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        // A map must be written in one go.
        bool written = fd >= 0 && write(fd, map.data(), map.size()) == ssize_t(map.size());
        int error = errno;
        if (fd >= 0) close(fd);
        if (!written) return "writing " + path + ": " + std::strerror(error);
      }
      return "";
    }
    for (auto [helper, own, base] :
         {std::tuple{"newuidmap", ownUid, UidBase}, std::tuple{"newgidmap", ownGid, GidBase}}) {
      const std::vector<std::string> args = {helper, pid, "0", own, "1", "1",
                                             std::to_string(base), above};
      if (!Run(args)) {
        std::string command;
        for (const std::string& arg : args) command += (command.empty() ? "" : " ") + arg;
        return command + " failed";
      }
    }
    return "";
  }
};

// Exit codes of the user-namespace child, the victim and the killer; the
// failures from 10, clear of a sanitizer's report, which exits with 1.
enum {
  KILLER_REFUSED_WITH_EPERM,
  KILLER_OPEN_FAILED = 10,
  KILLER_KILLED,
  KILLER_OTHER_ERROR,
  KILLER_CRASHED,
  ID_NOT_TAKEN,
  VICTIM_NOT_STARTED,
  VICTIM_GONE,
  USER_NAMESPACE_REFUSED,
  IDS_NOT_MAPPED,
};

std::string OutcomeText(int Outcome) {
  switch (Outcome) {
    case KILLER_REFUSED_WITH_EPERM: return "the killer was refused with EPERM";
    case KILLER_OPEN_FAILED: return "the killer's OpenProcess failed";
    case KILLER_KILLED: return "the killer ended the victim";
    case KILLER_OTHER_ERROR: return "the killer was refused with another error than EPERM";
    case KILLER_CRASHED: return "the killer did not exit";
    case ID_NOT_TAKEN: return "a mapped id could not be taken";
    case VICTIM_NOT_STARTED: return "the victim did not start";
    case VICTIM_GONE: return "the victim no longer ran";
    case USER_NAMESPACE_REFUSED: return "a new user namespace was refused";
    case IDS_NOT_MAPPED: return "the ids were not mapped";
  }
  return "exit code " + std::to_string(Outcome);
}

// Takes the mapped Id as every user and group id, which drops all
// capabilities, and sets again the parent-death signal the change cleared.
bool BecomeUser(uid_t Id) {
  return setresgid(Id, Id, Id) == 0 && setresuid(Id, Id, Id) == 0 &&
         prctl(PR_SET_PDEATHSIG, SIGKILL) == 0;
}

// Run as the root of a new user namespace: a victim as one mapped user
// and a killer as another; the killer must be refused with EPERM and the
// victim run on, which is then ended here.
int KillAnotherUsersVictim() {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return VICTIM_NOT_STARTED;
  TChildProcess victim = TChildProcess::Fork([&]() -> int {
    if (!BecomeUser(VICTIM_ID)) return ID_NOT_TAKEN;
    char byte = 1;
    (void)!write(ready[1], &byte, 1);
    for (;;) pause();
  });
  close(ready[1]);
  char byte = 0;
  bool started = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  if (!started) return VICTIM_NOT_STARTED;

  TChildProcess killer = TChildProcess::Fork([&]() -> int {
    if (!BecomeUser(KILLER_ID)) return ID_NOT_TAKEN;
    TLinuxProcessProvider provider;
    provider.CloseHandle(provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    THandle process = provider.OpenProcess(PROCESS_TERMINATE, false, victim.Pid());
    if (!process) return KILLER_OPEN_FAILED;
    if (provider.TerminateProcess(process, 0)) return KILLER_KILLED;
    return provider.GetLastError() == EPERM ? KILLER_REFUSED_WITH_EPERM : KILLER_OTHER_ERROR;
  });
  int status = killer.Wait();
  if (!WIFEXITED(status)) return KILLER_CRASHED;
  if (WEXITSTATUS(status) != KILLER_REFUSED_WITH_EPERM) return WEXITSTATUS(status);
  if (!victim.Running()) return VICTIM_GONE;
  victim.Kill();
  return KILLER_REFUSED_WITH_EPERM;
}

// Two users of a user namespace stand for two users of the machine; a user
// namespace alone keeps the PID namespace, so the provider's /proc is its own.
TEST(LinuxProcessProvider, TerminatingAnotherUsersProcessReportsEperm) {
  const TIdMapping mapping = TIdMapping::ForThisUser();
  ASSERT_EQ(mapping.Missing, "") << "cannot start processes as other users";
  int toParent[2], toChild[2];
  ASSERT_EQ(pipe2(toParent, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(toChild, O_CLOEXEC), 0);
  TChildProcess space = TChildProcess::Fork([&]() -> int {
    close(toParent[0]);
    close(toChild[1]);
    if (unshare(CLONE_NEWUSER) != 0) return USER_NAMESPACE_REFUSED;
    char byte = 1;
    if (write(toParent[1], &byte, 1) != 1 || read(toChild[0], &byte, 1) != 1)
      return IDS_NOT_MAPPED;
    return KillAnotherUsersVictim();
  });
  close(toParent[1]);
  close(toChild[0]);
  // The maps are written from outside once the child has its namespace;
  // closing the pipe unmapped tells it to give up.
  std::string mapFailure;
  char byte = 0;
  if (read(toParent[0], &byte, 1) == 1) {
    mapFailure = mapping.Apply(space.Pid());
    if (mapFailure.empty()) EXPECT_EQ(write(toChild[1], &byte, 1), 1);
  }
  close(toParent[0]);
  close(toChild[1]);

  int status = space.Wait();
  ASSERT_EQ(mapFailure, "");
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(OutcomeText(WEXITSTATUS(status)), OutcomeText(KILLER_REFUSED_WITH_EPERM));
}

TEST(LinuxProcessProvider, HandlesAreDistinctAndReleased) {
  TChildProcess child = TChildProcess::Sleeper();
  int descriptors = OpenDescriptors();
  {
    TLinuxProcessProvider provider;
    TProcessEntry32 entry;
    entry.dwSize = sizeof entry;
    THandle first = provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    THandle second = provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    THandle process = provider.OpenProcess(PROCESS_TERMINATE, false, child.Pid());
    EXPECT_NE(first, 0u);
    EXPECT_EQ((std::set<THandle>{first, second, process, 0}).size(), 4u);

    EXPECT_TRUE(provider.CloseHandle(first));
    EXPECT_FALSE(provider.Process32First(first, entry));
    EXPECT_FALSE(provider.CloseHandle(first));
    EXPECT_EQ(provider.GetLastError(), uint32_t(EBADF));
    EXPECT_TRUE(provider.Process32First(second, entry));

    THandle third = provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    EXPECT_EQ((std::set<THandle>{first, second, process, third}).size(), 4u);

    EXPECT_TRUE(provider.CloseHandle(process));
    EXPECT_FALSE(provider.CloseHandle(process));
    EXPECT_FALSE(provider.TerminateProcess(process, 0));
    EXPECT_EQ(provider.GetLastError(), uint32_t(EBADF));
    EXPECT_EQ(OpenDescriptors(), descriptors);

    // Left open on purpose: the provider's end releases them.
    EXPECT_NE(provider.OpenProcess(PROCESS_TERMINATE, false, child.Pid()), 0u);
    EXPECT_NE(OpenDescriptors(), descriptors);
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_TRUE(child.Running());
}

TEST(LinuxProcessProvider, Process32FirstNeedsAFullEntry) {
  TStagedProc proc;
  proc.Add("7", StatLine(7, "seven"));
  TLinuxProcessProvider provider(proc.Root());
  THandle snapshot = provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  for (uint32_t size : {0u, 8u, 295u, 296u, 1000u}) {
    SCOPED_TRACE(size);
    TProcessEntry32 entry;
    std::memset(&entry, 0, sizeof entry);
    entry.dwSize = size;
    EXPECT_EQ(provider.Process32First(snapshot, entry), size >= 296);
    EXPECT_EQ(entry.th32ProcessID, size >= 296 ? 7u : 0u);
  }
  EXPECT_TRUE(provider.CloseHandle(snapshot));
}

TEST(LinuxProcessProvider, NoSnapshotWithoutAProcFolder) {
  TLinuxProcessProvider provider("/nonexistent/proc");
  EXPECT_EQ(provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0), 0u);
  EXPECT_EQ(provider.GetLastError(), uint32_t(ENOENT));
}

}  // namespace
