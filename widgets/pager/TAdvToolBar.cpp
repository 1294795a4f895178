/*
 * Runs one toolbar of a pager page. Plan resolves colours, rectangles and pictures from the
 * styler, or from the active tab group, and Paint draws them off-screen. ArrangeControls lays the
 * children out left to right, and with AutoSize it resizes the toolbar and asks the page to
 * relayout. SetCompact moves every child into a clone toolbar inside a popup window and leaves a
 * compact face; restoring moves them back and frees the window at loop level. Hooks installed on
 * glow buttons route keys, sizing and clicks back here. Timers drive the hot and option-button
 * fades; each timer field is non-zero only while its timer runs.
 */
#include "TAdvToolBar.h"

#include <algorithm>
#include <cassert>

#include "TAdvPage.h"
#include "TAdvToolBarPager.h"
#include "TCompactButton.h"
#include "TCompactWindow.h"
#include "ToolBarFace.h"
#include "draw/OfficeGradients.h"
#include "draw/TCustomAdvToolBarStyler.h"
#include "glowbutton/TAdvCustomGlowButton.h"
#include "graphics/TBitmap.h"
#include "hint/TAdvHintInfo.h"
#include "keytip/KeyTipText.h"
#include "picture/TGDIPPicture.h"
#include "ui/Messages.h"
#include "ui/PaintParentImage.h"
#include "ui/TApplication.h"
#include "ui/TCustomImageList.h"
#include "ui/THintWindow.h"

namespace {

// Period passed to Application->StartTimer for the hot fade, the option fades and the pointer
// watch.
constexpr unsigned kFadeInterval = 30;
// Percent added per tick. A fade in goes 20, 40 … 120 and stops on the sixth tick, once the value
// passes 100.
constexpr int kFadeStep = 20;
// Number of gradient bands in the caption strip.
constexpr int kCaptionSteps = 80;
// How far up the parent chain focus inside the toolbar is looked for.
constexpr int kFocusDepth = 50;

// Zeroes the handle even without an Application, so a zero field always means no timer is running.
void StopTimer(uintptr_t& Timer) {
  if (Timer && Application) Application->StopTimer(Timer);
  Timer = 0;
}

// Containers (the kit's toolbar container, by its class name, which this
// library cannot see) show the toolbar through them, and so may their
// children.
bool IsContainer(const TControl* C) { return C->ClassName().find("Container") != std::string::npos; }

// Children that show the toolbar through them repaint with it: glow
// buttons, containers, the Office controls, and any control that
// publishes a Transparent property.
bool SeesThrough(const TControl* C) {
  // The Transparent check tests only that the property exists, whatever its value.
  return dynamic_cast<const TAdvCustomGlowButton*>(C) || IsContainer(C) ||
         C->ClassName().find("AdvOffice") != std::string::npos || C->PublishedBool("Transparent").has_value();
}

// Maps the caption alignment to a DrawText flag; any value outside the three cases falls back to
// DT_LEFT.
uint32_t AlignmentFlag(TAlignment Alignment) {
  switch (Alignment) {
    case taLeftJustify: return DT_LEFT;
    case taRightJustify: return DT_RIGHT;
    case taCenter: return DT_CENTER;
  }
  return DT_LEFT;
}

}  // namespace

// Everything Paint needs, resolved once by Plan, so the drawing code reads no styler or group
// itself.
struct TAdvToolBar::TPaintPlan {
  // Caption band, body, option button and caption text rectangles, computed from Metrics().
  TRect Caption, Body, Option, Text;
  TToolBarColors Colors;
  bool Horizontal = false;
  // A rounded outline (and on a page, corners taken from the page).
  bool Rounded = true;
  // Set only for a rounded outline on a toolbar whose parent is a page; a compact window's clone
  // never copies corners.
  bool CopyCorners = false;
  bool Bevel = false;
  int BevelKind = 0;
  // Whether the option button's face shows, and with which glow colours, given the current hover,
  // glow and pressed state.
  TOptionFace OptionFace;
  TGDIPPicture* OptionGlyph = nullptr;
  const TFont* CaptionFont = nullptr;
  const TBitmap* BackGround = nullptr;
  TBackGroundDisplay BackGroundDisplay = bdTile;
};

// "OfficeHint" returns the toolbar's own hint information; any other name goes to the base class.
TPersistent* TAdvToolBar::PublishedObject(std::string_view Name) const {
  return Name == "OfficeHint" ? officeHint_.get() : TCustomControl::PublishedObject(Name);
}

void TAdvToolBar::SetOfficeHint(const TAdvHintInfo* Value) { officeHint_->Assign(Value); }

// Every toolbar owns a fallback styler, used by CurrentStyler when no host, pager or assigned
// styler applies.
TAdvToolBar::TAdvToolBar(TComponent* AOwner)
    : TCustomControl(AOwner),
      optionPicture_(std::make_unique<TGDIPPicture>()),
      optionDisabledPicture_(std::make_unique<TGDIPPicture>()),
      compactPicture_(std::make_unique<TGDIPPicture>()),
      officeHint_(std::make_unique<TAdvHintInfo>()),
      fallbackStyler_(std::make_unique<TCustomAdvToolBarStyler>(nullptr)) {
  // Keeps the current position and width, and gives the toolbar a starting height of 26.
  SetBounds(Left(), Top(), Width(), 26);
  DoubleBuffered = true;
  SetShowHint(true);
  fallbackStyler_->SetName("InternalStyler");
  // This is the only registration with the fallback styler: UseStylerInForce never adds or removes
  // it, and the destructor's RemoveControl pairs with this call.
  fallbackStyler_->AddControl(this);
}

TAdvToolBar::~TAdvToolBar() {
  Destroying();
  // The window goes at loop level with the controls it holds: a handler
  // of one of them may be what frees the toolbar. An owner going away
  // frees it with the rest.
  if (TCompactWindow* window = compactWindow_.Get()) {
    // An owner that is itself being destroyed frees the window along with its other components, so
    // the close-up is skipped then.
    if (!Owner() || !Owner()->ComponentState().Contains(csDestroying)) window->CloseUp(TCompactWindow::cuDeactivated);
    FreeCompactWindow(window);
  }
  // All three timers stop before members go, so no tick reaches a half-destroyed toolbar.
  StopHotFade();
  StopWatch();
  StopOptionFade();
  // Unregisters from whichever styler UseStylerInForce registered with, which may be the pager's
  // rather than the assigned one.
  if (auto* s = registered_.Get()) s->RemoveControl(this);
  if (auto* s = toolBarStyler_.Get()) s->RemoveFreeNotification(this);
  fallbackStyler_->RemoveControl(this);
}

