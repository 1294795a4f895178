/*
 * Manages a control that owns other controls and, when it is top-level, a host window. It keeps
 * the children in insertion order and its windowed children in a separate tab list. It lays out
 * aligned children and tracks what needs repainting, scheduling the paint on the top-level
 * ancestor. It routes messages: mouse input to non-windowed children, keys through the form's
 * dialog pass, and parent-window changes down the tree. Showing a top-level control runs in a
 * fixed order: create the handle, send CM_SHOWINGCHANGED while mapping is held back, then
 * SyncMapping paints the back buffer before the window is mapped.
 */
#include "TWinControl.h"

#include <algorithm>
#include <cassert>

#include "TApplication.h"
#include "graphics/TCanvas.h"
#include "graphics/TSavedCanvasState.h"
#include "core/Exceptions.h"
#include "TCustomForm.h"

namespace {

// Shift and Ctrl come from the application's current key state, so without an Application neither
// is reported; Alt comes only from the key data bit.
TShiftState KeyDataShift(intptr_t KeyData) {
  TShiftState s;
  if (Application) {
    if (Application->Windows().IsKeyDown(VK_SHIFT)) s.Include(ssShift);
    if (Application->Windows().IsKeyDown(VK_CONTROL)) s.Include(ssCtrl);
  }
  if (KeyData & KF_ALTDOWN_LPARAM) s.Include(ssAlt);
  return s;
}

}  // namespace

// The brush starts at the control's Color; CM_COLORCHANGED keeps it in step afterwards.
TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner), brush_(std::make_unique<TBrush>()) {
  brush_->SetColor(Color());
}

// The loop ends only because deleting a child takes it out of controls_; the handle is destroyed
// after all the children are gone.
TWinControl::~TWinControl() {
  Destroying();
  // Children go first, last inserted first, while this control is whole.
  while (!controls_.empty()) delete controls_.back();
  DestroyHandle();
}

// A null control, or one already parented here, returns at once, so inserting twice adds no
// duplicate. The parent is set before the CM_PARENT* messages so the child can read this control's
// color, font and hint setting.
void TWinControl::InsertControl(TControl* AControl) {
  if (!AControl || AControl->parent_ == this) return;
  if (AControl == this) throw EPlatformError("A control cannot have itself as its parent");
  controls_.push_back(AControl);
  AControl->parent_ = this;
  if (auto* w = dynamic_cast<TWinControl*>(AControl)) tabList_.push_back(w);
  AControl->Perform(CM_PARENTCOLORCHANGED);
  AControl->Perform(CM_PARENTFONTCHANGED);
  AControl->Perform(CM_PARENTSHOWHINTCHANGED);
  if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
    w->UpdateShowing();
    if (w->Showing()) w->NotifyChildrenShowing();
  }
  if (AControl->Align() != alNone) Realign();
  AControl->InvalidateControl(AControl->Visible(), false);
  // WParam carries the control; LParam is 1 for an insertion and 0 for a removal.
  Perform(CM_CONTROLCHANGE, reinterpret_cast<intptr_t>(AControl), 1);
  // Parent() is checked again because the messages above run handlers that may have moved the
  // control elsewhere.
  if (auto* w = dynamic_cast<TWinControl*>(AControl); w && w->Parent() == this) w->NotifyParentWindowChanged();
}

// A control that is not a child here is ignored. CM_CONTROLCHANGE and the invalidation run while
// it is still a child, so its old area is repainted by this control.
void TWinControl::RemoveControl(TControl* AControl) {
  auto it = std::find(controls_.begin(), controls_.end(), AControl);
  if (it == controls_.end()) return;
  Perform(CM_CONTROLCHANGE, reinterpret_cast<intptr_t>(AControl), 0);
  AControl->InvalidateControl(AControl->Visible(), false);
  // The control is searched for again because the message handlers above may have changed
  // controls_, leaving the first iterator invalid.
  controls_.erase(std::find(controls_.begin(), controls_.end(), AControl));
  tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), AControl), tabList_.end());
  AControl->parent_ = nullptr;
  if (Application) Application->Windows().ControlRemoved(AControl);
  if (AControl->Align() != alNone) Realign();
  // A control being freed has no window to tell of (and is no windowed
  // control any more by the time its last destructor removes it).
  if (auto* w = dynamic_cast<TWinControl*>(AControl)) w->NotifyParentWindowChanged();
}

// Walks the parent chain up from AControl, so this control counts as containing itself; a null
// AControl gives false.
bool TWinControl::ContainsControl(const TControl* AControl) const {
  for (const TControl* c = AControl; c; c = c->parent_)
    if (c == this) return true;
  return false;
}

