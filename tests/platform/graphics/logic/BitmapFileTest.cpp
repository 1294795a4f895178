// The BMP codec without a drawing backend: what the program writes reads
// back the same, the variants other programs write read as they should,
// and hostile files are refused without harm.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/BitmapFile.h"

namespace {

using Bytes = std::vector<uint8_t>;

void U16(Bytes& B, uint32_t V) {
  B.push_back(uint8_t(V));
  B.push_back(uint8_t(V >> 8));
}
void U32(Bytes& B, uint32_t V) {
  U16(B, V & 0xFFFF);
  U16(B, V >> 16);
}

// A file with a 40-byte header (or another size), the palette, masks and
// pixel bytes given as they stand.
Bytes File(int W, int H, int Bits, uint32_t Compression, const Bytes& Palette, const Bytes& Pixels,
           uint32_t HeaderSize = 40, const Bytes& Extra = {}) {
  Bytes b = {'B', 'M'};
  const uint32_t offset = 14 + HeaderSize + uint32_t(Extra.size() + Palette.size());
  U32(b, offset + uint32_t(Pixels.size()));
  U32(b, 0);
  U32(b, offset);
  U32(b, HeaderSize);
  U32(b, uint32_t(W));
  U32(b, uint32_t(H));
  U16(b, 1);
  U16(b, uint32_t(Bits));
  U32(b, Compression);
  U32(b, uint32_t(Pixels.size()));
  U32(b, 3780);
  U32(b, 3780);
  U32(b, 0);
  U32(b, 0);
  b.resize(14 + HeaderSize, 0);
  b.insert(b.end(), Extra.begin(), Extra.end());
  b.insert(b.end(), Palette.begin(), Palette.end());
  b.insert(b.end(), Pixels.begin(), Pixels.end());
  return b;
}

// Palette entries blue, green, red, 0.
Bytes Palette(std::initializer_list<uint32_t> Rgb) {
  Bytes p;
  for (uint32_t c : Rgb) U32(p, c & 0xFFFFFF);
  return p;
}

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
                   kBlack = 0xFF000000;

}  // namespace

TEST(BitmapFile, WhatIsWrittenReadsBackTheSame) {
  TBitmapPixels p;
  p.Width = 3;
  p.Height = 2;
  p.Pixels = {kRed, kGreen, kBlue, 0x80102030, kWhite, 0x00405060};
  struct Case {
    int bits;
    bool alpha;
  };
  for (const Case& c : {Case{8, false}, Case{24, false}, Case{32, true}}) {
    SCOPED_TRACE(c.bits);
    const auto read = ReadBitmapFile(WriteBitmapFile(p, c.bits), 100);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width, 3);
    EXPECT_EQ(read->Height, 2);
    EXPECT_EQ(read->BitCount, c.bits);
    EXPECT_EQ(read->HasAlpha, c.alpha);
    for (size_t i = 0; i < p.Pixels.size(); ++i)
      EXPECT_EQ(read->Pixels[i], c.alpha ? p.Pixels[i] : (p.Pixels[i] | 0xFF000000u)) << i;
  }
  // More colours than a palette holds: written with 24 bits.
  TBitmapPixels many;
  many.Width = 300;
  many.Height = 1;
  for (uint32_t i = 0; i < 300; ++i) many.Pixels.push_back(0xFF000000u | i);
  const auto read = ReadBitmapFile(WriteBitmapFile(many, 8), 1000);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->BitCount, 24);
  EXPECT_EQ(read->Pixels, many.Pixels);
}