void TAdvToolBar::SetParent(TWinControl* AParent) {
  TCustomControl::SetParent(AParent);
  // A parent other than a page, a dock panel or a floating window clears ParentStyler, so only
  // those parents can lend a styler.
  if (AParent && !dynamic_cast<TAdvPage*>(AParent)) {
    const std::string name = AParent->ClassName();
    if (name != "TAdvDockPanel" && name != "TFloatingWindow") parentStyler_ = false;
  }
  // The new parent can change the styler CurrentStyler resolves, and whether key and size hooks
  // apply, so both are redone.
  UseStylerInForce();
  for (int i = 0; i < ControlCount(); ++i) InstallHooks(Controls(i));
}

// --- settings ---------------------------------------------------------------

void TAdvToolBar::SetCaptionHeight(int Value) {
  // Negative heights and unchanged values are ignored.
  if (Value == captionHeight_ || Value < 0) return;
  captionHeight_ = Value;
  Invalidate();
}

void TAdvToolBar::SetCaptionPosition(TCaptionPosition Value) {
  if (Value == captionPosition_) return;
  captionPosition_ = Value;
  Invalidate();
}

void TAdvToolBar::SetCaptionAlignment(TAlignment Value) {
  if (Value == captionAlignment_) return;
  captionAlignment_ = Value;
  Invalidate();
}

void TAdvToolBar::SetShowCaption(bool Value) {
  if (Value == showCaption_) return;
  showCaption_ = Value;
  Invalidate();
}

void TAdvToolBar::SetShowOptionIndicator(bool Value) {
  if (Value == showOptionIndicator_) return;
  showOptionIndicator_ = Value;
  Invalidate();
}

void TAdvToolBar::SetShowRightHandle(bool Value) {
  if (Value == showRightHandle_) return;
  showRightHandle_ = Value;
  Invalidate();
}

void TAdvToolBar::SetAntiAlias(TAntiAlias Value) {
  if (Value == antiAlias_) return;
  antiAlias_ = Value;
  Invalidate();
}

void TAdvToolBar::SetOptionPicture(const TGDIPPicture* Value) {
  // Assign copies the picture; the repaint happens even when nothing changed.
  optionPicture_->Assign(Value);
  Invalidate();
}

void TAdvToolBar::SetOptionDisabledPicture(const TGDIPPicture* Value) {
  optionDisabledPicture_->Assign(Value);
  Invalidate();
}

void TAdvToolBar::SetParentOptionPicture(bool Value) {
  if (Value == parentOptionPicture_) return;
  parentOptionPicture_ = Value;
  Invalidate();
}

void TAdvToolBar::SetCompactCaption(const std::string& Value) {
  if (compactCaption_ == Value) return;
  compactCaption_ = Value;
  // The face exists only after CompactButton first ran; until then the value waits in the field
  // that CompactButton reads.
  if (TCompactButton* face = compactButton_.Get()) face->SetCaption(Value);
}

void TAdvToolBar::SetCompactPicture(const TGDIPPicture* Value) {
  compactPicture_->Assign(Value);
  if (TCompactButton* face = compactButton_.Get()) face->SetPicture(compactPicture_.get());
}

void TAdvToolBar::SetCompactImageIndex(int Value) {
  if (compactImageIndex_ == Value) return;
  compactImageIndex_ = Value;
  if (TCompactButton* face = compactButton_.Get()) face->SetImageIndex(Value);
}

void TAdvToolBar::SetImages(TCustomImageList* Value) {
  if (images_ == Value) return;
  images_ = Value;
  if (TCompactButton* face = compactButton_.Get()) face->SetImages(Value);
}

// Snapshot of size and caption settings, fed to the ToolBar*Rect layout functions used by Plan.
TToolBarMetrics TAdvToolBar::Metrics() const {
  TToolBarMetrics m;
  m.Width = Width();
  m.Height = Height();
  m.CaptionHeight = captionHeight_;
  m.CaptionPosition = captionPosition_;
  m.ShowCaption = showCaption_;
  m.ShowOptionIndicator = showOptionIndicator_;
  m.ShowRightHandle = showRightHandle_;
  return m;
}

// --- place in the page ---------------------------------------------------------

TAdvPage* TAdvToolBar::Page() const { return dynamic_cast<TAdvPage*>(Parent()); }

int TAdvToolBar::ToolBarIndex() const {
  const TAdvPage* page = Page();
  // Position in the page's toolbar list, or -1 when the parent is not a page.
  return page ? page->IndexOfToolBar(this) : -1;
}

void TAdvToolBar::SetToolBarIndex(int Value) {
  // Does nothing off a page; MoveToolBar clamps the index into the list.
  if (TAdvPage* page = Page()) page->MoveToolBar(this, Value);
}

// --- compact form -------------------------------------------------------------

