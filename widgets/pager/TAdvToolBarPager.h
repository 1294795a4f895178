// The ribbon-like top band of an Office-look window: a caption bar with
// the window title and the caption buttons, through which the window is
// dragged and its system menu opened; below it the tab row of its pages
// and the active page. It keeps the page list and the styler in force,
// and delegates the caption bar, the tab row, the key tips and its hook
// in front of the form's messages to collaborators of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PagerGeometry.h"
#include "TATBTabSettings.h"
#include "TAdvPage.h"
#include "TAdvPageCaption.h"
#include "TPagerCaptionBar.h"
#include "TPagerFormHook.h"
#include "TPagerKeyTips.h"
#include "TPagerTabRow.h"
#include "os/IBeepService.h"
#include "core/TSet.h"
#include "core/TWeak.h"
#include "draw/IToolBarStylerClient.h"
#include "draw/TCustomTabAppearance.h"
#include "draw/TCustomAdvMenuStyler.h"
#include "ui/TCustomControl.h"

class IBeepService;
class TAdvHintInfo;
class TAdvGlowButton;
class TAdvPage;
class TAdvPageScrollButton;
class TAdvToolBarOfficeStyler;
class TCustomAdvToolBarStyler;
class TCustomForm;
class TCustomImageList;
class TGDIPPicture;
class TShortCutHintWindow;

enum TCaptionButton : uint8_t { cbClose, cbMinimize, cbMaximize };
using TCaptionButtons = TSet<TCaptionButton>;
using TTabChangingEvent = std::function<void(TObject* Sender, int FromPage, int ToPage, bool& AllowChange)>;

class TAdvToolBarPager : public TCustomControl, public IToolBarStylerClient {
 public:
  explicit TAdvToolBarPager(TComponent* AOwner);
  ~TAdvToolBarPager() override;
  std::string ClassName() const override { return "TAdvToolBarPager"; }
  void WndProc(TMessage& Message) override;
  // "OfficeHint": the Office hint information of the control itself.
  TPersistent* PublishedObject(std::string_view Name) const override;
  // The tabs are its items: selecting or pressing one selects its page.
  TAccessibleRole AccessibleRole(int Item) const override;
  std::string AccessibleName(int Item) const override;
  TAccessibleStates AccessibleStates(int Item) const override;
  TRect AccessibleRect(int Item) const override;
  int AccessibleItemCount() const override { return PageCount(); }
  std::vector<TAccessibleAction> AccessibleActions(int Item) const override;
  bool DoAccessibleAction(int Item, TAccessibleAction Action) override;
  TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
  // Copies the information.
  void SetOfficeHint(const TAdvHintInfo* Value);
  // A dock panel, a page toolbar, another pager or a page cannot hold a
  // pager: raises "Invalid Parent" and keeps the parent.
  void SetParent(TWinControl* AParent) override;
  // A styled pop-up menu (IStyledMenu) is given the menu styler of the
  // styler in force, now and whenever that changes.
  void SetPopupMenu(TPopupMenu* Value) override;

  static constexpr const char* Version = "3.0.9.1";

  TAntiAlias AntiAlias() const { return antiAlias_; }
  void SetAntiAlias(TAntiAlias Value);
  // Dragging the caption bar moves the form; a plain field.
  bool CanMove = false;
  TAdvPageCaption& Caption() { return *caption_; }
  const TAdvPageCaption& Caption() const { return *caption_; }
  TCaptionButtons CaptionButtons() const { return captionButtons_; }
  void SetCaptionButtons(TCaptionButtons Value);
  bool AutoMDIButtons() const { return autoMDIButtons_; }
  void SetAutoMDIButtons(bool Value);
  bool EnableWheel = true;
  TATBTabSettings& TabSettings() { return *tabSettings_; }
  const TATBTabSettings& TabSettings() const { return *tabSettings_; }
  TCustomImageList* Images() const { return images_.Get(); }
  void SetImages(TCustomImageList* Value);
  TCustomImageList* DisabledImages() const { return disabledImages_.Get(); }
  void SetDisabledImages(TCustomImageList* Value);
  bool ShowNonSelectedTabs() const { return showNonSelectedTabs_; }
  void SetShowNonSelectedTabs(bool Value);
  bool ShowTabHint = false;
  int PageLeftMargin() const { return pageLeftMargin_; }
  void SetPageLeftMargin(int Value);
  int PageRightMargin() const { return pageRightMargin_; }
  void SetPageRightMargin(int Value);
  TGDIPPicture* OptionPicture() const { return optionPicture_.get(); }
  void SetOptionPicture(const TGDIPPicture* Value);
  TGDIPPicture* OptionDisabledPicture() const { return optionDisabledPicture_.get(); }
  void SetOptionDisabledPicture(const TGDIPPicture* Value);

