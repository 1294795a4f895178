// Hands the first snapshot, walked by a thread of its own, to the first caller.
#include "TSnapshotAhead.h"

#include <cassert>
#include <system_error>

TSnapshotAhead::TSnapshotAhead(std::unique_ptr<IProcessProvider> Provider) : provider_(std::move(Provider)) {
  assert(provider_);
  try {
    ahead_ = std::async(std::launch::async, [provider = provider_.get()] {
      return provider->CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    });
  } catch (const std::system_error&) {
    // No thread to spare: the first snapshot is taken when asked for.
  }
}

TSnapshotAhead::~TSnapshotAhead() { Discard(); }

void TSnapshotAhead::Discard() {
  if (!ahead_.valid()) return;
  try {
    if (THandle unused = ahead_.get()) provider_->CloseHandle(unused);
  } catch (...) {
    // A snapshot nobody asked for failed: nothing to report.
  }
}

THandle TSnapshotAhead::CreateToolhelp32Snapshot(uint32_t dwFlags, uint32_t th32ProcessID) {
  if (ahead_.valid() && dwFlags == TH32CS_SNAPPROCESS && th32ProcessID == 0) return ahead_.get();
  Discard();
  return provider_->CreateToolhelp32Snapshot(dwFlags, th32ProcessID);
}

bool TSnapshotAhead::Process32First(THandle hSnapshot, TProcessEntry32& Entry) {
  Discard();
  return provider_->Process32First(hSnapshot, Entry);
}

bool TSnapshotAhead::Process32Next(THandle hSnapshot, TProcessEntry32& Entry) {
  Discard();
  return provider_->Process32Next(hSnapshot, Entry);
}

THandle TSnapshotAhead::OpenProcess(uint32_t dwDesiredAccess, bool bInheritHandle, uint32_t dwProcessId) {
  Discard();
  return provider_->OpenProcess(dwDesiredAccess, bInheritHandle, dwProcessId);
}

bool TSnapshotAhead::TerminateProcess(THandle hProcess, uint32_t uExitCode) {
  Discard();
  return provider_->TerminateProcess(hProcess, uExitCode);
}

uint32_t TSnapshotAhead::WaitForSingleObject(THandle hHandle, uint32_t Milliseconds) {
  Discard();
  return provider_->WaitForSingleObject(hHandle, Milliseconds);
}

bool TSnapshotAhead::CloseHandle(THandle hObject) {
  Discard();
  return provider_->CloseHandle(hObject);
}

uint32_t TSnapshotAhead::GetLastError() const {
  // Const: the error of a call already returned, which waited for the
  // snapshot taken ahead; before any call there is no error to read.
  return ahead_.valid() ? 0 : provider_->GetLastError();
}
