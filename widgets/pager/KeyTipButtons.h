// The glow buttons whose key tips one level of the key tips shows (a
// page's toolbars, a compact window's clone toolbar), and the matching of
// the letters typed against their tips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/TWeak.h"

class TAdvCustomGlowButton;
class TWinControl;

// What a walk through the buttons is for. Showing passes over disabled and
// hidden controls; a windowed control other than a glow button is searched
// when it shows (and, but for hiding, is enabled and visible).
enum TKeyTipWalk : uint8_t { kwShow, kwHide, kwMatch };

// Appends the glow buttons in Container, and in the windowed controls it
// holds, in their order.
void AddKeyTipButtons(const TWinControl& Container, TKeyTipWalk Walk, std::vector<TWeak<TAdvCustomGlowButton>>& Out);

struct TKeyTipMatch {
  // The button whose tip the letters spell.
  TWeak<TAdvCustomGlowButton> Target;
  // No target, but some tip begins with the letters.
  bool Partial = false;
};
// The first visible, enabled button whose tip is Typed (one hidden or
// disabled is passed over); the tips that do not begin with Typed are
// hidden on the way.
TKeyTipMatch MatchKeyTipButtons(const std::vector<TWeak<TAdvCustomGlowButton>>& Buttons, const std::string& Typed);
