// The application menu on the headless desktop: the main window's menu to
// the pixel where it matters (side pane, outline, an item lit), clicks,
// keys and key tips, the hover delay on the virtual clock, auto-hide,
// the side pane's scrolling, and a bottom button whose click opens the
// menu again.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "PreviewMenuFixture.h"
#include "appmenu/PreviewMenuFace.h"
#include "appmenu/PreviewMenuGeometry.h"
#include "draw/OfficeColors.h"
#include "graphics/TBitmap.h"
#include "graphics/TCanvas.h"
#include "core/TStream.h"
#include "picture/TGDIPPicture.h"
#include "ui/TAction.h"
#include "hint/TAdvHintInfo.h"
#include "os/TFakeBeepService.h"
#include "ui/Messages.h"
#include "ui/THintInfo.h"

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
    bool tips;  // the key tips and Close's badge still show
  };
  const Case cases[] = {
      {"c clicks", U"c", 1, false, false},
      {"C clicks", U"C", 1, false, false},
      {"a letter of no tip keeps the tips", U"x", 0, true, true},
      {"and C still clicks after it", U"xc", 1, false, false},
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
    EXPECT_EQ(Panel()->ItemKeyTipMode(), c.tips) << c.what;
    EXPECT_EQ(menu->MenuItems()->Items(0)->KeyTipShown, c.tips) << c.what;
    if (c.tips) {
      EXPECT_EQ(Panel()->TypedText(), "") << c.what;
    }
    menu->HideMenu();
  }
  closeRuns = 0;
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

// Tips in other scripts are typed as the pager's are: the character the
// key typed, whole, against the tip's own text or the caption's
// accelerator letter.
TEST_F(Preview, KeyTipsInOtherScriptsMatchTheCharacterTyped) {
  TAdvPreviewMenuItem* item = menu->MenuItems()->Items(0);
  struct Case {
    const char* what;
    const char* tip;
    const char* caption;
    char32_t typed;
    int runs, beeps;
  };
  const Case cases[] = {
      {"a Cyrillic tip", "\u0416", "Close", U'\u0416', 1, 0},
      {"a Greek accelerator letter", "", "&\u03A9mega", U'\u03A9', 1, 0},
      {"another letter of the script beeps", "\u0416", "Close", U'\u0428', 0, 1},
  };
  TFakeBeepService beep;
  menu->BeepService = &beep;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    closeRuns = 0;
    beep.Beeps.clear();
    item->ShortCutHint = c.tip;
    close->SetCaption(c.caption);
    Open();
    menu->ShowMenuKeyTips();
    ASSERT_TRUE(item->KeyTipShown);
    desk.Type(c.typed);
    EXPECT_EQ(closeRuns, c.runs);
    EXPECT_EQ(beep.Count(), c.beeps);
    menu->HideMenu();
  }
  menu->BeepService = nullptr;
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

using previewmenu::ArrowRect;

// A look of one flat colour, so that a face's pixels can be told exactly.
TGlowColorSet Flat(TColor Face, TColor Border) { return {Face, Face, Face, Face, Border, ggVertical, ggVertical}; }

