// Key tips on the pager: Alt and F10 show a tip over each tab and the
// application button, typed letters reach their targets and lead down to
// the tips of the page's glow buttons, the arrows move along the toolbars,
// and every way out leaves no tip window and no mouse capture behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MainBand.h"
#include "desktop/HeadlessDesktop.h"
#include "draw/OfficeGradients.h"
#include "glowbutton/TAdvGlowButton.h"
#include "graphics/TBitmap.h"
#include "keytip/TShortCutHintWindow.h"
#include "os/TFakeBeepService.h"
#include "pager/TAdvPage.h"
#include "pager/TAdvToolBar.h"
#include "pager/TAdvToolBarForm.h"
#include "pager/TAdvToolBarPager.h"
#include "ui/Messages.h"
#include "ui/TCustomControl.h"
#include "ui/TListBox.h"

namespace {

// An application button as the pager knows it: by class name, its
// "ShortCutHint" read by name and the key tip notification.
class TFakeShapeButton : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  // The pager sees only this class name string, so the fake passes for the application button
  // without deriving from any real shape button class.
  std::string ClassName() const override { return "TAdvShapeButton"; }
  // Only the name "ShortCutHint" yields the tip text; any other name gives an empty string, so
  // TheApplicationButtonsTipIsMatchedAndClickedByName sets Hint to "F" and types f.
  std::string PublishedString(std::string_view Name) const override {
    return Name == "ShortCutHint" ? Hint : std::string{};
  }
  void WndProc(TMessage& M) override {
    // Only CM_HINTSHOW with WParam 1 is taken as the key tip notice; its LParam is recorded and
    // Result set to 1, and the early return keeps it from the base class, while any other message
    // goes on to TCustomControl.
    if (M.Msg == CM_HINTSHOW && M.WParam == 1) {
      Notes.push_back(static_cast<int>(M.LParam));
      M.Result = 1;
      return;
    }
    TCustomControl::WndProc(M);
  }
  // Counts the clicks the pager makes when the typed letters match Hint; tests expect exactly one
  // per match.
  void Click() override { ++Clicks; }
  std::string Hint;
  std::vector<int> Notes;  // 1 show, 0 hide
  int Clicks = 0;
};

// The main window's band: a pager with the page "Actions" (tip "W"), two
// toolbars with their glow buttons in the main window's tab orders, the
// application button, and a list below as the form's other tab stop.
struct KeyTips : MainBand {
  // Created in SetUp with tab order 1, one after the pager's 0, so the previous tab stop from the
  // pager wraps round to it.
  TListBox* list = nullptr;
  TFakeShapeButton* logo = nullptr;

  void SetUp() override {
    // The lambda runs before the page "Actions" exists, so the pager's tab order and the
    // application button are set up among the pager's own children first.
    BuildBand([this] {
      pager->SetTabOrder(0);
      logo = new TFakeShapeButton(form);
      logo->SetParent(pager);
      // Left 7 plus width 55 ends at 62, the tab start margin BuildBand sets, so the button sits
      // just left of the first tab.
      logo->SetBounds(7, 4, 55, 49);
    });
    list = new TListBox(form);
    list->SetParent(form);
    list->SetBounds(10, 150, 200, 100);
    list->SetTabStop(true);
    list->SetTabOrder(1);
    form->Show();
    // Every test starts with the focus on the list, away from the pager; showing the tips must
    // pull the focus onto the pager.
    list->SetFocus();
    desk.Paint();
  }

  // Without Text the key types no character, as for Shift, the arrows or F10; keys that type pass
  // what they type.
  void Press(uint16_t Key, std::u32string Text = U"") { desk.Host().PressKey(Key, std::move(Text)); }
  void Release(uint16_t Key) { desk.Host().ReleaseKey(Key); }
  // An ASSERT failing inside a helper only returns from the helper, so callers go on; the tests
  // after it then fail on their own expectations.
  void ShowTips() {
    TapAlt();
    ASSERT_TRUE(pager->KeyTipsShowing());
  }
  // The pager's tips, then "W": the tips of the page's buttons.
  void ShowButtonTips() {
    ShowTips();
    // "W" is the tab tip of the page "Actions", so typing it leads down to the buttons' tips.
    desk.Type('W');
    ASSERT_TRUE(page->ToolBarKeyTipsShowing());
  }
  // Neither tips, tip windows nor the mouse capture are left.
  void ExpectAllGone(const std::string& What) {
    EXPECT_FALSE(pager->KeyTipsShowing()) << What;
    EXPECT_FALSE(page->ToolBarKeyTipsShowing()) << What;
    EXPECT_EQ(pager->TabKeyTipCount(), 0) << What;
    EXPECT_EQ(page->TabKeyTip(), nullptr) << What;
    EXPECT_EQ(Windows().CaptureControl(), nullptr) << What;
    // A button's tip window may exist yet be hidden, so only a visible one counts as left behind.
    for (TAdvGlowButton* b : {refresh, kill, help, close, internet})
      EXPECT_FALSE(b->KeyTip() && b->KeyTip()->Visible()) << What;
  }
};

