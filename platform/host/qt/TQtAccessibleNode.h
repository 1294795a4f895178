// One node of the accessible tree as a Qt accessible interface with its
// actions. Every call asks the tree anew; a node that is gone is invalid
// and answers as empty. A root node stands for a host window and follows
// whatever control the window shows.
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QWindow>
#include <memory>

#include "ui/IAccessibleTree.h"

class TQtAccessibility;

class TQtAccessibleNode : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // A root node of Window.
  TQtAccessibleNode(std::weak_ptr<TQtAccessibility> Owner, THostWindow Window, QWindow* Handle);
  // Any other node.
  TQtAccessibleNode(std::weak_ptr<TQtAccessibility> Owner, const TAccessibleNode& Node);

  TAccessibleNode Node() const;

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int Index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text Kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType Type) override;

  QStringList actionNames() const override;
  void doAction(const QString& ActionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  static QString ActionName(TAccessibleAction Action);

 private:
  // The tree, nullptr once the host or its program is gone.
  IAccessibleTree* Tree() const;
  // The interface of another node, through the owner.
  QAccessibleInterface* Interface(const TAccessibleNode& Node) const;

  std::weak_ptr<TQtAccessibility> owner_;
  TAccessibleNode node_;
  THostWindow window_ = 0;  // set for a root
  QPointer<QWindow> handle_;
};
