// The PNG reader without a drawing backend: every colour type and depth it
// reads gives the pixels the file means, whatever filters and chunking
// stored them; damaged files and what it leaves to the system's decoder
// are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PngFixture.h"
#include "graphics/PngFile.h"

namespace {

using namespace png_fixture;

// Every read in these tests uses these limits, one on a side and one on the pixel count; at the
// full width of 32768 the pixel limit of 2^26 leaves room for only 2048 rows.
constexpr uint32_t kMaxSide = 32768;
constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

// A refused file gives an empty vector, so a failure shows as a mismatch against the expected
// pixels. An accepted one must hold exactly Width times Height pixels.
std::vector<uint32_t> Pixels(const Bytes& File) {
  const std::optional<TPngPixels> png = ReadPngFile(File, kMaxSide, kMaxPixels);
  if (!png) return {};
  EXPECT_EQ(png->Pixels.size(), size_t(png->Width) * png->Height);
  return png->Pixels;
}

// Each 0xRRGGBB value becomes three bytes with red first, so 0x010203 gives 1, 2, 3. The same
// layout serves both true-colour rows and PLTE entries.
Bytes Rgb(std::initializer_list<uint32_t> Colours) {
  Bytes b;
  for (uint32_t c : Colours) b.insert(b.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
  return b;
}

// The expected pixels are 0xAARRGGBB values, read left to right and then row by row.
struct TFormatCase {
  const char* what;
  TPng png;
  std::vector<uint32_t> pixels;
};

TEST(PngFile, ReadsEveryColourTypeAndDepthAsTheFileMeansIt) {
  const Bytes rgb3 = Rgb({0xFF0000, 0x00FF00, 0x0000FF});
  // Some expected values, traced: grey 200 with alpha 50 gives 0x32C8C8C8. A 2-bit value of 1
  // becomes 0x55, a third of 255. The 4-bit key 5 matches the first sample, which is 0x55 with
  // alpha 0. A one-entry tRNS makes only palette entry 0 translucent, and the entries after it
  // stay opaque.
  const TFormatCase cases[] = {
      {"RGBA", Png(2, 1, 8, 6, {{255, 0, 0, 255, 0, 0, 255, 128}}), {0xFFFF0000, 0x800000FF}},
      {"RGB, a keyed colour",
       Png(2, 1, 8, 2, {{0, 255, 0, 1, 2, 3}}, {{"tRNS", {0, 0, 0, 255, 0, 0}}}),
       {0x0000FF00, 0xFF010203}},
      {"grey and alpha", Png(1, 1, 8, 4, {{200, 50}}), {0x32C8C8C8}},
      {"grey, 1 bit, a row ending inside a byte",
       Png(10, 1, 1, 0, {{0b10110000, 0b01000000}}),
       {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000,
        0xFFFFFFFF}},
      {"grey, 2 bits, scaled to the full range",
       Png(4, 1, 2, 0, {{0b00011011}}),
       {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF}},
      {"grey, 4 bits, a keyed value",
       Png(3, 1, 4, 0, {{0x5F, 0x00}}, {{"tRNS", {0, 5}}}),
       {0x00555555, 0xFFFFFFFF, 0xFF000000}},
      {"grey, 8 bits, two rows", Png(1, 2, 8, 0, {{7}, {250}}), {0xFF070707, 0xFFFAFAFA}},
      {"palette, 2 bits, alpha for the first entry only",
       Png(3, 1, 2, 3, {{0b00011000}}, {{"PLTE", rgb3}, {"tRNS", {0x80}}}),
       {0x80FF0000, 0xFF00FF00, 0xFF0000FF}},
      {"palette, 4 bits", Png(2, 1, 4, 3, {{0x20}}, {{"PLTE", rgb3}}), {0xFF0000FF, 0xFFFF0000}},
      {"palette, 8 bits", Png(2, 1, 8, 3, {{1, 0}}, {{"PLTE", rgb3}}), {0xFF00FF00, 0xFFFF0000}},
      {"true colour with a suggested palette", Png(1, 1, 8, 2, {{1, 2, 3}}, {{"PLTE", rgb3}}), {0xFF010203}},
  };
  // File serialises the fixture image into PNG bytes, and the reader's output is compared whole.
  for (const TFormatCase& c : cases) EXPECT_EQ(Pixels(File(c.png)), c.pixels) << c.what;
}

// Rows of bytes that differ from row to row and byte to byte, so that every
// predictor gives another value; where the second row meets the first pixel
// on the right, the Paeth predictor's distances to the byte above and to
// the one above on the left tie (the byte above wins). Bpp: a pixel's bytes.
std::vector<Bytes> Rows(size_t Height, size_t Length, size_t Bpp) {
  // Each byte mixes its column and row, so neighbouring bytes in both directions differ.
  std::vector<Bytes> rows(Height, Bytes(Length));
  for (size_t y = 0; y < Height; ++y)
    for (size_t i = 0; i < Length; ++i) rows[y][i] = uint8_t(i * 37 + y * y * 91 + (i * y) % 7 * 40 + 13);
  // Row 1 then has left 0, above 30 and upper-left 10 at byte Bpp. Paeth's estimate is 0 + 30 - 10
  // = 20, with distances 20, 10 and 10. The tie between above and upper-left goes to above.
  rows[0][0] = 10;
  rows[0][Bpp] = 30;
  rows[1][0] = 0;
  return rows;
}

TEST(PngFile, EveryFilterAndChunkingGivesThePixelsOfTheUnfilteredRows) {
  struct TLayout {
    uint8_t depth, colour;
    uint32_t width;
    size_t rowBytes, bpp;
  };
  // Four bytes a pixel, one, three, and two pixels a byte; odd widths.
  for (const TLayout l :
       {TLayout{8, 6, 5, 20, 4}, TLayout{8, 0, 7, 7, 1}, TLayout{8, 2, 3, 9, 3}, TLayout{4, 0, 9, 5, 1}}) {
    // Row bytes follow from the width: 5 pixels of four bytes give 20, and 9 grey pixels at 4 bits
    // give 4.5 bytes, rounded up to 5. The plain read is the reference that every filtered variant
    // must match.
    TPng plain = Png(l.width, 10, l.depth, l.colour, Rows(10, l.rowBytes, l.bpp));
    const std::vector<uint32_t> expected = Pixels(File(plain));
    ASSERT_EQ(expected.size(), l.width * 10u);
    // Only the first filter of each list names the case in the failure message.
    for (const std::vector<uint8_t>& filters : {std::vector<uint8_t>{1}, {2}, {3}, {4}, {4, 3, 2, 1, 0}}) {
      TPng filtered = plain;
      filtered.Filters = filters;
      EXPECT_EQ(Pixels(File(filtered)), expected)
          << int(l.colour) << "/" << int(l.depth) << " filter " << int(filters[0]);
    }
    TPng chunked = plain;
    chunked.Filters = {4, 3, 2, 1, 0};
    chunked.DataChunks = 4;
    // These ancillary chunks must be skipped, whereas gAMA, iCCP and cHRM below make the file be
    // refused.
    chunked.Before = {{"sRGB", {0}}, {"tEXt", {'a', 0, 'b'}}, {"pHYs", Bytes(9, 0)}};
    EXPECT_EQ(Pixels(File(chunked)), expected) << "in four chunks with ancillary chunks before";
  }
}

// The bytes of File with its chunk of Type replaced by Body (checksum
// made right), or removed when Body is null.
Bytes Replace(const Bytes& File, const std::string& Type, const Bytes* Body) {
  // Chunks are walked from just past the 8-byte signature. Each chunk is a 4-byte big-endian
  // length, a 4-byte type, the body and a 4-byte checksum, which is 12 bytes plus the length.
  // Every chunk of the given type is replaced, not only the first one.
  Bytes out(File.begin(), File.begin() + 8);
  for (size_t at = 8; at + 12 <= File.size();) {
    const size_t length =
        size_t(File[at]) << 24 | size_t(File[at + 1]) << 16 | size_t(File[at + 2]) << 8 | File[at + 3];
    const std::string type(File.begin() + at + 4, File.begin() + at + 8);
    const Bytes chunk(File.begin() + at, File.begin() + at + 12 + length);
    if (type != Type)
      out.insert(out.end(), chunk.begin(), chunk.end());
    else if (Body) {
      const Bytes c = Chunk(Type, *Body);
      out.insert(out.end(), c.begin(), c.end());
    }
    at += 12 + length;
  }
  return out;
}

TEST(PngFile, RefusesDamagedFilesAndWhatTheSystemsDecoderIsLeft) {
  const TPng good = Png(3, 2, 8, 2, {Rgb({1, 2, 3}), Rgb({4, 5, 6})});
  const Bytes file = File(good);
  ASSERT_EQ(Pixels(file).size(), 6u);
  const auto with = [&](auto Change) {
    TPng p = good;
    Change(p);
    return File(p);
  };
  const auto flipped = [&](size_t At) {
    Bytes b = file;
    b[At] ^= 1;
    return b;
  };
  const Bytes data = Data(good);
  // The data chunk keeps its checksum valid but loses the last six bytes of its contents.
  const Bytes shortData(data.begin(), data.end() - 6);
  const Bytes idat = Chunk("IDAT", data);
  // The file loses its IDAT and its final 12-byte IEND. The data then comes back in two IDAT
  // chunks with a tEXt between them and a fresh IEND after, so only the interruption is at fault.
  Bytes splitData = Replace(file, "IDAT", nullptr);
  splitData.resize(splitData.size() - 12);  // IEND
  for (const Bytes& c : {Chunk("IDAT", {data.begin(), data.begin() + 4}), Chunk("tEXt", {'a', 0}),
                         Chunk("IDAT", {data.begin() + 4, data.end()}), Chunk("IEND", {})})
    splitData.insert(splitData.end(), c.begin(), c.end());
  // This palette has 257 entries of three bytes each, one more than an 8-bit index reaches.
  const Bytes longPalette(3 * 257, 0);

  // In flipped, offset 8 + 8 + 13 passes the signature, IHDR's length and type, and its 13-byte
  // body, landing on the first byte of IHDR's checksum. With IEND taking the last 12 bytes,
  // file.size() - 16 is the first byte of IDAT's checksum.
  const std::pair<const char*, Bytes> cases[] = {
      {"no signature", flipped(0)},
      {"the header's checksum", flipped(8 + 8 + 13)},
      {"the data's checksum", flipped(file.size() - 12 - 4)},
      {"no end", Bytes(file.begin(), file.end() - 12)},
      {"the data cut short", Replace(file, "IDAT", &shortData)},
      {"the data split by another chunk", splitData},
      {"a row missing", with([&](TPng& p) { p.Height = 3; })},
      {"a row too many", with([&](TPng& p) { p.Height = 1; })},
      {"a filter that does not exist", with([&](TPng& p) {
         p.Filters = {0, 5};
       })},
      {"interlaced", with([&](TPng& p) { p.Interlace = 1; })},
      {"16-bit samples", with([&](TPng& p) {
         p.Depth = 16;
         // Three RGB pixels of two-byte samples need 18 bytes a row.
         p.Rows = {Bytes(18), Bytes(18)};
       })},
      {"RGB of 4 bits", with([&](TPng& p) { p.Depth = 4; })},
      {"a colour type that does not exist", with([&](TPng& p) { p.Colour = 5; })},
      {"a gamma to apply", with([&](TPng& p) {
         p.Before = {{"gAMA", {0, 0, 0xB1, 0x8F}}};
       })},
      {"a colour profile", with([&](TPng& p) {
         p.Before = {{"iCCP", {'a', 0, 0, 0x78, 0x9C}}};
       })},
      {"chromaticities", with([&](TPng& p) {
         p.Before = {{"cHRM", Bytes(32, 1)}};
       })},
      {"an unknown critical chunk", with([&](TPng& p) {
         p.Before = {{"ABCD", {}}};
       })},
      {"a palette in a grey image", with([&](TPng& p) {
         p.Colour = 0;
         p.Before = {{"PLTE", Rgb({0})}};
       })},
      {"a palette image without one", with([&](TPng& p) {
         p.Colour = 3;
         p.Rows = {{0, 0, 0}, {0, 0, 0}};
       })},
      {"a palette of 257", with([&](TPng& p) {
         p.Colour = 3;
         p.Rows = {{0, 0, 0}, {0, 0, 0}};
         p.Before = {{"PLTE", longPalette}};
       })},
      {"an index beyond the palette", with([&](TPng& p) {
         p.Colour = 3;
         p.Rows = {{0, 1, 0}, {0, 0, 0}};
         p.Before = {{"PLTE", Rgb({0})}};
       })},
      {"more alpha than palette", with([&](TPng& p) {
         p.Colour = 3;
         p.Rows = {{0, 0, 0}, {0, 0, 0}};
         p.Before = {{"PLTE", Rgb({0})}, {"tRNS", {1, 2}}};
       })},
      {"no width", with([&](TPng& p) { p.Width = 0; })},
      {"wider than the limit", with([&](TPng& p) { p.Width = kMaxSide + 1; })},
  };
  // Each case changes one thing from the good 3 by 2 file.
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(ReadPngFile(bytes, kMaxSide, kMaxPixels)) << what;
  EXPECT_FALSE(ReadPngFile(file, 2, kMaxPixels)) << "wider than the caller's limit";
  EXPECT_FALSE(ReadPngFile(file, kMaxSide, 5)) << "more pixels than the caller's limit";
  // The limits are inclusive: a side of 3 and 6 pixels accept this file, while 2 or 5 refuse it.
  EXPECT_TRUE(ReadPngFile(file, 3, 6)) << "at both limits";
}

}  // namespace