TEST_F(KeyTips, AltOrF10ShowTheTipsWhenReleasedOrAltAfterAHoldOf700Ms) {
  struct Case {
    const char* Name;
    std::function<void()> Keys;
    bool Shown;
  };
  // All cases run in turn on one fixture, so each must undo its effects at the end of the loop
  // body.
  const Case cases[] = {
      {"Alt tapped", [&] { TapAlt(); }, true},
      {"F10 tapped",
       [&] {
         Press(VK_F10);
         Release(VK_F10);
         desk.Advance(50);
       },
       true},
      {"Alt held 650 ms",
       [&] {
         // 650 ms is 50 short of the 700 ms hold that shows the tips while Alt is still down.
         Press(VK_MENU);
         desk.Advance(650);
       },
       false},
      {"Alt held 700 ms", [&] {
         Press(VK_MENU);
         desk.Advance(700);
       },
       true},
      {"F10 held 2 s", [&] {
         Press(VK_F10);
         desk.Advance(2000);
       },
       false},
      {"Alt + X",
       [&] {
         // A key typed while Alt is down cancels the tap, so releasing Alt 100 ms later shows
         // nothing.
         Press(VK_MENU);
         desk.Advance(100);
         desk.Key('X', U"x");
         Release(VK_MENU);
         desk.Advance(500);
       },
       false},
      {"Alt tapped, pager without TabStop",
       [&] {
         // With TabStop off the pager takes no tips; TabStop is turned back on so the later cases
         // and the final check still work.
         pager->SetTabStop(false);
         TapAlt();
         pager->SetTabStop(true);
       },
       false},
  };
  for (const Case& c : cases) {
    c.Keys();
    EXPECT_EQ(pager->KeyTipsShowing(), c.Shown) << c.Name;
    if (c.Shown) {
      EXPECT_TRUE(pager->Focused()) << c.Name;
      EXPECT_EQ(Windows().CaptureControl(), pager) << c.Name;
      ASSERT_NE(page->TabKeyTip(), nullptr) << c.Name;
      EXPECT_TRUE(page->TabKeyTip()->Visible()) << c.Name;
    }
    // Both keys are released, the clock moves 100 ms and the tips are hidden by hand, so each case
    // starts with no key held, no tips and the list focused.
    Release(VK_MENU);
    Release(VK_F10);
    desk.Advance(100);
    pager->HidePagerKeyTips(true);
    list->SetFocus();
  }
  // A held F10 shows them only when released.
  Press(VK_F10);
  // Held for 1000 ms F10 shows nothing, as in the 2 s case; only its release 50 ms later does.
  desk.Advance(1000);
  Release(VK_F10);
  desk.Advance(50);
  EXPECT_TRUE(pager->KeyTipsShowing());
}

TEST_F(KeyTips, AfterAHoldTheNextAltHidesTheTipsOnlyOnceAKeyUpHasClearedTheHold) {
  Press(VK_MENU);
  desk.Advance(700);
  ASSERT_TRUE(pager->KeyTipsShowing());
  // While Alt is still down a second press is a key repeat and must not hide the tips the hold
  // showed.
  Press(VK_MENU);  // the key repeats
  EXPECT_TRUE(pager->KeyTipsShowing());
  Release(VK_MENU);
  EXPECT_TRUE(pager->KeyTipsShowing());
  // After the key up has ended the hold, the next press hides the tips at once, before any release
  // or watch tick.
  Press(VK_MENU);
  EXPECT_FALSE(pager->KeyTipsShowing());
  Release(VK_MENU);
  desk.Advance(100);
  ExpectAllGone("hidden by Alt");
}

