// PNG files made for tests: rows of raw samples stored with the filter of
// one's choice per row, the image data split over as many chunks as asked,
// and any chunk put before it.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace png_fixture {

using Bytes = std::vector<uint8_t>;

inline void Be32(Bytes& B, uint32_t V) {
  for (int shift : {24, 16, 8, 0}) B.push_back(uint8_t(V >> shift));
}

// A chunk with its length and checksum.
inline Bytes Chunk(const std::string& Type, const Bytes& Body) {
  Bytes c;
  Be32(c, uint32_t(Body.size()));
  c.insert(c.end(), Type.begin(), Type.end());
  c.insert(c.end(), Body.begin(), Body.end());
  Be32(c, uint32_t(crc32(0, c.data() + 4, uInt(Body.size() + 4))));
  return c;
}

struct TPng {
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint8_t Depth = 8;
  uint8_t Colour = 6;
  uint8_t Interlace = 0;
  std::vector<Bytes> Rows;  // raw samples, packed as stored, one per row
  // Row y is stored with filter Filters[y % size]; none: filter 0.
  std::vector<uint8_t> Filters;
  std::vector<std::pair<std::string, Bytes>> Before;  // chunks before the data
  int DataChunks = 1;
};

inline TPng Png(uint32_t Width, uint32_t Height, uint8_t Depth, uint8_t Colour, std::vector<Bytes> Rows,
                std::vector<std::pair<std::string, Bytes>> Before = {}) {
  TPng p;
  p.Width = Width;
  p.Height = Height;
  p.Depth = Depth;
  p.Colour = Colour;
  p.Rows = std::move(Rows);
  p.Before = std::move(Before);
  return p;
}

inline uint8_t Paeth(int A, int B, int C) {
  const int p = A + B - C, pa = std::abs(p - A), pb = std::abs(p - B), pc = std::abs(p - C);
  return uint8_t(pa <= pb && pa <= pc ? A : pb <= pc ? B : C);
}

// The rows filtered and compressed: the image data's bytes.
inline Bytes Data(const TPng& P) {
  const int channels[] = {1, 0, 3, 1, 2, 0, 4};
  const size_t bpp = std::max(1, channels[P.Colour] * P.Depth / 8);
  Bytes raw;
  for (size_t y = 0; y < P.Rows.size(); ++y) {
    const Bytes& row = P.Rows[y];
    const Bytes prior = y ? P.Rows[y - 1] : Bytes(row.size(), 0);
    const uint8_t filter = P.Filters.empty() ? 0 : P.Filters[y % P.Filters.size()];
    raw.push_back(filter);
    for (size_t i = 0; i < row.size(); ++i) {
      const int left = i >= bpp ? row[i - bpp] : 0, up = prior[i], upLeft = i >= bpp ? prior[i - bpp] : 0;
      const int predicted[] = {0, left, up, (left + up) / 2, Paeth(left, up, upLeft)};
      raw.push_back(uint8_t(row[i] - (filter < 5 ? predicted[filter] : 0)));
    }
  }
  uLongf size = compressBound(uLong(raw.size()));
  Bytes packed(size);
  compress(packed.data(), &size, raw.data(), uLong(raw.size()));
  packed.resize(size);
  return packed;
}

inline Bytes File(const TPng& P) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  Be32(header, P.Width);
  Be32(header, P.Height);
  header.insert(header.end(), {P.Depth, P.Colour, 0, 0, P.Interlace});
  const auto put = [&](const Bytes& c) { b.insert(b.end(), c.begin(), c.end()); };
  put(Chunk("IHDR", header));
  for (const auto& [type, body] : P.Before) put(Chunk(type, body));
  const Bytes data = Data(P);
  const size_t part = (data.size() + P.DataChunks - 1) / P.DataChunks;
  for (size_t at = 0; at < data.size(); at += part)
    put(Chunk("IDAT", Bytes(data.begin() + at, data.begin() + std::min(data.size(), at + part))));
  put(Chunk("IEND", {}));
  return b;
}

}  // namespace png_fixture
