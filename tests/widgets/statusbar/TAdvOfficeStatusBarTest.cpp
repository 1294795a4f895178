// The Office status bar: where its panels lie, the clock on an injected
// clock, repainting only the panel whose text changed, button panels, the
// styler's looks, the gauge, path shortening and the edges that let the
// form's sizing through.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "desktop/HeadlessDesktop.h"
#include "os/TFakeShell.h"
#include "core/TStringList.h"
#include "draw/TAdvOfficeStatusBarOfficeStyler.h"
#include "graphics/SystemFonts.h"
#include "graphics/TBitmap.h"
#include "graphics/TFont.h"
#include "hint/TAdvHintInfo.h"
#include "statusbar/PanelText.h"
#include "statusbar/StatusPanelGeometry.h"
#include "statusbar/TAdvOfficeStatusBar.h"
#include "Resources.h"
#include "core/TStream.h"
#include "draw/IOfficeFormFrame.h"
#include "os/SystemInfo.h"
#include "picture/TGDIPPicture.h"
#include "picture/TPictureContainer.h"
#include "ui/Messages.h"
#include "ui/THintInfo.h"
#include "ui/TCustomForm.h"
#include "ui/TCustomImageList.h"

namespace {

bool Near(TColor A, TColor B, int Tolerance = 8) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((A >> shift) & 0xFF) - int((B >> shift) & 0xFF)) > Tolerance) return false;
  return true;
}

