// The pager's face and text painters, by the pixels they leave in a bitmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "draw/OfficeText.h"
#include "graphics/TBitmap.h"
#include "pager/ToolBarFace.h"
#include "Wine.h"

namespace {

// The two halves and their two ends are far apart in colour, so any pixel shows which colour it
// came from.
constexpr TColor kColor = RGB(200, 0, 0), kColorTo = RGB(0, 200, 0);
constexpr TColor kMirror = RGB(0, 0, 200), kMirrorTo = RGB(200, 200, 0);
constexpr TColor kBorder = RGB(10, 60, 110);

// A 41 x 28 face: halves of 14 rows, the split at row 14.
constexpr int kW = 41, kH = 28;

TColor At(TBitmap& b, int x, int y) { return b.Canvas()->Pixel(x, y); }

::testing::AssertionResult Near(TColor Actual, TColor Expected, int Tolerance = 24) {
  for (int shift : {0, 8, 16}) {
    const int a = (Actual >> shift) & 0xFF, e = (Expected >> shift) & 0xFF;
    if (std::abs(a - e) > Tolerance)
      return ::testing::AssertionFailure() << std::hex << "0x" << Actual << " is not near 0x" << Expected;
  }
  return ::testing::AssertionSuccess();
}

// Both halves get the same gradient kind. Height can differ from the bitmap's, so a rectangle can
// run past the bitmap's bottom.
void Face(TBitmap& b, TGDIPGradient Kind, TColor Border, bool Rounded, int Height = kH) {
  DrawToolBarFace(*b.Canvas(), {0, 0, kW, Height}, kColor, kColorTo, kMirror, kMirrorTo, Kind, Kind, Border,
                  Rounded);
}

}  // namespace

TEST(DrawToolBarFace, LinearHalvesRunFromTheirColoursAfterAPlainFirstRowAndColumn) {
  for (TGDIPGradient kind : {ggVertical, ggDiagonalForward, ggDiagonalBackward}) {
    TBitmap b(kW, kH);
    Face(b, kind, clNone, false);
    // The gradients start one pixel in: row 0 and column 0 keep the plain
    // fills, and so does the lower half's first row.
    for (int x : {0, 20, 40}) {
      EXPECT_EQ(At(b, x, 0), kColor) << kind << " x " << x;
      EXPECT_EQ(At(b, x, 14), kMirror) << kind << " x " << x;
    }
    EXPECT_EQ(At(b, 0, 7), kColor) << kind;
    EXPECT_EQ(At(b, 0, 21), kMirror) << kind;
    // The diagonal kinds also vary along x, so only the vertical kind is checked row by row at
    // several columns.
    if (kind != ggVertical) continue;
    for (int x : {1, 20, 40}) {
      // Row 1 should be near the upper half's start colour and row 13 near its end. Rows 15 and 27
      // do the same for the lower half.
      EXPECT_TRUE(Near(At(b, x, 1), kColor)) << x;
      EXPECT_TRUE(Near(At(b, x, 13), kColorTo)) << x;
      EXPECT_TRUE(Near(At(b, x, 15), kMirror)) << x;
      EXPECT_TRUE(Near(At(b, x, 27), kMirrorTo)) << x;
    }
  }
  // An odd height leaves the middle row to the lower half's plain fill.
  TBitmap odd(kW, kH - 1);
  Face(odd, ggVertical, clNone, false, kH - 1);
  for (int x : {0, 20, 40}) EXPECT_EQ(At(odd, x, 13), kMirror) << x;
  // With 27 rows, row 12 is the upper half's last gradient row, so it is checked against the end
  // colour with a wider slack.
  EXPECT_TRUE(Near(At(odd, 20, 12), kColorTo, 40));
  // The diagonal kinds run across as well as down.
  TBitmap forward(kW, kH), backward(kW, kH);
  Face(forward, ggDiagonalForward, clNone, false);
  Face(backward, ggDiagonalBackward, clNone, false);
  // Forward runs from top-left to bottom-right of the upper half; backward runs from top-right to
  // bottom-left.
  EXPECT_TRUE(Near(At(forward, 1, 1), kColor));
  EXPECT_TRUE(Near(At(forward, 40, 13), kColorTo));
  EXPECT_TRUE(Near(At(backward, 40, 1), kColor));
  EXPECT_TRUE(Near(At(backward, 1, 13), kColorTo));
}

