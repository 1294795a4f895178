// Layout pixels (96 per inch) on a surface's device pixels, Ratio device
// pixels to a layout pixel: one rounding for the canvas, the hosts and
// the screen readers' rectangles. Layout pixel x covers the device pixels
// from DeviceEdge(x) up to DeviceEdge(x + 1); an edge that falls on half a
// device pixel goes to the pixel after it.
#pragma once

#include "Geometry.h"

int DeviceEdge(int Layout, double Ratio);
// The layout pixel whose device pixels hold device pixel Device:
// DeviceEdge(x) <= Device < DeviceEdge(x + 1).
int LayoutPixelAt(int Device, double Ratio);
// The device pixels a layout rectangle covers, and the layout rectangle
// whose pixels cover the device one's.
TRect DeviceRect(const TRect& Layout, double Ratio);
TRect LayoutRect(const TRect& Device, double Ratio);

// A window's or a screen's pixels: its layout rectangle and device
// rectangle share an origin point (LayoutOrigin on the one, DeviceOrigin on
// the other), around which Ratio scales.
struct TPixelMap {
  TPoint LayoutOrigin;
  TPoint DeviceOrigin;
  double Ratio = 1;

  TPoint ToDevice(TPoint Layout) const;
  TRect ToDevice(const TRect& Layout) const;
  TPoint ToLayout(TPoint Device) const;
  TRect ToLayout(const TRect& Device) const;
  friend bool operator==(const TPixelMap&, const TPixelMap&) = default;
};