TEST(BitmapFile, ReadsTheVariantsOtherProgramsWrite) {
  struct Case {
    const char* name;
    Bytes file;
    std::vector<uint32_t> pixels;  // rows top to bottom
  };
  Bytes core = {'B', 'M'};
  U32(core, 0);
  U32(core, 0);
  U32(core, 14 + 12 + 6);
  U32(core, 12);
  U16(core, 2);
  U16(core, 1);
  U16(core, 1);
  U16(core, 8);
  for (uint8_t c : {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}) core.push_back(c);  // red, blue (3-byte entries)
  for (uint8_t c : {1, 0, 0, 0}) core.push_back(c);
  const Case cases[] = {
      {"1 bit, bottom-up", File(3, 2, 1, 0, Palette({0x000000, 0xFFFFFF}), {0xA0, 0, 0, 0, 0x40, 0, 0, 0}),
       {kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}},
      {"4 bits", File(2, 1, 4, 0, Palette({0xFF0000, 0x00FF00, 0x0000FF}), {0x21, 0, 0, 0}), {kBlue, kGreen}},
      {"24 bits, top-down", File(1, -2, 24, 0, {}, {0, 0, 0xFF, 0, 0, 0xFF, 0, 0}), {kRed, kGreen}},
      {"16 bits, 5-5-5", File(2, 1, 16, 0, {}, {0x00, 0x7C, 0x1F, 0x00}), {kRed, kBlue}},
      {"16 bits, 5-6-5 fields",
       File(2, 1, 16, 3, {}, {0xE0, 0x07, 0x00, 0xF8}, 40, [] {
         Bytes m;
         for (uint32_t v : {0xF800u, 0x07E0u, 0x001Fu}) U32(m, v);
         return m;
       }()),
       {kGreen, kRed}},
      {"OS/2 header, 8 bits", core, {kBlue, kRed}},
      // The bottom row: two greens, a delta past one pixel; the top row: a
      // literal run; pixels not written keep the first colour.
      {"run-length, 8 bits",
       File(4, 2, 8, 1, Palette({0xFF0000, 0x00FF00}), {2, 1, 0, 2, 1, 0, 0, 0, 0, 3, 0, 1, 0, 0, 0, 1}),
       {kRed, kGreen, kRed, kRed, kGreen, kGreen, kRed, kRed}},
      {"run-length, 4 bits, with a delta",
       File(4, 2, 4, 2, Palette({0xFF0000, 0x00FF00}), {4, 0x10, 0, 0, 0, 2, 2, 0, 2, 0x11, 0, 1}),
       {kRed, kRed, kGreen, kGreen, kGreen, kRed, kGreen, kRed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = ReadBitmapFile(c.file, 100);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Pixels, c.pixels);
    EXPECT_FALSE(read->HasAlpha);
  }
}

// Nothing a file says is trusted: sizes, counts and offsets past the data
// are refused, and nothing large is made for a small file.
TEST(BitmapFile, HostileFilesAreRefused) {
  const Bytes good = File(2, 2, 24, 0, {}, Bytes(16, 0x55));
  ASSERT_TRUE(ReadBitmapFile(good, 100));
  auto with = [&](size_t At, std::initializer_list<uint8_t> Values) {
    Bytes b = good;
    size_t i = At;
    for (uint8_t v : Values) b[i++] = v;
    return b;
  };
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"no signature", with(0, {'P', 'K'})},
      {"a header too short", with(14, {20, 0, 0, 0})},
      {"a header past the end", with(14, {0xFF, 0xFF, 0, 0})},
      {"no width", with(18, {0, 0, 0, 0})},
      {"a negative width", with(18, {0xFE, 0xFF, 0xFF, 0xFF})},
      {"no height", with(22, {0, 0, 0, 0})},
      {"wider than allowed", with(18, {0x65, 0, 0, 0})},
      {"three bits a pixel", with(28, {3, 0})},
      {"JPEG inside", with(30, {4, 0, 0, 0})},
      {"rows missing", Bytes(good.begin(), good.end() - 8)},
      {"run-length upside down", File(2, -2, 8, 1, Palette({0}), {0, 1})},
      {"run-length of 24 bits", File(2, 2, 24, 1, {}, {0, 1})},
      {"a palette missing", File(2, 2, 8, 0, {}, {})},
      {"enormous run-length", File(30000, 30000, 8, 1, Palette({0}), {0, 1})},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadBitmapFile(c.file, 30000)) << c.name;
}

TEST(BitmapFile, TheBottomLeftPixelIsTheKey) {
  TBitmapPixels p;
  p.Width = 2;
  p.Height = 2;
  p.Pixels = {kRed, kGreen, 0x80FF00FF, kBlue};
  EXPECT_EQ(BottomLeftKey(p), 0xFF00FFu);
}
