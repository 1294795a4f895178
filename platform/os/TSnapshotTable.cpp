/*
 * Keeps each snapshot's entries with a cursor; First rewinds the cursor, then defers to Next for
 * every check. Adding under a handle already present replaces that snapshot.
 */
#include "TSnapshotTable.h"

void TSnapshotTable::Add(THandle Handle, std::vector<TProcessEntry32> Entries) {
  snapshots_[Handle] = {std::move(Entries), 0};
}

TSnapshotTable::TWalk TSnapshotTable::First(THandle Handle, TProcessEntry32& Entry) {
  auto found = snapshots_.find(Handle);
  if (found == snapshots_.end()) return wkNoSuchSnapshot;
  found->second.Next = 0;
  return Next(Handle, Entry);
}

TSnapshotTable::TWalk TSnapshotTable::Next(THandle Handle, TProcessEntry32& Entry) {
  auto found = snapshots_.find(Handle);
  if (found == snapshots_.end()) return wkNoSuchSnapshot;
  // Checked before the end, so a short entry is refused even after the last process.
  if (Entry.dwSize < sizeof(TProcessEntry32)) return wkEntryTooSmall;
  TSnapshot& snapshot = found->second;
  if (snapshot.Next >= snapshot.Entries.size()) return wkEnd;
  Entry = snapshot.Entries[snapshot.Next++];
  return wkGiven;
}
