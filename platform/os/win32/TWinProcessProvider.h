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
#include "os/TSnapshotTable.h"

// One object serves both services so that OpenProcess can check an id
// against the latest snapshot: an id that snapshot did not list, or whose
// process's creation time has changed since then (a newer process holds
// it), is refused with ERROR_INVALID_PARAMETER, what Windows answers for
// an id no process holds. A process the system refuses to open is refused
// with the system's own reason (ERROR_ACCESS_DENIED for another user's);
// one whose creation time the snapshot could not read is never ended, and
// its refusal is the reason the time could not be read. Handles are the
// provider's own numbers, so a stale or made-up one never reaches another
// Windows handle of the program. Used from one thread.
class TWinProcessProvider : public IProcessProvider {
 public:
  // The system's calls on a process, which tests replace to stage what
  // Windows does to a standard user or to a reused id. Each reports a
  // refusal as the system does: nullptr or nothing, with the reason in
  // the thread's last error.
  struct TProcessAccess {
    // OpenProcess, never inheritable.
    std::function<void*(uint32_t Access, uint32_t Pid)> Open;
    // The creation time (a FILETIME as one number), through a handle with
    // query rights.
    std::function<std::optional<uint64_t>(void* Process)> CreationTime;
  };
  static TProcessAccess SystemAccess();

  // Module is the loaded module whose Toolhelp functions are looked up, at
  // the first snapshot; tests name one without them.
  explicit TWinProcessProvider(std::wstring Module = L"kernel32.dll", TProcessAccess Access = SystemAccess());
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
  // Lists every process into Entries; 0, or the error that stopped it.
  uint32_t TakeSnapshot(std::vector<TProcessEntry32>& Entries);
  bool Refuse(uint32_t Error);
  // A walk's step as Windows answers it: ERROR_INVALID_HANDLE,
  // ERROR_INSUFFICIENT_BUFFER, ERROR_NO_MORE_FILES at the end.
  bool Walked(TSnapshotTable::TWalk Step);

  // What the latest snapshot knows of a listed process: its creation time,
  // or why it could not be read.
  struct TListed {
    std::optional<uint64_t> Created;
    uint32_t Unreadable = 0;
  };
  TListed Inspect(uint32_t Pid) const;

  std::wstring module_;
  TProcessAccess access_;
  std::unique_ptr<TToolhelp> toolhelp_;  // looked up at the first snapshot
  THandle nextHandle_ = 1;
  TSnapshotTable snapshots_;
  std::unordered_map<THandle, void*> processes_;
  // Of the latest snapshot.
  std::unordered_map<uint32_t, TListed> listed_;
  uint32_t lastError_ = 0;
};
