/*
 * Maps layout pixels to device pixels and back with one rounding: edges round half up, and a
 * device pixel maps to the layout pixel whose span holds it, so the two directions agree.
 * TPixelMap subtracts one origin, scales, then adds the other.
 */
#include "DevicePixels.h"

#include <cassert>
#include <cmath>

int DeviceEdge(int Layout, double Ratio) {
  assert(Ratio > 0);
  return static_cast<int>(std::floor(Layout * Ratio + 0.5));
}

int LayoutPixelAt(int Device, double Ratio) {
  assert(Ratio > 0);
  // At ratio 1.5, device pixel 4 gives ceil(4.5 / 1.5) − 1 = 2, and layout pixel 2 spans device
  // pixels 3 up to 5.
  return static_cast<int>(std::ceil((Device + 0.5) / Ratio)) - 1;
}

TRect DeviceRect(const TRect& Layout, double Ratio) {
  return {DeviceEdge(Layout.Left, Ratio), DeviceEdge(Layout.Top, Ratio), DeviceEdge(Layout.Right, Ratio),
          DeviceEdge(Layout.Bottom, Ratio)};
}

TRect LayoutRect(const TRect& Device, double Ratio) {
  // An empty rectangle becomes an empty one at the layout pixel of its top-left corner.
  if (Device.IsEmpty()) return {LayoutPixelAt(Device.Left, Ratio), LayoutPixelAt(Device.Top, Ratio),
                                LayoutPixelAt(Device.Left, Ratio), LayoutPixelAt(Device.Top, Ratio)};
  return {LayoutPixelAt(Device.Left, Ratio), LayoutPixelAt(Device.Top, Ratio),
          LayoutPixelAt(Device.Right - 1, Ratio) + 1, LayoutPixelAt(Device.Bottom - 1, Ratio) + 1};
}

TPoint TPixelMap::ToDevice(TPoint Layout) const {
  const TPoint d = Layout - LayoutOrigin;
  return DeviceOrigin + TPoint{DeviceEdge(d.X, Ratio), DeviceEdge(d.Y, Ratio)};
}

TRect TPixelMap::ToDevice(const TRect& Layout) const {
  const TRect d = DeviceRect(Layout.Offset(-LayoutOrigin.X, -LayoutOrigin.Y), Ratio);
  return d.Offset(DeviceOrigin.X, DeviceOrigin.Y);
}

TPoint TPixelMap::ToLayout(TPoint Device) const {
  const TPoint d = Device - DeviceOrigin;
  return LayoutOrigin + TPoint{LayoutPixelAt(d.X, Ratio), LayoutPixelAt(d.Y, Ratio)};
}

TRect TPixelMap::ToLayout(const TRect& Device) const {
  const TRect l = LayoutRect(Device.Offset(-DeviceOrigin.X, -DeviceOrigin.Y), Ratio);
  return l.Offset(LayoutOrigin.X, LayoutOrigin.Y);
}