// Searches from the last inserted child back, so a later child covering an earlier one wins. The
// child's CM_HITTEST gets the point in the child's own coordinates and must return nonzero.
TControl* TWinControl::ControlAtPos(TPoint P, bool AllowDisabled, bool AllowWinControls) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    bool windowed = dynamic_cast<TWinControl*>(c) != nullptr;
    if (windowed && !AllowWinControls) continue;
    if (!c->Visible() || (!c->Enabled() && !AllowDisabled)) continue;
    if (!c->BoundsRect().Contains(P)) continue;
    if (c->Perform(CM_HITTEST, 0, PointToLParam(P - TPoint{c->Left(), c->Top()})) != 0) return c;
  }
  return nullptr;
}

// The first child that sets a nonzero Result stops the broadcast; the children after it are not
// called.
void TWinControl::Broadcast(TMessage& Message) {
  for (size_t i = 0; i < controls_.size(); ++i) {
    controls_[i]->WindowProc(Message);
    if (Message.Result != 0) return;
  }
}

// The position in the parent's tab list; -1 when there is no parent or the control is not listed.
int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The control is taken out first, so the clamp uses the shortened list. With three entries,
// removing this one leaves two, so Value 10 becomes 2 (the end) and -5 becomes 0.
void TWinControl::SetTabOrder(int Value) {
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  Value = std::clamp(Value, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + Value, this);
}

void TWinControl::SetTabStop(bool Value) {
  if (tabStop_ == Value) return;
  tabStop_ = Value;
  Perform(CM_TABSTOPCHANGED);
}

// Pre-order, depth first: each windowed child is followed by its own tab list. Children A (holding
// A1 and A2) and B give A, A1, A2, B.
std::vector<TWinControl*> TWinControl::TabList() const {
  std::vector<TWinControl*> out;
  for (TWinControl* c : tabList_) {
    out.push_back(c);
    auto inner = c->TabList();
    out.insert(out.end(), inner.begin(), inner.end());
  }
  return out;
}

// When Current is not in the list, the start is set one step before the first candidate: count-1
// going forward (so index 0 is tried first), 0 going back. Each entry is tried once, the start
// last, so Current itself is returned when it is the only candidate. With three entries and start
// 1 going forward, the order is 2, 0, 1.
TWinControl* TWinControl::FindNextControl(TWinControl* Current, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) const {
  auto list = TabList();
  if (list.empty()) return nullptr;
  int count = static_cast<int>(list.size());
  auto found = std::find(list.begin(), list.end(), Current);
  int start = found == list.end() ? (GoForward ? count - 1 : 0) : static_cast<int>(found - list.begin());
  int i = start;
  do {
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* c = list[i];
    if (c->CanFocus() && (!CheckTabStop || c->TabStop()) && (!CheckParent || c->Parent() == this)) return c;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* Current, bool GoForward, bool CheckTabStop) {
  // CheckParent is the inverse of CheckTabStop: when tab stops are ignored, only direct children
  // qualify.
  if (TWinControl* next = FindNextControl(Current, GoForward, CheckTabStop, !CheckTabStop)) next->SetFocus();
}

// Without a parent form nothing can take focus. Every control from this one up to the form, the
// form itself excluded, must be visible and enabled.
bool TWinControl::CanFocus() const {
  TCustomForm* form = ParentForm();
  if (!form) return false;
  for (const TWinControl* c = this; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const { return Application && Application->Windows().Focus() == this; }

void TWinControl::SetFocus() {
  if (TCustomForm* form = ParentForm()) form->FocusControl(this);
  else if (Application) Application->Windows().SetFocus(this);
}

// Only the call that brings the counter back to zero realigns, and only if a request came while
// alignment was off; a call at zero does nothing.
void TWinControl::EnableAlign() {
  if (alignDisabled_ > 0 && --alignDisabled_ == 0 && alignPending_) Realign();
}

// While alignment is off or the component is loading, the request is only remembered; EnableAlign
// and Loaded carry it out later. The counter is raised during the pass, so a child's SetBounds
// that asks for realignment only sets alignPending_, which is then cleared, and the request is
// absorbed by this pass.
void TWinControl::Realign() {
  if (alignDisabled_ > 0 || ComponentState().Contains(csLoading)) {
    alignPending_ = true;
    return;
  }
  ++alignDisabled_;
  TRect r = ClientRect();
  AdjustClientRect(r);
  AlignControls(nullptr, r);
  alignPending_ = false;
  --alignDisabled_;
}

// Rect is consumed edge by edge. With a client of (0,0,200,100): a top child of height 20 gets
// (0,0,200,20); a bottom child of height 10 gets (0,90,200,10); a left child of width 30 gets
// (0,20,30,70); a client child gets the remaining 170x70 at (30,20). Every alClient child gets the
// same remaining rectangle.
void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  // Top first, then bottom, left, right, and what is left to the client.
  auto placeAll = [&](TAlign kind) {
    std::vector<TControl*> list;
    for (TControl* c : controls_)
      if (c->Align() == kind && c->Visible()) list.push_back(c);
    // Each kind is sorted by the edge it docks to, so children keep their current visual order.
    // Bottom and right children are sorted farthest-out first. The stable sort keeps insertion
    // order for ties.
    std::stable_sort(list.begin(), list.end(), [kind](TControl* a, TControl* b) {
      switch (kind) {
        case alTop: return a->Top() < b->Top();
        case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
        case alLeft: return a->Left() < b->Left();
        case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
        default: return false;
      }
    });
    for (TControl* c : list) {
      int w = c->Width(), h = c->Height();
      switch (kind) {
        case alTop:
          c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), h);
          Rect.Top += h;
          break;
        case alBottom:
          c->SetBounds(Rect.Left, Rect.Bottom - h, Rect.Width(), h);
          Rect.Bottom -= h;
          break;
        case alLeft:
          c->SetBounds(Rect.Left, Rect.Top, w, Rect.Height());
          Rect.Left += w;
          break;
        case alRight:
          c->SetBounds(Rect.Right - w, Rect.Top, w, Rect.Height());
          Rect.Right -= w;
          break;
        case alClient:
          c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
          break;
        default: break;
      }
    }
  };
  for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) placeAll(kind);
}

