// Morvane: lists the machine's processes, shows the selected one's record
// and ends it at once.
#include <cstdio>
#include <exception>
#include <optional>

#include "Resources.h"
#include "Startup.h"
#include "TdlgMain.h"
#include "graphics/TGraphicsRuntime.h"
#include "host/PlatformServices.h"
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
  TPlatformServices system = CreatePlatformServices();
  TMonotonicClock clock;
  int status = 0;
  {
    TApplication app(*system.Host, clock);
    app.Initialize();
    app.SetTitle("Morvane");
    app.SetIcon(FindResource("morvane.png"));
    status = RunApplication(app, [&] {
      app.CreateForm<TdlgMain>(TMainServices{*system.Processes, *system.Processes, *system.Shell, system.Beep.get()});
    });
  }
  UnregisterJPEGImage();
  return status;
}
