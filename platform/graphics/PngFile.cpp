// Reading PNG files: the chunks checked and walked, the image data inflated
// by zlib, each row unfiltered and its samples made pixels.
#include "PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kMaxChunk = 0x7FFFFFFF;

enum : uint8_t { ctGrey = 0, ctRgb = 2, ctPalette = 3, ctGreyAlpha = 4, ctRgba = 6 };

uint32_t BE16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t BE32(const uint8_t* p) { return BE16(p) << 16 | BE16(p + 2); }

// Samples a pixel of each colour type; 0 for a type PNG does not have.
uint32_t Channels(uint8_t Colour) {
  switch (Colour) {
    case ctGrey:
    case ctPalette: return 1;
    case ctGreyAlpha: return 2;
    case ctRgb: return 3;
    case ctRgba: return 4;
  }
  return 0;
}

// The depths read here: 1 to 8 bits for grey and palette, 8 for the rest.
bool DepthRead(uint8_t Colour, uint8_t Depth) {
  if (Colour == ctGrey || Colour == ctPalette) return Depth == 1 || Depth == 2 || Depth == 4 || Depth == 8;
  return Depth == 8;
}

uint8_t Paeth(uint8_t A, uint8_t B, uint8_t C) {
  const int p = A + B - C, pa = std::abs(p - A), pb = std::abs(p - B), pc = std::abs(p - C);
  return pa <= pb && pa <= pc ? A : pb <= pc ? B : C;
}

// Undoes one row's filter in place. Prior is the row above, already
// unfiltered (zeros above the first); Bpp is the distance to the same byte
// of the pixel on the left: a pixel's bytes, at least one.
bool Unfilter(uint8_t Type, uint8_t* Row, const uint8_t* Prior, size_t Length, size_t Bpp) {
  switch (Type) {
    case 0: return true;
    case 1:
      for (size_t i = Bpp; i < Length; ++i) Row[i] = uint8_t(Row[i] + Row[i - Bpp]);
      return true;
    case 2:
      for (size_t i = 0; i < Length; ++i) Row[i] = uint8_t(Row[i] + Prior[i]);
      return true;
    case 3:
      for (size_t i = 0; i < Length; ++i) Row[i] = uint8_t(Row[i] + ((i >= Bpp ? Row[i - Bpp] : 0) + Prior[i]) / 2);
      return true;
    case 4:
      for (size_t i = 0; i < Length; ++i)
        Row[i] = uint8_t(Row[i] + (i >= Bpp ? Paeth(Row[i - Bpp], Prior[i], Prior[i - Bpp]) : Prior[i]));
      return true;
  }
  return false;
}

// zlib's inflater, ended however the reading ends.
struct TInflater {
  z_stream z{};
  bool open = false;
  ~TInflater() {
    if (open) inflateEnd(&z);
  }
};
}  // namespace

