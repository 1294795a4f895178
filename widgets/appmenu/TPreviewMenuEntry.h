// What the application menu's items, sub items and button entries share:
// caption, enabled and visible state, image index, pictures, Office hint,
// tag, and an action bound through a link.
#pragma once

#include <memory>
#include <string>

#include "core/TPersistent.h"

class TAdvHintInfo;
class TAdvPreviewMenu;
class TBasicAction;
class TGDIPPicture;
class TPreviewEntryActionLink;

class TPreviewMenuEntry : public TPersistent {
 public:
  explicit TPreviewMenuEntry(TAdvPreviewMenu* Menu);
  ~TPreviewMenuEntry() override;

  TAdvPreviewMenu* Menu() const { return menu_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& Value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value);
  bool Visible() const { return visible_; }
  void SetVisible(bool Value);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int Value);
  TGDIPPicture* Picture() const { return picture_.get(); }
  void SetPicture(const TGDIPPicture* Value);
  TGDIPPicture* DisabledPicture() const { return disabledPicture_.get(); }
  void SetDisabledPicture(const TGDIPPicture* Value);
  TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
  void SetOfficeHint(const TAdvHintInfo* Value);
  int Tag = 0;

  TBasicAction* Action() const;
  // Binds the entry to Value (nullptr unbinds) and copies from it.
  void SetAction(TBasicAction* Value);
  TPreviewEntryActionLink* ActionLink() const { return link_.get(); }

  // Copies the action's values into the entry: all of them, or with
  // CheckDefaults only those the entry still holds at their default.
  virtual void ActionChange(TBasicAction* Sender, bool CheckDefaults);

 protected:
  // After Caption or Enabled took a new value.
  virtual void Changed() {}

 private:
  TAdvPreviewMenu* menu_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  int imageIndex_ = -1;
  std::unique_ptr<TGDIPPicture> picture_, disabledPicture_;
  std::unique_ptr<TAdvHintInfo> officeHint_;
  std::unique_ptr<TPreviewEntryActionLink> link_;
};