namespace {

// Moves From's controls to To, keeping their bounds, their order and the
// order of the windowed ones in the tab order.
void MoveControls(TWinControl& From, TWinControl& To) {
  // The list is gathered first because each SetParent removes a control from From and shifts the
  // remaining indices.
  std::vector<TControl*> controls;
  std::vector<TWinControl*> tabs;
  for (int i = 0; i < From.ControlCount(); ++i) {
    controls.push_back(From.Controls(i));
    if (auto* w = dynamic_cast<TWinControl*>(From.Controls(i))) tabs.push_back(w);
  }
  std::stable_sort(tabs.begin(), tabs.end(), [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TControl* c : controls) c->SetParent(&To);
  for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->SetTabOrder(static_cast<int>(i));
}

}  // namespace

// Created on first use, with the toolbar as owner. Later changes reach it through the SetCompact*
// and SetImages setters.
TCompactButton* TAdvToolBar::CompactButton() {
  if (!compactButton_) {
    auto* face = new TCompactButton(this);
    face->SetCaption(compactCaption_);
    face->SetPicture(compactPicture_.get());
    face->SetImages(images_.Get());
    face->SetImageIndex(compactImageIndex_);
    // Clicking the compact face opens or closes the popup window.
    face->OnClick = [this](TObject*) { ToggleCompactWindow(); };
    compactButton_ = face;
  }
  return compactButton_.Get();
}

TCompactWindow* TAdvToolBar::MakeCompactWindow() {
  // Owned as the toolbar is; the toolbar frees it at loop level when it is
  // restored or freed itself.
  auto* window = new TCompactWindow(Owner(), this);
  auto* clone = new TAdvToolBar(window);
  // Set before SetParent, so that UseStylerInForce inside SetParent already resolves the host's
  // styler through CurrentStyler.
  clone->compactHost_ = this;
  // Names are derived only from a named toolbar; an unnamed one leaves the window and the clone
  // unnamed.
  if (!Name().empty()) {
    window->SetName(Name() + "_CompactWindow");
    clone->SetName(Name() + "_SelfClone");
  }
  clone->SetParent(window);
  DressClone(*clone);
  return window;
}

// With an Application the window is released at loop level, after the current message; without one
// it is deleted at once.
void TAdvToolBar::FreeCompactWindow(TCompactWindow* Window) {
  if (Application) Application->ReleaseComponent(Window);
  else delete Window;
}

// Copies the host's look and behaviour settings onto the clone. OpenCompactWindow calls it again
// before each popup, so later changes to the host reach the window.
void TAdvToolBar::DressClone(TAdvToolBar& Clone) const {
  Clone.SetCaption(Caption());
  Clone.SetCaptionHeight(captionHeight_);
  Clone.SetCaptionPosition(captionPosition_);
  Clone.SetCaptionAlignment(captionAlignment_);
  Clone.SetShowCaption(showCaption_);
  Clone.SetShowOptionIndicator(showOptionIndicator_);
  Clone.SetShowRightHandle(showRightHandle_);
  Clone.SetAntiAlias(antiAlias_);
  Clone.SetOptionPicture(optionPicture_.get());
  Clone.SetOptionDisabledPicture(optionDisabledPicture_.get());
  Clone.SetParentOptionPicture(parentOptionPicture_);
  Clone.SetAutoPositionControls(autoPositionControls_);
  Clone.SetAutoSize(autoSize_);
  Clone.Font()->Assign(Font());
  Clone.SetShowHint(ShowHint());
  Clone.SetEnabled(Enabled());
  // The clone sits at the window's origin with the host's FullWidth() and the host's height.
  Clone.SetBounds(0, 0, FullWidth(), Height());
}

void TAdvToolBar::SetCompact(bool Value) {
  if (compact_ == Value) return;
  // A clone is linked to a host, and compacting it would nest windows.
  assert(!compactHost_ && "a compact window's clone never goes compact");
  // Fades stop and the option button's state clears, because the surface being hovered is about to
  // change.
  ResetPointerState();
  // The controls move one by one: the row is laid out once they all have.
  compacting_ = true;
  if (Value) {
    // Remembered for the restore; the page's FitToolBars also compares its spare room with
    // FullWidth() - Width() to decide when to expand again.
    fullWidth_ = Width();
    compact_ = true;
    TCompactWindow* window = MakeCompactWindow();
    compactWindow_ = window;
    // The controls go to the clone toolbar inside the window, not to the window itself.
    MoveControls(*this, *window->ToolBar());
    TCompactButton* face = CompactButton();
    face->SetBounds(0, 0, CompactWidth, Height());
    face->SetParent(this);
    face->SetVisible(true);
    // The toolbar shrinks to the face's width; the page's Resize path then lays out the row again.
    SetBounds(Left(), Top(), CompactWidth, Height());
  } else {
    // Cleared first, so the handlers run by CloseUp and by the moves below see a restored toolbar.
    compact_ = false;
    TCompactWindow* window = compactWindow_.Get();
    // The handle is cleared before CloseUp, so ToggleCompactWindow and CloseCompactWindow find no
    // window while it closes.
    compactWindow_.Reset();
    if (window) window->CloseUp(TCompactWindow::cuReturn);
    if (TCompactButton* face = compactButton_.Get()) {
      face->SetVisible(false);
      // The face is unparented but kept, so a later SetCompact(true) reuses it.
      face->SetParent(nullptr);
    }
    if (TAdvToolBar* clone = window ? window->ToolBar() : nullptr) MoveControls(*clone, *this);
    SetBounds(Left(), Top(), fullWidth_, Height());
    // Freed at loop level: the page may widen from a handler inside it.
    if (window) FreeCompactWindow(window);
  }
  compacting_ = false;
  // Re-pushes the styler's glow appearance to every child now that compact_ has its final value.
  PushGlowAppearance();
  ArrangeControls();
  Invalidate();
}

void TAdvToolBar::ToggleCompactWindow() {
  TCompactWindow* window = compactWindow_.Get();
  // Only a compact toolbar with a live window can toggle.
  if (!compact_ || !window) return;
  if (window->Visible()) window->CloseUp(TCompactWindow::cuReturn);
  else OpenCompactWindow(false);
}

// KeyTips asks the window to show its own key tips; if it is already open, only the tips are shown
// and the clone is not redressed.
void TAdvToolBar::OpenCompactWindow(bool KeyTips) {
  TCompactWindow* window = compactWindow_.Get();
  if (!compact_ || !window) return;
  if (!window->Visible()) {
    if (TAdvToolBar* clone = window->ToolBar()) DressClone(*clone);
    window->Popup(KeyTips);
  } else if (KeyTips) {
    window->ShowKeyTips();
  }
}

void TAdvToolBar::CloseCompactWindow() {
  if (TCompactWindow* window = compactWindow_.Get(); window && window->Visible())
    window->CloseUp(TCompactWindow::cuReturn);
}

void TAdvToolBar::Resize() {
  TCustomControl::Resize();
  // While compact, the face tracks the toolbar's whole client area.
  if (TCompactButton* face = compactButton_.Get(); face && compact_) face->SetBounds(0, 0, Width(), Height());
  // A new height is the large glow buttons' new height.
  ArrangeControls();
}

// --- placing the children ------------------------------------------------------

void TAdvToolBar::SetAutoPositionControls(bool Value) {
  if (autoPositionControls_ == Value) return;
  autoPositionControls_ = Value;
  ArrangeControls();
}

void TAdvToolBar::SetAutoSize(bool Value) {
  if (autoSize_ == Value) return;
  autoSize_ = Value;
  ArrangeControls();
}

// Large auto-positioned buttons take the height left under the caption: a toolbar 86 high with a
// caption 15 high gives 86 - 15 - 5 = 66.
void TAdvToolBar::ButtonSizeHook(TAdvCustomGlowButton& Button, int& Height) const {
  if (Button.SizeState() == bsLarge && autoPositionControls_) Height = this->Height() - captionHeight_ - 5;
}

void TAdvToolBar::ArrangeControls() { ArrangeControls(nullptr, {}); }

// Sizing and Size let a button that is measuring itself (through SizeHook) be placed at its new
// size before that size is applied.
void TAdvToolBar::ArrangeControls(const TControl* Sizing, TSize Size) {
  // Re-entry is blocked by arrangingControls_, and a compact toolbar, a compacting one or one
  // loading or being destroyed is left as it is.
  if (!autoPositionControls_ || compact_ || arrangingControls_ || compacting_ ||
      ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying))
    return;
  arrangingControls_ = true;
  std::vector<TControl*> visible;
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i)->Visible()) visible.push_back(Controls(i));
  // Order comes from the current left edges, so moving a child's Left reorders the row; ties keep
  // their child-list order.
  std::stable_sort(visible.begin(), visible.end(),
                   [](const TControl* a, const TControl* b) { return a->Left() < b->Left(); });
  // A child's resize handler may free the toolbar or another child.
  const std::vector<TWeak<TControl>> row(visible.begin(), visible.end());
  const auto alive = AliveToken();
  const TRect body = BodyRect();
  // Each child sits ControlMargin from the body's top-left, with ControlSpacing between
  // neighbours. Widths 40 and 60 put the second child at body.Left + ControlMargin + 40 +
  // ControlSpacing.
  int x = body.Left + ControlMargin;
  for (const TWeak<TControl>& handle : row) {
    TControl* c = handle.Get();
    if (!c) continue;
    TSize size{c->Width(), c->Height()};
    if (c == Sizing) {
      size = Size;
    } else if (auto* b = dynamic_cast<TAdvCustomGlowButton*>(c); b && b->AutoSize()) {
      ButtonSizeHook(*b, size.cy);
    }
    c->SetBounds(x, body.Top + ControlMargin, size.cx, size.cy);
    // A SetBounds handler freed the toolbar, so nothing more is touched.
    if (!IsAlive(alive)) return;
    x += size.cx + ControlSpacing;
  }
  // The trailing spacing is replaced by the right margin, and the width counts from the client's
  // left edge, including body.Left.
  const int width = x - ControlSpacing + ControlMargin;
  // Only AutoSize with at least one visible child changes the width.
  const bool resized = autoSize_ && !row.empty() && width != Width();
  if (resized) SetBounds(Left(), Top(), width, Height());
  // Cleared before the page relayouts, so layouts the page starts can arrange this toolbar again.
  arrangingControls_ = false;
  // The page makes room for the new width.
  if (resized)
    if (TAdvPage* page = Page()) page->ArrangeToolBars();
}