// Any control without a parent is top-level. So is a parented control whose CreateParams, which is
// virtual, sets WS_POPUP.
bool TWinControl::IsTopLevel() const {
  if (!Parent()) return true;
  TCreateParams p;
  CreateParams(p);
  return (p.Style & WS_POPUP) != 0;
}

void TWinControl::CreateParams(TCreateParams& Params) const {
  Params.Caption = Text();
  Params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (Parent()) Params.Style |= WS_CHILD;
  Params.WindowClassStyle = CS_DBLCLKS;
}

// A tool window is a popup. A style with every WS_CAPTION bit set is framed. WS_POPUP without a
// full caption is frameless, and everything else is framed.
THostWindowKind TWinControl::HostWindowKind(const TCreateParams& Params) const {
  if (Params.ExStyle & WS_EX_TOOLWINDOW) return hwkPopup;
  if ((Params.Style & WS_CAPTION) == WS_CAPTION) return hwkFramed;
  return (Params.Style & WS_POPUP) ? hwkFrameless : hwkFramed;
}

// Does nothing when a handle exists or there is no Application. If Attach fails, no style is
// recorded and no size is sent.
void TWinControl::CreateHandle() {
  if (hostWindow_ || !Application) return;
  TCreateParams p;
  CreateParams(p);
  THostWindowParams hp;
  hp.Title = p.Caption;
  hp.Bounds = BoundsRect();
  hp.Kind = HostWindowKind(p);
  hp.DropShadow = (p.WindowClassStyle & CS_DROPSHADOW) != 0;
  hp.InputTransparent = (p.ExStyle & WS_EX_TRANSPARENT) != 0;
  hp.Transient = OwnerWindow();
  // The owner is remembered so UpdateShowing can tell when a window shown again needs a new one.
  hostOwner_ = hp.Transient;
  hp.Style = p.Style;
  hostWindow_ = Application->Windows().Attach(this, hp);
  if (!hostWindow_) return;
  hostStyle_ = p.Style;
  // A shape set before the handle existed is applied now.
  if (windowRgn_) Application->Host().SetMask(hostWindow_, windowRgn_.get());
  // A window learns its first size as it is made.
  SendSize();
}

void TWinControl::SetWindowRgn(const TRegion* Region) {
  // Returns early when both regions are null or the new region equals the current one; otherwise a
  // copy is stored.
  if (Region ? windowRgn_ && *windowRgn_ == *Region : !windowRgn_) return;
  windowRgn_ = Region ? std::make_unique<TRegion>(*Region) : nullptr;
  if (IsTopLevel()) {
    if (HandleAllocated() && Application) Application->Host().SetMask(HostWindow(), windowRgn_.get());
  } else if (Parent()) {
    // What the old or the new shape uncovers is the parent's to paint.
    Parent()->InvalidateRect(BoundsRect(), true);
  }
  Invalidate();
}

