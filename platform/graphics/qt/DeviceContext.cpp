#include "DeviceContext.h"

#include "core/DevicePixels.h"

QSize TSurface::LogicalSize() const {
  const double s = Scale();
  if (s == 1) return image_->size();
  return QSize(static_cast<int>(image_->width() / s + 1e-9), static_cast<int>(image_->height() / s + 1e-9));
}

QRect TSurface::DeviceRect(const QRect& R) const {
  const double s = Scale();
  if (s == 1) return R;
  const int l = DeviceEdge(R.left(), s), t = DeviceEdge(R.top(), s);
  return QRect(l, t, DeviceEdge(R.left() + R.width(), s) - l, DeviceEdge(R.top() + R.height(), s) - t);
}

QPainter& TSurface::PainterFor(const TDeviceContext* Context) {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(image_);
    appliedBy_ = nullptr;
  }
  if (appliedBy_ != Context || appliedVersion_ != Context->version_) {
    painter_->resetTransform();
    if (Context->state_.hasClip || Context->base_ != TPoint{})
      painter_->setClipRegion(Context->ImageClip());
    else
      painter_->setClipping(false);
    painter_->setTransform(QTransform::fromTranslate(Context->DeviceOffset().x(),
                                                     Context->DeviceOffset().y()));
    appliedBy_ = Context;
    appliedVersion_ = Context->version_;
  }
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

TDeviceContext::TDeviceContext(TSurface* Surface, TPoint Base) : surface_(Surface), base_(Base) {}

void TDeviceContext::SetClip(const QRegion* Region) {
  if (Region) {
    state_.clip = *Region;
    state_.hasClip = true;
  } else {
    state_.clip = QRegion();
    state_.hasClip = false;
  }
  Touch();
}

void TDeviceContext::IntersectClip(const QRegion& Logical) {
  QRegion r = Logical.translated(state_.origin.X, state_.origin.Y);
  state_.clip = state_.hasClip ? state_.clip.intersected(r) : r;
  state_.hasClip = true;
  Touch();
}

void TDeviceContext::ExcludeClip(const QRect& Logical) {
  if (!state_.hasClip) {
    // Without a clip everything of the image is visible.
    state_.clip = QRegion(QRect(QPoint(-base_.X, -base_.Y), surface_->LogicalSize()));
    state_.hasClip = true;
  }
  state_.clip -= Logical.translated(state_.origin.X, state_.origin.Y);
  Touch();
}

QRegion TDeviceContext::ImageClip() const {
  QRegion bounds(QRect(QPoint(), surface_->LogicalSize()));
  if (!state_.hasClip) return bounds;
  return state_.clip.translated(base_.X, base_.Y).intersected(bounds);
}

bool TDeviceContext::ImagePixelVisible(int ix, int iy) const {
  const QSize size = surface_->LogicalSize();
  if (ix < 0 || iy < 0 || ix >= size.width() || iy >= size.height()) return false;
  return !state_.hasClip || state_.clip.contains(QPoint(ix - base_.X, iy - base_.Y));
}

QRgb TDeviceContext::ImagePixel(int ix, int iy) const {
  const QRect d = surface_->DeviceRect(QRect(ix, iy, 1, 1));
  return Image()->pixel(d.topLeft());
}

void TDeviceContext::SetImagePixel(int ix, int iy, QRgb Color) {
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

int TDeviceContext::Save() { return saved_.Save(state_); }

void TDeviceContext::Restore(int Level) {
  if (saved_.Restore(Level, state_)) Touch();
}
