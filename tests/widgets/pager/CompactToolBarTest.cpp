// A page toolbar made compact: its face in the page's row, the window the
// face opens with the toolbar's controls on its clone, the colours of the
// glow buttons there, every way the window closes, the controls coming
// back when the page widens, the keys inside, and key tips reaching into
// the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "MainBand.h"
#include "core/TStream.h"
#include "desktop/HeadlessDesktop.h"
#include "draw/TAdvToolBarOfficeStyler.h"
#include "glowbutton/TAdvGlowButton.h"
#include "graphics/TBitmap.h"
#include "keytip/TShortCutHintWindow.h"
#include "os/TFakeBeepService.h"
#include "pager/TAdvPage.h"
#include "pager/TAdvToolBar.h"
#include "pager/TAdvToolBarForm.h"
#include "pager/TAdvToolBarPager.h"
#include "pager/TCompactButton.h"
#include "pager/TCompactWindow.h"
#include "picture/TGDIPPicture.h"
#include "ui/Messages.h"
#include "ui/TApplication.h"

namespace {

bool Near(TColor Actual, TColor Expected, int Tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(((Actual >> shift) & 0xFF) - ((Expected >> shift) & 0xFF)) > Tolerance) return false;
  return true;
}

bool Dark(TColor C) { return (C & 0xFF) + ((C >> 8) & 0xFF) + ((C >> 16) & 0xFF) < 240; }

// The main window's page at its full 574 pixels: the Luna pager, the two
// toolbars (348 and 197 wide) with their glow buttons in the main
// window's places and tab orders, and a second page.
struct Compact : MainBand {
  TAdvToolBarOfficeStyler* styler = nullptr;
  TAdvPage* other = nullptr;
  // The last button clicked.
  TAdvGlowButton* clicked = nullptr;

  void SetUp() override {
    // The styler belongs to the form, which the band makes first.
    BuildBand([this] {
      styler = new TAdvToolBarOfficeStyler(form);
      styler->SetStyle(bsOffice2007Luna);
      pager->SetToolBarStyler(styler);
    });
    for (TAdvToolBar* t : {bar1, bar12}) {
      t->SetToolBarStyler(styler);
      t->SetCaption(t->Name());
      t->SetCaptionPosition(cpBottom);
      t->SetCaptionAlignment(taCenter);
      t->SetShowCaption(true);
      t->SetShowRightHandle(false);
    }
    for (TAdvGlowButton* b : {refresh, kill, help, close, internet}) b->OnClick = [this, b](TObject*) { clicked = b; };
    other = NewPage("Other", "O");
    form->Show();
    desk.Paint();
  }

  // The form's width: 500 makes the Information toolbar compact, 300 both.
  void Narrow(int Width) {
    form->SetBounds(form->Left(), form->Top(), Width, form->Height());
    desk.Paint();
  }
  // A press and release on the compact face, and the round after it.
  void ClickFace(TAdvToolBar* T) {
    desk.Click(T, {22, 20});
    desk.Paint();
  }
  bool Open(TAdvToolBar* T) { return T->CompactWindow() && T->CompactWindow()->Visible(); }
};

