// The Windows images' own readers: PNGs and plain BMPs decoded without
// GDI+ (whose first decode loads the system's imaging codecs) give the
// very pixels GDI+ gives them, and what the readers leave still decodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../logic/PngFixture.h"
#include "Resources.h"
#include "graphics/gdiplus/GdiPlusTypes.h"
#include "graphics/gdiplus/GpImage.h"

#include "graphics/win32/gdiplus/GdiPlusBridge.h"

namespace {

// The pixels GDI+ itself decodes from Bytes, premultiplied; none when it
// finds no image.
std::vector<uint32_t> GdiPlusPixels(const std::vector<uint8_t>& Bytes) {
  // The memory stream holds the bytes for GDI+ and is released at the end whether or not a bitmap
  // was made from it.
  IStream* stream = SHCreateMemStream(Bytes.data(), static_cast<UINT>(Bytes.size()));
  Gdiplus::GpBitmap* bitmap = nullptr;
  std::vector<uint32_t> pixels;
  if (gdip::GdipCreateBitmapFromStream(stream, &bitmap) == Gdiplus::Ok) {
    UINT w = 0, h = 0;
    gdip::GdipGetImageWidth(bitmap, &w);
    gdip::GdipGetImageHeight(bitmap, &h);
    pixels.resize(size_t{w} * h);
    // ImageLockModeUserInputBuf makes GDI+ write the locked pixels into this caller's buffer: a
    // stride of w * 4 bytes in 32-bit premultiplied ARGB, so each pixel is one uint32_t in row
    // order. A 3 x 5 image fills 15 entries.
    Gdiplus::BitmapData data{w, h, static_cast<INT>(w * 4), PixelFormat32bppPARGB, pixels.data(), 0};
    const Gdiplus::GpRect all(0, 0, static_cast<INT>(w), static_cast<INT>(h));
    EXPECT_EQ(gdip::GdipBitmapLockBits(bitmap, &all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                                       PixelFormat32bppPARGB, &data),
              Gdiplus::Ok);
    gdip::GdipBitmapUnlockBits(bitmap, &data);
    gdip::GdipDisposeImage(bitmap);
  }
  stream->Release();
  return pixels;
}

}  // namespace

// Each picture, whether a resource or built here, is decoded by GpImage::FromBytes and by GDI+,
// and the two pixel vectors must match exactly.
TEST(GpImage, PngsAndPlainBitmapsReadWithoutGdiPlusGiveItsPixels) {
  using namespace png_fixture;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  for (const char* name :
       {"iml_hot.png", "iml_normal.png", "internet.png", "morvane.png", "sample_alpha.png", "sample_pattern.png",
        "appbutton.bmp", "hint_help.bmp", "menu_check.bmp", "toolbar_option.bmp", "sample_keyed.bmp"}) {
    const std::span<const uint8_t> bytes = FindResource(name);
    ASSERT_FALSE(bytes.empty()) << name;
    files.emplace_back(name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  const Bytes rgb3 = {255, 0, 0, 0, 255, 0, 0, 0, 255};
  // The five rows use filters 0 to 4 in turn, so None, Sub, Up, Average and Paeth each predict one
  // row. The samples that change from row to row keep every prediction non-trivial.
  TPng filtered = Png(3, 5, 8, 6, {});
  for (int y = 0; y < 5; ++y)
    filtered.Rows.push_back({uint8_t(y * 50), 7, 200, uint8_t(255 - y * 60), 1, 2, 3, 0, 90, uint8_t(y), 80, 70});
  filtered.Filters = {0, 1, 2, 3, 4};
  files.emplace_back("RGBA, every filter", File(filtered));
  // At 2 bits the byte 0b00011000 holds the indices 0, 1 and 2 and a zero pad. tRNS gives entry 0
  // an alpha of 0x80, and the two entries it omits stay opaque.
  files.emplace_back("palette, 2 bits, alpha",
                     File(Png(3, 1, 2, 3, {{0b00011000}}, {{"PLTE", rgb3}, {"tRNS", {0x80}}})));
  // The byte 0x5F holds the samples 5 and 15, and 0x00 holds 0 and the pad. The 16-bit key in tRNS
  // is 5, so only the first pixel is transparent.
  files.emplace_back("grey, 4 bits, keyed", File(Png(3, 1, 4, 0, {{0x5F, 0x00}}, {{"tRNS", {0, 5}}})));
  files.emplace_back("grey and alpha", File(Png(2, 1, 8, 4, {{200, 50, 10, 255}})));
  // tRNS is three 16-bit samples naming the key (0, 255, 0). It matches the first pixel only, so
  // (1, 2, 3) stays opaque.
  files.emplace_back("RGB, keyed", File(Png(2, 1, 8, 2, {{0, 255, 0, 1, 2, 3}}, {{"tRNS", {0, 0, 0, 255, 0, 0}}})));
  // Left to GDI+: 16-bit samples.
  files.emplace_back("RGB, 16 bits", File(Png(1, 1, 16, 2, {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}})));

  for (const auto& [name, bytes] : files) {
    const std::unique_ptr<GpImage> image = GpImage::FromBytes(bytes);
    const std::vector<uint32_t> expected = GdiPlusPixels(bytes);
    // Only a picture GDI+ also reads can be compared, so an empty result stops the test at that
    // file.
    ASSERT_FALSE(expected.empty()) << name;
    EXPECT_EQ(image->Data().pixels, expected) << name;
  }
}
