#include "TWindowManager.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "TApplication.h"
#include "TCustomForm.h"
#include "TWinControl.h"
#include "graphics/TPaintContext.h"
#include "graphics/TBitmap.h"

struct TWindowManager::Window {
  // The window's control detaches it before it goes (DestroyHandle).
  TWinControl* control = nullptr;
  THostWindow host = 0;
  std::unique_ptr<TBitmap> buffer;
  bool scheduled = false;
  bool cursorInside = false;
  TCursor cursor = crDefault;
  THostWindowKind kind = hwkFramed;
};

namespace {

bool IsChildWindow(const TControl* c, const TWinControl** out) {
  auto* w = dynamic_cast<const TWinControl*>(c);
  if (!w || w->IsTopLevel()) return false;
  *out = w;
  return true;
}

// The part of Control's client area that shows: inside every parent, not
// under a windowed sibling above it (or above a parent), and not under
// its own windowed children.
// The area a child window covers in its parent: its rectangle, or its shape.
TRegion Footprint(const TWinControl* Window) {
  if (const TRegion* shape = Window->WindowRgn()) return shape->Translated(Window->Left(), Window->Top());
  return TRegion(Window->BoundsRect());
}

TRegion VisibleRegion(const TWinControl* Control) {
  TRegion r(Control->ClientRect());
  if (const TRegion* shape = Control->WindowRgn()) r = r.Intersected(*shape);
  for (int i = 0; i < Control->ControlCount(); ++i) {
    const TWinControl* w;
    if (IsChildWindow(Control->Controls(i), &w) && w->Visible()) r = r.Subtracted(Footprint(w));
  }
  TPoint off;
  const TWinControl* cur = Control;
  while (!cur->IsTopLevel()) {
    const TWinControl* p = cur->Parent();
    if (!p->Visible()) return TRegion();
    off = off + TPoint{cur->Left(), cur->Top()};
    r = r.Intersected(TRegion(p->ClientRect().Offset(-off.X, -off.Y)));
    bool above = false;
    for (int i = 0; i < p->ControlCount(); ++i) {
      TControl* s = p->Controls(i);
      if (s == cur) {
        above = true;
        continue;
      }
      const TWinControl* w;
      if (above && IsChildWindow(s, &w) && w->Visible()) r = r.Subtracted(Footprint(w).Translated(-off.X, -off.Y));
    }
    cur = p;
  }
  return r;
}

intptr_t ShiftToMouseKeys(TShiftState s) {
  intptr_t k = 0;
  if (s.Contains(ssShift)) k |= MK_SHIFT;
  if (s.Contains(ssCtrl)) k |= MK_CONTROL;
  if (s.Contains(ssLeft)) k |= MK_LBUTTON;
  if (s.Contains(ssRight)) k |= MK_RBUTTON;
  if (s.Contains(ssMiddle)) k |= MK_MBUTTON;
  return k;
}

TCursor CursorForHitTest(int code) {
  switch (code) {
    case HTLEFT:
    case HTRIGHT: return crSizeWE;
    case HTTOP:
    case HTBOTTOM: return crSizeNS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return crSizeNWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return crSizeNESW;
    default: return crDefault;
  }
}

// The non-client messages of the left, right and middle buttons.
constexpr uint32_t kNonClientDown[] = {WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
constexpr uint32_t kNonClientUp[] = {WM_NCLBUTTONUP, WM_NCRBUTTONUP, WM_NCMBUTTONUP};
constexpr uint32_t kNonClientDoubleClick[] = {WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDBLCLK, WM_NCMBUTTONDBLCLK};

bool IsLockKey(uint16_t key) { return key == VK_CAPITAL || key == VK_NUMLOCK || key == VK_SCROLL; }

constexpr uint8_t kKeyDown = 0x80;
constexpr uint8_t kKeyToggled = 0x01;

}  // namespace

TWindowManager::TWindowManager(IHost& Host) : host_(Host) {
  host_.SetAccessibleTree(&accessibility_);
  // What widgets draw off screen is as dense as the screen, and then as
  // the window being painted.
  TBitmap::SetScreenScale(host_.DevicePixelRatio(0));
}
TWindowManager::~TWindowManager() { host_.SetAccessibleTree(nullptr); }

TWindowManager::Window* TWindowManager::Find(const TWinControl* TopLevel) const {
  for (const auto& w : windows_)
    if (w->control == TopLevel) return w.get();
  return nullptr;
}

TWindowManager::Window* TWindowManager::Find(THostWindow Host) const {
  for (const auto& w : windows_)
    if (w->host == Host) return w.get();
  return nullptr;
}

THostWindow TWindowManager::Attach(TWinControl* TopLevel, const THostWindowParams& Params) {
  auto w = std::make_unique<Window>();
  w->control = TopLevel;
  w->host = host_.CreateWindow(Params);
  w->kind = Params.Kind;
  THostWindow id = w->host;
  windows_.push_back(std::move(w));
  return id;
}

void TWindowManager::Detach(TWinControl* TopLevel) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w->control == TopLevel; });
  if (it == windows_.end()) return;
  THostWindow host = (*it)->host;
  windows_.erase(it);
  if (mouseGrab_ == host) mouseGrab_ = 0;
  host_.DestroyWindow(host);
  ControlRemoved(TopLevel);
  if (activeForm_ == TopLevel) activeForm_.Reset();
}