  // The assigned styler (weak), and the one every paint reads: the
  // assigned one, else the private Luna styler until one was assigned and
  // removed, then the plain fallback ("InternalStyler").
  TCustomAdvToolBarStyler* ToolBarStyler() const { return toolBarStyler_.Get(); }
  void SetToolBarStyler(TCustomAdvToolBarStyler* Value);
  TCustomAdvToolBarStyler* CurrentStyler() const;
  TCustomAdvToolBarStyler* FallbackStyler() const;

  TPagerMetrics Metrics() const;
  TRect CaptionRect() const { return ::CaptionRect(Metrics()); }
  TRect TabRowRect() const { return ::TabRowRect(Metrics()); }
  TRect TabAreaRect() const { return ::TabAreaRect(Metrics()); }
  TRect PageRect() const { return ::PageRect(Metrics()); }
  // From the minimise button's left to the close button's right, at the
  // maximise button's top and height; empty without caption buttons.
  TRect CaptionButtonsRect() const { return captionBar_->ButtonsRect(); }

  // Creates, removes, places and enables the caption buttons; with
  // RebuildGlyphs also redraws their glyphs in the caption text colour.
  void UpdateCaptionButtons(bool RebuildGlyphs) { captionBar_->UpdateButtons(RebuildGlyphs); }
  TAdvGlowButton* CloseButton() const { return captionBar_->CloseButton(); }
  TAdvGlowButton* MaxButton() const { return captionBar_->MaxButton(); }
  TAdvGlowButton* MinButton() const { return captionBar_->MinButton(); }

  // The form the pager lies in (nearest parent form), or nullptr.
  TCustomForm* OwningForm() const;

  // Pages in tab order.
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TAdvPage* Pages(int Index) const;
  int IndexOfPage(const TAdvPage* Page) const;
  TAdvPage* ActivePage() const { return Pages(activeIndex_); }
  // A page of this pager is selected (then the tab row repaints); any
  // other value is ignored.
  void SetActivePage(TAdvPage* Page);
  int ActivePageIndex() const { return activeIndex_; }
  // Activates page Index with the change events; nothing for an index out
  // of range or already active.
  void SelectPage(int Index);
  // Activates the next page in Direction (-1 or 1) whose tab can be
  // activated, wrapping around.
  void StepPage(int Direction);
  int HotTab() const { return tabRow_->Hot(); }
  int PressedTab() const { return tabRow_->Pressed(); }
  int HintTab() const { return tabRow_->Hinted(); }

  TTabGroups& TabGroups() { return tabRow_->Groups(); }
  const TTabGroups& TabGroups() const { return tabRow_->Groups(); }
  // A tab's rectangle, -1 all round for an invalid index or a hidden tab.
  TRect TabRect(int Index) const { return tabRow_->Rect(Index); }
  int TabWidth(int Index) const { return tabRow_->Width(Index); }
  // The first page whose tab contains the client point, else -1.
  int TabAtPoint(TPoint P) const { return tabRow_->AtPoint(P); }
  int GroupOfTab(int Index) const { return tabRow_->GroupOf(Index); }
  TRect GroupRect(int Group) const { return tabRow_->GroupRect(Group, nullptr); }
  // The same, telling whether the caption buttons cut the group short.
  TRect GroupRect(int Group, bool* Cut) const { return tabRow_->GroupRect(Group, Cut); }
  // The tab appearance page Index paints with.
  const TCustomTabAppearance& TabAppearanceOf(int Index) const { return tabRow_->TabAppearanceOf(Index); }
  // The colours of group g: the styler's or the item's own.
  const TGroupAppearance& GroupAppearanceOf(int Group) const { return tabRow_->GroupAppearanceOf(Group); }
  const TTabLayoutState& TabLayoutState() const { return tabRow_->LayoutState(); }
  TATBTabScroller& TabScroller() { return tabRow_->Scroller(); }
  // The buttons that scroll the tabs back and forward, or nullptr.
  TAdvPageScrollButton* TabScrollButton(bool Forward) const { return tabRow_->ScrollButton(Forward); }
  void InvalidateTabRow() { tabRow_->Invalidate(); }