// Empty unless both auto flags are on and the toolbar is not compact; otherwise the visible
// self-sizing glow buttons, ordered left to right.
std::vector<TAdvCustomGlowButton*> TAdvToolBar::SteppableButtons() const {
  std::vector<TAdvCustomGlowButton*> out;
  if (!autoPositionControls_ || !autoSize_ || compact_) return out;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* b = dynamic_cast<TAdvCustomGlowButton*>(Controls(i)); b && b->Visible() && b->AutoSize()) out.push_back(b);
  std::stable_sort(out.begin(), out.end(), [](const TControl* a, const TControl* b) { return a->Left() < b->Left(); });
  return out;
}

// One button drops one size state per call, rightmost first. False means every button is already
// at its minimum, and the page goes on to compacting.
bool TAdvToolBar::StepButtonDown() {
  const std::vector<TAdvCustomGlowButton*> buttons = SteppableButtons();
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
    if (TAdvCustomGlowButton* b = *it; b->SizeState() > b->MinButtonSizeState()) {
      b->SetSizeState(static_cast<TButtonSizeState>(b->SizeState() - 1));
      return true;
    }
  return false;
}

// True while any steppable button is below its maximum state.
bool TAdvToolBar::ButtonsSteppedDown() const {
  for (const TAdvCustomGlowButton* b : SteppableButtons())
    if (b->SizeState() < b->MaxButtonSizeState()) return true;
  return false;
}

// Only the leftmost button below its maximum is tried. A width of 30 growing to 70 needs 40
// pixels, so Room 35 returns false and nothing changes.
bool TAdvToolBar::StepButtonUp(int Room) {
  for (TAdvCustomGlowButton* b : SteppableButtons()) {
    if (b->SizeState() >= b->MaxButtonSizeState()) continue;
    const auto next = static_cast<TButtonSizeState>(b->SizeState() + 1);
    // Only the leftmost lowered button may go up: the reverse of going down.
    if (b->SizeForState(next).cx - b->Width() > Room) return false;
    b->SetSizeState(next);
    return true;
  }
  return false;
}

// --- styler -------------------------------------------------------------------

TCustomAdvToolBarStyler* TAdvToolBar::CurrentStyler() const {
  // The clone of a compact window paints as the toolbar it stands for.
  if (const TAdvToolBar* host = compactHost_.Get()) return host->CurrentStyler();
  // On a page with ParentStyler, the pager's styler wins over an assigned one; then the assigned
  // styler, then the fallback.
  if (const TAdvPage* page = Page(); page && parentStyler_)
    if (const TAdvToolBarPager* pager = page->AdvToolBarPager()) return pager->CurrentStyler();
  if (auto* s = toolBarStyler_.Get()) return s;
  return fallbackStyler_.get();
}

void TAdvToolBar::SetToolBarStyler(TCustomAdvToolBarStyler* Value) {
  // A null value always runs on, so that clearing re-resolves the styler even when none was set.
  if (Value && toolBarStyler_ == Value) return;
  if (auto* old = toolBarStyler_.Get()) old->RemoveFreeNotification(this);
  toolBarStyler_ = Value;
  // The raw identity is kept beside the weak handle, because DropStyler must recognise the styler
  // after the handle already reads empty.
  toolBarStylerId_ = Value;
  if (Value) Value->FreeNotification(this);
  UseStylerInForce();
}

void TAdvToolBar::SetParentStyler(bool Value) {
  if (parentStyler_ == Value) return;
  parentStyler_ = Value;
  UseStylerInForce();
}

void TAdvToolBar::ApplyParentStyler() { UseStylerInForce(); }

void TAdvToolBar::UseStylerInForce() {
  TCustomAdvToolBarStyler* s = CurrentStyler();
  // Registration changes only when the resolved styler differs from the one registered with; the
  // fallback is never registered here.
  if (!(registered_ == s)) {
    if (auto* old = registered_.Get()) old->RemoveControl(this);
    registered_.Reset();
    registeredId_ = nullptr;
    if (s != fallbackStyler_.get()) {
      s->AddControl(this);
      registered_ = s;
      registeredId_ = s;
    }
  }
  // Colour, glow appearance and repaints are refreshed even when the styler stayed the same.
  SetColor(s->Color().Values().Color);
  PushGlowAppearance();
  InvalidateSeeThroughChildren();
  Invalidate();
  // The open or closed window's clone follows the host, because its CurrentStyler is the host's.
  if (TCompactWindow* window = compactWindow_.Get())
    if (TAdvToolBar* clone = window->ToolBar()) clone->UseStylerInForce();
}

void TAdvToolBar::ToolBarStylerChanged(int Kind) {
  SetColor(CurrentStyler()->Color().Values().Color);
  // Only colour and glow-button changes reassign the children's glow appearance; other kinds only
  // repaint.
  if (Kind == tcColors || Kind == tcGlowButtons) PushGlowAppearance();
  // A page toolbar has no grip to lay out again (tcDragGrip) and no menus
  // to hand a menu styler (tcMenuStyler).
  InvalidateSeeThroughChildren();
  Invalidate();
}

void TAdvToolBar::ToolBarStylerReleased(TCustomAdvToolBarStyler* Styler) { DropStyler(Styler); }

void TAdvToolBar::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  // Every removed component is offered to DropStyler, which ignores any that is not one of the two
  // styler identities.
  if (Operation == opRemove && AComponent) DropStyler(AComponent);
}

void TAdvToolBar::DropStyler(const TComponent* Styler) {
  // The styler is going away and reads as gone already; it clears its
  // registry itself, so it is not asked to unregister.
  bool dropped = false;
  if (Styler == toolBarStylerId_) {
    toolBarStyler_.Reset();
    toolBarStylerId_ = nullptr;
    dropped = true;
  }
  if (Styler == registeredId_) {
    registered_.Reset();
    registeredId_ = nullptr;
    dropped = true;
  }
  // While destroying, nothing is re-resolved; the destructor unregisters what remains.
  if (dropped && !ComponentState().Contains(csDestroying)) UseStylerInForce();
}

