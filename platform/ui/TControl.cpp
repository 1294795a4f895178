/*
 * The base of every control: each message goes through WindowProc, by default WndProc, which turns
 * mouse messages into Click, DblClick and MouseDown/Move/Up calls and change notices into
 * repaints. Setters skip unchanged values, store the new one, and Perform a CM_ message so
 * subclasses react in their own WndProc. Painting goes through the parent: a control invalidates
 * its bounds there, and moves, resizes and visibility changes realign the parent and refresh the
 * control under the mouse. An optional action link copies an action's caption, enabled state, hint
 * and visibility into the control and runs the action on click; the accessibility answers read the
 * same fields.
 */
#include "TControl.h"

#include <atomic>

#include "Accelerator.h"
#include "TAction.h"
#include "TActionLink.h"
#include "TApplication.h"
#include "TCustomForm.h"
#include "TPopupMenu.h"
#include "TWinControl.h"
#include "core/Exceptions.h"

// Reads only these five flags; any other bit in Keys is ignored.
TShiftState MouseKeysToShift(intptr_t Keys) {
  TShiftState s;
  if (Keys & MK_SHIFT) s.Include(ssShift);
  if (Keys & MK_CONTROL) s.Include(ssCtrl);
  if (Keys & MK_LBUTTON) s.Include(ssLeft);
  if (Keys & MK_RBUTTON) s.Include(ssRight);
  if (Keys & MK_MBUTTON) s.Include(ssMiddle);
  return s;
}

namespace {
// Each control takes the next serial, so no two controls share one.
std::atomic<uint64_t> nextAccessibleSerial{1};
}  // namespace

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), font_(std::make_unique<TFont>()), accessibleSerial_(nextAccessibleSerial++) {
  // WindowProc may be replaced to intercept messages; Perform always calls it, so a replacement
  // sees the change notices too.
  WindowProc = [this](TMessage& m) { WndProc(m); };
  // Every font change, including one copied from the parent, comes back through FontChanged.
  font_->OnChange = [this](TObject*) { FontChanged(); };
}

TControl::~TControl() {
  Destroying();
  // Kills this control's timers so none is delivered to it once it is freed.
  if (Application) Application->KillTimers(this);
  actionLink_.reset();
  if (parent_) parent_->RemoveControl(this);
}

// Result starts at 0, which is the answer for a message nobody handles.
intptr_t TControl::Perform(uint32_t Msg, intptr_t WParam, intptr_t LParam) {
  TMessage m{Msg, WParam, LParam, 0};
  WindowProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& M) {
  switch (M.Msg) {
    case WM_LBUTTONDOWN:
    // A double-click message counts as a press with ssDouble added.
    case WM_LBUTTONDBLCLK: HandleMouseDown(M, mbLeft); return;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: HandleMouseDown(M, mbRight); return;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: HandleMouseDown(M, mbMiddle); return;
    case WM_LBUTTONUP: HandleMouseUp(M, mbLeft); return;
    case WM_RBUTTONUP: HandleMouseUp(M, mbRight); return;
    case WM_MBUTTONUP: HandleMouseUp(M, mbMiddle); return;
    case WM_MOUSEMOVE: {
      TPoint p = LParamToPoint(M.LParam);
      MouseMove(MouseKeysToShift(M.WParam), p.X, p.Y);
      return;
    }
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
      Changed();
      Invalidate();
      return;
    case CM_FONTCHANGED:
      Changed();
      Invalidate();
      return;
    case CM_PARENTFONTCHANGED:
      // fontFromParent_ brackets the copy so FontChanged, run by the font's OnChange, leaves
      // parentFont_ on; any other font change turns it off.
      if (parentFont_ && parent_) {
        fontFromParent_ = true;
        font_->Assign(parent_->Font());
        fontFromParent_ = false;
      }
      return;
    case CM_PARENTCOLORCHANGED:
      if (parentColor_ && parent_ && color_ != parent_->Color()) {
        // Writing color_ directly, not through SetColor, keeps parentColor_ on.
        color_ = parent_->Color();
        Perform(CM_COLORCHANGED);
      }
      return;
    case CM_PARENTSHOWHINTCHANGED:
      if (parentShowHint_ && parent_) showHint_ = parent_->ShowHint();
      return;
    case CM_HITTEST: M.Result = HTCLIENT; return;
    case WM_CANCELMODE:
    case CM_CANCELMODE:
      // The press in progress ends without a click.
      controlState_.Exclude(csClicked);
      if (MouseCapture()) SetMouseCapture(false);
      return;
    default: break;
  }
  DefaultHandler(M);
}

