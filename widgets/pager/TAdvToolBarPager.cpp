/*
 * Implements the pager: a top-aligned control that keeps a weakly held list of pages and shows one
 * at a time below its caption and tab row. It hands caption drawing and clicks to captionBar_, tab
 * painting, hover and presses to tabRow_, key tips to keyTips_, and its form's message hook to
 * formHook_. The styler in force starts as an internal Office-style one, becomes the assigned one,
 * and falls back to a plain internal styler when that is cleared or freed; its colours reach every
 * page and, through ApplyParentStyler, every toolbar on them. Page removal and moves keep
 * activeIndex_ and the tab row's indices in step with pages_. Handlers that call out check an
 * alive token before touching the pager again.
 */
#include "TAdvToolBarPager.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>

#include "TAdvPage.h"
#include "TAdvPageScrollButton.h"
#include "TAdvToolBar.h"
#include "TabLook.h"
#include "ToolBarFace.h"
#include "core/Exceptions.h"
#include "draw/IStyledMenu.h"
#include "draw/OfficeColors.h"
#include "draw/OfficeGradients.h"
#include "draw/OfficeText.h"
#include "draw/TAdvToolBarOfficeStyler.h"
#include "glowbutton/TAdvGlowButton.h"
#include "graphics/TBitmap.h"
#include "hint/TAdvHintInfo.h"
#include "keytip/KeyTipText.h"
#include "keytip/TShortCutHintWindow.h"
#include "os/IBeepService.h"
#include "os/SystemInfo.h"
#include "picture/TGDIPPicture.h"
#include "ui/Accelerator.h"
#include "ui/Messages.h"
#include "ui/SystemMenu.h"
#include "ui/TApplication.h"
#include "ui/TCustomForm.h"
#include "ui/TCustomImageList.h"
#include "ui/TPopupMenu.h"
#include "ui/THintInfo.h"

namespace {

// The pager's dialog code: arrow keys and characters reach it as keys.
constexpr int kPagerDialogCode = DLGC_WANTARROWS | DLGC_WANTCHARS;

// Where a pager may not be placed.
bool RefusesPager(const TWinControl* Parent) {
  // A null parent, as when detaching, is allowed; the refused parents are matched by exact
  // ClassName text.
  if (!Parent) return false;
  const std::string name = Parent->ClassName();
  return name == "TAdvDockPanel" || name == "TAdvToolBar" || name == "TAdvToolBarPager" || name == "TAdvPage";
}

}  // namespace

TPersistent* TAdvToolBarPager::PublishedObject(std::string_view Name) const {
  // Only "OfficeHint" is answered here; every other name goes to the base.
  return Name == "OfficeHint" ? officeHint_.get() : TCustomControl::PublishedObject(Name);
}

// Copies into the pager's own hint object rather than keeping Value, so OfficeHint keeps returning
// the same object.
void TAdvToolBarPager::SetOfficeHint(const TAdvHintInfo* Value) { officeHint_->Assign(Value); }

TAdvToolBarPager::TAdvToolBarPager(TComponent* AOwner)
    : TCustomControl(AOwner),
      caption_(std::make_unique<TAdvPageCaption>()),
      tabSettings_(std::make_unique<TATBTabSettings>()),
      officeHint_(std::make_unique<TAdvHintInfo>()),
      fallbackStyler_(std::make_unique<TCustomAdvToolBarStyler>(nullptr)),
      officeStyler_(std::make_unique<TAdvToolBarOfficeStyler>(nullptr)),
      optionPicture_(std::make_unique<TGDIPPicture>()),
      optionDisabledPicture_(std::make_unique<TGDIPPicture>()),
      captionBar_(std::make_unique<TPagerCaptionBar>(*this)),
      tabRow_(std::make_unique<TPagerTabRow>(*this)),
      keyTips_(std::make_unique<TPagerKeyTips>(*this)),
      formHook_(std::make_unique<TPagerFormHook>(*this)) {
  SetAlign(alTop);
  // Keeps the current position and width and sets a default height of 140.
  SetBounds(Left(), Top(), Width(), 140);
  SetTabStop(false);
  SetShowHint(false);
  DoubleBuffered = true;
  fallbackStyler_->SetName("InternalStyler");
  // The pager is registered with its fallback styler from construction, and the destructor
  // unregisters it.
  fallbackStyler_->AddControl(this);
  officeStyler_->SetStyle(bsOffice2007Luna);
  // Until a styler is assigned, the Office 2007 Luna style of the internal Office styler is in
  // force rather than the plain fallback.
  current_ = officeStyler_.get();
  caption_->OnChange = [this] { CaptionChanged(); };
  optionPicture_->OnChange = [this](TObject*) { OptionPicturesChanged(); };
  optionDisabledPicture_->OnChange = [this](TObject*) { OptionPicturesChanged(); };
  // Tab settings feed the tab height and margins in Metrics, so pages are placed again and the tab
  // layout is reset before repainting.
  tabSettings_->OnChange = [this] {
    PlacePages();
    ResetTabLayout();
    Invalidate();
    if (TAdvPage* page = ActivePage()) page->Invalidate();
  };
}

