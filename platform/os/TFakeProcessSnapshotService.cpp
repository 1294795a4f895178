// A scripted snapshot service.
#include "TFakeProcessSnapshotService.h"

#include <cstring>
#include <string>

#include "core/Exceptions.h"
#include "os/ExeFileName.h"

TProcessEntry32 TFakeProcessSnapshotService::MakeEntry(uint32_t Pid, uint32_t ParentPid,
                                                      std::string_view ExeFile, uint32_t Threads,
                                                      int32_t Priority) {
  TProcessEntry32 entry;
  // Every field the arguments do not set, such as cntUsage and th32ModuleID, stays zero.
  std::memset(&entry, 0, sizeof entry);
  entry.dwSize = sizeof(TProcessEntry32);
  entry.th32ProcessID = Pid;
  entry.th32ParentProcessID = ParentPid;
  entry.cntThreads = Threads;
  entry.pcPriClassBase = Priority;
  // A path over 259 bytes is cut to a tail that keeps the file name.
  FitExeFile(ExeFile, entry.szExeFile);
  return entry;
}

// dwFlags and th32ProcessID are ignored; each snapshot copies all of Entries, so later edits reach
// only later snapshots.
THandle TFakeProcessSnapshotService::CreateToolhelp32Snapshot(uint32_t dwFlags,
                                                              uint32_t th32ProcessID) {
  if (NoSnapshot) return 0;
  ++snapshotsTaken_;
  // Handles start at 1 and are never reused, so 0 stays the failure value.
  THandle handle = nextHandle_++;
  snapshots_.emplace(handle, TSnapshot{Entries, 0});
  return handle;
}

bool TFakeProcessSnapshotService::Process32First(THandle hSnapshot, TProcessEntry32& Entry) {
  auto found = snapshots_.find(hSnapshot);
  // An unknown or closed handle, FailFirst, or a dwSize below 296 fails without moving the cursor.
  if (found == snapshots_.end() || FailFirst || Entry.dwSize < sizeof(TProcessEntry32))
    return false;
  // Rewinds, so calling Process32First again restarts the walk.
  found->second.Next = 0;
  return Deliver(found->second, Entry);
}

bool TFakeProcessSnapshotService::Process32Next(THandle hSnapshot, TProcessEntry32& Entry) {
  auto found = snapshots_.find(hSnapshot);
  if (found == snapshots_.end() || Entry.dwSize < sizeof(TProcessEntry32)) return false;
  return Deliver(found->second, Entry);
}

bool TFakeProcessSnapshotService::CloseHandle(THandle hObject) {
  // Closing an unknown or already closed handle gives false.
  return snapshots_.erase(hObject) != 0;
}

bool TFakeProcessSnapshotService::Deliver(TSnapshot& Snapshot, TProcessEntry32& Entry) {
  if (Snapshot.Next >= Snapshot.Entries.size()) return false;
  // The throw comes before Next advances, so a retry throws again.
  if (ThrowAtRecord && *ThrowAtRecord == Snapshot.Next)
    throw EPlatformError("process snapshot failed at record " + std::to_string(Snapshot.Next));
  Entry = Snapshot.Entries[Snapshot.Next++];
  return true;
}
