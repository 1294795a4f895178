// Process snapshots and termination on Windows: the kernel's Toolhelp
// snapshot, OpenProcess and TerminateProcess.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "os/IProcessProvider.h"

// One object serves both services so that OpenProcess can check an id
// against the latest snapshot: an id that snapshot did not list, or whose
// process's creation time has changed since then (a newer process holds
// it), is refused with ERROR_INVALID_PARAMETER, what Windows answers for
// an id no process holds. Handles are the provider's own numbers, so a
// stale or made-up one never reaches another Windows handle of the
// program. Used from one thread.
class TWinProcessProvider : public IProcessProvider {
 public:
  // A process's creation time (a FILETIME as one number), read through a
  // handle with query rights; nothing when it cannot be read.
  using TCreationTimeReader = std::function<std::optional<uint64_t>(void* Process)>;
  static std::optional<uint64_t> CreationTime(void* Process);

  // Module is the loaded module whose Toolhelp functions are looked up, at
  // the first snapshot; tests name one without them. ReadCreationTime
  // serves the snapshot and the check before a kill; tests shift its
  // answer to stage a reused id.
  explicit TWinProcessProvider(std::wstring Module = L"kernel32.dll",
                               TCreationTimeReader ReadCreationTime = &CreationTime);
  ~TWinProcessProvider() override;
  TWinProcessProvider(const TWinProcessProvider&) = delete;
  TWinProcessProvider& operator=(const TWinProcessProvider&) = delete;

  // 0 when the module lacks the Toolhelp functions (ERROR_PROC_NOT_FOUND).
  THandle CreateToolhelp32Snapshot(uint32_t dwFlags, uint32_t th32ProcessID) override;
  bool Process32First(THandle hSnapshot, TProcessEntry32& Entry) override;
  bool Process32Next(THandle hSnapshot, TProcessEntry32& Entry) override;

  // Asks for PROCESS_TERMINATE, SYNCHRONIZE (the wait) and
  // PROCESS_QUERY_LIMITED_INFORMATION (the creation time); the handle is
  // never inheritable.
  THandle OpenProcess(uint32_t dwDesiredAccess, bool bInheritHandle, uint32_t dwProcessId) override;
  bool TerminateProcess(THandle hProcess, uint32_t uExitCode) override;
  uint32_t WaitForSingleObject(THandle hHandle, uint32_t Milliseconds) override;
  uint32_t GetLastError() const override;

  // Releases a snapshot or a process handle.
  bool CloseHandle(THandle hObject) override;

 private:
  struct TToolhelp;
  struct TSnapshot {
    std::vector<TProcessEntry32> Entries;
    size_t Next = 0;
  };

  // Lists every process into Entries; 0, or the error that stopped it.
  uint32_t TakeSnapshot(std::vector<TProcessEntry32>& Entries);
  bool Refuse(uint32_t Error);

  std::wstring module_;
  TCreationTimeReader readCreationTime_;
  std::unique_ptr<TToolhelp> toolhelp_;  // looked up at the first snapshot
  THandle nextHandle_ = 1;
  std::unordered_map<THandle, TSnapshot> snapshots_;
  std::unordered_map<THandle, void*> processes_;
  // Of the latest snapshot; nothing for a process whose time could not be read.
  std::unordered_map<uint32_t, std::optional<uint64_t>> creationTimes_;
  uint32_t lastError_ = 0;
};
