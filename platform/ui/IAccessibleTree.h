// The accessible tree as the host sees it: each top-level window is a
// root node, and every question about a node goes through here, checked
// against the node's control on each call, so a node that outlived its
// control answers as empty.
#pragma once

#include <string>
#include <vector>

#include "AccessibleTypes.h"
#include "IHost.h"
#include "TAccessibleNode.h"

class IAccessibleTree {
 public:
  virtual ~IAccessibleTree() = default;
  // The control shown in Window, or an invalid node.
  virtual TAccessibleNode Root(THostWindow Window) const = 0;
  // The window a node lies in; 0 when it is gone or in none.
  virtual THostWindow WindowOf(const TAccessibleNode& Node) const = 0;
  // The node that has the keyboard focus, invalid when none has.
  virtual TAccessibleNode FocusNode() const = 0;

  virtual TAccessibleRole Role(const TAccessibleNode& Node) const = 0;
  virtual std::string Name(const TAccessibleNode& Node) const = 0;
  virtual std::string Description(const TAccessibleNode& Node) const = 0;
  virtual std::string Value(const TAccessibleNode& Node) const = 0;
  virtual TAccessibleStates States(const TAccessibleNode& Node) const = 0;
  // On the screen.
  virtual TRect Rect(const TAccessibleNode& Node) const = 0;

  // Visible child controls first (bottom of the z-order first), then items.
  virtual int ChildCount(const TAccessibleNode& Node) const = 0;
  virtual TAccessibleNode Child(const TAccessibleNode& Node, int Index) const = 0;
  // Invalid for a root.
  virtual TAccessibleNode Parent(const TAccessibleNode& Node) const = 0;
  virtual int IndexInParent(const TAccessibleNode& Node) const = 0;
  // The direct child at a screen point, invalid when none is there.
  virtual TAccessibleNode ChildAt(const TAccessibleNode& Node, TPoint Screen) const = 0;

  virtual std::vector<TAccessibleAction> Actions(const TAccessibleNode& Node) const = 0;
  // False when the node is gone, disabled or does not offer the action.
  virtual bool DoAction(const TAccessibleNode& Node, TAccessibleAction Action) = 0;
};
