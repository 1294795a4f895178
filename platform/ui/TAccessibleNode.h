// A place in the accessible tree: a control, or one item of it (a list
// box's row, a pager's tab). The control is held weakly, so a node of a
// freed control leads nowhere.
#pragma once

#include "core/TWeak.h"

class TControl;

class TAccessibleNode {
 public:
  TAccessibleNode() = default;
  TAccessibleNode(TControl* Control, int Item = -1);

  // The control, or nullptr once it is gone (or being destroyed).
  TControl* Control() const { return control_.Get(); }
  // -1 for the control itself.
  int Item() const { return item_; }
  bool IsItem() const { return item_ >= 0; }
  // The control still exists and, for an item, still has that item.
  bool Valid() const;
  // Tells nodes apart for as long as their controls live: the control's
  // serial number, which is never reused, and the item.
  uint64_t ControlSerial() const { return serial_; }

  friend bool operator==(const TAccessibleNode& A, const TAccessibleNode& B) {
    return A.serial_ == B.serial_ && A.item_ == B.item_;
  }

 private:
  TWeak<TControl> control_;
  uint64_t serial_ = 0;
  int item_ = -1;
};