TAdvToolBarPager::~TAdvToolBarPager() {
  // Marks the pager as being destroyed, so the csDestroying checks in RemovePage and DropStyler
  // take their teardown paths from here on.
  Destroying();
  formHook_->Remove();
  keyTips_.reset();
  // Pages lose their link first; their fades stop.
  for (const auto& handle : pages_)
    if (TAdvPage* page = handle.Get()) {
      tabRow_->StopFade(page);
      page->LinkPager(nullptr);
    }
  // The assigned styler is unregistered only if its handle is still live.
  if (auto* styler = toolBarStyler_.Get()) styler->RemoveControl(this);
  fallbackStyler_->RemoveControl(this);
}

void TAdvToolBarPager::SetParent(TWinControl* AParent) {
  // The exception is thrown before the base runs, so a refused parent leaves the pager where it
  // was.
  if (RefusesPager(AParent)) throw EPlatformError("Invalid Parent");
  TCustomControl::SetParent(AParent);
}

void TAdvToolBarPager::ParentWindowChanged() {
  TCustomControl::ParentWindowChanged();
  // The form hook follows the pager into the form it lies in now, also
  // when a container holding it joins or leaves a form.
  if (formHook_->Form() == OwningForm()) return;
  formHook_->Remove();
  formHook_->Install();
}

TCustomForm* TAdvToolBarPager::OwningForm() const { return ParentForm(); }

TCustomAdvToolBarStyler* TAdvToolBarPager::FallbackStyler() const { return fallbackStyler_.get(); }

// --- settings ---------------------------------------------------------------

void TAdvToolBarPager::SetAntiAlias(TAntiAlias Value) {
  if (antiAlias_ == Value) return;
  antiAlias_ = Value;
  Invalidate();
}

void TAdvToolBarPager::SetCaptionButtons(TCaptionButtons Value) {
  if (captionButtons_ == Value) return;
  captionButtons_ = Value;
  UpdateCaptionButtons(true);
  Invalidate();
}

void TAdvToolBarPager::SetAutoMDIButtons(bool Value) {
  if (autoMDIButtons_ == Value) return;
  autoMDIButtons_ = Value;
  Invalidate();
}

void TAdvToolBarPager::SetImages(TCustomImageList* Value) {
  images_ = Value;
  if (Value) Value->FreeNotification(this);
  Invalidate();
}

void TAdvToolBarPager::SetDisabledImages(TCustomImageList* Value) {
  disabledImages_ = Value;
  if (Value) Value->FreeNotification(this);
  Invalidate();
}

void TAdvToolBarPager::SetShowNonSelectedTabs(bool Value) {
  if (showNonSelectedTabs_ == Value) return;
  showNonSelectedTabs_ = Value;
  Invalidate();
}

void TAdvToolBarPager::SetPageLeftMargin(int Value) {
  // Negative and unchanged margins are ignored; a change moves every page and repaints the active
  // one. SetPageRightMargin follows the same rule.
  if (Value < 0 || Value == pageLeftMargin_) return;
  pageLeftMargin_ = Value;
  PlacePages();
  if (TAdvPage* page = ActivePage()) page->Invalidate();
}

void TAdvToolBarPager::SetPageRightMargin(int Value) {
  if (Value < 0 || Value == pageRightMargin_) return;
  pageRightMargin_ = Value;
  PlacePages();
  if (TAdvPage* page = ActivePage()) page->Invalidate();
}

