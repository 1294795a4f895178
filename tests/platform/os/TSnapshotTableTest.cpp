// The walk both systems' snapshots share: First starts again, Next goes
// on to the end, a short entry or an unknown snapshot is refused.
#include "os/TSnapshotTable.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds a zeroed entry whose dwSize claims the whole struct, so the table accepts it; only the
// process id tells entries apart.
TProcessEntry32 EntryOf(uint32_t Pid) {
  TProcessEntry32 e;
  std::memset(&e, 0, sizeof e);
  e.dwSize = sizeof e;
  e.th32ProcessID = Pid;
  return e;
}

TEST(SnapshotTable, WalksEachSnapshotFromItsFirstProcessToItsEnd) {
  TSnapshotTable table;
  table.Add(7, {EntryOf(1), EntryOf(2)});
  table.Add(9, {});
  // Pid 0 is in no added snapshot, so each later check of the id shows that the call wrote into
  // the entry.
  TProcessEntry32 entry = EntryOf(0);
  EXPECT_EQ(table.First(7, entry), TSnapshotTable::wkGiven);
  EXPECT_EQ(entry.th32ProcessID, 1u);
  EXPECT_EQ(table.Next(7, entry), TSnapshotTable::wkGiven);
  EXPECT_EQ(entry.th32ProcessID, 2u);
  EXPECT_EQ(table.Next(7, entry), TSnapshotTable::wkEnd);
  EXPECT_EQ(table.First(7, entry), TSnapshotTable::wkGiven) << "First starts again";
  EXPECT_EQ(entry.th32ProcessID, 1u);
  // Snapshot 9 was added with no entries, so First reports wkEnd and not wkNoSuchSnapshot.
  EXPECT_EQ(table.First(9, entry), TSnapshotTable::wkEnd);

  // One byte short of the struct is refused before anything is written, so the pid stays 0.
  TProcessEntry32 shortEntry = EntryOf(0);
  shortEntry.dwSize = sizeof shortEntry - 1;
  EXPECT_EQ(table.Next(7, shortEntry), TSnapshotTable::wkEntryTooSmall);
  EXPECT_EQ(shortEntry.th32ProcessID, 0u);
  EXPECT_EQ(table.First(8, entry), TSnapshotTable::wkNoSuchSnapshot);
  // Remove reports whether the id existed; afterwards the id behaves like one never added.
  EXPECT_TRUE(table.Remove(7));
  EXPECT_FALSE(table.Remove(7));
  EXPECT_EQ(table.Next(7, entry), TSnapshotTable::wkNoSuchSnapshot);
}

}  // namespace
