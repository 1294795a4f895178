#include "TCompactButton.h"

#include "ui/Messages.h"
#include "ui/TApplication.h"

TCompactButton::TCompactButton(TComponent* AOwner) : TAdvGlowButton(AOwner) {
  SetLayout(blGlyphTop);
  SetDropDownButton(true);
  SetDropDownPosition(dpBottom);
  // Unsplit: the whole face is the drop-down part's.
  SetDropDownSplit(false);
  // A press anywhere opens the drop-down, which is a click of the button.
  OnDropDown = [this](TObject*) { Click(); };
  SetVisible(false);
}

void TCompactButton::WndProc(TMessage& M) {
  // Enter on the focused button: the glow button's keyboard push does not
  // run for an unsplit drop-down, so it clicks here.
  if (M.Msg == CM_DIALOGKEY && M.WParam == VK_RETURN && DefaultActive() && CanFocus() && Application &&
      !Application->Windows().IsKeyDown(VK_SHIFT) && !Application->Windows().IsKeyDown(VK_CONTROL) &&
      !(M.LParam & KF_ALTDOWN_LPARAM)) {
    M.Result = 1;
    Click();
    return;
  }
  TAdvGlowButton::WndProc(M);
}

void TCompactButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TAdvGlowButton::MouseDown(Button, Shift, X, Y);
  // The press clicked through the drop-down; its release must not click
  // again.
  if (IsAlive(alive) && Button == mbLeft) SetStateFlag(csClicked, false);
}

void TCompactButton::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (Key == VK_F4) {
    const auto alive = AliveToken();
    Click();
    if (!IsAlive(alive)) return;
  }
  TAdvGlowButton::KeyDown(Key, Shift);
}
