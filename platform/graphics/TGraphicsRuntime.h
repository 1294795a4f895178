// Starts the rasteriser the graphics types draw with (one per program).
// On Linux that is Qt's: it registers the kit's face (Tahoma from
// fonts-wine when present, its lines measured as Windows measures them;
// its bold is the regular face emboldened) and draws "Arial" and "Segoe
// UI" with Liberation Sans (fonts-liberation2), which has Arial's metrics.
// Offscreen: no display is needed, as in tests.
// Otherwise the program runs on an X display, on a Wayland desktop
// through XWayland: the kit places its pop-ups (hints, key tips, menus)
// at screen points and moves windows itself, which a Wayland client may
// not do. On Windows it is GDI+, started here and shut down at the
// runtime's end; there is always a desktop.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TGraphicsRuntime {
 public:
  // Raises EPlatformError when no X display answers (DISPLAY unset, naming
  // no server, malformed; on Linux) or GDI+ does not start (on Windows).
  // Should Qt's platform still fail to start, the program ends there with
  // one line on standard error and exit status 1.
  TGraphicsRuntime(int& Argc, char** Argv, bool Offscreen);
  ~TGraphicsRuntime();
  TGraphicsRuntime(const TGraphicsRuntime&) = delete;
  TGraphicsRuntime& operator=(const TGraphicsRuntime&) = delete;

  // The Qt platform for what was asked (QT_QPA_PLATFORM) and the X display
  // there is (DISPLAY): offscreen when asked for, else X11 ("xcb")
  // whatever else was asked; empty without an X display.
  static std::string DisplayPlatform(const char* Requested, const char* XDisplay);

  // True when a face of this name is installed for the screen.
  static bool IsScreenFont(const std::string& Name);
  // True when the drawing surface finds a family of this name: a face
  // installed, or a name the system draws with one (on Linux the
  // runtime's: "Arial" and "Segoe UI" with Liberation Sans; on Windows the
  // registry's font substitutes, which GDI+ follows).
  static bool HasFontFamily(const std::string& Name);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};