void TAdvToolBar::PushGlowAppearance() {
  for (int i = 0; i < ControlCount(); ++i) PushGlowAppearance(Controls(i));
}

void TAdvToolBar::PushGlowAppearance(TControl* Child) {
  auto* b = dynamic_cast<TAdvCustomGlowButton*>(Child);
  if (!b) return;
  const TCustomAdvToolBarStyler& s = *CurrentStyler();
  // A compact host's children and a clone's children both take the compact glow set.
  const bool compact = compact_ || compactHost_;
  b->Appearance()->Assign(compact ? &s.CompactGlowButtonAppearance() : &s.GlowButtonAppearance());
  // A styler with a style code also stamps it on the button after the appearance is copied.
  if (s.StyleCode() != NoStyleCode) b->ApplyStyleCode(s.StyleCode());
  b->Invalidate();
}

void TAdvToolBar::InvalidateSeeThroughChildren() {
  for (int i = 0; i < ControlCount(); ++i)
    if (TControl* c = Controls(i); SeesThrough(c)) c->Invalidate();
}

void TAdvToolBar::Loaded() {
  TCustomControl::Loaded();
  // Children streamed in during loading now get the styler's glow appearance, before the first
  // layout.
  PushGlowAppearance();
  loaded_ = true;
  ArrangeControls();
}

// --- messages -----------------------------------------------------------------

void TAdvToolBar::WndProc(TMessage& M) {
  switch (M.Msg) {
    case WM_ERASEBKGND: M.Result = 1; return;
    case CM_CONTROLCHANGE: {
      TCustomControl::WndProc(M);
      auto* child = reinterpret_cast<TControl*>(M.WParam);
      // A new child gets its appearance and hooks; a glow button leaving has its hooks cleared, so
      // they no longer lead back to this toolbar.
      if (M.LParam) {
        PushGlowAppearance(child);
        InstallHooks(child);
      } else if (auto* b = dynamic_cast<TAdvCustomGlowButton*>(child)) {
        b->KeyDownHook = nullptr;
        b->ClickHook = nullptr;
        b->SizeHook = nullptr;
      }
      ArrangeControls();
      return;
    }
    case CM_VISIBLECHANGED:
      TCustomControl::WndProc(M);
      // Hiding the toolbar closes its compact window.
      if (!Visible()) CloseCompactWindow();
      return;
    case CM_MOUSEENTER:
      TCustomControl::WndProc(M);
      MouseEntered();
      return;
    case CM_MOUSELEAVE:
      TCustomControl::WndProc(M);
      MouseLeft();
      return;
    case WM_CAPTURECHANGED:
      TCustomControl::WndProc(M);
      // Losing the mouse ends a press of the option button as a release.
      if (option_.Pressed) OptionReleased();
      return;
    case CM_ENABLEDCHANGED:
      // Pointer state resets and the window closes before the base class reacts to being disabled.
      if (!Enabled()) {
        ResetPointerState();
        CloseCompactWindow();
      }
      TCustomControl::WndProc(M);
      return;
    case CM_FOCUSCHANGED:
      // The focused control arrives in LParam; the check runs before the base class handles the
      // message.
      FocusChanged(reinterpret_cast<const TControl*>(M.LParam));
      TCustomControl::WndProc(M);
      return;
    case WM_SETFOCUS: {
      const auto alive = AliveToken();
      TCustomControl::WndProc(M);
      // The focus goes on to the first child that can take it (a compact
      // toolbar's face), but not in a compact window.
      if (IsAlive(alive) && !compactHost_ && ControlCount() > 0)
        if (TWinControl* first = FindNextControl(nullptr, true, false, true)) first->SetFocus();
      return;
    }
    default: break;
  }
  TCustomControl::WndProc(M);
}

void TAdvToolBar::FocusChanged(const TControl* Focused) {
  bool inside = false;
  int depth = 0;
  // Walks up at most kFocusDepth + 1 ancestors, looking for this toolbar.
  for (const TControl* c = Focused; c && depth <= kFocusDepth; c = c->Parent(), ++depth)
    if (c == this) {
      inside = true;
      break;
    }
  // Only a change repaints; focusInside_ feeds the look state built in Plan.
  if (inside == focusInside_) return;
  focusInside_ = inside;
  InvalidateSeeThroughChildren();
  Invalidate();
}

// --- keyboard ---------------------------------------------------------------------

void TAdvToolBar::InstallHooks(TControl* Child) {
  auto* b = dynamic_cast<TAdvCustomGlowButton*>(Child);
  // Non-glow children and design time get no hooks.
  if (!b || ComponentState().Contains(csDesigning)) return;
  b->ClickHook = nullptr;
  // A toolbar that is neither on a page nor a clone keeps no keyboard or size behaviour from here.
  if (!Page() && !compactHost_) {
    b->KeyDownHook = nullptr;
    b->SizeHook = nullptr;
    return;
  }
  // The hooks capture a weak handle and check the button's parent, so a freed toolbar or a button
  // moved elsewhere makes them do nothing.
  b->KeyDownHook = [toolBar = TWeak<TAdvToolBar>(this)](TAdvCustomGlowButton* Button, uint16_t& Key, TShiftState) {
    if (TAdvToolBar* t = toolBar.Get(); t && Button->Parent() == t) t->ToolBarKeyHook(Button, Key);
  };
  // A button that measures itself takes the toolbar's height rule, and
  // the row makes room for its new size.
  b->SizeHook = [toolBar = TWeak<TAdvToolBar>(this)](TAdvCustomGlowButton* Button, int& Width, int& Height) {
    TAdvToolBar* t = toolBar.Get();
    if (!t || Button->Parent() != t) return;
    t->ButtonSizeHook(*Button, Height);
    // The row is laid out with the button at its measured size, so neighbours shift to make room.
    t->ArrangeControls(Button, {Width, Height});
  };
  // A click in a compact window: the user is done with it, and it closes
  // before the button acts.
  if (compactHost_)
    b->ClickHook = [toolBar = TWeak<TAdvToolBar>(this)](TAdvCustomGlowButton* Button) {
      if (TAdvToolBar* t = toolBar.Get(); t && Button->Parent() == t)
        if (auto* window = dynamic_cast<TCompactWindow*>(t->Parent())) window->CloseUp(TCompactWindow::cuReturn);
    };
}