TEST_F(KeyTips, NotShownWhenTheFormIsNotActiveWhenTheWatchDecides) {
  Press(VK_MENU);
  Release(VK_MENU);
  // The form goes inactive between the tap and the watch's tick 50 ms later, so when the watch
  // decides, the form is no longer active.
  Windows().HostActivated(form->HostWindow(), false);
  desk.Advance(50);
  ExpectAllGone("inactive form");
}

TEST_F(KeyTips, TheTabTipSitsCentredOnTheTopOfTheTabWithAWhiteToSilverFaceAndAGreyOutline) {
  ShowTips();
  TShortCutHintWindow* tip = page->TabKeyTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Text(), "W");
  const TRect tab = pager->TabRect(0);
  const TPoint org = pager->ClientToScreen(tab.TopLeft());
  const int w = tip->Width(), h = tip->Height();
  // Centred on the tab: with a tab 60 wide and a tip 16 wide, the tip's left edge is 22 pixels
  // right of the tab's screen left.
  EXPECT_EQ(tip->Left(), org.X + (tab.Width() - w) / 2);
  // Half the tip's height above the tab's top, so the tip straddles the tab's top edge; tab.Top is
  // pinned at 31 so this position stays fixed.
  EXPECT_EQ(tip->Top(), org.Y - h / 2);
  EXPECT_EQ(tab.Top, 31);
  // Face: the 32-step gradient; outline: grey on all four sides.
  TBitmap ref(w, h);
  // A reference bitmap the tip's size drawn with the same gradient; points one or more pixels
  // inside the edge must match it, while each edge's midpoint must be the grey outline.
  DrawStepGradient(*ref.Canvas(), clWhite, clSilver, 32, {0, 0, w, h}, false);
  for (TPoint p : {TPoint{2, 1}, TPoint{2, h / 2}, TPoint{w - 3, h - 2}})
    EXPECT_EQ(desk.Pixel(tip, p.X, p.Y), ref.Canvas()->Pixel(p.X, p.Y)) << p.X << "," << p.Y;
  for (TPoint p : {TPoint{w / 2, 0}, TPoint{0, h / 2}, TPoint{w - 1, h / 2}, TPoint{w / 2, h - 1}})
    EXPECT_EQ(desk.Pixel(tip, p.X, p.Y), clGray) << p.X << "," << p.Y;
  // The application button is told to show its own tip.
  EXPECT_EQ(logo->Notes, std::vector<int>{1});
}

TEST_F(KeyTips, LettersTypedOnThePager) {
  struct Case {
    const char* Name;
    uint16_t Key;
    std::u32string Text;
    bool ButtonTips;
    int Beeps;
  };
  // W and w both select the page; a wrong letter, Shift, Enter and Up each end the pager tips with
  // one beep and no button tips.
  const Case cases[] = {
      {"W", 'W', U"W", true, 0},    {"w", 'W', U"w", true, 0},         {"a wrong letter", 'X', U"x", false, 1},
      {"Shift", VK_SHIFT, U"", false, 1}, {"Enter", VK_RETURN, U"\r", false, 1}, {"Up", VK_UP, U"", false, 1},
  };
  for (const Case& c : cases) {
    // Beeps and notices are cleared per case, so each case expects exactly its own beeps and one
    // show then one hide notice.
    beep.Beeps.clear();
    logo->Notes.clear();
    ShowTips();
    desk.Key(c.Key, c.Text);
    EXPECT_FALSE(pager->KeyTipsShowing()) << c.Name;
    EXPECT_EQ(pager->TabKeyTipCount(), 0) << c.Name;
    EXPECT_EQ(page->ToolBarKeyTipsShowing(), c.ButtonTips) << c.Name;
    EXPECT_EQ(beep.Count(), c.Beeps) << c.Name;
    EXPECT_EQ(logo->Notes, (std::vector<int>{1, 0})) << c.Name;
    if (c.ButtonTips) {
      // Within AdvToolBar1, Kill has tab order 0, so it takes the focus when the button tips come
      // up.
      EXPECT_TRUE(kill->Focused()) << c.Name << ": the first of the first toolbar's tab order";
      EXPECT_EQ(Windows().CaptureControl(), page) << c.Name;
    } else {
      EXPECT_EQ(Windows().CaptureControl(), nullptr) << c.Name;
    }
    page->HideToolBarKeyTips();
    list->SetFocus();
  }
}

