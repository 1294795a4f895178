/*
 * Answers the host's accessibility queries by reading controls on every call: a top-level window
 * control is a root, and a node's children are its visible, non-top-level child controls followed
 * by its items. Child indexes are positions in that combined list, rebuilt by ChildControls each
 * time, so an index shifts when a sibling is shown or hidden. Each query checks Valid first, so a
 * node whose control is gone reads as empty. DoAction carries an action out on a control, and
 * Notify passes a control's change on to the host window that holds it.
 */
#include "TAccessibleTree.h"

#include <algorithm>
#include <cassert>

#include "TApplication.h"
#include "TControl.h"
#include "TWinControl.h"
#include "TWindowManager.h"

std::vector<TControl*> TAccessibleTree::ChildControls(const TAccessibleNode& Node) {
  std::vector<TControl*> out;
  // An item has no children of its own.
  if (Node.IsItem()) return out;
  auto* parent = dynamic_cast<TWinControl*>(Node.Control());
  // A control that is not a TWinControl cannot hold child controls.
  if (!parent) return out;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    // A child that is a window of its own (a floating toolbar) is not in
    // this window's tree.
    auto* win = dynamic_cast<TWinControl*>(c);
    // Hidden children are left out, and the rest keep the order of Controls(i).
    if (c->Visible() && !(win && win->IsTopLevel())) out.push_back(c);
  }
  return out;
}

// The walk starts at the control itself, so a top-level control returns itself; nullptr when no
// control on the Parent chain is top level.
const TWinControl* TAccessibleTree::TopLevelOf(const TControl* Control) {
  for (const TControl* c = Control; c; c = c->Parent())
    if (auto* win = dynamic_cast<const TWinControl*>(c); win && win->IsTopLevel()) return win;
  return nullptr;
}

// When the window manager knows no control for Window, the node holds nullptr and is never Valid.
TAccessibleNode TAccessibleTree::Root(THostWindow Window) const { return TAccessibleNode(windows_.TopLevelOf(Window)); }

THostWindow TAccessibleTree::WindowOf(const TAccessibleNode& Node) const {
  // Yields 0 both for a gone node and for a control that sits in no top-level window.
  const TWinControl* top = Node.Valid() ? TopLevelOf(Node.Control()) : nullptr;
  return top ? top->HostWindow() : 0;
}

TAccessibleNode TAccessibleTree::FocusNode() const { return TAccessibleNode(windows_.Focus()); }

TAccessibleRole TAccessibleTree::Role(const TAccessibleNode& Node) const {
  if (!Node.Valid()) return TAccessibleRole::Pane;
  return Node.Control()->AccessibleRole(Node.Item());
}

std::string TAccessibleTree::Name(const TAccessibleNode& Node) const {
  return Node.Valid() ? Node.Control()->AccessibleName(Node.Item()) : std::string();
}

std::string TAccessibleTree::Description(const TAccessibleNode& Node) const {
  return Node.Valid() ? Node.Control()->AccessibleDescription(Node.Item()) : std::string();
}

std::string TAccessibleTree::Value(const TAccessibleNode& Node) const {
  return Node.Valid() ? Node.Control()->AccessibleValue(Node.Item()) : std::string();
}

TAccessibleStates TAccessibleTree::States(const TAccessibleNode& Node) const {
  return Node.Valid() ? Node.Control()->AccessibleStates(Node.Item()) : TAccessibleStates();
}

// AccessibleRect is relative to the control's client area; shifting it by ClientOrigin gives
// screen coordinates, e.g. item rect (0,20,100,40) with origin (300,200) becomes
// (300,220,400,240).
TRect TAccessibleTree::Rect(const TAccessibleNode& Node) const {
  if (!Node.Valid()) return {};
  TControl* c = Node.Control();
  const TPoint origin = c->ClientOrigin();
  return c->AccessibleRect(Node.Item()).Offset(origin.X, origin.Y);
}

