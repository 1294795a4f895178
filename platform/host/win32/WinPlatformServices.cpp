// The Windows backend's services: the system's own windows, Toolhelp
// snapshots and TerminateProcess, the shell's opener and MessageBeep.
#include "host/PlatformServices.h"
#include "os/TSnapshotAhead.h"
#include "os/win32/TWinBeepService.h"
#include "os/win32/TWinProcessProvider.h"
#include "os/win32/TWinShell.h"

#include "TWinHost.h"

TPlatformServices CreatePlatformServices() {
  TPlatformServices s;
  s.Host = std::make_unique<TWinHost>();
  // The first list is walked while the window is laid out.
  s.Processes = std::make_unique<TSnapshotAhead>(std::make_unique<TWinProcessProvider>());
  s.Shell = std::make_unique<TWinShell>(TWinShell::ProgramFolders());
  s.Beep = std::make_unique<TWinBeepService>();
  return s;
}