TEST(DrawToolBarFace, RadialHalvesGlowFromTheMiddleOfTheirOuterEdges) {
  TBitmap b(kW, kH);
  Face(b, ggRadial, clNone, false);
  // Row 0 keeps the plain fill. Just inside, at the middle of the top edge, the glow shows the To
  // colour. Toward the split it fades back toward the start colour, hence the slack of 60.
  EXPECT_EQ(At(b, 20, 0), kColor);
  EXPECT_TRUE(Near(At(b, 20, 1), kColorTo));
  EXPECT_TRUE(Near(At(b, 20, 12), kColor, 60));
  EXPECT_EQ(At(b, 1, 12), kColor);  // outside the ellipse: the plain fill
  // The lower half mirrors this: its glow sits at the bottom edge and fades up toward the split.
  EXPECT_TRUE(Near(At(b, 20, 27), kMirrorTo));
  EXPECT_TRUE(Near(At(b, 20, 15), kMirror, 60));
  EXPECT_EQ(At(b, 1, 15), kMirror);
}

TEST(DrawToolBarFace, SystemColoursAreResolved) {
  TBitmap b(kW, kH);
  // The four fill colours are the same, so the vertical and radial kinds both give a flat face.
  // That face, and the border row 0 shows through ColorToRGB, must come out as plain RGB values,
  // not system colour codes.
  DrawToolBarFace(*b.Canvas(), {0, 0, kW, kH}, clBtnFace, clBtnFace, clBtnFace, clBtnFace, ggVertical, ggRadial,
                  clBtnShadow, false);
  EXPECT_EQ(At(b, 20, 7), TColor(0xF0F0F0));
  EXPECT_EQ(At(b, 20, 25), TColor(0xF0F0F0));
  EXPECT_EQ(At(b, 20, 0), ColorToRGB(clBtnShadow));
}

TEST(DrawToolBarFace, FrameIsSquareRoundedOrAbsent) {
  struct Case {
    const char* name;
    TColor border;
    bool rounded;
  };
  const Case cases[] = {{"square", kBorder, false}, {"rounded", kBorder, true}, {"none", clNone, false}};
  const TPoint corners[] = {{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}};
  const TPoint edges[] = {{20, 0}, {kW - 1, 7}, {20, kH - 1}, {0, 21}};
  for (const Case& k : cases) {
    TBitmap b(kW, kH);
    Face(b, ggVertical, k.border, k.rounded);
    const bool framed = k.border != clNone;
    // A corner pixel carries the border only for the square frame, since rounding leaves the
    // corners unpainted. The midpoint of each edge carries it whenever there is a frame at all.
    for (TPoint p : corners)
      EXPECT_EQ(At(b, p.X, p.Y) == kBorder, framed && !k.rounded) << k.name << " " << p.X << "," << p.Y;
    for (TPoint p : edges) EXPECT_EQ(At(b, p.X, p.Y) == kBorder, framed) << k.name << " " << p.X << "," << p.Y;
    EXPECT_NE(At(b, 20, 7), kBorder) << k.name;
  }
}

// The rectangle is 28 rows high and the bitmap 27, so the bottom border falls off the bitmap. The
// last row shows the side borders only at its two ends.
TEST(DrawToolBarFace, ARectangleOneRowTallerThanTheBitmapLeavesNoBottomBorder) {
  TBitmap b(kW, kH - 1);
  Face(b, ggVertical, kBorder, false, kH);
  EXPECT_EQ(At(b, 20, 0), kBorder);
  EXPECT_EQ(At(b, 0, kH - 2), kBorder);
  EXPECT_EQ(At(b, kW - 1, kH - 2), kBorder);
  for (int x = 1; x < kW - 1; ++x) ASSERT_NE(At(b, x, kH - 2), kBorder) << x;
}

