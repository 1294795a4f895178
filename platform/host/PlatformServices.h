// What a program of the kit gets from the system it runs on: the desktop,
// the process snapshot and termination services, the shell's opener and
// the alert sound, all made by the one backend the build chose. Made after
// the graphics runtime, whose start connects to the desktop.
#pragma once

#include <memory>

#include "os/IBeepService.h"
#include "os/IProcessProvider.h"
#include "os/IShell.h"
#include "ui/IHost.h"

struct TPlatformServices {
  std::unique_ptr<IHost> Host;
  std::unique_ptr<IProcessProvider> Processes;
  std::unique_ptr<IShell> Shell;
  std::unique_ptr<IBeepService> Beep;
};

TPlatformServices CreatePlatformServices();