TPoint Centre(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

// The main window's menu with three more items: "&Files" with the sub
// items "&Recent", "&Saved" and "&Old" (disabled), "&Print" (disabled) and
// "P&ublish"; a second bottom button "Options". Clicks are recorded.
struct PreviewLists : PreviewFixture {
  TAdvPreviewMenuItem* files = nullptr;
  TAdvPreviewMenuItem* print = nullptr;
  TAdvPreviewMenuItem* publish = nullptr;
  std::vector<std::string> clicks;
  TFakeBeepService beep;

  void SetUp() override {
    PreviewFixture::SetUp();
    files = menu->MenuItems()->Add();
    files->SetCaption("&Files");
    for (const char* t : {"&Recent", "&Saved", "&Old"}) files->SubItems()->Add()->SetTitle(t);
    files->SubItems()->Items(2)->SetEnabled(false);
    print = menu->MenuItems()->Add();
    print->SetCaption("&Print");
    print->SetEnabled(false);
    publish = menu->MenuItems()->Add();
    publish->SetCaption("P&ublish");
    menu->Buttons()->Add()->SetCaption("Options");
    menu->BeepService = &beep;
    menu->OnMenuItemClick = [this](TObject*, int I) { clicks.push_back("item " + std::to_string(I)); };
    menu->OnSubMenuItemClick = [this](TObject*, int I, int J) {
      clicks.push_back("sub " + std::to_string(I) + " " + std::to_string(J));
    };
  }
  void Reopen() {
    menu->HideMenu();
    clicks.clear();
    Open();
  }
  TSelectionAppearance* Selection() const { return menu->CurrentStyler()->SelectionAppearance(); }
  TPoint ItemCentre(int I) const { return Centre(Panel()->ItemRectOf(I)); }
  TPoint ArrowCentre(int I) const { return Centre(ArrowRect(Panel()->ItemRectOf(I))); }
  // A face pixel right of the caption, and one in the arrow part (the
  // right end of an item that has none), both clear of text and frame.
  TColor MainFace(int I) {
    const TRect r = Panel()->ItemRectOf(I);
    return At(r.Right - 40, r.Top + 3);
  }
  TColor ArrowFace(int I) {
    const TRect r = Panel()->ItemRectOf(I);
    return At(r.Right - 6, r.Top + 3);
  }
};

// Where the mouse goes down, moves with the button held and comes up:
// only the item pressed last is clicked, and not when the release lands
// on a split item's arrow part.
TEST_F(PreviewLists, ASplitItemClicksFromItsMainPartOnlyAndThePressPassesToTheItemMovedOnto) {
  files->CanSelect = true;
  struct Case {
    const char* what;
    std::function<TPoint()> press, move;
    int pressedAfterMove;
    std::vector<std::string> clicks;
  };
  const TPoint inSidePane{160, 100};
  const std::vector<Case> cases = {
      {"main part", [&] { return ItemCentre(1); }, [&] { return ItemCentre(1) + TPoint{1, 0}; }, 1, {"item 1"}},
      {"arrow part", [&] { return ArrowCentre(1); }, [&] { return ArrowCentre(1) + TPoint{1, 0}; }, 1, {}},
      {"pressed on the main part, released on the arrow", [&] { return ItemCentre(1); },
       [&] { return ArrowCentre(1); }, 1, {}},
      {"pressed on the arrow, released on the main part", [&] { return ArrowCentre(1); },
       [&] { return ItemCentre(1); }, 1, {"item 1"}},
      {"handed on to the item moved onto", [&] { return ItemCentre(0); }, [&] { return ItemCentre(1); }, 1,
       {"item 1"}},
      {"released outside every item", [&] { return ItemCentre(0); }, [&] { return inSidePane; }, 0, {"item 0"}},
  };
  for (const Case& c : cases) {
    Reopen();
    desk.MoveTo(Panel(), c.press());
    desk.Press();
    desk.MoveTo(Panel(), c.move());
    EXPECT_EQ(Panel()->PressedItem(), c.pressedAfterMove) << c.what;
    desk.Release();
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_EQ(menu->IsMenuVisible(), c.clicks.empty()) << c.what;
  }
}

// The part under the mouse shows the full hot colours, the other part
// the lightened hot (or, pressed, down) colours; a line in the look's
// border colour parts them.
TEST_F(PreviewLists, ASplitItemLightensThePartTheMouseIsNotOver) {
  files->CanSelect = true;
  const TColor hot = 0x2060C0, hotBorder = 0x103060, down = 0x3090F0, downBorder = 0x204080;
  Selection()->SetHot(Flat(hot, hotBorder));
  Selection()->SetDown(Flat(down, downBorder));
  const TColor lightHot = BlendColor(hot, clWhite, 50), lightDown = BlendColor(down, clWhite, 50);
  struct Case {
    const char* what;
    bool arrow, pressed;
    TColor main, arrowFace, line;
  };
  const Case cases[] = {
      {"over the main part", false, false, hot, lightHot, hotBorder},
      {"over the arrow part", true, false, lightHot, hot, hotBorder},
      {"pressed on the main part", false, true, hot, lightDown, downBorder},
      {"pressed on the arrow part", true, true, lightDown, hot, downBorder},
  };
  for (const Case& c : cases) {
    Reopen();
    desk.MoveTo(Panel(), c.arrow ? ArrowCentre(1) : ItemCentre(1));
    if (c.pressed) desk.Press();
    EXPECT_EQ(Panel()->ArrowPartHot(), c.arrow) << c.what;
    EXPECT_EQ(Panel()->MainPartHot(), !c.arrow) << c.what;
    EXPECT_EQ(MainFace(1), c.main) << c.what;
    EXPECT_EQ(ArrowFace(1), c.arrowFace) << c.what;
    const TRect a = ArrowRect(Panel()->ItemRectOf(1));
    EXPECT_EQ(At(a.Left, a.Top + a.Height() / 2), c.line) << c.what;
    if (c.pressed) desk.Release();
  }
}

// The events draw an entry's content in its place: they hear of every
// entry with its rectangle, what they draw shows, the menu's own picture
// and text do not, and the face is still painted beneath.
TEST_F(PreviewLists, OwnerDrawingReplacesTheContentButNotTheFace) {
  const TColor hot = 0x2060C0, mark = 0x00C000;
  Selection()->SetHot(Flat(hot, hot));
  menu->SubMenuItems()->Add()->SetTitle("&Menu level");
  std::set<std::string> drawn;
  auto markAt = [&](TCanvas* Canvas, const TRect& R) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(mark);
    Canvas->FillRect(TRect::Bounds(R.Right - 12, R.Top + 2, 4, 4));
  };
  menu->OnMenuDrawItem = [&](TObject* Sender, TCanvas* Canvas, int I, TRect R) {
    EXPECT_EQ(Sender, menu);
    EXPECT_EQ(R, Panel()->ItemRectOf(I)) << I;
    drawn.insert("item " + std::to_string(I));
    markAt(Canvas, R);
  };
  menu->OnSubMenuDrawItem = [&](TObject* Sender, TCanvas* Canvas, int I, int J, TRect R) {
    EXPECT_EQ(Sender, menu);
    EXPECT_EQ(R, Panel()->SubItemRectOf(J)) << I << " " << J;
    drawn.insert("sub " + std::to_string(I) + " " + std::to_string(J));
    markAt(Canvas, R);
  };
  auto inkIn = [&](const TRect& R) {
    int ink = 0;
    for (int y = R.Top + 1; y < R.Bottom - 1; ++y)
      for (int x = R.Left + 1; x < R.Right - 26; ++x) ink += At(x, y) != At(R.Left + 1, R.Top + 1);
    return ink;
  };
  Open();
  EXPECT_EQ(drawn, (std::set<std::string>{"item 0", "item 1", "item 2", "item 3", "sub -1 0"}));
  EXPECT_EQ(inkIn(Panel()->ItemRectOf(0)), 0) << "the picture and caption are the event's to draw";
  EXPECT_EQ(inkIn(Panel()->SubItemRectOf(0)), 0) << "so is the title";
  const TRect item0 = Panel()->ItemRectOf(0);
  EXPECT_EQ(At(item0.Right - 10, item0.Top + 3), mark);

  // Down twice: "Files" is hot and its list open.
  desk.Key(VK_DOWN);
  desk.Key(VK_DOWN);
  drawn.clear();
  Panel()->Invalidate();
  desk.Paint();
  EXPECT_EQ(drawn, (std::set<std::string>{"item 0", "item 1", "item 2", "item 3", "sub 1 0", "sub 1 1", "sub 1 2"}));
  EXPECT_EQ(MainFace(1), hot);
  const TRect sub2 = Panel()->SubItemRectOf(2);
  EXPECT_EQ(At(sub2.Right - 10, sub2.Top + 3), mark);
  desk.Key(VK_RIGHT);
  const TRect sub0 = Panel()->SubItemRectOf(0);
  EXPECT_EQ(At(sub0.Left + 10, sub0.Top + 3), hot) << "a hot sub item's face";
}

