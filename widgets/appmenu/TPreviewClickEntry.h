// An entry that is clicked from the menu (an item or a sub item): its
// OnClick, which may be a copy of its action's execute handler, and the
// order in which a click reaches OnClick or the action.
#pragma once

#include "TPreviewMenuEntry.h"
#include "core/TObject.h"

class TPreviewClickEntry : public TPreviewMenuEntry {
 public:
  using TPreviewMenuEntry::TPreviewMenuEntry;

  const TNotifyEvent& OnClick() const { return onClick_; }
  // A handler of the entry's own, no longer the action's.
  void SetOnClick(TNotifyEvent Value);
  // Whether OnClick is the copy of the action's execute handler.
  bool ClickFromAction() const { return clickFromAction_; }

  // An own OnClick beside an action runs instead of the action; else the
  // action runs; else OnClick (the copied handler of a gone action, or an
  // own one without action).
  void Click();

  void ActionChange(TBasicAction* Sender, bool CheckDefaults) override;

 protected:
  // Into an action: its enabled state, image index, caption, visibility
  // and execute handler.
  void AssignTo(TPersistent* Dest) const override;

 private:
  TNotifyEvent onClick_;
  bool clickFromAction_ = false;
};
