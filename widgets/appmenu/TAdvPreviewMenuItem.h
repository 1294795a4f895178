// An item of the application menu's left column: a picture or image and a
// caption, its own list of sub items for the side pane, and key tips.
#pragma once

#include <memory>
#include <string>

#include "TAdvPreviewSubMenuItems.h"
#include "TPreviewClickEntry.h"

class TAdvPreviewMenuItem : public TPreviewClickEntry {
 public:
  explicit TAdvPreviewMenuItem(TAdvPreviewMenu* Menu);
  ~TAdvPreviewMenuItem() override;
  std::string ClassName() const override { return "TAdvPreviewMenuItem"; }

  std::u16string WideCaption;
  // With sub items, the item can be clicked as well (a split item).
  bool CanSelect = false;
  TAdvPreviewSubMenuItems* SubItems() const { return subItems_.get(); }
  bool HasSubItems() const { return subItems_->Count() > 0; }
  bool IsSplit() const { return HasSubItems() && CanSelect; }
  std::string SubMenuCaption;
  std::u16string WideSubMenuCaption;
  // Fixed row height of the list; 0 measures. Negative values are ignored.
  int SubMenuItemHeight() const { return subMenuItemHeight_; }
  void SetSubMenuItemHeight(int Value);
  int SubMenuItemSpacing = 4;
  bool Separator = false;
  // When empty, the caption's accelerator letter serves.
  std::string ShortCutHint;
  // The key tip that opens the item's sub items.
  std::string ShortCutSubItemsHint;
  // The badges are shown (item key tip mode).
  bool KeyTipShown = false;
  bool SubItemsKeyTipShown = false;

 protected:
  void Changed() override;

 private:
  std::unique_ptr<TAdvPreviewSubMenuItems> subItems_;
  int subMenuItemHeight_ = 0;
};
