/*
 * Decides, one property at a time, whether an action's change still reaches the entry. A property
 * counts as linked only while the link has a custom action and the entry's value equals that
 * action's current value, and each setter forwards to the entry only then. An entry whose caption
 * was changed by hand no longer follows the action.
 */
#include "TPreviewEntryActionLink.h"

#include "TPreviewMenuEntry.h"
#include "ui/TAction.h"

bool TPreviewEntryActionLink::IsCaptionLinked() const {
  auto* a = CustomAction();
  return a && client_->Caption() == a->Caption();
}
bool TPreviewEntryActionLink::IsEnabledLinked() const {
  auto* a = CustomAction();
  return a && client_->Enabled() == a->Enabled();
}
bool TPreviewEntryActionLink::IsImageIndexLinked() const {
  auto* a = CustomAction();
  return a && client_->ImageIndex() == a->ImageIndex();
}
bool TPreviewEntryActionLink::IsVisibleLinked() const {
  auto* a = CustomAction();
  return a && client_->Visible() == a->Visible();
}

void TPreviewEntryActionLink::SetCaption(const std::string& Value) {
  if (IsCaptionLinked()) client_->SetCaption(Value);
}
void TPreviewEntryActionLink::SetEnabled(bool Value) {
  if (IsEnabledLinked()) client_->SetEnabled(Value);
}
void TPreviewEntryActionLink::SetImageIndex(int Value) {
  if (IsImageIndexLinked()) client_->SetImageIndex(Value);
}
void TPreviewEntryActionLink::SetVisible(bool Value) {
  if (IsVisibleLinked()) client_->SetVisible(Value);
}
