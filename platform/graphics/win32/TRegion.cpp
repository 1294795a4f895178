/*
 * Holds a GDI region handle in TRegionData. United, Intersected, Subtracted and Translated build a
 * new region, while Unite, Subtract and Clear change this one in place.
 */
#include "graphics/TRegion.h"

#include "GdiBridge.h"

namespace {

TRegion Combined(const TRegionData& a, const TRegionData& b, int Mode) {
  TRegion out;
  // Data() is const, so the cast is what lets CombineRgn write into out's fresh handle.
  CombineRgn(const_cast<TRegionData&>(out.Data()).rgn, a.rgn, b.rgn, Mode);
  return out;
}

void CombineRect(HRGN Target, const TRect& R, int Mode) {
  HRGN r = CreateRectRgn(R.Left, R.Top, R.Right, R.Bottom);
  // A temporary rectangle region is combined into Target and deleted straight after.
  CombineRgn(Target, Target, r, Mode);
  DeleteObject(r);
}

}  // namespace

TRegion::TRegion() : d_(std::make_unique<TRegionData>()) {}
TRegion::TRegion(const TRect& Rect) : d_(std::make_unique<TRegionData>()) {
  // An empty rectangle leaves the region as constructed.
  if (!Rect.IsEmpty()) SetRectRgn(d_->rgn, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
}
TRegion::TRegion(const TRegion& Other) : d_(std::make_unique<TRegionData>(*Other.d_)) {}
TRegion& TRegion::operator=(const TRegion& Other) {
  *d_ = *Other.d_;
  return *this;
}
TRegion::TRegion(TRegion&& Other) noexcept : d_(std::make_unique<TRegionData>()) {
  // The moved-from region gets the fresh handle made here; move assignment instead hands it this
  // region's old handle.
  std::swap(d_->rgn, Other.d_->rgn);
}
TRegion& TRegion::operator=(TRegion&& Other) noexcept {
  std::swap(d_->rgn, Other.d_->rgn);
  return *this;
}
TRegion::~TRegion() = default;

TRegion TRegion::RoundRect(const TRect& Rect, int EllipseWidth, int EllipseHeight) {
  TRegion out;
  if (Rect.IsEmpty()) return out;
  // The window system's own rounded region; its corners are drawn for a
  // rectangle one pixel larger than the one it covers.
  HRGN r = CreateRoundRectRgn(Rect.Left, Rect.Top, Rect.Right + 1, Rect.Bottom + 1, EllipseWidth, EllipseHeight);
  CombineRgn(const_cast<TRegionData&>(out.Data()).rgn, r, nullptr, RGN_COPY);
  DeleteObject(r);
  // Nothing of the rounded shape lies outside the rectangle.
  CombineRect(const_cast<TRegionData&>(out.Data()).rgn, Rect, RGN_AND);
  return out;
}

bool TRegion::IsEmpty() const {
  RECT r;
  // GetRgnBox reports NULLREGION for a region with no area.
  return GetRgnBox(d_->rgn, &r) == NULLREGION;
}

TRect TRegion::BoundingRect() const {
  RECT r;
  // An empty region's box is the default TRect, not whatever GetRgnBox wrote.
  if (GetRgnBox(d_->rgn, &r) == NULLREGION) return {};
  return {r.left, r.top, r.right, r.bottom};
}

bool TRegion::Contains(TPoint P) const { return PtInRegion(d_->rgn, P.X, P.Y); }

bool TRegion::Intersects(const TRect& R) const {
  if (R.IsEmpty()) return false;
  RECT r{R.Left, R.Top, R.Right, R.Bottom};
  return RectInRegion(d_->rgn, &r);
}

std::vector<TRect> TRegion::Rects() const {
  std::vector<TRect> out;
  // The first call, with no buffer, gives the size needed. A 0 there, or a failed second call,
  // gives no rectangles.
  const DWORD size = GetRegionData(d_->rgn, 0, nullptr);
  if (size == 0) return out;
  std::vector<char> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (GetRegionData(d_->rgn, size, data) == 0) return out;
  const RECT* rects = reinterpret_cast<const RECT*>(data->Buffer);
  out.reserve(data->rdh.nCount);
  for (DWORD i = 0; i < data->rdh.nCount; ++i)
    out.push_back({rects[i].left, rects[i].top, rects[i].right, rects[i].bottom});
  return out;
}

TRegion TRegion::United(const TRegion& Other) const { return Combined(*d_, *Other.d_, RGN_OR); }
TRegion TRegion::Intersected(const TRegion& Other) const { return Combined(*d_, *Other.d_, RGN_AND); }
TRegion TRegion::Subtracted(const TRegion& Other) const { return Combined(*d_, *Other.d_, RGN_DIFF); }

TRegion TRegion::Translated(int dx, int dy) const {
  TRegion out(*this);
  OffsetRgn(out.d_->rgn, dx, dy);
  return out;
}

void TRegion::Unite(const TRect& R) {
  if (!R.IsEmpty()) CombineRect(d_->rgn, R, RGN_OR);
}
void TRegion::Subtract(const TRect& R) {
  if (!R.IsEmpty()) CombineRect(d_->rgn, R, RGN_DIFF);
}
// Clearing sets the region to an empty rectangle and keeps its handle.
void TRegion::Clear() { SetRectRgn(d_->rgn, 0, 0, 0, 0); }
bool operator==(const TRegion& a, const TRegion& b) { return EqualRgn(a.d_->rgn, b.d_->rgn); }
