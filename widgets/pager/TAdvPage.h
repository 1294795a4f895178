// One page of the pager: its tab's settings (caption, image, hint, key
// tip), the toolbars it lays side by side, compacting them when the page
// gets too narrow, and its face joined to the active tab. The pager keeps
// the page list and the tab animation state lives here, per page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KeyTipButtons.h"
#include "TATBTabScroller.h"
#include "core/TWeak.h"
#include "keytip/KeyTipPlacement.h"
#include "ui/TCustomControl.h"

class TAdvCustomGlowButton;
class TAdvHintInfo;
class TAdvPageScrollButton;
class TAdvToolBar;
class TAdvToolBarPager;
class TCaptionAppearance;
class TGroupAppearance;
class TShortCutHintWindow;

// A tab's fade: hover (the pointer on it) or glow (after a click).
enum TTabAnimationMode : uint8_t { tamHover, tamGlow, tamFinished };
struct TTabAnimation {
  uintptr_t Timer = 0;
  int Step = 0;
  int Hover = 0;
  int Glow = 0;
  TTabAnimationMode Mode = tamFinished;
};

class TAdvPage : public TCustomControl {
 public:
  explicit TAdvPage(TComponent* AOwner);
  ~TAdvPage() override;
  std::string ClassName() const override { return "TAdvPage"; }
  TAccessibleRole AccessibleRole(int) const override { return TAccessibleRole::PropertyPage; }
  void WndProc(TMessage& Message) override;
  // "OfficeHint": the Office hint information of the control itself.
  TPersistent* PublishedObject(std::string_view Name) const override;
  TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
  // Copies the information.
  void SetOfficeHint(const TAdvHintInfo* Value);
  // The pager's list follows: another pager adds the page, another page of
  // the same pager moves it there; dock panels and toolbars refuse.
  void SetParent(TWinControl* AParent) override;

  TAdvToolBarPager* AdvToolBarPager() const { return pager_.Get(); }
  bool AutoPosition() const { return autoPosition_; }
  void SetAutoPosition(bool Value);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int Value);
  const std::string& TabHint() const { return tabHint_; }
  void SetTabHint(const std::string& Value) { tabHint_ = Value; }
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool Value);
  bool TabEnabled() const { return tabEnabled_; }
  void SetTabEnabled(bool Value);
  // The page's place in its pager's list; -1 without a pager.
  int PageIndex() const;
  void SetPageIndex(int Value);
  const std::string& ShortCutHint() const { return shortCutHint_; }
  void SetShortCutHint(const std::string& Value) { shortCutHint_ = Value; }
  TShortCutHintPos ShortCutHintPos() const { return shortCutHintPos_; }
  void SetShortCutHintPos(TShortCutHintPos Value) { shortCutHintPos_ = Value; }

  // --- key tips ---
  // The tab's tip while the pager's tips show: a window the pager owns,
  // placed on the tab by ShortCutHintPos. Only for a visible, enabled tab.
  TShortCutHintWindow* TabKeyTip() const { return tabKeyTip_.Get(); }
  void ShowTabKeyTip();
  // Hides the tab's tip and has the pager free it.
  void HideTabKeyTip();
  // The tips of the glow buttons on the page's toolbars. While they show
  // the page holds the mouse capture, and the letters typed on a button
  // (its toolbar's key hook) push the button whose tip they spell.
  bool ToolBarKeyTipsShowing() const { return toolBarKeyTips_; }
  void ShowToolBarKeyTips();
  void HideToolBarKeyTips();
  // Letter (from a key Key) typed while the toolbar tips show: pushes the
  // button whose tip the letters spell and ends the tips; letters that
  // begin no tip end them with a beep.
  void ToolBarKeyTipTyped(const std::string& Letter, uint16_t Key);

  // The page's toolbars, by their left edges.
  int ToolBarCount() const { return static_cast<int>(toolBars_.size()); }
  TAdvToolBar* ToolBars(int Index) const;
  int IndexOfToolBar(const TAdvToolBar* ToolBar) const;
  // Moves the toolbar to Index (clamped) and lays the row out again.
  void MoveToolBar(TAdvToolBar* ToolBar, int Index);
  // Places the toolbars side by side and fits the row to the page's width.
  void ArrangeToolBars();
  // Closes the open window of every compact toolbar on the page.
  void CloseCompactWindows();

  // Scrolling a row of toolbars that does not fit even compact: Position
  // is the first toolbar shown; the buttons, or nullptr.
  const TATBTabScroller& ToolBarScroller() const { return scroller_; }
  TAdvPageScrollButton* ScrollButton(bool Forward) const { return Forward ? scrollForward_ : scrollBack_; }
  void ScrollToolBars(int Direction);

  // When this is the pager's active page and its tab lies in a tab group:
  // the group's colours for its face and toolbars; else nullptr.
  const TGroupAppearance* ActiveGroupAppearance() const;

  // The tab's place and widths, kept by the pager's tab row.
  int TabX() const { return tabX_; }
  int TabContentWidth() const { return tabContentWidth_; }
  int TabFullContentWidth() const { return tabFullContentWidth_; }
  void PlaceTab(int X, int ContentWidth, int FullContentWidth);
  void ShiftTab(int By) { tabX_ += By; }
  // The tab's hover and click fades, run by the pager's tab row.
  TTabAnimation& TabAnimation() { return tabAnimation_; }
  const TTabAnimation& TabAnimation() const { return tabAnimation_; }

 protected:
  void Paint() override;
  void Loaded() override;
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  friend class TAdvToolBarPager;
  void LinkPager(TAdvToolBarPager* Pager) { pager_ = Pager; }
  void InsertToolBar(TAdvToolBar* ToolBar);
  void RemoveToolBar(const TControl* Control);
  void FitToolBars();
  // The visible toolbars in the row's order.
  std::vector<TAdvToolBar*> Row() const;
  void UpdateScroller();
  void TabChanged();
  // The glow buttons on the page's toolbars, in their order, as showing,
  // hiding or matching the toolbar tips goes through them.
  std::vector<TWeak<TAdvCustomGlowButton>> KeyTipButtons(TKeyTipWalk Walk) const;

  TWeak<TAdvToolBarPager> pager_;
  std::vector<TWeak<TAdvToolBar>> toolBars_;
  bool autoPosition_ = true;
  int imageIndex_ = -1;
  std::string tabHint_;
  std::unique_ptr<TAdvHintInfo> officeHint_;
  bool tabVisible_ = true;
  bool tabEnabled_ = true;
  std::string shortCutHint_;
  TShortCutHintPos shortCutHintPos_ = shpTop;
  TWeak<TShortCutHintWindow> tabKeyTip_;
  bool toolBarKeyTips_ = false;
  std::string keyTipTyped_;
  bool arranging_ = false;
  TATBTabScroller scroller_;
  TAdvPageScrollButton* scrollBack_ = nullptr;
  TAdvPageScrollButton* scrollForward_ = nullptr;
  TSize lastSize_;
  int tabX_ = 0;
  int tabContentWidth_ = 0;
  int tabFullContentWidth_ = 0;
  TTabAnimation tabAnimation_;
};