TWinControl* TWindowManager::TopLevelOf(THostWindow HostWin) const {
  Window* w = Find(HostWin);
  return w ? w->control : nullptr;
}

std::vector<TWinControl*> TWindowManager::TopLevels() const {
  std::vector<TWinControl*> out;
  for (const auto& w : windows_) out.push_back(w->control);
  return out;
}

void TWindowManager::ControlRemoved(TControl* Control) {
  // A control that is going away is no longer reached through the
  // handles; this is for one that lives on outside its window.
  auto* tree = dynamic_cast<TWinControl*>(Control);
  auto within = [&](const TControl* c) { return c && (c == Control || (tree && tree->ContainsControl(c))); };
  if (within(capture_.Get())) SetCaptureControl(nullptr);
  if (within(mouseControl_.Get())) mouseControl_.Reset();
  if (within(focus_.Get())) focus_.Reset();
  if (within(keyboardGrab_.Get())) keyboardGrab_.Reset();
}

void TWindowManager::ScheduleRepaint(TWinControl* TopLevel) {
  if (Window* w = Find(TopLevel)) w->scheduled = true;
}

void TWindowManager::PaintPending() {
  for (size_t i = 0; i < windows_.size(); ++i)
    if (windows_[i]->scheduled) PaintWindow(windows_[i]->control);
}

TBitmap* TWindowManager::BackBuffer(const TWinControl* TopLevel) const {
  Window* w = Find(TopLevel);
  return w ? w->buffer.get() : nullptr;
}

void TWindowManager::PaintWindow(TWinControl* TopLevel) {
  Window* w = Find(TopLevel);
  if (!w) return;
  w->scheduled = false;
  if (!TopLevel->Showing() || TopLevel->Width() <= 0 || TopLevel->Height() <= 0) return;
  const double ratio = host_.DevicePixelRatio(w->host);
  TBitmap::SetScreenScale(ratio);
  if (!w->buffer) w->buffer = std::make_unique<TBitmap>();
  // A window on a screen of another density is drawn anew, all of it.
  if (w->buffer->Scale() != ratio || w->buffer->Width() != TopLevel->Width() ||
      w->buffer->Height() != TopLevel->Height()) {
    w->buffer->SetScale(ratio);
    w->buffer->SetSize(TopLevel->Width(), TopLevel->Height());
    TopLevel->NotifyChildrenShowing();
    w->scheduled = false;
  }
  TRegion dirty;
  PaintTree(*w, TopLevel, {0, 0}, dirty);
  w->buffer->EndPainting();
  if (!dirty.IsEmpty()) host_.Present(w->host, *w->buffer, dirty);
}

void TWindowManager::PaintTree(Window& W, TWinControl* Control, TPoint Offset, TRegion& Dirty) {
  if (!Control->Visible()) return;
  if (!Control->updateRegion_.IsEmpty()) {
    TRegion clip = Control->updateRegion_.Intersected(VisibleRegion(Control));
    bool erase = Control->eraseRequested_;
    Control->updateRegion_.Clear();
    Control->eraseRequested_ = false;
    if (!clip.IsEmpty()) {
      TPaintContext dc(*W.buffer, Offset, clip);
      ++paintCount_;
      Application->Guarded([&] {
        if (erase) Control->Perform(WM_ERASEBKGND, reinterpret_cast<intptr_t>(dc.Handle()));
        Control->Perform(WM_PAINT, reinterpret_cast<intptr_t>(dc.Handle()));
      });
      Dirty = Dirty.United(clip.Translated(Offset.X, Offset.Y));
    }
  }
  std::vector<TWinControl*> children;
  for (int i = 0; i < Control->ControlCount(); ++i) {
    const TWinControl* c;
    if (IsChildWindow(Control->Controls(i), &c)) children.push_back(const_cast<TWinControl*>(c));
  }
  for (TWinControl* c : children)
    if (Control->ContainsControl(c)) PaintTree(W, c, Offset + TPoint{c->Left(), c->Top()}, Dirty);
}

