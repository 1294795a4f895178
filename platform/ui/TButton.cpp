/*
 * The push button's behaviour: mouse and Space presses set a pressed/inside pair that drives
 * painting, and a click first hands the button's modal result to its form, then runs the inherited
 * click. Dialog keys sent by the form click it when Enter targets it or it is the cancel button.
 * Focus changes decide which button Enter targets: a focused button takes it, otherwise the
 * default button keeps it.
 */
#include "TButton.h"

#include "TApplication.h"

TButton::TButton(TComponent* AOwner) : TCustomControl(AOwner) {
  // At 75 by 25, csCaptureMouse and csClickEvents make TControl capture the mouse on a left press
  // and click on a release inside the client rect.
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
  SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csOpaque});
}

void TButton::SetDefault(bool Value) {
  default_ = Value;
  // Making the button default also makes it the Enter target at once; the next focus change works
  // it out again.
  active_ = Value;
  Invalidate();
}

void TButton::Click() {
  // The form's modal result is set before the inherited click runs OnClick or the action.
  if (TCustomForm* form = ParentForm()) form->SetModalResult(modalResult_);
  TCustomControl::Click();
}

void TButton::SetPressed(bool Pressed, bool Inside) {
  // Skips the repaint when nothing changed, such as a mouse move that stays inside.
  if (pressed_ == Pressed && inside_ == Inside) return;
  pressed_ = Pressed;
  inside_ = Inside;
  Invalidate();
}

void TButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (CanFocus()) SetFocus();
    SetPressed(true, true);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TButton::MouseMove(TShiftState Shift, int X, int Y) {
  // Dragging out clears inside_, so Pressed() turns false and the face pops up; coming back in
  // presses it again.
  if (pressed_) SetPressed(true, ClientRect().Contains({X, Y}));
  TCustomControl::MouseMove(Shift, X, Y);
}

void TButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) SetPressed(false, false);
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TButton::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (Key == VK_SPACE) {
    spaceDown_ = true;
    SetPressed(true, true);
  }
  TCustomControl::KeyDown(Key, Shift);
}

void TButton::KeyUp(uint16_t& Key, TShiftState Shift) {
  // spaceDown_ means the Space press began on this button, so a stray key-up clicks nothing.
  if (Key == VK_SPACE && spaceDown_) {
    spaceDown_ = false;
    SetPressed(false, false);
    auto alive = AliveToken();
    Click();
    // Click may free the button, for example by closing its form; the inherited KeyUp must not
    // then run.
    if (!IsAlive(alive)) return;
  }
  TCustomControl::KeyUp(Key, Shift);
}

void TButton::WndProc(TMessage& M) {
  switch (M.Msg) {
    case CM_DIALOGKEY:
      // Enter clicks only the active button and Escape only the cancel one; CanFocus leaves out
      // hidden or disabled buttons, and Result 1 marks the key as used.
      if (((M.WParam == VK_RETURN && active_) || (M.WParam == VK_ESCAPE && cancel_)) && CanFocus()) {
        Click();
        M.Result = 1;
        return;
      }
      break;
    case CM_DIALOGCHAR:
      if (IsAccel(static_cast<char32_t>(M.WParam), Caption()) && CanFocus()) {
        Click();
        M.Result = 1;
        return;
      }
      break;
    case CM_FOCUSCHANGED: {
      auto* focused = reinterpret_cast<TWinControl*>(M.LParam);
      bool wasActive = active_;
      // With OK as default and focus on Cancel, Cancel is active and OK is not; once focus moves
      // to a non-button, OK is active again.
      active_ = dynamic_cast<TButton*>(focused) ? focused == this : default_;
      if (wasActive != active_) Invalidate();
      return;
    }
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      hot_ = M.Msg == CM_MOUSEENTER;
      Invalidate();
      return;
    case WM_KILLFOCUS:
      // Losing focus mid-press drops the press without a click; break lets the inherited handler
      // see the message too.
      spaceDown_ = false;
      SetPressed(false, false);
      break;
    default: break;
  }
  TCustomControl::WndProc(M);
}

void TButton::Paint() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  bool down = Pressed();
  bool enabled = Enabled();
  // A face of two bands in the system's light greys, a darker outline.
  TColor top = !enabled ? RGB(244, 244, 244) : down ? RGB(229, 244, 252) : hot_ ? RGB(234, 246, 253) : RGB(242, 242, 242);
  TColor bottom = !enabled ? RGB(244, 244, 244) : down ? RGB(196, 229, 246) : hot_ ? RGB(190, 230, 253) : RGB(221, 221, 221);
  TColor border = !enabled ? RGB(173, 178, 181) : down || hot_ ? RGB(60, 127, 177) : active_ ? RGB(51, 153, 255) : RGB(112, 112, 112);
  // The corners outside the rounded outline show the parent's colour.
  c->Brush()->SetColor(Parent() ? Parent()->Color() : clBtnFace);
  c->FillRect(r);
  c->Brush()->SetColor(top);
  // At height 25 the top band fills rows 1 to 11 and the bottom band starts at row 12.
  c->FillRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Top + r.Height() / 2});
  c->Brush()->SetColor(bottom);
  c->FillRect({r.Left + 1, r.Top + r.Height() / 2, r.Right - 1, r.Bottom - 1});
  c->Pen()->SetColor(border);
  c->Brush()->SetStyle(bsClear);
  c->RoundRect(r.Left, r.Top, r.Right, r.Bottom, 4, 4);
  c->Font()->Assign(Font());
  if (!enabled) c->Font()->SetColor(clGrayText);
  TRect text = r;
  // A pressed face shifts the caption one pixel right and down.
  if (down) text = text.Offset(1, 1);
  c->DrawText(Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (Focused()) {
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetStyle(psDot);
    c->Rectangle(r.Inflate(-3, -3));
    c->Pen()->SetStyle(psSolid);
  }
}

TAccessibleRole TButton::AccessibleRole(int Item) const {
  // Item < 0 means the button itself, not a part of it.
  return Item < 0 ? TAccessibleRole::PushButton : TCustomControl::AccessibleRole(Item);
}

std::vector<TAccessibleAction> TButton::AccessibleActions(int Item) const {
  std::vector<TAccessibleAction> actions = TCustomControl::AccessibleActions(Item);
  // A button is pressed for its modal result even without a handler.
  if (Item < 0 && (actions.empty() || actions.front() != TAccessibleAction::Press))
    actions.insert(actions.begin(), TAccessibleAction::Press);
  return actions;
}