// A styler of the application's own gives the menu its colours; once it
// is freed or taken away, the internal one paints again.
TEST_F(PreviewLists, AStylerOfItsOwnColoursTheMenuAndWithoutItTheInternalOneDoes) {
  struct Case {
    const char* what;
    std::function<void(TAdvCustomPreviewMenuStyler*)> remove;
  };
  const Case cases[] = {
      {"freed", [](TAdvCustomPreviewMenuStyler* S) { delete S; }},
      {"set to none", [&](TAdvCustomPreviewMenuStyler*) { menu->SetStyler(nullptr); }},
  };
  for (const Case& c : cases) {
    auto* styler = new TAdvCustomPreviewMenuStyler(form);
    styler->PaneColor = 0xD8F0E0;
    styler->SidePaneColor = 0xC8D8F0;
    styler->FrameAppearance()->Set(&appmenu::TVistaBackgroundValues::BorderColor, 0x204060);
    styler->GlowAppearance()->SetColor(0x30A0F0);
    menu->SetStyler(styler);
    Reopen();
    EXPECT_EQ(At(60, 120), styler->PaneColor) << c.what;
    EXPECT_EQ(At(160, 100), styler->SidePaneColor) << c.what;
    EXPECT_EQ(At(0, 100), TColor(0x204060)) << c.what;
    EXPECT_EQ(Panel()->BottomButton(0)->Appearance()->Color(), TColor(0x30A0F0)) << c.what;

    c.remove(styler);
    EXPECT_EQ(menu->Styler(), nullptr) << c.what;
    Panel()->Invalidate();
    EXPECT_EQ(At(60, 120), clWhite) << c.what;
    EXPECT_EQ(At(160, 100), TColor(0xEEEAE9)) << c.what;
    EXPECT_EQ(At(0, 100), clGray) << c.what;
    Reopen();
    EXPECT_EQ(Panel()->BottomButton(0)->Appearance()->Color(), menu->InternalStyler()->GlowAppearance()->Color())
        << c.what;
  }
}

