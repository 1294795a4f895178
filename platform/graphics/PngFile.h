// The PNG file format without a drawing backend: the pixels of a plain PNG
// as 0xAARRGGBB rows top to bottom, straight alpha. Reading it here spares
// the Windows backend the system's imaging codecs, whose first use costs a
// start under Wine more than ten milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct TPngPixels {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // Width x Height
};

// Reads the bytes of a non-interlaced PNG of 1 to 8 bits a sample, of any
// colour type, with its palette and transparency. Nothing for bytes that
// are no such file, are damaged (a chunk's checksum, the compressed data),
// are larger than MaxSide a side or MaxPixels in all, or ask for what is
// left to the system's decoder: interlacing, 16-bit samples, a gamma, a
// colour profile or chromaticities to apply.
std::optional<TPngPixels> ReadPngFile(std::span<const uint8_t> Bytes, uint32_t MaxSide, uint64_t MaxPixels);
