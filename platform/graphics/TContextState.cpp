/*
 * Keeps a context's origin and clip: the clip is stored in the context's own coordinates, so
 * logical input is shifted by the origin first. Every successful change calls Touch, giving a new
 * Version.
 */
#include "TContextState.h"

void TContextState::SetOrigin(TPoint P) {
  state_.origin = P;
  Touch();
}

void TContextState::SetClip(const TRegion* Region) {
  state_.clip = Region ? *Region : TRegion();
  state_.hasClip = Region != nullptr;
  Touch();
}

void TContextState::IntersectClip(const TRegion& Logical) {
  // With origin (3,4), a logical rectangle at (0,0) lands at (3,4) in context coordinates.
  TRegion r = Logical.Translated(state_.origin.X, state_.origin.Y);
  state_.clip = state_.hasClip ? state_.clip.Intersected(r) : r;
  state_.hasClip = true;
  Touch();
}

void TContextState::ExcludeClip(const TRect& Logical) {
  // Excluding needs something to cut from, so the whole surface is built in context coordinates,
  // which is the surface shifted back by the base.
  if (!state_.hasClip) {
    // Without a clip everything of the surface is visible.
    const TSize size = ImageSize();
    state_.clip = TRegion(TRect::Bounds(-base_.X, -base_.Y, size.cx, size.cy));
    state_.hasClip = true;
  }
  state_.clip.Subtract(Logical.Offset(state_.origin.X, state_.origin.Y));
  Touch();
}

TRegion TContextState::ImageClip() const {
  const TSize size = ImageSize();
  TRegion bounds(TRect{0, 0, size.cx, size.cy});
  if (!state_.hasClip) return bounds;
  // Shifting by the base puts the clip on the surface, and the intersection keeps it within the
  // surface's bounds.
  return state_.clip.Translated(base_.X, base_.Y).Intersected(bounds);
}

bool TContextState::ImagePixelVisible(int ix, int iy) const {
  const TSize size = ImageSize();
  if (ix < 0 || iy < 0 || ix >= size.cx || iy >= size.cy) return false;
  return !state_.hasClip || state_.clip.Contains({ix - base_.X, iy - base_.Y});
}

void TContextState::Restore(int Level) {
  // Touch runs only when the level named a saved state; an invalid level changes nothing.
  if (saved_.Restore(Level, state_)) Touch();
}
