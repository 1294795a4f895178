/*
 * Implements the Qt bitmap: a 32-bit image sized in layout pixels and stored at a device scale,
 * which a new bitmap takes from the screen scale. Paths that replace the image end the surface's
 * painter first and touch the surface afterwards, so a mask built from older pixels is rebuilt.
 * Sizes are clamped to MaxSide and rounded up to whole device pixels. Transparent drawing goes
 * through a keyed copy that is cached by surface generation and key colour.
 */
#include "graphics/TBitmap.h"

#include <sys/mman.h>

#include <QPainter>
#include <cassert>
#include <cmath>
#include <cstring>
#include <utility>

#include "QtBridge.h"
#include "graphics/PixelRules.h"

namespace {

QImage::Format FormatFor(TAlphaFormat a) {
  // With afDefined the image keeps premultiplied alpha; any other alpha format stores opaque
  // RGB32.
  return a == afDefined ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// Device pixels for a side of Layout layout pixels.
int DeviceSide(int Layout, double Scale) { return static_cast<int>(std::ceil(Layout * Scale - 1e-9)); }

// A new 32-bit image. A large one (a window's back buffer, a container's
// background) is mapped with its pages present, in one call: its first fill
// would otherwise fault them in one by one, a third more time in the
// kernel (about 320 pages for a 574 x 575 window).
QImage NewImage(int Width, int Height, QImage::Format Format) {
  // Images under 256 KiB take QImage's own allocation. A 574 × 575 image needs 574 × 4 × 575 =
  // 1,320,200 bytes, so it is mapped.
  constexpr size_t kMappedFrom = 256 * 1024;
  const qsizetype perLine = qsizetype(Width) * 4;
  const size_t bytes = size_t(perLine) * size_t(Height);
  if (bytes < kMappedFrom) return QImage(Width, Height, Format);
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  // When the mapping fails, the image falls back to QImage's own allocation.
  if (pixels == MAP_FAILED) return QImage(Width, Height, Format);
  // The mapping's address and length become the cleanup data; QImage calls the lambda when it
  // releases the buffer, which unmaps the pages and frees the pair.
  auto* mapping = new std::pair<void*, size_t>(pixels, bytes);
  return QImage(
      static_cast<uchar*>(pixels), Width, Height, perLine, Format,
      [](void* Info) {
        auto* m = static_cast<std::pair<void*, size_t>*>(Info);
        munmap(m->first, m->second);
        delete m;
      },
      mapping);
}
}  // namespace

TBitmap::TBitmap() : d_(std::make_unique<TBitmapData>()) {
  // The scale is read once, here, so a later SetScreenScale leaves existing bitmaps at their own
  // scale.
  d_->scale = screenScale_;
  d_->canvas = std::make_unique<TCanvas>();
  d_->canvas->SetHandle(&d_->dc);
}

TBitmap::TBitmap(int Width, int Height) : TBitmap() { SetSize(Width, Height); }

// The painter is ended before the bitmap's data goes.
TBitmap::~TBitmap() { d_->surface.End(); }

void TBitmap::SetScreenScale(double Value) {
  assert(Value > 0);
  screenScale_ = Value;
}

bool TBitmap::Empty() const { return d_->image.isNull(); }
int TBitmap::Width() const { return d_->surface.LogicalSize().width(); }
int TBitmap::Height() const { return d_->surface.LogicalSize().height(); }
double TBitmap::Scale() const { return d_->scale; }
TSize TBitmap::DeviceSize() const { return {d_->image.width(), d_->image.height()}; }
TRect TBitmap::DeviceRect(const TRect& R) const { return FromQRect(d_->surface.DeviceRect(ToQRect(R))); }

// The layout size is kept while the image is reallocated at the new density, and the old pixels
// are drawn into it smoothly scaled; 100 × 50 going from scale 1 to 2 becomes 200 × 100 device
// pixels.
void TBitmap::SetScale(double Value) {
  assert(Value > 0);
  if (Value == d_->scale) return;
  const int w = Width(), h = Height();
  d_->surface.End();
  QImage old = std::move(d_->image);
  // The image is cleared first so that SetSize sees a zero size and allocates; otherwise the
  // unchanged layout size would make it return early.
  d_->image = QImage();
  d_->scale = Value;
  SetSize(w, h);
  if (!old.isNull()) {
    QPainter p(&d_->image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(0, 0, w, h), old);
  }
}

void TBitmap::SetSize(int NewWidth, int NewHeight) {
  // Negative sizes become 0, and a zero side leaves the image null.
  NewWidth = std::clamp(NewWidth, 0, MaxSide);
  NewHeight = std::clamp(NewHeight, 0, MaxSide);
  if (NewWidth == Width() && NewHeight == Height()) return;
  d_->surface.End();
  QImage next;
  if (NewWidth > 0 && NewHeight > 0) {
    next = NewImage(DeviceSide(NewWidth, d_->scale), DeviceSide(NewHeight, d_->scale), FormatFor(alphaFormat_));
    // A null image here means the allocation failed.
    if (next.isNull()) throw EOutOfMemory("Out of system resources");
    next.setDevicePixelRatio(d_->scale);
    // An image with alpha starts fully transparent; an opaque one starts white.
    next.fill(alphaFormat_ == afDefined ? qRgba(0, 0, 0, 0) : qRgb(255, 255, 255));
    if (!d_->image.isNull()) {
      QPainter p(&next);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      // The old pixels keep their top-left corner; the image is cropped or extended with the fill.
      p.drawImage(0, 0, d_->image);
    }
  }
  d_->image = std::move(next);
  d_->surface.Touch();
  Changed();
}

TCanvas* TBitmap::Canvas() { return d_->canvas.get(); }

void TBitmap::SetAlphaFormat(TAlphaFormat Value) {
  if (alphaFormat_ == Value) return;
  alphaFormat_ = Value;
  if (!d_->image.isNull()) {
    d_->surface.End();
    d_->image = d_->image.convertToFormat(FormatFor(Value));
    d_->surface.Touch();
  }
}

TColor TBitmap::TransparentColor() const {
  // A fixed, explicit colour wins; otherwise the bottom-left pixel is used, and an empty bitmap
  // gives clDefault.
  if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
  if (d_->image.isNull()) return clDefault;
  return FromQRgb(d_->image.pixel(0, d_->image.height() - 1));
}

uint32_t* TBitmap::ScanLine(int Row) {
  // Row counts device rows. The writable overload touches the surface because the caller may
  // change the pixels.
  if (Row < 0 || Row >= d_->image.height()) throw EInvalidGraphicOperation("Scan line index out of range");
  d_->surface.Touch();
  return reinterpret_cast<uint32_t*>(d_->image.scanLine(Row));
}

const uint32_t* TBitmap::ScanLine(int Row) const {
  if (Row < 0 || Row >= d_->image.height()) throw EInvalidGraphicOperation("Scan line index out of range");
  return reinterpret_cast<const uint32_t*>(d_->image.constScanLine(Row));
}

void TBitmap::LoadPixels(const TBitmapPixels* Pixels) {
  d_->surface.End();
  if (!Pixels) {
    d_->image = QImage();
  } else {
    // The caller's straight-alpha pixels are wrapped without copying; the conversion, always to
    // another format, copies them, so Pixels need not outlive the call. The scale is reset to 1.
    QImage straight(reinterpret_cast<const uchar*>(Pixels->Pixels.data()), Pixels->Width, Pixels->Height,
                    Pixels->Width * 4, QImage::Format_ARGB32);
    d_->scale = 1;
    d_->image = straight.convertToFormat(FormatFor(alphaFormat_));
    d_->image.setDevicePixelRatio(1);
  }
  d_->surface.Touch();
  Changed();
}

TBitmapPixels TBitmap::StraightPixels() const {
  d_->surface.End();
  const QImage straight = d_->image.convertToFormat(QImage::Format_ARGB32);
  TBitmapPixels out;
  out.Width = straight.width();
  out.Height = straight.height();
  // HasAlpha comes from the alpha format, not from the pixel values.
  out.HasAlpha = alphaFormat_ == afDefined;
  out.Pixels.resize(static_cast<size_t>(out.Width) * out.Height);
  for (int y = 0; y < out.Height; ++y)
    std::memcpy(&out.Pixels[static_cast<size_t>(y) * out.Width], straight.constScanLine(y), out.Width * 4u);
  return out;
}

void TBitmap::Assign(const TPersistent* Source) {
  // Assigning a bitmap to itself does nothing. Both painters are ended so that the deep copy sees
  // finished pixels.
  if (auto* b = dynamic_cast<const TBitmap*>(Source)) {
    if (b == this) return;
    d_->surface.End();
    b->d_->surface.End();
    d_->image = b->d_->image.copy();
    d_->scale = b->d_->scale;
    pixelFormat_ = b->pixelFormat_;
    alphaFormat_ = b->alphaFormat_;
    transparentMode_ = b->transparentMode_;
    transparentColor_ = b->transparentColor_;
    SetTransparent(b->Transparent());
    d_->surface.Touch();
    Changed();
    return;
  }
  TGraphic::Assign(Source);
}

void TBitmap::EndPainting() { d_->surface.End(); }

void TBitmap::Draw(TCanvas* ACanvas, const TRect& R) {
  TDeviceContext* dc = ACanvas->Handle();
  if (!dc || d_->image.isNull() || R.IsEmpty()) return;
  if (!Transparent()) {
    // An opaque bitmap is drawn by copying all of its layout rectangle into R, stretched to fit.
    ACanvas->CopyRect(R, Canvas(), TRect{0, 0, Width(), Height()});
    return;
  }
  // Transparent drawing: a copy with the transparent colour cleared,
  // rebuilt only when the pixels or the colour changed.
  QRgb key = ToQRgb(TransparentColor()) & 0x00FFFFFFu;
  // maskGeneration starts at ~0, so the first transparent draw always builds the mask; after that
  // it is rebuilt when the pixels or the key change.
  if (d_->maskGeneration != d_->surface.Generation() || d_->maskColor != key || d_->mask.isNull()) {
    d_->surface.End();
    QImage m = d_->image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < m.height(); ++y)
      ClearKeyedPixels({reinterpret_cast<uint32_t*>(m.scanLine(y)), static_cast<size_t>(m.width())}, key);
    d_->mask = std::move(m);
    d_->maskGeneration = d_->surface.Generation();
    d_->maskColor = key;
  }
  QPainter& p = dc->Painter();
  // A picture of another density is scaled smoothly.
  p.setRenderHint(QPainter::SmoothPixmapTransform, dc->Surface()->Scale() != d_->scale);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(QRectF(ToQRect(R)), d_->mask);
}
