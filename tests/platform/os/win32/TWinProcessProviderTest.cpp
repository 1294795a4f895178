// Toolhelp snapshots and termination through process handles, on victims
// that the tests start themselves.
#include "os/win32/TWinProcessProvider.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Victim.h"
#include "core/win32/WindowsApi.h"

namespace {

std::vector<TProcessEntry32> Walk(TWinProcessProvider& Provider) {
  std::vector<TProcessEntry32> entries;
  THandle snapshot = Provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  EXPECT_NE(snapshot, 0u) << Provider.GetLastError();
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

// The number of handles this process holds, from the system's handle table
// (SystemHandleInformation): Wine answers GetProcessHandleCount with 0.
int OpenHandles() {
  struct THandleEntry {
    ULONG OwnerPid;
    BYTE ObjectType;
    BYTE Flags;
    USHORT Value;
    void* Object;
    ULONG Access;
  };
  struct THandleTable {
    ULONG Count;
    THandleEntry Handles[1];
  };
  using TQuery = LONG(WINAPI*)(int, void*, ULONG, ULONG*);
  static const TQuery query =
      ProcAddress<TQuery>(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation");
  std::vector<char> buffer(1 << 22);
  ULONG length = 0;
  if (!query || query(16, buffer.data(), static_cast<ULONG>(buffer.size()), &length) != 0) {
    ADD_FAILURE() << "the handle table cannot be read";
    return -1;
  }
  const auto* table = reinterpret_cast<const THandleTable*>(buffer.data());
  int count = 0;
  for (ULONG i = 0; i < table->Count; ++i)
    if (table->Handles[i].OwnerPid == GetCurrentProcessId()) ++count;
  return count;
}

// The name takes characters of no ANSI code page in common: they reach the
// entry as UTF-8 all the same.
TEST(WinProcessProviderWalk, ListsAVictimWithItsParentThreadsAndName) {
  TVictim victim(3, L"victime-\u53d7\u5bb3\u8005-\u00e9.exe");
  TWinProcessProvider provider;

  std::vector<TProcessEntry32> entries = Walk(provider);

  const TProcessEntry32* entry = Find(entries, victim.Pid());
  const TProcessEntry32* own = Find(entries, GetCurrentProcessId());
  ASSERT_TRUE(entry);
  ASSERT_TRUE(own);
  EXPECT_EQ(entry->dwSize, 296u);
  EXPECT_EQ(entry->th32ParentProcessID, GetCurrentProcessId());
  EXPECT_EQ(entry->cntThreads, 3u);
  EXPECT_STREQ(entry->szExeFile, "victime-\xe5\x8f\x97\xe5\xae\xb3\xe8\x80\x85-\xc3\xa9.exe");
  EXPECT_EQ(entry->pcPriClassBase, own->pcPriClassBase);  // started at the same class
  EXPECT_STREQ(own->szExeFile, "test_os.exe");
  std::set<uint32_t> pids;
  for (const TProcessEntry32& listed : entries) pids.insert(listed.th32ProcessID);
  EXPECT_EQ(pids.size(), entries.size());
}

TEST(WinProcessProviderWalk, Process32FirstNeedsAFullEntry) {
  TWinProcessProvider provider;
  THandle snapshot = provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  for (uint32_t size : {0u, 8u, 295u, 296u, 1000u}) {
    SCOPED_TRACE(size);
    TProcessEntry32 entry;
    std::memset(&entry, 0, sizeof entry);
    entry.dwSize = size;
    EXPECT_EQ(provider.Process32First(snapshot, entry), size >= 296);
    EXPECT_EQ(entry.th32ProcessID != 0, size >= 296);
    if (size < 296) {
      EXPECT_EQ(provider.GetLastError(), uint32_t(ERROR_INSUFFICIENT_BUFFER));
    }
  }
  EXPECT_TRUE(provider.CloseHandle(snapshot));
}

// The walk needs the three functions of the kernel module; user32 has none
// of them, and a module that is not loaded none at all.
TEST(WinProcessProviderWalk, NoSnapshotWithoutTheToolhelpFunctions) {
  const std::pair<const char*, const wchar_t*> modules[] = {
      {"user32", L"user32.dll"}, {"not loaded", L"morvane-no-such-module.dll"}};
  for (const auto& [name, module] : modules) {
    SCOPED_TRACE(name);
    TWinProcessProvider provider(module);
    EXPECT_EQ(provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0), 0u);
    EXPECT_EQ(provider.GetLastError(), uint32_t(ERROR_PROC_NOT_FOUND));
    TProcessEntry32 entry;
    entry.dwSize = sizeof entry;
    EXPECT_FALSE(provider.Process32First(0, entry));
  }
  TWinProcessProvider provider;
  EXPECT_EQ(provider.CreateToolhelp32Snapshot(0, 0), 0u);
  EXPECT_EQ(provider.GetLastError(), uint32_t(ERROR_INVALID_PARAMETER));
}

TEST(WinProcessProvider, EndsAListedVictimWithTheExitCodeGivenAndTheWaitSeesItEnd) {
  TVictim victim;
  TWinProcessProvider provider;
  ASSERT_TRUE(Find(Walk(provider), victim.Pid()));

  THandle process = provider.OpenProcess(PROCESS_TERMINATE, false, victim.Pid());
  ASSERT_NE(process, 0u) << provider.GetLastError();
  EXPECT_EQ(provider.WaitForSingleObject(process, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(provider.TerminateProcess(process, 7));
  EXPECT_EQ(provider.WaitForSingleObject(process, 5000), WAIT_OBJECT_0);

  EXPECT_EQ(victim.ExitCode(), 7u);
  EXPECT_FALSE(Find(Walk(provider), victim.Pid()));
  EXPECT_TRUE(provider.CloseHandle(process));
}

// Only what the latest snapshot listed may be ended: a process started
// after it, or before any snapshot, an id no process has, and a request
// without the right to end are refused as Windows refuses an unknown id.
TEST(WinProcessProvider, RefusesAnIdTheLatestSnapshotDidNotList) {
  TWinProcessProvider provider;
  TVictim before;
  EXPECT_EQ(provider.OpenProcess(PROCESS_TERMINATE, false, before.Pid()), 0u);
  EXPECT_EQ(provider.GetLastError(), uint32_t(ERROR_INVALID_PARAMETER));

  Walk(provider);
  TVictim after;
  const struct {
    const char* Name;
    uint32_t Access;
    uint32_t Pid;
  } cases[] = {
      {"started after the snapshot", PROCESS_TERMINATE, after.Pid()},
      {"id 0", PROCESS_TERMINATE, 0},
      {"an id no process has", PROCESS_TERMINATE, 0x80000000u},
      {"no right to end asked for", SYNCHRONIZE, before.Pid()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    provider.CloseHandle(0);  // sets the last error to another one
    EXPECT_EQ(provider.OpenProcess(c.Access, false, c.Pid), 0u);
    EXPECT_EQ(provider.GetLastError(), uint32_t(ERROR_INVALID_PARAMETER));
  }
  THandle listed = provider.OpenProcess(PROCESS_TERMINATE, false, before.Pid());
  EXPECT_NE(listed, 0u);
  EXPECT_TRUE(provider.CloseHandle(listed));
  EXPECT_TRUE(before.Running());
  EXPECT_TRUE(after.Running());
}

// The system's calls, with the creation time shifted by Shift, and the
// opens of Pid that ask for any of the rights in Refused failing with
// Error, as Windows refuses a standard user or an id no process holds.
struct TStagedAccess {
  uint64_t Shift = 0;
  uint32_t Pid = 0;
  uint32_t Refused = 0;
  uint32_t Error = 0;
  TWinProcessProvider::TProcessAccess Access() {
    TWinProcessProvider::TProcessAccess system = TWinProcessProvider::SystemAccess();
    return {[this, system](uint32_t Access, uint32_t Id) -> void* {
              if (Id == Pid && (Access & Refused)) {
                SetLastError(Error);
                return nullptr;
              }
              return system.Open(Access, Id);
            },
            [this, system](void* Process) -> std::optional<uint64_t> {
              std::optional<uint64_t> time = system.CreationTime(Process);
              return time ? std::optional<uint64_t>(*time + Shift) : std::nullopt;
            }};
  }
};

// Windows hands out an id again only once its process is gone, and when is
// not up to the test; a creation time that reads later than the snapshot
// saw is what the listed id held by a newer process looks like.
TEST(WinProcessProvider, RefusesAnIdWhoseCreationTimeChangedSinceTheSnapshot) {
  TVictim victim;
  TStagedAccess staged;
  TWinProcessProvider provider(L"kernel32.dll", staged.Access());
  Walk(provider);
  const int handles = OpenHandles();

  staged.Shift = 1;
  EXPECT_EQ(provider.OpenProcess(PROCESS_TERMINATE, false, victim.Pid()), 0u);
  EXPECT_EQ(provider.GetLastError(), uint32_t(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(OpenHandles(), handles);  // the handle the check was made on is closed
  EXPECT_TRUE(victim.Running());

  // A new snapshot takes the new creation time as the one to match.
  Walk(provider);
  THandle process = provider.OpenProcess(PROCESS_TERMINATE, false, victim.Pid());
  EXPECT_NE(process, 0u);
  EXPECT_TRUE(provider.CloseHandle(process));
  EXPECT_TRUE(victim.Running());
}

// A refusal is reported with the system's own reason. Another user's
// process may not be queried at the snapshot nor opened at the kill: access
// denied, as Windows says, not an unknown id. Without the creation time
// the snapshot could not read, nothing is ended even where the open itself
// is allowed. A process gone since the snapshot is an id Windows no longer
// knows.
TEST(WinProcessProvider, ARefusalCarriesTheSystemsOwnReason) {
  constexpr uint32_t kQuery = PROCESS_QUERY_LIMITED_INFORMATION;
  const struct {
    const char* Name;
    uint32_t AtSnapshot, AtKill;  // the rights refused then
    uint32_t Error;               // the system's reason
  } cases[] = {
      {"no query at the snapshot, no opening at the kill", kQuery, kQuery | PROCESS_TERMINATE, ERROR_ACCESS_DENIED},
      {"no query at the snapshot only", kQuery, 0, ERROR_ACCESS_DENIED},
      {"no right to end at the kill", 0, PROCESS_TERMINATE, ERROR_ACCESS_DENIED},
      {"gone since the snapshot", 0, kQuery | PROCESS_TERMINATE, ERROR_INVALID_PARAMETER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TVictim victim;
    TStagedAccess staged;
    staged.Pid = victim.Pid();
    staged.Error = c.Error;
    staged.Refused = c.AtSnapshot;
    TWinProcessProvider provider(L"kernel32.dll", staged.Access());
    ASSERT_TRUE(Find(Walk(provider), victim.Pid()));
    staged.Refused = c.AtKill;
    const int handles = OpenHandles();
    provider.CloseHandle(0);  // sets the last error to another one
    EXPECT_EQ(provider.OpenProcess(PROCESS_TERMINATE, false, victim.Pid()), 0u);
    EXPECT_EQ(provider.GetLastError(), c.Error);
    EXPECT_EQ(OpenHandles(), handles);
    EXPECT_TRUE(victim.Running());
  }
}

TEST(WinProcessProvider, HandlesAreDistinctAndReleased) {
  TVictim victim;
  const int handles = OpenHandles();
  {
    TWinProcessProvider provider;
    TProcessEntry32 entry;
    entry.dwSize = sizeof entry;
    THandle first = provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    THandle second = provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    THandle process = provider.OpenProcess(PROCESS_TERMINATE, false, victim.Pid());
    EXPECT_NE(first, 0u);
    EXPECT_EQ((std::set<THandle>{first, second, process, 0}).size(), 4u);

    EXPECT_TRUE(provider.CloseHandle(first));
    EXPECT_FALSE(provider.Process32First(first, entry));
    EXPECT_FALSE(provider.CloseHandle(first));
    EXPECT_EQ(provider.GetLastError(), uint32_t(ERROR_INVALID_HANDLE));
    EXPECT_TRUE(provider.Process32First(second, entry));

    THandle third = provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    EXPECT_EQ((std::set<THandle>{first, second, process, third}).size(), 4u);

    EXPECT_TRUE(provider.CloseHandle(process));
    EXPECT_FALSE(provider.CloseHandle(process));
    EXPECT_FALSE(provider.TerminateProcess(process, 0));
    EXPECT_EQ(provider.GetLastError(), uint32_t(ERROR_INVALID_HANDLE));
    EXPECT_EQ(provider.WaitForSingleObject(process, 0), WAIT_FAILED);
    EXPECT_EQ(provider.GetLastError(), uint32_t(ERROR_INVALID_HANDLE));
    EXPECT_EQ(OpenHandles(), handles);

    // Left open on purpose: the provider's end releases it.
    EXPECT_NE(provider.OpenProcess(PROCESS_TERMINATE, false, victim.Pid()), 0u);
    EXPECT_EQ(OpenHandles(), handles + 1);
  }
  EXPECT_EQ(OpenHandles(), handles);
  EXPECT_TRUE(victim.Running());
}

}  // namespace