void TAdvToolBarPager::SetOptionPicture(const TGDIPPicture* Value) { optionPicture_->Assign(Value); }

void TAdvToolBarPager::SetOptionDisabledPicture(const TGDIPPicture* Value) { optionDisabledPicture_->Assign(Value); }

void TAdvToolBarPager::OptionPicturesChanged() {
  // The toolbars that show the pager's option pictures repaint.
  Invalidate();
  for (const auto& handle : pages_)
    if (TAdvPage* page = handle.Get())
      for (int t = 0; t < page->ToolBarCount(); ++t)
        if (TAdvToolBar* toolBar = page->ToolBars(t); toolBar && toolBar->ParentOptionPicture()) toolBar->Invalidate();
}

void TAdvToolBarPager::CaptionChanged() {
  // Pages are placed again because the page area depends on the caption settings in Metrics, and
  // the caption buttons are rebuilt.
  PlacePages();
  UpdateCaptionButtons(true);
  Invalidate();
}

// --- styler -------------------------------------------------------------------

TCustomAdvToolBarStyler* TAdvToolBarPager::CurrentStyler() const {
  // A styler being freed reads as gone at once: the fallback stands in.
  TCustomAdvToolBarStyler* s = current_.Get();
  return s ? s : fallbackStyler_.get();
}

void TAdvToolBarPager::SetToolBarStyler(TCustomAdvToolBarStyler* Value) {
  // Reassigning the same styler does nothing, but nullptr always goes through, so clearing resets
  // to the fallback even when nothing was assigned.
  if (Value && toolBarStyler_ == Value) return;
  // The previous styler is unregistered and its free notification removed, except for the
  // fallback, which the pager stays registered with.
  if (auto* old = toolBarStyler_.Get(); old && old != fallbackStyler_.get()) {
    old->RemoveControl(this);
    old->RemoveFreeNotification(this);
  }
  toolBarStyler_ = Value;
  // stylerId_ keeps the raw identity, so Notification and ToolBarStylerReleased can recognise this
  // styler after the weak handle has expired.
  stylerId_ = Value;
  if (Value) {
    Value->AddControl(this);
    Value->FreeNotification(this);
    current_ = Value;
  } else {
    current_ = fallbackStyler_.get();
  }
  // Toolbars re-read the styler only outside loading and destruction; the pager's own colours and
  // its menu styling are updated in every case.
  if (!ComponentState().Contains(csLoading) && !ComponentState().Contains(csDestroying)) ReapplyToolBarStylers();
  ToolBarStylerChanged(0);
  ApplyMenuStyler();
}

void TAdvToolBarPager::SetPopupMenu(TPopupMenu* Value) {
  TCustomControl::SetPopupMenu(Value);
  ApplyMenuStyler();
}

void TAdvToolBarPager::ApplyMenuStyler() {
  // Only popup menus that support styling take the current styler's menu styler.
  if (auto* menu = dynamic_cast<IStyledMenu*>(PopupMenu())) menu->SetMenuStyler(CurrentStyler()->CurrentMenuStyler());
}

void TAdvToolBarPager::ReapplyToolBarStylers() {
  // Pages are walked by index, and a slot whose weak handle has expired is skipped.
  for (int i = 0; i < PageCount(); ++i) {
    TAdvPage* page = Pages(i);
    if (!page) continue;
    for (int t = 0; t < page->ToolBarCount(); ++t)
      if (TAdvToolBar* toolBar = page->ToolBars(t)) toolBar->ApplyParentStyler();
    page->Invalidate();
  }
}

void TAdvToolBarPager::ToolBarStylerChanged(int Kind) {
  // A page's own colour is the page face's, for what shows it (children
  // that take their parent's colour).
  for (const auto& handle : pages_)
    if (TAdvPage* page = handle.Get()) page->SetColor(CurrentStyler()->PageAppearance().Values().Color);
  Invalidate();
  if (TAdvPage* page = ActivePage()) page->Invalidate();
  // The caption bar takes the styler only while an assigned styler is live, not while the internal
  // or fallback styler is in force.
  if (toolBarStyler_) captionBar_->ApplyStyler();
  // Kind narrows the extra work: caption changes rebuild the caption buttons and menu-styler
  // changes restyle the popup menu.
  if (Kind == tcPagerCaption) UpdateCaptionButtons(true);
  if (Kind == tcMenuStyler) ApplyMenuStyler();
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i)->ClassName() == "TAdvShapeButton") Controls(i)->Invalidate();
}

