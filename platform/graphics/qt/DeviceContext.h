// Platform-internal: where drawing lands. A TSurface is one image with the
// one painter that may be open on it; a TDeviceContext is a view of a
// surface with an offset, a viewport origin and a clip area, like a
// device context of the window system. Several contexts may share a
// surface (the back buffer of a window and each control painting into
// it); each drawing call applies its own context's state first.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <vector>

#include "core/Geometry.h"
#include "graphics/TContextState.h"

class TDeviceContext;

class TSurface {
 public:
  explicit TSurface(QImage* image) : image_(image) {}
  ~TSurface() { End(); }
  QImage* Image() const { return image_; }
  // Device pixels per layout pixel (the image's device pixel ratio). All
  // drawing is given in layout pixels; the painter scales it.
  double Scale() const { return image_->devicePixelRatio(); }
  // The image's size in layout pixels.
  QSize LogicalSize() const;
  // The device pixels that the layout rectangle R covers, as the
  // painter's aliased fills cover them.
  QRect DeviceRect(const QRect& R) const;
  // The open painter with Context's origin and clip applied.
  QPainter& PainterFor(const TDeviceContext* Context);
  // Closes the painter, e.g. before the image is resized.
  void End();
  bool Active() const { return painter_ != nullptr; }
  // Counts changes of the pixels, so that caches built from them (masks)
  // know when they are stale.
  void Touch() { ++generation_; }
  uint64_t Generation() const { return generation_; }

 private:
  QImage* image_;
  std::unique_ptr<QPainter> painter_;
  const TDeviceContext* appliedBy_ = nullptr;
  uint64_t appliedVersion_ = 0;
  uint64_t generation_ = 0;
};

class TDeviceContext : public TContextState {
 public:
  // Base is where this context's (0, 0) lies on the surface's image.
  explicit TDeviceContext(TSurface* Surface, TPoint Base = {});

  TSurface* Surface() const { return surface_; }
  QImage* Image() const { return surface_->Image(); }
  QPainter& Painter() { return surface_->PainterFor(this); }
  // Marks the painter's transform as changed by a caller (the 2-D drawing
  // surface sets its own), so the next call re-applies this context's.
  void PainterStateChanged() { Touch(); }

  // The image's layout pixel (ix, iy): read from its first device pixel,
  // written to all of them where the clip allows.
  QRgb ImagePixel(int ix, int iy) const;
  void SetImagePixel(int ix, int iy, QRgb Color);

 protected:
  TSize ImageSize() const override;

 private:
  TSurface* surface_;
};
