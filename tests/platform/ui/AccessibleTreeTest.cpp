// The accessible tree as a screen reader reaches it through the host: a
// form's controls with their roles, names, states and actions, a list's
// rows as items, the changes the host is told of, and nodes of freed
// controls that lead nowhere.
#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/HeadlessDesktop.h"
#include "ui/TButton.h"
#include "ui/TCustomForm.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TPanel.h"

namespace {

// Runs a linear std::find over the offered actions, so it is true only if Action appears in the
// list, and false for an empty list.
bool Has(const std::vector<TAccessibleAction>& Actions, TAccessibleAction Action) {
  return std::find(Actions.begin(), Actions.end(), Action) != Actions.end();
}

// Builds a form at screen (100, 50), 400 by 300, holding a button, two labels, a hidden panel and
// a three-row list. It counts handler runs so tests can see whether an action reached the control.
struct Tree : ::testing::Test {
  HeadlessDesktop desk;
  IAccessibleTree* tree = nullptr;
  TForm* form = nullptr;
  TButton* kill = nullptr;
  TLabel* title = nullptr;
  TLabel* value = nullptr;
  TPanel* hidden = nullptr;
  TListBox* list = nullptr;
  // The number of times the Kill Process button's OnClick ran; tests where a press must be refused
  // expect it unchanged.
  int kills = 0;
  // The list's ItemIndex as each OnClick saw it, which records the row a select or press chose
  // before the handler ran.
  std::vector<int> listClicks;

  void SetUp() override {
    desk.App().SetTitle("Morvane");
    form = new TForm(&desk.App());
    form->SetBounds(100, 50, 400, 300);
    kill = Add<TButton>(TRect::Bounds(10, 10, 80, 25));
    kill->SetCaption("&Kill Process");
    kill->SetTabStop(true);
    kill->OnClick = [this](TObject*) { ++kills; };
    title = Add<TLabel>(TRect::Bounds(10, 40, 80, 14));
    title->SetCaption("Process ID");
    value = Add<TLabel>(TRect::Bounds(100, 40, 80, 14));
    // This label takes the same name as the title's caption, so two sibling nodes are named
    // "Process ID"; only this one carries the caption "4711" as its value.
    value->SetAccessibleName("Process ID");
    value->SetCaption("4711");
    hidden = Add<TPanel>(TRect::Bounds(0, 0, 10, 10));
    // The panel is hidden before the form is shown, so the root must report four children, not
    // five.
    hidden->Hide();
    list = Add<TListBox>(TRect::Bounds(10, 60, 200, 132));
    list->SetTabStop(true);
    for (const char* s : {"init", "bash", "victim"}) list->Items()->Add(s);
    list->OnClick = [this](TObject*) { listClicks.push_back(list->ItemIndex()); };
    form->Show();
    // The ASSERT in SetUp ends the test when the host offers no tree, so later code may use tree
    // freely.
    tree = desk.Host().AccessibleTree();
    ASSERT_NE(tree, nullptr);
  }

  // Creates a T owned by the form, parents it to the form and only then gives it bounds in the
  // form's client coordinates.
  template <class T>
  T* Add(TRect Bounds) {
    T* c = new T(form);
    c->SetParent(form);
    c->SetBoundsRect(Bounds);
    return c;
  }

  TAccessibleNode Root() const { return tree->Root(form->HostWindow()); }
  // The child of the root with this name.
  TAccessibleNode Named(const TAccessibleNode& Parent, const std::string& Name) const {
    // Scans children in index order and returns the first match, so among the two "Process ID"
    // nodes it returns the title's. It returns a default-constructed node when nothing matches.
    for (int i = 0; i < tree->ChildCount(Parent); ++i)
      if (tree->Name(tree->Child(Parent, i)) == Name) return tree->Child(Parent, i);
    return {};
  }
};

}  // namespace