TEST_F(Compact, TheFaceShowsTheCompactCaptionUnderItsPictureAndADropDownPartAlongItsBottom) {
  TBitmap red(16, 16);
  red.Canvas()->Brush()->SetColor(clRed);
  red.Canvas()->FillRect({0, 0, 16, 16});
  // A BMP picture leaves out its bottom-left pixel's colour.
  red.Canvas()->SetPixel(0, 15, clWhite);
  TMemoryStream bytes;
  red.SaveToStream(bytes);
  bytes.SetPosition(0);
  TGDIPPicture picture;
  picture.LoadFromStream(bytes);
  bar12->SetCompactPicture(&picture);
  bar12->SetCompactCaption("Info");
  Narrow(500);
  ASSERT_TRUE(bar12->Compact());
  EXPECT_EQ(bar12->BoundsRect(), TRect::Bounds(bar12->Left(), 3, 45, 69));
  TCompactButton* face = bar12->CompactButton();
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Parent(), bar12);
  EXPECT_EQ(face->BoundsRect(), TRect::Bounds(0, 0, 45, 69));
  EXPECT_EQ(bar12->ControlCount(), 1) << "the face is all the toolbar holds";

  // The picture in the middle column; the caption's dark text below it,
  // above the drop-down part (its bottom 13 rows).
  int pictureBottom = -1, textTop = -1;
  for (int y = 0; y < 56; ++y)
    for (int x = 2; x < 43; ++x) {
      const TColor c = desk.Pixel(bar12, x, y);
      if (c == clRed) pictureBottom = y;
      else if (Dark(c) && pictureBottom >= 0 && textTop < 0 && y > pictureBottom) textTop = y;
    }
  EXPECT_GE(pictureBottom, 0) << "no picture";
  EXPECT_EQ(desk.Pixel(bar12, 22, pictureBottom), clRed) << "centred";
  EXPECT_GT(textTop, pictureBottom) << "no caption under the picture";
  // The arrow: 5 pixels wide at x = (45 - 5) div 2, on row 56 + (13 - 3)
  // div 2 + 1, its tip two rows further down.
  EXPECT_EQ(desk.Pixel(bar12, 20, 62), clBlack);
  EXPECT_EQ(desk.Pixel(bar12, 24, 62), clBlack);
  EXPECT_EQ(desk.Pixel(bar12, 22, 64), clBlack);
  // The face's top half: Luna's compact glow colour.
  EXPECT_TRUE(Near(desk.Pixel(bar12, 22, 3), 0xEEDBC8, 24)) << std::hex << desk.Pixel(bar12, 22, 3);
}

TEST_F(Compact, APressOnTheFaceOpensTheWindowUnderItWithTheToolBarsControlsOnTheClone) {
  Narrow(500);
  ASSERT_TRUE(bar12->Compact());
  TCompactWindow* window = bar12->CompactWindow();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(window->Name(), "AdvToolBar12_CompactWindow");
  TAdvToolBar* clone = window->ToolBar();
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->Name(), "AdvToolBar12_SelfClone");
  EXPECT_EQ(clone->CompactHost(), bar12);
  EXPECT_EQ(internet->Parent(), clone) << "the controls move when the toolbar goes compact";

  ClickFace(bar12);
  ASSERT_TRUE(window->Visible());
  const TPoint under = bar12->ClientToScreen({0, 69});
  EXPECT_EQ(window->BoundsRect(), TRect::Bounds(under.X, under.Y, 197, 69));
  EXPECT_EQ(clone->BoundsRect(), TRect::Bounds(0, 0, 197, 69));
  EXPECT_EQ(internet->BoundsRect(), TRect::Bounds(2, 2, 193, 48));
  const auto* info = desk.Host().Info(window->HostWindow());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Params.Kind, hwkFrameless);
  EXPECT_TRUE(info->Params.DropShadow);
  EXPECT_EQ(info->Params.Transient, form->HostWindow()) << "kept above the form";
  EXPECT_EQ(desk.Host().ActiveWindow(), window->HostWindow());
  EXPECT_EQ(Windows().Focus(), internet) << "the clone's first control";
  // The whole toolbar shows there: its caption band along the bottom.
  EXPECT_TRUE(Near(desk.Pixel(clone, 10, 60), styler->CaptionAppearance().Values().CaptionColor, 24));
}

TEST_F(Compact, GlowButtonsThereTakeTheCompactGlowColoursAndGiveThemBackWhenRestored) {
  // Without a style code the appearances reach the buttons unchanged.
  styler->SetStyle(bsCustom);
  TStylerGlowValues glow = styler->GlowButtonAppearance().Values(), compact = glow;
  glow.Normal.Color = glow.Normal.ColorTo = glow.Normal.ColorMirror = glow.Normal.ColorMirrorTo = 0x00C000;
  compact.Normal.Color = compact.Normal.ColorTo = compact.Normal.ColorMirror = compact.Normal.ColorMirrorTo = 0xC00000;
  styler->GlowButtonAppearance().SetSilently(glow);
  styler->CompactGlowButtonAppearance().SetSilently(compact);
  styler->NotifyControls(tcGlowButtons);
  Narrow(500);
  EXPECT_TRUE(Near(desk.Pixel(bar12, 22, 10), 0xC00000, 8)) << "the face";
  ClickFace(bar12);
  ASSERT_TRUE(Open(bar12));
  EXPECT_EQ(internet->Appearance()->Color(), 0xC00000);
  EXPECT_TRUE(Near(desk.Pixel(internet, 96, 10), 0xC00000, 8)) << std::hex << desk.Pixel(internet, 96, 10);
  Narrow(574);
  EXPECT_EQ(internet->Appearance()->Color(), 0x00C000);
  EXPECT_TRUE(Near(desk.Pixel(internet, 96, 10), 0x00C000, 8));
}

