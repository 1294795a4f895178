/*
 * Implements the panel's setters: a changed value is stored and reported through OnChange, while a
 * new text goes to OnTextChanged alone; changes inside the progress style are passed on as the
 * panel's own change.
 */
#include "TAdvOfficeStatusPanel.h"

#include "hint/TAdvHintInfo.h"
#include "ui/TCustomImageList.h"

TAdvOfficeStatusPanel::TAdvOfficeStatusPanel() : officeHint_(std::make_unique<TAdvHintInfo>()) {
  progress_.OnChange = [this] {
    if (OnChange) OnChange();
  };
}

TAdvOfficeStatusPanel::~TAdvOfficeStatusPanel() = default;

void TAdvOfficeStatusPanel::SetOfficeHint(const TAdvHintInfo* Value) { officeHint_->Assign(Value); }

void TAdvOfficeStatusPanel::SetText(const std::string& Value) {
  if (text_ == Value) return;
  text_ = Value;
  if (OnTextChanged) OnTextChanged();
}

void TAdvOfficeStatusPanel::SetAutoSize(bool Value) {
  if (autoSize_ == Value) return;
  autoSize_ = Value;
  // Turning auto size on also raises OnTextChanged, as if the text were new; turning it off raises
  // OnChange only.
  if (Value && OnTextChanged) OnTextChanged();
  if (OnChange) OnChange();
}

void TAdvOfficeStatusPanel::SetAnimationImages(TCustomImageList* Value) {
  animationImages_ = Value;
  if (OnChange) OnChange();
}

void TAdvOfficeStatusPanel::SetAnimationDelay(int Value) {
  if (Value < 0) return;
  Store(animationDelay_, Value);
}

void TAdvOfficeStatusPanel::SetImageIndexes(std::vector<int> Value) { Store(imageIndexes_, Value); }