void TAdvToolBarPager::ToolBarStylerReleased(TCustomAdvToolBarStyler* Styler) {
  // The match is by raw identity, since the weak handle may already read as empty.
  if (Styler == stylerId_) DropStyler();
}

void TAdvToolBarPager::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == stylerId_) DropStyler();
}

void TAdvToolBarPager::DropStyler() {
  // The styler is going away: it reads as gone already and clears its
  // registry itself, so it is not asked to unregister.
  toolBarStyler_.Reset();
  stylerId_ = nullptr;
  current_ = fallbackStyler_.get();
  // While the pager is being destroyed, toolbars and the popup menu are left alone; only the
  // pager's own pages and repaint are updated.
  if (!ComponentState().Contains(csDestroying)) ReapplyToolBarStylers();
  ToolBarStylerChanged(0);
  if (!ComponentState().Contains(csDestroying)) ApplyMenuStyler();
}

// --- geometry -----------------------------------------------------------------

TPagerMetrics TAdvToolBarPager::Metrics() const {
  TPagerMetrics m;
  m.Width = Width();
  m.Height = Height();
  m.CaptionVisible = caption_->Visible();
  m.CaptionHeight = caption_->Height();
  m.TabHeight = tabSettings_->Height();
  m.TabStartMargin = tabSettings_->StartMargin();
  m.TabEndMargin = tabSettings_->EndMargin();
  m.PageLeftMargin = pageLeftMargin_;
  m.PageRightMargin = pageRightMargin_;
  m.AutoMDIButtons = autoMDIButtons_;
  return m;
}

// --- life -----------------------------------------------------------------------

void TAdvToolBarPager::Loaded() {
  TCustomControl::Loaded();
  // After streaming, the caption buttons, page bounds and tab layout are computed once from the
  // loaded settings, then the tabs are fitted to the width.
  UpdateCaptionButtons(true);
  PlacePages();
  ResetTabLayout();
  FitTabs();
}

void TAdvToolBarPager::Resize() {
  TCustomControl::Resize();
  PlacePages();
  FitTabs();
  UpdateCaptionButtons(false);
}

// --- mouse ----------------------------------------------------------------------

void TAdvToolBarPager::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // alive guards every step that can run user code — the base handler, the caption press and
  // hiding the tips — because each may free the pager.
  const auto alive = AliveToken();
  TCustomControl::MouseDown(Button, Shift, X, Y);
  // A press the caption bar takes ends the handling. Showing tips are hidden by the click before
  // the tab row sees it, and tabs react only at run time.
  if (!IsAlive(alive) || captionBar_->Press(Button, Shift, {X, Y}) || !IsAlive(alive)) return;
  if (keyTips_->Showing()) {
    keyTips_->Hide(true);
    if (!IsAlive(alive)) return;
  }
  if (!ComponentState().Contains(csDesigning)) tabRow_->Press({X, Y});
}

void TAdvToolBarPager::DblClick() {
  const auto alive = AliveToken();
  TCustomControl::DblClick();
  // DblClick carries no coordinates, so the caption bar gets the cursor's current position, read
  // from the application and mapped to client coordinates.
  if (IsAlive(alive) && Application) captionBar_->DoubleClick(ScreenToClient(Application->Windows().CursorPos()));
}

// --- messages ---------------------------------------------------------------------

