// The face a compact toolbar shows in its page's row: a glow button with
// the compact caption under the compact picture and a drop-down part along
// its bottom. A press anywhere on it, Enter, Space, F4 and its accelerator
// each click it once: its OnClick opens or closes the toolbar's compact
// window.
#pragma once

#include <string>

#include "glowbutton/TAdvGlowButton.h"

class TCompactButton : public TAdvGlowButton {
 public:
  explicit TCompactButton(TComponent* AOwner);
  std::string ClassName() const override { return "TCompactButton"; }
  void WndProc(TMessage& Message) override;

 protected:
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
};
