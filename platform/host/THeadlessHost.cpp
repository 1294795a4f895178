/*
 * Imitates a desktop in memory. Windows are records in a map, with their stacking order in order_,
 * whose back is the top. Callers drive input through MoveMouse, PressMouse, PressKey and similar
 * calls, which become listener calls much as a real desktop's events would. The calls share
 * active_, hover_, an implicit grab_ that lasts from a press until every button is up, an explicit
 * mouseGrab_, and holdsPointer_ while a desktop move runs. Flags such as ResizesMaximized,
 * ReportsActivation, GrantsMouseGrab and DesktopMoves choose which desktop behaviours are
 * imitated.
 */
#include "THeadlessHost.h"

#include <algorithm>
#include <utility>

#include "core/Exceptions.h"
#include "ui/Messages.h"

THeadlessHost::THeadlessHost() {
  // A single 1920x1080 monitor whose work area is 40 pixels shorter; maximised windows take that
  // work area.
  monitors_ = {TMonitor{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}};
}

THeadlessHost::~THeadlessHost() = default;

THostWindow THeadlessHost::CreateWindow(const THostWindowParams& Params) {
  // Ids come from a counter. Since 0 means no window in active_, hover_ and both grabs, the
  // counter must never hand out 0.
  THostWindow id = nextId_++;
  TWindowInfo info;
  info.Params = Params;
  info.Bounds = Params.Bounds;
  info.RestoredBounds = Params.Bounds;
  info.Title = Params.Title;
  windows_[id] = info;
  // A new window starts on top of the stacking order.
  order_.push_back(id);
  return id;
}

void THeadlessHost::DestroyWindow(THostWindow Window) {
  // Clearing every reference keeps later input from reaching a destroyed id. The listener is not
  // told, and no other window is activated.
  windows_.erase(Window);
  order_.erase(std::remove(order_.begin(), order_.end(), Window), order_.end());
  if (active_ == Window) active_ = 0;
  if (hover_ == Window) hover_ = 0;
  if (grab_ == Window) grab_ = 0;
  if (mouseGrab_ == Window) mouseGrab_ = 0;
}

const THeadlessHost::TWindowInfo* THeadlessHost::Info(THostWindow Window) const {
  auto it = windows_.find(Window);
  return it == windows_.end() ? nullptr : &it->second;
}

void THeadlessHost::SetBounds(THostWindow Window, const TRect& Bounds) {
  auto it = windows_.find(Window);
  if (it == windows_.end()) return;
  // A window manager takes other bounds for a maximised window as the
  // program's wish to leave that state.
  if (ResizesMaximized && it->second.State == hssMaximized && Bounds != it->second.Bounds) {
    it->second.State = hssNormal;
    it->second.Bounds = Bounds;
    if (listener_) listener_->HostGeometryChanged(Window, Bounds, hssNormal);
    return;
  }
  it->second.Bounds = Bounds;
  // Only normal and hidden windows update RestoredBounds, so bounds set while maximised or
  // minimised are never the place a window restores to.
  if (it->second.State == hssNormal || it->second.State == hssHidden) it->second.RestoredBounds = Bounds;
}

void THeadlessHost::SetShowState(THostWindow Window, THostShowState State) {
  auto it = windows_.find(Window);
  if (it == windows_.end()) return;
  TWindowInfo& w = it->second;
  THostShowState old = w.State;
  if (old == State) return;
  w.State = State;
  // Hiding sends no geometry event and does not raise. Only hiding the active window changes
  // activation.
  if (State == hssHidden) {
    if (active_ == Window) {
      active_ = 0;
      if (listener_) listener_->HostActivated(Window, false);
      // The desktop hands activation to the topmost window left.
      for (auto o = order_.rbegin(); o != order_.rend(); ++o) {
        const TWindowInfo& next = windows_.at(*o);
        bool activates = next.Params.Kind == hwkFramed || next.Params.Kind == hwkFrameless;
        if (*o != Window && activates && next.State != hssHidden && next.State != hssMinimized) {
          Activate(*o);
          break;
        }
      }
    }
    return;
  }
  if (old == hssHidden) w.PresentsAtMap = w.Presents;
  // A desktop fits a maximised window to the work area and puts a
  // restored one back where it was.
  bool notify = State == hssMinimized || State == hssMaximized || (State == hssNormal && old != hssHidden);
  if (State == hssMaximized && ResizesMaximized) {
    // A window maximised straight from minimised keeps its earlier restore rectangle.
    if (old == hssNormal || old == hssHidden) w.RestoredBounds = w.Bounds;
    w.Bounds = monitors_.empty() ? w.Bounds : monitors_.front().WorkareaRect;
  } else if (State == hssNormal && old != hssHidden && ResizesMaximized) {
    w.Bounds = w.RestoredBounds;
  }
  Raise(Window);
  if (notify && listener_) listener_->HostGeometryChanged(Window, w.Bounds, State);
  bool activates = w.Params.Kind == hwkFramed || w.Params.Kind == hwkFrameless;
  // Showing a hidden framed or frameless window activates it, unless it is shown minimised.
  if (old == hssHidden && activates && State != hssMinimized) Activate(Window);
}