void TWindowManager::SetCaptureControl(TControl* Control) {
  TControl* old = capture_.Get();
  if (old == Control) return;
  capture_ = Control;
  UpdateMouseGrab();
  // The loser learns it lost the mouse; LParam names the new holder.
  if (old) old->Perform(WM_CAPTURECHANGED, 0, reinterpret_cast<intptr_t>(Control));
}

TWindowManager::Window* TWindowManager::WindowHolding(TControl* Control) const {
  while (Control && Control->Parent() &&
         !(dynamic_cast<TWinControl*>(Control) && static_cast<TWinControl*>(Control)->IsTopLevel()))
    Control = Control->Parent();
  return Control ? Find(dynamic_cast<TWinControl*>(Control)) : nullptr;
}

void TWindowManager::UpdateMouseGrab() {
  THostWindow want = 0;
  if (Window* w = WindowHolding(capture_.Get()); w && w->kind != hwkPopup && w->kind != hwkMenu) want = w->host;
  if (want == mouseGrab_) return;
  if (mouseGrab_) host_.SetMouseGrab(mouseGrab_, false);
  mouseGrab_ = want;
  if (!want || host_.SetMouseGrab(want, true)) return;
  // Another client holds the pointer: the holder loses the capture at
  // once, as it would to another window taking it.
  mouseGrab_ = 0;
  SetCaptureControl(nullptr);
}

void TWindowManager::CancelModes() {
  TWeak<TControl> holder = capture_.Get();
  TWeak<TWinControl> focus = focus_.Get();
  if (holder) holder->Perform(WM_CANCELMODE);
  if (focus && focus != holder.Get()) focus->Perform(WM_CANCELMODE);
}

TPoint TWindowManager::CursorPos() const { return host_.CursorPos(); }

int16_t TWindowManager::GetKeyState(uint16_t Key) const {
  if (Key >= keyState_.size()) return 0;
  uint8_t s = keyState_[Key];
  return static_cast<int16_t>(((s & kKeyDown) ? 0x8000 : 0) | (s & kKeyToggled));
}

void TWindowManager::SetKeyState(uint16_t Key, bool Down, bool AutoRepeat) {
  if (Key == 0 || Key >= keyState_.size()) return;
  uint8_t& s = keyState_[Key];
  if (Down && !(s & kKeyDown) && !AutoRepeat && IsLockKey(Key)) s ^= kKeyToggled;
  s = Down ? (s | kKeyDown) : (s & ~kKeyDown);
}

void TWindowManager::SyncKeyState(TShiftState Shift, bool Buttons) {
  SetKeyState(VK_SHIFT, Shift.Contains(ssShift));
  SetKeyState(VK_CONTROL, Shift.Contains(ssCtrl));
  SetKeyState(VK_MENU, Shift.Contains(ssAlt));
  if (!Buttons) return;
  SetKeyState(VK_LBUTTON, Shift.Contains(ssLeft));
  SetKeyState(VK_RBUTTON, Shift.Contains(ssRight));
  SetKeyState(VK_MBUTTON, Shift.Contains(ssMiddle));
}

TWinControl* TWindowManager::HitTestWindow(TWinControl* Root, TPoint Screen, bool AllowDisabled) const {
  for (int i = Root->ControlCount() - 1; i >= 0; --i) {
    const TWinControl* cw;
    if (!IsChildWindow(Root->Controls(i), &cw)) continue;
    auto* w = const_cast<TWinControl*>(cw);
    if (!w->Visible() || (!w->Enabled() && !AllowDisabled)) continue;
    const TPoint p = w->ScreenToClient(Screen);
    if (!w->ClientRect().Contains(p) || (w->WindowRgn() && !w->WindowRgn()->Contains(p))) continue;
    if (TWinControl* hit = HitTestWindow(w, Screen, AllowDisabled)) return hit;
  }
  if (!Root->IsTopLevel() && Root->Perform(WM_NCHITTEST, 0, PointToLParam(Screen)) == HTTRANSPARENT) return nullptr;
  return Root;
}

int TWindowManager::FrameZoneAt(TWinControl* Top, TPoint Screen) const {
  // A frameless window has no desktop border to resize from: in a band
  // along its outer edges its own hit test is asked before its children,
  // and a resize zone it names there wins.
  constexpr int band = 5;
  TCreateParams p;
  Top->CreateParams(p);
  if (Top->HostWindowKind(p) != hwkFrameless) return HTNOWHERE;
  const TPoint c = Screen - Top->BoundsRect().TopLeft();
  if (c.X >= band && c.Y >= band && c.X < Top->Width() - band && c.Y < Top->Height() - band) return HTNOWHERE;
  const int hit = static_cast<int>(Top->Perform(WM_NCHITTEST, 0, PointToLParam(Screen)));
  return hit >= HTLEFT && hit <= HTBOTTOMRIGHT ? hit : HTNOWHERE;
}

