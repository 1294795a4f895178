/*
 * Reads BMP files into ARGB pixels stored top row first, and writes them back. ReadBitmapFile
 * checks the headers through TReader, whose reads yield zero past the end, builds a palette or
 * bit-field channels, then decodes run-length data in DecodeRle or packed rows, storing each pixel
 * through Put, which flips bottom-up rows and drops pixels outside the picture. WriteBitmapFile
 * writes 8, 24 or 32 bits per pixel, taking 24 when an 8-bit picture has too many colours.
 */
#include "BitmapFile.h"

#include <algorithm>
#include <map>

namespace {

constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
// The most pixels a file may ask for (256 MB of them), whatever its sides:
// a few bytes of run-length data can describe an enormous picture.
constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

// Little-endian reads that fail softly past the end.
class TReader {
 public:
  explicit TReader(std::span<const uint8_t> Bytes) : b_(Bytes) {}
  // Written as a subtraction so that At + Count cannot overflow.
  bool Has(size_t At, size_t Count) const { return At <= b_.size() && Count <= b_.size() - At; }
  uint32_t U8(size_t At) const { return At < b_.size() ? b_[At] : 0; }
  uint32_t U16(size_t At) const { return U8(At) | U8(At + 1) << 8; }
  uint32_t U32(size_t At) const { return U16(At) | U16(At + 2) << 16; }
  size_t Size() const { return b_.size(); }

 private:
  std::span<const uint8_t> b_;
};

// A colour channel of a bit-field pixel, scaled to 8 bits.
struct TChannel {
  uint32_t Mask = 0;
  int Shift = 0;
  int Bits = 0;
  // Shift is the position of the lowest set bit and Bits the count of contiguous set bits from
  // there: 0xFF0000 gives 16 and 8, 0x7C00 gives 10 and 5.
  explicit TChannel(uint32_t M = 0) : Mask(M) {
    if (!M) return;
    while (!((M >> Shift) & 1)) ++Shift;
    while (Shift + Bits < 32 && ((M >> (Shift + Bits)) & 1)) ++Bits;
  }
  uint32_t Of(uint32_t Pixel) const {
    if (!Mask) return 0;
    const uint32_t v = (Pixel & Mask) >> Shift;
    // Wider channels keep their top 8 bits; narrower ones scale to 0..255 with rounding, so a
    // 5-bit value of 16 gives (16 × 255 + 15) / 31 = 132.
    if (Bits >= 8) return v >> (Bits - 8);
    const uint32_t max = (1u << Bits) - 1;
    return max ? (v * 255 + max / 2) / max : 0;
  }
};

uint32_t Argb(uint32_t A, uint32_t R, uint32_t G, uint32_t B) { return A << 24 | R << 16 | G << 8 | B; }

void Put(TBitmapPixels& Out, int X, int Row, bool BottomUp, uint32_t Colour) {
  if (X < 0 || X >= Out.Width || Row < 0 || Row >= Out.Height) return;
  const int y = BottomUp ? Out.Height - 1 - Row : Row;
  Out.Pixels[static_cast<size_t>(y) * Out.Width + X] = Colour;
}

// The run-length encodings: runs of one index, literal runs, end of line,
// end of bitmap and a delta; pixels not written stay the first colour.
bool DecodeRle(const TReader& R, size_t At, bool Four, const std::vector<uint32_t>& Palette, TBitmapPixels& Out) {
  auto colour = [&](uint32_t I) { return I < Palette.size() ? Palette[I] : Argb(255, 0, 0, 0); };
  int x = 0, row = 0;
  while (R.Has(At, 2)) {
    // A nonzero count repeats value count times; at 4 bits value holds two indices, high nibble
    // first, used in turn. A zero count makes value an escape code.
    const uint32_t count = R.U8(At), value = R.U8(At + 1);
    At += 2;
    if (count > 0) {
      for (uint32_t i = 0; i < count; ++i, ++x)
        Put(Out, x, row, true, colour(Four ? (i % 2 ? value & 0xF : value >> 4) : value));
      continue;
    }
    if (value == 0) {
      x = 0;
      // Leaving the last row, here or by a delta, ends decoding as a success; so does running out
      // of pairs.
      if (++row >= Out.Height) return true;
    } else if (value == 1) {
      return true;
    } else if (value == 2) {
      if (!R.Has(At, 2)) return false;
      x += static_cast<int>(R.U8(At));
      row += static_cast<int>(R.U8(At + 1));
      At += 2;
      if (row >= Out.Height) return true;
    } else {
      // Five 4-bit pixels take 3 bytes, so At then moves by 4.
      const size_t bytes = Four ? (value + 1) / 2 : value;
      if (!R.Has(At, bytes)) return false;
      for (uint32_t i = 0; i < value; ++i, ++x) {
        const uint32_t b = R.U8(At + (Four ? i / 2 : i));
        Put(Out, x, row, true, colour(Four ? (i % 2 ? b & 0xF : b >> 4) : b));
      }
      At += (bytes + 1) & ~size_t{1};  // literal runs are padded to a word
    }
  }
  return true;
}

void PutU16(std::vector<uint8_t>& Out, uint32_t V) {
  Out.push_back(static_cast<uint8_t>(V));
  Out.push_back(static_cast<uint8_t>(V >> 8));
}
void PutU32(std::vector<uint8_t>& Out, uint32_t V) {
  PutU16(Out, V & 0xFFFF);
  PutU16(Out, V >> 16);
}

}  // namespace

