// A sub item's pop-up menu run from the application menu on the headless
// desktop: each time a loop waits for input the next scripted step acts.
// Rows 0 and 1 of the side pane carry pop-ups, row 2 none; eight rows of
// 30 pixels make the pane scroll.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "PreviewMenuFixture.h"
#include "ui/Messages.h"
#include "ui/TPopupMenu.h"

namespace {

// What the application menu looks like at one moment.
struct State {
  bool visible = false;
  int hotItem = -1, hotSub = -1;
  std::string open;   // the pop-up open: "recent", "other" or none
  int highlight = -1;  // the open pop-up's highlighted entry
  bool operator==(const State& O) const {
    // A hidden menu's hot entries mean nothing.
    if (!visible || !O.visible) return visible == O.visible && open == O.open;
    return std::tie(hotItem, hotSub, open, highlight) == std::tie(O.hotItem, O.hotSub, O.open, O.highlight);
  }
  friend std::ostream& operator<<(std::ostream& S, const State& V) {
    return S << (V.visible ? "visible" : "hidden") << " hot " << V.hotItem << "/" << V.hotSub << " open '" << V.open
             << "' highlight " << V.highlight;
  }
};

struct Popups : PreviewFixture {
  TPopupMenu* recent = nullptr;
  TPopupMenu* other = nullptr;
  std::vector<std::string> ran;
  std::vector<std::function<void()>> steps;
  size_t step = 0;
  // Once the steps have run out: the state the next wait for input sees.
  bool snapped = false;
  State snap;

