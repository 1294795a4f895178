/*
 * Implements the Qt surface and the contexts that draw on it. A surface keeps at most one painter.
 * PainterFor reapplies the asking context's clip and offset only when another context, or a newer
 * version of the same one, applied them last, so contexts sharing a surface can interleave their
 * calls. Each request for the painter bumps the generation, marking the pixels as possibly
 * changed. End closes the painter, and it must run before the image is replaced.
 */
#include "DeviceContext.h"

#include "QtBridge.h"
#include "core/DevicePixels.h"

QSize TSurface::LogicalSize() const {
  const double s = Scale();
  if (s == 1) return image_->size();
  // The 1e-9 keeps a quotient that should be whole, but lands a hair under it, from being
  // truncated one pixel short.
  return QSize(static_cast<int>(image_->width() / s + 1e-9), static_cast<int>(image_->height() / s + 1e-9));
}

QRect TSurface::DeviceRect(const QRect& R) const {
  const double s = Scale();
  if (s == 1) return R;
  // Both edges are mapped rather than the width being scaled, so neighbouring layout rectangles
  // meet on the same device edge.
  const int l = DeviceEdge(R.left(), s), t = DeviceEdge(R.top(), s);
  return QRect(l, t, DeviceEdge(R.left() + R.width(), s) - l, DeviceEdge(R.top() + R.height(), s) - t);
}

QPainter& TSurface::PainterFor(const TDeviceContext* Context) {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(image_);
    appliedBy_ = nullptr;
  }
  if (appliedBy_ != Context || appliedVersion_ != Context->Version()) {
    painter_->resetTransform();
    // A clip region is set only when the context has its own clip or lies away from the image's
    // origin; otherwise clipping is switched off.
    if (Context->HasClip() || Context->Base() != TPoint{})
      painter_->setClipRegion(ToQRegion(Context->ImageClip()));
    else
      painter_->setClipping(false);
    painter_->setTransform(QTransform::fromTranslate(Context->DeviceOffset().X, Context->DeviceOffset().Y));
    appliedBy_ = Context;
    appliedVersion_ = Context->Version();
  }
  // The caller is about to draw, so every request counts as a change to the pixels.
  ++generation_;
  return *painter_;
}

void TSurface::End() {
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
  appliedBy_ = nullptr;
}

TDeviceContext::TDeviceContext(TSurface* Surface, TPoint Base) : TContextState(Base), surface_(Surface) {}

TSize TDeviceContext::ImageSize() const {
  const QSize size = surface_->LogicalSize();
  return {size.width(), size.height()};
}

QRgb TDeviceContext::ImagePixel(int ix, int iy) const {
  const QRect d = surface_->DeviceRect(QRect(ix, iy, 1, 1));
  return Image()->pixel(d.topLeft());
}

void TDeviceContext::SetImagePixel(int ix, int iy, QRgb Color) {
  // Nothing is written outside the clip. At scale 1 one pixel is set; at other scales every device
  // pixel the layout pixel covers is set, cut to the image.
  if (!ImagePixelVisible(ix, iy)) return;
  QImage* img = Image();
  if (surface_->Scale() == 1) {
    img->setPixel(ix, iy, Color);
    return;
  }
  const QRect d = surface_->DeviceRect(QRect(ix, iy, 1, 1)).intersected(img->rect());
  for (int y = d.top(); y <= d.bottom(); ++y)
    for (int x = d.left(); x <= d.right(); ++x) img->setPixel(x, y, Color);
}
