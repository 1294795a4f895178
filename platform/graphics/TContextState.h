// The state of a device context, the same on every system: where its
// (0, 0) lies on its surface (a base and an origin), its clip, and the
// states SaveDC and RestoreDC keep. Each backend's device context is one,
// with the drawing of its system added.
#pragma once

#include <cstdint>

#include "TRegion.h"
#include "TSavedStates.h"
#include "core/Geometry.h"

class TContextState {
 public:
  virtual ~TContextState() = default;

  // Where this context's (0, 0) lies on the surface before the origin.
  TPoint Base() const { return base_; }
  // Logical (x, y) lands on the surface at Base + Origin + (x, y).
  TPoint Origin() const { return state_.origin; }
  void SetOrigin(TPoint P);
  TPoint DeviceOffset() const { return base_ + state_.origin; }

  // The clip, in this context's own coordinates (before the origin).
  bool HasClip() const { return state_.hasClip; }
  const TRegion& Clip() const { return state_.clip; }
  void SetClip(const TRegion* Region);
  void IntersectClip(const TRegion& Logical);
  void ExcludeClip(const TRect& Logical);
  // The clip on the surface in layout pixels (always bounded by it).
  TRegion ImageClip() const;
  // True when the surface's layout pixel (ix, iy) may be written.
  bool ImagePixelVisible(int ix, int iy) const;

  int Save() { return saved_.Save(state_); }
  void Restore(int Level);

  // Changes with every change of the origin or clip, never repeating
  // across contexts, so a surface never mistakes a new context (perhaps at
  // a dead one's address) for the one whose state it applied last.
  uint64_t Version() const { return version_; }

 protected:
  explicit TContextState(TPoint Base) : base_(Base) {}
  // The surface's size in layout pixels.
  virtual TSize ImageSize() const = 0;
  // Marks the state as changed (a caller changed what it was applied to).
  void Touch() { version_ = ++stamp_; }

 private:
  struct State {
    TPoint origin;
    TRegion clip;
    bool hasClip = false;
  };
  static inline uint64_t stamp_ = 0;

  TPoint base_;
  State state_;
  TSavedStates<State> saved_;
  uint64_t version_ = ++stamp_;
};
