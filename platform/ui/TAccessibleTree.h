// The accessible tree of the program's windows: each top-level control is
// the root of its window, its visible child controls and its items are
// its children. Every answer asks the node's control anew; a node whose
// control is gone answers as empty and refuses every action.
#pragma once

#include "IAccessibleTree.h"

class TWindowManager;
class TWinControl;

class TAccessibleTree : public IAccessibleTree {
 public:
  explicit TAccessibleTree(TWindowManager& Windows) : windows_(Windows) {}

  TAccessibleNode Root(THostWindow Window) const override;
  THostWindow WindowOf(const TAccessibleNode& Node) const override;
  TAccessibleNode FocusNode() const override;
  TAccessibleRole Role(const TAccessibleNode& Node) const override;
  std::string Name(const TAccessibleNode& Node) const override;
  std::string Description(const TAccessibleNode& Node) const override;
  std::string Value(const TAccessibleNode& Node) const override;
  TAccessibleStates States(const TAccessibleNode& Node) const override;
  TRect Rect(const TAccessibleNode& Node) const override;
  int ChildCount(const TAccessibleNode& Node) const override;
  TAccessibleNode Child(const TAccessibleNode& Node, int Index) const override;
  TAccessibleNode Parent(const TAccessibleNode& Node) const override;
  int IndexInParent(const TAccessibleNode& Node) const override;
  TAccessibleNode ChildAt(const TAccessibleNode& Node, TPoint Screen) const override;
  std::vector<TAccessibleAction> Actions(const TAccessibleNode& Node) const override;
  bool DoAction(const TAccessibleNode& Node, TAccessibleAction Action) override;

  // Tells the host of a change at Control (or its item), when the control
  // lies in a window that exists.
  void Notify(TControl* Control, int Item, TAccessibleEvent Event);

 private:
  // The child controls a node lists: the visible ones, bottom first.
  static std::vector<TControl*> ChildControls(const TAccessibleNode& Node);
  static const TWinControl* TopLevelOf(const TControl* Control);

  TWindowManager& windows_;
};