std::optional<TBitmapPixels> ReadBitmapFile(std::span<const uint8_t> Bytes, int MaxSide) {
  const TReader r(Bytes);
  if (!r.Has(0, 18) || r.U8(0) != 'B' || r.U8(1) != 'M') return std::nullopt;
  const uint32_t headerSize = r.U32(14);
  // A 12-byte header has 16-bit width and height and no compression, bit-field or colour-count
  // fields; any other header must be at least 40 bytes.
  const bool core = headerSize == 12;
  if (!core && headerSize < 40) return std::nullopt;
  if (!r.Has(14, headerSize)) return std::nullopt;
  int64_t width, height;
  uint32_t bitCount, compression = kRgb, colours = 0;
  if (core) {
    width = r.U16(18);
    height = static_cast<int16_t>(r.U16(20));
    bitCount = r.U16(24);
  } else {
    width = static_cast<int32_t>(r.U32(18));
    height = static_cast<int32_t>(r.U32(22));
    bitCount = r.U16(28);
    compression = r.U32(30);
    colours = r.U32(46);
  }
  const bool bottomUp = height > 0;
  height = height < 0 ? -height : height;
  if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) return std::nullopt;
  if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPixels) return std::nullopt;
  const bool rle = compression == kRle8 || compression == kRle4;
  if (rle && (!bottomUp || bitCount != (compression == kRle8 ? 8u : 4u))) return std::nullopt;
  if (compression != kRgb && !rle && compression != kBitFields && compression != kAlphaBitFields) return std::nullopt;
  switch (bitCount) {
    case 1: case 2: case 4: case 8: case 24: break;
    case 16: case 32: break;
    default: return std::nullopt;
  }

  // Bit fields: inside a header of 52 bytes or more, else right after it.
  size_t at = 14 + headerSize;
  uint32_t masks[4] = {0, 0, 0, 0};
  const bool fields = compression == kBitFields || compression == kAlphaBitFields;
  if (fields) {
    const int count = compression == kAlphaBitFields ? 4 : 3;
    // A header of 52 bytes or more holds the red, green and blue masks at its offset 40, and from
    // 56 bytes the alpha mask at 52; otherwise three or four masks follow the header.
    if (headerSize >= 52) {
      for (int i = 0; i < 3; ++i) masks[i] = r.U32(14 + 40 + 4 * i);
      if (headerSize >= 56) masks[3] = r.U32(14 + 52);
    } else {
      if (!r.Has(at, 4 * count)) return std::nullopt;
      for (int i = 0; i < count; ++i) masks[i] = r.U32(at + 4 * i);
      at += 4 * count;
    }
  } else if (headerSize >= 56 && bitCount == 32) {
    // A 32-bit file without bit fields may still carry an alpha mask in a large header; it then
    // sets HasAlpha below.
    masks[3] = r.U32(14 + 52);
  }
  if (fields && (bitCount != 16 && bitCount != 32)) return std::nullopt;

  std::vector<uint32_t> palette;
  if (bitCount <= 8) {
    const size_t entry = core ? 3 : 4;
    // With no colour count given, 2^bitCount entries; at most 256, and only those whose bytes are
    // present. Entries are blue, green, red, plus a reserved byte except after a 12-byte header.
    size_t count = colours ? colours : size_t{1} << bitCount;
    count = std::min<size_t>(count, 256);
    for (size_t i = 0; i < count && r.Has(at + i * entry, 3); ++i)
      palette.push_back(Argb(255, r.U8(at + i * entry + 2), r.U8(at + i * entry + 1), r.U8(at + i * entry)));
    if (palette.empty()) return std::nullopt;
  }

  const uint32_t offset = r.U32(10);
  // The stored offset is used only when it lies past the headers and inside the file; otherwise
  // the pixels are taken to start right after the masks and palette.
  const size_t data = offset >= 14 + headerSize && offset < r.Size() ? offset : at + palette.size() * (core ? 3 : 4);
  TBitmapPixels out;
  out.Width = static_cast<int>(width);
  out.Height = static_cast<int>(height);
  out.BitCount = static_cast<int>(bitCount);
  // Prefilled because DecodeRle and Put may leave pixels unwritten.
  out.Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height),
                    palette.empty() ? Argb(255, 0, 0, 0) : palette[0]);
  if (rle) {
    if (!DecodeRle(r, data, compression == kRle4, palette, out)) return std::nullopt;
    return out;
  }

  // Rows are padded to 4 bytes: 3 pixels at 24 bits take 72 bits, rounded up to 96, a stride of
  // 12. The size test is done in 64 bits first, so the size_t product passed to Has cannot have
  // wrapped.
  const size_t stride = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
  // Every row must be there: a truncated file is no bitmap.
  if (static_cast<uint64_t>(stride) * static_cast<uint64_t>(height) > r.Size() ||
      !r.Has(data, stride * static_cast<size_t>(height)))
    return std::nullopt;
  // Without bit fields, 16-bit pixels are 5-5-5 and 32-bit pixels 8-8-8, the top byte ignored
  // unless a header alpha mask was read.
  if (bitCount == 16 && !fields) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  if (bitCount == 32 && !fields) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
  const TChannel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
  out.HasAlpha = masks[3] != 0;
  for (int row = 0; row < out.Height; ++row) {
    const size_t line = data + static_cast<size_t>(row) * stride;
    for (int x = 0; x < out.Width; ++x) {
      uint32_t colour;
      if (bitCount <= 8) {
        const size_t bit = static_cast<size_t>(x) * bitCount;
        // Indices are packed from the most significant bit: at 4 bits pixel 0 is the high nibble
        // of its byte (shift 4) and pixel 1 the low one (shift 0).
        const uint32_t index = (r.U8(line + bit / 8) >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
        colour = index < palette.size() ? palette[index] : Argb(255, 0, 0, 0);
      } else if (bitCount == 24) {
        const size_t p = line + static_cast<size_t>(x) * 3;
        colour = Argb(255, r.U8(p + 2), r.U8(p + 1), r.U8(p));
      } else {
        const uint32_t v = bitCount == 16 ? r.U16(line + x * 2u) : r.U32(line + x * 4u);
        colour = Argb(out.HasAlpha ? alpha.Of(v) : 255, red.Of(v), green.Of(v), blue.Of(v));
      }
      Put(out, x, row, bottomUp, colour);
    }
  }
  return out;
}