  void SetUp() override {
    PreviewFixture::SetUp();
    menu->SetSubMenuItemHeight(30);
    for (int i = 0; i < 8; ++i) menu->SubMenuItems()->Add()->SetTitle("Row " + std::to_string(i));
    recent = MakeMenu("recent");
    other = MakeMenu("other");
    menu->SubMenuItems()->Items(0)->SetSubMenu(recent);
    menu->SubMenuItems()->Items(1)->SetSubMenu(other);
    desk.Host().OnIdle = [this] {
      if (step < steps.size()) {
        steps[step++]();
        return;
      }
      ASSERT_FALSE(snapped) << "a loop waited for more input than scripted";
      snapped = true;
      snap = Now();
      desk.Key(VK_ESCAPE);
    };
    Open();
  }
  TPopupMenu* MakeMenu(const std::string& Name) {
    auto* m = new TPopupMenu(form);
    m->Add("&One", [this, Name](TObject*) { ran.push_back(Name + " one"); });
    m->Add("&Two", [this, Name](TObject*) { ran.push_back(Name + " two"); });
    return m;
  }
  State Now() const {
    if (!menu) return {false, -1, -1, "", -1};
    State s{menu->IsMenuVisible(), Panel()->HotItem(), Panel()->HotSubItem(), "", -1};
    for (TPopupMenu* m : {recent, other})
      if (m && m->IsOpen()) {
        s.open = m == recent ? "recent" : "other";
        s.highlight = m->HighlightIndex();
      }
    EXPECT_EQ(Panel()->PopupOpen(), !s.open.empty());
    return s;
  }
  static TPoint Centre(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
  TPoint SubCentre(int Index) const { return Centre(Panel()->SubItemRectOf(Index)); }
  // Moves onto row 0, whose pop-up opens and runs the steps; the state
  // when the steps ran out, or else when the move has returned.
  State OpenRecentAndRun(std::vector<std::function<void()>> Steps) {
    steps = std::move(Steps);
    step = 0;
    snapped = false;
    desk.MoveTo(Panel(), SubCentre(0));
    EXPECT_EQ(step, steps.size());
    return snapped ? snap : Now();
  }
};

TEST_F(Popups, TheFirstEntryIsHighlightedWhenThePopupOpens) {
  State s = OpenRecentAndRun({});
  EXPECT_EQ(s, (State{true, -1, 0, "recent", 0}));
  // The snapshot's Escape dismissed it, and with it the whole menu.
  EXPECT_FALSE(menu->IsMenuVisible());
}

TEST_F(Popups, EachWayThePopupEndsLeavesTheMenuAsTheUserExpects) {
  struct Case {
    const char* what;
    std::function<void()> act;
    State after;
    std::vector<std::string> ran;
  };
  const State hidden{false, -1, -1, "", -1};
  const std::vector<Case> cases = {
      {"Enter chooses the first entry", [&] { desk.Key(VK_RETURN); }, hidden, {"recent one"}},
      {"a click on an entry", [&] { desk.Click(recent->Window(), Centre(recent->ItemRect(1))); }, hidden,
       {"recent two"}},
      {"Escape", [&] { desk.Key(VK_ESCAPE); }, hidden, {}},
      {"a click outside", [&] { desk.Click(form, {5, 250}); }, hidden, {}},
      {"Left closes only the pop-up", [&] { desk.Key(VK_LEFT); }, {true, -1, 0, "", -1}, {}},
      {"a move to an item", [&] { desk.MoveTo(Panel(), Centre(Panel()->ItemRectOf(0))); },
       {true, 0, 0, "", -1}, {}},
      {"a move to a sub item with a pop-up", [&] { desk.MoveTo(Panel(), SubCentre(1)); },
       {true, -1, 1, "other", 0}, {}},
      {"a move to a sub item without one", [&] { desk.MoveTo(Panel(), SubCentre(2)); }, {true, -1, 2, "", -1}, {}},
      {"a move over a scroll button", [&] { desk.MoveTo(Panel(), Centre(Panel()->ScrollDownButton())); },
       {true, -1, -1, "", -1}, {}},
      {"a move within the same sub item", [&] { desk.MoveTo(Panel(), SubCentre(0) + TPoint{5, 3}); },
       {true, -1, 0, "recent", -1}, {}},
  };
  for (const Case& c : cases) {
    ran.clear();
    Open();
    ASSERT_TRUE(Panel()->Scroller().Active());
    EXPECT_EQ(OpenRecentAndRun({c.act}), c.after) << c.what;
    EXPECT_EQ(ran, c.ran) << c.what;
    EXPECT_FALSE(Panel()->PopupOpen()) << c.what;
    menu->HideMenu();
  }
}

// After the panel closed the pop-up itself the next move is ignored once;
// going back to the row opens its pop-up again.
TEST_F(Popups, AfterLeftTheNextMoveIsIgnoredOnce) {
  OpenRecentAndRun({[&] { desk.Key(VK_LEFT); }});
  desk.MoveTo(Panel(), SubCentre(2));
  EXPECT_EQ(Panel()->HotSubItem(), 0);
  desk.MoveTo(Panel(), SubCentre(2) + TPoint{1, 0});
  EXPECT_EQ(Panel()->HotSubItem(), 2);
  snapped = false;
  desk.MoveTo(Panel(), SubCentre(0));
  EXPECT_EQ(snap, (State{true, -1, 0, "recent", 0}));
}

// Whatever goes while the pop-up runs, its loop ends and nothing is left
// pointing at what went.
TEST_F(Popups, FreeingThePopupOrTheMenuWhileItRunsLeavesNothingDangling) {
  struct Case {
    const char* what;
    int row;
    std::function<void()> act;
  };
  const std::vector<Case> cases = {
      {"the mouse taken away", 0,
       [&] {
         desk.App().Windows().SetCaptureControl(form);
         desk.App().Windows().SetCaptureControl(nullptr);
       }},
      {"the pop-up freed", 0,
       [&] {
         delete recent;
         recent = nullptr;
       }},
      {"the application menu freed", 1,
       [&] {
         delete menu;
         menu = nullptr;
       }},
  };
  for (const Case& c : cases) {
    Open();
    steps = {c.act};
    step = 0;
    snapped = false;
    desk.MoveTo(Panel(), SubCentre(c.row));
    EXPECT_EQ(step, 1u) << c.what;
    EXPECT_FALSE(snapped) << c.what;
    if (menu) {
      EXPECT_FALSE(menu->IsMenuVisible()) << c.what;
    }
    if (recent) {
      EXPECT_FALSE(recent->IsOpen()) << c.what;
    }
    EXPECT_FALSE(other->IsOpen()) << c.what;
    EXPECT_EQ(desk.App().Windows().CaptureControl(), nullptr) << c.what;
    EXPECT_EQ(desk.App().Windows().KeyboardGrab(), nullptr) << c.what;
    desk.Paint();
  }
}

}  // namespace
