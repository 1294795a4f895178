/*
 * Makes nodes that remember their control's serial, and checks that the control and any item still
 * exist.
 */
#include "TAccessibleNode.h"

#include "TControl.h"

TAccessibleNode::TAccessibleNode(TControl* Control, int Item)
    : control_(Control), serial_(Control ? Control->AccessibleSerial() : 0), item_(Control ? Item : -1) {}

bool TAccessibleNode::Valid() const {
  TControl* c = control_.Get();
  return c && item_ < c->AccessibleItemCount();
}