TEST_F(KeyTips, TipsSharingTheirFirstLetterWaitForTheNext) {
  // "FA" and "FB" share the letter F, so typing f cannot choose yet and both tips must stay while
  // W's goes.
  TAdvPage* fa = NewPage("First", "FA");
  TAdvPage* fb = NewPage("Second", "FB");
  page->SetShortCutHint("W");
  int changes = 0;
  // Counting OnChange proves the second letter changes the active page exactly once.
  pager->OnChange = [&](TObject*) { ++changes; };
  ShowTips();
  desk.Type('f');
  EXPECT_TRUE(pager->KeyTipsShowing());
  EXPECT_EQ(page->TabKeyTip(), nullptr) << "W does not start with F";
  EXPECT_TRUE(fa->TabKeyTip() && fb->TabKeyTip());
  EXPECT_EQ(beep.Count(), 0);
  desk.Type('b');
  EXPECT_EQ(pager->ActivePage(), fb);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(pager->KeyTipsShowing());
  EXPECT_EQ(pager->TabKeyTipCount(), 0);
  EXPECT_EQ(beep.Count(), 0);
}

TEST_F(KeyTips, AnEmptyTabTipStaysCountedSoAWrongLetterOnlyBeeps) {
  // A page whose tip is empty still gets a tip window, of zero width, and it survives the wrong
  // letter below.
  TAdvPage* blank = NewPage("Blank", "");
  ShowTips();
  ASSERT_NE(blank->TabKeyTip(), nullptr);
  EXPECT_EQ(blank->TabKeyTip()->Width(), 0);
  desk.Type('x');
  EXPECT_EQ(beep.Count(), 1);
  EXPECT_TRUE(pager->KeyTipsShowing());
  EXPECT_EQ(page->TabKeyTip(), nullptr);
  // Because the zero-width tip remains, the pager keeps its tips and the mouse capture and only
  // beeps.
  EXPECT_NE(blank->TabKeyTip(), nullptr);
  EXPECT_EQ(Windows().CaptureControl(), pager);
}

TEST_F(KeyTips, TheApplicationButtonsTipIsMatchedAndClickedByName) {
  logo->Hint = "F";
  ShowTips();
  desk.Type('f');
  // The typed f matched the Hint read by name, so the pager clicked the button once and sent it
  // the hide notice.
  EXPECT_EQ(logo->Clicks, 1);
  EXPECT_FALSE(pager->KeyTipsShowing());
  EXPECT_EQ(logo->Notes, (std::vector<int>{1, 0}));
  EXPECT_EQ(beep.Count(), 0);
}

TEST_F(KeyTips, LeftAndRightOnThePagerHideTheTipsAndStepToTheNextUsableTab) {
  struct Case {
    const char* Name;
    uint16_t Key;
    int From, To;
  };
  // Pages are Actions (0), Second (1) and the disabled Off (2), so stepping skips index 2
  // whichever way it wraps.
  NewPage("Second", "S");
  TAdvPage* off = NewPage("Off", "O");
  off->SetTabEnabled(false);
  const Case cases[] = {
      {"Right", VK_RIGHT, 0, 1},
      {"Right from the last usable tab wraps", VK_RIGHT, 1, 0},
      {"Left from the first wraps past the disabled tab", VK_LEFT, 0, 1},
  };
  for (const Case& c : cases) {
    pager->SetActivePage(pager->Pages(c.From));
    ShowTips();
    desk.Key(c.Key);
    EXPECT_FALSE(pager->KeyTipsShowing()) << c.Name;
    EXPECT_EQ(pager->TabKeyTipCount(), 0) << c.Name;
    EXPECT_EQ(pager->ActivePageIndex(), c.To) << c.Name;
  }
}

TEST_F(KeyTips, LeftAndRightWithOnePageOnlyHideTheTips) {
  // With one page there is no tab to step to; the arrows still end the tips, without a beep and
  // without changing the page.
  for (uint16_t key : {VK_LEFT, VK_RIGHT}) {
    ShowTips();
    desk.Key(key);
    ExpectAllGone(key == VK_LEFT ? "Left" : "Right");
    EXPECT_EQ(pager->ActivePage(), page);
    EXPECT_EQ(beep.Count(), 0);
  }
}