namespace {

constexpr TColor kInk = RGB(0, 0, 200);

// TInk is the bounding box of the ink. The starting values let the first ink pixel set all four
// edges.
struct TInk {
  int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;  // inclusive; Right < 0: no ink
  TColor Darkest = clWhite;
  bool Any() const { return Right >= 0; }
  // Left + Right is kept doubled, so an odd sum needs no rounding. For columns 20..179, the
  // doubled centre is 199.
  int CentreX2() const { return Left + Right; }  // twice the centre
};

// Every pixel that is not clWhite counts as ink. Within is clipped to the bitmap first, so the
// default covers the whole bitmap.
TInk InkOf(TBitmap& b, TRect Within = {0, 0, 1 << 20, 1 << 20}) {
  TInk ink;
  int darkest = 3 * 255;
  for (int y = std::max(0, Within.Top); y < std::min(b.Height(), Within.Bottom); ++y)
    for (int x = std::max(0, Within.Left); x < std::min(b.Width(), Within.Right); ++x) {
      const TColor c = At(b, x, y);
      if (c == clWhite) continue;
      ink.Left = std::min(ink.Left, x);
      ink.Right = std::max(ink.Right, x);
      ink.Top = std::min(ink.Top, y);
      ink.Bottom = std::max(ink.Bottom, y);
      // The darkest pixel is the one with the lowest sum of its three channels. It stands for the
      // colour the text was drawn in, where anti-aliasing thins it least.
      const int sum = (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
      if (sum < darkest) {
        darkest = sum;
        ink.Darkest = c;
      }
    }
  return ink;
}

// One call of DrawToolBarText into a 200 x 40 bitmap.
struct TTextRun {
  std::string Text;
  TAlignment Alignment = taCenter;
  TAntiAlias AntiAlias = aaClearType;
  bool Enabled = true;
  std::string FontName = "DejaVu Sans";
  TFontStyles Style = {};
  TRect R = {20, 0, 180, 30};
};

// Draw uses a fresh 10-point font in kInk and passes the canvas, box, alignment, anti-alias mode
// and enabled flag to DrawToolBarText.
void Draw(TBitmap& b, const TTextRun& Run) {
  TFont f;
  f.SetName(Run.FontName);
  f.SetSize(10);
  f.SetStyle(Run.Style);
  f.SetColor(kInk);
  DrawToolBarText(*b.Canvas(), Run.Alignment, Run.R, Run.AntiAlias, Run.Enabled, f, Run.Text);
}

TInk InkOf(const TTextRun& Run) {
  TBitmap b(200, 40);
  Draw(b, Run);
  return InkOf(b);
}

}  // namespace

// aaNone takes the canvas path and the other two modes take the surface path, so each alignment is
// tried on both.
TEST(DrawToolBarText, AlignsAcrossAndCentresDownOnBothPaths) {
  struct Case {
    TAntiAlias antiAlias;
    TAlignment alignment;
  };
  const Case cases[] = {{aaClearType, taCenter},      {aaAntiAlias, taLeftJustify}, {aaClearType, taRightJustify},
                        {aaNone, taCenter},           {aaNone, taLeftJustify},      {aaNone, taRightJustify}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "anti-alias " << int(k.antiAlias) << ", alignment " << k.alignment);
    const TInk ink = InkOf({.Text = "Morvane", .Alignment = k.alignment, .AntiAlias = k.antiAlias});
    ASSERT_TRUE(ink.Any());
    switch (k.alignment) {
      // The text should be centred within 2 pixels of 99.5, since CentreX2 should be within 4 of
      // 199.
      case taCenter: EXPECT_NEAR(ink.CentreX2(), 20 + 180 - 1, 4); break;
      case taLeftJustify: EXPECT_TRUE(ink.Left >= 20 && ink.Left <= 25) << ink.Left; break;
      case taRightJustify: EXPECT_TRUE(ink.Right >= 174 && ink.Right < 180) << ink.Right; break;
    }
    // A rectangle 10 rows taller moves the text down by half of that.
    const TInk taller =
        InkOf({.Text = "Morvane", .Alignment = k.alignment, .AntiAlias = k.antiAlias, .R = {20, 0, 180, 40}});
    // Vertical centring: a box 40 rows tall instead of 30 should put the text's top row exactly 5
    // rows lower.
    EXPECT_EQ(taller.Top - ink.Top, 5);
    // The slack of 60 covers anti-aliasing, which leaves few pixels at the font's full colour.
    EXPECT_TRUE(Near(ink.Darkest, kInk, 60)) << "the font's colour";
  }
}

