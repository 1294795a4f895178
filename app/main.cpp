// Morvane: lists the machine's processes, shows the selected one's record
// and ends it at once.
#include <cstdio>
#include <exception>
#include <optional>

#include "Resources.h"
#include "Startup.h"
#include "TdlgMain.h"
#include "graphics/TGraphicsRuntime.h"
#include "host/TQtHost.h"
#include "host/TX11BeepService.h"
#include "os/TLinuxProcessProvider.h"
#include "os/TLinuxShell.h"
#include "picture/TJPEGImage.h"
#include "ui/TApplication.h"
#include "ui/TClock.h"

int main(int argc, char** argv) {
  // Before the application: the 2-D graphics and the JPEG picture format;
  // after it, the other way round.
  std::optional<TGraphicsRuntime> graphics;
  try {
    graphics.emplace(argc, argv, false);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvane: %s\n", e.what());
    return 1;
  }
  RegisterJPEGImage();
  TQtHost host;
  TX11BeepService beep;
  TMonotonicClock clock;
  TLinuxProcessProvider processes;
  TLinuxShell shell("xdg-open", TLinuxShell::ProgramFolders());
  int status = 0;
  {
    TApplication app(host, clock);
    app.Initialize();
    app.SetTitle("Morvane");
    app.SetIcon(FindResource("morvane.png"));
    status = RunApplication(app, [&] { app.CreateForm<TdlgMain>(TMainServices{processes, processes, shell, &beep}); });
  }
  UnregisterJPEGImage();
  return status;
}
