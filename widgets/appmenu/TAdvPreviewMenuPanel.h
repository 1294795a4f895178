// The panel that fills the application menu's window: it lays the menu out
// and carries the bottom glow buttons, keeps the state of its items and
// sub items, reacts to the mouse, the hover timer, keys, accelerators and
// the focus, scrolls the side pane's list and runs a sub item's pop-up
// menu. Its painter draws that state; its key tips are a collaborator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PreviewMenuFace.h"
#include "PreviewMenuGeometry.h"
#include "PreviewMenuLook.h"
#include "TPreviewMenuKeyTips.h"
#include "TAdvCustomPreviewMenuPanel.h"
#include "core/TWeak.h"

class TAdvGlowButton;
class TAdvHintInfo;
class TAdvPreviewMenu;
class TAdvPreviewMenuItem;
class TAdvPreviewSubMenuItem;
class TAdvPreviewSubMenuItems;
class TBitmap;
class TPopupMenu;

class TAdvPreviewMenuPanel : public TAdvCustomPreviewMenuPanel {
 public:
  explicit TAdvPreviewMenuPanel(TComponent* AOwner);
  ~TAdvPreviewMenuPanel() override;
  std::string ClassName() const override { return "TAdvPreviewMenuPanel"; }
  void WndProc(TMessage& Message) override;
  void LayoutPanel() override;
  TPersistent* PublishedObject(std::string_view Name) const override;
  // To a screen reader the panel is a menu whose items are the menu's
  // items; pressing one clicks it.
  TAccessibleRole AccessibleRole(int Item) const override;
  std::string AccessibleName(int Item) const override;
  TAccessibleStates AccessibleStates(int Item) const override;
  TRect AccessibleRect(int Item) const override;
  int AccessibleItemCount() const override;
  std::vector<TAccessibleAction> AccessibleActions(int Item) const override;
  bool DoAccessibleAction(int Item, TAccessibleAction Action) override;

