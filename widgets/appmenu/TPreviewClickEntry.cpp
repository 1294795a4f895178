#include "TPreviewClickEntry.h"

#include "TPreviewEntryActionLink.h"
#include "TAdvPreviewMenu.h"
#include "ui/TAction.h"

void TPreviewClickEntry::SetOnClick(TNotifyEvent Value) {
  onClick_ = std::move(Value);
  clickFromAction_ = false;
}

void TPreviewClickEntry::Click() {
  if (onClick_ && Action() && !clickFromAction_) {
    onClick_(this);
    return;
  }
  if (ActionLink() && Action() && !(Menu() && Menu()->ComponentState().Contains(csDesigning))) {
    ActionLink()->Execute(Menu());
    return;
  }
  if (onClick_) onClick_(this);
}

void TPreviewClickEntry::ActionChange(TBasicAction* Sender, bool CheckDefaults) {
  TPreviewMenuEntry::ActionChange(Sender, CheckDefaults);
  if (!Sender || (CheckDefaults && onClick_)) return;
  // The handler is read when the click runs, so a later change of the
  // action's handler is seen too.
  TBasicAction* action = Sender;
  auto alive = action->AliveToken();
  onClick_ = [action, alive](TObject* S) {
    if (IsAlive(alive) && action->OnExecute) action->OnExecute(S);
  };
  clickFromAction_ = true;
}

void TPreviewClickEntry::AssignTo(TPersistent* Dest) const {
  if (auto* a = dynamic_cast<TCustomAction*>(Dest)) {
    a->SetEnabled(Enabled());
    a->SetImageIndex(ImageIndex());
    a->SetCaption(Caption());
    a->SetVisible(Visible());
    // The action's own handler copied in stays as it is.
    if (!(clickFromAction_ && a == Action())) a->OnExecute = onClick_;
    return;
  }
  TPreviewMenuEntry::AssignTo(Dest);
}