TEST(StatusPanelGeometry, PanelsKeepOffTheOuterEdgesAndTheLastRunsToTheEnd) {
  struct Case {
    const char* Name;
    std::vector<int> Widths;
    int Stretch, W;
    std::vector<std::pair<int, int>> Spans;
  };
  const Case cases[] = {
      {"main window", {150, 200, 50}, -1, 574, {{1, 150}, {150, 350}, {350, 574}}},
      {"stretch the middle", {150, 200, 50}, 1, 574, {{1, 150}, {150, 524}, {524, 574}}},
      {"a stretch index past the panels", {100, 473}, 5, 574, {{1, 100}, {100, 574}}},
      {"too narrow to stretch", {150, 200}, 0, 100, {{1, 0}, {1, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TRect> rects = PanelRects(c.Widths, c.Stretch, c.W, 19);
    ASSERT_EQ(rects.size(), c.Spans.size());
    for (size_t i = 0; i < rects.size(); ++i) {
      EXPECT_EQ(std::make_pair(rects[i].Left, rects[i].Right), c.Spans[i]) << i;
      EXPECT_EQ(rects[i].Top, 0);
      EXPECT_EQ(rects[i].Bottom, 18);
    }
  }
}

TEST(StatusPanelGeometry, AGaugeWithAnEmptyOrReversedRangeIsEmptyAndThePositionIsKeptInside) {
  EXPECT_EQ(GaugePercent(0, 100, 95), 95);
  EXPECT_EQ(GaugePercent(10, 10, 10), 0);
  EXPECT_EQ(GaugePercent(100, 0, 50), 0);
  EXPECT_EQ(GaugePercent(0, 100, 400), 100);
  EXPECT_EQ(GaugePercent(0, 100, -4), 0);
  EXPECT_EQ(GaugePercent(-2147483647, 2147483647, 0), 50);
  EXPECT_EQ(GaugeFill(-5, 50), 0);
  EXPECT_EQ(GaugeFill(200, 150), 200);
}

TEST(PanelText, PathsLoseFoldersFromTheFrontThenTheDrive) {
  const std::string path = "C:\\Program Files\\Tolvaris\\morvane.exe";
  const struct {
    size_t Room;
    std::string Expected;
  } cases[] = {
      {100, path},
      {34, "C:\\...\\Tolvaris\\morvane.exe"},
      {22, "C:\\...\\morvane.exe"},
      {17, "...\\morvane.exe"},
      {5, "morvane.exe"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortenPath(path, [&](const std::string& s) { return s.size() <= c.Room; }), c.Expected) << c.Room;
  EXPECT_EQ(ShortenPath("plain", [](const std::string&) { return false; }), "plain");
}

// The main window's bar: three dark panels in the Luna colours.
struct StatusBar : ::testing::Test {
  HeadlessDesktop desk;
  TForm* form = nullptr;
  TAdvOfficeStatusBar* bar = nullptr;
  TAdvOfficeStatusBarOfficeStyler* styler = nullptr;

  void SetUp() override {
    form = new TForm(&desk.App());
    form->SetBorderStyle(bsSingle);
    form->SetBounds(100, 100, 574, 200);
    styler = new TAdvOfficeStatusBarOfficeStyler(form);
    styler->SetStyle(psOffice2007Luna);
    bar = new TAdvOfficeStatusBar(form);
    bar->SetParent(form);
    bar->SetStyler(styler);
    const struct {
      TAdvOfficeStatusPanelStyle Style;
      int Width;
      TAlignment Alignment;
    } panels[] = {{psHTML, 150, taLeftJustify}, {psText, 200, taCenter}, {psTime, 50, taCenter}};
    for (const auto& p : panels) {
      TAdvOfficeStatusPanel& panel = bar->AddPanel();
      panel.SetStyle(p.Style);
      panel.SetWidth(p.Width);
      panel.SetAlignment(p.Alignment);
      panel.SetAppearanceStyle(psDark);
    }
    bar->Panels(2).SetTimeFormat("h:mm:sampm");
    form->Show();
    desk.Paint();
  }
  // The tests' handlers write to their locals: none may run once a test's
  // body has ended (the form's end takes the mouse off the bar, which
  // leaves the anchor under it).
  void TearDown() override {
    bar->OnAnchorEnter = nullptr;
    bar->OnAnchorExit = nullptr;
    bar->OnAnchorClick = nullptr;
    bar->OnPanelClick = nullptr;
  }
};

TEST_F(StatusBar, TheClockShowsTheInjectedTimeAndRepaintsOnlyItsPanel) {
  const struct {
    int Hour, Minute, Second;
    const char* Expected;
  } cases[] = {{15, 29, 2, "3:29:2PM"}, {0, 0, 0, "12:00:0AM"}, {12, 5, 9, "12:05:9PM"}, {9, 7, 30, "9:07:30AM"}};
  for (const auto& c : cases) {
    TSystemTime t;
    t.Hour = c.Hour;
    t.Minute = c.Minute;
    t.Second = c.Second;
    desk.WallClock().Set(t);
    desk.Advance(TAdvOfficeStatusBar::TickInterval);
    EXPECT_EQ(bar->Panels(2).Text(), c.Expected);
  }
  desk.Paint();
  // The same second again: nothing to repaint; the next one: the clock's
  // panel alone.
  bar->Tick();
  EXPECT_TRUE(bar->UpdateRegion().IsEmpty());
  TSystemTime t;
  t.Hour = 9;
  t.Minute = 7;
  t.Second = 31;
  desk.WallClock().Set(t);
  bar->Tick();
  EXPECT_EQ(bar->UpdateRegion().BoundingRect(), bar->PanelRect(2));
}

TEST_F(StatusBar, PanelsPaintTheStylersDarkLookAndTheTopLine) {
  const statusbar::TVistaBackgroundValues& dark = styler->PanelAppearanceDark().Values();
  EXPECT_EQ(desk.Pixel(bar, 300, 0), styler->BorderColor()) << "the top line";
  EXPECT_TRUE(Near(desk.Pixel(bar, 300, 1), dark.Color)) << "the upper half starts at Color";
  EXPECT_TRUE(Near(desk.Pixel(bar, 300, 9), dark.ColorMirror)) << "the lower half at ColorMirror";
  EXPECT_NE(desk.Pixel(bar, 150, 5), dark.Color) << "the separator";
  styler->SetBorderColor(clNone);
  desk.Paint();
  EXPECT_EQ(desk.Pixel(bar, 300, 0), clWhite) << "the top line still shows: no colour blends as white";
  EXPECT_TRUE(Near(desk.Pixel(bar, 300, 17), dark.ColorMirrorTo, 12))
      << "without a border the panels keep their full height";
}

// The bar's font is the system's hint font, and follows the system's
// settings while UseSystemFont holds.
TEST_F(StatusBar, TheFontIsTheSystemsHintFontRenewedWhenTheSettingsChange) {
  TFont hint;
  AssignSystemHintFont(hint);
  EXPECT_TRUE(bar->UseSystemFont());
  EXPECT_FALSE(bar->ParentFont());
  EXPECT_EQ(bar->Font()->Name(), hint.Name());
  EXPECT_EQ(bar->Font()->Height(), hint.Height());
  bar->Font()->SetName("DejaVu Sans");
  desk.Host().ChangeSettings();
  EXPECT_EQ(bar->Font()->Name(), hint.Name()) << "renewed";
  bar->SetUseSystemFont(false);
  bar->Font()->SetName("DejaVu Sans");
  desk.Host().ChangeSettings();
  EXPECT_EQ(bar->Font()->Name(), "DejaVu Sans") << "kept: the bar's own font";
  bar->SetParentFont(true);
  bar->SetUseSystemFont(true);
  EXPECT_FALSE(bar->ParentFont());
  EXPECT_EQ(bar->Font()->Name(), hint.Name());
}

// The version panel's text shows whole: the renderer lays its first line
// out even where the panel's content is lower than the line, and nothing
// cuts it but the bar's own edge.
TEST_F(StatusBar, TheVersionPanelShowsItsTextWhole) {
  const std::string version = "Version 2.0.0.0 Build 2";
  // The rows of dark ink in a rectangle of a canvas.
  auto inkRows = [](TCanvas& C, const TRect& R) {
    std::pair<int, int> rows{INT_MAX, -1};
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x)
        if (GetRValue(C.Pixel(x, y)) < 0x60) rows = {std::min(rows.first, y), std::max(rows.second, y)};
    return rows;
  };
  bar->Panels(0).SetText(version);
  desk.Paint();
  TBitmap shot(bar->Width(), bar->Height());
  for (int y = 0; y < bar->Height(); ++y)
    for (int x = 0; x < 150; ++x) shot.Canvas()->SetPixel(x, y, desk.Pixel(bar, x, y));
  const auto painted = inkRows(*shot.Canvas(), {1, 1, 150, bar->Height() - 1});
  TBitmap reference(200, 60);
  reference.Canvas()->Brush()->SetColor(clWhite);
  reference.Canvas()->FillRect({0, 0, 200, 60});
  reference.Canvas()->Font()->Assign(bar->Font());
  reference.Canvas()->Font()->SetColor(clBlack);
  reference.Canvas()->TextOut(5, 10, version);
  const auto whole = inkRows(*reference.Canvas(), {0, 0, 200, 60});
  ASSERT_GE(painted.second, painted.first);
  EXPECT_EQ(painted.second - painted.first, whole.second - whole.first) << "rows " << painted.first << " to "
                                                                        << painted.second;
}

// Before Vista, on an Office form, the bar finishes the form's rounded
// bottom corners in the styler's border colour, or without one in the
// form's outline colour (black for white).
TEST_F(StatusBar, OnAnOfficeFormBeforeVistaTheBottomCornersAreFinished) {
  class TOfficeForm : public TForm, public IOfficeFormFrame {
   public:
    using TForm::TForm;
    TColor OutlineColor() const override { return outline; }
    TColor outline = clRed;
  };
  auto* office = new TOfficeForm(&desk.App());
  office->SetBorderStyle(bsSingle);
  office->SetBounds(100, 300, 300, 100);
  bar->SetParent(office);
  office->Show();
  SetVistaOrLaterOverride(false);
  const int W = bar->Width(), H = bar->Height();
  // Pixels only the corners paint: the second column and row from each
  // bottom corner.
  const TPoint corners[] = {{1, H - 3}, {2, H - 2}, {W - 2, H - 3}, {W - 3, H - 2}};
  const struct {
    const char* Name;
    TColor Border, Outline, Expected;
  } cases[] = {{"the border colour", 0x00A000, clRed, 0x00A000},
               {"no border: the outline's colour", clNone, clRed, clRed},
               {"a white outline draws black", clNone, clWhite, clBlack}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    styler->SetBorderColor(c.Border);
    office->outline = c.Outline;
    bar->Invalidate();
    desk.Paint();
    for (TPoint p : corners) EXPECT_EQ(desk.Pixel(bar, p.X, p.Y), c.Expected) << p.X << "," << p.Y;
  }
  SetVistaOrLaterOverride(true);
  bar->Invalidate();
  desk.Paint();
  for (TPoint p : corners) EXPECT_NE(desk.Pixel(bar, p.X, p.Y), clBlack) << "from Vista on the form is square";
  SetVistaOrLaterOverride(std::nullopt);
}

// Markup pictures come from the container while it lives; a freed
// container is forgotten and its pictures leave the panel.
TEST_F(StatusBar, AFreedPictureContainerIsForgotten) {
  auto* pictures = new TPictureContainer(form);
  TMemoryStream bytes(FindResource("hint_help.bmp"));
  pictures->Add("help")->LoadFromStream(bytes);
  bar->SetPictureContainer(pictures);
  bar->Panels(1).SetStyle(psHTML);
  bar->Panels(1).SetText("<IMG SRC=\"help\">");
  desk.Paint();
  TBitmap picture;
  TMemoryStream again(FindResource("hint_help.bmp"));
  picture.LoadFromStream(again);
  // The content starts 2 in from the panel (4 past the separator), then
  // the markup's offsets and its 1-pixel line start; the picture's upper
  // half lies well inside the panel.
  const TPoint at{bar->PanelRect(1).Left + 2 + 2 + 1, 1 + 2 + 2};
  auto shows = [&] {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x)
        if (const TColor c = picture.Canvas()->Pixel(x, y); c != clFuchsia && desk.Pixel(bar, at.X + x, at.Y + y) != c)
          return false;
    return true;
  };
  EXPECT_TRUE(shows());
  delete pictures;
  EXPECT_EQ(bar->PictureContainer(), nullptr);
  desk.Paint();
  EXPECT_FALSE(shows());
}

// The application's status hint (the long part of the hint under the
// mouse) reaches OnHint, unless the application has a handler of its own.
TEST_F(StatusBar, TheApplicationsStatusHintReachesOnHint) {
  auto* hinted = new TCustomControl(form);
  hinted->SetParent(form);
  hinted->SetBounds(10, 10, 80, 40);
  hinted->SetHint("Refresh|Refresh the process listing");
  desk.App().Windows().ActivateForm(form);
  std::vector<std::string> shown;
  bar->OnHint = [&](TObject* Sender) {
    EXPECT_EQ(Sender, bar);
    shown.push_back(desk.App().Hint());
  };
  desk.MoveTo(hinted, {5, 5});
  desk.MoveTo(form, {300, 100});
  EXPECT_EQ(shown, (std::vector<std::string>{"Refresh the process listing", ""}));

  int applicationHints = 0;
  desk.App().OnHint = [&](TObject*) { ++applicationHints; };
  desk.MoveTo(hinted, {5, 5});
  EXPECT_EQ(applicationHints, 1);
  EXPECT_EQ(shown.size(), 2u) << "the application's own handler takes it";
  desk.App().OnHint = nullptr;
  bar->OnHint = nullptr;
}

TEST_F(StatusBar, AButtonPanelShowsItsDownLookWhilePressed) {
  bar->Panels(1).SetButton(true);
  int clicked = -2;
  bar->OnPanelClick = [&](TObject*, int Index) { clicked = Index; };
  desk.MoveTo(bar, {250, 8});
  EXPECT_EQ(bar->HotPanel(), 1);
  desk.Press();
  EXPECT_EQ(clicked, 1);
  desk.Paint();
  EXPECT_EQ(bar->DownPanel(), 1);
  const statusbar::TVistaBackgroundValues& dark = styler->PanelAppearanceDark().Values();
  EXPECT_EQ(desk.Pixel(bar, 250, 1), dark.BorderColorDown) << "framed in the down border";
  EXPECT_TRUE(Near(desk.Pixel(bar, 250, 2), dark.ColorDown, 12)) << "filled from the down colour";
  desk.Release();
  desk.Paint();
  EXPECT_EQ(bar->DownPanel(), -1);
  EXPECT_NE(desk.Pixel(bar, 250, 1), dark.BorderColorDown);
  desk.MoveTo(form, {10, 10});
  EXPECT_EQ(bar->HotPanel(), -1) << "leaving the bar releases it";
}

TEST_F(StatusBar, TheSizeGripsDotsAreTheDarkColourHalfWhiteUnderWhiteHighlights) {
  form->SetBorderStyle(bsSizeable);
  bar->Invalidate();  // the form's new border repaints nothing by itself
  desk.Paint();
  // The grip's rectangle starts 18 pixels from the right; its lowest row of
  // dots lies 4 rows over the bottom row (b = 18).
  const int g = 574 - 18, b = 18;
  for (const TPoint d : {TPoint{5, b - 4}, TPoint{9, b - 4}, TPoint{13, b - 4}, TPoint{9, b - 8}, TPoint{13, b - 8},
                         TPoint{13, b - 12}}) {
    SCOPED_TRACE(testing::Message() << d.X << "," << d.Y);
    // Luna's dark Color 0xF8DCC5 blended half with white.
    EXPECT_TRUE(Near(desk.Pixel(bar, g + d.X + 1, d.Y + 1), 0xFCEEE2, 1)) << "the dot";
    EXPECT_EQ(desk.Pixel(bar, g + d.X - 1, d.Y - 1), clWhite) << "its highlight, one pixel up and left";
  }
}

TEST_F(StatusBar, AnAnimationAdvancesEveryDelayPlusOneTicksOfTheCounterEvenAtTheLargestDelay) {
  TCustomImageList frames(nullptr);
  TBitmap strip(16 * 30, 16);
  frames.Add(strip);
  ASSERT_EQ(frames.Count(), 30);
  TAdvOfficeStatusPanel& p = bar->Panels(1);
  p.SetStyle(psAnimation);
  p.SetAnimationImages(&frames);
  p.SetAnimated(true);
  // The counter runs 1..10, 0, 1..10, 0 over 22 ticks.
  const struct {
    int Delay, Advances;
  } cases[] = {{0, 22}, {1, 12}, {4, 6}, {INT_MAX, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Delay);
    while (bar->TickCount() != 0) bar->Tick();
    p.AnimationFrame = 0;
    p.SetAnimationDelay(c.Delay);
    for (int i = 0; i < 22; ++i) bar->Tick();
    EXPECT_EQ(p.AnimationFrame, c.Advances);
  }
  p.SetAnimationImages(nullptr);
}

TEST_F(StatusBar, AFreedStylerLeavesTheInternalOne) {
  delete styler;
  EXPECT_EQ(bar->CurrentStyler()->Name(), "InternalStyler");
  desk.Paint();
}

TEST_F(StatusBar, ItsRightAndBottomEdgesLetTheFormAnswer) {
  auto hit = [&](TPoint P) {
    return bar->Perform(WM_NCHITTEST, 0, PointToLParam(bar->ClientToScreen(P)));
  };
  EXPECT_EQ(hit({571, 5}), HTTRANSPARENT);
  EXPECT_EQ(hit({300, 16}), HTTRANSPARENT);
  EXPECT_EQ(hit({300, 8}), HTCLIENT);
  EXPECT_FALSE(bar->GripShows()) << "a single border has no grip";
  form->SetBorderStyle(bsSizeable);
  EXPECT_TRUE(bar->GripShows());
  EXPECT_EQ(hit({570, 10}), HTBOTTOMRIGHT);
}

}  // namespace

namespace {

TEST_F(StatusBar, WebAndMailAnchorsOpenThroughTheShellOthersReachTheEvent) {
  TFakeShell shell;
  bar->Shell = &shell;
  std::vector<std::string> clicked, entered;
  bar->OnAnchorClick = [&](TObject*, const std::string& A) { clicked.push_back(A); };
  bar->OnAnchorEnter = [&](TObject*, const std::string& A) { entered.push_back(A); };
  const struct {
    const char* Anchor;
    bool Opens;
  } cases[] = {{"https://www.tolvaris.example/", true},
               {"mailto:help@tolvaris.example", true},
               {"details", false},
               {"file:///etc/passwd", false},
               {"https://a b/", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Anchor);
    shell.Calls.clear();
    clicked.clear();
    bar->Panels(0).SetText(std::string("<A href=\"") + c.Anchor + "\">here here here</A>");
    desk.Paint();
    desk.MoveTo(bar, {20, 9});
    desk.Press();
    desk.Release();
    EXPECT_EQ(shell.Calls.size(), c.Opens ? 1u : 0u);
    if (c.Opens) {
      EXPECT_EQ(shell.Calls[0].File, c.Anchor);
    }
    EXPECT_EQ(clicked, c.Opens ? std::vector<std::string>{} : std::vector<std::string>{c.Anchor});
    desk.MoveTo(form, {10, 10});
  }
  EXPECT_EQ(entered.size(), 5u) << "each anchor entered once";
}

TEST_F(StatusBar, AnAnchorIsFoundWhereItIsPainted) {
  std::string under;
  bar->OnAnchorEnter = [&](TObject*, const std::string& A) { under = A; };
  bar->OnAnchorExit = [&](TObject*, const std::string&) { under.clear(); };
  auto anchorAt = [&](TPoint P) {
    desk.MoveTo(bar, {140, 9});  // plain panel, off the anchor
    desk.MoveTo(bar, P);
    return under;
  };
  bar->Panels(0).SetText("<A \"go\">WWWW</A>");
  // In the look's own text style too, which widens the text.
  for (const TFontStyles style : {TFontStyles{}, TFontStyles{fsBold}}) {
    SCOPED_TRACE(style.Contains(fsBold) ? "bold" : "plain");
    styler->PanelAppearanceDark().Set(&statusbar::TVistaBackgroundValues::TextStyle, style);
    desk.Paint();
    // The anchor's text is blue (URLColor) on the light panel.
    std::vector<TPoint> painted;
    TRect box{1000, 1000, -1, -1};
    for (int y = 1; y < 18; ++y)
      for (int x = 1; x < 150; ++x)
        if (GetRValue(desk.Pixel(bar, x, y)) < 0x60) {
          painted.push_back({x, y});
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x), std::max(box.Bottom, y)};
        }
    ASSERT_FALSE(painted.empty());
    // The bar's 4 bottom rows are the form's, which the underline reaches.
    for (TPoint p : painted) {
      if (p.Y < bar->Height() - 4) {
        EXPECT_EQ(anchorAt(p), "go") << p.X << "," << p.Y;
      }
    }
    const int middle = (box.Top + box.Bottom) / 2;
    EXPECT_EQ(anchorAt({box.Left - 2, middle}), "") << "left of the text";
    EXPECT_EQ(anchorAt({box.Right + 3, middle}), "") << "right of the text";
  }
}

