/*
 * Keeps one registered Qt interface per non-root node, keyed by control serial and item, and
 * leaves window roots to the interfaces Qt makes per window. Send finds or makes the target's
 * interface, then raises the matching Qt event. PostAction defers a tree action to the event loop
 * and reaches the owner only through a weak pointer.
 */
#include "TQtAccessibility.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWindow>
#include <algorithm>

#include "TQtAccessibleNode.h"

TQtAccessibility::~TQtAccessibility() {
  // Only ids that Qt still knows are deleted; entries Qt already dropped are skipped.
  for (const auto& [key, id] : made_)
    if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TQtAccessibility::CreateRoot(THostWindow Window, QWindow* Handle) {
  return new TQtAccessibleNode(weak_from_this(), Window, Handle);
}

QAccessibleInterface* TQtAccessibility::Interface(const TAccessibleNode& Node) {
  if (!tree_ || !Node.Valid()) return nullptr;
  // A root is its window's interface, which Qt makes through the factory.
  if (!Node.IsItem() && !tree_->Parent(Node).Valid()) {
    QWindow* handle = WindowOf(tree_->WindowOf(Node));
    return handle ? QAccessible::queryAccessibleInterface(handle) : nullptr;
  }
  // Items share their control's serial and differ by index, so the key needs both parts.
  const std::pair<uint64_t, int> key{Node.ControlSerial(), Node.Item()};
  if (auto it = made_.find(key); it != made_.end()) {
    // An id whose interface Qt deleted meanwhile is forgotten, and a new interface is made below.
    if (QAccessibleInterface* made = QAccessible::accessibleInterface(it->second)) return made;
    made_.erase(it);
  }
  if (made_.size() >= sweepAt_) Sweep();
  auto* made = new TQtAccessibleNode(weak_from_this(), Node);
  made_[key] = QAccessible::registerAccessibleInterface(made);
  return made;
}

void TQtAccessibility::Sweep() {
  for (auto it = made_.begin(); it != made_.end();) {
    QAccessibleInterface* made = QAccessible::accessibleInterface(it->second);
    if (made && made->isValid()) {
      ++it;
      continue;
    }
    if (made) QAccessible::deleteAccessibleInterface(it->second);
    it = made_.erase(it);
  }
  // The next sweep waits until the cache doubles, with a floor of 64. After a sweep that leaves
  // 100 entries the next comes at 200, and one that leaves 10 waits for 64.
  sweepAt_ = std::max<size_t>(64, made_.size() * 2);
}

void TQtAccessibility::Send(const TAccessibleNode& Node, TAccessibleEvent Event) {
  // Nothing listens until a screen reader has switched Qt's layer on.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* target = Interface(Node);
  if (!target) return;
  switch (Event) {
    case TAccessibleEvent::Focus: {
      QAccessibleEvent e(target, QAccessible::Focus);
      QAccessible::updateAccessibility(&e);
      break;
    }
    case TAccessibleEvent::NameChanged: {
      QAccessibleEvent e(target, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&e);
      break;
    }
    case TAccessibleEvent::ValueChanged: {
      // The event carries the value text as the interface reads it at this moment.
      QAccessibleValueChangeEvent e(target, target->text(QAccessible::Value));
      QAccessible::updateAccessibility(&e);
      break;
    }
    case TAccessibleEvent::SelectionChanged: {
      // An item became the selected one; a list left without one says so.
      QAccessibleEvent e(target, Node.IsItem() ? QAccessible::Selection : QAccessible::SelectionWithin);
      QAccessible::updateAccessibility(&e);
      break;
    }
  }
}

void TQtAccessibility::PostAction(const TAccessibleNode& Node, TAccessibleAction Action) {
  std::weak_ptr<TQtAccessibility> self = weak_from_this();
  // The call is queued on the application object, so it runs on a later turn of the event loop.
  // The owner may be gone by then, so the lambda relocks it and checks the tree again.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [self, Node, Action] {
        std::shared_ptr<TQtAccessibility> owner = self.lock();
        if (!owner || !owner->tree_) return;
        // A failure must not unwind through Qt's event loop.
        try {
          owner->tree_->DoAction(Node, Action);
        } catch (...) {
          owner->failed_(std::current_exception());
        }
      },
      Qt::QueuedConnection);
}
