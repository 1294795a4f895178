// The process snapshot and termination services as one object, so that a
// kill can be checked against the latest snapshot (the process with that
// id must still be the one listed).
#pragma once

#include "IProcessSnapshotService.h"
#include "IProcessTermination.h"

class IProcessProvider : public IProcessSnapshotService, public IProcessTermination {
 public:
  // One handle space for snapshots and processes, so one close serves both.
  bool CloseHandle(THandle hObject) override = 0;
};