void TControl::DefaultHandler(TMessage& M) {
  if (M.Msg == WM_NCHITTEST) M.Result = HTCLIENT;
}

void TControl::HandleMouseDown(TMessage& M, TMouseButton Button) {
  TPoint p = LParamToPoint(M.LParam);
  TShiftState shift = MouseKeysToShift(M.WParam);
  bool dbl = M.Msg == WM_LBUTTONDBLCLK || M.Msg == WM_RBUTTONDBLCLK || M.Msg == WM_MBUTTONDBLCLK;
  if (dbl) shift.Include(ssDouble);
  // DblClick may free the control; the token tells whether MouseDown may still run.
  auto alive = AliveToken();
  if (Button == mbLeft) {
    if (controlStyle_.Contains(csCaptureMouse)) SetMouseCapture(true);
    // The second press of a double-click runs DblClick and marks no click, so the pair gives one
    // Click from the first release, not two.
    if (dbl) {
      if (controlStyle_.Contains(csClickEvents)) DblClick();
      if (!IsAlive(alive)) return;
    } else if (controlStyle_.Contains(csClickEvents)) {
      controlState_.Include(csClicked);
    }
  }
  MouseDown(Button, shift, p.X, p.Y);
}

void TControl::HandleMouseUp(TMessage& M, TMouseButton Button) {
  TPoint p = LParamToPoint(M.LParam);
  TShiftState shift = MouseKeysToShift(M.WParam);
  auto alive = AliveToken();
  if (Button == mbLeft) {
    if (controlStyle_.Contains(csCaptureMouse)) SetMouseCapture(false);
    if (controlState_.Contains(csClicked)) {
      controlState_.Exclude(csClicked);
      // A release outside the client rect, after dragging away, ends the press without a click.
      if (ClientRect().Contains(p)) Click();
      if (!IsAlive(alive)) return;
    }
  }
  MouseUp(Button, shift, p.X, p.Y);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}