// A dialog character offered to the panel: the first item with that
// accelerator is clicked or, with a list, opened; a disabled one ends the
// search; with a sub item hot, the sub items' accelerators count instead.
TEST_F(PreviewLists, AnAcceleratorChoosesTheFirstEntryWithItsLetter) {
  struct Case {
    const char* what;
    std::function<void()> before;
    char32_t ch;
    bool handled;
    std::vector<std::string> clicks;
    int hotItem, openItem;
  };
  const auto none = [] {};
  // "Files" and its first sub item hot.
  const auto subHot = [&] {
    desk.Key(VK_DOWN);
    desk.Key(VK_DOWN);
    desk.Key(VK_RIGHT);
  };
  const std::vector<Case> cases = {
      {"an item with a list opens it", none, 'f', true, {}, 1, 1},
      {"the letter in upper case", none, 'F', true, {}, 1, 1},
      {"a split item is clicked", [&] { files->CanSelect = true; }, 'f', true, {"item 1"}, -1, -1},
      {"a plain item is clicked", none, 'u', true, {"item 3"}, -1, -1},
      {"a disabled first match ends the search", [&] { publish->SetCaption("&Publish"); }, 'p', false, {}, -1, -1},
      {"no item has the letter", none, 'z', false, {}, -1, -1},
      {"no hot sub item: sub items' letters do not count", none, 'r', false, {}, -1, -1},
      {"a hot sub item: its list's letters", subHot, 's', true, {"sub 1 1"}, -1, -1},
      {"a hot sub item: a disabled one", subHot, 'o', false, {}, 1, 1},
      {"a hot sub item: items' letters do not count", subHot, 'f', false, {}, 1, 1},
  };
  for (const Case& c : cases) {
    files->CanSelect = false;
    publish->SetCaption("P&ublish");
    Reopen();
    c.before();
    EXPECT_EQ(Panel()->Perform(CM_DIALOGCHAR, c.ch), c.handled ? 1 : 0) << c.what;
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_EQ(menu->IsMenuVisible(), c.clicks.empty()) << c.what;
    if (c.clicks.empty()) {
      EXPECT_EQ(Panel()->HotItem(), c.hotItem) << c.what;
      EXPECT_EQ(Panel()->OpenItem(), c.openItem) << c.what;
    }
  }
  // Typed with Alt, the letter reaches the panel through the window.
  Reopen();
  desk.Host().PressKey(VK_MENU);
  desk.Key('U', U"u");
  desk.Host().ReleaseKey(VK_MENU);
  EXPECT_EQ(clicks, std::vector<std::string>{"item 3"});
}

