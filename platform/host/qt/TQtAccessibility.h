// The accessible tree of the program on Qt's accessibility layer, which
// carries it to screen readers (AT-SPI over D-Bus on Linux): one Qt
// interface per node, the same one each time a node is asked for, and
// the tree's changes as Qt accessibility events.
#pragma once

#include <QAccessible>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "ui/IAccessibleTree.h"

class QWindow;

// Shared with its interfaces, which Qt may keep a little longer than the
// host (a window deleted later); they hold it weakly.
class TQtAccessibility : public std::enable_shared_from_this<TQtAccessibility> {
 public:
  // WindowOf finds the Qt window of a host window (nullptr when gone);
  // Failed reports a failure of an action, which must not unwind through Qt.
  TQtAccessibility(std::function<QWindow*(THostWindow)> WindowOf, std::function<void(std::exception_ptr)> Failed)
      : windowOf_(std::move(WindowOf)), failed_(std::move(Failed)) {}
  ~TQtAccessibility();
  TQtAccessibility(const TQtAccessibility&) = delete;
  TQtAccessibility& operator=(const TQtAccessibility&) = delete;

  IAccessibleTree* Tree() const { return tree_; }
  void SetTree(IAccessibleTree* Tree) { tree_ = Tree; }
  QWindow* WindowOf(THostWindow Window) const { return windowOf_(Window); }

  // The interface of a window's root, for Qt's factory (Qt owns it).
  QAccessibleInterface* CreateRoot(THostWindow Window, QWindow* Handle);
  // The interface of a node: a root's is its window's, any other is made
  // once and kept while the node lives; nullptr for an invalid node.
  QAccessibleInterface* Interface(const TAccessibleNode& Node);
  void Send(const TAccessibleNode& Node, TAccessibleEvent Event);
  // Runs an action after the request that asked for it has been answered,
  // so a handler that opens a modal loop does not hold the reader's call.
  void PostAction(const TAccessibleNode& Node, TAccessibleAction Action);

 private:
  // Frees the interfaces of nodes that are gone.
  void Sweep();

  std::function<QWindow*(THostWindow)> windowOf_;
  std::function<void(std::exception_ptr)> failed_;
  IAccessibleTree* tree_ = nullptr;
  std::map<std::pair<uint64_t, int>, QAccessible::Id> made_;
  size_t sweepAt_ = 64;
};