// Every path re-checks liveness after a call that can run user code, because a handler may free
// the toolbar or the button.
void TAdvToolBar::ToolBarKeyHook(TAdvCustomGlowButton* Button, uint16_t& Key) {
  const auto alive = AliveToken();
  TWeak<TAdvCustomGlowButton> button = Button;
  // In a compact window: its own key tips, and Left and Right round its
  // buttons (Escape and Alt are the window's).
  if (auto* window = compactHost_ ? dynamic_cast<TCompactWindow*>(Parent()) : nullptr) {
    // Open window tips take the key first; if the toolbar and the button survive, Left and Right
    // still move the focus.
    if (window->KeyTipsShowing()) {
      window->KeyTipKey(Key);
      if (!IsAlive(alive) || !button) return;
    }
    if (Key == VK_LEFT || Key == VK_RIGHT) MoveFocusFrom(Button, Key == VK_RIGHT);
    return;
  }
  if (TAdvPage* page = Page(); page && page->ToolBarKeyTipsShowing()) {
    // The character the key typed, not its code: the numeric keypad and
    // F1 to F11 share codes with the lower-case letters.
    const std::string letter = Application ? KeyTipLetter(Application->Windows().KeyText()) : std::string{};
    // A key that adds no letter ends the tips; Escape then goes back up a level to the pager's
    // tips.
    if (letter.empty()) {
      page->HideToolBarKeyTips();
      if (TAdvToolBarPager* pager = page->AdvToolBarPager(); pager && Key == VK_ESCAPE) pager->ShowPagerKeyTips();
    } else {
      page->ToolBarKeyTipTyped(letter, Key);
    }
    // The key then falls through to the switch below, so Escape after ending the tips also focuses
    // the pager.
    if (!IsAlive(alive) || !button) return;
  }
  switch (Key) {
    case VK_ESCAPE:
    case VK_UP:
      // Escape and Up leave the row for the pager, when the pager can take the focus.
      if (TAdvPage* page = Page())
        if (TAdvToolBarPager* pager = page->AdvToolBarPager(); pager && pager->CanFocus()) pager->SetFocus();
      return;
    case VK_LEFT:
    case VK_RIGHT: MoveFocusFrom(Button, Key == VK_RIGHT); return;
    default: return;
  }
}

// First control in the tab order, or the last one when Last is set, that can take the focus,
// skipping hint windows and nested toolbars.
TWinControl* TAdvToolBar::EdgeFocusControl(bool Last) const {
  std::vector<TWinControl*> order = TabList();
  if (Last) std::reverse(order.begin(), order.end());
  for (TWinControl* c : order)
    if (!dynamic_cast<THintWindow*>(c) && !dynamic_cast<TAdvToolBar*>(c) && c->CanFocus()) return c;
  return nullptr;
}

void TAdvToolBar::MoveFocusFrom(TAdvCustomGlowButton* Button, bool Forward) {
  std::vector<TWinControl*> order = TabList();
  // The tab list is cut to the controls Left and Right can land on.
  std::erase_if(order, [](const TWinControl* c) {
    return dynamic_cast<const THintWindow*>(c) || c->ClassName() == "TAdvToolBarContainer" || !c->CanFocus();
  });
  const auto it = std::find(order.begin(), order.end(), Button);
  // A button missing from the filtered list, for example one that cannot take the focus, moves
  // nothing.
  if (it == order.end()) return;
  const bool atEdge = Forward ? it + 1 == order.end() : it == order.begin();
  if (!atEdge) {
    (Forward ? *(it + 1) : *(it - 1))->SetFocus();
    return;
  }
  // A compact window's buttons: round to the other end.
  if (compactHost_) {
    (Forward ? order.front() : order.back())->SetFocus();
    return;
  }
  // From either end to the neighbouring toolbar of the page, wrapping.
  const TAdvPage* page = Page();
  if (!page) return;
  std::vector<TAdvToolBar*> row;
  for (int i = 0; i < page->ToolBarCount(); ++i)
    if (TAdvToolBar* t = page->ToolBars(i); t && t->Visible()) row.push_back(t);
  std::stable_sort(row.begin(), row.end(), [](const TAdvToolBar* a, const TAdvToolBar* b) { return a->Left() < b->Left(); });
  const auto self = std::find(row.begin(), row.end(), this);
  if (self == row.end()) return;
  const int count = static_cast<int>(row.size());
  // Wraps around the page's visible toolbars: with 3 toolbars, going back from index 0 gives (0 -
  // 1 + 3) % 3 = 2. A lone toolbar wraps to its own other end.
  const int next = (static_cast<int>(self - row.begin()) + (Forward ? 1 : -1) + count) % count;
  // Going forward enters the next toolbar at its first control; going back enters at its last.
  if (TWinControl* target = row[next]->EdgeFocusControl(!Forward)) target->SetFocus();
}

// --- pointer: the hot fade ---------------------------------------------------------

bool TAdvToolBar::PointerInside() const {
  // Without an Application the pointer always reads as outside.
  if (!Application) return false;
  return ClientRect().Contains(ScreenToClient(Application->Windows().CursorPos()));
}

void TAdvToolBar::MouseEntered() {
  // Any entry ends a pending watch, since the pointer is back over the toolbar.
  StopWatch();
  // Hot lighting applies only on a page or in a clone, when enabled and not already hot.
  if (ComponentState().Contains(csDesigning) || (!Page() && !compactHost_) || !Enabled() || hot_) return;
  hot_ = true;
  StartHotFade(kFadeStep);
  Invalidate();
}

void TAdvToolBar::MouseLeft() {
  // A pointer leaving without a press also fades the option button's hover out.
  if (optionInside_ && !option_.Pressed) {
    optionInside_ = false;
    if (option_.Hot) StartOptionFade(-kFadeStep, ofmHover);
  }
  if (!hot_) return;
  // Onto a child: still over the toolbar, which hears no leave when the
  // pointer later moves off the child, so it watches for that.
  if (PointerInside()) {
    StartWatch();
    return;
  }
  hot_ = false;
  Invalidate();
  // The fade out starts from the current percent, so a partial fade in reverses smoothly.
  StartHotFade(-kFadeStep);
}

void TAdvToolBar::StartHotFade(int Step) {
  assert(Application);
  hotStep_ = Step;
  // A running timer is reused; only the direction in hotStep_ changes.
  if (!hotTimer_) hotTimer_ = Application->StartTimer(kFadeInterval, [this] { HotTick(); }, AliveToken());
}

void TAdvToolBar::StopHotFade() { StopTimer(hotTimer_); }

void TAdvToolBar::HotTick() {
  hotPercent_ += hotStep_;
  // The fade also ends at once when the styler has no hot colour, since there is nothing to fade
  // toward. The percent stays just past its limit, for example 120.
  const bool done = (hotStep_ > 0 && hotPercent_ > 100) || (hotStep_ < 0 && hotPercent_ < 0) ||
                    CurrentStyler()->ColorHot().Values().Color == clNone;
  if (done) {
    StopHotFade();
    return;
  }
  Invalidate();
  InvalidateSeeThroughChildren();
  // While lit, what lies in the containers shows the new colour too.
  if (hotPercent_ > 0)
    for (int i = 0; i < ControlCount(); ++i)
      if (auto* container = dynamic_cast<TWinControl*>(Controls(i)); container && IsContainer(container))
        for (int j = 0; j < container->ControlCount(); ++j) container->Controls(j)->Invalidate();
}