// The tip "FL" of "Files" opens its list and shows the sub items' tips,
// whose letters are typed in turn; a tip the letters no longer begin is
// hidden. Every step draws or hides the badges.
TEST_F(PreviewLists, TheSubItemsTipOpensTheListAndItsTipsAreTypedInTurn) {
  files->ShortCutSubItemsHint = "FL";
  files->SubItems()->Items(1)->ShortCutHint = "SV";
  TAdvPreviewSubMenuItem* recent = files->SubItems()->Items(0);
  TAdvPreviewSubMenuItem* saved = files->SubItems()->Items(1);
  TAdvPreviewMenuItem* close = menu->MenuItems()->Items(0);
  Open();
  TBitmap probe(10, 10);
  probe.Canvas()->Font()->Assign(Panel()->Font());
  // The middle of a badge's top edge, drawn in grey.
  auto badgeEdge = [&](const char* Text, TPoint (*Place)(const TRect&, int, TSize), const TRect& R) {
    const TSize size = KeyTipBadgeSize(*probe.Canvas(), Text);
    const TPoint at = Place(R, menu->MenuSpacing, size);
    return At(at.X + size.cx / 2, at.Y) == clGray;
  };
  auto filesBadge = [&] { return badgeEdge("FL", previewmenu::SubItemsKeyTipAt, Panel()->ItemRectOf(1)); };
  auto savedBadge = [&] { return badgeEdge("SV", previewmenu::SubItemKeyTipAt, Panel()->SubItemRectOf(1)); };
  EXPECT_FALSE(filesBadge());

  menu->ShowMenuKeyTips();
  EXPECT_TRUE(files->SubItemsKeyTipShown);
  EXPECT_FALSE(files->KeyTipShown) << "its list's tip only: it cannot be clicked";
  EXPECT_TRUE(filesBadge());

  desk.Type('f');
  EXPECT_TRUE(Panel()->ItemKeyTipMode());
  EXPECT_TRUE(files->SubItemsKeyTipShown);
  EXPECT_FALSE(close->KeyTipShown) << "C does not begin with F";
  EXPECT_EQ(Panel()->OpenItem(), -1);

  desk.Type('l');
  EXPECT_FALSE(Panel()->ItemKeyTipMode());
  EXPECT_TRUE(Panel()->SubItemKeyTipMode());
  EXPECT_EQ(Panel()->HotItem(), 1);
  EXPECT_EQ(Panel()->OpenItem(), 1);
  EXPECT_EQ(Panel()->HotSubItem(), 0);
  EXPECT_TRUE(recent->KeyTipShown && saved->KeyTipShown);
  EXPECT_FALSE(filesBadge());
  EXPECT_TRUE(savedBadge());

  desk.Type('s');
  EXPECT_FALSE(recent->KeyTipShown);
  EXPECT_TRUE(saved->KeyTipShown);
  EXPECT_TRUE(clicks.empty());

  desk.Type('v');
  EXPECT_EQ(clicks, std::vector<std::string>{"sub 1 1"});
  EXPECT_FALSE(menu->IsMenuVisible());
  EXPECT_EQ(beep.Count(), 0);
}

