/*
 * Builds a linear gradient brush between two colours across a rectangle and stores it in the brush
 * data that fills read.
 */
#include "graphics/gdiplus/GpLineGradient.h"

#include <QLinearGradient>

#include "GdiPlusBridge.h"

void GpLineGradient::Build() {
  GpBrushData& d = MutableData();
  const bool validMode = mode_ >= LinearGradientModeHorizontal && mode_ <= LinearGradientModeBackwardDiagonal;
  // A mode outside the four directions gives InvalidParameter, and a rectangle without area gives
  // OutOfMemory. Either way the brush is emptied.
  if (!validMode || !(rect_.Width > 0) || !(rect_.Height > 0)) {
    d.status = validMode ? OutOfMemory : InvalidParameter;
    d.brush = QBrush();
    return;
  }
  // Defined on the unit square and mapped onto the rectangle.
  QPointF from(0, 0), to(1, 0);
  switch (mode_) {
    case LinearGradientModeHorizontal: break;
    case LinearGradientModeVertical: to = QPointF(0, 1); break;
    case LinearGradientModeForwardDiagonal: to = QPointF(1, 1); break;
    case LinearGradientModeBackwardDiagonal: from = QPointF(1, 0); to = QPointF(0, 1); break;
  }
  QLinearGradient g(from, to);
  g.setColorAt(0, ArgbToQColor(color1_));
  g.setColorAt(1, ArgbToQColor(color2_));
  // Tile repeats the ramp; every other wrap mode mirrors it.
  g.setSpread(wrap_ == WrapModeTile ? QGradient::RepeatSpread : QGradient::ReflectSpread);
  d.brush = QBrush(g);
  // The transform maps the unit square onto the rectangle, so the forward diagonal runs from (X,
  // Y) to (X + Width, Y + Height).
  d.brush.setTransform(QTransform(rect_.Width, 0, 0, rect_.Height, rect_.X, rect_.Y));
  d.gradient = true;
  d.status = Ok;
}