  TNotifyEvent OnCloseButtonClick;
  TNotifyEvent OnMinButtonClick;
  TNotifyEvent OnMaxButtonClick;
  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

  void ToolBarStylerChanged(int Kind) override;
  void ToolBarStylerReleased(TCustomAdvToolBarStyler* Styler) override;

  // --- key tips ---
  // Alt or F10 tapped (or Alt held 700 ms) while the form is active shows
  // a tip over every tab and the application button; typing a tip's
  // letters reaches its target. Needs TabStop and an active page. While
  // the tips show the pager holds the mouse capture.
  bool KeyTipsShowing() const { return keyTips_->Showing(); }
  void ShowPagerKeyTips() { keyTips_->Show(); }
  // With pages, every page's toolbar tips go too.
  void HidePagerKeyTips(bool WithPages) { keyTips_->Hide(WithPages); }
  // The tab tip windows the pager owns now.
  int TabKeyTipCount() const { return keyTips_->TabKeyTipCount(); }
  // The alert of letters that match no tip; none without a service.
  IBeepService* BeepService = nullptr;
  // The beep of a key tip letter that matches nothing.
  void KeyTipBeep() const {
    if (BeepService) BeepService->MessageBeep(0);
  }

 protected:
  void ParentWindowChanged() override;
  void Paint() override;
  void Loaded() override;
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DblClick() override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyUp(uint16_t& Key, TShiftState Shift) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // The page list: pages join when parented here and leave when freed or
  // moved; the active index is recomputed before anything is told.
  friend class TAdvPage;
  void AddPage(TAdvPage* Page);
  void RemovePage(TAdvPage* Page);
  void MovePage(TAdvPage* Page, int Index);
  void PlacePages();
  void ShowActivePage();
  void ClampIndices();
  void ResetTabLayout() { tabRow_->Reset(); }
  void FitTabs() { tabRow_->Fit(); }
  TShortCutHintWindow* NewTabKeyTip() { return keyTips_->NewTabKeyTip(); }
  void FreeTabKeyTip(TShortCutHintWindow* Tip) { keyTips_->FreeTabKeyTip(Tip); }
  void CaptionChanged();
  void OptionPicturesChanged();
  void DropStyler();
  // Page toolbars that follow the pager take its styler in force anew.
  void ReapplyToolBarStylers();
  void ApplyMenuStyler();
  void PaintBackground(TCanvas& C);

  std::unique_ptr<TAdvPageCaption> caption_;
  std::unique_ptr<TATBTabSettings> tabSettings_;
  std::unique_ptr<TAdvHintInfo> officeHint_;
  std::unique_ptr<TCustomAdvToolBarStyler> fallbackStyler_;
  std::unique_ptr<TAdvToolBarOfficeStyler> officeStyler_;
  TWeak<TCustomAdvToolBarStyler> toolBarStyler_;
  TWeak<TCustomAdvToolBarStyler> current_;
  // Which component the assigned styler was, to recognise its going away
  // after its handle has expired; never dereferenced.
  const TComponent* stylerId_ = nullptr;
  TWeak<TCustomImageList> images_, disabledImages_;
  std::unique_ptr<TGDIPPicture> optionPicture_, optionDisabledPicture_;
  TAntiAlias antiAlias_ = aaClearType;
  TCaptionButtons captionButtons_;
  bool autoMDIButtons_ = false;
  bool showNonSelectedTabs_ = false;
  int pageLeftMargin_ = 0;
  int pageRightMargin_ = 0;

  std::vector<TWeak<TAdvPage>> pages_;
  int activeIndex_ = -1;

  // The concerns the pager delegates, each with its own state.
  std::unique_ptr<TPagerCaptionBar> captionBar_;
  std::unique_ptr<TPagerTabRow> tabRow_;
  std::unique_ptr<TPagerKeyTips> keyTips_;
  std::unique_ptr<TPagerFormHook> formHook_;
};