int TAccessibleTree::ChildCount(const TAccessibleNode& Node) const {
  if (!Node.Valid() || Node.IsItem()) return 0;
  // Counts child controls first, then the control's own items, the same order Child and
  // IndexInParent use.
  return static_cast<int>(ChildControls(Node).size()) + Node.Control()->AccessibleItemCount();
}

TAccessibleNode TAccessibleTree::Child(const TAccessibleNode& Node, int Index) const {
  if (!Node.Valid() || Node.IsItem() || Index < 0) return {};
  std::vector<TControl*> controls = ChildControls(Node);
  const int count = static_cast<int>(controls.size());
  // With 2 visible child controls and 3 items, indexes 0 and 1 give the controls, 2 to 4 give
  // items 0 to 2, and 5 or more give an empty node.
  if (Index < count) return TAccessibleNode(controls[Index]);
  if (Index - count < Node.Control()->AccessibleItemCount()) return TAccessibleNode(Node.Control(), Index - count);
  return {};
}

TAccessibleNode TAccessibleTree::Parent(const TAccessibleNode& Node) const {
  if (!Node.Valid()) return {};
  if (Node.IsItem()) return TAccessibleNode(Node.Control());
  // A top-level control is a root and gets no parent, even when it has a Parent control (a
  // floating toolbar).
  if (TopLevelOf(Node.Control()) == Node.Control()) return {};
  return TAccessibleNode(Node.Control()->Parent());
}

int TAccessibleTree::IndexInParent(const TAccessibleNode& Node) const {
  TAccessibleNode parent = Parent(Node);
  if (!parent.Valid()) return -1;
  // Item k sits after all the parent's child controls, at their count plus k, matching Child.
  if (Node.IsItem()) return static_cast<int>(ChildControls(parent).size()) + Node.Item();
  std::vector<TControl*> controls = ChildControls(parent);
  auto it = std::find(controls.begin(), controls.end(), Node.Control());
  // A control that ChildControls leaves out (hidden, or a top-level window) has no index here.
  return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
}

// Looks only at direct children, not deeper; an invalid node has no children, so the result is an
// empty node.
TAccessibleNode TAccessibleTree::ChildAt(const TAccessibleNode& Node, TPoint Screen) const {
  // Items lie over nothing; of overlapping controls the topmost wins.
  for (int i = ChildCount(Node) - 1; i >= 0; --i) {
    TAccessibleNode child = Child(Node, i);
    if (Rect(child).Contains(Screen)) return child;
  }
  return {};
}

std::vector<TAccessibleAction> TAccessibleTree::Actions(const TAccessibleNode& Node) const {
  if (!Node.Valid()) return {};
  return Node.Control()->AccessibleActions(Node.Item());
}

bool TAccessibleTree::DoAction(const TAccessibleNode& Node, TAccessibleAction Action) {
  // Refuses a node that is not Enabled and any action the control does not list in Actions.
  if (!Node.Valid() || !States(Node).Contains(TAccessibleState::Enabled)) return false;
  std::vector<TAccessibleAction> offered = Actions(Node);
  if (std::find(offered.begin(), offered.end(), Action) == offered.end()) return false;
  // The handler may free the control: nothing of it is read afterwards. A
  // failure goes where one from the mouse would.
  bool done = false;
  // The pointer is read before the handler runs; done keeps false unless the call returns
  // normally.
  TControl* control = Node.Control();
  if (Application) Application->Guarded([&] { done = control->DoAccessibleAction(Node.Item(), Action); });
  else done = control->DoAccessibleAction(Node.Item(), Action);
  return done;
}

void TAccessibleTree::Notify(TControl* Control, int Item, TAccessibleEvent Event) {
  assert(Control);
  // Events from a control being destroyed are dropped.
  if (Control->ComponentState().Contains(csDestroying)) return;
  // The window is found from the control alone, not from the item, so an event about an item that
  // was just removed still reaches the host.
  if (THostWindow window = WindowOf(TAccessibleNode(Control)))
    windows_.Host().AccessibleEvent(window, TAccessibleNode(Control, Item), Event);
}
