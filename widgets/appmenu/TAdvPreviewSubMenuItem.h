// A sub item of the application menu's side pane: a title, notes, an
// image or picture, an optional pop-up menu beside it, and a key tip.
#pragma once

#include <memory>
#include <string>

#include "TPreviewClickEntry.h"
#include "core/TWeak.h"

class TPopupMenu;
class TStringList;

class TAdvPreviewSubMenuItem : public TPreviewClickEntry {
 public:
  explicit TAdvPreviewSubMenuItem(TAdvPreviewMenu* Menu);
  ~TAdvPreviewSubMenuItem() override;
  std::string ClassName() const override { return "TAdvPreviewSubMenuItem"; }

  // The first line, in the title font; "&" marks the accelerator.
  const std::string& Title() const { return Caption(); }
  void SetTitle(const std::string& Value) { SetCaption(Value); }
  std::u16string WideTitle;
  TStringList* Notes() const { return notes_.get(); }
  void SetNotes(const TStringList* Value);
  std::u16string WideNotes;
  bool Separator = false;
  // Opened beside the sub item when it becomes hot.
  TPopupMenu* SubMenu() const;
  void SetSubMenu(TPopupMenu* Value);
  // When empty, the title's accelerator letter serves.
  std::string ShortCutHint;
  // The key tip's badge is shown (sub item key tip mode).
  bool KeyTipShown = false;

 private:
  std::unique_ptr<TStringList> notes_;
  TWeak<TPopupMenu> subMenu_;
};