TEST_F(KeyTips, DownDescendsToTheButtonTipsAndEscapeWalksBackUp) {
  ShowTips();
  // Down goes to the same button tips as typing W, with Kill focused.
  desk.Key(VK_DOWN);
  EXPECT_TRUE(page->ToolBarKeyTipsShowing());
  EXPECT_TRUE(kill->Focused());
  EXPECT_FALSE(pager->KeyTipsShowing());
  desk.Key(VK_ESCAPE);
  EXPECT_FALSE(page->ToolBarKeyTipsShowing());
  EXPECT_TRUE(pager->KeyTipsShowing());
  EXPECT_TRUE(pager->Focused());
  EXPECT_EQ(Windows().CaptureControl(), pager);
  // Escape on the pager: the tips go and the previous tab stop, wrapping
  // around, takes the focus.
  desk.Key(VK_ESCAPE);
  ExpectAllGone("Escape on the pager");
  EXPECT_TRUE(list->Focused());
  EXPECT_EQ(beep.Count(), 0);
}

// Tab orders: AdvToolBar1 holds Kill 0, Refresh 1, Close 2, Help 3, and AdvToolBar12 holds
// Internet 0; the arrows follow these orders and not the buttons' left positions, and need no tips
// showing.
TEST_F(KeyTips, TheArrowsOnAButtonFollowTheTabOrderAcrossTheToolbarsAndWrapAround) {
  struct Case {
    const char* Name;
    TAdvGlowButton* From;
    uint16_t Key;
    TAdvGlowButton* To;
  };
  const Case cases[] = {
      {"Right within a toolbar", kill, VK_RIGHT, refresh},
      {"Left within a toolbar", refresh, VK_LEFT, kill},
      {"Right off the end of a toolbar", help, VK_RIGHT, internet},
      {"Right off the last toolbar wraps", internet, VK_RIGHT, kill},
      {"Left off the first toolbar wraps", kill, VK_LEFT, internet},
      {"Left off the start of a toolbar", internet, VK_LEFT, help},
  };
  for (const Case& c : cases) {
    c.From->SetFocus();
    desk.Key(c.Key);
    EXPECT_TRUE(c.To->Focused()) << c.Name;
  }
  // Up goes to the pager.
  help->SetFocus();
  desk.Key(VK_UP);
  EXPECT_TRUE(pager->Focused());
}

TEST_F(KeyTips, AButtonsLettersPushItAndEndTheButtonTips) {
  help->SetShortCutHint("H");
  int clicks = 0;
  help->OnClick = [&](TObject*) { ++clicks; };
  // Help gets the tip "H" before the tips are shown, so its tip window is made with that text.
  ShowButtonTips();
  ASSERT_TRUE(help->KeyTip() && help->KeyTip()->Visible());
  desk.Type('h');
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(help->Focused());
  ExpectAllGone("pushed");
  EXPECT_EQ(beep.Count(), 0);
}

// Codes 97 to 122 are the numeric keypad's and F1 to F11, not letters: a
// key counts by the character it typed.
TEST_F(KeyTips, InButtonTipsAKeyCountsByTheCharacterItTyped) {
  struct Case {
    const char* Name;
    std::string Tip;
    uint16_t Key;
    std::u32string Text;
    int Clicks;
  };
  // 0x61 and 0x74 equal the character codes of 'a' and 't', so matching by key code would wrongly
  // push tips A and T.
  constexpr uint16_t kNumPad1 = 0x61, kF5 = 0x74;
  const Case cases[] = {
      {"F5 is not t", "T", kF5, U"", 0},
      {"keypad 1 is not a", "A", kNumPad1, U"1", 0},
      {"keypad 1 types 1", "1", kNumPad1, U"1", 1},
  };
  for (const Case& c : cases) {
    help->SetShortCutHint(c.Tip);
    int clicks = 0;
    help->OnClick = [&](TObject*) { ++clicks; };
    ShowButtonTips();
    desk.Key(c.Key, c.Text);
    EXPECT_EQ(clicks, c.Clicks) << c.Name;
    EXPECT_FALSE(page->ToolBarKeyTipsShowing()) << c.Name;
    // Clears the mouse capture between cases so the next case starts showing the button tips from
    // scratch.
    Windows().SetCaptureControl(nullptr);
  }
}