TControl* TWindowManager::FindControlAt(TPoint Screen, bool AllowDisabled) const {
  // Popups lie above forms; later windows above earlier ones.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    TWinControl* top = (*it)->control;
    if (!top->Showing() || !top->BoundsRect().Contains(Screen)) continue;
    if (top->WindowRgn() && !top->WindowRgn()->Contains(Screen - top->BoundsRect().TopLeft())) continue;
    TCreateParams p;
    top->CreateParams(p);
    if (p.ExStyle & WS_EX_TRANSPARENT) continue;
    if (FrameZoneAt(top, Screen) != HTNOWHERE) return top;
    TWinControl* w = HitTestWindow(top, Screen, AllowDisabled);
    if (!w) return nullptr;
    TControl* c = w->ControlAtPos(w->ScreenToClient(Screen), AllowDisabled);
    return c ? c : w;
  }
  return nullptr;
}

void TWindowManager::UpdateMouseControl() {
  bool inside = false;
  for (const auto& w : windows_) inside = inside || w->cursorInside;
  TControl* now = inside ? FindControlAt(lastCursor_, true) : nullptr;
  TControl* old = mouseControl_.Get();
  if (now == old) return;
  mouseControl_ = now;
  if (old) old->Perform(CM_MOUSELEAVE);
  // Unless the leave freed it or moved the mouse control on.
  if (now && mouseControl_ == now) now->Perform(CM_MOUSEENTER);
}

void TWindowManager::DeliverMouse(TControl* Target, uint32_t Msg, TPoint Screen, intptr_t Keys) {
  // A windowless control gets its mouse messages through its parent.
  TControl* receiver = Target;
  if (!dynamic_cast<TWinControl*>(Target)) receiver = Target->Parent();
  if (!receiver) return;
  receiver->Perform(Msg, Keys, PointToLParam(receiver->ScreenToClient(Screen)));
}

bool TWindowManager::AcceptsInput(const TWinControl* TopLevel) const {
  TCustomForm* modal = ModalForm();
  if (!modal) return true;
  return TopLevel == modal || !dynamic_cast<const TCustomForm*>(TopLevel);
}

void TWindowManager::BeginFrameDrag(TWinControl* TopLevel, int Hit) {
  assert(TopLevel && TopLevel->IsTopLevel());
  frameDrag_ = {TopLevel, Hit, lastCursor_, TopLevel->BoundsRect()};
}

TRect TWindowManager::DraggedFrame(const TRect& Start, int Hit, TPoint Delta) {
  constexpr int kMin = 32;
  if (Hit == HTCAPTION) return Start.Offset(Delta.X, Delta.Y);
  TRect r = Start;
  if (Hit == HTLEFT || Hit == HTTOPLEFT || Hit == HTBOTTOMLEFT) r.Left = std::min(r.Left + Delta.X, r.Right - kMin);
  if (Hit == HTRIGHT || Hit == HTTOPRIGHT || Hit == HTBOTTOMRIGHT) r.Right = std::max(r.Right + Delta.X, r.Left + kMin);
  if (Hit == HTTOP || Hit == HTTOPLEFT || Hit == HTTOPRIGHT) r.Top = std::min(r.Top + Delta.Y, r.Bottom - kMin);
  if (Hit == HTBOTTOM || Hit == HTBOTTOMLEFT || Hit == HTBOTTOMRIGHT) r.Bottom = std::max(r.Bottom + Delta.Y, r.Top + kMin);
  return r;
}

bool TWindowManager::FrameDragKey(const THostKeyEvent& E) {
  TWinControl* dragged = frameDrag_.Window.Get();
  if (!dragged) return false;
  if (!E.Down) return true;
  // The arrows move the window's side or sides by 8 pixels (the whole
  // window for a move); Enter keeps the result, Escape goes back.
  constexpr int kStep = 8;
  TPoint by;
  switch (E.Key) {
    case VK_LEFT: by = {-kStep, 0}; break;
    case VK_RIGHT: by = {kStep, 0}; break;
    case VK_UP: by = {0, -kStep}; break;
    case VK_DOWN: by = {0, kStep}; break;
    case VK_ESCAPE: {
      const TRect r = std::exchange(frameDrag_, {}).Bounds;
      dragged->SetBounds(r.Left, r.Top, r.Width(), r.Height());
      return true;
    }
    case VK_RETURN: frameDrag_ = {}; return true;
    default: return true;
  }
  frameDrag_.Start = frameDrag_.Start - by;  // as if the pointer had moved by that much
  const TRect r = DraggedFrame(frameDrag_.Bounds, frameDrag_.Hit, lastCursor_ - frameDrag_.Start);
  dragged->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  return true;
}

