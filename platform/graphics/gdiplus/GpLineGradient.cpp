// The linear gradient's description; the backend builds its brush from it.
#include "GpLineGradient.h"

GpLineGradient::GpLineGradient(const GpRectF& Rect, ARGB Color1, ARGB Color2, LinearGradientMode Mode)
    : rect_(Rect), color1_(Color1), color2_(Color2), mode_(Mode) {
  Build();
}

GpStatus GpLineGradient::SetWrapMode(WrapMode Mode) {
  if (Mode < WrapModeTile || Mode >= WrapModeClamp) return InvalidParameter;
  wrap_ = Mode;
  Build();
  return Ok;
}
