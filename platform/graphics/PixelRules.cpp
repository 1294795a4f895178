#include "PixelRules.h"

#include <algorithm>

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

namespace {

// The grid value nearest Value (ties toward 0) among Parity, Parity + 2,
// ... up to Top, where Value is sqrt(Numerator / Denominator): the
// comparisons are made on squares, in integers, so ties are exact.
int64_t NearestOnGrid(int64_t Numerator, int64_t Denominator, int64_t Parity, int64_t Top) {
  int64_t v = Parity;
  while (v + 2 <= Top && (v + 2) * (v + 2) * Denominator <= Numerator) v += 2;
  if (v + 2 <= Top && Numerator > (v + 1) * (v + 1) * Denominator) v += 2;
  return v;
}

// How far each row of a corner is inset, from the rectangle's edge
// inward, for an ellipse of W x H pixels. In doubled units a quarter's
// pixel centres lie at offsets of the ellipse's parity from its centre,
// the semi-axes being W - 1 and H - 1.
std::vector<int> CornerInsets(int W, int H) {
  const int64_t a = W - 1, b = H - 1;
  if (a <= 0 || b <= 0) return {0};
  std::vector<int64_t> widest(static_cast<size_t>(b / 2 + 1), -1);  // by row from the edge
  auto mark = [&](int64_t X, int64_t Y) {
    int64_t& w = widest[static_cast<size_t>((b - Y) / 2)];
    w = std::max(w, X);
  };
  for (int64_t x = a % 2; x <= a; x += 2) mark(x, NearestOnGrid(b * b * (a * a - x * x), a * a, b % 2, b));
  for (int64_t y = b % 2; y <= b; y += 2) mark(NearestOnGrid(a * a * (b * b - y * y), b * b, a % 2, a), y);
  std::vector<int> insets;
  for (int64_t w : widest) insets.push_back(static_cast<int>((a - w) / 2));
  return insets;
}

}  // namespace

std::vector<TRoundRectRow> RoundRectRows(int Width, int Height, int EllipseWidth, int EllipseHeight) {
  if (Width <= 0 || Height <= 0) return {};
  const std::vector<int> corner =
      CornerInsets(std::clamp(EllipseWidth, 0, Width), std::clamp(EllipseHeight, 0, Height));
  auto inset = [&](int Y) {
    if (Y < 0 || Y >= Height) return 0;
    const size_t fromEdge = static_cast<size_t>(std::min(Y, Height - 1 - Y));
    return fromEdge < corner.size() ? corner[fromEdge] : 0;
  };
  std::vector<TRoundRectRow> rows;
  for (int y = 0; y < Height; ++y) {
    const int in = inset(y);
    // The pen joins this row's first pixel to the next row's toward the
    // edge, which starts further in.
    const int outline = y == 0 || y == Height - 1 ? Width - 2 * in
                                                  : std::max({1, inset(y - 1) - in, inset(y + 1) - in});
    rows.push_back({in, std::min(outline, Width - 2 * in)});
  }
  return rows;
}
