// Image decoding: PNGs and plain BMPs by the kit's own readers, the rest
// through GDI+ from a memory stream. The size the file's header claims is
// checked before anything is decoded, and the decoded pixels are copied
// out, so the image holds neither stream nor decoder.
#include "graphics/gdiplus/GpImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "graphics/BitmapFile.h"
#include "graphics/PngFile.h"
#include "graphics/gdiplus/GdiPlusTypes.h"
#include "graphics/win32/GdiBridge.h"
#include "GdiPlusBridge.h"

namespace {
// Larger images are refused before decoding: at most this many pixels per
// side and in all (64M pixels are 256 MiB at 32 bits per pixel).
constexpr uint32_t kMaxSide = 32768;
constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

struct TClaim {
  uint64_t width = 0;
  uint64_t height = 0;
};

uint32_t BE16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t BE32(const uint8_t* p) { return BE16(p) << 16 | BE16(p + 2); }
uint32_t LE16(const uint8_t* p) { return uint32_t(p[1]) << 8 | p[0]; }
uint32_t LE32(const uint8_t* p) { return LE16(p + 2) << 16 | LE16(p); }

bool Starts(std::span<const uint8_t> b, std::string_view magic) {
  return b.size() >= magic.size() && std::memcmp(b.data(), magic.data(), magic.size()) == 0;
}

bool Acceptable(TClaim c) {
  return c.width > 0 && c.height > 0 && c.width <= kMaxSide && c.height <= kMaxSide &&
         c.width * c.height <= kMaxPixels;
}

// The size a BMP's header claims (a negative height is a top-down image).
bool BmpClaim(std::span<const uint8_t> b, TClaim& c) {
  if (b.size() < 26) return false;
  const uint32_t header = LE32(&b[14]);
  if (header == 12) {
    c = {LE16(&b[18]), LE16(&b[20])};
    return true;
  }
  if (header < 40) return false;
  const int32_t w = static_cast<int32_t>(LE32(&b[18])), h = static_cast<int32_t>(LE32(&b[22]));
  if (w <= 0 || h == 0 || h == INT32_MIN) return false;
  c = {uint64_t(w), uint64_t(h < 0 ? -int64_t(h) : h)};
  return true;
}

bool PngClaim(std::span<const uint8_t> b, TClaim& c) {
  if (b.size() < 24 || std::memcmp(&b[12], "IHDR", 4) != 0) return false;
  c = {BE32(&b[16]), BE32(&b[20])};
  return true;
}

// The logical screen, which the decoder's frames are composed onto.
bool GifClaim(std::span<const uint8_t> b, TClaim& c) {
  if (b.size() < 13) return false;
  c = {LE16(&b[6]), LE16(&b[8])};
  return true;
}

// The frame header of a JPEG (SOF0 to SOF15, DHT, JPG and DAC excepted).
bool JpegClaim(std::span<const uint8_t> b, TClaim& c) {
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return false;
    const uint8_t marker = b[i + 1];
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    const size_t length = BE16(&b[i + 2]);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (i + 9 > b.size()) return false;
      c = {BE16(&b[i + 7]), BE16(&b[i + 5])};
      return true;
    }
    if (marker == 0xD9 || marker == 0xDA || length < 2) return false;
    i += 2 + length;
  }
  return false;
}

// An icon's largest entry: 0 in the directory means 256, and an entry
// holding a PNG or a BMP is held to the size its own header claims.
bool IconClaim(std::span<const uint8_t> b, TClaim& c) {
  if (b.size() < 6) return false;
  const size_t count = LE16(&b[4]);
  if (count == 0 || b.size() < 6 + 16 * count) return false;
  c = {};
  for (size_t e = 0; e < count; ++e) {
    const uint8_t* entry = &b[6 + 16 * e];
    TClaim one{entry[0] ? entry[0] : 256u, entry[1] ? entry[1] : 256u};
    const uint64_t size = LE32(entry + 8), offset = LE32(entry + 12);
    if (offset >= b.size() || size > b.size() - offset) return false;
    std::span<const uint8_t> image = b.subspan(offset, size);
    if (Starts(image, "\x89PNG\r\n\x1A\n")) {
      if (!PngClaim(image, one)) return false;
    } else if (image.size() >= 12) {
      // A BMP without its file header; the height counts the mask too.
      const int32_t w = static_cast<int32_t>(LE32(&image[4])), h = static_cast<int32_t>(LE32(&image[8]));
      if (w <= 0 || h <= 0) return false;
      one = {uint64_t(w), uint64_t(h)};
    }
    if (!Acceptable(one)) return false;
    c = {std::max(c.width, one.width), std::max(c.height, one.height)};
  }
  return true;
}