void TAdvToolBarPager::WndProc(TMessage& M) {
  switch (M.Msg) {
    // Reporting the erase as done leaves all background drawing to Paint, which fills the whole
    // client rectangle.
    case WM_ERASEBKGND: M.Result = 1; return;
    case CM_MOUSELEAVE: {
      const auto alive = AliveToken();
      TCustomControl::WndProc(M);
      // Leaving the pager clears the tab row's hover state, except in the designer.
      if (IsAlive(alive) && !ComponentState().Contains(csDesigning)) tabRow_->Leave();
      return;
    }
    case CM_CONTROLCHANGE:
      TCustomControl::WndProc(M);
      // A page removed from the pager's children (LParam zero) also leaves the pages list, keeping
      // the two in step.
      if (auto* page = dynamic_cast<TAdvPage*>(reinterpret_cast<TControl*>(M.WParam)); page && !M.LParam)
        RemovePage(page);
      return;
    case CM_HINTSHOW: {
      auto* info = reinterpret_cast<THintInfo*>(M.LParam);
      // With tab hints off, Result 1 cancels the hint. Otherwise the hovered tab supplies the text
      // and the cursor rectangle, so the hint is shown again once the pointer leaves that tab.
      if (!ShowTabHint) {
        M.Result = 1;
        return;
      }
      if (const TAdvPage* page = Pages(HintTab())) {
        info->HintStr = page->TabHint();
        info->CursorRect = TabRect(HintTab());
      }
      return;
    }
    case WM_GETDLGCODE: M.Result = kPagerDialogCode; return;
    case CM_DIALOGKEY:
      // When the key tips consume the key, Result 1 marks it handled; otherwise the base processes
      // it.
      if (keyTips_->DialogKey(static_cast<uint16_t>(M.WParam))) {
        M.Result = 1;
        return;
      }
      break;
    case CM_FOCUSCHANGED: {
      const auto alive = AliveToken();
      TCustomControl::WndProc(M);
      if (!IsAlive(alive)) return;
      // The key tips hear of the newly focused control first, then the tab row repaints if the
      // pager survived.
      keyTips_->FocusChanged(reinterpret_cast<const TControl*>(M.LParam));
      if (IsAlive(alive)) InvalidateTabRow();
      return;
    }
    case WM_CAPTURECHANGED:
      TCustomControl::WndProc(M);
      // Another control took the mouse (a menu, a modal loop, the form
      // losing the user): the tips go.
      if (reinterpret_cast<TControl*>(M.LParam) != this) keyTips_->CaptureTaken();
      return;
    case CM_DIALOGCHAR:
      // An accelerator ends the watch of an Alt press.
      keyTips_->AcceleratorTyped();
      // Only when the pager can take focus, the first visible tab whose caption holds the typed
      // accelerator becomes active, and the character is marked handled.
      if (CanFocus())
        for (int i = 0; i < PageCount(); ++i)
          if (TAdvPage* p = Pages(i); p && p->TabVisible() && IsAccel(static_cast<char32_t>(M.WParam), p->Caption())) {
            SetActivePage(p);
            M.Result = 1;
            return;
          }
      break;
    case WM_NCHITTEST:
      TCustomControl::WndProc(M);
      // Points in the edge strip answer HTTRANSPARENT, so the hit test passes to the window
      // beneath, except in the designer.
      if (!ComponentState().Contains(csDesigning) && InPagerEdgeStrip(Width(), ScreenToClient(LParamToPoint(M.LParam))))
        M.Result = HTTRANSPARENT;
      return;
    default: break;
  }
  TCustomControl::WndProc(M);
}

void TAdvToolBarPager::KeyDown(uint16_t& Key, TShiftState Shift) {
  const auto alive = AliveToken();
  // The key tips see the key first; if that frees the pager, the base handler is skipped.
  keyTips_->KeyDown(Key);
  if (!IsAlive(alive)) return;
  TCustomControl::KeyDown(Key, Shift);
}

void TAdvToolBarPager::KeyUp(uint16_t& Key, TShiftState Shift) {
  // Only whether Alt is held reaches the tips on key release.
  keyTips_->KeyUp(Shift.Contains(ssAlt));
  TCustomControl::KeyUp(Key, Shift);
}

void TAdvToolBarPager::StepPage(int Direction) {
  const int count = PageCount();
  if (count == 0 || activeIndex_ < 0) return;
  for (int k = 1; k < count; ++k) {
    // Walks the other pages from the active one in Direction, wrapping, and the double modulo
    // keeps the index non-negative. With 4 pages, active 0 and Direction -1, k = 1 gives ((0 - 1)
    // % 4 + 4) % 4 = 3. Nothing changes when no page is active or none other is visible and
    // enabled.
    const int i = ((activeIndex_ + Direction * k) % count + count) % count;
    if (TAdvPage* page = Pages(i); page && page->TabVisible() && page->TabEnabled()) {
      SetActivePage(page);
      return;
    }
  }
}

// --- painting -------------------------------------------------------------------------

