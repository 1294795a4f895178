// The BMP file format without a drawing backend: the pixels a file holds,
// as 0xAARRGGBB rows top to bottom, and the depth it was stored in; and
// the file written back from pixels. Both backends read and write bitmap
// files through it, so a file reads the same everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct TBitmapPixels {
  int Width = 0;
  int Height = 0;
  // As stored: 1, 2, 4, 8, 16, 24 or 32.
  int BitCount = 0;
  // The file gives each pixel an opacity (a 32-bit file with an alpha
  // mask, or whose fourth bytes are not all 0); otherwise every pixel is
  // opaque.
  bool HasAlpha = false;
  std::vector<uint32_t> Pixels;  // Width x Height
};

// Reads the bytes of a BMP file (Windows or OS/2 headers; 1 to 32 bits a
// pixel; uncompressed, run-length or bit-field encoded; bottom-up or
// top-down). Nothing when the bytes hold no bitmap that can be read, or
// one wider or higher than MaxSide.
std::optional<TBitmapPixels> ReadBitmapFile(std::span<const uint8_t> Bytes, int MaxSide);

// A BMP file of the pixels: BitCount 8 with a palette of their colours
// (alpha left out; 24 bits instead when they have more than 256), 24
// (alpha left out) or 32 (each pixel's alpha in its fourth byte).
std::vector<uint8_t> WriteBitmapFile(const TBitmapPixels& Pixels, int BitCount);

// The colour a transparent bitmap leaves out when its transparent colour
// follows its pixels: its bottom-left pixel's, without alpha.
uint32_t BottomLeftKey(const TBitmapPixels& Pixels);