void TWindowManager::HostMouse(THostWindow HostWin, const THostMouseEvent& E) {
  if (!Find(HostWin) || !Application) return;
  Application->Guarded([&] { RouteMouse(HostWin, E); });
}

void TWindowManager::RouteMouse(THostWindow HostWin, const THostMouseEvent& E) {
  lastCursor_ = E.Screen;
  if (E.Kind != hmLeave) SyncKeyState(E.Shift, true);
  if (FollowFrameDrag(E)) return;
  Window* win = Find(HostWin);
  THintController& hints = Application->Hints();
  if (E.Kind == hmLeave) {
    win->cursorInside = false;
    UpdateMouseControl();
    hints.MouseMoved(mouseControl_.Get(), E.Screen);
    return;
  }
  win->cursorInside = true;
  SyncOrigin(*win, E.Screen - E.Pos);
  const bool press = E.Kind == hmPress || E.Kind == hmDoubleClick;
  if (press) hints.CancelHint();
  if (!AcceptsInput(win->control)) {
    if (E.Kind == hmMove) hints.MouseMoved(nullptr, E.Screen);
    return;
  }
  // Enter and leave, and the activation a press brings, run handlers that
  // may free controls, this window's too: the target is found after them.
  if (E.Kind == hmMove) {
    UpdateMouseControl();
    hints.MouseMoved(mouseControl_.Get(), E.Screen);
  }
  if (press)
    if (auto* form = dynamic_cast<TCustomForm*>(win->control); form && form != activeForm_) ActivateForm(form);
  win = Find(HostWin);
  if (!win) return;
  const TMouseTarget target = MouseTargetAt(win->control, E.Screen);
  if (E.Kind == hmMove) UpdateCursor(*win, target.Hit);
  // The wheel goes to the window whatever the place.
  if (target.NonClient() && E.Kind != hmWheel) DeliverNonClient(win->control, target.Hit, E);
  else DeliverClient(target.Control, E);
}

bool TWindowManager::FollowFrameDrag(const THostMouseEvent& E) {
  // While the platform moves or resizes a window itself, the pointer moves
  // the window and the next release or press ends it.
  TWinControl* dragged = frameDrag_.Window.Get();
  if (!dragged || E.Kind == hmLeave || E.Kind == hmWheel) return false;
  if (E.Kind == hmMove) {
    const TRect r = DraggedFrame(frameDrag_.Bounds, frameDrag_.Hit, E.Screen - frameDrag_.Start);
    dragged->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  } else {
    frameDrag_ = {};
  }
  return true;
}

void TWindowManager::SyncOrigin(Window& W, TPoint Origin) {
  // A window lies where its events say: the screen point less the point in
  // the window. A desktop's report of the position can be stale (a window
  // manager that reparents the window reports it at 0, 0), the points of
  // an event never are.
  TWinControl* top = W.control;
  if (Origin == top->BoundsRect().TopLeft()) return;
  ApplyHostBounds(top, TRect::Bounds(Origin.X, Origin.Y, top->Width(), top->Height()));
}

TWindowManager::TMouseTarget TWindowManager::MouseTargetAt(TWinControl* Top, TPoint Screen) const {
  // The capture holder takes everything; then a frameless window's resize
  // band; then the window under the point, whose non-client places the
  // top-level window's own hit test names.
  if (TControl* holder = capture_.Get()) return {holder, HTCLIENT};
  if (int zone = FrameZoneAt(Top, Screen); zone != HTNOWHERE) return {Top, zone};
  TWinControl* w = HitTestWindow(Top, Screen, false);
  if (w != Top) return {w, HTCLIENT};
  return {Top, static_cast<int>(Top->Perform(WM_NCHITTEST, 0, PointToLParam(Screen)))};
}

void TWindowManager::UpdateCursor(Window& W, int Hit) {
  TCursor cursor = CursorForHitTest(Hit);
  for (TControl* c = mouseControl_.Get(); c && cursor == crDefault; c = c->Parent()) cursor = c->Cursor();
  if (cursor == W.cursor) return;
  W.cursor = cursor;
  host_.SetCursor(W.host, cursor);
}

void TWindowManager::DeliverNonClient(TWinControl* Top, int Hit, const THostMouseEvent& E) {
  // Outside the client area the window gets the non-client messages of the
  // place, with its hit-test code.
  const intptr_t at = PointToLParam(E.Screen);
  const int button = E.Button == mbLeft ? 0 : E.Button == mbRight ? 1 : 2;
  switch (E.Kind) {
    case hmMove: Top->Perform(WM_NCMOUSEMOVE, Hit, at); return;
    case hmPress: Top->Perform(kNonClientDown[button], Hit, at); return;
    case hmDoubleClick: Top->Perform(kNonClientDoubleClick[button], Hit, at); return;
    case hmRelease: Top->Perform(kNonClientUp[button], Hit, at); return;
    default: return;
  }
}

