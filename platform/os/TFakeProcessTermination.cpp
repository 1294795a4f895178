// A recording termination service.
#include "TFakeProcessTermination.h"

#include <cerrno>

#include "core/Exceptions.h"

THandle TFakeProcessTermination::OpenProcess(uint32_t dwDesiredAccess, bool bInheritHandle,
                                             uint32_t dwProcessId) {
  // Every call is logged first, even one that is refused or throws; the handle is filled in only
  // on success.
  Calls.push_back({TCallKind::Open, dwProcessId, 0});
  if (Applies(RefuseOpen, dwProcessId)) {
    Refuse(*RefuseOpen);
    return 0;
  }
  THandle handle = nextHandle_++;
  handles_.emplace(handle, dwProcessId);
  Calls.back().Handle = handle;
  return handle;
}

bool TFakeProcessTermination::TerminateProcess(THandle hProcess, uint32_t uExitCode) {
  auto found = handles_.find(hProcess);
  uint32_t pid = found == handles_.end() ? 0 : found->second;
  Calls.push_back({TCallKind::Terminate, pid, hProcess});
  // RaiseIn throws after logging but before the handle check, so the failed call still shows in
  // Calls, with pid 0 for an unknown handle.
  RaiseIfAsked(TCallKind::Terminate);
  // A stale handle fails with EBADF in lastError_; RefuseTerminate fails with its own number.
  if (found == handles_.end()) return Refuse(EBADF);
  if (Applies(RefuseTerminate, pid)) return Refuse(*RefuseTerminate);
  // Records the pid but keeps the handle open until CloseHandle.
  Terminated.push_back(pid);
  return true;
}

uint32_t TFakeProcessTermination::WaitForSingleObject(THandle hHandle, uint32_t Milliseconds) {
  auto found = handles_.find(hHandle);
  Calls.push_back({TCallKind::Wait, found == handles_.end() ? 0 : found->second, hHandle});
  RaiseIfAsked(TCallKind::Wait);
  if (found == handles_.end()) {
    Refuse(EBADF);
    return WAIT_FAILED;
  }
  // Milliseconds is ignored: a known process counts as ended at once.
  return WAIT_OBJECT_0;
}

bool TFakeProcessTermination::CloseHandle(THandle hObject) {
  auto found = handles_.find(hObject);
  uint32_t pid = found == handles_.end() ? 0 : found->second;
  Calls.push_back({TCallKind::Close, pid, hObject});
  if (found == handles_.end()) return Refuse(EBADF);
  // Erasing makes a second close of the same handle fail with EBADF.
  handles_.erase(found);
  return true;
}

bool TFakeProcessTermination::Applies(const std::optional<uint32_t>& Refusal,
                                      uint32_t Pid) const {
  // With no RefusedPid a refusal hits every pid; with one, only that pid.
  return Refusal && (!RefusedPid || *RefusedPid == Pid);
}

void TFakeProcessTermination::RaiseIfAsked(TCallKind Kind) const {
  if (RaiseIn == Kind) throw EPlatformError("process termination service failed");
}

bool TFakeProcessTermination::Refuse(uint32_t Error) {
  // Returning false lets boolean methods end with return Refuse(...).
  lastError_ = Error;
  return false;
}
