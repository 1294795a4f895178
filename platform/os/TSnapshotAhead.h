// A process provider whose first snapshot is taken on another thread as
// soon as the provider is made. A program lists the processes when its
// window is first shown, after laying the window out; the walk (a /proc
// read on Linux, a Toolhelp snapshot with every process's creation time on
// Windows) runs meanwhile on another core. Every later snapshot is taken
// when it is asked for.
#pragma once

#include <future>
#include <memory>

#include "os/IProcessProvider.h"

class TSnapshotAhead : public IProcessProvider {
 public:
  explicit TSnapshotAhead(std::unique_ptr<IProcessProvider> Provider);
  ~TSnapshotAhead() override;
  TSnapshotAhead(const TSnapshotAhead&) = delete;
  TSnapshotAhead& operator=(const TSnapshotAhead&) = delete;

  // The first call for a snapshot of all processes gets the one taken
  // ahead (its failure too: 0 with the provider's error, or the exception).
  THandle CreateToolhelp32Snapshot(uint32_t dwFlags, uint32_t th32ProcessID) override;
  bool Process32First(THandle hSnapshot, TProcessEntry32& Entry) override;
  bool Process32Next(THandle hSnapshot, TProcessEntry32& Entry) override;
  THandle OpenProcess(uint32_t dwDesiredAccess, bool bInheritHandle, uint32_t dwProcessId) override;
  bool TerminateProcess(THandle hProcess, uint32_t uExitCode) override;
  uint32_t WaitForSingleObject(THandle hHandle, uint32_t Milliseconds) override;
  bool CloseHandle(THandle hObject) override;
  uint32_t GetLastError() const override;

 private:
  // Waits for the snapshot taken ahead and lets it go unused: any other
  // call first makes it a snapshot nobody asked for, since it would leave
  // the provider's last error and latest snapshot out of step with what
  // the caller did.
  void Discard();

  std::unique_ptr<IProcessProvider> provider_;
  // Its thread is the only user of the provider while it runs; every call
  // waits for it before reaching the provider.
  std::future<THandle> ahead_;
};