void TWindowManager::DeliverClient(TControl* Target, const THostMouseEvent& E) {
  const intptr_t keys = ShiftToMouseKeys(E.Shift);
  const bool left = E.Button == mbLeft, right = E.Button == mbRight;
  switch (E.Kind) {
    case hmMove: DeliverMouse(Target, WM_MOUSEMOVE, E.Screen, keys); return;
    case hmPress:
    case hmDoubleClick: {
      const bool dbl = E.Kind == hmDoubleClick && Target->ControlStyle().Contains(csDoubleClicks);
      const uint32_t msg = left    ? (dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN)
                           : right ? (dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN)
                                   : (dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN);
      DeliverMouse(Target, msg, E.Screen, keys);
      return;
    }
    case hmRelease: DeliverMouse(Target, left ? WM_LBUTTONUP : right ? WM_RBUTTONUP : WM_MBUTTONUP, E.Screen, keys); return;
    case hmWheel: {
      // A control that does not take the wheel (Result 0) leaves it to its
      // parent, up to the top-level window.
      const intptr_t wp = (static_cast<intptr_t>(static_cast<int16_t>(E.WheelDelta)) << 16) | (keys & 0xFFFF);
      for (TWeak<TWinControl> cur = dynamic_cast<TWinControl*>(Target); cur;) {
        if (cur->Perform(WM_MOUSEWHEEL, wp, PointToLParam(E.Screen)) != 0 || !cur || cur->IsTopLevel()) return;
        cur = cur->Parent();
      }
      return;
    }
    default: return;
  }
}

void TWindowManager::HostKey(THostWindow HostWin, const THostKeyEvent& E) {
  // The modifiers as the event reports them, then the key itself, which
  // may be one of them.
  SyncKeyState(E.Shift, false);
  SetKeyState(E.Key, E.Down, E.AutoRepeat);
  if (!Application) return;
  // A key handled inside another key's handling (a nested loop) has its
  // own text; the outer key's comes back after it, however this one ends.
  struct TKeyTextScope {
    std::u32string& Text;
    std::u32string Outer;
    ~TKeyTextScope() { Text = std::move(Outer); }
  } scope{keyText_, std::exchange(keyText_, E.Down ? E.Text : std::u32string{})};
  Application->Guarded([&] { RouteKey(HostWin, E); });
}

void TWindowManager::RouteKey(THostWindow HostWin, const THostKeyEvent& E) {
  if (E.Down) Application->Hints().CancelHint();
  if (FrameDragKey(E)) return;
  TWinControl* target = keyboardGrab_.Get();
  if (!target) target = focus_.Get();
  if (!target) target = activeForm_.Get();
  if (!target) target = TopLevelOf(HostWin);
  if (!target) return;
  if (TCustomForm* modal = ModalForm(); modal && target != keyboardGrab_ && !modal->ContainsControl(target)) return;
  const bool alt = E.Shift.Contains(ssAlt);
  const bool sys = alt || E.Key == VK_F10 || E.Key == VK_MENU;
  const intptr_t keyData = 1 | (alt ? KF_ALTDOWN_LPARAM : 0) | (E.AutoRepeat ? intptr_t{1} << 30 : 0);
  if (!E.Down) {
    target->Perform(sys ? WM_SYSKEYUP : WM_KEYUP, E.Key, keyData | (intptr_t{1} << 31));
    return;
  }
  auto alive = target->AliveToken();
  if (target->Perform(sys ? CN_SYSKEYDOWN : CN_KEYDOWN, E.Key, keyData) != 0 || !IsAlive(alive)) return;
  target->Perform(sys ? WM_SYSKEYDOWN : WM_KEYDOWN, E.Key, keyData);
  for (char32_t ch : E.Text) {
    if (!IsAlive(alive)) return;
    if (ch < 0x20 && ch != 8 && ch != 9 && ch != 13 && ch != 27) continue;
    if (target->Perform(alt ? CN_SYSCHAR : CN_CHAR, static_cast<intptr_t>(ch), keyData) != 0) continue;
    if (IsAlive(alive)) target->Perform(alt ? WM_SYSCHAR : WM_CHAR, static_cast<intptr_t>(ch), keyData);
  }
}

void TWindowManager::HostCloseRequest(THostWindow HostWin) {
  TWinControl* top = TopLevelOf(HostWin);
  if (!top || !Application || !AcceptsInput(top)) return;
  Application->Guarded([&] { top->Perform(WM_CLOSE); });
}

