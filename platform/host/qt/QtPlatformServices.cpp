// The Linux backend's services: Qt's desktop, /proc and pidfds, the
// desktop's opener, and the X server's bell.
#include "TQtHost.h"
#include "TX11BeepService.h"
#include "host/PlatformServices.h"
#include "os/TSnapshotAhead.h"
#include "os/linux/TLinuxProcessProvider.h"
#include "os/linux/TLinuxShell.h"

TPlatformServices CreatePlatformServices() {
  TPlatformServices s;
  s.Host = std::make_unique<TQtHost>();
  // The first list is walked while the window is laid out.
  s.Processes = std::make_unique<TSnapshotAhead>(std::make_unique<TLinuxProcessProvider>());
  s.Shell = std::make_unique<TLinuxShell>("xdg-open", TLinuxShell::ProgramFolders());
  s.Beep = std::make_unique<TX11BeepService>();
  return s;
}
