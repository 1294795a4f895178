#include "PixelRules.h"

void ClearKeyedPixels(std::span<uint32_t> Pixels, uint32_t Key) {
  Key &= 0x00FFFFFFu;
  for (uint32_t& p : Pixels)
    if ((p & 0x00FFFFFFu) == Key) p = 0;
}

uint32_t DisabledPixel(uint32_t Argb) {
  const uint32_t r = (Argb >> 16) & 0xFF, g = (Argb >> 8) & 0xFF, b = Argb & 0xFF;
  const uint32_t grey = (r * 299 + g * 587 + b * 114) / 1000;
  const uint32_t light = grey + (255 - grey) / 2;
  return (Argb & 0xFF000000u) | light << 16 | light << 8 | light;
}

std::vector<TRect> CellRects(int Width, int Height, int CellWidth, int CellHeight) {
  std::vector<TRect> cells;
  if (CellWidth <= 0 || CellHeight <= 0 || Width <= 0 || Height <= 0) return cells;
  for (int i = 0; i < Width / CellWidth; ++i) cells.push_back(TRect::Bounds(i * CellWidth, 0, CellWidth, CellHeight));
  return cells;
}

// The result of a three-operand raster operation on 24-bit colour values:
// bit (P << 2 | S << 1 | D) of the operation's index gives the result bit
// for each combination of pattern, source and destination bits.
uint32_t ApplyRop3(uint8_t index, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t out = 0;
  for (int m = 0; m < 8; ++m) {
    if (!(index & (1u << m))) continue;
    uint32_t term = ((m & 4) ? p : ~p) & ((m & 2) ? s : ~s) & ((m & 1) ? d : ~d);
    out |= term;
  }
  return out & 0x00FFFFFFu;
}