TEST_F(Tree, TheWindowListsItsVisibleControlsWithRolesNamesAndPlaces) {
  TAccessibleNode root = Root();
  ASSERT_TRUE(root.Valid());
  EXPECT_EQ(tree->Role(root), TAccessibleRole::Window);
  EXPECT_EQ(tree->Name(root), "Morvane");  // the title, as the taskbar shows it
  EXPECT_FALSE(tree->Parent(root).Valid());

  struct Expected {
    TAccessibleRole role;
    std::string name;
    std::string value;
  };
  // The order follows the order of the Add calls with the hidden panel skipped. The list has
  // neither a name nor a value.
  const Expected children[] = {{TAccessibleRole::PushButton, "Kill Process", ""},
                               {TAccessibleRole::StaticText, "Process ID", ""},
                               {TAccessibleRole::StaticText, "Process ID", "4711"},
                               {TAccessibleRole::List, "", ""}};
  ASSERT_EQ(tree->ChildCount(root), 4);  // the hidden panel is left out
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    TAccessibleNode child = tree->Child(root, i);
    EXPECT_EQ(tree->Role(child), children[i].role);
    EXPECT_EQ(tree->Name(child), children[i].name);
    EXPECT_EQ(tree->Value(child), children[i].value);
    EXPECT_EQ(tree->Parent(child), root);
    EXPECT_EQ(tree->IndexInParent(child), i);
  }
  EXPECT_FALSE(tree->Child(root, 4).Valid());

  TAccessibleNode button = tree->Child(root, 0);
  // The form at (100, 50) plus the button at client (10, 10) gives (110, 60), so the client origin
  // coincides with the form's origin on this desktop.
  EXPECT_EQ(tree->Rect(button), TRect::Bounds(110, 60, 80, 25));  // on the screen
  // (115, 65) falls inside the button's 110..190 by 60..85 rectangle.
  EXPECT_EQ(tree->ChildAt(root, {115, 65}), button);
  // (395, 345) lies inside the form's 100..500 by 50..350 area but over no child, so no node is
  // returned.
  EXPECT_FALSE(tree->ChildAt(root, {395, 345}).Valid());
}

TEST_F(Tree, AListsRowsAreItsItemsAndTheSelectedOneSaysSo) {
  list->SetItemIndex(1);
  TAccessibleNode node(list);
  ASSERT_EQ(tree->ChildCount(node), 3);
  TAccessibleNode bash = tree->Child(node, 1);
  EXPECT_EQ(tree->Role(bash), TAccessibleRole::ListItem);
  EXPECT_EQ(tree->Name(bash), "bash");
  EXPECT_EQ(tree->Parent(bash), node);
  EXPECT_EQ(tree->IndexInParent(bash), 1);
  // Row 1 starts one 13-pixel row height below row 0, whose client origin is (1, 1); its rectangle
  // is 198 wide inside the 200-wide list.
  const TPoint row = list->ClientToScreen({1, 1 + 13});
  EXPECT_EQ(tree->Rect(bash), TRect::Bounds(row.X, row.Y, 198, 13));
  EXPECT_TRUE(tree->States(bash).Contains(TAccessibleState::Selected));
  EXPECT_TRUE(tree->States(bash).Contains(TAccessibleState::Selectable));
  EXPECT_FALSE(tree->States(tree->Child(node, 2)).Contains(TAccessibleState::Selected));
  EXPECT_EQ(tree->ChildCount(bash), 0);

  // A row that went away is no longer a node.
  list->Items()->Delete(2);
  // Once row 2 is deleted only two rows remain, so index 2 names nothing, and Name on that invalid
  // node yields an empty string.
  EXPECT_FALSE(TAccessibleNode(list, 2).Valid());
  EXPECT_EQ(tree->Name(TAccessibleNode(list, 2)), "");
}

TEST_F(Tree, StatesFollowTheControlAndItsParents) {
  TAccessibleNode button(kill);
  // The node was made before the focus moved, so its states are read at call time rather than when
  // the node was built.
  kill->SetFocus();
  TAccessibleStates s = tree->States(button);
  for (TAccessibleState on : {TAccessibleState::Enabled, TAccessibleState::Visible, TAccessibleState::Showing,
                              TAccessibleState::Focusable, TAccessibleState::Focused})
    EXPECT_TRUE(s.Contains(on)) << static_cast<int>(on);
  EXPECT_EQ(tree->FocusNode(), button);

  list->SetFocus();
  EXPECT_FALSE(tree->States(button).Contains(TAccessibleState::Focused));
  // Only the form is disabled here; the button's own Enabled setting is left untouched.
  form->SetEnabled(false);  // a control in a disabled window is disabled too
  EXPECT_FALSE(tree->States(button).Contains(TAccessibleState::Enabled));
  // The label was given no tab stop, unlike the button and the list, and it is not Focusable.
  EXPECT_FALSE(tree->States(TAccessibleNode(title)).Contains(TAccessibleState::Focusable));
}

