// Actions, action lists and the links that tie them to controls.
#include "TAction.h"

#include <algorithm>

#include "TActionLink.h"
#include "TActionList.h"
#include "TControl.h"
#include "TCustomImageList.h"

// Iterates over a copy because SetAction(nullptr) calls UnregisterLink, which erases from links_
// during the loop; afterwards no link points at this action.
TBasicAction::~TBasicAction() {
  for (TBasicActionLink* l : std::vector<TBasicActionLink*>(links_)) l->SetAction(nullptr);
}

// False when no OnExecute handler is set.
bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

// No duplicate check here; SetAction's early return on an unchanged action keeps a link registered
// once.
void TBasicAction::RegisterLink(TBasicActionLink* Link) { links_.push_back(Link); }

void TBasicAction::UnregisterLink(TBasicActionLink* Link) {
  // Erase-remove drops every copy of Link, and nothing when it is absent.
  links_.erase(std::remove(links_.begin(), links_.end(), Link), links_.end());
}

void TBasicAction::Changed() {
  ForEachLink([](TBasicActionLink* l) { l->Change(); });
}

// Leaves its list so the list keeps no pointer to a freed action.
TCustomAction::~TCustomAction() { SetActionList(nullptr); }

// Links are told before caption_ changes: TControlActionLink compares the control's caption with
// the action's old one, so with both at "Open", SetCaption("Load") moves the control to "Load",
// while a control showing "Browse" keeps it. Changed then fires each link's OnChange.
void TCustomAction::SetCaption(const std::string& Value) {
  if (caption_ == Value) return;
  ForEachLink([&](TBasicActionLink* l) { l->SetCaption(Value); });
  caption_ = Value;
  Changed();
}

// Same order as SetCaption: the links first, while the old value still stands, then the field,
// then Changed.
void TCustomAction::SetChecked(bool Value) {
  if (checked_ == Value) return;
  ForEachLink([&](TBasicActionLink* l) { l->SetChecked(Value); });
  checked_ = Value;
  Changed();
}

void TCustomAction::SetEnabled(bool Value) {
  if (enabled_ == Value) return;
  ForEachLink([&](TBasicActionLink* l) { l->SetEnabled(Value); });
  enabled_ = Value;
  Changed();
}

void TCustomAction::SetGroupIndex(int Value) {
  if (groupIndex_ == Value) return;
  ForEachLink([&](TBasicActionLink* l) { l->SetGroupIndex(Value); });
  groupIndex_ = Value;
  Changed();
}

void TCustomAction::SetHint(const std::string& Value) {
  if (hint_ == Value) return;
  ForEachLink([&](TBasicActionLink* l) { l->SetHint(Value); });
  hint_ = Value;
  Changed();
}

void TCustomAction::SetImageIndex(int Value) {
  if (imageIndex_ == Value) return;
  ForEachLink([&](TBasicActionLink* l) { l->SetImageIndex(Value); });
  imageIndex_ = Value;
  Changed();
}

void TCustomAction::SetVisible(bool Value) {
  if (visible_ == Value) return;
  ForEachLink([&](TBasicActionLink* l) { l->SetVisible(Value); });
  visible_ = Value;
  Changed();
}

// Leaves the old list before joining the new; the early return on an unchanged value keeps the
// action from being added twice.
void TCustomAction::SetActionList(TActionList* Value) {
  if (actionList_ == Value) return;
  if (actionList_) actionList_->RemoveAction(this);
  actionList_ = Value;
  if (actionList_) actionList_->AddAction(this);
}

// A disabled action never runs; the list's OnExecute may claim it by setting handled, otherwise
// the action's own OnExecute runs.
bool TCustomAction::Execute() {
  if (!enabled_) return false;
  if (actionList_ && actionList_->OnExecute) {
    bool handled = false;
    actionList_->OnExecute(this, handled);
    if (handled) return true;
  }
  return TBasicAction::Execute();
}

TActionList::~TActionList() {
  // Iterates over a copy because SetActionList(nullptr) calls RemoveAction, which erases from
  // actions_.
  for (TCustomAction* a : std::vector<TCustomAction*>(actions_)) a->SetActionList(nullptr);
}

void TActionList::RemoveAction(TCustomAction* A) {
  actions_.erase(std::remove(actions_.begin(), actions_.end(), A), actions_.end());
}

void TActionList::SetImages(TCustomImageList* Value) { images_ = Value; }

// Unregisters so the action keeps no pointer to a freed link.
TBasicActionLink::~TBasicActionLink() { SetAction(nullptr); }

void TBasicActionLink::SetAction(TBasicAction* Value) {
  if (action_ == Value) return;
  if (action_) action_->UnregisterLink(this);
  action_ = Value;
  if (action_) action_->RegisterLink(this);
}

bool TBasicActionLink::Execute(TComponent* AComponent) {
  if (!action_) return false;
  // The token is taken first because the handler may free the action; ActionComponent is reset
  // only if the action still lives, on a normal return and before an exception is rethrown.
  auto alive = action_->AliveToken();
  TBasicAction* a = action_;
  a->SetActionComponent(AComponent);
  bool handled = false;
  try {
    handled = a->Execute();
  } catch (...) {
    if (IsAlive(alive)) a->SetActionComponent(nullptr);
    throw;
  }
  if (IsAlive(alive)) a->SetActionComponent(nullptr);
  return handled;
}

void TBasicActionLink::Change() {
  // Nothing happens without an OnChange handler or without an action.
  if (OnChange && action_) OnChange(action_);
}

TCustomAction* TBasicActionLink::CustomAction() const { return dynamic_cast<TCustomAction*>(action_); }

// A property counts as linked while the control's value still equals the action's current one.
bool TControlActionLink::IsCaptionLinked() const {
  auto* a = CustomAction();
  // False when the action is not a TCustomAction, so the control then follows none of its values.
  return a && client_->Caption() == a->Caption();
}
bool TControlActionLink::IsEnabledLinked() const {
  auto* a = CustomAction();
  return a && client_->Enabled() == a->Enabled();
}
bool TControlActionLink::IsHintLinked() const {
  auto* a = CustomAction();
  return a && client_->Hint() == a->Hint();
}
bool TControlActionLink::IsVisibleLinked() const {
  auto* a = CustomAction();
  return a && client_->Visible() == a->Visible();
}

void TControlActionLink::SetCaption(const std::string& Value) {
  if (IsCaptionLinked()) client_->SetCaption(Value);
}
void TControlActionLink::SetEnabled(bool Value) {
  if (IsEnabledLinked()) client_->SetEnabled(Value);
}
void TControlActionLink::SetHint(const std::string& Value) {
  if (IsHintLinked()) client_->SetHint(Value);
}
void TControlActionLink::SetVisible(bool Value) {
  if (IsVisibleLinked()) client_->SetVisible(Value);
}
