// Where a maximised window goes, as Windows reads it from WM_GETMINMAXINFO:
// ptMaxPosition and ptMaxSize describe the maximised window on the primary
// monitor, and the system carries them over to the monitor the window is
// maximised on: the position from that monitor's corner, and each side of
// the size that is at least the primary monitor's grown by the difference
// between the two monitors' sides.
#pragma once

#include "core/Geometry.h"

struct TMaxPlacement {
  TPoint Position;  // from the monitor's corner
  TSize Size;
  friend bool operator==(const TMaxPlacement&, const TMaxPlacement&) = default;
};

// What to tell the system so that a window maximised on Monitor covers
// Wanted (device pixels). A side the system's rule cannot express (at
// least the primary monitor's, less than Monitor's: a larger secondary
// monitor less its taskbar) is told so that it comes out smaller, never
// past the monitor; the host holds the window at Wanted as it is placed.
TMaxPlacement MaxPlacementFor(const TRect& Wanted, const TRect& Monitor, const TRect& Primary);
// What the system makes of a placement on Monitor, by the rule above.
TRect MaximizedRect(const TMaxPlacement& Placement, const TRect& Monitor, const TRect& Primary);