void THeadlessHost::SetTransient(THostWindow Window, THostWindow Owner) {
  if (auto it = windows_.find(Window); it != windows_.end()) it->second.Params.Transient = Owner;
}

void THeadlessHost::SetTitle(THostWindow Window, const std::string& Title) {
  if (auto it = windows_.find(Window); it != windows_.end()) it->second.Title = Title;
}

void THeadlessHost::SetStyle(THostWindow Window, uint32_t Style) {
  if (auto it = windows_.find(Window); it != windows_.end()) it->second.Params.Style = Style;
}

void THeadlessHost::SetIcon(THostWindow Window, std::span<const uint8_t> Image) {
  // Only the icon's byte count is kept.
  if (auto it = windows_.find(Window); it != windows_.end()) it->second.IconBytes = Image.size();
}

void THeadlessHost::SetMask(THostWindow Window, const TRegion* Region) {
  auto it = windows_.find(Window);
  if (it == windows_.end()) return;
  it->second.Masked = Region != nullptr;
  // The mask is in window coordinates, relative to the top-left of Bounds, as WindowAt tests it.
  it->second.Mask = Region ? *Region : TRegion();
}

void THeadlessHost::Present(THostWindow Window, const TBitmap& BackBuffer, const TRegion& Dirty) {
  auto it = windows_.find(Window);
  if (it == windows_.end()) return;
  // This is a pointer to the caller's bitmap, so it is valid only while that bitmap lives.
  it->second.Buffer = &BackBuffer;
  ++it->second.Presents;
}

void THeadlessHost::SetCursor(THostWindow Window, TCursor Cursor) {
  if (auto it = windows_.find(Window); it != windows_.end()) it->second.Cursor = Cursor;
}

void THeadlessHost::Raise(THostWindow Window) {
  auto it = std::find(order_.begin(), order_.end(), Window);
  if (it == order_.end()) return;
  order_.erase(it);
  order_.push_back(Window);
}

void THeadlessHost::Activate(THostWindow Window) {
  auto it = windows_.find(Window);
  // Hidden windows and popups are never activated. The window is raised even when it is already
  // active.
  if (it == windows_.end() || it->second.State == hssHidden) return;
  if (it->second.Params.Kind == hwkPopup) return;
  Raise(Window);
  if (active_ == Window) return;
  THostWindow old = active_;
  active_ = Window;
  // With ReportsActivation off, active_ still changes but nothing is reported.
  if (!listener_ || !ReportsActivation) return;
  if (old) listener_->HostActivated(old, false);
  listener_->HostActivated(Window, true);
}

bool THeadlessHost::SetMouseGrab(THostWindow Window, bool Grab) {
  if (!Grab) {
    if (mouseGrab_ == Window) mouseGrab_ = 0;
    return true;
  }
  // Releasing always succeeds, but it clears the grab only for the window that holds it. Taking a
  // grab fails while a desktop move holds the pointer, when GrantsMouseGrab is off, or for an
  // unknown window.
  if (!GrantsMouseGrab || holdsPointer_ || !windows_.count(Window)) return false;
  mouseGrab_ = Window;
  return true;
}

bool THeadlessHost::TakeSystemMove() {
  // The desktop takes over the pointer only once the left button reads as up. During
  // ClickQuickly(mbLeft) IsKeyDown already reports it up, so holdsPointer_ is set then.
  if (DesktopMoves && !IsKeyDown(VK_LBUTTON)) holdsPointer_ = true;
  return DesktopMoves;
}