// The simple panel hides the panels: the mouse, hints and anchors meet
// the simple text, never a hidden panel.
TEST_F(StatusBar, TheSimplePanelAloneAnswersTheMouseHintsAndAnchors) {
  bar->Panels(0).SetText("<A \"hidden\">WWWWWWWWWWWWWWWWWWWW</A>");
  bar->Panels(0).OfficeHint()->Title = "Statusbar";
  bar->Panels(1).SetButton(true);
  desk.MoveTo(bar, {250, 9});
  ASSERT_EQ(bar->HotPanel(), 1);
  bar->SetSimplePanel(true);
  EXPECT_EQ(bar->HotPanel(), -1) << "the hot panel is hidden";
  bar->SetSimpleText("<A \"go\">WWWW</A>");
  std::vector<int> clicked;
  bar->OnPanelClick = [&](TObject*, int Index) { clicked.push_back(Index); };
  std::string under;
  bar->OnAnchorEnter = [&](TObject*, const std::string& A) { under = A; };
  bar->OnAnchorExit = [&](TObject*, const std::string&) { under.clear(); };
  desk.Paint();

  desk.MoveTo(bar, {251, 9});
  EXPECT_EQ(bar->HotPanel(), -1) << "a hidden button panel is never hot";
  desk.Press();
  EXPECT_EQ(bar->DownPanel(), -1);
  desk.Release();
  EXPECT_EQ(clicked, std::vector<int>{-1}) << "no panel is under the mouse";

  // The simple text's anchor, blue on the light look, is found where its
  // letters are painted; the hidden panel's anchor under it is not. (The
  // underline, its lowest row, is drawn just under the text's cell.)
  std::vector<TPoint> painted;
  for (int y = 1; y < 18; ++y)
    for (int x = 1; x < 150; ++x)
      if (GetRValue(desk.Pixel(bar, x, y)) < 0x60) painted.push_back({x, y});
  ASSERT_FALSE(painted.empty());
  const int underline =
      std::max_element(painted.begin(), painted.end(), [](TPoint A, TPoint B) { return A.Y < B.Y; })->Y;
  std::erase_if(painted, [&](TPoint P) { return P.Y == underline; });
  for (TPoint p : painted) {
    desk.MoveTo(bar, {250, 9});
    desk.MoveTo(bar, p);
    EXPECT_EQ(under, "go") << p.X << "," << p.Y;
  }

  auto ask = [&](TPoint At, THintInfo& Info) {
    desk.MoveTo(bar, At);
    Info.HintControl = bar;
    Info.CursorPos = At;
    return bar->Perform(CM_HINTSHOW, 0, reinterpret_cast<intptr_t>(&Info));
  };
  THintInfo plain;
  EXPECT_EQ(ask({100, 9}, plain), 1) << "the hidden panel's hint is not offered";
  bar->AnchorHint = true;
  THintInfo anchor;
  EXPECT_EQ(ask(painted.front(), anchor), 0);
  EXPECT_EQ(anchor.HintStr, "go");
  EXPECT_EQ(anchor.CursorRect, bar->ClientRect());

  // Blinking simple text repaints on the counter's turns.
  bar->SetSimpleText("<BLINK>on</BLINK>");
  desk.Paint();
  std::vector<int> repaintedAt;
  for (int tick = 0; tick < 11; ++tick) {
    bar->Tick();
    if (bar->UpdateRegion().Intersects({3, 3, 100, 18})) repaintedAt.push_back(bar->TickCount());
    desk.Paint();
  }
  EXPECT_EQ(repaintedAt, (std::vector<int>{5, 10}));
}