// The owner is the parent's form when there is one. Otherwise popups, and any control that is not
// the main form, take the active form; popups and modal forms with no active form fall back to the
// main form. The result is 0 with no owner, when the owner is this control, or when the owner has
// no handle.
THostWindow TWinControl::OwnerWindow() const {
  if (!Application) return 0;
  TCustomForm* owner = Parent() ? Parent()->ParentForm() : nullptr;
  if (!owner) {
    TCreateParams p;
    CreateParams(p);
    THostWindowKind kind = HostWindowKind(p);
    bool popup = kind == hwkPopup || kind == hwkMenu;
    TCustomForm* active = Application->Windows().ActiveForm();
    if (popup || Application->MainForm() != this) owner = active;
    auto* form = dynamic_cast<const TCustomForm*>(this);
    if (!owner && (popup || (form && form->Modal()))) owner = Application->MainForm();
  }
  if (!owner || owner == this || !owner->HandleAllocated()) return 0;
  return owner->HostWindow();
}

void TWinControl::SetWindowStyle(uint32_t Style) {
  // Needs a handle; an unchanged style makes no host call.
  assert(HandleAllocated());
  if (Style == hostStyle_) return;
  hostStyle_ = Style;
  if (Application) Application->Host().SetStyle(hostWindow_, Style);
}

// All host state is reset so a later CreateHandle starts afresh.
void TWinControl::DestroyHandle() {
  if (!hostWindow_) return;
  if (Application) Application->Windows().Detach(this);
  hostWindow_ = 0;
  hostStyle_ = 0;
  hostShown_ = false;
  hostMapped_ = false;
  hostOwner_ = 0;
}

// Only top-level controls have a host window to show. A control being destroyed is never shown.
void TWinControl::UpdateShowing() {
  if (!IsTopLevel() || !Application) return;
  bool want = Visible() && !ComponentState().Contains(csDestroying);
  if (want == hostShown_) return;
  if (want) {
    CreateHandle();
    // A window shown again belongs to whichever form is active now.
    if (THostWindow owner = OwnerWindow(); hostWindow_ && owner != hostOwner_) {
      hostOwner_ = owner;
      Application->Host().SetTransient(hostWindow_, owner);
    }
    // hostShown_ is set before CM_SHOWINGCHANGED so Showing() is already true in the handlers.
    // holdMapping_ keeps SyncMapping from mapping the window while they run, for example when they
    // resize it.
    hostShown_ = true;
    holdMapping_ = true;
    auto alive = AliveToken();
    Perform(CM_SHOWINGCHANGED, 1);
    // A handler may free this control; if it did, no member may be touched.
    if (!IsAlive(alive)) return;
    holdMapping_ = false;
    if (!hostShown_ || !hostWindow_) return;  // OnShow hid it again
    // The bounds are sent again because handlers may have moved or resized the control while
    // mapping was held.
    Application->Host().SetBounds(hostWindow_, BoundsRect());
    NotifyChildrenShowing();
  } else {
    hostShown_ = false;
    Perform(CM_SHOWINGCHANGED, 0);
  }
  SyncMapping();
  Application->Windows().UpdateMouseControl();
}

// A window is mapped only while it is shown and both its width and height are above zero, so a 0x0
// window stays unmapped until SetBounds gives it a size.
void TWinControl::SyncMapping() {
  if (!hostWindow_ || !Application || holdMapping_) return;
  bool want = hostShown_ && width_ > 0 && height_ > 0;
  if (want == hostMapped_) return;
  if (!want) {
    hostMapped_ = false;
    Application->Host().SetShowState(hostWindow_, hssHidden);
    return;
  }
  // The first frame the desktop shows is the painted back buffer.
  Application->Windows().PaintWindow(this);
  // Painting runs handlers, so the state is checked again before mapping.
  if (!hostWindow_ || !hostShown_ || hostMapped_) return;  // the paint hid or mapped it
  hostMapped_ = true;
  Application->Host().SetShowState(hostWindow_, HostShowState());
}