// Tips of several letters among the buttons: a letter that begins some
// keeps them and hides the others, the next one pushes its button. A
// windowed control on a toolbar is searched for buttons too.
TEST_F(KeyTips, ButtonTipsOfSeveralLettersNarrowDownAsTheyAreTyped) {
  // A plain windowed control on AdvToolBar12 holding a glow button, so the search for tips must
  // look inside it.
  auto* box = new TCustomControl(form);
  box->SetParent(bar12);
  box->SetBounds(2, 2, 100, 48);
  auto* inner = new TAdvGlowButton(form);
  inner->SetParent(box);
  inner->SetBounds(2, 2, 81, 40);
  refresh->SetShortCutHint("FA");
  kill->SetShortCutHint("FB");
  inner->SetShortCutHint("FC");
  help->SetShortCutHint("H");
  std::vector<std::string> pushed;
  for (TAdvGlowButton* b : {refresh, kill, inner, help})
    b->OnClick = [&pushed, b](TObject*) { pushed.push_back(b->ShortCutHint()); };
  auto shown = [](TAdvGlowButton* B) { return B->KeyTip() && B->KeyTip()->Visible(); };
  struct Case {
    const char* name;
    char32_t second;
    std::vector<std::string> pushed;
    int beeps;
  };
  const Case cases[] = {
      {"the second letter of a toolbar's button", 'b', {"FB"}, 0},
      {"the second letter of a button in a windowed control", 'c', {"FC"}, 0},
      {"a second letter of no tip", 'x', {}, 1},
  };
  for (const Case& c : cases) {
    pushed.clear();
    beep.Beeps.clear();
    ShowButtonTips();
    EXPECT_TRUE(shown(inner)) << c.name;
    desk.Type('f');
    EXPECT_TRUE(page->ToolBarKeyTipsShowing()) << c.name;
    EXPECT_TRUE(shown(refresh) && shown(kill) && shown(inner)) << c.name;
    EXPECT_FALSE(shown(help)) << c.name << ": H does not begin with F";
    EXPECT_TRUE(pushed.empty()) << c.name;
    // b pushes Kill's FB and c pushes the inner FC; x matches none and beeps once, and in all
    // three cases every tip and the capture go.
    desk.Type(c.second);
    EXPECT_EQ(pushed, c.pushed) << c.name;
    EXPECT_EQ(beep.Count(), c.beeps) << c.name;
    ExpectAllGone(c.name);
    EXPECT_FALSE(shown(inner)) << c.name;
    list->SetFocus();
  }
}

TEST_F(KeyTips, LettersMatchingNoButtonBeepAndGiveTheMouseBack) {
  int clicks = 0;
  refresh->OnClick = [&](TObject*) { ++clicks; };
  ShowButtonTips();
  desk.Type('q');
  EXPECT_EQ(beep.Count(), 1);
  ExpectAllGone("no match");
  // The page no longer swallows clicks.
  desk.Click(refresh);
  EXPECT_EQ(clicks, 1);
}

// Space and other keys that type no letter or digit end the button tips
// quietly: they were never a tip's letter.
TEST_F(KeyTips, SpaceOrPunctuationEndsTheButtonTipsWithoutABeep) {
  for (char32_t typed : {U' ', U'.', U'-'}) {
    // Labels failures with the code point, as the Type calls carry no name.
    SCOPED_TRACE(static_cast<int>(typed));
    beep.Beeps.clear();
    ShowButtonTips();
    desk.Type(typed);
    EXPECT_EQ(beep.Count(), 0);
    ExpectAllGone("not a letter");
  }
}

TEST_F(KeyTips, AButtonPushedByItsTipLooksDownUntilTheKeyIsReleased) {
  struct Case {
    const char* Name;
    std::function<void()> OnClick;
  };
  const Case cases[] = {
      {"the release reaches the button", [] {}},
      {"the click moved the focus to the pager", [&] { pager->SetFocus(); }},
  };
  help->SetShortCutHint("H");
  for (const Case& c : cases) {
    // The lambda holds c by reference; c lives for the loop body, in which the click can happen.
    help->OnClick = [&](TObject*) { c.OnClick(); };
    ShowButtonTips();
    Press('H', U"h");
    desk.Advance(100);
    // 100 ms after the press the button shows down while the key is held.
    EXPECT_EQ(help->ButtonState(), gisDown) << c.Name;
    Release('H');
    // After the release the button comes back up within 30 ms, even when the click moved the focus
    // to the pager.
    desk.Advance(30);
    EXPECT_EQ(help->ButtonState(), gisUp) << c.Name;
    list->SetFocus();
  }
}

