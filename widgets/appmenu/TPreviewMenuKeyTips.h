// The application menu's key tips: the badges over the items (and over the
// sub items of the open list), the letters typed while they show, and what
// a completed tip does. The panel owns one and hands it the typed
// characters; the painter reads which badges show.
#pragma once

#include <string>

class TAdvPreviewMenuPanel;

class TPreviewMenuKeyTips {
 public:
  explicit TPreviewMenuKeyTips(TAdvPreviewMenuPanel& Panel) : panel_(Panel) {}

  bool ItemMode() const { return itemMode_; }
  bool SubItemMode() const { return subItemMode_; }
  const std::string& Typed() const { return typed_; }

  // Shows the tips over the items; with no hot item, the next one becomes hot.
  void ShowItemTips();
  // Shows the tips over the sub items of the open list.
  void ShowSubItemTips();
  void HideItemTips();
  // Ends both modes.
  void End();
  // A character typed while a mode is on. A tip it completes runs its
  // entry; a character that begins no tip beeps and changes nothing.
  void Type(char32_t Ch);
  // A new layout starts without tips.
  void Reset();

 private:
  void TypeItem();
  void TypeSubItem();
  // Whether Typed begins (or is) a shown tip of the mode that is on.
  bool AnyTipBegins(const std::string& Typed) const;

  TAdvPreviewMenuPanel& panel_;
  bool itemMode_ = false;
  bool subItemMode_ = false;
  std::string typed_;
};