void TAdvToolBarPager::Paint() {
  TCanvas& c = *Canvas();
  // Background first, then caption and tabs, with the frame corners last so they sit over both.
  PaintBackground(c);
  captionBar_->Paint(c);
  tabRow_->Paint(c);
  captionBar_->PaintFrameCorners(c);
}

void TAdvToolBarPager::PaintBackground(TCanvas& C) {
  C.Brush()->SetColor(Color());
  C.FillRect(ClientRect());
  TCustomAdvToolBarStyler& s = *CurrentStyler();
  const TBitmap& bg = s.BackGround();
  // Without a background bitmap only the plain fill in the control's colour shows.
  if (bg.Empty()) return;
  auto* picture = const_cast<TBitmap*>(&bg);
  switch (s.Values().BackGroundDisplay) {
    case bdTile:
      // Tiles start one pixel in from the top and left, and a new tile starts while its origin
      // lies before Width - 2 and Height - 2.
      for (int y = 1; y < Height() - 2; y += bg.Height())
        for (int x = 1; x < Width() - 2; x += bg.Width()) C.Draw(x, y, picture);
      break;
    case bdCenter: C.Draw((Width() - bg.Width()) / 2, (Height() - bg.Height()) / 2, picture); break;
    // Stretching fills the client area less a 2-pixel border.
    case bdStretch: C.StretchDraw({2, 2, Width() - 2, Height() - 2}, picture); break;
  }
}

// --- pages ----------------------------------------------------------------------------

TAdvPage* TAdvToolBarPager::Pages(int Index) const { return WeakAt(pages_, Index); }

int TAdvToolBarPager::IndexOfPage(const TAdvPage* Page) const { return IndexOfWeak(pages_, Page); }

void TAdvToolBarPager::SetActivePage(TAdvPage* Page) {
  const int i = IndexOfPage(Page);
  // A page not in the list is ignored.
  if (i < 0) return;
  SelectPage(i);
  InvalidateTabRow();
}

void TAdvToolBarPager::SelectPage(int Index) {
  // Out-of-range indices and the already active page are ignored, so OnChanging fires only for a
  // real change.
  if (Index < 0 || Index >= PageCount() || Index == activeIndex_) return;
  bool allow = true;
  const auto alive = AliveToken();
  TAdvPage* target = Pages(Index);
  if (OnChanging) OnChanging(this, activeIndex_, Index, allow);
  if (!IsAlive(alive) || !allow) return;
  // The handler may have changed the list: the page it allowed counts.
  Index = IndexOfPage(target);
  if (Index < 0) return;
  // The old page is hidden before the index moves, so only the new active page ends up visible.
  if (TAdvPage* old = ActivePage()) old->SetVisible(false);
  activeIndex_ = Index;
  ShowActivePage();
  if (OnChange) OnChange(this);
}

void TAdvToolBarPager::ShowActivePage() {
  if (TAdvPage* page = ActivePage()) {
    page->SetVisible(true);
    page->BringToFront();
    page->Invalidate();
  }
}

void TAdvToolBarPager::AddPage(TAdvPage* Page) {
  // Adding a page twice keeps one entry but still relinks, recolours and resizes it.
  if (IndexOfPage(Page) < 0) pages_.emplace_back(Page);
  Page->LinkPager(this);
  Page->SetColor(CurrentStyler()->PageAppearance().Values().Color);
  const TRect r = PageRect();
  Page->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  // A new page stays hidden unless it is the active one, and the active page is brought back in
  // front of it.
  if (IndexOfPage(Page) != activeIndex_) Page->SetVisible(false);
  if (TAdvPage* active = ActivePage()) active->BringToFront();
  ResetTabLayout();
  Invalidate();
}

