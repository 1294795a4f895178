// The pop-up menu's loop on the headless desktop: each time the loop
// waits for input the next scripted step acts, as a user would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "desktop/HeadlessDesktop.h"
#include "ui/TButton.h"
#include "ui/TCustomForm.h"
#include "ui/TMenuItem.h"
#include "ui/TPopupMenu.h"

namespace {

// A form with one button and a four-item menu. Each time the menu's loop waits for input, OnIdle
// runs the next scripted step.
struct Menu : ::testing::Test {
  HeadlessDesktop desk;
  TForm* form = nullptr;
  TButton* button = nullptr;
  TPopupMenu* menu = nullptr;
  // Captions of the items that ran, in order.
  std::vector<std::string> ran;
  std::vector<std::function<void()>> steps;
  size_t step = 0;

  void SetUp() override {
    form = new TForm(&desk.App());
    form->SetBounds(100, 100, 300, 200);
    button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(10, 10, 75, 25);
    form->Show();
    desk.Paint();
    menu = new TPopupMenu(form);
    // "-" is a separator at index 1. The '&' marks the accelerator, so typing 's' runs "&Save".
    for (const char* caption : {"&Open", "-", "&Save", "&Close"})
      menu->Add(caption, [this, caption](TObject*) {
        // The menu is gone by the time an item runs.
        EXPECT_FALSE(menu->IsOpen());
        ran.push_back(caption);
      });
    desk.Host().OnIdle = [this] {
      // A loop that waits once more than the script allows fails the test here.
      ASSERT_LT(step, steps.size()) << "the menu waited for more input than scripted";
      steps[step++]();
    };
  }
  // The midpoint of the item's rectangle in the menu window. For example, Left 0, Right 100, Top
  // 20 and Bottom 40 give (50, 30).
  TPoint ItemCentre(int Index) {
    TRect r = menu->ItemRect(Index);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  void ClickItem(int Index) { desk.Click(menu->Window(), ItemCentre(Index)); }
};

// Popup returns only when its loop ends. While the menu is open it holds the keyboard grab and
// focus stays on the button; afterwards capture and grab are cleared.
TEST_F(Menu, AClickOnAnItemClosesTheMenuThenRunsIt) {
  steps = {[&] {
             EXPECT_TRUE(menu->IsOpen());
             EXPECT_EQ(desk.App().Windows().KeyboardGrab(), menu->Window());
             EXPECT_EQ(desk.App().Windows().Focus(), button);
             ClickItem(2);
           }};
  menu->Popup(200, 150);
  EXPECT_EQ(ran, std::vector<std::string>{"&Save"});
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_EQ(desk.App().Windows().Focus(), button);
  EXPECT_EQ(desk.App().Windows().CaptureControl(), nullptr);
  EXPECT_EQ(desk.App().Windows().KeyboardGrab(), nullptr);
}

TEST_F(Menu, EscapeAPressOutsideOrAltDismissWithoutRunning) {
  std::vector<std::function<void()>> dismissals = {
      [&] { desk.Key(VK_ESCAPE); },
      [&] { desk.Click(form, {280, 180}); },
      [&] { desk.Key(VK_MENU); },
  };
  for (auto& dismiss : dismissals) {
    steps = {dismiss};
    // Reset so that each dismissal starts the script from its first step.
    step = 0;
    menu->Popup(200, 150);
    EXPECT_FALSE(menu->IsOpen());
  }
  EXPECT_TRUE(ran.empty());
}

TEST_F(Menu, SeparatorsAndDisabledItemsCannotBeChosen) {
  menu->Items(3)->SetEnabled(false);
  // Clicks on the separator and on the disabled item leave the menu open, so the loop waits again.
  // The count of three steps proves this.
  steps = {[&] { ClickItem(1); }, [&] { ClickItem(3); }, [&] { desk.Key(VK_ESCAPE); }};
  menu->Popup(200, 150);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(step, 3u);
}

TEST_F(Menu, ArrowKeysSkipWhatCannotBeChosenAndEnterRunsTheItem) {
  menu->Items(2)->SetEnabled(false);
  // Down goes to 0, then skips the separator (1) and disabled item (2) to reach 3, then wraps to
  // 0. Up wraps back to 3, and Enter runs "&Close".
  steps = {[&] {
    desk.Key(VK_DOWN);
    EXPECT_EQ(menu->HighlightIndex(), 0);
    desk.Key(VK_DOWN);
    EXPECT_EQ(menu->HighlightIndex(), 3);
    desk.Key(VK_DOWN);
    EXPECT_EQ(menu->HighlightIndex(), 0);
    desk.Key(VK_UP);
    desk.Key(VK_RETURN);
  }};
  menu->Popup(200, 150);
  EXPECT_EQ(ran, std::vector<std::string>{"&Close"});
}

TEST_F(Menu, TheAcceleratorRunsItsItem) {
  steps = {[&] { desk.Type(U's'); }};
  menu->Popup(200, 150);
  EXPECT_EQ(ran, std::vector<std::string>{"&Save"});
}

TEST_F(Menu, TheReleaseOfTheOpeningPressChoosesNothing) {
  // The press that opened the menu is released away from its items.
  desk.MoveTo(button, {5, 5});
  // The button is pressed before Popup and is still held when the loop starts.
  desk.Host().PressMouse();
  steps = {[&] { desk.Release(); }, [&] { desk.Key(VK_ESCAPE); }};
  menu->Popup(200, 150);
  EXPECT_TRUE(ran.empty());
  // The release chose nothing and the menu stayed open, so Escape was needed as a second step.
  EXPECT_EQ(step, 2u);
}

TEST_F(Menu, OpensAsAMenuWindowOnTheOtherSideOfThePointAtTheScreenEdge) {
  const TSize size = menu->MenuSize();
  steps = {[&] {
    TWinControl* w = menu->Window();
    // The point is 10 and 5 short of 1920 and 1040. The menu's bottom-right corner lands on the
    // point, so the menu opens to its left and above it.
    EXPECT_EQ(w->BoundsRect(), TRect::Bounds(1920 - size.cx - 10, 1040 - size.cy - 5, size.cx, size.cy));
    const auto* info = desk.Host().Info(w->HostWindow());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Params.Kind, hwkMenu);
    desk.Key(VK_ESCAPE);
  }};
  menu->Popup(1920 - 10, 1040 - 5);
}

TEST_F(Menu, AnItemFreedWhileTheMenuIsOpenIsNotRun) {
  steps = {[&] {
    desk.Key(VK_DOWN);
    // The highlighted item is freed while open. The Enter that follows runs nothing, and Escape
    // ends the loop.
    delete menu->Items(0);
    EXPECT_EQ(menu->Count(), 3);
    desk.Key(VK_RETURN);
    desk.Key(VK_ESCAPE);
  }};
  menu->Popup(200, 150);
  EXPECT_TRUE(ran.empty());
}

// A watcher of the loop: what it was told, in order; it consumes Down.
struct Watched : Menu {
  // What the watch reported, in order.
  std::vector<std::string> seen;
  // Its alive token bounds the watch; once it is freed, the watch is no longer called.
  TComponent* watcher = nullptr;