// Nothing is sent while this control is being destroyed. The notice goes down the tree, parent
// first, and stops if this control is freed along the way.
void TWinControl::NotifyParentWindowChanged() {
  if (ComponentState().Contains(csDestroying)) return;
  const auto alive = AliveToken();
  ParentWindowChanged();
  // Weak handles: a control told may move or free its siblings.
  std::vector<TWeak<TWinControl>> children;
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast<TWinControl*>(c)) children.emplace_back(w);
  for (const TWeak<TWinControl>& child : children) {
    if (!IsAlive(alive)) return;
    if (TWinControl* w = child.Get(); w && w->Parent() == this) w->NotifyParentWindowChanged();
  }
}

// Only visible children that are not top-level are descended into; top-level children repaint when
// they are shown themselves.
void TWinControl::NotifyChildrenShowing() {
  // The pixels of a window that was not on screen are stale: paint all.
  InvalidateRect(ClientRect(), true);
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast<TWinControl*>(c); w && !w->IsTopLevel() && w->Visible()) w->NotifyChildrenShowing();
}

// A top-level control needs its host window shown; a child needs every parent up the chain
// showing.
bool TWinControl::Showing() const {
  if (IsTopLevel()) return Visible() && hostShown_;
  return Visible() && Parent() && Parent()->Showing();
}

// A top-level control's own left and top are already screen coordinates.
TPoint TWinControl::ClientOrigin() const {
  if (IsTopLevel()) return {left_, top_};
  return TControl::ClientOrigin();
}

// For a top-level control a negative size is clamped to zero and an unchanged rectangle returns.
// SyncMapping runs after a resize so a window shrunk to zero is unmapped and one grown from zero
// is mapped.
void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (IsTopLevel()) {
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    if (ALeft == left_ && ATop == top_ && AWidth == width_ && AHeight == height_) return;
    bool moved = ALeft != left_ || ATop != top_;
    bool resized = AWidth != width_ || AHeight != height_;
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    if (hostWindow_ && Application) Application->Host().SetBounds(hostWindow_, BoundsRect());
    if (resized) InvalidateRect(ClientRect(), true);
    BoundsChanged(moved, resized);
    if (resized) SyncMapping();
    return;
  }
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TWinControl::BoundsChanged(bool Moved, bool Resized) {
  if (Resized) SendSize();
  if (Moved) Perform(WM_MOVE, 0, PointToLParam({left_, top_}));
  // During the parent's own Realign this only marks a request as pending.
  if (!IsTopLevel() && Parent() && Align() != alNone) Parent()->Realign();
  if (Application) Application->Windows().UpdateMouseControl();
}

void TWinControl::SendSize() {
  auto* form = dynamic_cast<TCustomForm*>(this);
  int kind = form && form->WindowState() == wsMaximized   ? SIZE_MAXIMIZED
             : form && form->WindowState() == wsMinimized ? SIZE_MINIMIZED
                                                          : SIZE_RESTORED;
  // Width goes in the low 16 bits and height in the high bits: 640x480 gives 640 | 480<<16 =
  // 0x01E00280.
  Perform(WM_SIZE, kind, (width_ & 0xFFFF) | (height_ << 16));
}

// The background is erased unless the control is opaque.
void TWinControl::Invalidate() { InvalidateRect(ClientRect(), !ControlStyle().Contains(csOpaque)); }

// Nothing is recorded while the control is not showing. Once an erase is asked for, it stays asked
// for here. The repaint is scheduled on the top-level ancestor, which the loop always reaches
// because a control without a parent is top-level.
void TWinControl::InvalidateRect(const TRect& R, bool Erase) {
  if (!Showing() || !Application) return;
  TRect clipped = R.Intersect(ClientRect());
  if (clipped.IsEmpty()) return;
  updateRegion_.Unite(clipped);
  eraseRequested_ = eraseRequested_ || Erase;
  const TWinControl* top = this;
  while (!top->IsTopLevel()) top = top->Parent();
  Application->Windows().ScheduleRepaint(const_cast<TWinControl*>(top));
}

void TWinControl::InvalidateRegion(const TRegion& R, bool Erase) {
  for (const TRect& r : R.Rects()) InvalidateRect(r, Erase);
}

// Paints the top-level ancestor now instead of scheduling it.
void TWinControl::Update() {
  if (!Application || !Showing()) return;
  const TWinControl* top = this;
  while (!top->IsTopLevel()) top = top->Parent();
  Application->Windows().PaintWindow(const_cast<TWinControl*>(top));
}

// WParam carries the device context, and a null one paints nothing. The window paints itself
// first, then its non-windowed children on top.
void TWinControl::PaintHandler(TMessage& Message) {
  auto* dc = reinterpret_cast<TDeviceContext*>(Message.WParam);
  if (!dc) return;
  PaintWindow(dc);
  PaintControls(dc, nullptr);
}