void TWindowManager::HostGeometryChanged(THostWindow HostWin, const TRect& Bounds, THostShowState State) {
  Window* w = Find(HostWin);
  if (!w || !Application) return;
  TWinControl* top = w->control;
  Application->Guarded([&] {
    bool stateChanged = false;
    if (auto* form = dynamic_cast<TCustomForm*>(top)) {
      TWindowState ws = State == hssMaximized ? wsMaximized : State == hssMinimized ? wsMinimized : wsNormal;
      stateChanged = form->WindowState() != ws;
      form->SyncWindowState(ws);
    }
    // A new state is told by WM_SIZE of its kind even when the size stays.
    if (stateChanged && Bounds.Width() == top->Width() && Bounds.Height() == top->Height()) top->SendSize();
    ApplyHostBounds(top, Bounds);
  });
}

void TWindowManager::ApplyHostBounds(TWinControl* Top, const TRect& Bounds) {
  const bool moved = Bounds.Left != Top->left_ || Bounds.Top != Top->top_;
  const bool resized = Bounds.Width() != Top->width_ || Bounds.Height() != Top->height_;
  if (!moved && !resized) return;
  Top->left_ = Bounds.Left;
  Top->top_ = Bounds.Top;
  Top->width_ = Bounds.Width();
  Top->height_ = Bounds.Height();
  if (resized) Top->InvalidateRect(Top->ClientRect(), true);
  Top->BoundsChanged(moved, resized);
}

void TWindowManager::HostActivated(THostWindow HostWin, bool Active) {
  auto* form = dynamic_cast<TCustomForm*>(TopLevelOf(HostWin));
  if (!form || !Application) return;
  if (Active) {
    const bool stale = IsStaleActivation(form);
    hostActive_ = form;
    if (stale) return;
  } else if (hostActive_ == form) {
    hostActive_.Reset();
    // Deactivated before the request for it that is still to be answered:
    // the host reports it active again.
    if (IsRequested(form)) return;
  }
  Application->Guarded([&] {
    if (Active) {
      TCustomForm* modal = ModalForm();
      ActivateForm(modal && modal != form ? modal : form);
    } else if (activeForm_ == form) {
      Application->Hints().CancelHint();
      CancelModes();
      // The keys held now go up elsewhere, unseen; a lock keeps its state.
      for (uint8_t& s : keyState_) s &= kKeyToggled;
      if (activeForm_ != form) return;
      activeForm_.Reset();
      TWeak<TCustomForm> deactivated = form;
      SetFocus(nullptr);
      if (deactivated) form->Perform(WM_ACTIVATE, 0);
    }
  });
}

// A display reports activations in its own time, and a window may be
// reported active twice (once when another window unmaps, once on the
// request). While a request is outstanding, a report for any other form
// is such a late one and changes nothing, and so is one for a form asked
// for before the newest request, and a report that a form asked for lost
// the activation (it came before the request); reports after every
// request was answered or had its time are the user's doing and followed.
bool TWindowManager::IsStaleActivation(TCustomForm* Form) {
  if (!IsRequested(Form) && activationRequests_.empty()) return false;
  auto it = std::find_if(activationRequests_.begin(), activationRequests_.end(),
                         [&](const TActivationRequest& r) { return r.Form == Form; });
  if (it == activationRequests_.end()) return true;
  const bool superseded = it + 1 != activationRequests_.end();
  activationRequests_.erase(activationRequests_.begin(), it + 1);
  return superseded;
}

bool TWindowManager::IsRequested(TCustomForm* Form) {
  const int64_t now = Application ? Application->Now() : 0;
  std::erase_if(activationRequests_, [&](const TActivationRequest& r) {
    return !r.Form || now - r.At > kActivationReportMs;
  });
  return std::any_of(activationRequests_.begin(), activationRequests_.end(),
                     [&](const TActivationRequest& r) { return r.Form == Form; });
}

void TWindowManager::HostCaptureLost(THostWindow HostWin) {
  Window* w = WindowHolding(capture_.Get());
  if (!w || w->host != HostWin || !Application) return;
  if (mouseGrab_ == HostWin) mouseGrab_ = 0;
  Application->Guarded([&] { SetCaptureControl(nullptr); });
}

void TWindowManager::HostSystemCommand(THostWindow HostWin, int Command, TPoint Screen) {
  // The window carries it out, or refuses it, as it does its own.
  auto* form = dynamic_cast<TCustomForm*>(TopLevelOf(HostWin));
  if (!form || !Application) return;
  Application->Guarded([&] { form->Perform(WM_SYSCOMMAND, Command, PointToLParam(Screen)); });
}

