// Toolhelp snapshots taken whole, with each process's creation time;
// termination through process handles checked against them.
#include "TWinProcessProvider.h"

#include <cstring>
#include <cwchar>
#include <iterator>

#include "core/win32/WideText.h"
#include "os/ExeFileName.h"
#include "core/win32/WindowsApi.h"

// The wide entry: names reach the program as UTF-8 whatever the ANSI code
// page. Its default heap id is a pointer-sized field, hence the two sizes.
static_assert(sizeof(PROCESSENTRY32W) == (sizeof(void*) == 8 ? 568 : 556),
              "the Toolhelp entry of this target");

struct TWinProcessProvider::TToolhelp {
  using TCreate = HANDLE(WINAPI*)(DWORD, DWORD);
  using TWalk = BOOL(WINAPI*)(HANDLE, PROCESSENTRY32W*);
  TCreate Create = nullptr;
  TWalk First = nullptr;
  TWalk Next = nullptr;
};

namespace {

// Windows' entry as the project's: every field copied, the name in UTF-8.
// The default heap id is 0 on every Windows since 2000; a pointer-sized
// one keeps its low half.
TProcessEntry32 EntryOf(const PROCESSENTRY32W& System) {
  TProcessEntry32 entry;
  std::memset(&entry, 0, sizeof entry);
  entry.dwSize = sizeof(TProcessEntry32);
  entry.cntUsage = System.cntUsage;
  entry.th32ProcessID = System.th32ProcessID;
  entry.th32DefaultHeapID = static_cast<uint32_t>(System.th32DefaultHeapID);
  entry.th32ModuleID = System.th32ModuleID;
  entry.cntThreads = System.cntThreads;
  entry.th32ParentProcessID = System.th32ParentProcessID;
  entry.pcPriClassBase = System.pcPriClassBase;
  entry.dwFlags = System.dwFlags;
  const size_t length = wcsnlen(System.szExeFile, std::size(System.szExeFile));
  FitExeName(Utf8FromWide(std::wstring_view(System.szExeFile, length)), entry.szExeFile);
  return entry;
}

}  // namespace

TWinProcessProvider::TProcessAccess TWinProcessProvider::SystemAccess() {
  return {[](uint32_t Access, uint32_t Pid) -> void* { return ::OpenProcess(Access, FALSE, Pid); },
          [](void* Process) -> std::optional<uint64_t> {
            FILETIME created, exited, kernel, user;
            if (!GetProcessTimes(Process, &created, &exited, &kernel, &user)) return std::nullopt;
            return uint64_t(created.dwHighDateTime) << 32 | created.dwLowDateTime;
          }};
}

TWinProcessProvider::TWinProcessProvider(std::wstring Module, TProcessAccess Access)
    : module_(std::move(Module)), access_(std::move(Access)) {}

// The creation time through a handle that may only query, or the reason
// the system gave for not letting it be read.
TWinProcessProvider::TListed TWinProcessProvider::Inspect(uint32_t Pid) const {
  void* process = access_.Open(PROCESS_QUERY_LIMITED_INFORMATION, Pid);
  if (!process) return {std::nullopt, ::GetLastError()};
  TListed listed{access_.CreationTime(process), 0};
  if (!listed.Created) listed.Unreadable = ::GetLastError();
  ::CloseHandle(process);
  return listed;
}

TWinProcessProvider::~TWinProcessProvider() {
  for (auto& [handle, process] : processes_) ::CloseHandle(process);
}

