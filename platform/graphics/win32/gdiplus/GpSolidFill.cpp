/*
 * Wraps a GDI+ solid fill and keeps its colour; a fill whose creation failed answers each later
 * SetColor with that same status.
 */
#include "graphics/gdiplus/GpSolidFill.h"

#include "GdiPlusBridge.h"

GpSolidFill::GpSolidFill(ARGB Color) : color_(Color) {
  Gdiplus::GpSolidFill* fill = nullptr;
  const GpStatus s = FromGdip(gdip::GdipCreateSolidFill(Color, &fill));
  MutableData().Reset(fill, s);
}

GpStatus GpSolidFill::SetColor(ARGB Color) {
  if (Data().status != Ok) return Data().status;
  color_ = Color;
  return FromGdip(gdip::GdipSetSolidFillColor(static_cast<Gdiplus::GpSolidFill*>(Data().brush), Color));
}