TEST_F(StatusBar, AHintRequestPublishesThePanelsOfficeHintOrTheAnchorUnderTheMouse) {
  bar->Panels(0).OfficeHint()->Title = "Statusbar";
  bar->Panels(0).OfficeHint()->Notes()->Add("The Office 2007 style statusbar appears here.");
  auto ask = [&](TPoint at, THintInfo& info) {
    desk.MoveTo(bar, at);
    info.HintControl = bar;
    info.CursorPos = at;
    return bar->Perform(CM_HINTSHOW, 0, reinterpret_cast<intptr_t>(&info));
  };
  auto published = [&] { return dynamic_cast<TAdvHintInfo*>(bar->PublishedObject("OfficeHint")); };

  THintInfo info;
  EXPECT_EQ(ask({60, 9}, info), 0);
  ASSERT_NE(published(), nullptr);
  EXPECT_EQ(published()->Title, "Statusbar");
  EXPECT_EQ(published()->NotesText(), "The Office 2007 style statusbar appears here.\r\n");
  EXPECT_EQ(info.CursorRect, bar->PanelRect(0));
  // A panel without a hint of its own offers none.
  THintInfo none;
  EXPECT_EQ(ask({220, 9}, none), 1);

  // An anchor under the mouse, with anchor hints on: the anchor as notes,
  // no title, shown 10 right of and 10 above the mouse.
  bar->AnchorHint = true;
  bar->Panels(0).SetText("<A href=\"details\">here here here</A>");
  desk.Paint();
  THintInfo anchor;
  EXPECT_EQ(ask({20, 9}, anchor), 0);
  EXPECT_EQ(published()->Title, "");
  EXPECT_EQ(published()->NotesText(), "details\r\n");
  EXPECT_EQ(anchor.HintPos, bar->ClientToScreen({30, -1}));
}