TEST_F(Tree, ActionsActAsTheUserWouldAndOnlyWhereOffered) {
  TAccessibleNode button(kill);
  EXPECT_TRUE(Has(tree->Actions(button), TAccessibleAction::Press));
  EXPECT_TRUE(tree->DoAction(button, TAccessibleAction::Press));
  EXPECT_EQ(kills, 1);

  // Selecting or pressing a row selects it as a click does: the list's
  // OnClick runs each time.
  TAccessibleNode victim(list, 2);
  EXPECT_TRUE(tree->DoAction(victim, TAccessibleAction::Select));
  EXPECT_TRUE(tree->DoAction(TAccessibleNode(list, 0), TAccessibleAction::Press));
  // Row 2 is selected first, then row 0 is pressed, and each action runs OnClick once.
  EXPECT_EQ(listClicks, (std::vector<int>{2, 0}));

  EXPECT_TRUE(tree->DoAction(TAccessibleNode(list), TAccessibleAction::Focus));
  EXPECT_TRUE(list->Focused());

  // A label offers nothing; a disabled button refuses its press.
  EXPECT_TRUE(tree->Actions(TAccessibleNode(title)).empty());
  EXPECT_FALSE(tree->DoAction(TAccessibleNode(title), TAccessibleAction::Press));
  kill->SetEnabled(false);
  // With the button disabled, DoAction returns false and no OnClick runs, so kills stays at 1.
  EXPECT_FALSE(tree->DoAction(button, TAccessibleAction::Press));
  EXPECT_EQ(kills, 1);
}

TEST_F(Tree, ANodeOfAFreedControlLeadsNowhere) {
  TAccessibleNode button(kill);
  TAccessibleNode row(list, 1);
  delete kill;
  delete list;
  for (const TAccessibleNode& gone : {button, row}) {
    EXPECT_FALSE(gone.Valid());
    EXPECT_EQ(tree->Name(gone), "");
    EXPECT_TRUE(tree->States(gone).Empty());
    EXPECT_EQ(tree->ChildCount(gone), 0);
    EXPECT_FALSE(tree->Parent(gone).Valid());
    EXPECT_FALSE(tree->DoAction(gone, TAccessibleAction::Press));
  }
  EXPECT_EQ(kills, 0);
  // Of the four visible children, the two freed controls are gone, which leaves the two labels.
  EXPECT_EQ(tree->ChildCount(Root()), 2);

  // A new control, even at the freed one's address, is another node.
  auto* again = Add<TButton>(TRect::Bounds(10, 10, 80, 25));
  // The new button may reuse the freed button's address, and node equality must still tell the two
  // apart.
  EXPECT_FALSE(TAccessibleNode(again) == button);
}

TEST_F(Tree, TheHostHearsOfFocusSelectionAndTextChanges) {
  // Clearing here leaves only the events caused by the four calls below.
  desk.Host().AccessibleEvents.clear();
  list->SetFocus();
  list->SetItemIndex(2);
  value->SetCaption("42");
  title->SetCaption("PID");
  using E = TAccessibleEvent;
  struct Heard {
    TAccessibleNode node;
    E event;
  };
  const Heard expected[] = {{TAccessibleNode(list), E::Focus},
                            {TAccessibleNode(list, 2), E::SelectionChanged},
                            {TAccessibleNode(value), E::ValueChanged},
                            {TAccessibleNode(title), E::NameChanged}};
  const auto& heard = desk.Host().AccessibleEvents;
  // Exactly one event per call, in call order. The selection change is reported on row 2's node,
  // not on the list itself.
  ASSERT_EQ(heard.size(), std::size(expected));
  for (size_t i = 0; i < heard.size(); ++i) {
    SCOPED_TRACE(i);
    // Every event names the form's host window as the one it belongs to.
    EXPECT_EQ(heard[i].Window, form->HostWindow());
    EXPECT_EQ(heard[i].Node, expected[i].node);
    EXPECT_EQ(heard[i].Event, expected[i].event);
  }
}