TEST(DrawToolBarText, BothPathsDrawTheFontAtItsPointSize) {
  const TInk surface = InkOf({.Text = "MMM", .AntiAlias = aaAntiAlias});
  const TInk canvas = InkOf({.Text = "MMM", .AntiAlias = aaNone});
  // Both paths should give the same height within 1 pixel and the same width within 3.
  EXPECT_NEAR(surface.Bottom - surface.Top, canvas.Bottom - canvas.Top, 1);
  EXPECT_NEAR(surface.Right - surface.Left, canvas.Right - canvas.Left, 3);
  const TInk bold = InkOf({.Text = "MMM", .AntiAlias = aaAntiAlias, .Style = {fsBold}});
  // Bold text must come out more than 2 pixels wider, so the style reaches the surface path.
  EXPECT_GT(bold.Right - bold.Left, surface.Right - surface.Left + 2);
  // A family the system lacks falls back to Arial instead of drawing nothing.
  EXPECT_TRUE(InkOf({.Text = "MMM", .FontName = "No Such Face 7f3a"}).Any());
}

TEST(DrawToolBarText, DisabledTextIsGreyOnTheSurfacePath) {
  // Disabled text comes out near mid-grey, whatever the font's own colour is. It is drawn on the
  // default ClearType path.
  const TInk ink = InkOf({.Text = "Morvane", .Enabled = false});
  ASSERT_TRUE(ink.Any());
  EXPECT_TRUE(Near(ink.Darkest, 0x808080, 6));
}

TEST(DrawToolBarText, AnAmpersandUnderlinesTheNextLetterAndIsNotDrawn) {
  const TInk plain = InkOf({.Text = "File"}), marked = InkOf({.Text = "&File"});
  ASSERT_TRUE(plain.Any());
  // "&File" and "File" span about the same width, so the ampersand itself leaves no ink.
  EXPECT_NEAR(marked.Right - marked.Left, plain.Right - plain.Left, 2);
  TBitmap b(200, 40);
  Draw(b, {.Text = "&File"});
  if (RunsUnderWine()) {
    // Wine's GDI+ rounds the glyphs' baseline to a pixel but not the
    // underline: with this line's baseline past the middle of a pixel the
    // underline lands on the letters' bottom row, where it carries the
    // F's foot on to the right.
    EXPECT_EQ(marked.Bottom, plain.Bottom);
    TBitmap p(200, 40);
    Draw(p, {.Text = "File"});
    // run counts the unbroken non-white pixels going right from (X, Y).
    const auto run = [](TBitmap& B, int X, int Y) {
      int n = 0;
      while (X + n < B.Width() && At(B, X + n, Y) != clWhite) ++n;
      return n;
    };
    // foot is the length of the F's foot on the bottom row without the underline. Under Wine the
    // underline must lengthen it by more than 2, yet stay under half the text's width.
    const int foot = run(p, plain.Left, plain.Bottom), underlined = run(b, marked.Left, plain.Bottom);
    EXPECT_GT(underlined, foot + 2);
    EXPECT_LT(underlined, (marked.Right - marked.Left) / 2);
    return;
  }
  // The underline lies below the letters, under the F only.
  ASSERT_GT(marked.Bottom, plain.Bottom);
  // Only the rows below the letters are scanned, so the box found here is the underline alone.
  const TInk underline = InkOf(b, {0, plain.Bottom + 1, 200, 40});
  ASSERT_TRUE(underline.Any());
  EXPECT_LE(underline.Left, marked.Left + 1);
  EXPECT_LT(underline.Right, marked.Left + (marked.Right - marked.Left) / 2);
}

TEST(DrawToolBarText, EmptyTextLeavesCanvasAndPixelsAlone) {
  for (TAntiAlias antiAlias : {aaClearType, aaNone}) {
    // The canvas starts with another font, so the test can show that an empty text leaves the
    // canvas's font as it was, on both paths.
    TBitmap b(200, 40);
    b.Canvas()->Font()->SetName("Liberation Serif");
    Draw(b, {.Text = "", .AntiAlias = antiAlias});
    EXPECT_FALSE(InkOf(b).Any()) << int(antiAlias);
    EXPECT_EQ(b.Canvas()->Font()->Name(), "Liberation Serif") << int(antiAlias);
  }
}
