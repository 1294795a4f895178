/*
 * Pops up a borderless, topmost, shadowed form holding a clone of a toolbar (its first TAdvToolBar
 * child) next to the host toolbar's face, and takes it down again. Popup saves the active form and
 * focus, sizes the window to the clone, places and rounds it, activates it and optionally starts
 * key tips. CloseUp hides it and, by how it closed, gives activation and focus back or steps up to
 * the page's key tips. In key tip mode the window holds the mouse capture and gathers typed
 * letters in typed_ until they name a button or match nothing.
 */
#include "TCompactWindow.h"

#include "KeyTipButtons.h"
#include "TAdvPage.h"
#include "TAdvToolBar.h"
#include "TAdvToolBarPager.h"
#include "TCompactButton.h"
#include "ToolBarGeometry.h"
#include "glowbutton/TAdvCustomGlowButton.h"
#include "graphics/TRegion.h"
#include "keytip/KeyTipText.h"
#include "ui/TApplication.h"

TCompactWindow::TCompactWindow(TComponent* AOwner, TAdvToolBar* Host) : TCustomForm(AOwner), host_(Host) {
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  DoubleBuffered = true;
  SetVisible(false);
}

TCompactWindow::~TCompactWindow() { Destroying(); }

void TCompactWindow::CreateParams(TCreateParams& Params) const {
  TCustomForm::CreateParams(Params);
  Params.ExStyle |= WS_EX_TOPMOST;
  Params.WindowClassStyle |= CS_DROPSHADOW;
}

// Returns nullptr when no child is a TAdvToolBar; Popup and the key tip methods then do nothing.
TAdvToolBar* TCompactWindow::ToolBar() const {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* t = dynamic_cast<TAdvToolBar*>(Controls(i))) return t;
  return nullptr;
}

void TCompactWindow::Popup(bool KeyTips) {
  TAdvToolBar* host = host_.Get();
  TAdvToolBar* clone = ToolBar();
  // Popup on a window already showing is ignored, so repeated presses cannot stack.
  if (!host || !clone || !Application || Visible()) return;
  // Hiding tips, Show, activation and focus can run other code that frees this window, so IsAlive
  // is checked after each before members are touched.
  const auto alive = AliveToken();
  TWindowManager& windows = Application->Windows();
  // The page's toolbar tips give way: the keys go to the window now.
  if (TAdvPage* page = host->Page(); page && page->ToolBarKeyTipsShowing()) page->HideToolBarKeyTips();
  if (!IsAlive(alive)) return;
  // Saved before activation so CloseUp can hand them back.
  returnForm_ = windows.ActiveForm();
  returnFocus_ = windows.Focus();
  const TPoint origin = host->ClientToScreen({0, 0});
  const TRect face = TRect::Bounds(origin.X, origin.Y, host->Width(), host->Height());
  const TSize size{clone->Width(), clone->Height()};
  // Placement is left to CompactWindowPosition, bounded by the work area of the monitor holding
  // the face.
  const TPoint at = CompactWindowPosition(face, size, windows.MonitorFor(face).WorkareaRect);
  SetBounds(at.X, at.Y, size.cx, size.cy);
  // The shape of the toolbar's rounded outline.
  const TRegion shape = TRegion::RoundRect({0, 0, size.cx + 1, size.cy + 1}, 6, 6);
  SetWindowRgn(&shape);
  Show();
  if (!IsAlive(alive) || !Visible()) return;
  windows.ActivateForm(this);
  if (!IsAlive(alive) || !Visible()) return;
  if (TWinControl* first = clone->EdgeFocusControl(false)) first->SetFocus();
  if (IsAlive(alive) && KeyTips && Visible()) ShowKeyTips();
}

void TCompactWindow::CloseUp(TCloseUp How) {
  if (!Visible()) return;
  const auto alive = AliveToken();
  // Read before Hide, because hiding can move the activation; activation and focus return only
  // when this window had them.
  const bool active = Application && Application->Windows().ActiveForm() == this;
  Hide();
  // Deactivated: another window already took the activation, so nothing is handed back.
  if (!IsAlive(alive) || !Application || How == cuDeactivated) return;
  TWindowManager& windows = Application->Windows();
  TAdvToolBar* host = host_.Get();
  if (active) {
    TCustomForm* form = returnForm_.Get();
    // If the saved form is gone, the host's own form is activated instead.
    if (!form && host) form = host->ParentForm();
    if (form && form->Visible()) windows.ActivateForm(form);
    if (!IsAlive(alive)) return;
  }
  // Escape during key tips returns focus to the compact face and reshows the page's toolbar tips,
  // even when this window was not active.
  if (How == cuKeyTips) {
    // One level up: the page's tips, from the compact face.
    if (host && host->Compact())
      if (TCompactButton* face = host->CompactButton(); face->CanFocus()) face->SetFocus();
    if (!IsAlive(alive)) return;
    if (TAdvPage* page = host ? host->Page() : nullptr) page->ShowToolBarKeyTips();
    return;
  }
  if (!active) return;
  TWinControl* focus = returnFocus_.Get();
  // The saved control gets the focus back only if it lies in the form now active.
  if (focus && focus->CanFocus() && focus->ParentForm() == windows.ActiveForm()) focus->SetFocus();
}