// In either key tip mode a letter that begins no tip sounds one beep and
// leaves the mode, its badges and the letters typed so far as they were;
// one that begins or completes a tip sounds none.
TEST_F(PreviewLists, ALetterThatBeginsNoTipBeeps) {
  files->ShortCutSubItemsHint = "FL";
  files->SubItems()->Items(1)->ShortCutHint = "SV";
  struct Case {
    const char* what;
    std::u32string before;
    char32_t typed;
    int beeps;
  };
  const Case cases[] = {
      {"item tips, no tip's letter", U"", 'x', 1},
      {"item tips, the start of a tip", U"", 'f', 0},
      {"sub item tips, no tip's letter", U"fl", 'x', 1},
      {"sub item tips, the start of a tip", U"fl", 's', 0},
      {"sub item tips, a whole tip", U"fl", 'r', 0},
  };
  for (const Case& c : cases) {
    Reopen();
    menu->ShowMenuKeyTips();
    for (char32_t ch : c.before) desk.Type(ch);
    beep.Beeps.clear();
    const bool itemMode = Panel()->ItemKeyTipMode(), subMode = Panel()->SubItemKeyTipMode();
    const std::string typed = Panel()->TypedText();
    desk.Type(c.typed);
    EXPECT_EQ(beep.Count(), c.beeps) << c.what;
    if (c.beeps == 0) continue;
    EXPECT_EQ(Panel()->ItemKeyTipMode(), itemMode) << c.what;
    EXPECT_EQ(Panel()->SubItemKeyTipMode(), subMode) << c.what;
    EXPECT_EQ(Panel()->TypedText(), typed) << c.what;
    EXPECT_TRUE(itemMode ? files->SubItemsKeyTipShown : files->SubItems()->Items(1)->KeyTipShown) << c.what;
  }
}

// Before each showing the actions of the items and of their sub items
// update themselves, and the menu is laid out for what they say; the
// menu-level list and the bottom buttons are not asked.
TEST_F(PreviewLists, TheEntriesActionsUpdateBeforeTheMenuShows) {
  std::vector<std::string> updated;
  auto action = [&](const char* Name, std::function<void()> Then = nullptr) {
    auto* a = new TAction(&desk.App());
    a->SetCaption(Name);
    a->OnUpdate = [&updated, Name, Then](TObject*) {
      updated.push_back(Name);
      if (Then) Then();
    };
    return a;
  };
  TAction* publishing = nullptr;
  publishing = action("publish", [&] { publishing->SetEnabled(false); });
  publish->SetAction(publishing);
  files->SubItems()->Items(0)->SetAction(action("recent"));
  menu->SubMenuItems()->Add()->SetAction(action("menu-level"));
  menu->Buttons()->Items(0)->SetAction(action("button"));
  menu->HideMenu();
  Open();
  EXPECT_EQ(updated, (std::vector<std::string>{"recent", "publish"}));
  EXPECT_FALSE(Panel()->ItemStateOf(3).Enabled);
  EXPECT_EQ(Panel()->ItemAt(ItemCentre(3)), 3);
  desk.Click(Panel(), ItemCentre(3));
  EXPECT_TRUE(clicks.empty()) << "the action disabled it before the menu showed";
}

// A picture read from a layout knows its size only once measured. A
// disabled sub item with a picture and a disabled picture is measured by
// its picture but drawn with its disabled one: that one is measured too
// before it is placed, centred in its row with the title after it.
TEST_F(PreviewLists, ADisabledPictureFromALayoutIsMeasuredBeforeItIsPlaced) {
  auto picture = [](TGDIPPicture* Into, TColor Color) {
    TBitmap b(8, 8);
    b.Canvas()->Brush()->SetColor(Color);
    b.Canvas()->FillRect({0, 0, 8, 8});
    b.Canvas()->SetPixel(0, 7, clYellow);  // a bitmap's transparent colour is its bottom-left pixel's
    TMemoryStream bytes;
    b.SaveToStream(bytes);
    bytes.SetPosition(0);
    Into->ReadData(bytes);  // as a layout reads it
  };
  TAdvPreviewSubMenuItem* old = files->SubItems()->Items(2);
  picture(old->Picture(), clBlue);
  picture(old->DisabledPicture(), clRed);
  Reopen();
  Panel()->SetHotItem(0, true);
  Panel()->OpenList(1);
  desk.Paint();
  const TRect r = Panel()->SubItemRectOf(2);
  const int left = r.Left + files->SubMenuItemSpacing, middle = (r.Top + r.Bottom) / 2;
  EXPECT_EQ(At(left + 4, middle - 3), clRed);
  EXPECT_EQ(At(left + 4, middle + 3), clRed);
}

