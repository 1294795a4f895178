// The enumerations of the glow button: layout of image and text, toggle
// style, focus look, drop-down part, size states and paint state (the
// place of its key tip is the key tips' own).
#pragma once

#include <cstdint>

#include "keytip/KeyTipPlacement.h"

enum TButtonLayout : uint8_t {
  blGlyphLeft,
  blGlyphTop,
  blGlyphRight,
  blGlyphBottom,
  blGlyphLeftAdjusted,
  blGlyphRightAdjusted,
  blGlyphTopAdjusted,
  blGlyphBottomAdjusted
};
enum TAdvButtonStyle : uint8_t { bsButton, bsCheck };
enum TFocusType : uint8_t { ftBorder, ftHot, ftHotBorder, ftNone };
enum TDropDownPosition : uint8_t { dpRight, dpBottom };
enum TDropDownDirection : uint8_t { ddDown, ddRight };
enum TButtonSizeState : uint8_t { bsGlyph, bsLabel, bsLarge };
enum TGlowButtonState : uint8_t { gsNormal, gsHot, gsDown };

// A left-button press on the button, from the press to its end: one that
// clicks (or toggles) on a release inside, or one held without a click
// to come (it opened the drop-down, or the button was disabled since).
enum class TGlowPress : uint8_t { None, Click, Held };

// The button's own state: exclusive is held down as a member of a group.
enum TGlowInnerState : uint8_t { gisUp, gisDisabled, gisDown, gisExclusive };
