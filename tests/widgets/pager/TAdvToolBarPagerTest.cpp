// The pager's caption bar: its caption buttons and their actions and
// glyphs, dragging and the system menu, the edge strips, the hook on the
// form, and its part in the styler protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/HeadlessDesktop.h"
#include "draw/IStyledMenu.h"
#include "draw/TAdvMenuOfficeStyler.h"
#include "draw/TAdvToolBarOfficeStyler.h"
#include "glowbutton/TAdvGlowButton.h"
#include "graphics/TBitmap.h"
#include "hint/TAdvHintInfo.h"
#include "pager/TAdvToolBarForm.h"
#include "pager/TAdvPage.h"
#include "pager/TAdvPageScrollButton.h"
#include "pager/TAdvToolBar.h"
#include "pager/TAdvToolBarPager.h"
#include "ui/THintInfo.h"
#include "ui/Messages.h"
#include "ui/THintController.h"
#include "os/SystemInfo.h"
#include "ui/TCustomImageList.h"
#include "ui/TPanel.h"
#include "ui/TPopupMenu.h"

namespace {

struct Pager : ::testing::Test {
  HeadlessDesktop desk;
  TAdvToolBarForm* form = nullptr;
  TAdvToolBarPager* pager = nullptr;
  // Script for modal menus. OnIdle runs steps[step] and advances step each time the host goes
  // idle, for example while a menu waits for input. A test pushes its keystrokes here before
  // opening the menu.
  std::vector<std::function<void()>> steps;
  size_t step = 0;

  void SetUp() override {
    form = new TAdvToolBarForm(&desk.App());
    form->SetBounds(100, 100, 574, 400);
    pager = new TAdvToolBarPager(form);
    pager->SetParent(form);
    pager->SetHeight(133);
    pager->Caption().SetCaption(" Morvane by Tolvaris, Inc.");
    // Close and Minimize only. The maximise button is still created, but disabled, which the first
    // test checks.
    pager->SetCaptionButtons({cbClose, cbMinimize});
    // Lets a left press on the caption start a system move of the form.
    pager->CanMove = true;
    form->Show();
    desk.Paint();
    desk.Host().OnIdle = [this] {
      // If a menu idles after the script has run out, the test fails here instead of indexing past
      // the end of steps.
      ASSERT_LT(step, steps.size()) << "a menu waited for more input than scripted";
      steps[step++]();
    };
  }