TEST_F(StatusBar, BlinkingMarkupRepaintsEveryFifthTickAndLockPanelsFollowTheirToggle) {
  bar->Panels(0).SetText("<BLINK>on</BLINK>");
  bar->Panels(1).SetStyle(psNumLock);
  desk.Paint();
  std::vector<int> repaintedAt;
  for (int tick = 0; tick < 11; ++tick) {
    bar->Tick();
    if (bar->UpdateRegion().Intersects(bar->PanelRect(0))) repaintedAt.push_back(bar->TickCount());
    desk.Paint();
  }
  EXPECT_EQ(repaintedAt, (std::vector<int>{5, 10})) << "a period of eleven ticks";
  EXPECT_EQ(bar->Panels(1).Text(), "");
  desk.Key(VK_NUMLOCK);
  bar->Tick();
  EXPECT_EQ(bar->Panels(1).Text(), "NUM");
  desk.Key(VK_NUMLOCK);
  bar->Tick();
  EXPECT_EQ(bar->Panels(1).Text(), "");
}

TEST_F(StatusBar, TheGaugeTakesTheColoursOfItsLevel) {
  TAdvOfficeStatusPanel& gauge = bar->Panels(1);
  gauge.SetStyle(psProgress);
  TProgressValues v = gauge.Progress().Values();
  v.ShowGradient = false;
  v.Indication = piNone;
  const struct {
    int Position;
    TColor Colour;
  } cases[] = {{50, v.Level0Color}, {80, v.Level1Color}, {95, v.Level2Color}, {100, v.Level3Color}};
  for (const auto& c : cases) {
    v.Position = c.Position;
    gauge.Progress().Set(v);
    desk.Paint();
    EXPECT_EQ(desk.Pixel(bar, bar->PanelRect(1).Left + 6, 9), c.Colour) << c.Position;
  }
  v.Min = 100;
  v.Max = 0;  // reversed: an empty gauge, no division by zero
  gauge.Progress().Set(v);
  desk.Paint();
  EXPECT_NE(desk.Pixel(bar, bar->PanelRect(1).Left + 6, 9), v.Level0Color);
}