// When First is given but not found, the start is the end and nothing is painted. Windowed and
// invisible children are skipped. Each child's origin and clip are restored when its saved state
// goes out of scope.
void TWinControl::PaintControls(TDeviceContext* DC, TControl* First) {
  auto start = First ? std::find(controls_.begin(), controls_.end(), First) : controls_.begin();
  TCanvas canvas;  // a view of DC, to move its origin and clip per control
  canvas.SetHandle(DC);
  TRect clip = canvas.ClipRect();
  for (auto it = start; it != controls_.end(); ++it) {
    TControl* c = *it;
    if (dynamic_cast<TWinControl*>(c) || !c->Visible()) continue;
    if (!c->BoundsRect().Intersects(clip)) continue;
    TSavedCanvasState saved(&canvas);
    canvas.SetViewportOrg(canvas.ViewportOrg() + TPoint{c->Left(), c->Top()});
    canvas.IntersectClipRect({0, 0, c->Width(), c->Height()});
    c->Perform(WM_PAINT, reinterpret_cast<intptr_t>(DC));
  }
}

// When another control holds the capture, the message goes to it only if it is a direct child;
// otherwise this control handles it. When this control holds the capture, the message is not
// forwarded. With no capture, it goes to the enabled child found at the point, with the point
// converted to that child's coordinates.
bool TWinControl::IsControlMouseMsg(TMessage& Message) {
  TControl* target = nullptr;
  TControl* capture = Application ? Application->Windows().CaptureControl() : nullptr;
  if (capture && capture != this) {
    if (capture->Parent() == this) target = capture;
  } else if (!capture) {
    target = ControlAtPos(LParamToPoint(Message.LParam), false);
  }
  if (!target) return false;
  TPoint p = LParamToPoint(Message.LParam) - TPoint{target->Left(), target->Top()};
  Message.Result = target->Perform(Message.Msg, Message.WParam, PointToLParam(p));
  return true;
}

