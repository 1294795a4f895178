// Images decoded by Qt's readers (ImageBytes), kept premultiplied.
#include "graphics/gdiplus/GpImage.h"

#include "GdiPlusBridge.h"
#include "graphics/qt/ImageBytes.h"

GpImage::GpImage() : d_(std::make_unique<GpImageData>()) {}
GpImage::~GpImage() = default;

// An object is returned even when the bytes do not decode. Its image then stays null, Width and
// Height give 0, and DrawImage refuses it.
std::unique_ptr<GpImage> GpImage::FromBytes(std::span<const uint8_t> Bytes) {
  std::unique_ptr<GpImage> result(new GpImage());
  const TImageSignature* kind = nullptr;
  const QImage image = ReadImage(Bytes, &kind);
  if (image.isNull()) return result;
  // The image is converted once to premultiplied ARGB32, whatever the reader produced.
  result->d_->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  result->d_->format = kind ? ImageFormat(kind->formatId) : ImageFormatUndefined;
  return result;
}

unsigned GpImage::Width() const { return static_cast<unsigned>(d_->image.width()); }
unsigned GpImage::Height() const { return static_cast<unsigned>(d_->image.height()); }
TGUID GpImage::RawFormat() const { return d_->format; }