// One walk through the keys, the state checked after each: the arrows
// wrap and pass disabled entries by, Tab runs items, then the open list,
// then the bottom buttons and back, Shift+Tab the other way.
TEST_F(PreviewLists, TheKeysWalkTheItemsTheirListsAndTheBottomButtons) {
  menu->SubMenuItems()->Add()->SetTitle("Docs");
  struct Step {
    const char* what;
    uint16_t key;
    bool shift;
    int hotItem, hotSub, openItem;
    const char* focus;
  };
  const Step steps[] = {
      {"Right with no hot item: the first item", VK_RIGHT, false, 0, -1, -1, "panel"},
      {"Down opens the list of Files", VK_DOWN, false, 1, -1, 1, "panel"},
      {"Down passes the disabled item by", VK_DOWN, false, 3, -1, -1, "panel"},
      {"Down on the last item wraps", VK_DOWN, false, 0, -1, -1, "panel"},
      {"Up on the first item wraps", VK_UP, false, 3, -1, -1, "panel"},
      {"Up passes the disabled item by", VK_UP, false, 1, -1, 1, "panel"},
      {"Right with a hot item: the first sub item", VK_RIGHT, false, 1, 0, 1, "panel"},
      {"Down in the list", VK_DOWN, false, 1, 1, 1, "panel"},
      {"Down wraps past the disabled sub item", VK_DOWN, false, 1, 0, 1, "panel"},
      {"Up wraps past it", VK_UP, false, 1, 1, 1, "panel"},
      {"Left leaves the sub item only", VK_LEFT, false, 1, -1, 1, "panel"},
      {"Shift+Tab: the previous item", VK_TAB, true, 0, -1, -1, "panel"},
      {"Shift+Tab on the first item: the first button", VK_TAB, true, -1, -1, -1, "button 0"},
      {"Tab: the next button", VK_TAB, false, -1, -1, -1, "button 1"},
      {"Tab on the last button: the panel and the first item", VK_TAB, false, 0, -1, -1, "panel"},
      {"Tab: the next item", VK_TAB, false, 1, -1, 1, "panel"},
      {"Tab passes the disabled item by", VK_TAB, false, 3, -1, -1, "panel"},
      {"Tab on the last item: the open list", VK_TAB, false, 3, 0, -1, "panel"},
      {"Tab on the list's last sub item: the first button", VK_TAB, false, 3, -1, -1, "button 0"},
      {"Shift+Tab back to the panel: the last sub item", VK_TAB, true, 3, 0, -1, "panel"},
      {"Shift+Tab on the first sub item: the last item", VK_TAB, true, 3, -1, -1, "panel"},
  };
  Open();
  auto focus = [&]() -> std::string {
    if (Panel()->Focused()) return "panel";
    for (int i = 0; i < 2; ++i)
      if (Panel()->BottomButton(i)->Focused()) return "button " + std::to_string(i);
    return "elsewhere";
  };
  for (const Step& s : steps) {
    if (s.shift) desk.Host().PressKey(VK_SHIFT);
    desk.Key(s.key);
    if (s.shift) desk.Host().ReleaseKey(VK_SHIFT);
    EXPECT_EQ(focus(), s.focus) << s.what;
    if (std::string(s.focus) == "panel") {
      EXPECT_EQ(Panel()->HotItem(), s.hotItem) << s.what;
    }
    EXPECT_EQ(Panel()->HotSubItem(), s.hotSub) << s.what;
    EXPECT_EQ(Panel()->OpenItem(), s.openItem) << s.what;
  }
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(menu->IsMenuVisible());
}

