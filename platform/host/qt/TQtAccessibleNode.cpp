/*
 * Presents one node of the program's accessible tree to Qt as an accessible interface that also
 * offers actions. An instance is either a window root, built from a host window and its Qt window,
 * or a fixed node. A root looks up its node in the tree afresh on each query. Every query reaches
 * the tree through a weak owner, so once the owner or its tree is gone the answers turn empty,
 * null or invalid. Related nodes come back through the owner's cache, so the same node yields the
 * same interface each time.
 */
#include "TQtAccessibleNode.h"

#include <QCoreApplication>

#include "TQtAccessibility.h"

namespace {

// A role outside the cases listed here yields Pane.
QAccessible::Role QtRole(TAccessibleRole Role) {
  switch (Role) {
    case TAccessibleRole::Window: return QAccessible::Window;
    case TAccessibleRole::Pane: return QAccessible::Pane;
    case TAccessibleRole::PushButton: return QAccessible::Button;
    case TAccessibleRole::List: return QAccessible::List;
    case TAccessibleRole::ListItem: return QAccessible::ListItem;
    case TAccessibleRole::StaticText: return QAccessible::StaticText;
    case TAccessibleRole::PageTabList: return QAccessible::PageTabList;
    case TAccessibleRole::PageTab: return QAccessible::PageTab;
    case TAccessibleRole::PropertyPage: return QAccessible::PropertyPage;
    case TAccessibleRole::ToolBar: return QAccessible::ToolBar;
    case TAccessibleRole::StatusBar: return QAccessible::StatusBar;
    case TAccessibleRole::MenuPopup: return QAccessible::PopupMenu;
    case TAccessibleRole::MenuItem: return QAccessible::MenuItem;
    case TAccessibleRole::Graphic: return QAccessible::Graphic;
  }
  return QAccessible::Pane;
}

// The actions that doAction accepts, matched by their Qt names.
const TAccessibleAction kActions[] = {TAccessibleAction::Press, TAccessibleAction::Select, TAccessibleAction::Focus};

}  // namespace

TQtAccessibleNode::TQtAccessibleNode(std::weak_ptr<TQtAccessibility> Owner, THostWindow Window, QWindow* Handle)
    : owner_(std::move(Owner)), window_(Window), handle_(Handle) {}

TQtAccessibleNode::TQtAccessibleNode(std::weak_ptr<TQtAccessibility> Owner, const TAccessibleNode& Node)
    : owner_(std::move(Owner)), node_(Node) {}

IAccessibleTree* TQtAccessibleNode::Tree() const {
  std::shared_ptr<TQtAccessibility> owner = owner_.lock();
  return owner ? owner->Tree() : nullptr;
}

QAccessibleInterface* TQtAccessibleNode::Interface(const TAccessibleNode& Node) const {
  std::shared_ptr<TQtAccessibility> owner = owner_.lock();
  return owner ? owner->Interface(Node) : nullptr;
}

TAccessibleNode TQtAccessibleNode::Node() const {
  // A root asks the tree for its window's current root; without a tree it gets an invalid node.
  if (!window_) return node_;
  IAccessibleTree* tree = Tree();
  return tree ? tree->Root(window_) : TAccessibleNode();
}

bool TQtAccessibleNode::isValid() const { return Tree() && Node().Valid(); }

// Only a root has a QObject, which is its window; other nodes give nullptr.
QObject* TQtAccessibleNode::object() const { return window_ ? handle_.data() : nullptr; }

QWindow* TQtAccessibleNode::window() const {
  if (window_) return handle_.data();
  std::shared_ptr<TQtAccessibility> owner = owner_.lock();
  // A node finds its Qt window through the tree's window for the node and then the owner's lookup.
  return owner && owner->Tree() ? owner->WindowOf(owner->Tree()->WindowOf(node_)) : nullptr;
}

QAccessibleInterface* TQtAccessibleNode::parent() const {
  IAccessibleTree* tree = Tree();
  if (!tree) return nullptr;
  TAccessibleNode up = tree->Parent(Node());
  if (up.Valid()) return Interface(up);
  // A window belongs to the application.
  return window_ ? QAccessible::queryAccessibleInterface(QCoreApplication::instance()) : nullptr;
}

QAccessibleInterface* TQtAccessibleNode::child(int Index) const {
  IAccessibleTree* tree = Tree();
  return tree ? Interface(tree->Child(Node(), Index)) : nullptr;
}

