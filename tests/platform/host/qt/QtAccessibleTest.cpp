// The program's windows on Qt's accessibility layer (which the AT-SPI
// bridge carries to screen readers), on the offscreen platform: a window's
// accessible object is its form, the controls and a list's rows are its
// children, each node keeps one interface, actions reach the controls
// after the request returns, and a freed control's interface goes invalid.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include "host/qt/TQtHost.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TClock.h"
#include "ui/TCustomForm.h"
#include "ui/TListBox.h"

namespace {

QWindow* WindowTitled(const QString& Title) {
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->isVisible() && w->title() == Title) return w;
  return nullptr;
}

QAccessibleInterface* ChildNamed(QAccessibleInterface* Parent, const QString& Name) {
  for (int i = 0; i < Parent->childCount(); ++i)
    if (QAccessibleInterface* c = Parent->child(i); c && c->text(QAccessible::Name) == Name) return c;
  return nullptr;
}

struct QtAccessible : ::testing::Test {
  TQtHost host;
  TVirtualClock clock;
  TApplication app{host, clock};
  TForm* form = nullptr;
  TButton* kill = nullptr;
  TListBox* list = nullptr;
  int kills = 0;
  std::vector<int> listClicks;

  void SetUp() override {
    app.SetTitle("Accessible");
    form = new TForm(&app);
    form->SetBounds(40, 30, 300, 200);
    kill = new TButton(form);
    kill->SetParent(form);
    kill->SetBounds(10, 10, 90, 25);
    kill->SetCaption("&Kill Process");
    kill->OnClick = [this](TObject*) { ++kills; };
    list = new TListBox(form);
    list->SetParent(form);
    list->SetBounds(10, 40, 200, 100);
    for (const char* s : {"init", "bash", "victim"}) list->Items()->Add(s);
    list->OnClick = [this](TObject*) { listClicks.push_back(list->ItemIndex()); };
    form->Show();
  }
  void TearDown() override { delete form; }
  // Runs what the layer queued (the actions) and the program's round.
  void Pump() {
    QCoreApplication::processEvents();
    app.ProcessMessages();
  }
};

}  // namespace

TEST_F(QtAccessible, TheWindowIsTheFormWithItsControlsAndTheListsRows) {
  QWindow* window = WindowTitled("Accessible");
  ASSERT_TRUE(window);
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
  ASSERT_TRUE(root && root->isValid());
  EXPECT_EQ(root->role(), QAccessible::Window);
  EXPECT_EQ(root->text(QAccessible::Name), "Accessible");
  EXPECT_EQ(root->object(), window);
  // The application lists the window, so a reader finds it from there.
  QAccessibleInterface* application = QAccessible::queryAccessibleInterface(QCoreApplication::instance());
  ASSERT_TRUE(application);
  EXPECT_GE(application->indexOfChild(root), 0);
  EXPECT_EQ(root->parent(), application);
  ASSERT_EQ(root->childCount(), 2);

  QAccessibleInterface* button = ChildNamed(root, "Kill Process");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(button->parent(), root);
  EXPECT_EQ(root->indexOfChild(button), 0);
  EXPECT_EQ(button->window(), window);
  EXPECT_EQ(button->rect(), QRect(QPoint(kill->ClientOrigin().X, kill->ClientOrigin().Y), QSize(90, 25)));
  EXPECT_EQ(root->childAt(button->rect().center().x(), button->rect().center().y()), button);

  QAccessibleInterface* listNode = root->child(1);
  ASSERT_TRUE(listNode);
  EXPECT_EQ(listNode->role(), QAccessible::List);
  ASSERT_EQ(listNode->childCount(), 3);
  QAccessibleInterface* victim = listNode->child(2);
  EXPECT_EQ(victim->role(), QAccessible::ListItem);
  EXPECT_EQ(victim->text(QAccessible::Name), "victim");
  EXPECT_TRUE(victim->state().selectable);
  EXPECT_FALSE(victim->state().selected);
  // One interface per node, so a reader's path to it stays the same.
  EXPECT_EQ(listNode->child(2), victim);
  EXPECT_EQ(QAccessible::uniqueId(listNode->child(2)), QAccessible::uniqueId(victim));
  EXPECT_EQ(victim->parent(), listNode);
}

TEST_F(QtAccessible, ActionsRunAfterTheRequestAsAUserClickWould) {
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(WindowTitled("Accessible"));
  ASSERT_TRUE(root);
  QAccessibleInterface* victim = root->child(1)->child(2);
  QAccessibleActionInterface* select = victim->actionInterface();
  ASSERT_TRUE(select);
  EXPECT_TRUE(select->actionNames().contains("Select"));
  select->doAction("Select");
  EXPECT_TRUE(listClicks.empty());  // not inside the reader's call
  Pump();
  EXPECT_EQ(listClicks, (std::vector<int>{2}));
  EXPECT_TRUE(victim->state().selected);

  QAccessibleActionInterface* press = ChildNamed(root, "Kill Process")->actionInterface();
  ASSERT_TRUE(press);
  press->doAction(QAccessibleActionInterface::pressAction());
  Pump();
  EXPECT_EQ(kills, 1);
}

TEST_F(QtAccessible, TheInterfaceOfAFreedControlIsInvalidAndActsOnNothing) {
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(WindowTitled("Accessible"));
  ASSERT_TRUE(root);
  QAccessibleInterface* row = root->child(1)->child(0);
  QAccessibleInterface* button = ChildNamed(root, "Kill Process");
  QAccessible::Id rowId = QAccessible::uniqueId(row);
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  delete kill;  // before the queued press runs
  delete list;
  Pump();
  EXPECT_EQ(kills, 0);
  // The registry may already have dropped it; if not, it is invalid.
  if (QAccessibleInterface* still = QAccessible::accessibleInterface(rowId)) {
    EXPECT_FALSE(still->isValid());
    EXPECT_EQ(still->text(QAccessible::Name), "");
    EXPECT_EQ(still->childCount(), 0);
  }
  EXPECT_EQ(root->childCount(), 0);
}
