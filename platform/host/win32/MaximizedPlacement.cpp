#include "MaximizedPlacement.h"

namespace {

// One side: the value to tell for Wanted, and what the system makes of a
// told value.
int SideToTell(int Wanted, int Monitor, int Primary) {
  if (Wanted < Primary) return Wanted;
  const int told = Wanted - (Monitor - Primary);
  // Wanted lies between the primary's side and a larger monitor's: told
  // anything at least the primary's it grows past Wanted, so it is told
  // the largest side the system leaves as it is.
  return told >= Primary ? told : Primary - 1;
}

int SideMade(int Told, int Monitor, int Primary) { return Told >= Primary ? Told + (Monitor - Primary) : Told; }

}  // namespace

TMaxPlacement MaxPlacementFor(const TRect& Wanted, const TRect& Monitor, const TRect& Primary) {
  return {Wanted.TopLeft() - Monitor.TopLeft(),
          {SideToTell(Wanted.Width(), Monitor.Width(), Primary.Width()),
           SideToTell(Wanted.Height(), Monitor.Height(), Primary.Height())}};
}

TRect MaximizedRect(const TMaxPlacement& Placement, const TRect& Monitor, const TRect& Primary) {
  return TRect::Bounds(Monitor.Left + Placement.Position.X, Monitor.Top + Placement.Position.Y,
                       SideMade(Placement.Size.cx, Monitor.Width(), Primary.Width()),
                       SideMade(Placement.Size.cy, Monitor.Height(), Primary.Height()));
}
