// The screens of a desktop that gives each its own density, and the one
// layout coordinate space the program works in over them: each screen
// keeps its device origin as its layout origin and is scaled around it by
// its own ratio, so a screen of 2880 x 1620 device pixels at 1.5 beside a
// primary one at (0, 0) spans 1920 x 1080 layout pixels from its own
// corner. A point belongs to the screen that holds it, else to the
// nearest.
#pragma once

#include <vector>

#include "core/DevicePixels.h"
#include "ui/IHost.h"

// Edges of a screen along which an auto-hiding taskbar waits.
enum TScreenEdge : unsigned { seLeft = 1, seTop = 2, seRight = 4, seBottom = 8 };

struct TDeviceScreen {
  TRect Bounds;  // device pixels
  TRect Work;    // device pixels
  double Ratio = 1;
  bool Primary = false;
  unsigned AutoHideEdges = 0;  // TScreenEdge bits
};

class TScreenMap {
 public:
  explicit TScreenMap(std::vector<TDeviceScreen> Screens = {});

  const std::vector<TDeviceScreen>& Screens() const { return screens_; }
  // The screens in layout pixels. Along an edge where a taskbar hides, the
  // work area keeps one pixel free, so that a maximised window leaves the
  // taskbar a place to come out from.
  std::vector<TMonitor> Monitors() const;
  // The screen holding a device or a layout point, else the nearest one;
  // -1 when there are none.
  int ScreenOfDevice(TPoint Device) const;
  int ScreenOfLayout(TPoint Layout) const;
  // A screen's pixels; ratio 1 at the origin when there is no screen.
  TPixelMap Map(int Screen) const;
  TPoint ToLayout(TPoint Device) const { return Map(ScreenOfDevice(Device)).ToLayout(Device); }
  TPoint ToDevice(TPoint Layout) const { return Map(ScreenOfLayout(Layout)).ToDevice(Layout); }
  // A rectangle on the screen that holds its corner. Its edges that lie on
  // that screen's edges or its work area's (as Monitors gives them) go to
  // those edges in device pixels, so that a maximised window covers its
  // work area exactly at any density.
  TRect ToDevice(const TRect& Layout) const;

 private:
  // The layout pixels that lie wholly within a screen's device rectangle.
  TRect InnerLayout(int Screen, const TRect& Device) const;
  TRect LayoutBounds(int Screen) const { return InnerLayout(Screen, screens_[Screen].Bounds); }

  std::vector<TDeviceScreen> screens_;
};