  // Glyph Index of the caption glyph list as a bitmap.
  std::unique_ptr<TBitmap> Glyph(int Index) {
    // The indices are as the glyph test uses them: 0 close, 1 maximise or restore, 2 minimise.
    // Each call fills a new bitmap, so it shows the list as it is now.
    auto b = std::make_unique<TBitmap>();
    pager->CloseButton()->Images()->GetBitmap(Index, *b);
    return b;
  }
  // An exact colour match: anti-aliased ink would not count.
  static bool Inked(const std::unique_ptr<TBitmap>& B, int X, int Y, TColor Ink) {
    return B->Canvas()->Pixel(X, Y) == Ink;
  }
};

TEST_F(Pager, ThreeCaptionButtonsShowTheMissingOneDisabled) {
  ASSERT_TRUE(pager->CloseButton() && pager->MaxButton() && pager->MinButton());
  // The buttons are 16 wide on an 18-pixel pitch, right to left from 552 (574 − 6 − 16) to 534 and
  // then 516.
  EXPECT_EQ(pager->CloseButton()->BoundsRect(), TRect::Bounds(552, 4, 16, 16));
  EXPECT_EQ(pager->MaxButton()->BoundsRect(), TRect::Bounds(534, 4, 16, 16));
  EXPECT_EQ(pager->MinButton()->BoundsRect(), TRect::Bounds(516, 4, 16, 16));
  EXPECT_TRUE(pager->CloseButton()->Enabled());
  EXPECT_TRUE(pager->MinButton()->Enabled());
  EXPECT_FALSE(pager->MaxButton()->Enabled());
  EXPECT_TRUE(pager->CloseButton()->Transparent());
  // 58 is 574 − 516. The caption text stops where the leftmost button starts.
  EXPECT_EQ(pager->Caption().RightIndent, 58);
  EXPECT_EQ(pager->CaptionButtonsRect(), (TRect{516, 4, 568, 20}));
}

TEST_F(Pager, WithoutACaptionOrButtonsTheButtonsGoAndTheRightIndentReturns) {
  const struct {
    const char* Name;
    std::function<void()> Remove, Restore;
  } cases[] = {
      {"caption hidden", [&] { pager->Caption().SetVisible(false); }, [&] { pager->Caption().SetVisible(true); }},
      {"no buttons", [&] { pager->SetCaptionButtons({}); }, [&] { pager->SetCaptionButtons({cbClose}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case removes the buttons in its own way and restores them. After restoring, the indent
    // must come back to 58 as well as the buttons.
    c.Remove();
    EXPECT_FALSE(pager->CloseButton() || pager->MaxButton() || pager->MinButton());
    EXPECT_EQ(pager->Caption().RightIndent, 0);
    EXPECT_EQ(pager->CaptionButtonsRect(), TRect{});
    c.Restore();
    EXPECT_TRUE(pager->CloseButton());
    EXPECT_EQ(pager->Caption().RightIndent, 58);
  }
  pager->Caption().SetVisible(false);
  EXPECT_EQ(pager->PageRect().Top, 26) << "the tab row starts at the top";
}

TEST_F(Pager, TheCaptionButtonsCloseMinimiseAndMaximiseTheForm) {
  desk.Click(pager->MinButton());
  EXPECT_EQ(form->WindowState(), wsMinimized);
  // The form goes back to normal so that the maximise checks start from the normal state.
  form->SetWindowState(wsNormal);

  // Adding cbMaximize enables the maximise button. Each click toggles between maximised and
  // normal.
  pager->SetCaptionButtons({cbClose, cbMinimize, cbMaximize});
  desk.Click(pager->MaxButton());
  EXPECT_EQ(form->WindowState(), wsMaximized);
  desk.Click(pager->MaxButton());
  EXPECT_EQ(form->WindowState(), wsNormal);

  TObject* sender = nullptr;
  // While OnCloseButtonClick is set, the close button calls it with the button as sender instead
  // of closing the form.
  pager->OnCloseButtonClick = [&](TObject* s) { sender = s; };
  desk.Click(pager->CloseButton());
  EXPECT_EQ(sender, pager->CloseButton());
  EXPECT_TRUE(form->Visible()) << "the event replaces the closing";
  // Once the handler is cleared, the click falls back to closing, and the form hides.
  pager->OnCloseButtonClick = nullptr;
  desk.Click(pager->CloseButton());
  EXPECT_FALSE(form->Visible());
}

TEST_F(Pager, TheGlyphsAreDrawnInTheCaptionTextColourAndTheMaximiseGlyphFollowsTheWindowState) {
  // The glyphs take their ink from the caption text colour of the styler in force.
  const TColor ink = pager->CurrentStyler()->PagerCaption().Values().TextColor;
  EXPECT_TRUE(Inked(Glyph(0), 3, 4, ink)) << "close";
  EXPECT_TRUE(Inked(Glyph(0), 10, 4, ink));
  EXPECT_TRUE(Inked(Glyph(2), 3, 8, ink)) << "minimise";
  // The minimise bar runs along row 8 from x 3, but it stops short of x 9.
  EXPECT_FALSE(Inked(Glyph(2), 9, 8, ink)) << "line ends are excluded";
  EXPECT_TRUE(Inked(Glyph(1), 5, 3, ink)) << "maximise";
  // The maximise glyph's box starts on row 3. The restore glyph below draws on row 2, which tells
  // the two apart.
  EXPECT_FALSE(Inked(Glyph(1), 5, 2, ink));

  // Maximised from elsewhere: the next paint draws the restore glyph.
  form->SetWindowState(wsMaximized);
  desk.Paint();
  EXPECT_TRUE(Inked(Glyph(1), 5, 2, ink)) << "restore";
  EXPECT_TRUE(Inked(Glyph(1), 2, 9, ink));

  // A new caption text colour redraws them.
  TAdvToolBarOfficeStyler styler(nullptr);
  styler.SetStyle(bsOffice2007Luna);
  pager->SetToolBarStyler(&styler);
  // The check follows without a paint: changing the text colour of the styler in force rebuilds
  // the glyph list at once.
  styler.PagerCaption().Set(&TVistaTextBackgroundValues::TextColor, 0x0000C0);
  EXPECT_TRUE(Inked(Glyph(0), 3, 4, 0x0000C0));
}

// Minimised with its caption button and restored, by the desktop or by
// the window's own Restore command, the form shows the greyed maximise
// button as before: the maximise glyph, not the restore glyph the button
// took while the form was minimised.
TEST_F(Pager, AfterMinimiseAndRestoreTheMaximiseButtonShowsItsGlyphAgain) {
  TAdvGlowButton* max = pager->MaxButton();
  // Reads the maximise button's whole face from the screen, pixel by pixel, row by row, for an
  // exact comparison.
  auto face = [&] {
    std::vector<TColor> pixels;
    for (int y = 0; y < max->Height(); ++y)
      for (int x = 0; x < max->Width(); ++x) pixels.push_back(desk.Pixel(max, x, y));
    return pixels;
  };
  const std::vector<TColor> before = face();
  const struct {
    const char* name;
    std::function<void()> restore;
  } ways[] = {
      {"the desktop", [&] { desk.Host().ChangeGeometry(form->HostWindow(), form->BoundsRect(), hssNormal); }},
      {"the system menu's Restore", [&] { desk.Host().SendSystemCommand(form->HostWindow(), SC_RESTORE); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    desk.Click(pager->MinButton());
    ASSERT_EQ(form->WindowState(), wsMinimized);
    desk.MoveTo(pager, {300, 60});
    // While the form is minimised, the disabled maximise button shows a different face, the
    // restore glyph.
    EXPECT_FALSE(face() == before) << "minimised, the restore glyph";
    way.restore();
    ASSERT_EQ(form->WindowState(), wsNormal);
    desk.Paint();
    // After either restore and a paint, the face must match the one captured before minimising,
    // pixel for pixel.
    EXPECT_TRUE(face() == before) << "the maximise button's face changed";
  }
}

TEST_F(Pager, ALeftPressOnTheCaptionMovesTheFormOnlyWhenItMay) {
  const struct {
    bool CanMove;
    TPoint At;
    int Moves;
  } cases[] = {{true, {300, 10}, 1}, {false, {300, 10}, 0}, {true, {300, 40}, 0}};
  for (const auto& c : cases) {
    pager->CanMove = c.CanMove;
    const int moves = desk.Host().SystemMoves;
    desk.MoveTo(pager, c.At);
    desk.Press();
    desk.Release();
    EXPECT_EQ(desk.Host().SystemMoves - moves, c.Moves) << c.CanMove << " " << c.At.Y;
    // After each press, whether it moved the form or not, no control may be left holding the mouse
    // capture.
    EXPECT_EQ(desk.App().Windows().CaptureControl(), nullptr);
  }
}

TEST_F(Pager, ARightClickOnTheCaptionOpensTheFormsSystemMenuAndCarriesOutItsChoice) {
  // When the system menu opens and goes idle, this step dismisses it with Escape.
  steps.push_back([this] { desk.Key(VK_ESCAPE); });
  desk.MoveTo(pager, {300, 10});
  desk.Press(mbRight);
  desk.Release(mbRight);
  // The step counter shows that the menu's modal loop ran once.
  EXPECT_EQ(step, 1u) << "the menu was shown";
  EXPECT_TRUE(form->Visible()) << "dismissed: nothing happens";

  // The next menu is answered by typing 'c', which the test expects to choose Close and hide the
  // form.
  steps.push_back([this] { desk.Type(U'c'); });
  desk.Press(mbRight);
  desk.Release(mbRight);
  EXPECT_FALSE(form->Visible()) << "Close";
}

TEST_F(Pager, ADoubleClickOnTheCaptionMaximisesOnlyWithAMaximiseButton) {
  auto doubleClick = [&] {
    desk.MoveTo(pager, {300, 10});
    // The second argument marks the press as a double click.
    desk.Host().PressMouse(mbLeft, true);
    desk.Release();
  };
  // With no maximise button, a double click on the caption leaves the form as it is.
  doubleClick();
  EXPECT_EQ(form->WindowState(), wsNormal);
  pager->SetCaptionButtons({cbClose, cbMinimize, cbMaximize});
  doubleClick();
  EXPECT_EQ(form->WindowState(), wsMaximized);
}

TEST_F(Pager, ItsEdgeStripsLetTheFormsResizeZonesThrough) {
  // Points with x ≤ 2, y ≤ 2 or x ≥ 569 return HTTRANSPARENT, so the form beneath handles them.
  // From x 3, y 3 and up to x 568 the pager claims them as client area.
  const struct {
    TPoint At;
    int Result;
  } cases[] = {{{2, 60}, HTTRANSPARENT}, {{300, 2}, HTTRANSPARENT}, {{569, 60}, HTTRANSPARENT},
               {{3, 60}, HTCLIENT},      {{300, 3}, HTCLIENT},      {{568, 60}, HTCLIENT}};
  for (const auto& c : cases)
    EXPECT_EQ(pager->Perform(WM_NCHITTEST, 0, PointToLParam(pager->ClientToScreen(c.At))), c.Result)
        << c.At.X << "," << c.At.Y;
  // Through the strip the form's zone takes the press.
  const int resizes = desk.Host().SystemResizes;
  // A press on the top strip at row 1 reaches the form. The form starts one system resize from its
  // top edge.
  desk.MoveTo(pager, {300, 1});
  desk.Press();
  desk.Release();
  EXPECT_EQ(desk.Host().SystemResizes - resizes, 1);
  EXPECT_EQ(desk.Host().LastResizeHitTest, HTTOP);
}

TEST_F(Pager, APageOrAnotherPagerCannotHoldIt) {
  // A plain control that reports the given class name. The pager's parent check is tested against
  // each name without building the real classes.
  struct Named : TCustomControl {
    std::string name;
    Named(TComponent* Owner, std::string Name) : TCustomControl(Owner), name(std::move(Name)) {}
    std::string ClassName() const override { return name; }
  };
  for (const char* name : {"TAdvPage", "TAdvToolBar", "TAdvDockPanel", "TAdvToolBarPager"}) {
    auto* holder = new Named(form, name);
    holder->SetParent(form);
    try {
      // The pager must refuse each such parent by throwing EPlatformError("Invalid Parent"), and
      // stay on the form.
      pager->SetParent(holder);
      ADD_FAILURE() << name << " took the pager";
    } catch (const EPlatformError& e) {
      EXPECT_STREQ(e.what(), "Invalid Parent");
    }
    EXPECT_EQ(pager->Parent(), form);
  }
}

TEST_F(Pager, TheWheelOverThePagerIsTakenAndTheHookGoesWithThePager) {
  auto wheel = [&](TPoint Client) {
    // The wheel delta goes in the high word: −120 is one notch towards the user. A result of 1
    // means the pager's hook on the form took the message; 0 means the form's own handler did.
    return form->Perform(WM_MOUSEWHEEL, -120 << 16, PointToLParam(form->ClientToScreen(Client)));
  };
  EXPECT_EQ(wheel({300, 60}), 1);
  pager->EnableWheel = false;
  EXPECT_EQ(wheel({300, 60}), 0);
  pager->EnableWheel = true;
  // Over the form but outside the pager, the hook passes the wheel on.
  EXPECT_EQ(wheel({300, 300}), 0);
  // Freeing the pager removes its hook. The wheel then falls through to the form, and the
  // following paint runs without the pager.
  delete pager;
  EXPECT_EQ(wheel({300, 60}), 0) << "the form's own handler is back";
  desk.Paint();
}

// A pager put into a panel that joins a form later hooks that form, and
// leaves it when the panel does.
TEST_F(Pager, TheFormHookFollowsThePagerIntoAFormThroughAPanel) {
  auto* host = new TForm(&desk.App());
  host->SetBounds(100, 100, 574, 300);
  auto* panel = new TPanel(host);
  // The pager is created with the form as owner, but its parent is a panel that is in no form yet.
  // Only the parent chain decides which form gets the hook.
  auto* loose = new TAdvToolBarPager(host);
  loose->SetParent(panel);
  panel->SetBounds(0, 0, 574, 200);
  auto wheel = [&] { return host->Perform(WM_MOUSEWHEEL, -120 << 16, PointToLParam(loose->ClientToScreen({300, 60}))); };
  EXPECT_EQ(wheel(), 0) << "the panel lies in no form yet";
  // Once the panel joins the form, the pager hooks that form and takes the wheel.
  panel->SetParent(host);
  EXPECT_EQ(wheel(), 1);
  // When the panel leaves, the hook is removed again.
  panel->SetParent(nullptr);
  EXPECT_EQ(wheel(), 0) << "the form's own handler is back";
  delete panel;
}

// A styled pop-up menu takes the menu styler of the styler in force when
// it is assigned and whenever the pager's styler changes.
TEST_F(Pager, AStyledPopupMenuGetsTheMenuStylerOfTheStylerInForce) {
  // A pop-up menu that implements IStyledMenu, so the pager can hand it a menu styler. It only
  // records the last styler it was given.
  class TStyledPopup : public TPopupMenu, public IStyledMenu {
   public:
    using TPopupMenu::TPopupMenu;
    void SetMenuStyler(TCustomAdvMenuStyler* Styler) override { styler = Styler; }
    TCustomAdvMenuStyler* styler = nullptr;
  };
  TStyledPopup popup(nullptr);
  pager->SetPopupMenu(&popup);
  EXPECT_EQ(popup.styler, pager->CurrentStyler()->CurrentMenuStyler());
  TAdvToolBarOfficeStyler styler(nullptr);
  TAdvMenuOfficeStyler menuStyler(nullptr);
  styler.SetAdvMenuStyler(&menuStyler);
  pager->SetToolBarStyler(&styler);
  EXPECT_EQ(popup.styler, &menuStyler);
  styler.SetAdvMenuStyler(nullptr);
  // When the toolbar styler loses its assigned menu styler, the pop-up is given the toolbar
  // styler's own current menu styler.
  EXPECT_EQ(popup.styler, styler.CurrentMenuStyler()) << "its own menu styler once the assigned one is gone";
  pager->SetToolBarStyler(nullptr);
  EXPECT_EQ(popup.styler, pager->FallbackStyler()->CurrentMenuStyler());
  // Detaches the pop-up from the pager before the local object is destroyed at the end of the
  // test.
  pager->SetPopupMenu(nullptr);
}

struct PagerStyler : Pager {
  // The normal-state glow colours of a styler's glow-button appearance. These are what the caption
  // buttons take.
  TStylerGlowSet Normal(TCustomAdvToolBarStyler& S) { return S.GlowButtonAppearance().Values().Normal; }
};

TEST_F(PagerStyler, WithoutAStylerThePagerPaintsInLunaAndAfterOneIsRemovedInTheBaseDefaults) {
  TAdvToolBarOfficeStyler luna(nullptr);
  luna.SetStyle(bsOffice2007Luna);
  TCustomAdvToolBarStyler base(nullptr);
  // With no styler assigned, the caption is drawn with the Luna values.
  EXPECT_EQ(pager->CurrentStyler()->PagerCaption().Values(), luna.PagerCaption().Values());

  const struct {
    const char* Name;
    // There are two ways a styler goes away: the pager is told to use none, or the styler object
    // is freed while the pager still uses it.
    std::function<void(std::unique_ptr<TAdvToolBarOfficeStyler>&)> Remove;
  } cases[] = {
      {"set to none", [&](auto&) { pager->SetToolBarStyler(nullptr); }},
      {"styler freed", [&](auto& s) { s.reset(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto styler = std::make_unique<TAdvToolBarOfficeStyler>(form);
    styler->SetStyle(bsOffice2007Obsidian);
    pager->SetToolBarStyler(styler.get());
    EXPECT_EQ(pager->CurrentStyler(), styler.get());
    // The styler counts its registered controls. Assigning it registers the pager once.
    EXPECT_EQ(styler->ControlCount(), 1);
    const TColor obsidian = Normal(*styler).Color;
    EXPECT_EQ(pager->CloseButton()->Appearance()->Color(), obsidian) << "caption buttons take its glow colours";
    c.Remove(styler);
    // Only when the styler still exists can its count be checked. In the freed case nothing is
    // left to ask.
    if (styler) {
      EXPECT_EQ(styler->ControlCount(), 0);
    }
    // After either removal the pager uses its internal fallback styler, which carries the base
    // defaults, not Luna.
    EXPECT_EQ(pager->CurrentStyler(), pager->FallbackStyler());
    EXPECT_EQ(pager->CurrentStyler()->Name(), "InternalStyler");
    EXPECT_EQ(pager->CurrentStyler()->PagerCaption().Values(), base.PagerCaption().Values());
    // This paint must work after the styler has gone, including when it was freed.
    desk.Paint();
  }
}

TEST_F(PagerStyler, APagerFreedFirstLeavesTheStylersRegistry) {
  TAdvToolBarOfficeStyler styler(nullptr);
  pager->SetToolBarStyler(&styler);
  // Assigning the same styler a second time does not register the pager twice.
  pager->SetToolBarStyler(&styler);
  EXPECT_EQ(styler.ControlCount(), 1) << "the same styler again changes nothing";
  delete pager;
  EXPECT_EQ(styler.ControlCount(), 0);
  // Restyling after the pager is gone must not reach the freed pager.
  styler.SetStyle(bsOffice2007Luna);
}

}  // namespace

namespace {

// Compares the three low bytes of the colours one by one. For example, 0x102030 and 0x112233
// differ by 1, 2 and 3, so they are near within the default tolerance of 3. The top byte is
// ignored.
bool Near(TColor A, TColor B, int Tolerance = 3) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((A >> shift) & 0xFF) - int((B >> shift) & 0xFF)) > Tolerance) return false;
  return true;
}

// The caption bar in the Luna scheme: a two-half face framed at the top,
// left and right, the title centred between the logo's room and the
// caption buttons in the caption text colour, and the glyphs.
TEST_F(Pager, TheCaptionBarPaintsTheLunaFaceTitleAndGlyphs) {
  const TVistaTextBackgroundValues& v = pager->CurrentStyler()->PagerCaption().Values();
  EXPECT_EQ(desk.Pixel(pager, 300, 0), v.BorderColor) << "top border";
  EXPECT_EQ(desk.Pixel(pager, 0, 10), v.BorderColor) << "left border";
  EXPECT_EQ(desk.Pixel(pager, 573, 10), v.BorderColor) << "right border";
  // Row 26 lies in the lower half of the face, so the face has no border along the bottom.
  EXPECT_NE(desk.Pixel(pager, 60, 26), v.BorderColor) << "no bottom border";
  EXPECT_TRUE(Near(desk.Pixel(pager, 60, 1), v.Color)) << "upper half starts at Color";
  EXPECT_TRUE(Near(desk.Pixel(pager, 60, 14), v.ColorMirror)) << "lower half starts at ColorMirror";
  EXPECT_TRUE(Near(desk.Pixel(pager, 60, 26), v.ColorMirrorTo)) << "and ends near ColorMirrorTo";

  // The title's ink: its darkest pixel is the text colour, and its extent
  // is centred on the text area (100 to 516).
  int left = 574, right = -1, bluest = 0;
  for (int y = 1; y < 26; ++y)
    for (int x = 100; x < 516; ++x) {
      const TColor c = desk.Pixel(pager, x, y);
      // The byte at bits 16–23 less the low byte. Pixels where this is 40 or more are counted as
      // title ink.
      const int blue = int((c >> 16) & 0xFF) - int(c & 0xFF);
      if (blue < 40) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      bluest = std::max(bluest, blue);
    }
  ASSERT_GE(right, left) << "no title drawn";
  // The midpoint of the inked span, with right counted inclusively, should be within 3 of 308,
  // which is (100 + 516) / 2.
  EXPECT_NEAR((left + right + 1) / 2.0, 308, 3);
  EXPECT_GT(bluest, 200) << "the title is drawn in the caption text colour (blue)";

  // Each enabled caption button shows its glyph in the text colour.
  auto inked = [&](TAdvGlowButton* b) {
    // Counts the pixels in a button's 16 × 16 square that exactly match the caption text colour.
    int n = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) n += desk.Pixel(pager, b->Left() + x, b->Top() + y) == v.TextColor;
    return n;
  };
  EXPECT_GE(inked(pager->CloseButton()), 12);
  EXPECT_GE(inked(pager->MinButton()), 8);
}

}  // namespace

namespace {

// On an older system the pager continues the rounded outline of an Office
// form in its top corners; on any other form it draws none.
TEST_F(Pager, TheOlderSystemsCornersAreDrawnOnAnOfficeFormOnly) {
  // Forces the pre-Vista drawing path, where the corners are drawn. Setting nullopt at the end
  // returns detection to the system.
  SetVistaOrLaterOverride(false);
  // A form class whose name differs, so the pager on it is not on an Office form.
  struct TOtherForm : TCustomForm {
    using TCustomForm::TCustomForm;
    std::string ClassName() const override { return "TOtherForm"; }
  };
  auto* other = new TOtherForm(&desk.App());
  other->SetBounds(100, 100, 574, 400);
  auto* elsewhere = new TAdvToolBarPager(other);
  elsewhere->SetParent(other);
  other->Show();
  pager->Invalidate();
  desk.Paint();
  const TColor ink = pager->CurrentStyler()->CaptionAppearance().Values().CaptionTextColor;
  // The pager's two top corner pixels take the caption text colour, or black when that colour is
  // white.
  EXPECT_EQ(desk.Pixel(pager, 0, 0), ink == clWhite ? clBlack : ink);
  EXPECT_EQ(desk.Pixel(pager, 573, 0), ink == clWhite ? clBlack : ink);
  // At (3, 0) the pager on the other form must look different from the one on the Office form,
  // which draws its corner line there.
  EXPECT_NE(desk.Pixel(elsewhere, 3, 0), desk.Pixel(pager, 3, 0)) << "a corner line on a form of another kind";
  SetVistaOrLaterOverride(std::nullopt);
}

// The styler's background picture, where the tab row leaves it showing:
// tiled from (1, 1), centred once, or stretched inside a 2-pixel margin.
TEST_F(Pager, TheStylersBackgroundPictureIsTiledCentredOrStretched) {
  TAdvToolBarOfficeStyler styler(nullptr);
  pager->SetToolBarStyler(&styler);
  // The tab row would cover the picture.
  styler.TabAppearance().BackGround().Set(&TGradientBackgroundValues::Color, clNone);
  // A 10 × 10 red picture with one lime pixel at its origin. The lime pixel shows where the
  // picture's first pixel lands.
  TBitmap picture(10, 10);
  picture.Canvas()->Brush()->SetColor(clRed);
  picture.Canvas()->FillRect({0, 0, 10, 10});
  picture.Canvas()->SetPixel(0, 0, clLime);
  picture.EndPainting();
  // The lime pixel sits 2 pixels up and left of the red one checked below, so the point 2 pixels
  // further in is always red.
  styler.SetBackGround(picture);
  const struct {
    TBackGroundDisplay Display;
    TPoint Lime;   // where the picture's first pixel lands below the caption
    TPoint Plain;  // a point the picture does not cover
  } cases[] = {
      {bdTile, {41, 31}, {1, 132}},
      {bdCenter, {282, 61}, {281, 61}},
      {bdStretch, {2, 27}, {1, 60}},
  };
  for (const auto& c : cases) {
    // Each case changes only the display mode and repaints, with the same picture.
    SCOPED_TRACE(c.Display);
    styler.SetValue(&TToolBarStylerValues::BackGroundDisplay, c.Display);
    desk.Paint();
    if (c.Display != bdStretch) {
      EXPECT_EQ(desk.Pixel(pager, c.Lime.X, c.Lime.Y), clLime);
    }
    EXPECT_EQ(desk.Pixel(pager, c.Lime.X + 2, c.Lime.Y + 2), clRed);
    EXPECT_NE(desk.Pixel(pager, c.Plain.X, c.Plain.Y), clRed);
  }
}

}  // namespace

namespace {

// A pager of the main window's size with pages; tabs start at x = 66.
struct PagerTabs : Pager {
  std::vector<TAdvPage*> pages;
  std::vector<std::string> events;

  TAdvPage* AddPage(const std::string& Caption) {
    auto* p = new TAdvPage(form);
    p->SetParent(pager);
    p->SetCaption(Caption);
    pages.push_back(p);
    return p;
  }
  void SetUpPages(std::initializer_list<const char*> Captions) {
    pager->TabSettings().SetStartMargin(62);
    for (const char* c : Captions) AddPage(c);
    pager->SetActivePage(pages[0]);
    // The log handlers are installed after the first page is made active, so that selection is not
    // logged. Entries read "changing from>to" and "change index of count".
    pager->OnChanging = [this](TObject*, int From, int To, bool&) {
      events.push_back("changing " + std::to_string(From) + ">" + std::to_string(To));
    };
    pager->OnChange = [this](TObject*) {
      events.push_back("change " + std::to_string(pager->ActivePageIndex()) + " of " +
                       std::to_string(pager->PageCount()));
    };
    desk.Paint();
  }
  TPoint TabCentre(int I) {
    const TRect r = pager->TabRect(I);
    // A point inside tab I: the middle of its width, 8 pixels below its top.
    return {(r.Left + r.Right) / 2, r.Top + 8};
  }
  void PressAt(TPoint P) {
    desk.MoveTo(pager, P);
    desk.Press();
  }
};

TEST_F(PagerTabs, TheOnlyTabSitsAtTheStartAndItsPageUnderTheTabRow) {
  SetUpPages({"Actions"});
  // 66 is the start margin of 62 plus 4.
  EXPECT_EQ(pager->TabRect(0).Left, 66);
  EXPECT_EQ(pager->TabRect(0).Top, 31);
  // Caption width, a pad of 7 for seven characters, two margins of 4.
  TCanvas& c = *pager->Canvas();
  c.Font()->Assign(&pager->CurrentStyler()->TabAppearance().Font());
  EXPECT_EQ(pager->TabWidth(0), c.TextWidth("Actions") + 7 + 8);
  // The page spans the pager from x 4 to 570 and from the tab row's bottom at 53 to 128.
  EXPECT_EQ(pages[0]->BoundsRect(), (TRect{4, 53, 570, 128}));
  EXPECT_TRUE(pages[0]->Visible());
  // With a tab row of height 0 the page moves up to start right under the caption.
  pager->TabSettings().SetHeight(0);
  EXPECT_EQ(pages[0]->Top(), 27) << "without tabs the page starts under the caption";
}

TEST_F(PagerTabs, APressSelectsATabPressesTheActiveOneAndBesideTheTabsDoesNothing) {
  SetUpPages({"Alpha", "Beta"});
  events.clear();
  // A point in the tab row to the right of every tab: the press selects nothing, marks no tab
  // pressed and fires no event.
  PressAt({pager->TabRect(1).Right + 40, 40});  // in the tab row, beside every tab
  desk.Release();
  EXPECT_EQ(pager->ActivePageIndex(), 0);
  EXPECT_EQ(pager->PressedTab(), -1);
  EXPECT_TRUE(events.empty());

  PressAt(TabCentre(0));
  // Pressing the tab that is already active only shows it pressed until the release, with no
  // change events.
  EXPECT_EQ(pager->PressedTab(), 0) << "the active tab shows its press";
  desk.Release();
  EXPECT_EQ(pager->PressedTab(), -1);

  PressAt(TabCentre(1));
  desk.Release();
  // OnChanging fires with the old and new index before OnChange, which already sees the new active
  // index.
  EXPECT_EQ(events, (std::vector<std::string>{"changing 0>1", "change 1 of 2"}));
  EXPECT_FALSE(pages[0]->Visible());
  EXPECT_TRUE(pages[1]->Visible());
  EXPECT_TRUE(pages[1]->TabAnimation().Timer) << "the click glows";
  // The click glow ends by itself after seven 30 ms steps, and its Glow value goes back to 0.
  desk.Advance(30 * 7);
  EXPECT_FALSE(pages[1]->TabAnimation().Timer) << "and the glow ends by itself";
  EXPECT_EQ(pages[1]->TabAnimation().Glow, 0);
}

TEST_F(PagerTabs, AChangeRefusedByOnChangingLeavesThePage) {
  SetUpPages({"Alpha", "Beta"});
  pager->OnChanging = [](TObject*, int, int, bool& Allow) { Allow = false; };
  events.clear();
  pager->SelectPage(1);
  EXPECT_EQ(pager->ActivePageIndex(), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(PagerTabs, TheHotTabFadesInAndLeavingThePagerDropsAnActiveHotTabAtOnce) {
  SetUpPages({"Alpha", "Beta"});
  desk.MoveTo(pager, TabCentre(1));
  EXPECT_EQ(pager->HotTab(), 1);
  for (int tick = 1; tick <= 5; ++tick) {
    desk.Advance(30);
    // Each 30 ms step raises Hover by 20, so it reaches 100 after five steps.
    EXPECT_EQ(pages[1]->TabAnimation().Hover, 20 * tick);
  }
  desk.MoveTo(pager, {300, 110});  // below the tabs, still in the tab row band
  EXPECT_EQ(pager->HotTab(), -1);
  desk.Advance(30 * 8);
  EXPECT_FALSE(pages[1]->TabAnimation().Timer) << "faded out";

  desk.MoveTo(pager, TabCentre(0));
  EXPECT_EQ(pager->HotTab(), 0);
  desk.MoveTo(form, {300, 300});  // off the pager
  // Leaving the pager drops the active tab's hot state at once, with no fade.
  EXPECT_EQ(pager->HotTab(), -1) << "the active tab drops its hot state at once";
}

TEST_F(PagerTabs, RemovingPagesKeepsEveryIndexInsideTheList) {
  SetUpPages({"Alpha", "Beta", "Gamma"});
  pager->SelectPage(2);
  desk.MoveTo(pager, TabCentre(2));
  ASSERT_EQ(pager->HotTab(), 2);
  // Inside OnChange the pager is already consistent.
  std::vector<std::string> seen;
  pager->OnChange = [&](TObject*) {
    // This handler checks that HotTab and ActivePageIndex are already inside the shorter list when
    // OnChange runs.
    seen.push_back(pager->ActivePage() ? pager->ActivePage()->Caption() : "none");
    EXPECT_LT(pager->HotTab(), pager->PageCount());
    EXPECT_LT(pager->ActivePageIndex(), pager->PageCount());
  };
  // Deleting the active last page selects the next page, wrapping round to Alpha at 0. The hot
  // tab, which was the deleted one, is cleared to −1.
  delete pages[2];
  EXPECT_EQ(pager->PageCount(), 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"Alpha"})) << "the next page after it, wrapping round";
  EXPECT_EQ(pager->ActivePageIndex(), 0);
  EXPECT_EQ(pager->HotTab(), -1);

  pager->SelectPage(1);
  // Deleting a page before the active one shifts its index down from 1 to 0. The same page stays
  // active.
  delete pages[0];  // before the active page
  EXPECT_EQ(pager->ActivePageIndex(), 0);
  EXPECT_EQ(pager->ActivePage(), pages[1]);
  desk.Paint();
}

TEST_F(PagerTabs, TheWheelStepsThroughPagesWithoutWrapping) {
  SetUpPages({"Alpha", "Beta", "Gamma"});
  pages[1]->SetTabEnabled(false);
  // The delta goes in the high word. −120 moves forward, to higher indices; +120 moves back.
  auto wheel = [&](int Delta) {
    return form->Perform(WM_MOUSEWHEEL, Delta << 16, PointToLParam(pager->ClientToScreen({300, 40})));
  };
  EXPECT_EQ(wheel(-120), 1);
  EXPECT_EQ(pager->ActivePageIndex(), 2) << "the disabled tab is skipped";
  wheel(-120);
  EXPECT_EQ(pager->ActivePageIndex(), 2) << "no wrapping";
  wheel(120);
  // Going back from 2 skips the disabled tab 1 as well, and lands on 0.
  EXPECT_EQ(pager->ActivePageIndex(), 0);
}

TEST_F(PagerTabs, TabHintsAndAccelerators) {
  SetUpPages({"&Alpha", "&Beta"});
  pages[0]->SetTabHint("First page");
  pager->SetHint("The pager");
  // Sends CM_HINTSHOW with the pager's hint preset. A nonzero result means the hint was refused. A
  // tab index of −1 points below the tabs, where the pager's own hint applies.
  auto hint = [&](int HintTab) {
    desk.MoveTo(pager, HintTab >= 0 ? TabCentre(HintTab) : TPoint{300, 110});
    THintInfo info;
    info.HintStr = pager->Hint();
    const intptr_t refused = pager->Perform(CM_HINTSHOW, 0, reinterpret_cast<intptr_t>(&info));
    return refused ? std::string("(none)") : info.HintStr;
  };
  pager->ShowTabHint = true;
  EXPECT_EQ(hint(0), "First page");
  EXPECT_EQ(hint(1), "") << "an empty tab hint shows nothing";
  EXPECT_EQ(hint(-1), "The pager");
  pager->ShowTabHint = false;
  EXPECT_EQ(hint(0), "(none)");

  // With the pager a tab stop, CM_DIALOGCHAR 'b' matches the accelerator of "&Beta" and selects
  // it, returning 1. 'z' matches no tab and returns 0.
  pager->SetTabStop(true);
  EXPECT_EQ(pager->Perform(CM_DIALOGCHAR, 'b'), 1);
  EXPECT_EQ(pager->ActivePageIndex(), 1);
  EXPECT_EQ(pager->Perform(CM_DIALOGCHAR, 'z'), 0);
}

TEST_F(PagerTabs, AGroupNamingNoExistingTabDrawsNothingAndClaimsNoTab) {
  SetUpPages({"Actions"});
  TTabGroupItem& tools = pager->TabGroups().Add();
  tools.SetCaption("Tools");
  // The group covers tabs 1 to 2, but only tab 0 exists. It therefore has no rectangle and claims
  // no tab.
  tools.SetTabIndexStart(1);
  tools.SetTabIndexEnd(2);
  EXPECT_EQ(pager->GroupRect(0), NoRect);
  EXPECT_EQ(pager->GroupOfTab(0), -1);
  // A range from −1 to 0 gives tab 0 the group's look, though the group is never drawn.
  tools.SetTabIndexStart(-1);
  tools.SetTabIndexEnd(0);
  EXPECT_EQ(pager->GroupRect(0), NoRect) << "never drawn";
  EXPECT_EQ(pager->GroupOfTab(0), 0) << "but it gives the tab its look";
  tools.SetTabIndexStart(0);
  // With a valid range the group's rectangle starts 2 pixels left of its first tab and at the
  // pager's top.
  EXPECT_EQ(pager->GroupRect(0).Left, pager->TabRect(0).Left - 2);
  EXPECT_EQ(pager->GroupRect(0).Top, 0);
  desk.Paint();
}

TEST_F(PagerTabs, APageCannotGoOnAToolBarAndMovesWithinItsPager) {
  SetUpPages({"Alpha", "Beta", "Gamma"});
  // The order becomes Gamma, Alpha, Beta. Reordering does not change which page is active.
  pages[2]->SetPageIndex(0);
  EXPECT_EQ(pager->Pages(0), pages[2]);
  EXPECT_EQ(pager->ActivePage(), pages[0]) << "the same page stays active";
  // An index past the end leaves Alpha at index 1, where the reorder put it.
  pages[0]->SetPageIndex(7);
  EXPECT_EQ(pages[0]->PageIndex(), 1);
  auto* bar = new TAdvToolBar(form);
  bar->SetParent(pages[0]);
  // Putting a page on a toolbar throws EPlatformError, and the page stays on the pager.
  EXPECT_THROW(pages[1]->SetParent(bar), EPlatformError);
  EXPECT_EQ(pages[1]->Parent(), pager);
}

}  // namespace

namespace {

TEST_F(PagerTabs, TabsThatDoNotFitScrollRunByRun) {
  SetUpPages({"Alpha page", "Beta page", "Gamma page", "Delta page", "Epsilon page", "Zeta page"});
  EXPECT_FALSE(pager->TabScrollButton(true) && pager->TabScrollButton(true)->Visible()) << "they fit";
  // At form width 200 the six tabs no longer fit. The scroller gets a range, and the forward
  // button appears alone at the right end of the tab area.
  form->SetBounds(form->Left(), form->Top(), 200, form->Height());
  ASSERT_GT(pager->TabScroller().Max(), 0);
  auto* forward = pager->TabScrollButton(true);
  ASSERT_TRUE(forward && forward->Visible());
  EXPECT_FALSE(pager->TabScrollButton(false) && pager->TabScrollButton(false)->Visible());
  EXPECT_EQ(forward->BoundsRect().Right, pager->TabAreaRect().Right);
  EXPECT_EQ(forward->Width(), 12);

  int firstShown = -1;
  // One forward click sets the position to 1 and moves a later tab to the start of the tab area.
  // Tab 0 and any others before it now lie to the left of the area.
  desk.Click(forward);
  for (int i = 0; i < pager->PageCount() && firstShown < 0; ++i)
    if (pager->TabRect(i).Left >= pager->TabAreaRect().Left) firstShown = i;
  EXPECT_GT(firstShown, 0);
  EXPECT_EQ(pager->TabScroller().Position(), 1);
  ASSERT_TRUE(pager->TabScrollButton(false));
  EXPECT_TRUE(pager->TabScrollButton(false)->Visible());
  // Once scrolled, a back button appears. Clicking it puts tab 0 back at the tab area's left edge.
  desk.Click(pager->TabScrollButton(false));
  EXPECT_EQ(pager->TabRect(0).Left, pager->TabAreaRect().Left) << "back at the start";
}

}  // namespace

namespace {

// A screen reader's Select or Press on a tab selects its page, and the
// tab row shows it at once.
TEST_F(PagerTabs, ATabChosenByAScreenReaderRepaintsTheTabRow) {
  TAdvToolBarOfficeStyler luna(nullptr);
  luna.SetStyle(bsOffice2007Luna);
  pager->SetToolBarStyler(&luna);
  SetUpPages({"Alpha", "Beta"});
  const TColor selected = luna.TabAppearance().Values().BorderColorSelected;
  const TRect beta = pager->TabRect(1);
  const int mid = (beta.Left + beta.Right) / 2;
  // Before the action, Beta's top edge is not drawn in the selected border colour.
  ASSERT_NE(desk.Pixel(pager, mid, beta.Top), selected);
  // The accessible Press on tab 1 returns true. After one paint, Beta's top edge shows the
  // selected border.
  ASSERT_TRUE(pager->DoAccessibleAction(1, TAccessibleAction::Press));
  desk.Paint();
  EXPECT_EQ(pager->ActivePageIndex(), 1);
  EXPECT_EQ(desk.Pixel(pager, mid, beta.Top), selected);
}

// The active tab in Luna: its selected border along the top, which a press
// replaces by the down border (none in Luna: no frame while pressed).
TEST_F(PagerTabs, TheActiveTabPaintsItsSelectedFrameAndItsPress) {
  TAdvToolBarOfficeStyler luna(nullptr);
  luna.SetStyle(bsOffice2007Luna);
  pager->SetToolBarStyler(&luna);
  SetUpPages({"Actions"});
  const TCustomTabAppearanceValues& a = luna.TabAppearance().Values();
  const TRect r = pager->TabRect(0);
  const int mid = (r.Left + r.Right) / 2;
  EXPECT_EQ(desk.Pixel(pager, mid, r.Top), a.BorderColorSelected);
  // The face just under the border is compared with a wider tolerance of 12, since it is not a
  // flat fill.
  EXPECT_TRUE(Near(desk.Pixel(pager, mid, r.Top + 2), a.ColorSelected, 12)) << "the selected face";
  // The test depends on Luna having no down border. A press should then remove the top frame, and
  // the release should bring it back.
  ASSERT_EQ(a.BorderColorDown, clNone);
  PressAt(TabCentre(0));
  desk.Paint();
  EXPECT_NE(desk.Pixel(pager, mid, r.Top), a.BorderColorSelected) << "no frame while pressed";
  desk.Release();
  desk.Paint();
  EXPECT_EQ(desk.Pixel(pager, mid, r.Top), a.BorderColorSelected);
}

}  // namespace

namespace {

// The hint machinery finds a control's Office hint by the name
// "OfficeHint": the pager, a page and a toolbar each publish their own.
TEST_F(PagerTabs, ThePagerAPageAndAToolBarEachPublishTheirOwnOfficeHint) {
  SetUpPages({"Actions"});
  auto* bar = new TAdvToolBar(form);
  bar->SetParent(pages[0]);
  pager->SetShowHint(true);
  struct Case {
    const char* name;
    TControl* control;
    std::function<void(const TAdvHintInfo*)> set;
  };
  const Case cases[] = {
      {"pager", pager, [&](const TAdvHintInfo* H) { pager->SetOfficeHint(H); }},
      {"page", pages[0], [&](const TAdvHintInfo* H) { pages[0]->SetOfficeHint(H); }},
      {"toolbar", bar, [&](const TAdvHintInfo* H) { bar->SetOfficeHint(H); }},
  };
  for (const Case& c : cases) {
    // Each control gets a hint whose Title is its case name. Reading back the wrong control's hint
    // would show a different title.
    TAdvHintInfo info;
    info.Title = c.name;
    c.set(&info);
  }
  for (const Case& c : cases) {
    auto* published = dynamic_cast<TAdvHintInfo*>(c.control->PublishedObject("OfficeHint"));
    ASSERT_NE(published, nullptr) << c.name;
    EXPECT_EQ(published->Title, c.name);
    // The hint controller finds each control as its own hint control, through the hint that
    // control publishes.
    EXPECT_EQ(THintController::FindHintControl(c.control), c.control) << c.name;
  }
}

}  // namespace