void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
  else if (actionLink_) actionLink_->Execute(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

void TControl::SetParent(TWinControl* AParent) {
  if (parent_ == AParent) return;
  // Only the direct case is refused; the parent itself must move the control between lists.
  if (AParent == this) throw EPlatformError("A control cannot have itself as its parent");
  if (parent_) parent_->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

TPoint TControl::ClientOrigin() const {
  // Each level adds its offset: at (5, 7) inside a parent whose origin is (100, 200), the result
  // is (105, 207).
  if (!parent_) return {left_, top_};
  return parent_->ClientOrigin() + TPoint{left_, top_};
}

TPoint TControl::ClientToParent(TPoint P, const TWinControl* Ancestor) const {
  const TControl* c = this;
  // Adds offsets up to Ancestor; when Ancestor is not above this control, the walk runs to the
  // top.
  while (c && c != Ancestor) {
    P = P + TPoint{c->left_, c->top_};
    c = c->parent_;
  }
  return P;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Negative sizes become 0.
  AWidth = std::max(0, AWidth);
  AHeight = std::max(0, AHeight);
  if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_) return;
  bool moved = ALeft != left_ || ATop != top_;
  bool resized = AWidth != width_ || AHeight != height_;
  // Invalidates the old area with erase, then the new one; the erase flag is !IsOpaque, so an
  // opaque control's new area is not erased.
  InvalidateControl(visible_, false);
  left_ = ALeft;
  top_ = ATop;
  width_ = AWidth;
  height_ = AHeight;
  InvalidateControl(visible_, controlStyle_.Contains(csOpaque));
  BoundsChanged(moved, resized);
}

void TControl::BoundsChanged(bool Moved, bool Resized) {
  // Resize is not run while the component loads.
  if (Resized && !ComponentState().Contains(csLoading)) Resize();
  if (parent_ && align_ != alNone) parent_->Realign();
  // A move or resize may change which control is under the mouse.
  if (Application) Application->Windows().UpdateMouseControl();
}

void TControl::InvalidateControl(bool IsVisible, bool IsOpaque) {
  if (IsVisible && parent_) parent_->InvalidateRect(BoundsRect(), !IsOpaque);
}

void TControl::SetAlign(TAlign Value) {
  if (align_ == Value) return;
  align_ = Value;
  if (parent_) parent_->Realign();
}

bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

void TControl::SetVisible(bool Value) {
  if (visible_ == Value) return;
  // On hiding, the area is invalidated with erase so the parent repaints what the control covered.
  if (!Value) InvalidateControl(true, false);
  visible_ = Value;
  Perform(CM_VISIBLECHANGED, Value);
  if (Value) InvalidateControl(true, controlStyle_.Contains(csOpaque));
  if (parent_ && align_ != alNone) parent_->Realign();
  if (Application) Application->Windows().UpdateMouseControl();
}

void TControl::SetEnabled(bool Value) {
  if (enabled_ == Value) return;
  enabled_ = Value;
  // A disabled control gives up the mouse capture.
  if (!Value && MouseCapture()) SetMouseCapture(false);
  Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const std::string& Value) {
  if (text_ == Value) return;
  text_ = Value;
  Perform(CM_TEXTCHANGED);
  // With a name of its own, the text is what the control says: its value.
  NotifyAccessible(accessibleName_.empty() ? TAccessibleEvent::NameChanged : TAccessibleEvent::ValueChanged);
}

void TControl::FontChanged() {
  // A font set on the control itself stops it following its parent's font.
  if (!fontFromParent_) parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool Value) {
  if (parentFont_ == Value) return;
  parentFont_ = Value;
  // Turning ParentFont on copies the parent's font at once; turning it off keeps the current font.
  if (Value) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetColor(TColor Value) {
  if (color_ == Value) return;
  color_ = Value;
  // An explicit colour stops it following the parent's colour.
  parentColor_ = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool Value) {
  if (parentColor_ == Value) return;
  parentColor_ = Value;
  if (Value) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetShowHint(bool Value) {
  // Cleared before the equality check, so even setting the same value stops it following the
  // parent.
  parentShowHint_ = false;
  if (showHint_ == Value) return;
  showHint_ = Value;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool Value) {
  if (parentShowHint_ == Value) return;
  parentShowHint_ = Value;
  if (Value) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetCursor(TCursor Value) {
  if (cursor_ == Value) return;
  cursor_ = Value;
  Perform(CM_CURSORCHANGED);
}

void TControl::SetPopupMenu(TPopupMenu* Value) { popupMenu_ = Value; }

void TControl::Invalidate() { InvalidateControl(visible_, controlStyle_.Contains(csOpaque)); }

void TControl::Update() {
  // The parent paints its controls, so Update flushes the parent.
  if (parent_) parent_->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

bool TControl::MouseCapture() const {
  // Capture is held by the window manager, one control at a time.
  return Application && Application->Windows().CaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value) {
  if (!Application || MouseCapture() == Value) return;
  Application->Windows().SetCaptureControl(Value ? this : nullptr);
}

void TControl::SetStateFlag(TControlStateFlag Flag, bool On) {
  if (On) controlState_.Include(Flag); else controlState_.Exclude(Flag);
}

TBasicAction* TControl::Action() const { return actionLink_ ? actionLink_->Action() : nullptr; }

void TControl::SetAction(TBasicAction* Value) {
  if (!Value) {
    actionLink_.reset();
    return;
  }
  if (!actionLink_) actionLink_ = CreateActionLink();
  actionLink_->SetAction(Value);
  // The handler is set again each time; later action changes copy everything in, with no defaults
  // check.
  actionLink_->OnChange = [this](TBasicAction* sender) { ActionChange(sender, false); };
  // While the action is still loading, only the defaults pass below runs.
  ActionChange(Value, Value->ComponentState().Contains(csLoading));
  // Asks for the action's removal notice, which drops the link in Notification.
  Value->FreeNotification(this);
}

std::unique_ptr<TControlActionLink> TControl::CreateActionLink() {
  return std::make_unique<TControlActionLink>(this);
}

void TControl::ActionChange(TBasicAction* Sender, bool CheckDefaults) {
  auto* a = dynamic_cast<TCustomAction*>(Sender);
  if (!a) return;
  // With CheckDefaults, the caption replaces only empty text or text equal to the name, enabled
  // and visible are copied only while still true, and the hint only when empty; so a control
  // loaded disabled stays disabled.
  if (!CheckDefaults || text_.empty() || text_ == Name()) SetCaption(a->Caption());
  if (!CheckDefaults || enabled_) SetEnabled(a->Enabled());
  if (!CheckDefaults || hint_.empty()) SetHint(a->Hint());
  if (!CheckDefaults || visible_) SetVisible(a->Visible());
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (actionLink_ && AComponent == actionLink_->Action()) actionLink_.reset();
}

void TControl::Loaded() {
  TComponent::Loaded();
  // After loading, a linked action fills in only the values left at their defaults.
  if (actionLink_) ActionChange(actionLink_->Action(), true);
}

void TControl::BringToFront() {
  if (!parent_) return;
  auto& list = parent_->controls_;
  // The end of the parent's list counts as the front, so only this control needs repainting.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.push_back(this);
  Invalidate();
}

void TControl::SendToBack() {
  if (!parent_) return;
  auto& list = parent_->controls_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.insert(list.begin(), this);
  // Controls now on top must repaint over it, so the parent's area is invalidated with erase.
  parent_->InvalidateRect(BoundsRect(), true);
}

TCustomForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

TAccessibleRole TControl::AccessibleRole(int) const { return TAccessibleRole::Pane; }

// The name is the accessible name, else the text without its accelerator mark, else the hint.
std::string TControl::AccessibleName(int Item) const {
  if (Item >= 0) return {};
  if (!accessibleName_.empty()) return accessibleName_;
  if (!text_.empty()) return StripAccel(text_);
  return hint_;
}

std::string TControl::AccessibleDescription(int Item) const {
  // The hint serves as description only when it is not already the name.
  if (Item >= 0 || AccessibleName(Item) == hint_) return {};
  return hint_;
}

std::string TControl::AccessibleValue(int) const { return {}; }

TAccessibleStates TControl::AccessibleStates(int) const {
  TAccessibleStates s;
  bool enabled = true;
  // Enabled only when every ancestor is enabled too.
  for (const TControl* c = this; c; c = c->parent_) enabled = enabled && c->enabled_;
  if (enabled) s.Include(TAccessibleState::Enabled);
  if (visible_) s.Include(TAccessibleState::Visible);
  if (Showing()) s.Include(TAccessibleState::Showing);
  return s;
}

TRect TControl::AccessibleRect(int) const { return ClientRect(); }

std::vector<TAccessibleAction> TControl::AccessibleActions(int Item) const {
  // Press is offered only when a click does something.
  if (Item < 0 && (OnClick || actionLink_)) return {TAccessibleAction::Press};
  return {};
}

bool TControl::DoAccessibleAction(int Item, TAccessibleAction Action) {
  // Only Press on the control itself is handled; anything else returns false.
  if (Item >= 0 || Action != TAccessibleAction::Press) return false;
  Click();
  return true;
}

void TControl::SetAccessibleName(const std::string& Value) {
  if (accessibleName_ == Value) return;
  accessibleName_ = Value;
  NotifyAccessible(TAccessibleEvent::NameChanged);
}

void TControl::NotifyAccessible(TAccessibleEvent Event, int Item) {
  if (Application) Application->Windows().Accessibility().Notify(this, Item, Event);
}
