// The path gradient's description; the backend builds its brush from it.
#include "GpPathGradient.h"

GpPathGradient::GpPathGradient(const GpRectF& Ellipse)
    : ellipse_(Ellipse), center_{Ellipse.X + Ellipse.Width / 2, Ellipse.Y + Ellipse.Height / 2} {
  Build();
}

GpStatus GpPathGradient::SetCenterPoint(GpPointF Point) {
  center_ = Point;
  Build();
  return Ok;
}

GpStatus GpPathGradient::SetCenterColor(ARGB Color) {
  centerColor_ = Color;
  Build();
  return Ok;
}

GpStatus GpPathGradient::SetSurroundColor(ARGB Color) {
  surroundColor_ = Color;
  Build();
  return Ok;
}