TEST_F(StatusBar, AGaugeNotSmoothIsCutIntoBlocksWhoseGapsShowWhatIsBehind) {
  TAdvOfficeStatusPanel& gauge = bar->Panels(1);
  gauge.SetStyle(psProgress);
  TProgressValues v = gauge.Progress().Values();
  v.ShowGradient = false;
  v.Indication = piNone;
  v.Position = 100;
  // The gauge spans the content rectangle from x 152; gaps are 2 pixels
  // every 9 from 8 pixels in. Row 9 starts the panel's lower half.
  const int left = 152, y = 9;
  const struct {
    const char* Name;
    TColor BackGround;
    bool Smooth;
    TColor Gap;
  } cases[] = {{"no background: the panel's lower half (Luna dark ColorMirror)", clNone, false, 0xEAB690},
               {"a background", clWhite, false, clWhite},
               {"smooth", clNone, true, v.Level3Color}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    v.BackGround = c.BackGround;
    v.CompletionSmooth = c.Smooth;
    gauge.Progress().Set(v);
    desk.Paint();
    for (int x : {left + 8, left + 9, left + 17, left + 18, left + 188})
      EXPECT_TRUE(Near(desk.Pixel(bar, x, y), c.Gap, 4)) << x;
    for (int x : {left + 7, left + 10, left + 16, left + 19}) EXPECT_EQ(desk.Pixel(bar, x, y), v.Level3Color) << x;
  }
}

TEST_F(StatusBar, AnAutoSizedPanelFollowsItsText) {
  TAdvOfficeStatusPanel& p = bar->Panels(1);
  p.SetAutoSize(true);
  p.SetMinWidth(40);
  p.SetText("a");
  EXPECT_EQ(p.Width(), 40) << "never under its least width";
  p.SetText("a much longer text than twenty pixels");
  EXPECT_GT(p.Width(), 100);
  bar->Panels(0).SetAutoSize(true);
  bar->Panels(0).SetText("<B>Version</B> 2");
  EXPECT_GT(bar->Panels(0).Width(), 20);
}

}  // namespace