  TAdvPreviewMenu* AdvPreviewMenu() const { return menu_.Get(); }
  void SetAdvPreviewMenu(TAdvPreviewMenu* Value) { menu_ = Value; }
  // The hint of the hot item or sub item, for the Office hint window.
  TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }

  static constexpr unsigned HoverDelay = 350;
  static constexpr int ScrollFrameStep = 5;

  // State, as input leaves it.
  int RowHeight() const { return rowHeight_; }
  const TRect& ItemColumn() const { return column_; }
  const TRect& SidePane() const { return side_; }
  int HotItem() const { return hotItem_; }
  int PressedItem() const { return pressedItem_; }
  int LastClickedItem() const { return lastClicked_; }
  int OpenItem() const { return openItem_; }
  int HotSubItem() const { return hotSub_; }
  int PressedSubItem() const { return pressedSub_; }
  int FocusedButton() const { return focusedButton_; }
  bool MainPartHot() const { return mainHot_; }
  bool ArrowPartHot() const { return arrowHot_; }
  bool ItemKeyTipMode() const { return keyTips_->ItemMode(); }
  bool SubItemKeyTipMode() const { return keyTips_->SubItemMode(); }
  const std::string& TypedText() const { return keyTips_->Typed(); }
  int SubRowHeight() const { return subRowHeight_; }
  int CaptionHeight() const { return captionHeight_; }
  int FirstVisibleSubItem() const { return firstVisible_; }
  int FittingCount() const { return fitting_; }
  const previewmenu::TMenuItemScroller& Scroller() const { return scroller_; }
  bool HoverTimerActive() const { return hoverTimer_ != 0; }
  bool PopupOpen() const { return static_cast<bool>(openPopup_); }
  // The glow button made for button entry Index; nullptr for none.
  TAdvGlowButton* BottomButton(int Index) const;

  // The entries of the menu and of the open list (nullptr out of range).
  TAdvPreviewMenuItem* Item(int Index) const;
  TAdvPreviewSubMenuItems* OpenList() const;
  TAdvPreviewSubMenuItem* SubItem(int Index) const;
  bool ItemListOpen() const { return openItem_ >= 0; }
  // What decides item Index's look now.
  previewmenu::TItemState ItemStateOf(int Index) const;
  bool ScrollButtonHot(bool Up) const { return Up ? upHot_ : downHot_; }
  bool ScrollButtonPressed(bool Up) const { return Up ? upPressed_ : downPressed_; }
  // While the list scrolls: the whole list drawn once, and the row offset
  // of the top of the list area within it; nullptr otherwise.
  const TBitmap* ScrollImage() const { return scrollImage_.get(); }
  int ScrollOffset() const { return scrollOffset_; }

  // Geometry of the current layout; empty rectangles for no place.
  TRect ItemRectOf(int Index) const;
  TRect SubItemRectOf(int Index) const;
  TRect CaptionBandRect() const;
  TRect ScrollUpButton() const;
  TRect ScrollDownButton() const;
  int ItemAt(TPoint P) const;
  int SubItemAt(TPoint P) const;
  TRect ListArea() const;

  // Operations the menu, the input and the key tips use.
  void ShowItemKeyTips() { keyTips_->ShowItemTips(); }
  void OpenList(int Index);
  void ClickItem(int Index);
  void ClickSubItem(int Index);
  void SetHotItem(int Index, bool Keyboard);
  void SetHotSubItem(int Index);
  // One step of the side pane's list; animated.
  void ScrollStep(bool Up);
  // Offers Ch as an accelerator; true when it was handled.
  bool DialogChar(char32_t Ch);
  // The next eligible item or sub item from From in Step's direction,
  // wrapping; -1 for none.
  int NextItem(int From, int Step) const;
  int NextSubItem(int From, int Step) const;
  // Makes a sub item hot from the keyboard, scrolling it into view first.
  void HotSubItemByKeyboard(int Index);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;

 private:
  bool ItemEligible(int Index) const;
  bool SubItemEligible(int Index) const;
  int ItemPos(int Index) const;
  int SubItemPos(int Index) const;
  previewmenu::TSubItemPlace SubPlace() const;

  // Measuring.
  TSize ItemSize(const TAdvPreviewMenuItem& Item);
  TSize SubItemSize(const TAdvPreviewSubMenuItem& Sub);
  previewmenu::TSubListMetrics ListMetrics(int ItemIndex);
  int CaptionHeightOf(int ItemIndex);
  void MeasureOpenList();
  void ResetScroller();
  void BuildButtons(const std::vector<TRect>& Places);
  void FreeButtons();

  // Repainting: an entry in the normal look is only invalidated, others are
  // drawn at once.
  void RefreshItem(int Index);
  void RefreshSubItem(int Index);
  void RefreshRect(const TRect& R, bool Now);

  // Input.
  void HoverTick();
  void StopHoverTimer();
  int LastItem() const;
  void SetFocusedButton(int Index);
  int NextButton(int From) const;
  void ButtonClick(TObject* Sender);
  void OpenPopup(int Index);
  void PopupMoved(TPoint Screen);
  void ClosePopupItself();
  void TakeHint(const TAdvHintInfo* Hint);
  void FocusEntered(bool Shift);
  void LeavePanel();

  TWeak<TAdvPreviewMenu> menu_;
  std::unique_ptr<TAdvHintInfo> officeHint_;
  int rowHeight_ = 0;
  TRect column_, side_;
  int hotItem_ = -1, pressedItem_ = -1, lastClicked_ = -1, openItem_ = -1;
  int hotSub_ = -1, pressedSub_ = -1, focusedButton_ = -1;
  bool mainHot_ = false, arrowHot_ = false;
  std::unique_ptr<TPreviewMenuKeyTips> keyTips_;
  int pendingItem_ = -1;
  int firstVisible_ = 0, fitting_ = 0;
  int subRowHeight_ = 0, captionHeight_ = 0;
  previewmenu::TMenuItemScroller scroller_;
  bool upHot_ = false, upPressed_ = false, downHot_ = false, downPressed_ = false;
  // The sub item pop-up whose loop runs, the row it belongs to and the
  // last cursor position its loop saw.
  TWeak<TPopupMenu> openPopup_;
  int popupSub_ = -1;
  TPoint popupCursor_;
  bool popupLoop_ = false;
  // The panel ended the pop-up itself (the menu stays open), and the next
  // move is the one that ended it.
  bool closedPopupItself_ = false, ignoreNextMove_ = false;
  // The sub item whose pop-up the running loop opens once it has returned.
  int switchTo_ = -1;
  std::vector<TWeak<TAdvGlowButton>> buttons_;
  uintptr_t hoverTimer_ = 0;
  // While the list scrolls: the whole list drawn once, and the row offset
  // of the top of the list area within it.
  std::unique_ptr<TBitmap> scrollImage_;
  int scrollOffset_ = 0;
};