TEST_F(Compact, TheWindowClosesAsAPopUpDoes) {
  TForm* elsewhere = nullptr;
  struct Case {
    const char* Name;
    std::function<void()> Close;
    // The form gets the activation back.
    bool FormActive;
  };
  const Case cases[] = {
      {"a press on the form beside it", [&] { desk.Click(page, {page->Width() - 5, 40}); }, true},
      {"a press on the face again", [&] { ClickFace(bar12); }, true},
      {"Escape", [&] { desk.Key(VK_ESCAPE); }, true},
      {"Alt", [&] { desk.Key(VK_MENU); }, true},
      {"F10", [&] { desk.Key(VK_F10); }, true},
      {"a click on a button in it", [&] { desk.Click(internet); }, true},
      {"another window activated",
       [&] {
         elsewhere = new TForm(&desk.App());
         elsewhere->SetBounds(900, 600, 100, 100);
         elsewhere->Show();
       },
       false},
      {"the toolbar hidden", [&] { bar12->SetVisible(false); }, true},
      {"the toolbar disabled", [&] { bar12->SetEnabled(false); }, true},
      {"its tab hidden", [&] { page->SetTabVisible(false); }, true},
      {"another page chosen", [&] { pager->SetActivePage(other); }, true},
      {"the form moved", [&] { form->SetBounds(form->Left() + 10, form->Top(), form->Width(), form->Height()); }, true},
      {"the page widened", [&] { Narrow(574); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Narrow(500);
    ClickFace(bar12);
    ASSERT_TRUE(Open(bar12));
    TWeak<TCompactWindow> window = bar12->CompactWindow();
    clicked = nullptr;
    c.Close();
    desk.Paint();
    EXPECT_FALSE(window && window->Visible());
    EXPECT_EQ(Windows().ActiveForm() == form, c.FormActive);
    EXPECT_EQ(Windows().CaptureControl(), nullptr);
    if (std::string(c.Name) == "a click on a button in it") {
      EXPECT_EQ(clicked, internet);
    }
    // Back to the start.
    delete elsewhere;
    elsewhere = nullptr;
    bar12->SetVisible(true);
    bar12->SetEnabled(true);
    page->SetTabVisible(true);
    pager->SetActivePage(page);
    form->SetBounds(100, 100, 574, 400);
    desk.App().Windows().ActivateForm(form);
    desk.Paint();
  }
}

TEST_F(Compact, WideningGivesTheControlsBackAsTheyWereAndFreesTheWindow) {
  Narrow(300);
  ASSERT_TRUE(bar1->Compact() && bar12->Compact());
  ClickFace(bar1);
  ASSERT_TRUE(Open(bar1));
  TWeak<TCompactWindow> window = bar1->CompactWindow();
  desk.Key(VK_ESCAPE);
  Narrow(574);
  EXPECT_FALSE(bar1->Compact());
  EXPECT_FALSE(window) << "freed at loop level";
  EXPECT_EQ(bar1->CompactWindow(), nullptr);
  ASSERT_EQ(bar1->ControlCount(), 4);
  const TAdvGlowButton* order[] = {refresh, kill, help, close};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bar1->Controls(i), order[i]) << i;
  EXPECT_EQ(kill->BoundsRect(), TRect::Bounds(90, 5, 81, 45));
  EXPECT_EQ(kill->TabOrder(), 0);
  EXPECT_EQ(refresh->TabOrder(), 1);
  EXPECT_EQ(close->TabOrder(), 2);
  EXPECT_EQ(help->TabOrder(), 3);
  EXPECT_FALSE(bar1->CompactButton()->Visible());
  // The page's key hook is back: Right from Kill goes on along the tab
  // order, and past Help to the next toolbar.
  kill->SetFocus();
  desk.Key(VK_RIGHT);
  EXPECT_EQ(Windows().Focus(), refresh);
  help->SetFocus();
  desk.Key(VK_RIGHT);
  EXPECT_EQ(Windows().Focus(), internet);
}

TEST_F(Compact, KeysOpenTheWindowMoveInsideItAndPushItsButtons) {
  Narrow(300);
  for (uint16_t key : {uint16_t(VK_RETURN), uint16_t(VK_SPACE), uint16_t(VK_F4)}) {
    SCOPED_TRACE(key);
    bar1->CompactButton()->SetFocus();
    desk.Key(key, key == VK_SPACE ? U" " : U"");
    desk.Paint();
    ASSERT_TRUE(Open(bar1));
    EXPECT_EQ(Windows().Focus(), kill) << "tab order 0 first";
    desk.Key(VK_ESCAPE);
    desk.Paint();
    EXPECT_FALSE(Open(bar1));
    EXPECT_EQ(Windows().Focus(), bar1->CompactButton()) << "the focus comes back";
  }
  desk.Key(VK_RETURN);
  desk.Key(VK_RIGHT);
  EXPECT_EQ(Windows().Focus(), refresh);
  desk.Key(VK_LEFT);
  desk.Key(VK_LEFT);
  EXPECT_EQ(Windows().Focus(), help) << "round to the last of the window, not to another toolbar";
  desk.Key(VK_RETURN);
  desk.Paint();
  EXPECT_EQ(clicked, help);
  EXPECT_FALSE(Open(bar1));
  EXPECT_EQ(Windows().ActiveForm(), form);
}

TEST_F(Compact, KeyTipsDescendIntoTheWindowAndEscapeClimbsBack) {
  Narrow(300);
  bar1->CompactButton()->SetShortCutHint("ZA");
  kill->SetShortCutHint("K");
  refresh->SetShortCutHint("R");
  TapAlt();
  desk.Type('w');
  ASSERT_TRUE(page->ToolBarKeyTipsShowing());
  ASSERT_TRUE(bar1->CompactButton()->KeyTip());
  EXPECT_TRUE(bar1->CompactButton()->KeyTip()->Visible());
  desk.Type('z');
  desk.Type('a');
  ASSERT_TRUE(Open(bar1));
  TCompactWindow* window = bar1->CompactWindow();
  EXPECT_TRUE(window->KeyTipsShowing());
  EXPECT_FALSE(page->ToolBarKeyTipsShowing());
  ASSERT_TRUE(kill->KeyTip() && kill->KeyTip()->Visible());
  // Centred on the button's top edge, as every tip at shpTop.
  const TShortCutHintWindow* tip = kill->KeyTip();
  const TPoint at = kill->ClientToScreen({0, 0});
  EXPECT_EQ(tip->BoundsRect().TopLeft(), (TPoint{at.X + (81 - tip->Width()) / 2, at.Y - tip->Height() / 2}));
  EXPECT_EQ(Windows().CaptureControl(), window);

  desk.Key(VK_ESCAPE);
  desk.Paint();
  EXPECT_FALSE(Open(bar1));
  EXPECT_TRUE(page->ToolBarKeyTipsShowing()) << "back to the page's tips";
  EXPECT_EQ(Windows().Focus(), bar1->CompactButton());

  desk.Type('z');
  desk.Type('a');
  ASSERT_TRUE(Open(bar1));
  desk.Type('x');
  EXPECT_EQ(beep.Count(), 1) << "a letter that begins no tip";
  EXPECT_FALSE(window->KeyTipsShowing());
  EXPECT_TRUE(Open(bar1)) << "the window stays";
  EXPECT_EQ(Windows().CaptureControl(), nullptr);

  window->ShowKeyTips();
  desk.Type('k');
  desk.Paint();
  EXPECT_EQ(clicked, kill);
  EXPECT_FALSE(Open(bar1));
  EXPECT_FALSE(kill->KeyTip()->Visible());
  EXPECT_EQ(Windows().CaptureControl(), nullptr);
}

TEST_F(Compact, FreeingTheToolBarWithItsWindowOpenLeavesNoWindowBehind) {
  Narrow(500);
  ClickFace(bar12);
  ASSERT_TRUE(Open(bar12));
  TWeak<TCompactWindow> window = bar12->CompactWindow();
  const THostWindow host = window->HostWindow();
  delete bar12;
  desk.Paint();
  EXPECT_FALSE(window);
  EXPECT_EQ(desk.Host().Info(host), nullptr);
  EXPECT_EQ(Windows().ActiveForm(), form);
}

}  // namespace