std::optional<TPngPixels> ReadPngFile(std::span<const uint8_t> Bytes, uint32_t MaxSide, uint64_t MaxPixels) {
  if (Bytes.size() < sizeof kSignature || std::memcmp(Bytes.data(), kSignature, sizeof kSignature) != 0)
    return std::nullopt;
  uint32_t width = 0, height = 0;
  uint8_t depth = 0, colour = 0;
  size_t rowBytes = 0;
  std::vector<uint32_t> palette;  // 0xAARRGGBB, the alpha from tRNS
  std::optional<uint32_t> greyKey;
  std::optional<std::array<uint32_t, 3>> rgbKey;
  std::vector<uint8_t> rows;  // each row's filter type, then its bytes
  TInflater inflater;
  bool inflated = false;
  // Where the image data stands: 0 before it, 1 in its chunks, 2 after.
  int data = 0;

  size_t at = sizeof kSignature;
  for (bool first = true;; first = false) {
    if (Bytes.size() - at < 12) return std::nullopt;  // no IEND
    const uint32_t length = BE32(&Bytes[at]);
    if (length > kMaxChunk || length > Bytes.size() - at - 12) return std::nullopt;
    const uint8_t* type = &Bytes[at + 4];
    const uint8_t* body = type + 4;
    if (crc32(0, type, length + 4) != BE32(body + length)) return std::nullopt;
    at += 12 + size_t{length};
    const std::string_view name(reinterpret_cast<const char*>(type), 4);
    if (first != (name == "IHDR")) return std::nullopt;
    if (data == 1 && name != "IDAT") data = 2;

    if (name == "IHDR") {
      if (length != 13) return std::nullopt;
      width = BE32(body);
      height = BE32(body + 4);
      depth = body[8];
      colour = body[9];
      if (width == 0 || height == 0 || width > MaxSide || height > MaxSide || width > kMaxChunk || height > kMaxChunk ||
          uint64_t{width} * height > MaxPixels)
        return std::nullopt;
      // Compression and filter method 0, no interlacing.
      if (!Channels(colour) || !DepthRead(colour, depth) || body[10] || body[11] || body[12]) return std::nullopt;
      rowBytes = (uint64_t{width} * Channels(colour) * depth + 7) / 8;
      // One byte more than the rows: image data that does not end with
      // them is found out.
      rows.resize(size_t{height} * (rowBytes + 1) + 1);
      if (inflateInit(&inflater.z) != Z_OK) return std::nullopt;
      inflater.open = true;
      inflater.z.next_out = rows.data();
      inflater.z.avail_out = static_cast<uInt>(std::min<size_t>(rows.size(), UINT32_MAX));
    } else if (name == "PLTE") {
      if (data || !palette.empty() || length == 0 || length % 3 || length > 3 * 256) return std::nullopt;
      if (colour == ctGrey || colour == ctGreyAlpha) return std::nullopt;
      // A palette of a true-colour image only suggests colours.
      if (colour != ctPalette) continue;
      for (uint32_t i = 0; i < length; i += 3)
        palette.push_back(0xFF000000u | uint32_t(body[i]) << 16 | uint32_t(body[i + 1]) << 8 | body[i + 2]);
    } else if (name == "tRNS") {
      if (data) return std::nullopt;
      if (colour == ctPalette) {
        if (palette.empty() || length > palette.size()) return std::nullopt;
        for (uint32_t i = 0; i < length; ++i) palette[i] = (palette[i] & 0xFFFFFFu) | uint32_t(body[i]) << 24;
      } else if (colour == ctGrey) {
        if (length != 2) return std::nullopt;
        greyKey = BE16(body);
      } else if (colour == ctRgb) {
        if (length != 6) return std::nullopt;
        rgbKey = {BE16(body), BE16(body + 2), BE16(body + 4)};
      }
      // With an alpha channel, transparency is the pixels' own; the chunk is
      // ignored, as other readers do.
    } else if (name == "IDAT") {
      if (data == 2 || (colour == ctPalette && palette.empty())) return std::nullopt;
      data = 1;
      inflater.z.next_in = const_cast<Bytef*>(body);
      inflater.z.avail_in = length;
      // Compressed bytes after the stream's end are ignored.
      while (inflater.z.avail_in > 0 && !inflated) {
        const int result = inflate(&inflater.z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) return std::nullopt;
        inflated = result == Z_STREAM_END;
      }
    } else if (name == "IEND") {
      break;
    } else if (name == "gAMA" || name == "iCCP" || name == "cHRM") {
      return std::nullopt;
    } else if (!(type[0] & 0x20)) {
      return std::nullopt;  // a critical chunk not known here
    }
  }
  if (!inflated || inflater.z.total_out != rows.size() - 1) return std::nullopt;

  TPngPixels out{static_cast<int>(width), static_cast<int>(height), std::vector<uint32_t>(size_t{width} * height)};
  const size_t bpp = std::max<size_t>(1, Channels(colour) * depth / 8);
  const std::vector<uint8_t> none(rowBytes);
  const uint32_t top = (1u << depth) - 1;
  for (size_t y = 0; y < height; ++y) {
    uint8_t* row = &rows[y * (rowBytes + 1)];
    const uint8_t* prior = y ? row - rowBytes : none.data();
    if (!Unfilter(row[0], row + 1, prior, rowBytes, bpp)) return std::nullopt;
    const uint8_t* s = row + 1;
    uint32_t* p = &out.Pixels[y * width];
    for (size_t x = 0; x < width; ++x) {
      switch (colour) {
        case ctRgba:
          p[x] = uint32_t(s[4 * x + 3]) << 24 | uint32_t(s[4 * x]) << 16 | uint32_t(s[4 * x + 1]) << 8 | s[4 * x + 2];
          break;
        case ctRgb: {
          const uint8_t* c = &s[3 * x];
          const bool keyed = rgbKey && (*rgbKey)[0] == c[0] && (*rgbKey)[1] == c[1] && (*rgbKey)[2] == c[2];
          p[x] = (keyed ? 0u : 0xFF000000u) | uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
          break;
        }
        case ctGreyAlpha: p[x] = uint32_t(s[2 * x + 1]) << 24 | 0x010101u * s[2 * x]; break;
        default: {
          // Grey or palette: samples of Depth bits, packed from the high bit.
          const size_t bit = x * depth;
          const uint32_t v = (s[bit / 8] >> (8 - depth - bit % 8)) & top;
          if (colour == ctPalette) {
            if (v >= palette.size()) return std::nullopt;
            p[x] = palette[v];
          } else {
            p[x] = (greyKey == v ? 0u : 0xFF000000u) | 0x010101u * (v * 255 / top);
          }
        }
      }
    }
  }
  return out;
}