void TAdvToolBar::StartWatch() {
  if (!watchTimer_ && Application)
    watchTimer_ = Application->StartTimer(kFadeInterval, [this] {
      if (PointerInside()) return;
      StopWatch();
      MouseLeft();
    }, AliveToken());
}

void TAdvToolBar::StopWatch() { StopTimer(watchTimer_); }

// --- pointer: the option button --------------------------------------------------------

void TAdvToolBar::MouseMove(TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TCustomControl::MouseMove(Shift, X, Y);
  // A compact or disabled toolbar has no option button to track.
  if (!IsAlive(alive) || compact_ || !Enabled()) return;
  const bool inside = OptionRect().Contains({X, Y});
  // While pressed, the option state is frozen until the release.
  if (inside == optionInside_ || option_.Pressed) return;
  optionInside_ = inside;
  // Hot is set on entry but is cleared only when the hover fade out finishes in OptionTick.
  if (inside) option_.Hot = true;
  StartOptionFade(inside ? kFadeStep : -kFadeStep, ofmHover);
  InvalidateRect(OptionRect(), false);
}

void TAdvToolBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TCustomControl::MouseDown(Button, Shift, X, Y);
  // Only a left press on the option rectangle counts, and never while compact or at design time.
  if (!IsAlive(alive) || Button != mbLeft || compact_ || ComponentState().Contains(csDesigning)) return;
  if (OptionRect().Contains({X, Y})) OptionPressed();
}

void TAdvToolBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (IsAlive(alive) && Button == mbLeft && option_.Pressed) OptionReleased();
}

void TAdvToolBar::OptionPressed() {
  optionInside_ = true;
  option_.Hot = true;
  option_.Pressed = true;
  StartOptionFade(kFadeStep, ofmGlow);
  InvalidateRect(OptionRect(), false);
  if (!OnOptionClick) return;
  // The point is in the parent's coordinates, just below the toolbar's bottom edge and 12 pixels
  // in from its right: Left 100, Width 200, Top 3 and Height 86 give (288, 90).
  const TPoint client{Left() + Width() - 12, Top() + Height() + 1};
  // Without a parent, the same point is passed as the screen point.
  const TPoint screen = Parent() ? Parent()->ClientToScreen(client) : client;
  OnOptionClick(this, client, screen);
}

void TAdvToolBar::OptionReleased() {
  option_.Pressed = false;
  StartOptionFade(-kFadeStep, ofmGlow);
  InvalidateRect(OptionRect(), false);
}

void TAdvToolBar::StartOptionFade(int Step, TOptionFadeMode Mode) {
  // Without an Application no fade starts and the state stays as set.
  if (!Application) return;
  optionStep_ = Step;
  option_.Mode = Mode;
  // One timer serves both modes; changing the mode redirects the running fade.
  if (!optionTimer_) optionTimer_ = Application->StartTimer(kFadeInterval, [this] { OptionTick(); }, AliveToken());
}

void TAdvToolBar::StopOptionFade() {
  StopTimer(optionTimer_);
  option_.Mode = ofmFinished;
}

void TAdvToolBar::OptionTick() {
  if (option_.Mode == ofmHover) {
    option_.Hover += optionStep_;
    // When done, Hover is parked one step past the end it reached (-20 or 120), and the glow is
    // zeroed.
    if (option_.Hover > 100 || option_.Hover < 0) {
      const bool out = option_.Hover < 0;
      StopOptionFade();
      if (out) option_.Hot = false;
      option_.Glow = 0;
      option_.Hover = out ? -kFadeStep : 100 + kFadeStep;
      InvalidateRect(CaptionRect(), false);
      return;
    }
  } else if (option_.Mode == ofmGlow) {
    option_.Glow += optionStep_;
    if (option_.Glow > 100 || option_.Glow < 0) {
      const bool back = option_.Glow < 0;
      StopOptionFade();
      // A glow that faded back down ends the press state even if no release was seen.
      if (back) {
        option_.Pressed = false;
        InvalidateRect(CaptionRect(), false);
        // Released away from the button: it fades out from here.
        if (!optionInside_ && option_.Hot) StartOptionFade(-kFadeStep, ofmHover);
      }
      return;
    }
  }
  InvalidateRect(OptionRect(), false);
}

void TAdvToolBar::ResetPointerState() {
  StopHotFade();
  StopWatch();
  StopOptionFade();
  hot_ = false;
  hotPercent_ = 0;
  optionInside_ = false;
  // Hover, glow, hot and pressed all return to their defaults, and the fade mode returns to
  // ofmFinished.
  option_ = {};
  Invalidate();
}

// --- painting -------------------------------------------------------------------------

TAdvToolBar::TPaintPlan TAdvToolBar::Plan() const {
  TPaintPlan p;
  const TToolBarMetrics m = Metrics();
  p.Caption = ToolBarCaptionRect(m);
  p.Body = ToolBarBodyRect(m);
  p.Option = ToolBarOptionRect(m);
  p.Text = ToolBarCaptionTextRect(m);

  const TCustomAdvToolBarStyler& s = *CurrentStyler();
  // A compact window's clone takes its group colours and option picture
  // from the page of the toolbar it stands for.
  const TAdvPage* page = compactHost_ ? compactHost_->Page() : Page();
  const TAdvToolBarPager* pager = page ? page->AdvToolBarPager() : nullptr;
  // The group's colours apply only when the page is the pager's active page and its tab lies in a
  // group.
  const TGroupAppearance* group = page ? page->ActiveGroupAppearance() : nullptr;
  const TCaptionAppearanceValues& caption =
      group ? group->CaptionAppearance().Values() : s.CaptionAppearance().Values();
  const TGradientBackgroundValues& color = group ? group->ToolBarAppearance().Color().Values() : s.Color().Values();
  const TGradientBackgroundValues& colorHot =
      group ? group->ToolBarAppearance().ColorHot().Values() : s.ColorHot().Values();
  const TColor border = group ? group->ToolBarAppearance().Values().BorderColor : s.Values().BorderColor;
  const TColor borderHot = group ? group->ToolBarAppearance().Values().BorderColorHot : s.Values().BorderColorHot;
  // hotTimer_ != 0 tells the colour resolver that a fade is in progress, so the hot percent is
  // used.
  const TToolBarLookState state{hot_, hotTimer_ != 0, hotPercent_, focusInside_, Enabled()};
  p.Colors = ResolveToolBarColors(caption, color, colorHot, border, borderHot, state);
  p.Horizontal = s.Color().Values().Direction == gdHorizontal;
  // Any bevel kind other than 0 turns the rounded outline off.
  p.Rounded = s.Values().RoundedOutline && s.Values().BevelKind == 0;
  p.CopyCorners = p.Rounded && Page();
  p.Bevel = s.Values().BevelVisible;
  p.BevelKind = s.Values().BevelKind;
  p.OptionFace = ResolveOptionFace(s.GlowButtonAppearance().Values(), caption, option_);
  p.CaptionFont = &s.CaptionFont();
  p.BackGround = &s.BackGround();
  p.BackGroundDisplay = s.Values().BackGroundDisplay;

  TGDIPPicture* normal = optionPicture_.get();
  TGDIPPicture* disabled = optionDisabledPicture_.get();
  if (parentOptionPicture_ && pager) {
    normal = pager->OptionPicture();
    disabled = pager->OptionDisabledPicture();
  }
  // The disabled glyph is used only when the toolbar is disabled and that picture is not empty;
  // otherwise the normal one.
  p.OptionGlyph = !Enabled() && disabled && !disabled->Empty() ? disabled : normal;
  return p;
}

