/*
 * Holds the state that menu entries share and binds an entry to an action. SetAction makes the
 * link on first use, routes the link's change event back into ActionChange, and then copies the
 * action's values in. ActionChange writes through the setters, so a change of caption or enabled
 * state calls Changed, while visibility and image index change silently.
 */
#include "TPreviewMenuEntry.h"

#include "TAdvPreviewMenu.h"
#include "TPreviewEntryActionLink.h"
#include "hint/TAdvHintInfo.h"
#include "picture/TGDIPPicture.h"
#include "ui/TAction.h"

TPreviewMenuEntry::TPreviewMenuEntry(TAdvPreviewMenu* Menu)
    : menu_(Menu),
      picture_(std::make_unique<TGDIPPicture>()),
      disabledPicture_(std::make_unique<TGDIPPicture>()),
      officeHint_(std::make_unique<TAdvHintInfo>()) {}

TPreviewMenuEntry::~TPreviewMenuEntry() = default;

void TPreviewMenuEntry::SetCaption(const std::string& Value) {
  // An unchanged value returns early, so Changed runs only on a real change.
  if (caption_ == Value) return;
  caption_ = Value;
  Changed();
}

void TPreviewMenuEntry::SetEnabled(bool Value) {
  if (enabled_ == Value) return;
  enabled_ = Value;
  Changed();
}

void TPreviewMenuEntry::SetVisible(bool Value) { visible_ = Value; }
void TPreviewMenuEntry::SetImageIndex(int Value) { imageIndex_ = Value; }
void TPreviewMenuEntry::SetPicture(const TGDIPPicture* Value) { picture_->Assign(Value); }
void TPreviewMenuEntry::SetDisabledPicture(const TGDIPPicture* Value) { disabledPicture_->Assign(Value); }
void TPreviewMenuEntry::SetOfficeHint(const TAdvHintInfo* Value) { officeHint_->Assign(Value); }

TBasicAction* TPreviewMenuEntry::Action() const { return link_ ? link_->Action() : nullptr; }

void TPreviewMenuEntry::SetAction(TBasicAction* Value) {
  // Unbinding drops the link but keeps the values copied from the action earlier.
  if (!Value) {
    link_.reset();
    return;
  }
  if (!link_) {
    link_ = std::make_unique<TPreviewEntryActionLink>(this);
    link_->OnChange = [this](TBasicAction* Sender) { ActionChange(Sender, false); };
  }
  link_->SetAction(Value);
  // While the action is still loading, CheckDefaults keeps what the entry already set; for
  // example, an entry with caption "Open" keeps it.
  ActionChange(Value, Value->ComponentState().Contains(csLoading));
  // The menu forgets the action when it is freed.
  if (menu_) menu_->FreeNotification(Value);
}

void TPreviewMenuEntry::ActionChange(TBasicAction* Sender, bool CheckDefaults) {
  // Only a TCustomAction carries these values; any other action changes nothing here.
  auto* a = dynamic_cast<TCustomAction*>(Sender);
  if (!a) return;
  // With CheckDefaults, a value counts as default when the caption is empty, enabled or visible is
  // true, or the image index is -1.
  if (!CheckDefaults || caption_.empty()) SetCaption(a->Caption());
  if (!CheckDefaults || enabled_) SetEnabled(a->Enabled());
  if (!CheckDefaults || imageIndex_ == -1) SetImageIndex(a->ImageIndex());
  if (!CheckDefaults || visible_) SetVisible(a->Visible());
}
