// The parts of a bitmap that need no drawing backend: its file format and
// stored form (through the BMP codec), and its transparency settings.
#include "TBitmap.h"

#include <vector>

namespace {

// Maps the stored depth to a format: 2 bits become pf4bit, and 32 bits without alpha become
// pf24bit.
TPixelFormat FormatOf(const TBitmapPixels& P) {
  switch (P.BitCount) {
    case 1: return pf1bit;
    case 2:
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 16: return pf16bit;
    case 24: return pf24bit;
    default: return P.HasAlpha ? pf32bit : pf24bit;
  }
}

}  // namespace

// Going back to tmAuto drops the fixed colour, so the bottom-left pixel's colour applies again; an
// unchanged mode skips Changed.
void TBitmap::SetTransparentMode(TTransparentMode Value) {
  if (transparentMode_ == Value) return;
  transparentMode_ = Value;
  if (Value == tmAuto) transparentColor_ = clDefault;
  Changed();
}

// clDefault means automatic; any other colour fixes the mode.
void TBitmap::SetTransparentColor(TColor Value) {
  transparentColor_ = Value;
  transparentMode_ = Value == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::LoadFromStream(TStream& Stream) {
  // Takes the bytes from the current position to the end of the stream.
  const int64_t size = Stream.Size() - Stream.Position();
  std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
  if (!bytes.empty()) Stream.ReadBuffer(bytes.data(), size);
  const std::optional<TBitmapPixels> pixels = ReadBitmapFile(bytes, MaxSide);
  if (!pixels) {
    // Empties the bitmap before raising, so a failed read leaves it empty rather than half-loaded.
    LoadPixels(nullptr);
    throw EInvalidGraphic("Bitmap image is not valid");
  }
  pixelFormat_ = FormatOf(*pixels);
  LoadPixels(&*pixels);
}

void TBitmap::SaveToStream(TStream& Stream) const {
  if (Empty()) return;
  // pf8bit saves a palette (24 bits past 256 colours); otherwise alpha is kept only when
  // afDefined, so pf32bit with afIgnored saves 24 bits.
  const int bits = pixelFormat_ == pf8bit ? 8 : alphaFormat_ == afDefined ? 32 : 24;
  const std::vector<uint8_t> file = WriteBitmapFile(StraightPixels(), bits);
  Stream.WriteBuffer(file.data(), static_cast<int64_t>(file.size()));
}

void TBitmap::ReadData(TStream& Stream) {
  TMemoryStream inner(Stream.ReadCountedBytes());
  LoadFromStream(inner);
}

void TBitmap::WriteData(TStream& Stream) const {
  TMemoryStream inner;
  SaveToStream(inner);
  Stream.WriteCountedBytes(inner.Bytes());
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(this);
  return copy;
}
