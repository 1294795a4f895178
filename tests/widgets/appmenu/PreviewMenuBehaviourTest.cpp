// The application menu on the headless desktop: the main window's menu to
// the pixel where it matters (side pane, outline, an item lit), clicks,
// keys and key tips, the hover delay on the virtual clock, auto-hide,
// the side pane's scrolling, and a bottom button whose click opens the
// menu again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreviewMenuFixture.h"
#include "ui/Messages.h"

namespace {

using Preview = PreviewFixture;

TEST_F(Preview, TheMainWindowsMenuIsLaidOutAndPaintedToTheFigure) {
  EXPECT_EQ(menu->MeasureMenu(), (TSize{230, 189}));
  Open();
  TAdvPreviewMenuPanel* p = Panel();
  EXPECT_EQ(p->ItemRectOf(0), (TRect{11, 17, 109, 49}));
  ASSERT_NE(p->BottomButton(0), nullptr);
  EXPECT_EQ(p->BottomButton(0)->BoundsRect(), TRect::Bounds(145, 160, 75, 25));
  EXPECT_EQ(menu->Window()->BoundsRect(), TRect::Bounds(120, 120, 230, 189));
  // The menu-level list's grey, the white item column, the grey outline,
  // the silver line between the panes.
  EXPECT_EQ(At(160, 100), TColor(0xEEEAE9));
  EXPECT_EQ(At(60, 120), clWhite);
  EXPECT_EQ(At(0, 100), clGray);
  EXPECT_EQ(At(110, 100), clSilver);
  // The upper half of the top band is white, its lower half starts silver.
  EXPECT_EQ(At(100, 3), clWhite);
  // An item at rest has no face; lit, it takes the hot set's colours.
  EXPECT_EQ(At(100, 20), clWhite);
  desk.MoveTo(p, {100, 30});
  EXPECT_EQ(p->HotItem(), 0);
  EXPECT_NE(At(100, 20), clWhite);
}

TEST_F(Preview, ClickingTheItemHidesTheMenuAndRunsTheAction) {
  std::vector<int> clicked;
  menu->OnMenuItemClick = [&](TObject*, int Index) { clicked.push_back(Index); };
  Open();
  desk.Click(Panel(), {60, 30});
  EXPECT_FALSE(menu->IsMenuVisible());
  EXPECT_EQ(closeRuns, 1);
  EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(Preview, KeysAndKeyTips) {
  struct Case {
    const char* what;
    std::u32string typed;
    int runs;
    bool visible;
  };
  const Case cases[] = {
      {"c clicks", U"c", 1, false},
      {"C clicks", U"C", 1, false},
      {"a letter of no tip keeps the tips", U"x", 0, true},
  };
  for (const Case& c : cases) {
    closeRuns = 0;
    Open();
    menu->ShowMenuKeyTips();
    EXPECT_TRUE(Panel()->ItemKeyTipMode()) << c.what;
    EXPECT_EQ(Panel()->HotItem(), 0) << c.what;
    for (char32_t ch : c.typed) desk.Type(ch);
    EXPECT_EQ(closeRuns, c.runs) << c.what;
    EXPECT_EQ(menu->IsMenuVisible(), c.visible) << c.what;
    menu->HideMenu();
  }
  Open();
  desk.Key(VK_ESCAPE);
  EXPECT_FALSE(menu->IsMenuVisible());
  Open();
  desk.Key(VK_DOWN);
  EXPECT_EQ(Panel()->HotItem(), 0);
  desk.Key(VK_RETURN);
  EXPECT_FALSE(menu->IsMenuVisible());
  EXPECT_EQ(closeRuns, 1);
}

TEST_F(Preview, TheBoundBottomButtonRunsTheActionAndLeavesTheMenuOpen) {
  Open();
  desk.Click(Panel()->BottomButton(0));
  EXPECT_EQ(closeRuns, 1);
  EXPECT_TRUE(menu->IsMenuVisible());
}

// An OnButtonClick that opens the menu again lays it out again while the
// button's click still runs: the old button must outlive its click.
TEST_F(Preview, AButtonWhoseClickOpensTheMenuAgainOutlivesItsClick) {
  TButtonCollectionItem* entry = menu->Buttons()->Add();
  entry->SetCaption("Again");
  std::vector<std::string> events;
  TWeak<TAdvGlowButton> clicked;
  bool outlivedTheLayout = false;
  entry->OnClick = [&](TObject*, TButtonCollectionItem*) { events.push_back("entry"); };
  menu->OnButtonClick = [&](TObject*, int Index) {
    events.push_back("button " + std::to_string(Index));
    menu->ShowMenu(120, 120);
    outlivedTheLayout = static_cast<bool>(clicked);
  };
  Open();
  TAdvGlowButton* again = Panel()->BottomButton(1);
  ASSERT_NE(again, nullptr);
  clicked = again;
  desk.Click(again);
  EXPECT_TRUE(outlivedTheLayout);
  desk.Paint();
  // Freed at loop level, a new one in its place.
  EXPECT_FALSE(clicked);
  EXPECT_EQ(events, (std::vector<std::string>{"entry", "button 1"}));
  EXPECT_TRUE(menu->IsMenuVisible());
  EXPECT_NE(Panel()->BottomButton(1), nullptr);
}

TEST_F(Preview, LosingTheFocusHidesTheMenuAndTellsTheHook) {
  int hidden = 0;
  menu->InstallButtonHooks(form, nullptr, [&](TAdvPreviewMenu*) { ++hidden; });
  Open();
  auto* other = new TForm(&desk.App());
  other->SetBounds(600, 100, 100, 100);
  other->Show();
  desk.Click(other, {50, 50});
  EXPECT_FALSE(menu->IsMenuVisible());
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(menu->Window()->HideTimerActive());
  // The 1 ms timer runs at the 10 ms minimum and stops when it fires.
  desk.Advance(9);
  EXPECT_TRUE(menu->Window()->HideTimerActive());
  desk.Advance(1);
  EXPECT_FALSE(menu->Window()->HideTimerActive());
}

// An item with sub items that cannot be clicked itself: resting on it
// opens its list after 350 ms, a click does nothing; resting on the plain
// item brings the menu's own list back.
TEST_F(Preview, RestingOpensAnItemsListAfterTheHoverDelay) {
  TAdvPreviewMenuItem* files = menu->MenuItems()->Add();
  files->SetCaption("Files");
  files->SubItems()->Add()->SetTitle("First");
  files->SubItems()->Add()->SetTitle("Second");
  Open();
  TAdvPreviewMenuPanel* p = Panel();
  const TRect r = p->ItemRectOf(1);
  desk.MoveTo(p, {r.Left + 10, r.Top + 5});
  EXPECT_EQ(p->HotItem(), 1);
  desk.Advance(340);
  EXPECT_EQ(p->OpenItem(), -1);
  desk.Advance(10);
  EXPECT_EQ(p->OpenItem(), 1);
  EXPECT_FALSE(p->HoverTimerActive());
  desk.Click(p, {r.Left + 10, r.Top + 5});
  EXPECT_TRUE(menu->IsMenuVisible());
  desk.MoveTo(p, {60, 30});
  desk.Advance(350);
  EXPECT_EQ(p->OpenItem(), -1);
}

// Twelve rows of 30 in a 140-pixel pane: four fit, three pages.
TEST_F(Preview, TheSidePaneScrollsPageByPageAndNoFurther) {
  menu->SetSubMenuItemHeight(30);
  menu->SetSubMenuItemHeight(-5);
  for (int i = 0; i < 8; ++i) menu->SubMenuItems()->Add()->SetTitle("Row " + std::to_string(i));
  Open();
  TAdvPreviewMenuPanel* p = Panel();
  EXPECT_EQ(p->FittingCount(), 4);
  EXPECT_EQ(p->Scroller().Max, 1);
  const TRect down = p->ScrollDownButton();
  desk.Click(p, {down.Left + down.Width() / 2, down.Top + down.Height() / 2});
  EXPECT_EQ(p->Scroller().Position, 1);
  EXPECT_EQ(p->FirstVisibleSubItem(), 4);
  EXPECT_FALSE(p->Scroller().CanScrollDown());
  p->ScrollStep(true);
  EXPECT_EQ(p->FirstVisibleSubItem(), 0);
}

}  // namespace