void TAdvToolBarPager::RemovePage(TAdvPage* Page) {
  const int i = IndexOfPage(Page);
  if (i < 0) return;
  Page->LinkPager(nullptr);
  // While the pager or its form goes away, nothing is selected or told.
  const TCustomForm* form = OwningForm();
  if (ComponentState().Contains(csDestroying) || (form && form->ComponentState().Contains(csDestroying))) {
    tabRow_->StopFade(Page);
    pages_.erase(pages_.begin() + i);
    ClampIndices();
    return;
  }
  const int former = activeIndex_;
  // The active page hands over to the next one after it that can be
  // activated, wrapping around.
  TAdvPage* next = nullptr;
  if (i == former)
    for (int k = 1; k < PageCount() && !next; ++k)
      if (TAdvPage* p = Pages((i + k) % PageCount()); p && p->TabVisible() && p->TabEnabled()) next = p;
  tabRow_->StopFade(Page);
  pages_.erase(pages_.begin() + i);
  // Every index is made true for the shorter list before anyone is told.
  tabRow_->PageRemoved(i);
  // Example: removing index 1 with page 3 active gives 2; removing the active page 1 gives -1
  // until next is selected; active 0 stays 0.
  activeIndex_ = former > i ? former - 1 : former == i ? -1 : former;
  ClampIndices();
  // SelectPage fires OnChanging and OnChange for the successor, with -1 as the old index, since
  // the removed page was active.
  if (next) SelectPage(IndexOfPage(next));
  ResetTabLayout();
  Invalidate();
}

void TAdvToolBarPager::MovePage(TAdvPage* Page, int Index) {
  const int from = IndexOfPage(Page);
  // Index must name an existing slot, and moving a page to its own position does nothing.
  if (from < 0 || Index < 0 || Index >= PageCount() || from == Index) return;
  TAdvPage* active = ActivePage();
  // The handle is copied before erase, which would invalidate a reference into the vector.
  TWeak<TAdvPage> moved = pages_[from];
  pages_.erase(pages_.begin() + from);
  pages_.insert(pages_.begin() + Index, moved);
  // The active page is found again by identity, so the selection follows the page, not its slot.
  activeIndex_ = IndexOfPage(active);
  tabRow_->PagesReordered();
  ResetTabLayout();
  FitTabs();
  Invalidate();
}

void TAdvToolBarPager::ClampIndices() {
  // An index past the end means no active page rather than the last one.
  if (activeIndex_ >= PageCount()) activeIndex_ = -1;
  tabRow_->Clamp();
}

void TAdvToolBarPager::PlacePages() {
  const TRect r = PageRect();
  for (const auto& handle : pages_)
    if (TAdvPage* p = handle.Get()) p->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

// --- tab input -------------------------------------------------------------------------

void TAdvToolBarPager::MouseMove(TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TCustomControl::MouseMove(Shift, X, Y);
  if (IsAlive(alive) && !ComponentState().Contains(csDesigning)) tabRow_->Move({X, Y});
}

void TAdvToolBarPager::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const auto alive = AliveToken();
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (IsAlive(alive)) tabRow_->Release();
}

// --- accessibility ------------------------------------------------------------

TAccessibleRole TAdvToolBarPager::AccessibleRole(int Item) const {
  // A negative Item stands for the pager itself as a tab list; each Item from 0 is one page's tab.
  return Item < 0 ? TAccessibleRole::PageTabList : TAccessibleRole::PageTab;
}

std::string TAdvToolBarPager::AccessibleName(int Item) const {
  if (Item < 0) return TCustomControl::AccessibleName(Item);
  TAdvPage* page = Pages(Item);
  // A tab's name is its caption without the accelerator marker, empty where the index has no page.
  return page ? StripAccel(page->Caption()) : std::string();
}

TAccessibleStates TAdvToolBarPager::AccessibleStates(int Item) const {
  TAccessibleStates s = TCustomControl::AccessibleStates(Item);
  if (Item < 0) return s;
  s.Include(TAccessibleState::Selectable);
  if (Item == activeIndex_) s.Include(TAccessibleState::Selected);
  // A tab scrolled off to the left, with a negative left edge, is reported as not showing.
  if (TabRect(Item).Left < 0) s.Exclude(TAccessibleState::Showing);
  return s;
}

TRect TAdvToolBarPager::AccessibleRect(int Item) const {
  return Item < 0 ? TCustomControl::AccessibleRect(Item) : TabRect(Item);
}

std::vector<TAccessibleAction> TAdvToolBarPager::AccessibleActions(int Item) const {
  if (Item < 0) return TCustomControl::AccessibleActions(Item);
  return {TAccessibleAction::Select, TAccessibleAction::Press};
}

bool TAdvToolBarPager::DoAccessibleAction(int Item, TAccessibleAction Action) {
  if (Item < 0) return TCustomControl::DoAccessibleAction(Item, Action);
  // Select and Press both make the page active through SetActivePage.
  SetActivePage(Pages(Item));
  return true;
}