void TWinControl::WndProc(TMessage& M) {
  switch (M.Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      if (IsControlMouseMsg(M)) return;
      break;
    case WM_PAINT: PaintHandler(M); return;
    case WM_ERASEBKGND: {
      TCanvas canvas;
      canvas.SetHandle(reinterpret_cast<TDeviceContext*>(M.WParam));
      canvas.Brush()->SetColor(Color());
      canvas.FillRect(ClientRect());
      M.Result = 1;
      return;
    }
    case WM_SIZE:
      Realign();
      if (!ComponentState().Contains(csLoading)) Resize();
      return;
    case WM_SETFOCUS:
      if (TCustomForm* form = ParentForm()) form->SetFocusedControl(this);
      Invalidate();
      return;
    case WM_KILLFOCUS: Invalidate(); return;
    case CM_ENTER: DoEnter(); return;
    case CM_EXIT: DoExit(); return;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN: HandleChildKey(M, CM_DIALOGKEY); return;
    // The result assumes the form takes the character and is reset to 0 when it does not. A
    // control whose dialog code asks for characters never offers them to the form.
    case CN_CHAR: {
      M.Result = 1;
      if ((Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0) {
        TCustomForm* form = ParentForm();
        if (form && form->Perform(CM_DIALOGCHAR, M.WParam, M.LParam) != 0) return;
      }
      M.Result = 0;
      return;
    }
    case CN_SYSCHAR:
      // Alt+Space is left to DefaultHandler, which opens the system menu.
      if (M.WParam != VK_SPACE)
        if (TCustomForm* form = ParentForm()) M.Result = form->Perform(CM_DIALOGCHAR, M.WParam, M.LParam);
      return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (!DoKeyDown(M)) DefaultHandler(M);
      return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (!DoKeyUp(M)) DefaultHandler(M);
      return;
    case WM_CHAR:
    case WM_SYSCHAR:
      if (!DoKeyPress(M)) DefaultHandler(M);
      return;
    case CM_CHILDKEY:
      // Bubbles up through the parents; the top one leaves Result as it is.
      if (Parent()) Parent()->WindowProc(M);
      return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
      Broadcast(M);
      return;
    case CM_COLORCHANGED:
      brush_->SetColor(Color());
      // The loop runs over a copy of the list, so handlers that add or remove children do not
      // disturb the iteration. Here the message then also reaches TControl::WndProc.
      for (TControl* c : std::vector<TControl*>(controls_)) c->Perform(CM_PARENTCOLORCHANGED);
      break;
    case CM_FONTCHANGED:
      TControl::WndProc(M);
      for (TControl* c : std::vector<TControl*>(controls_)) c->Perform(CM_PARENTFONTCHANGED);
      return;
    case CM_SHOWHINTCHANGED:
      for (TControl* c : std::vector<TControl*>(controls_)) c->Perform(CM_PARENTSHOWHINTCHANGED);
      return;
    case CM_PARENTSHOWHINTCHANGED:
      TControl::WndProc(M);
      for (TControl* c : std::vector<TControl*>(controls_)) c->Perform(CM_PARENTSHOWHINTCHANGED);
      return;
    case CM_ENABLEDCHANGED:
      // A control disabled while focused has its focus cleared through its form.
      if (!Enabled() && Focused())
        if (TCustomForm* form = ParentForm()) form->FocusControl(nullptr);
      break;
    case CM_VISIBLECHANGED:
      if (IsTopLevel()) UpdateShowing();
      else if (Visible() && Showing()) NotifyChildrenShowing();
      if (!Visible() && Focused())
        if (TCustomForm* form = ParentForm()) form->FocusControl(nullptr);
      return;
    default: break;
  }
  TControl::WndProc(M);
}

void TWinControl::DefaultHandler(TMessage& M) {
  // A press on an edge maps to SC_SIZE plus the edge's offset from HTLEFT plus one, so HTLEFT
  // gives SC_SIZE+1. The WM_SYSCOMMAND case below reverses this mapping.
  const int hit = static_cast<int>(M.WParam);
  switch (M.Msg) {
    case WM_NCHITTEST: M.Result = HTCLIENT; return;
    case WM_GETDLGCODE: M.Result = 0; return;
    // A press outside the client area becomes the system command of its
    // place: a move from the caption, a resize from an edge, the system
    // menu from its box; the caption boxes act on their release.
    case WM_NCLBUTTONDOWN:
      if (hit == HTCAPTION) Perform(WM_SYSCOMMAND, SC_MOVE + HTCAPTION, M.LParam);
      else if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT) Perform(WM_SYSCOMMAND, SC_SIZE + (hit - HTLEFT + 1), M.LParam);
      else if (hit == HTSYSMENU) Perform(WM_SYSCOMMAND, SC_MOUSEMENU, M.LParam);
      return;
    case WM_NCLBUTTONUP:
      if (hit == HTCLOSE) Perform(WM_SYSCOMMAND, SC_CLOSE, M.LParam);
      else if (hit == HTMINBUTTON) Perform(WM_SYSCOMMAND, SC_MINIMIZE, M.LParam);
      return;
    case WM_NCRBUTTONUP:
      if (hit == HTCAPTION || hit == HTSYSMENU) Perform(WM_SYSCOMMAND, SC_MOUSEMENU, M.LParam);
      return;
    case WM_SYSCHAR:
      // Alt+Space: the system menu of the window the key was typed in.
      if (M.WParam == ' ')
        if (TCustomForm* form = ParentForm()) form->Perform(WM_SYSCOMMAND, SC_KEYMENU, ' ');
      return;
    case WM_SYSCOMMAND:
      if (!IsTopLevel() || !HandleAllocated() || !Application) return;
      // The desktop moves or resizes the window where it can; elsewhere the
      // platform does, while the pointer moves. One begun by a press (its
      // low bits set) needs the button still down: after a quick click the
      // release has come already, and a desktop that began a move then
      // would hold the pointer until the next click.
      if ((M.WParam & 0xFFF0) == SC_MOVE || (M.WParam & 0xFFF0) == SC_SIZE) {
        if ((M.WParam & 0xF) != 0 && !Application->Windows().IsKeyDownNow(VK_LBUTTON)) return;
        // A maximised or minimised window stays where the desktop put it.
        if (auto* form = dynamic_cast<const TCustomForm*>(this); form && form->WindowState() != wsNormal) return;
      }
      if ((M.WParam & 0xFFF0) == SC_MOVE) {
        if (!Application->Host().StartSystemMove(HostWindow())) Application->Windows().BeginFrameDrag(this, HTCAPTION);
      } else if ((M.WParam & 0xFFF0) == SC_SIZE) {
        // The edge of the press; from the menu or the keyboard, the corner.
        const int edge = static_cast<int>(M.WParam & 0xF);
        // Low bits of 0 (from the menu or keyboard) pick the bottom-right corner. When the host
        // cannot start the move or resize, the platform's frame drag does it.
        const int hit = edge ? HTLEFT + edge - 1 : HTBOTTOMRIGHT;
        if (!Application->Host().StartSystemResize(HostWindow(), hit)) Application->Windows().BeginFrameDrag(this, hit);
      }
      return;
    default: break;
  }
  TControl::DefaultHandler(M);
}

