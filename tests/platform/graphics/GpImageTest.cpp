// Images decoded from the bytes of GIF and icon files: their size, their
// format and their pixels, and claims of a size beyond the decoder's
// limit, which are refused before any pixel is decoded.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/TBitmap.h"
#include "graphics/gdiplus/GpGraphics.h"
#include "graphics/gdiplus/GpImage.h"

namespace {

void Put16(std::vector<uint8_t>& Out, uint32_t V) { Out.insert(Out.end(), {uint8_t(V), uint8_t(V >> 8)}); }
void Put32(std::vector<uint8_t>& Out, uint32_t V) {
  Put16(Out, V & 0xFFFF);
  Put16(Out, V >> 16);
}

// A GIF of one red pixel on a logical screen of Width x Height.
std::vector<uint8_t> Gif(uint16_t Width, uint16_t Height) {
  std::vector<uint8_t> b = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(b, Width);
  Put16(b, Height);
  b.insert(b.end(), {0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0});   // two colours: red, black
  b.insert(b.end(), {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0});   // a 1 x 1 frame at 0, 0
  b.insert(b.end(), {2, 2, 0x44, 0x01, 0, 0x3B});         // colour 0, then the end
  return b;
}

// An icon of one 32-bit picture whose header claims Width x Height; the
// pixels are opaque blue for the 2 x 2 picture and absent otherwise.
std::vector<uint8_t> Icon(uint32_t Width, uint32_t Height) {
  std::vector<uint8_t> dib;
  Put32(dib, 40);
  Put32(dib, Width);
  Put32(dib, Height * 2);  // the colours and the mask
  Put16(dib, 1);
  Put16(dib, 32);
  for (int i = 0; i < 6; ++i) Put32(dib, 0);
  if (Width == 2 && Height == 2) {
    for (int i = 0; i < 4; ++i) dib.insert(dib.end(), {0xFF, 0, 0, 0xFF});
    dib.resize(dib.size() + 8, 0);  // the mask's two rows of 4 bytes
  }
  std::vector<uint8_t> b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, 1);
  b.insert(b.end(), {uint8_t(Width), uint8_t(Height), 0, 0});
  Put16(b, 1);
  Put16(b, 32);
  Put32(b, static_cast<uint32_t>(dib.size()));
  Put32(b, 22);
  b.insert(b.end(), dib.begin(), dib.end());
  return b;
}

}  // namespace

TEST(GpImage, DecodesGifsAndIconsWithTheirSizeFormatAndPixels) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    unsigned size;
    TGUID format;
    TColor colour;
  };
  const Case cases[] = {
      {"GIF", Gif(1, 1), 1, ImageFormat(0xB0), clRed},
      {"icon", Icon(2, 2), 2, ImageFormat(0xB5), clBlue},
  };
  for (const Case& c : cases) {
    auto image = GpImage::FromBytes(c.bytes);
    EXPECT_EQ(image->Width(), c.size) << c.name;
    EXPECT_EQ(image->Height(), c.size) << c.name;
    EXPECT_TRUE(image->RawFormat() == c.format) << c.name;
    TBitmap b(4, 4);
    GpGraphics g(*b.Canvas());
    ASSERT_EQ(g.DrawImage(*image, 0, 0, 4, 4), Ok) << c.name;
    EXPECT_EQ(b.Canvas()->Pixel(1, 2), c.colour) << c.name;
  }
}

TEST(GpImage, RefusesAClaimedSizeBeyondTheLimitBeforeDecoding) {
  // Each side within 32768 pixels, but 2^27 pixels in all (512 MiB of
  // pixels), where the limit is 2^26.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"GIF screen", Gif(16384, 8192)},
      {"icon picture", Icon(16384, 8192)},
  };
  for (const Case& c : cases) {
    auto image = GpImage::FromBytes(c.bytes);
    EXPECT_EQ(image->Width(), 0u) << c.name;
    EXPECT_EQ(image->Height(), 0u) << c.name;
    EXPECT_TRUE(image->RawFormat() == ImageFormatUndefined) << c.name;
  }
}