std::vector<uint8_t> WriteBitmapFile(const TBitmapPixels& P, int BitCount) {
  // Maps each distinct colour, alpha dropped, to its palette index; std::map keeps them sorted, so
  // indices follow ascending RGB value.
  std::map<uint32_t, uint8_t> index;
  if (BitCount == 8) {
    for (uint32_t c : P.Pixels) {
      // Collection stops once 257 colours are found, and the file is then written at 24 bits.
      if (index.size() > 256) break;
      index.emplace(c & 0xFFFFFF, 0);
    }
    if (index.size() > 256) return WriteBitmapFile(P, 24);
    uint8_t next = 0;
    for (auto& entry : index) entry.second = next++;
  }
  const bool withAlpha = BitCount == 32;
  // 32 bits: a header that carries the alpha mask, so that readers know.
  const uint32_t header = withAlpha ? 108 : 40;
  const uint32_t paletteBytes = BitCount == 8 ? 256 * 4 : 0;
  const uint32_t stride = ((static_cast<uint32_t>(P.Width) * BitCount + 31) / 32) * 4;
  const uint32_t pixelBytes = stride * static_cast<uint32_t>(P.Height);
  const uint32_t offset = 14 + header + paletteBytes;
  std::vector<uint8_t> out;
  out.reserve(offset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, offset + pixelBytes);
  PutU32(out, 0);
  PutU32(out, offset);
  PutU32(out, header);
  PutU32(out, static_cast<uint32_t>(P.Width));
  PutU32(out, static_cast<uint32_t>(P.Height));
  PutU16(out, 1);
  PutU16(out, static_cast<uint32_t>(BitCount));
  PutU32(out, withAlpha ? kBitFields : kRgb);
  PutU32(out, pixelBytes);
  PutU32(out, 3780);  // 96 dots per inch
  PutU32(out, 3780);
  PutU32(out, BitCount == 8 ? 256 : 0);
  PutU32(out, 0);
  if (withAlpha) {
    // The masks match the byte order written below: each ARGB pixel goes out little-endian as
    // blue, green, red, alpha.
    for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) PutU32(out, mask);
    PutU32(out, 0x73524742);  // "sRGB"
    out.resize(out.size() + 48, 0);  // end points, gamma
  }
  if (BitCount == 8) {
    std::vector<uint32_t> palette(256, 0);
    for (const auto& [colour, i] : index) palette[i] = colour;
    for (uint32_t c : palette) PutU32(out, c & 0xFFFFFF);
  }
  for (int y = P.Height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < P.Width; ++x) {
      const uint32_t c = P.Pixels[static_cast<size_t>(y) * P.Width + x];
      if (BitCount == 8) {
        row[x] = index.at(c & 0xFFFFFF);
      } else if (BitCount == 24) {
        row[x * 3] = static_cast<uint8_t>(c);
        row[x * 3 + 1] = static_cast<uint8_t>(c >> 8);
        row[x * 3 + 2] = static_cast<uint8_t>(c >> 16);
      } else {
        for (int k = 0; k < 4; ++k) row[x * 4 + k] = static_cast<uint8_t>(c >> (8 * k));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

uint32_t BottomLeftKey(const TBitmapPixels& P) {
  if (P.Pixels.empty()) return 0;
  // Pixels holds rows top-down, so the bottom-left pixel starts the last row; its alpha is
  // dropped, and an empty picture gives 0.
  return P.Pixels[static_cast<size_t>(P.Height - 1) * P.Width] & 0xFFFFFF;
}
