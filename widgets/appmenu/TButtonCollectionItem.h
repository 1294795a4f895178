// An entry of the application menu's bottom band: what the glow button
// made for it shows, and its click.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "TPreviewMenuEntry.h"

class TButtonCollectionItem;
class TFont;
using TButtonItemClickEvent = std::function<void(TObject* Sender, TButtonCollectionItem* Button)>;

class TButtonCollectionItem : public TPreviewMenuEntry {
 public:
  explicit TButtonCollectionItem(TAdvPreviewMenu* Menu);
  ~TButtonCollectionItem() override;
  std::string ClassName() const override { return "TButtonCollectionItem"; }

  TFont* Font() const { return font_.get(); }
  void SetFont(const TFont* Value);
  int Width = 75;
  // Runs with the menu as sender when a button without an action is clicked.
  TButtonItemClickEvent OnClick;

 private:
  std::unique_ptr<TFont> font_;
};
