/*
 * Lays out status-bar panels left to right and works out the arithmetic the bar paints with:
 * content rectangles inside panels, and a gauge's percent and filled width. Each function is pure
 * and they share no state.
 */
#include "StatusPanelGeometry.h"

#include <algorithm>
#include <cmath>

std::vector<TRect> PanelRects(const std::vector<int>& Widths, int StretchPanel, int W, int H) {
  const int n = static_cast<int>(Widths.size());
  // A stretch index outside 0 to n - 1 means there is no stretch panel, and the last panel's right
  // edge is set to W instead.
  const int stretch = StretchPanel >= 0 && StretchPanel < n ? StretchPanel : -1;
  int others = 0;
  for (int i = 0; i < n; ++i)
    if (i != stretch) others += Widths[i];
  std::vector<TRect> rects;
  int x = 0;
  for (int i = 0; i < n; ++i) {
    int w = Widths[i];
    // The stretch panel takes what the others leave, and never less than 0. For example, widths
    // {50, 30, 40} with stretch 1 and W 200 give panel 1 a width of 110.
    if (i == stretch) w = std::max(0, W - others);
    int right = stretch < 0 && i == n - 1 ? W : x + w;
    // The first panel starts at x 1. A right edge that lands on W - 1 moves to W - 2, but a right
    // edge of exactly W stays.
    int left = x == 0 ? 1 : x;
    if (right == W - 1) right = W - 2;
    rects.push_back({left, 0, right, H - 1});
    x += w;
  }
  return rects;
}

TRect PanelContentRect(const TRect& Span, bool BorderLine, int GripRoom) {
  const int rows = BorderLine ? 1 : 0;
  return {Span.Left + 2, Span.Top + rows + 2, Span.Right - 2 - GripRoom, Span.Bottom - rows - 2};
}

int GaugePercent(int Min, int Max, int Position) {
  if (Max <= Min) return 0;
  // The span and position are computed in 64 bits, so a range such as Min -2000000000 to Max
  // 2000000000 cannot overflow before the division.
  const long long span = static_cast<long long>(Max) - Min;
  const long long at = std::clamp(static_cast<long long>(Position), static_cast<long long>(Min),
                                  static_cast<long long>(Max)) - Min;
  return static_cast<int>(at * 100 / span);
}

int GaugeFill(int InnerWidth, int Percent) {
  return static_cast<int>(std::lround(std::max(0, InnerWidth) * std::clamp(Percent, 0, 100) / 100.0));
}
