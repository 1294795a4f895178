// What the Windows host asks the system of its screens and of a window's
// density, in one class, so that tests play what Windows does with
// screens of other sizes and densities and with auto-hiding taskbars
// (Wine has one screen, at one density, and no taskbar).
#pragma once

#include <vector>

#include "host/TScreenMap.h"
#include "core/win32/WindowsApi.h"

class TWinDisplay {
 public:
  virtual ~TWinDisplay() = default;
  // Every monitor, in device pixels: its bounds and work area, its density
  // (GetDpiForMonitor, looked up at run time; the system's where it is
  // missing) and the edges where an auto-hiding taskbar waits.
  virtual std::vector<TDeviceScreen> Screens() const;
  // A window's device pixels per layout pixel: GetDpiForWindow (looked up
  // at run time) against 96, the system's density where it is missing.
  virtual double WindowRatio(HWND Window) const;
  // The system's density, as the screen's device context tells it.
  static double SystemRatio();
};