// Result 1 means handled and 0 means not. CM_CHILDKEY carries this control and bubbles through the
// parents first, so any of them can claim the key.
void TWinControl::HandleChildKey(TMessage& M, uint32_t DialogMessage) {
  // A key the focused control does not claim goes to the form's dialog
  // pass (Tab, arrows, Enter, Escape, accelerators, Alt and F10).
  M.Result = 1;
  if (Perform(CM_CHILDKEY, M.WParam, reinterpret_cast<intptr_t>(this)) != 0) return;
  TCustomForm* form = ParentForm();
  // Keys pressed with Alt always go to the form's dialog pass.
  if (M.Msg == CN_SYSKEYDOWN) {
    if (form && form->Perform(DialogMessage, M.WParam, M.LParam) != 0) return;
    M.Result = 0;
    return;
  }
  int mask = 0;
  switch (M.WParam) {
    case VK_TAB: mask = DLGC_WANTTAB; break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: mask = DLGC_WANTARROWS; break;
    case VK_RETURN:
    case VK_ESCAPE: mask = DLGC_WANTALLKEYS; break;
    default: break;
  }
  // Tab, the arrows, Enter and Escape reach the form only when the control neither claims them
  // through CM_WANTSPECIALKEY nor asks for them in its dialog code; no other key goes to the form
  // here.
  if (mask && Perform(CM_WANTSPECIALKEY, M.WParam) == 0 && (Perform(WM_GETDLGCODE) & mask) == 0 && form &&
      form->Perform(DialogMessage, M.WParam, M.LParam) != 0)
    return;
  M.Result = 0;
}

// The form sees the key first when KeyPreview is on, unless this control is the form. A handler
// may change the key; the new value is written back for DefaultHandler, and zero means it was
// consumed.
bool TWinControl::DoKeyDown(TMessage& M) {
  TCustomForm* form = ParentForm();
  if (form && form != static_cast<TControl*>(this) && form->KeyPreview && form->DoKeyDown(M)) return true;
  uint16_t key = static_cast<uint16_t>(M.WParam);
  KeyDown(key, KeyDataShift(M.LParam));
  M.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyUp(TMessage& M) {
  TCustomForm* form = ParentForm();
  if (form && form != static_cast<TControl*>(this) && form->KeyPreview && form->DoKeyUp(M)) return true;
  uint16_t key = static_cast<uint16_t>(M.WParam);
  KeyUp(key, KeyDataShift(M.LParam));
  M.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& M) {
  TCustomForm* form = ParentForm();
  if (form && form != static_cast<TControl*>(this) && form->KeyPreview && form->DoKeyPress(M)) return true;
  char32_t key = static_cast<char32_t>(M.WParam);
  KeyPress(key);
  M.WParam = static_cast<intptr_t>(key);
  return key == 0;
}

void TWinControl::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}
void TWinControl::KeyUp(uint16_t& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}
void TWinControl::KeyPress(char32_t& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}
void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}
void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::Notification(TComponent* AComponent, TOperation Operation) {
  TControl::Notification(AComponent, Operation);
}

// Carries out an alignment that was put off while loading.
void TWinControl::Loaded() {
  TControl::Loaded();
  if (alignPending_) Realign();
}

// A non-negative Item is a sub-item, which gets only the base states; focus states belong to the
// control itself.
TAccessibleStates TWinControl::AccessibleStates(int Item) const {
  TAccessibleStates s = TControl::AccessibleStates(Item);
  if (Item >= 0) return s;
  if (tabStop_ && CanFocus()) s.Include(TAccessibleState::Focusable);
  if (Focused()) s.Include(TAccessibleState::Focused);
  return s;
}

std::vector<TAccessibleAction> TWinControl::AccessibleActions(int Item) const {
  std::vector<TAccessibleAction> actions = TControl::AccessibleActions(Item);
  if (Item < 0 && tabStop_ && CanFocus()) actions.push_back(TAccessibleAction::Focus);
  return actions;
}

// Only the Focus action on the control itself is handled here, by SetFocus; everything else goes
// to the base class.
bool TWinControl::DoAccessibleAction(int Item, TAccessibleAction Action) {
  if (Item >= 0 || Action != TAccessibleAction::Focus) return TControl::DoAccessibleAction(Item, Action);
  SetFocus();
  return true;
}
