/*
 * Collects the glow buttons of one key-tip level by walking a control tree, and narrows them
 * against the typed letters: exact matches are returned, prefixes are kept, and the rest are
 * hidden.
 */
#include "KeyTipButtons.h"

#include "glowbutton/TAdvCustomGlowButton.h"
#include "keytip/KeyTipText.h"
#include "ui/THintWindow.h"

void AddKeyTipButtons(const TWinControl& Container, TKeyTipWalk Walk, std::vector<TWeak<TAdvCustomGlowButton>>& Out) {
  for (int i = 0; i < Container.ControlCount(); ++i) {
    TControl* c = Container.Controls(i);
    if (Walk == kwShow && !(c->Enabled() && c->Visible())) continue;
    // A glow button is collected but never descended into.
    if (auto* button = dynamic_cast<TAdvCustomGlowButton*>(c)) {
      Out.emplace_back(button);
      continue;
    }
    auto* w = dynamic_cast<TWinControl*>(c);
    // Hint windows, such as the key tips themselves, are never searched.
    if (!w || dynamic_cast<THintWindow*>(w)) continue;
    const bool searched = Walk == kwHide ? w->Showing() : w->Enabled() && w->Visible() && w->Showing();
    if (searched) AddKeyTipButtons(*w, Walk, Out);
  }
}

TKeyTipMatch MatchKeyTipButtons(const std::vector<TWeak<TAdvCustomGlowButton>>& Buttons, const std::string& Typed) {
  TKeyTipMatch match;
  for (const auto& handle : Buttons) {
    TAdvCustomGlowButton* b = handle.Get();
    if (!b) continue;
    const std::string& tip = b->ShortCutHint();
    // A hidden or disabled exact match is skipped without being hidden and without counting as
    // partial.
    if (SameKeyTipText(tip, Typed)) {
      if (!b->Visible() || !b->Enabled()) continue;
      match.Target = b;
      match.Partial = false;
      return match;
    }
    if (tip.empty()) continue;
    // Example with tips FP, FO and H: typing F leaves FP and FO (Partial) and hides H. Typing FO
    // then hides FP and returns FO.
    if (KeyTipStartsWith(tip, Typed)) match.Partial = true;
    else b->HideKeyTip();
  }
  return match;
}