void TAdvToolBar::Paint() {
  // Compact, the face covers the toolbar; its rounded corners show the page.
  if (compact_) {
    // Only the parent's image is drawn behind the face, so its rounded corners show the page
    // through them.
    if (Parent()) PaintParentImage(*this, *Parent(), *Canvas());
    return;
  }
  const TPaintPlan p = Plan();
  const int w = Width(), h = Height();
  TBitmap face(w, h);
  TCanvas& c = *face.Canvas();
  const TToolBarColors& k = p.Colors;

  if (!p.Caption.IsEmpty()) {
    // Two colours give a gradient, one gives a flat fill, and none leaves the band unfilled.
    if (k.CaptionColor != clNone && k.CaptionColorTo != clNone) {
      DrawToolBarStepGradient(c, k.CaptionColor, k.CaptionColorTo, kCaptionSteps, p.Caption, false);
    } else if (k.CaptionColor != clNone) {
      c.Pen()->SetColor(k.CaptionColor);
      c.Brush()->SetColor(k.CaptionColor);
      c.Rectangle(p.Caption);
    }
    if (k.CaptionBorder != clNone) {
      c.Pen()->SetColor(k.CaptionBorder);
      c.Brush()->SetStyle(bsClear);
      c.Rectangle(p.Caption);
    }
    if (!Caption().empty()) {
      c.Font()->Assign(p.CaptionFont);
      c.Font()->SetColor(k.CaptionText);
      c.Brush()->SetStyle(bsClear);
      TRect text = p.Text;
      // The caption stays on one line and is cut with an ellipsis when it is too long.
      c.DrawText(Caption(), text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | AlignmentFlag(captionAlignment_));
    }
  }

  // The body is filled one pixel past its right and bottom edges: over the
  // caption band's first row, whose outline (Luna's highlight colour) would
  // otherwise run as a line across the toolbar.
  const TRect body{p.Body.Left, p.Body.Top, p.Body.Right + 1, p.Body.Bottom + 1};
  // With no second colour the body is filled flat; otherwise it gets a stepped gradient in the
  // styler's step count.
  if (k.ColorTo == clNone) {
    c.Brush()->SetColor(k.Color);
    c.FillRect(body);
  } else {
    DrawToolBarStepGradient(c, k.Color, k.ColorTo, k.Steps, body, p.Horizontal);
  }
  if (!p.BackGround->Empty()) {
    auto* picture = const_cast<TBitmap*>(p.BackGround);
    const int pw = picture->Width(), ph = picture->Height();
    switch (p.BackGroundDisplay) {
      case bdTile:
        // Tiles start at (1, 1) and step by the picture's size: a 16-wide picture on a 100-wide
        // toolbar is drawn at x = 1, 17 … 97.
        for (int y = 1; y < h; y += ph)
          for (int x = 1; x < w; x += pw) c.Draw(x, y, picture);
        break;
      case bdCenter: c.Draw((w - pw) / 2, (h - ph) / 2, picture); break;
      // Stretched pictures are inset 2 pixels on each side.
      case bdStretch: c.StretchDraw({2, 2, w - 2, h - 2}, picture); break;
    }
  }

  if (p.Bevel && p.BevelKind > 0) {
    // Kind 1 is sunken, with shadow on the top and left and white on the bottom and right; other
    // kinds swap the two colours.
    const bool sunken = p.BevelKind == 1;
    c.Pen()->SetColor(sunken ? clBtnShadow : clWhite);
    c.MoveTo(0, h - 1);
    c.LineTo(0, 0);
    c.LineTo(w - 1, 0);
    c.Pen()->SetColor(sunken ? clWhite : clBtnShadow);
    c.LineTo(w - 1, h - 1);
    c.LineTo(0, h - 1);
  }

  if (!p.Option.IsEmpty()) {
    if (const TOptionFace& f = p.OptionFace; f.Visible) {
      const TStylerGlowSet& g = f.Colors;
      DrawToolBarFace(c, p.Option, g.Color, g.ColorTo, g.ColorMirror, g.ColorMirrorTo, g.Gradient, g.GradientMirror,
                      g.BorderColor, false);
    }
    if (TGDIPPicture* glyph = p.OptionGlyph; glyph && !glyph->Empty()) {
      // The glyph is centred; one larger than the button is pinned to its top-left.
      const int x = p.Option.Left + std::max(0, (p.Option.Width() - glyph->Width()) / 2);
      const int y = p.Option.Top + std::max(0, (p.Option.Height() - glyph->Height()) / 2);
      c.Draw(x, y, glyph);
    }
  }

  if (p.CopyCorners) {
    // Rounded corners: the page's pixels just outside each corner, read
    // through this canvas in the toolbar's own coordinates.
    const TCanvas& around = *Canvas();
    auto copy = [&](std::initializer_list<TPoint> Targets, TPoint From) {
      const TColor color = around.SurfacePixel(From.X, From.Y);
      // A pixel that cannot be read (a negative colour) is not copied.
      if (color < 0) return;
      for (TPoint t : Targets) c.SetPixel(t.X, t.Y, color);
    };
    copy({{0, 0}}, {-1, -1});
    copy({{1, 0}}, {1, -1});
    copy({{0, 1}}, {-1, 0});
    copy({{0, h - 1}, {1, h - 1}, {0, h - 2}}, {-1, h});
    // With the right handle showing, the right-hand corners are left as drawn.
    if (!showRightHandle_) {
      copy({{w - 1, 0}, {w - 2, 0}, {w - 1, 1}}, {w + 1, 0});
      copy({{w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}}, {w + 1, h});
    }
  }

  if (k.Border != clNone) {
    c.Pen()->SetColor(k.Border);
    c.Brush()->SetStyle(bsClear);
    // A rounded outline spans the whole toolbar; a square one traces the body one pixel past its
    // right and bottom edges.
    if (p.Rounded) c.RoundRect(0, 0, w, h, 6, 6);
    else c.Rectangle(p.Body.Left, p.Body.Top, p.Body.Right + 1, p.Body.Bottom + 1);
  }
  face.EndPainting();
  // The finished off-screen face is copied in a single Draw, so the toolbar never shows
  // half-painted.
  Canvas()->Draw(0, 0, &face);
}
