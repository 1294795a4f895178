// Where a key tip sits: on the middle of one edge of what it names (a
// tab, a button), half outside it.
#pragma once

#include <cstdint>

#include "core/Geometry.h"

enum TShortCutHintPos : uint8_t { shpLeft, shpTop, shpRight, shpBottom };

// The key tip's top-left for an anchor on the screen: centred on the
// middle of the named edge, half outside.
TPoint KeyTipPosition(TShortCutHintPos Position, const TRect& AnchorScreen, TSize Tip);