// The format is told by the file's signature (GDI+ under Wine names an
// icon a BMP); cursors are read as icons, as the two share a layout.
using namespace std::string_view_literals;
struct TSignature {
  std::string_view magic;
  uint8_t formatId;
  bool (*claim)(std::span<const uint8_t>, TClaim&);
};
constexpr TSignature kSignatures[] = {
    {"BM"sv, 0xAB, BmpClaim},     {"\xFF\xD8\xFF"sv, 0xAE, JpegClaim}, {"\x89PNG\r\n\x1A\n"sv, 0xAF, PngClaim},
    {"GIF87a"sv, 0xB0, GifClaim}, {"GIF89a"sv, 0xB0, GifClaim},        {"\0\0\1\0"sv, 0xB5, IconClaim},
    {"\0\0\2\0"sv, 0xB5, IconClaim},
};

// The signature of a format read here whose claimed size is within the
// limits; nullptr for any other bytes.
const TSignature* Identify(std::span<const uint8_t> Bytes) {
  for (const TSignature& s : kSignatures) {
    if (!Starts(Bytes, s.magic)) continue;
    TClaim c;
    return s.claim(Bytes, c) && Acceptable(c) ? &s : nullptr;
  }
  return nullptr;
}

// Decodes a PNG, or a BMP whose pixels are plainly opaque (uncompressed,
// 1, 4, 8 or 24 bits a pixel), into Out by the kit's own readers, as GDI+
// would; false for anything else, which GDI+ decodes. Under Wine, GDI+'s
// first decode loads the system's imaging codecs, a start's largest
// single cost.
bool DecodeOwn(std::span<const uint8_t> Bytes, GpImageData& Out) {
  if (Starts(Bytes, "\x89PNG\r\n\x1A\n")) {
    std::optional<TPngPixels> png = ReadPngFile(Bytes, kMaxSide, kMaxPixels);
    if (!png) return false;
    for (uint32_t& p : png->Pixels) p = Premultiplied(p);
    Out.pixels = std::move(png->Pixels);
    Out.width = static_cast<unsigned>(png->Width);
    Out.height = static_cast<unsigned>(png->Height);
    return true;
  }
  if (!Starts(Bytes, "BM") || Bytes.size() < 34 || LE32(&Bytes[14]) < 40 || LE32(&Bytes[30]) != 0) return false;
  const uint32_t bits = LE16(&Bytes[28]);
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return false;
  std::optional<TBitmapPixels> bmp = ReadBitmapFile(Bytes, static_cast<int>(kMaxSide));
  if (!bmp || uint64_t(bmp->Width) * bmp->Height > kMaxPixels) return false;
  Out.pixels = std::move(bmp->Pixels);
  Out.width = static_cast<unsigned>(bmp->Width);
  Out.height = static_cast<unsigned>(bmp->Height);
  return true;
}

// Decodes Bytes through GDI+ into Out.
void Decode(std::span<const uint8_t> Bytes, GpImageData& Out) {
  IStream* stream = SHCreateMemStream(Bytes.data(), static_cast<UINT>(Bytes.size()));
  if (!stream) return;
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (gdip::GdipCreateBitmapFromStream(stream, &bitmap) == Gdiplus::Ok) {
    UINT w = 0, h = 0;
    gdip::GdipGetImageWidth(bitmap, &w);
    gdip::GdipGetImageHeight(bitmap, &h);
    if (Acceptable({w, h})) {
      std::vector<uint32_t> pixels(size_t{w} * h);
      Gdiplus::BitmapData data{};
      data.Width = w;
      data.Height = h;
      data.Stride = static_cast<INT>(w * 4);
      data.PixelFormat = PixelFormat32bppPARGB;
      data.Scan0 = pixels.data();
      const Gdiplus::GpRect all(0, 0, static_cast<INT>(w), static_cast<INT>(h));
      if (gdip::GdipBitmapLockBits(bitmap, &all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                                   PixelFormat32bppPARGB, &data) == Gdiplus::Ok) {
        gdip::GdipBitmapUnlockBits(bitmap, &data);
        Out.pixels = std::move(pixels);
        Out.width = w;
        Out.height = h;
      }
    }
    gdip::GdipDisposeImage(bitmap);
  }
  stream->Release();
}
}  // namespace

GpImage::GpImage() : d_(std::make_unique<GpImageData>()) {}
GpImage::~GpImage() = default;

std::unique_ptr<GpImage> GpImage::FromBytes(std::span<const uint8_t> Bytes) {
  std::unique_ptr<GpImage> result(new GpImage());
  if (const TSignature* kind = Identify(Bytes)) {
    if (!DecodeOwn(Bytes, *result->d_)) Decode(Bytes, *result->d_);
    if (!result->d_->pixels.empty()) result->d_->format = ImageFormat(kind->formatId);
  }
  return result;
}

unsigned GpImage::Width() const { return d_->width; }
unsigned GpImage::Height() const { return d_->height; }
TGUID GpImage::RawFormat() const { return d_->format; }