void TWindowManager::HostDensityChanged(THostWindow HostWin) {
  Window* w = Find(HostWin);
  if (!w || !Application) return;
  Application->Guarded([&] { w->control->NotifyChildrenShowing(); });
}

namespace {
// Control and every control inside it, down to the windows of their own,
// hear Msg; a control freed by a handler is skipped.
void SendToTree(TControl& Control, uint32_t Msg) {
  const auto alive = Control.AliveToken();
  Control.Perform(Msg);
  auto* parent = dynamic_cast<TWinControl*>(&Control);
  if (!parent || !IsAlive(alive)) return;
  std::vector<TWeak<TControl>> children;
  for (int i = 0; i < parent->ControlCount(); ++i) children.emplace_back(parent->Controls(i));
  for (const TWeak<TControl>& c : children) {
    TControl* child = c.Get();
    auto* window = dynamic_cast<TWinControl*>(child);
    if (child && !(window && window->IsTopLevel())) SendToTree(*child, Msg);
  }
}
}  // namespace

void TWindowManager::HostSettingsChanged(THostWindow HostWin) {
  Window* w = Find(HostWin);
  if (!w || !Application) return;
  Application->Guarded([&] { SendToTree(*w->control, CM_SYSFONTCHANGED); });
}

std::optional<TRect> TWindowManager::HostMaximizedBounds(THostWindow HostWin) {
  auto* form = dynamic_cast<TCustomForm*>(TopLevelOf(HostWin));
  if (!form || !Application) return std::nullopt;
  std::optional<TRect> bounds;
  Application->Guarded([&] { bounds = form->MaximizedBounds(); });
  return bounds;
}

void TWindowManager::HostModalLoop(THostWindow) {
  if (Application) Application->ProcessPending();
}

void TWindowManager::HostFailure(std::exception_ptr Failure) {
  if (Application) Application->Guarded([&] { std::rethrow_exception(Failure); });
}

void TWindowManager::ActivateForm(TCustomForm* Form) {
  TCustomForm* old = activeForm_.Get();
  if (old == Form) return;
  activeForm_ = Form;
  if (old) old->Perform(WM_ACTIVATE, 0);
  if (Form && activeForm_ == Form) {
    if (Form->HandleAllocated()) {
      // The host reports nothing for a window it has active already,
      // unless it was asked for another one in between.
      if (hostActive_ != Form || !activationRequests_.empty()) activationRequests_.push_back({Form, Application ? Application->Now() : 0});
      host_.Activate(Form->HostWindow());
    }
    Form->Perform(WM_ACTIVATE, 1);
  }
}

void TWindowManager::SetFocus(TWinControl* Control) {
  TWeak<TWinControl> old = focus_.Get();
  if (old == Control) return;
  focus_ = Control;
  if (old) old->Perform(WM_KILLFOCUS, reinterpret_cast<intptr_t>(Control));
  // Unless the loser's handler freed the control or moved the focus on.
  if (Control && focus_ == Control) Control->Perform(WM_SETFOCUS, reinterpret_cast<intptr_t>(old.Get()));
  if (Control && focus_ == Control) Control->NotifyAccessible(TAccessibleEvent::Focus);
}

void TWindowManager::SetKeyboardGrab(TWinControl* Control) { keyboardGrab_ = Control; }

void TWindowManager::PushModal(TCustomForm* Form) {
  std::erase_if(modal_, [](const TWeak<TCustomForm>& m) { return !m; });
  modal_.push_back(Form);
}

void TWindowManager::PopModal(TCustomForm* Form) {
  std::erase_if(modal_, [&](const TWeak<TCustomForm>& m) { return !m || m == Form; });
}

TCustomForm* TWindowManager::ModalForm() const {
  for (auto it = modal_.rbegin(); it != modal_.rend(); ++it)
    if (TCustomForm* form = it->Get()) return form;
  return nullptr;
}

TMonitor TWindowManager::PrimaryMonitor() const {
  auto all = host_.Monitors();
  for (const TMonitor& m : all)
    if (m.Primary) return m;
  return all.empty() ? TMonitor{{0, 0, 1024, 768}, {0, 0, 1024, 768}, true} : all.front();
}

TMonitor TWindowManager::MonitorFor(const TRect& ScreenRect) const {
  TMonitor best = PrimaryMonitor();
  long bestArea = -1;
  for (const TMonitor& m : host_.Monitors()) {
    TRect i = m.BoundsRect.Intersect(ScreenRect);
    long area = static_cast<long>(i.Width()) * i.Height();
    if (area > bestArea) {
      bestArea = area;
      best = m;
    }
  }
  return bestArea > 0 ? best : PrimaryMonitor();
}