TEST_F(KeyTips, EveryWayOutOfThePagerTipsLeavesNothingBehind) {
  struct Case {
    const char* Name;
    std::function<void()> Act;
  };
  // Moving keeps the size 574 while the left moves from 100 to 120; resizing changes the width to
  // 600.
  const Case cases[] = {
      {"the focus leaves", [&] { list->SetFocus(); }},
      {"the form moves", [&] { form->SetBounds(120, 100, 574, 400); }},
      {"the form is resized", [&] { form->SetBounds(120, 100, 600, 400); }},
      {"the form is minimised", [&] { form->Perform(WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
      {"a press on the pager", [&] {
         desk.MoveTo(pager, {300, 100});
         desk.Press();
         desk.Release();
       }},
      {"a press on the list (the pager has the mouse)", [&] {
         desk.MoveTo(list, {20, 20});
         desk.Press();
         desk.Release();
       }},
      {"another control takes the mouse and gives it back",
       [&] {
         // Losing the capture to another control, even briefly, must end the tips.
         Windows().SetCaptureControl(list);
         Windows().SetCaptureControl(nullptr);
       }},
      {"the form is deactivated", [&] { Windows().HostActivated(form->HostWindow(), false); }},
  };
  for (const Case& c : cases) {
    // Minimising and deactivating are undone, and the capture cleared, before each case shows the
    // tips again.
    form->SetWindowState(wsNormal);
    Windows().HostActivated(form->HostWindow(), true);
    Windows().SetCaptureControl(nullptr);
    ShowTips();
    c.Act();
    ExpectAllGone(c.Name);
  }
}

TEST_F(KeyTips, EveryWayOutOfTheButtonTipsLeavesNothingBehind) {
  struct Case {
    const char* Name;
    std::function<void()> Act;
  };
  const Case cases[] = {
      {"the focus leaves the pager", [&] { list->SetFocus(); }},
      {"a press on the page", [&] {
         // A press on the page while it holds the capture ends the button tips.
         desk.MoveTo(page, {560, 20});
         desk.Press();
         desk.Release();
       }},
      {"the form moves", [&] { form->SetBounds(120, 100, 574, 400); }},
      {"a key that types no letter", [&] { desk.Key(VK_SHIFT); }},
      {"another control takes the mouse and gives it back",
       [&] {
         Windows().SetCaptureControl(list);
         Windows().SetCaptureControl(nullptr);
       }},
  };
  for (const Case& c : cases) {
    Windows().SetCaptureControl(nullptr);
    ShowButtonTips();
    c.Act();
    ExpectAllGone(c.Name);
  }
}

TEST_F(KeyTips, AltOverTheButtonTipsShowsThePagersInstead) {
  ShowButtonTips();
  // Alt over the button tips switches to the pager's tips, moving the capture and focus from the
  // page to the pager.
  TapAlt();
  EXPECT_TRUE(pager->KeyTipsShowing());
  EXPECT_FALSE(page->ToolBarKeyTipsShowing());
  EXPECT_EQ(Windows().CaptureControl(), pager);
  EXPECT_TRUE(pager->Focused());
}

TEST_F(KeyTips, FreeingThePagerWhileTheTipsShowLeavesNoWindowOrCapture) {
  ShowTips();
  // Freeing the pager while its tips show must free every tip window and release the capture; the
  // top-level windows are checked for any tip window left.
  delete pager;
  desk.Advance(100);
  EXPECT_EQ(Windows().CaptureControl(), nullptr);
  for (TWinControl* top : Windows().TopLevels()) EXPECT_EQ(dynamic_cast<TShortCutHintWindow*>(top), nullptr);
}

TEST_F(KeyTips, FreeingThePageWhileItsButtonTipsShowLeavesNoCapture) {
  ShowButtonTips();
  delete page;
  desk.Advance(100);
  EXPECT_EQ(Windows().CaptureControl(), nullptr);
  EXPECT_EQ(pager->TabKeyTipCount(), 0);
  // With the only page freed there is no active page, so a later Alt shows no tips.
  TapAlt();
  EXPECT_FALSE(pager->KeyTipsShowing()) << "no active page";
}

}  // namespace
