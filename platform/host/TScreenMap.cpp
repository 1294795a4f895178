/*
 * Converts between device pixels and one layout space over several screens, each scaled by its own
 * ratio around its device origin. Points find their screen through Nearest over device or layout
 * bounds. InnerLayout turns device rectangles into whole layout pixels; Monitors reports those
 * pixels, and the rectangle ToDevice uses them to put edges back onto exact device edges.
 */
#include "TScreenMap.h"

#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// How far a point lies outside a rectangle (0 inside), for the nearest.
long long Distance(const TRect& R, TPoint P) {
  // Right and bottom are exclusive, so a point at X 1920 beside a screen with Right 1920 lies 1
  // away, not 0. The sum is squared, which ranks points like the true distance without a root.
  const long long dx = P.X < R.Left ? R.Left - P.X : P.X >= R.Right ? P.X - R.Right + 1 : 0;
  const long long dy = P.Y < R.Top ? R.Top - P.Y : P.Y >= R.Bottom ? P.Y - R.Bottom + 1 : 0;
  return dx * dx + dy * dy;
}

// Ties keep the lower index, because only a strictly smaller distance replaces the best; zero
// rectangles give -1.
template <class F>
int Nearest(size_t Count, F&& RectOf, TPoint P) {
  int best = -1;
  long long bestDistance = LLONG_MAX;
  for (size_t i = 0; i < Count; ++i)
    if (const long long d = Distance(RectOf(static_cast<int>(i)), P); d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  return best;
}

}  // namespace

TScreenMap::TScreenMap(std::vector<TDeviceScreen> Screens) : screens_(std::move(Screens)) {}

TPixelMap TScreenMap::Map(int Screen) const {
  // An index out of range, such as the -1 that Nearest gives with no screens, yields a default
  // map.
  if (Screen < 0 || Screen >= static_cast<int>(screens_.size())) return {};
  const TDeviceScreen& s = screens_[Screen];
  return {s.Bounds.TopLeft(), s.Bounds.TopLeft(), s.Ratio};
}

TRect TScreenMap::InnerLayout(int Screen, const TRect& Device) const {
  const TPixelMap map = Map(Screen);
  const TRect d = Device.Offset(-map.DeviceOrigin.X, -map.DeviceOrigin.Y);
  // The first layout pixel starting at or after the left edge; the last
  // one ending at or before the right.
  const TRect l{LayoutPixelAt(d.Left - 1, map.Ratio) + 1, LayoutPixelAt(d.Top - 1, map.Ratio) + 1,
                LayoutPixelAt(d.Right, map.Ratio), LayoutPixelAt(d.Bottom, map.Ratio)};
  return l.Offset(map.LayoutOrigin.X, map.LayoutOrigin.Y);
}

TRect TScreenMap::ToDevice(const TRect& Layout) const {
  const int at = ScreenOfLayout(Layout.TopLeft());
  TRect device = Map(at).ToDevice(Layout);
  if (at < 0) return device;
  const TDeviceScreen& s = screens_[at];
  // Screen edges are set first and work-area edges second, so an edge matching both ends on the
  // work area's device edge. Edges matching neither keep the scaled value.
  for (const auto& [layout, real] : {std::pair{LayoutBounds(at), s.Bounds}, std::pair{InnerLayout(at, s.Work), s.Work}}) {
    if (Layout.Left == layout.Left) device.Left = real.Left;
    if (Layout.Top == layout.Top) device.Top = real.Top;
    if (Layout.Right == layout.Right) device.Right = real.Right;
    if (Layout.Bottom == layout.Bottom) device.Bottom = real.Bottom;
  }
  return device;
}

int TScreenMap::ScreenOfDevice(TPoint Device) const {
  return Nearest(screens_.size(), [&](int i) { return screens_[i].Bounds; }, Device);
}

int TScreenMap::ScreenOfLayout(TPoint Layout) const {
  return Nearest(screens_.size(), [&](int i) { return LayoutBounds(i); }, Layout);
}

std::vector<TMonitor> TScreenMap::Monitors() const {
  std::vector<TMonitor> out;
  for (int i = 0; i < static_cast<int>(screens_.size()); ++i) {
    const TDeviceScreen& s = screens_[i];
    // Each auto-hide edge moves in by one layout pixel after conversion, so seBottom makes the
    // work area one pixel shorter than InnerLayout gives.
    TRect work = InnerLayout(i, s.Work);
    if (s.AutoHideEdges & seLeft) ++work.Left;
    if (s.AutoHideEdges & seTop) ++work.Top;
    if (s.AutoHideEdges & seRight) --work.Right;
    if (s.AutoHideEdges & seBottom) --work.Bottom;
    out.push_back({LayoutBounds(i), work, s.Primary});
  }
  return out;
}
