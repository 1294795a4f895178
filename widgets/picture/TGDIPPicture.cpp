/*
 * Keeps a picture's file bytes in data_ and caches their decoding. Every byte change goes through
 * CopyRest, which drops the decoded image and bitmap so that Image and BmpBitmap rebuild them
 * lazily. The loaders set the empty_ flag rather than working it out from the bytes, and it gates
 * measuring and drawing. Loaders copy the bytes, set the flag, measure and only then call Changed,
 * so listeners see the new size.
 */
#include "TGDIPPicture.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "PictureDecoding.h"
#include "core/Exceptions.h"
#include "graphics/TBitmap.h"
#include "graphics/TPicture.h"
#include "graphics/gdiplus/GpGraphics.h"

TGDIPPicture::TGDIPPicture() = default;
TGDIPPicture::~TGDIPPicture() = default;

void TGDIPPicture::CopyRest(TStream& Stream) {
  // A position past the end gives 0 rather than a negative size, leaving the bytes empty.
  int64_t size = std::max<int64_t>(0, Stream.Size() - Stream.Position());
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  Stream.ReadBuffer(bytes.data(), size);
  // Clearing first replaces the old bytes instead of appending to them, and forgetting the decoded
  // results stops Image and BmpBitmap from serving the previous picture.
  data_.Clear();
  data_.WriteBuffer(bytes.data(), size);
  ForgetDecoded();
}

void TGDIPPicture::ForgetDecoded() {
  image_.reset();
  bitmap_.reset();
  bitmapRead_ = false;
}

const GpImage& TGDIPPicture::Image() const {
  if (!image_) image_ = DecodePictureBytes(Bytes());
  return *image_;
}

TBitmap* TGDIPPicture::BmpBitmap() const {
  if (GdipFormat(Image().RawFormat()) != gfBMP) return nullptr;
  if (!bitmapRead_) {
    // The flag is set before loading, so a BMP that fails is not retried and later calls return
    // the still-null bitmap_.
    bitmapRead_ = true;
    auto bitmap = std::make_unique<TBitmap>();
    TMemoryStream file(Bytes());
    try {
      bitmap->LoadFromStream(file);
    } catch (const EInvalidGraphic&) {
      return nullptr;
    }
    bitmap->SetTransparent(true);
    bitmap_ = std::move(bitmap);
  }
  return bitmap_.get();
}

void TGDIPPicture::Clear() {
  data_.Clear();
  ForgetDecoded();
  empty_ = true;
  Changed();
  if (OnClear) OnClear(this);
}

TSize TGDIPPicture::MeasuredSize() {
  // The size is measured only while both are 0, so an image that decodes to 0 x 0 is decoded again
  // on each call.
  if (!empty_ && width_ == 0 && height_ == 0) UpdateSize();
  return {width_, height_};
}

bool TGDIPPicture::UpdateSize() {
  if (empty_ || Bytes().empty()) return false;
  width_ = static_cast<int>(Image().Width());
  height_ = static_cast<int>(Image().Height());
  return true;
}

void TGDIPPicture::LoadFromStream(TStream& Stream) {
  Stream.SetPosition(0);
  CopyRest(Stream);
  empty_ = false;
  UpdateSize();
  Changed();
}

void TGDIPPicture::SaveToStream(TStream& Stream) const {
  Stream.WriteBuffer(Bytes().data(), static_cast<int64_t>(Bytes().size()));
}

void TGDIPPicture::LoadFromFile(const std::string& FileName) {
  // Not only the platform's own failures: a directory or a file whose
  // reads fail raises the stream library's failure.
  TMemoryStream file;
  try {
    file.LoadFromFile(FileName);
  } catch (const std::exception&) {
    empty_ = true;
    return;
  }
  CopyRest(file);
  empty_ = false;
  // This runs before measuring, so handlers still see the old width_ and height_.
  if (OnClear) OnClear(this);
  try {
    UpdateSize();
  } catch (const std::exception&) {
    // The new bytes stay in place, but the picture is marked empty and Changed is not called.
    empty_ = true;
    return;
  }
  Changed();
}

void TGDIPPicture::ReadData(TStream& Stream) {
  CopyRest(Stream);
  empty_ = false;
}

void TGDIPPicture::Assign(const TPersistent* Source) {
  const TPicture* container = dynamic_cast<const TPicture*>(Source);
  // A container without a graphic holds no picture: the same as no source.
  if (!Source || (container && !container->Graphic())) {
    Clear();
    return;
  }
  empty_ = true;
  TMemoryStream file;
  if (auto* p = dynamic_cast<const TGDIPPicture*>(Source)) {
    p->SaveToStream(file);
  } else if (auto* b = dynamic_cast<const TBitmap*>(Source)) {
    b->SaveToStream(file);
  } else if (container) {
    container->Graphic()->SaveToStream(file);
  } else {
    return;
  }
  // The source's SaveToStream leaves the position at the end, so rewinding lets CopyRest take the
  // whole file.
  file.SetPosition(0);
  CopyRest(file);
  empty_ = false;
  UpdateSize();
  Changed();
}

std::unique_ptr<TGraphic> TGDIPPicture::Clone() const {
  auto copy = std::make_unique<TGDIPPicture>();
  copy->Assign(this);
  return copy;
}

void TGDIPPicture::Draw(TCanvas* ACanvas, const TRect& R) {
  if (!ACanvas || empty_ || Bytes().empty()) return;
  const GpImage& image = Image();
  if (GdipFormat(image.RawFormat()) == gfBMP) {
    if (TBitmap* bitmap = BmpBitmap()) ACanvas->Draw(R.Left, R.Top, bitmap);
    return;
  }
  // A scaled draw refreshes the cached size, which gives a picture read by ReadData its size
  // without UpdateSize.
  width_ = static_cast<int>(image.Width());
  height_ = static_cast<int>(image.Height());
  GpGraphics graphics(*ACanvas);
  graphics.DrawImage(image, R.Left, R.Top, R.Width(), R.Height());
}