void TCompactWindow::WndProc(TMessage& M) {
  switch (M.Msg) {
    case WM_ACTIVATE:
      // Closed once the event that took the activation is over: a press on
      // the compact face then finds the window still open and closes it,
      // rather than opening it again.
      if (!M.WParam && Visible() && Application) Application->PostMessage(this, CloseUpMessage);
      break;
    case CloseUpMessage:
      // If the window was activated again before the posted message arrived, it stays open.
      if (Visible() && Application && Application->Windows().ActiveForm() != this) CloseUp(cuDeactivated);
      return;
    case CM_DIALOGKEY:
      if (M.WParam == VK_ESCAPE) {
        M.Result = 1;
        // Escape with tips showing steps back to the page's tips; otherwise it closes and returns
        // the focus.
        CloseUp(keyTips_ ? cuKeyTips : cuReturn);
        return;
      }
      if (M.WParam == VK_MENU || M.WParam == VK_F10) {
        M.Result = 1;
        CloseUp(cuReturn);
        return;
      }
      break;
    case WM_KEYDOWN:
      // The window itself has the focus when none of its controls can.
      if (keyTips_ && Focused()) {
        KeyTipKey(static_cast<uint16_t>(M.WParam));
        return;
      }
      break;
    case WM_CAPTURECHANGED:
      TCustomForm::WndProc(M);
      // LParam names the control taking the capture; any other control ends the tip mode. The base
      // handler runs first.
      if (keyTips_ && reinterpret_cast<TControl*>(M.LParam) != this) HideKeyTips();
      return;
    default: break;
  }
  TCustomForm::WndProc(M);
}

void TCompactWindow::DoHide() {
  TCustomForm::DoHide();
  // Tips end on every path that hides the window.
  if (keyTips_) HideKeyTips();
}

void TCompactWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (keyTips_) {
    const auto alive = AliveToken();
    HideKeyTips();
    if (!IsAlive(alive)) return;
  }
  TCustomForm::MouseDown(Button, Shift, X, Y);
}

// --- key tips -------------------------------------------------------------------

void TCompactWindow::ShowKeyTips() {
  TAdvToolBar* clone = ToolBar();
  if (!clone || !Application) return;
  // Capture is taken only on entering the mode; calling again while showing only reshows the tips
  // and clears the typed letters.
  if (!keyTips_) Application->Windows().SetCaptureControl(this);
  std::vector<TWeak<TAdvCustomGlowButton>> buttons;
  AddKeyTipButtons(*clone, kwShow, buttons);
  for (const auto& handle : buttons)
    if (TAdvCustomGlowButton* b = handle.Get()) b->ShowKeyTip();
  keyTips_ = true;
  typed_.clear();
}

void TCompactWindow::HideKeyTips() {
  // The mode ends first: giving the mouse back must not end it again.
  keyTips_ = false;
  // Capture is released only if this window still holds it.
  if (Application && Application->Windows().CaptureControl() == this) Application->Windows().SetCaptureControl(nullptr);
  TAdvToolBar* clone = ToolBar();
  if (!clone) return;
  std::vector<TWeak<TAdvCustomGlowButton>> buttons;
  AddKeyTipButtons(*clone, kwHide, buttons);
  for (const auto& handle : buttons)
    if (TAdvCustomGlowButton* b = handle.Get()) b->HideKeyTip();
}

void TCompactWindow::KeyTipKey(uint16_t Key) {
  // The character the key typed, not its code (see the page's tips).
  const std::string letter = Application ? KeyTipLetter(Application->Windows().KeyText()) : std::string{};
  // A key that types no letter ends the tip mode.
  if (letter.empty()) HideKeyTips();
  else KeyTipTyped(letter, Key);
}

void TCompactWindow::KeyTipTyped(const std::string& Letter, uint16_t Key) {
  TAdvToolBar* clone = ToolBar();
  if (!clone) return;
  // Letters accumulate: with tips "FA" and "FB", typing F is partial and waits; then A names FA's
  // button.
  typed_ += Letter;
  std::vector<TWeak<TAdvCustomGlowButton>> buttons;
  AddKeyTipButtons(*clone, kwMatch, buttons);
  const TKeyTipMatch match = MatchKeyTipButtons(buttons, typed_);
  if (TAdvCustomGlowButton* b = match.Target.Get()) {
    TWeak<TAdvCustomGlowButton> target = b;
    // Hiding the tips can free the button, so the weak handle is checked before the push.
    HideKeyTips();
    if (!target) return;
    // Its click closes the window before the button acts.
    b->PushFromKeyTip(Key);
    return;
  }
  // A partial match waits for the next letter.
  if (match.Partial) return;
  const auto alive = AliveToken();
  // No match at all: the tips end and the pager, if the chain reaches one, beeps.
  HideKeyTips();
  if (!IsAlive(alive)) return;
  if (TAdvToolBar* host = host_.Get())
    if (TAdvPage* page = host->Page())
      if (TAdvToolBarPager* pager = page->AdvToolBarPager()) pager->KeyTipBeep();
}