bool THeadlessHost::IsKeyDown(uint16_t Key) const {
  // A button counts as down unless ClickQuickly is in the middle of releasing it.
  auto button = [&](TMouseButton B) { return buttons_.count(B) != 0 && quickRelease_ != B; };
  switch (Key) {
    case VK_LBUTTON: return button(mbLeft);
    case VK_RBUTTON: return button(mbRight);
    case VK_MBUTTON: return button(mbMiddle);
    default: return keys_.count(Key) != 0;
  }
}

void THeadlessHost::ProcessEvents(int TimeoutMs) {
  // A zero timeout is a poll and returns at once. Any other timeout needs OnIdle to stand in for
  // waiting, or it throws.
  if (TimeoutMs == 0) return;
  if (!OnIdle) throw EPlatformError("The headless desktop has no input to wait for");
  OnIdle();
}

THostWindow THeadlessHost::WindowAt(TPoint Screen) const {
  // Topmost first. With a mask, a window at (100,100) is hit by (110,120) only if its mask holds
  // (10,20).
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const TWindowInfo& w = windows_.at(*it);
    if (w.State == hssHidden || w.State == hssMinimized || w.Params.InputTransparent) continue;
    if (!w.Bounds.Contains(Screen)) continue;
    if (w.Masked && !w.Mask.Contains(Screen - w.Bounds.TopLeft())) continue;
    return *it;
  }
  return 0;
}

TShiftState THeadlessHost::Shift() const {
  TShiftState s;
  if (keys_.count(VK_SHIFT)) s.Include(ssShift);
  if (keys_.count(VK_CONTROL)) s.Include(ssCtrl);
  if (keys_.count(VK_MENU)) s.Include(ssAlt);
  // Unlike IsKeyDown, this reports a button ClickQuickly is releasing as still held.
  if (buttons_.count(mbLeft)) s.Include(ssLeft);
  if (buttons_.count(mbRight)) s.Include(ssRight);
  if (buttons_.count(mbMiddle)) s.Include(ssMiddle);
  return s;
}

void THeadlessHost::SendMouse(THostWindow Window, THostMouseKind Kind, TMouseButton Button, int Delta) {
  // Events for unknown windows are dropped. For example, a cursor at (300,200) over a window at
  // (100,50) gives Pos (200,150).
  if (!listener_ || !windows_.count(Window)) return;
  THostMouseEvent e;
  e.Kind = Kind;
  e.Button = Button;
  e.Screen = cursor_;
  e.Pos = cursor_ - windows_.at(Window).Bounds.TopLeft();
  e.Shift = Shift();
  e.WheelDelta = Delta;
  listener_->HostMouse(Window, e);
}

void THeadlessHost::MoveMouse(TPoint Screen) {
  cursor_ = Screen;
  // During an implicit grab, moves go only to the grabbing window, and hover_ and leave events
  // wait until the grab ends.
  if (grab_) {
    SendMouse(grab_, hmMove, mbLeft);
    return;
  }
  THostWindow now = WindowAt(Screen);
  if (hover_ && hover_ != now) SendMouse(hover_, hmLeave, mbLeft);
  hover_ = now;
  if (now) SendMouse(now, hmMove, mbLeft);
}

void THeadlessHost::PressMouse(TMouseButton Button, bool DoubleClick) {
  buttons_.insert(Button);
  // While the desktop holds the pointer, the press is recorded but not delivered.
  if (holdsPointer_) return;
  THostWindow target = grab_ ? grab_ : WindowAt(cursor_);
  if (!target) return;
  grab_ = target;
  SendMouse(target, DoubleClick ? hmDoubleClick : hmPress, Button);
}

void THeadlessHost::ReleaseMouse(TMouseButton Button) {
  buttons_.erase(Button);
  if (holdsPointer_) {
    // The click that ends the desktop's move.
    holdsPointer_ = !buttons_.empty();
    return;
  }
  THostWindow target = grab_;
  // The grab ends with the last button, but that release still goes to the window that held it.
  if (buttons_.empty()) grab_ = 0;
  if (target) SendMouse(target, hmRelease, Button);
  if (!grab_) {
    // After an implicit grab the window under the cursor may have changed.
    THostWindow now = WindowAt(cursor_);
    if (hover_ && hover_ != now) SendMouse(hover_, hmLeave, mbLeft);
    if (now && now != hover_) {
      hover_ = now;
      SendMouse(now, hmMove, mbLeft);
    }
    hover_ = now;
  }
}

