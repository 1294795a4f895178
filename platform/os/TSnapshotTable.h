// Process snapshots taken whole and walked as the system's Toolhelp
// snapshots are: First starts again at the first process, Next gives the
// one after the last given. Each backend keeps its snapshots in one and
// answers each way a walk ends with its own system's error.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "IProcessSnapshotService.h"

class TSnapshotTable {
 public:
  enum TWalk { wkGiven, wkNoSuchSnapshot, wkEntryTooSmall, wkEnd };

  // Handle is the provider's number for the snapshot.
  void Add(THandle Handle, std::vector<TProcessEntry32> Entries);
  // False when Handle names no snapshot.
  bool Remove(THandle Handle) { return snapshots_.erase(Handle) != 0; }
  // Entry's dwSize must be that of a whole entry.
  TWalk First(THandle Handle, TProcessEntry32& Entry);
  TWalk Next(THandle Handle, TProcessEntry32& Entry);

 private:
  struct TSnapshot {
    std::vector<TProcessEntry32> Entries;
    std::size_t Next = 0;
  };
  std::unordered_map<THandle, TSnapshot> snapshots_;
};