// A disabled item shows the disabled look, never lightened, not even as
// a split item's; the mouse can neither light, press nor click it.
TEST_F(PreviewLists, ADisabledItemLooksDisabledAndCannotBeChosen) {
  const TColor face = 0xB0B0B0, text = 0x0000C0;
  Selection()->SetDisabled(Flat(face, clGray));
  Selection()->SetTextColorDisabled(text);
  files->CanSelect = true;
  files->SetEnabled(false);
  Open();
  for (int i : {1, 2}) {
    EXPECT_EQ(MainFace(i), face) << i;
    EXPECT_EQ(ArrowFace(i), face) << i;
    // Its caption is drawn in the disabled text colour.
    const TRect r = Panel()->ItemRectOf(i);
    int inked = 0;
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
      for (int x = r.Left + 8; x < r.Left + 40; ++x) inked += At(x, y) == text;
    EXPECT_GT(inked, 5) << i;
  }
  EXPECT_EQ(At(Panel()->ItemRectOf(2).Left + 40, Panel()->ItemRectOf(2).Top), clGray) << "its frame";

  for (int i : {1, 2}) {
    desk.MoveTo(Panel(), ItemCentre(i));
    EXPECT_EQ(Panel()->HotItem(), -1) << i;
    desk.Press();
    EXPECT_EQ(Panel()->PressedItem(), -1) << i;
    desk.Release();
    EXPECT_TRUE(clicks.empty()) << i;
    EXPECT_TRUE(menu->IsMenuVisible()) << i;
  }
  // A press carried onto it stays with the item pressed first.
  desk.MoveTo(Panel(), ItemCentre(0));
  desk.Press();
  desk.MoveTo(Panel(), ItemCentre(2));
  EXPECT_EQ(Panel()->PressedItem(), 0);
  desk.Release();
  EXPECT_EQ(clicks, std::vector<std::string>{"item 0"});
}

// The entry under the mouse lends the panel its Office hint, and the hint
// shown is replaced at once: the next one, after the pause, is the new
// entry's. Off every entry the panel's hint is empty.
TEST_F(PreviewLists, ThePanelOffersTheOfficeHintOfTheEntryUnderTheMouse) {
  menu->MenuItems()->Items(0)->OfficeHint()->Title = "Close the program";
  files->OfficeHint()->Title = "Open a file";
  files->SubItems()->Items(1)->OfficeHint()->Title = "Saved files";
  std::vector<std::string> shown;
  desk.App().OnShowHint = [&](std::string& Text, bool&, THintInfo& Info) {
    auto* info = dynamic_cast<TAdvHintInfo*>(Info.HintControl->PublishedObject("OfficeHint"));
    shown.push_back(info ? info->Title : "(none)");
    Text = "*";
  };
  Open();
  auto panelHint = [&] { return dynamic_cast<TAdvHintInfo*>(Panel()->PublishedObject("OfficeHint"))->Title; };
  struct Step {
    const char* what;
    std::function<TPoint()> to;
    std::string hint;
  };
  const std::vector<Step> steps = {
      {"an item", [&] { return ItemCentre(0); }, "Close the program"},
      {"another item", [&] { return ItemCentre(1); }, "Open a file"},
      {"a sub item of its list", [&] { return Centre(Panel()->SubItemRectOf(1)); }, "Saved files"},
  };
  for (const Step& s : steps) {
    desk.MoveTo(Panel(), s.to());
    EXPECT_EQ(panelHint(), s.hint) << s.what;
    EXPECT_FALSE(desk.App().Hints().HintShowing()) << s.what << ": the last entry's hint is gone";
    // The mouse comes to rest a pixel further on.
    desk.MoveTo(Panel(), s.to() + TPoint{1, 0});
    shown.clear();
    desk.Advance(500);
    EXPECT_EQ(shown, std::vector<std::string>{s.hint}) << s.what;
  }
  // The bottom band: no entry, no hint.
  desk.MoveTo(Panel(), {20, Panel()->Height() - 10});
  EXPECT_EQ(Panel()->HotItem(), -1);
  EXPECT_EQ(Panel()->HotSubItem(), -1);
  EXPECT_EQ(panelHint(), "");
}

}  // namespace