uint32_t TWinProcessProvider::TakeSnapshot(std::vector<TProcessEntry32>& Entries) {
  HANDLE snapshot = toolhelp_->Create(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ::GetLastError();
  Entries.reserve(listed_.size() + 64);
  std::unordered_map<uint32_t, TListed> listed;
  listed.reserve(Entries.capacity());
  PROCESSENTRY32W system;
  system.dwSize = sizeof system;
  for (BOOL more = toolhelp_->First(snapshot, &system); more;
       more = toolhelp_->Next(snapshot, &system)) {
    Entries.push_back(EntryOf(system));
    // Read now, so that a later kill can tell this process from a newer one
    // with its id. A process this program may not query has none, and no
    // kill of it is let through.
    listed[system.th32ProcessID] = Inspect(system.th32ProcessID);
  }
  ::CloseHandle(snapshot);
  listed_ = std::move(listed);
  return 0;
}

THandle TWinProcessProvider::CreateToolhelp32Snapshot(uint32_t dwFlags, uint32_t th32ProcessID) {
  if (!(dwFlags & TH32CS_SNAPPROCESS)) {
    Refuse(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!toolhelp_) {
    toolhelp_ = std::make_unique<TToolhelp>();
    if (HMODULE module = GetModuleHandleW(module_.c_str())) {
      toolhelp_->Create = ProcAddress<TToolhelp::TCreate>(module, "CreateToolhelp32Snapshot");
      toolhelp_->First = ProcAddress<TToolhelp::TWalk>(module, "Process32FirstW");
      toolhelp_->Next = ProcAddress<TToolhelp::TWalk>(module, "Process32NextW");
    }
  }
  if (!toolhelp_->Create || !toolhelp_->First || !toolhelp_->Next) {
    Refuse(ERROR_PROC_NOT_FOUND);
    return 0;
  }
  std::vector<TProcessEntry32> entries;
  if (uint32_t error = TakeSnapshot(entries)) {
    Refuse(error);
    return 0;
  }
  THandle handle = nextHandle_++;
  snapshots_.Add(handle, std::move(entries));
  return handle;
}

bool TWinProcessProvider::Process32First(THandle hSnapshot, TProcessEntry32& Entry) {
  return Walked(snapshots_.First(hSnapshot, Entry));
}

bool TWinProcessProvider::Process32Next(THandle hSnapshot, TProcessEntry32& Entry) {
  return Walked(snapshots_.Next(hSnapshot, Entry));
}

bool TWinProcessProvider::Walked(TSnapshotTable::TWalk Step) {
  switch (Step) {
    case TSnapshotTable::wkGiven: return true;
    case TSnapshotTable::wkNoSuchSnapshot: return Refuse(ERROR_INVALID_HANDLE);
    case TSnapshotTable::wkEntryTooSmall: return Refuse(ERROR_INSUFFICIENT_BUFFER);
    case TSnapshotTable::wkEnd: return Refuse(ERROR_NO_MORE_FILES);
  }
  return false;
}

THandle TWinProcessProvider::OpenProcess(uint32_t dwDesiredAccess, bool bInheritHandle,
                                         uint32_t dwProcessId) {
  auto listed = listed_.find(dwProcessId);
  if (!(dwDesiredAccess & PROCESS_TERMINATE) || listed == listed_.end()) {
    Refuse(ERROR_INVALID_PARAMETER);
    return 0;
  }
  void* process = access_.Open(PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, dwProcessId);
  if (!process) {
    // The system's own reason: access denied, or no such process (gone).
    Refuse(::GetLastError());
    return 0;
  }
  // The handle keeps the process object, and with it the id, from being
  // reused while it is open: the check cannot race with a new process.
  // Without a time from the snapshot there is nothing to check against:
  // the refusal is the reason the time could not be read then.
  const TListed& record = listed->second;
  if (!record.Created || access_.CreationTime(process) != record.Created) {
    ::CloseHandle(process);
    Refuse(record.Created || !record.Unreadable ? ERROR_INVALID_PARAMETER : record.Unreadable);
    return 0;
  }
  THandle handle = nextHandle_++;
  processes_.emplace(handle, process);
  return handle;
}

bool TWinProcessProvider::TerminateProcess(THandle hProcess, uint32_t uExitCode) {
  auto found = processes_.find(hProcess);
  if (found == processes_.end()) return Refuse(ERROR_INVALID_HANDLE);
  if (!::TerminateProcess(found->second, uExitCode)) return Refuse(::GetLastError());
  return true;
}

uint32_t TWinProcessProvider::WaitForSingleObject(THandle hHandle, uint32_t Milliseconds) {
  auto found = processes_.find(hHandle);
  if (found == processes_.end()) {
    Refuse(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  const DWORD result = ::WaitForSingleObject(found->second, Milliseconds);
  if (result == WAIT_FAILED) Refuse(::GetLastError());
  return result;
}

bool TWinProcessProvider::CloseHandle(THandle hObject) {
  if (snapshots_.Remove(hObject)) return true;
  auto found = processes_.find(hObject);
  if (found == processes_.end()) return Refuse(ERROR_INVALID_HANDLE);
  ::CloseHandle(found->second);
  processes_.erase(found);
  return true;
}

uint32_t TWinProcessProvider::GetLastError() const { return lastError_; }

bool TWinProcessProvider::Refuse(uint32_t Error) {
  lastError_ = Error;
  return false;
}