int TQtAccessibleNode::childCount() const {
  IAccessibleTree* tree = Tree();
  return tree ? tree->ChildCount(Node()) : 0;
}

int TQtAccessibleNode::indexOfChild(const QAccessibleInterface* Child) const {
  IAccessibleTree* tree = Tree();
  // Only interfaces of this class are matched. Any other interface gives -1, and so does a node
  // whose parent in the tree is not this node.
  auto* node = dynamic_cast<const TQtAccessibleNode*>(Child);
  if (!tree || !node) return -1;
  TAccessibleNode child = node->Node();
  return tree->Parent(child) == Node() ? tree->IndexInParent(child) : -1;
}

QAccessibleInterface* TQtAccessibleNode::childAt(int X, int Y) const {
  IAccessibleTree* tree = Tree();
  return tree ? Interface(tree->ChildAt(Node(), {X, Y})) : nullptr;
}

QAccessibleInterface* TQtAccessibleNode::focusChild() const {
  IAccessibleTree* tree = Tree();
  if (!tree) return nullptr;
  // The focused node, when it lies below this one.
  TAccessibleNode focus = tree->FocusNode();
  // The walk starts at the focus's parent, so a node that holds the focus itself reports no focus
  // child.
  for (TAccessibleNode up = tree->Parent(focus); up.Valid(); up = tree->Parent(up))
    if (up == Node()) return Interface(focus);
  return nullptr;
}

QString TQtAccessibleNode::text(QAccessible::Text Kind) const {
  IAccessibleTree* tree = Tree();
  if (!tree) return {};
  // Only name, description and value are supplied; any other kind gives an empty string.
  switch (Kind) {
    case QAccessible::Name: return QString::fromStdString(tree->Name(Node()));
    case QAccessible::Description: return QString::fromStdString(tree->Description(Node()));
    case QAccessible::Value: return QString::fromStdString(tree->Value(Node()));
    default: return {};
  }
}

QRect TQtAccessibleNode::rect() const {
  IAccessibleTree* tree = Tree();
  if (!tree) return {};
  TRect r = tree->Rect(Node());
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

QAccessible::Role TQtAccessibleNode::role() const {
  IAccessibleTree* tree = Tree();
  return tree ? QtRole(tree->Role(Node())) : QAccessible::NoRole;
}

QAccessible::State TQtAccessibleNode::state() const {
  QAccessible::State s;
  IAccessibleTree* tree = Tree();
  // Without a tree or a valid node, only the invalid flag is set.
  if (!tree || !Node().Valid()) {
    s.invalid = true;
    return s;
  }
  TAccessibleStates states = tree->States(Node());
  // The tree lists the states that hold, so disabled, invisible and offscreen are the negations of
  // Enabled, Visible and Showing.
  s.disabled = !states.Contains(TAccessibleState::Enabled);
  s.invisible = !states.Contains(TAccessibleState::Visible);
  s.offscreen = !states.Contains(TAccessibleState::Showing);
  s.focusable = states.Contains(TAccessibleState::Focusable);
  s.focused = states.Contains(TAccessibleState::Focused);
  s.selectable = states.Contains(TAccessibleState::Selectable);
  s.selected = states.Contains(TAccessibleState::Selected);
  s.active = states.Contains(TAccessibleState::Active);
  return s;
}

void* TQtAccessibleNode::interface_cast(QAccessible::InterfaceType Type) {
  // Only the action interface is offered; every other interface type gives nullptr.
  return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QString TQtAccessibleNode::ActionName(TAccessibleAction Action) {
  switch (Action) {
    case TAccessibleAction::Press: return QAccessibleActionInterface::pressAction();
    // Select has a literal name, which doAction matches back through kActions.
    case TAccessibleAction::Select: return QStringLiteral("Select");
    case TAccessibleAction::Focus: return QAccessibleActionInterface::setFocusAction();
  }
  return {};
}

QStringList TQtAccessibleNode::actionNames() const {
  QStringList names;
  IAccessibleTree* tree = Tree();
  if (!tree) return names;
  for (TAccessibleAction a : tree->Actions(Node())) names << ActionName(a);
  return names;
}

void TQtAccessibleNode::doAction(const QString& Name) {
  std::shared_ptr<TQtAccessibility> owner = owner_.lock();
  if (!owner) return;
  for (TAccessibleAction a : kActions)
    if (ActionName(a) == Name) owner->PostAction(Node(), a);
}