  void SetUp() override {
    Menu::SetUp();
    watcher = new TComponent(nullptr);
    // A loop that outlasts its script fails and is ended.
    desk.Host().OnIdle = [this] {
      if (step < steps.size()) return steps[step++]();
      ADD_FAILURE() << "the menu waited for more input than scripted";
      desk.Key(VK_ESCAPE);
    };
  }
  // watcher may already be nullptr after a case freed it.
  void TearDown() override { delete watcher; }
  TPopupMenu::TWatch Watch() {
    TPopupMenu::TWatch w;
    w.Alive = watcher->AliveToken();
    w.OnFirstTurn = [this](TPopupMenu* m) {
      EXPECT_EQ(m, menu);
      EXPECT_TRUE(m->IsOpen());
      EXPECT_EQ(desk.App().Windows().CaptureControl(), m->Window());
      seen.push_back("first");
    };
    w.OnKey = [this](TPopupMenu*, uint16_t Key) {
      seen.push_back("key " + std::to_string(Key));
      // Returning true consumes the key, so the menu never sees Down.
      return Key == VK_DOWN;
    };
    w.OnMouseMove = [this](TPopupMenu*, TPoint At) { seen.push_back(Moved(At)); };
    return w;
  }
  static std::string Moved(TPoint At) { return "move " + std::to_string(At.X) + "," + std::to_string(At.Y); }
};

TEST_F(Watched, TheWatcherSeesTheFirstTurnEachKeyBeforeTheMenuAndEveryMove) {
  // 40 and 38 are VK_DOWN and VK_UP. Moving over the form at (20, 30) is reported at screen point
  // (120, 130), since the form sits at 100, 100.
  std::vector<std::string> expected = {"first", "key 40", "key 38", Moved({120, 130})};
  steps = {[&] {
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    desk.Key(VK_DOWN);
    // The watch consumed Down, so nothing is highlighted.
    EXPECT_EQ(menu->HighlightIndex(), -1);
    desk.Key(VK_UP);
    // Up with nothing highlighted goes to the last item, 3.
    EXPECT_EQ(menu->HighlightIndex(), 3);
    // Outside the menu, over the form: still seen, at its screen point.
    desk.MoveTo(form, {20, 30});
    desk.MoveTo(menu->Window(), ItemCentre(0));
    expected.push_back(Moved(HeadlessDesktop::ScreenPoint(menu->Window(), ItemCentre(0))));
    EXPECT_EQ(menu->HighlightIndex(), 0);
    desk.Key(VK_ESCAPE);
  }};
  menu->Popup(200, 150, Watch());
  // The closing Escape (27) is reported too.
  expected.push_back("key 27");
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(menu->IsOpen());

  // The watch ended with its loop.
  seen.clear();
  steps = {[&] { desk.Key(VK_ESCAPE); }};
  step = 0;
  // A Popup without a watch reports nothing; the earlier watch ended with its own loop.
  menu->Popup(200, 150);
  EXPECT_TRUE(seen.empty());
}

// Each way the watch's loop may end early leaves no menu, capture or
// keyboard grab behind, and runs no item.
TEST_F(Watched, TheWatchMayCloseTheMenuAndSurvivesWhatIsFreedMeanwhile) {
  struct Case {
    const char* what;
    std::function<void(TPopupMenu::TWatch&)> arrange;
    std::vector<std::function<void()>> steps;
    std::vector<std::string> seen;
  };
  const std::vector<Case> cases = {
      {"closed on the first turn",
       [&](TPopupMenu::TWatch& w) { w.OnFirstTurn = [](TPopupMenu* m) { m->CloseMenu(); }; },
       {},
       {}},
      {"closed by a move",
       [&](TPopupMenu::TWatch& w) { w.OnMouseMove = [](TPopupMenu* m, TPoint) { m->CloseMenu(); }; },
       {[&] { desk.MoveTo(form, {20, 30}); }},
       {"first"}},
      {"the mouse taken away",
       [&](TPopupMenu::TWatch&) {},
       {[&] {
         desk.App().Windows().SetCaptureControl(button);
         // Taking the capture away from the menu and letting it go ends the loop.
         desk.App().Windows().SetCaptureControl(nullptr);
       }},
       {"first"}},
      {"modes cancelled (the form deactivated)",
       [&](TPopupMenu::TWatch&) {},
       {[&] { desk.App().Windows().CancelModes(); }},
       {"first"}},
      {"the watcher freed",
       [&](TPopupMenu::TWatch&) {},
       {[&] {
         // Once the watcher is freed, neither the key nor the move is reported, so seen stays at
         // "first".
         delete watcher;
         watcher = nullptr;
         desk.Key(VK_DOWN);
         desk.MoveTo(form, {20, 30});
         desk.Key(VK_ESCAPE);
       }},
       {"first"}},
      {"the menu freed by a key",
       [&](TPopupMenu::TWatch& w) {
         w.OnKey = [&](TPopupMenu* m, uint16_t) {
           seen.push_back("freed");
           // Freeing the menu from inside its own watch; returning true keeps the key from the
           // freed menu.
           delete m;
           menu = nullptr;
           return true;
         };
       },
       {[&] { desk.Key(VK_RETURN); }},
       {"first", "freed"}},
      {"the menu freed by a move",
       [&](TPopupMenu::TWatch& w) {
         w.OnMouseMove = [&](TPopupMenu* m, TPoint) {
           seen.push_back("freed");
           delete m;
           menu = nullptr;
         };
       },
       {[&] { desk.MoveTo(form, {20, 30}); }},
       {"first", "freed"}},
  };
  for (const Case& c : cases) {
    // A case that freed the menu or the watcher gets a fresh one before it runs.
    if (!menu) {
      menu = new TPopupMenu(form);
      menu->Add("&Open", [this](TObject*) { ran.push_back("&Open"); });
    }
    if (!watcher) watcher = new TComponent(nullptr);
    seen.clear();
    steps = c.steps;
    step = 0;
    TPopupMenu::TWatch w = Watch();
    c.arrange(w);
    menu->Popup(200, 150, w);
    // Every scripted step ran, and the loop waited no further.
    EXPECT_EQ(step, c.steps.size()) << c.what;
    EXPECT_EQ(seen, c.seen) << c.what;
    EXPECT_TRUE(ran.empty()) << c.what;
    if (menu) {
      EXPECT_FALSE(menu->IsOpen()) << c.what;
    }
    EXPECT_EQ(desk.App().Windows().CaptureControl(), nullptr) << c.what;
    EXPECT_EQ(desk.App().Windows().KeyboardGrab(), nullptr) << c.what;
    // Pumps messages so that anything left by the case is handled before the next case.
    desk.Paint();
  }
}

}  // namespace

TEST_F(Menu, LinksBetweenAMenuAndAControlEndWhenEitherIsFreed) {
  auto* shownFor = new TButton(nullptr);  // outside the menu's owner tree
  menu->SetPopupComponent(shownFor);
  delete shownFor;
  // Freeing the component the menu was shown for clears the menu's link to it.
  EXPECT_EQ(menu->PopupComponent(), nullptr);
  button->SetPopupMenu(menu);
  delete menu;
  menu = nullptr;
  // Freeing the menu clears the button's PopupMenu.
  EXPECT_EQ(button->PopupMenu(), nullptr);
}