void THeadlessHost::ClickQuickly(TMouseButton Button) {
  // Makes IsKeyDown report the button up while the press is handled, as though its release were
  // already queued.
  quickRelease_ = Button;
  PressMouse(Button);
  quickRelease_.reset();
  // The release was on its way before a move the press asked for began.
  const bool held = std::exchange(holdsPointer_, false);
  ReleaseMouse(Button);
  // A move begun during the press still holds the pointer afterwards, so the next click ends it.
  holdsPointer_ = held;
}

void THeadlessHost::Wheel(int Delta) {
  // Wheel events are always sent with mbLeft as the button.
  THostWindow target = grab_ ? grab_ : WindowAt(cursor_);
  if (target) SendMouse(target, hmWheel, mbLeft, Delta);
}

void THeadlessHost::PressKey(uint16_t Key, std::u32string Text) {
  // Pressing a key that is already down is reported as auto-repeat. Keys are recorded even when no
  // window is active.
  bool repeat = keys_.count(Key) != 0;
  keys_.insert(Key);
  if (!listener_ || !active_) return;
  THostKeyEvent e;
  e.Down = true;
  e.Key = Key;
  e.Shift = Shift();
  e.AutoRepeat = repeat;
  e.Text = std::move(Text);
  listener_->HostKey(active_, e);
}

void THeadlessHost::ReleaseKey(uint16_t Key) {
  keys_.erase(Key);
  if (!listener_ || !active_) return;
  THostKeyEvent e;
  e.Down = false;
  e.Key = Key;
  e.Shift = Shift();
  listener_->HostKey(active_, e);
}

void THeadlessHost::SetLiveKeyState(uint16_t Key, bool Down) {
  // Changes the key state without any event, so only IsKeyDown and Shift see it.
  if (Down) keys_.insert(Key);
  else keys_.erase(Key);
}

// A desktop-side change: the state is set directly, RestoredBounds is untouched and nothing is
// raised.
void THeadlessHost::ChangeGeometry(THostWindow Window, const TRect& Bounds, THostShowState State) {
  auto it = windows_.find(Window);
  if (it == windows_.end()) return;
  it->second.Bounds = Bounds;
  it->second.State = State;
  if (listener_) listener_->HostGeometryChanged(Window, Bounds, State);
}

void THeadlessHost::ReportGeometry(THostWindow Window, const TRect& Bounds, THostShowState State) {
  // Sends the event without changing the window's record.
  if (listener_ && windows_.count(Window)) listener_->HostGeometryChanged(Window, Bounds, State);
}

void THeadlessHost::RequestClose(THostWindow Window) {
  if (listener_ && windows_.count(Window)) listener_->HostCloseRequest(Window);
}

double THeadlessHost::DevicePixelRatio(THostWindow Window) const {
  auto it = windows_.find(Window);
  // A window's own ratio, when above 0, overrides the host-wide one.
  return it != windows_.end() && it->second.Ratio > 0 ? it->second.Ratio : devicePixelRatio_;
}

void THeadlessHost::ChangeDensity(THostWindow Window, double Ratio) {
  auto it = windows_.find(Window);
  if (it == windows_.end()) return;
  it->second.Ratio = Ratio;
  if (listener_) listener_->HostDensityChanged(Window);
}

void THeadlessHost::ChangeSettings() {
  std::vector<THostWindow> windows;
  // Ids are copied first because the listener may destroy windows during the calls; destroyed ones
  // are then skipped.
  for (const auto& [id, window] : windows_) windows.push_back(id);
  for (THostWindow w : windows)
    if (listener_ && windows_.count(w)) listener_->HostSettingsChanged(w);
}

void THeadlessHost::SendSystemCommand(THostWindow Window, int Command, TPoint Screen) {
  if (listener_ && windows_.count(Window)) listener_->HostSystemCommand(Window, Command, Screen);
}

void THeadlessHost::TakeMouseGrab(THostWindow Window) {
  // Only the window holding the explicit grab loses it and hears of it.
  if (mouseGrab_ != Window) return;
  mouseGrab_ = 0;
  if (listener_) listener_->HostCaptureLost(Window);
}

void THeadlessHost::AccessibleEvent(THostWindow Window, const TAccessibleNode& Node, TAccessibleEvent Event) {
  // Events are kept in order for callers to inspect.
  AccessibleEvents.push_back({Window, Node, Event});
}
