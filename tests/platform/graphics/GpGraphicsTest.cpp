// The drawing surface's pixel rules: where pixel centres lie, which pixels
// fills and outlines cover with and without smoothing, pens' dashes, the
// gradient brushes, paths, images, and how it shares a painter with the
// canvas.
#include <gtest/gtest.h>

#include "core/TStream.h"
#include "graphics/TBitmap.h"
#include "graphics/gdiplus/GpGraphics.h"
#include "graphics/gdiplus/GpImage.h"
#include "graphics/gdiplus/GpLineGradient.h"
#include "graphics/gdiplus/GpPath.h"
#include "graphics/gdiplus/GpPathGradient.h"
#include "graphics/gdiplus/GpPen.h"
#include "graphics/gdiplus/GpSolidFill.h"
#include "Wine.h"

namespace {

// Opaque ARGB colours with alpha in the top byte, so the surface's pens and brushes paint over the
// white that a new bitmap starts with rather than blend with it.
constexpr ARGB kBlack = 0xFF000000u;
constexpr ARGB kWhite = 0xFFFFFFFFu;

// Red channel of the canvas's pixel at x, y: in most tests here 0 means black ink and 255 the
// untouched white.
int Red(TBitmap& b, int x, int y) { return GetRValue(b.Canvas()->Pixel(x, y)); }

// Parameterised by smoothing mode, so each pen test runs once aliased and once anti-aliased (see
// the instantiation below).
class GpGraphicsPens : public ::testing::TestWithParam<SmoothingMode> {};

}  // namespace

TEST_P(GpGraphicsPens, OnePixelPensCoverWholePixelsOnIntegerCoordinates) {
  TBitmap b(12, 10);
  GpGraphics g(*b.Canvas());
  g.SetSmoothingMode(GetParam());
  GpPen pen(kBlack);
  g.DrawLine(pen, 0, 0, 10, 0);
  g.DrawRectangle(pen, 2, 3, 5, 4);
  // The ends at x = 0 and 10 are left unchecked: only the line's inner pixels must be fully black,
  // and row 1 below must stay white, so anti-aliasing spreads nothing off the line.
  for (int x = 1; x < 10; ++x) EXPECT_EQ(Red(b, x, 0), 0) << x;
  EXPECT_EQ(Red(b, 5, 1), 255);
  // The outline covers X to X + Width inclusive, corners full.
  for (TPoint p : {TPoint{2, 3}, TPoint{7, 3}, TPoint{2, 7}, TPoint{7, 7}, TPoint{4, 3}, TPoint{2, 5}})
    EXPECT_EQ(Red(b, p.X, p.Y), 0) << p.X << "," << p.Y;
  // Rectangle 2, 3, 5, 4 is outlined over columns 2 to 7 and rows 3 to 7; (3, 4) is inside but
  // unfilled, and the others lie one pixel beyond the right, bottom and left edges.
  for (TPoint p : {TPoint{3, 4}, TPoint{8, 3}, TPoint{2, 8}, TPoint{1, 3}})
    EXPECT_EQ(Red(b, p.X, p.Y), 255) << p.X << "," << p.Y;
}

INSTANTIATE_TEST_SUITE_P(Smoothing, GpGraphicsPens, ::testing::Values(SmoothingModeNone, SmoothingModeAntiAlias));

TEST(GpGraphics, AliasedFillsCoverTheCanvasPixelsAndSmoothFillsShareEdgePixels) {
  // TRects are Left, Top, Right, Bottom, and Width() is Right - Left; the 1 x 1 rectangle at the
  // corner checks the smallest fill.
  const TRect rects[] = {{1, 1, 4, 3}, {0, 0, 1, 1}, {3, 2, 9, 8}};
  for (const TRect& r : rects) {
    TBitmap gdi(10, 10), gdip(10, 10);
    gdi.Canvas()->Brush()->SetColor(clBlack);
    gdi.Canvas()->FillRect(r);
    GpGraphics g(*gdip.Canvas());
    GpSolidFill black(kBlack);
    g.FillRectangle(black, r.Left, r.Top, r.Width(), r.Height());
    GpPath path;
    path.AddRectangle({float(r.Left), float(r.Top), float(r.Width()), float(r.Height())});
    // The path fill repeats the rectangle in the same black, so any pixel it covers beyond the
    // rectangle would show up in the comparison with the canvas's fill.
    g.FillPath(black, path);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) ASSERT_EQ(Red(gdip, x, y), Red(gdi, x, y)) << x << "," << y;
  }
  // Anti-aliased, an edge on an integer runs through pixel centres.
  TBitmap b(6, 6);
  GpGraphics g(*b.Canvas());
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  GpSolidFill black(kBlack);
  // The rectangle spans 1 to 4; its edge at y = 1 runs through row 1's pixel centres and covers
  // half of each, giving about 128 at (2, 1), and a quarter at the corner (1, 1), giving 255 - 64
  // = 191.
  g.FillRectangle(black, 1, 1, 3, 3);
  if (RunsUnderWine()) {
    // Wine's GDI+ fills anti-aliased areas aliased: the canvas's pixels.
    EXPECT_EQ(Red(b, 2, 1), 0);
    EXPECT_EQ(Red(b, 1, 1), 0);
    // The canvas's rule leaves out the right edge, so column 4 stays white when the fill is
    // aliased.
    EXPECT_EQ(Red(b, 4, 2), 255);
  } else {
    EXPECT_NEAR(Red(b, 2, 1), 128, 2);
    EXPECT_NEAR(Red(b, 1, 1), 191, 2);
  }
  EXPECT_EQ(Red(b, 2, 2), 0);
  EXPECT_EQ(Red(b, 5, 5), 255);
}

TEST(GpGraphics, DashStylesRepeatInMultiplesOfTheWidth) {
  struct Case { DashStyle style; const char* pattern; };
  const Case cases[] = {
      {DashStyleSolid, "############"},
      {DashStyleDot, "#.#.#.#.#.#."},
      {DashStyleDash, "###.###.###."},
      {DashStyleDashDot, "###.#.###.#."},
      {DashStyleDashDotDot, "###.#.#.###."},
  };
  for (const Case& k : cases) {
    TBitmap b(12, 1);
    GpGraphics g(*b.Canvas());
    // A one-pixel pen makes each dash unit one pixel: a dot is 1 on and 1 off, a dash 3 on and 1
    // off.
    GpPen pen(kBlack);
    pen.SetDashStyle(k.style);
    g.DrawLine(pen, 0, 0, 12, 0);
    std::string seen;
    for (int x = 0; x < 12; ++x) seen += Red(b, x, 0) == 0 ? '#' : '.';
    EXPECT_EQ(seen, k.pattern) << k.style;
  }
}

TEST(GpGraphics, LinearGradientsRunFromColor1ToColor2AndTile) {
  struct Probe { int x, y, red; };
  struct Case { LinearGradientMode mode; Probe probes[3]; };
  // 10 x 10, black to white; pixel centres lie on integers, so the last
  // column or row is at nine tenths.
  const Case cases[] = {
      {LinearGradientModeHorizontal, {{0, 7, 0}, {9, 2, 230}, {5, 9, 128}}},
      {LinearGradientModeVertical, {{7, 0, 0}, {2, 9, 230}, {9, 5, 128}}},
      {LinearGradientModeForwardDiagonal, {{0, 0, 0}, {9, 9, 230}, {9, 0, 115}}},
      {LinearGradientModeBackwardDiagonal, {{9, 0, 13}, {0, 9, 242}, {0, 0, 128}}},
  };
  for (const Case& k : cases) {
    TBitmap b(10, 10);
    GpGraphics g(*b.Canvas());
    GpLineGradient brush({0, 0, 10, 10}, kBlack, kWhite, k.mode);
    ASSERT_EQ(brush.Status(), Ok);
    g.FillRectangle(brush, 0, 0, 10, 10);
    for (const Probe& p : k.probes) EXPECT_NEAR(Red(b, p.x, p.y), p.red, 2) << k.mode << " at " << p.x << "," << p.y;
    if (k.mode == LinearGradientModeForwardDiagonal) {
      // (9, 0) and (0, 9) lie on the same line across the forward diagonal, so they get the same
      // colour.
      EXPECT_EQ(Red(b, 9, 0), Red(b, 0, 9));
    }
  }
  TBitmap b(2, 20);
  GpGraphics g(*b.Canvas());
  // The brush spans 10 rows of the 20 filled: tiling restarts black at row 10, so row 11 is darker
  // than row 9 and row 15 repeats row 5.
  GpLineGradient brush({0, 0, 2, 10}, kBlack, kWhite, LinearGradientModeVertical);
  EXPECT_EQ(brush.GetWrapMode(), WrapModeTile);
  // Clamping is refused with InvalidParameter, and the wrap mode stays tiled.
  EXPECT_EQ(brush.SetWrapMode(WrapModeClamp), InvalidParameter);
  g.FillRectangle(brush, 0, 0, 2, 20);
  EXPECT_LT(Red(b, 0, 11), Red(b, 0, 9));
  EXPECT_EQ(Red(b, 0, 15), Red(b, 0, 5));

  // A zero-height rectangle leaves the brush failed, and filling with it is refused.
  GpLineGradient empty({0, 0, 5, 0}, kBlack, kWhite, LinearGradientModeVertical);
  EXPECT_NE(empty.Status(), Ok);
  EXPECT_EQ(g.FillRectangle(empty, 0, 0, 2, 2), InvalidParameter);
}

TEST(GpGraphics, PathGradientBlendsFromTheCentrePointToTheEllipseOnly) {
  TBitmap b(21, 11);
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->FillRect({0, 0, 21, 11});
  GpGraphics g(*b.Canvas());
  // The brush's shape is the ellipse inscribed in the rectangle; pixels outside the ellipse keep
  // the red background, as the corner checks show.
  GpPathGradient brush({0, 0, 20, 10});
  brush.SetCenterPoint({10, 2});
  brush.SetCenterColor(kWhite);
  brush.SetSurroundColor(kBlack);
  g.FillRectangle(brush, 0, 0, 21, 11);
  EXPECT_EQ(b.Canvas()->Pixel(10, 2), clWhite);
  EXPECT_EQ(b.Canvas()->Pixel(0, 0), clRed);
  EXPECT_EQ(b.Canvas()->Pixel(20, 10), clRed);
  // Along each ray the share of the way to the boundary decides: the
  // boundary is 2 pixels above the centre point and 8 below.
  EXPECT_NEAR(Red(b, 10, 1), 128, 3);
  EXPECT_NEAR(Red(b, 10, 6), 128, 3);
  // Row 9 is 7 of the 8 pixels down to the boundary, so it is nearly black: about 255 / 8, roughly
  // 32.
  EXPECT_LT(Red(b, 10, 9), 40);

  // A zero-width rectangle leaves the path gradient failed.
  GpPathGradient flat({0, 0, 0, 10});
  EXPECT_NE(flat.Status(), Ok);
}

TEST(GpGraphics, PathFiguresJoinContinueAndClose) {
  auto draw = [](bool close) {
    auto b = std::make_unique<TBitmap>(10, 10);
    GpGraphics g(*b->Canvas());
    GpPath path;
    // Both lines go into one figure, so the second joins the first: the line from 8, 1 to 8, 8
    // draws the right side at (8, 4), and only closing adds the left side from 1, 8 back to 1, 1.
    path.AddLine(1, 1, 8, 1);
    path.AddLine(8, 8, 1, 8);
    if (close) path.CloseFigure();
    g.DrawPath(GpPen(kBlack), path);
    return b;
  };
  auto open = draw(false), closed = draw(true);
  EXPECT_EQ(Red(*open, 8, 4), 0);
  EXPECT_EQ(Red(*open, 1, 4), 255);
  EXPECT_EQ(Red(*closed, 1, 4), 0);

  GpPath arc;
  // A zero-size arc is refused and adds nothing.
  EXPECT_EQ(arc.AddArc(0, 0, 0, 0, 0, 90), InvalidParameter);
  EXPECT_TRUE(arc.Empty());
  // Clockwise from 3 o'clock: the quarter from the right to the bottom.
  arc.AddArc(0, 0, 10, 10, 0, 90);
  GpRectF r = arc.Bounds();
  EXPECT_NEAR(r.X, 5, 0.01);
  EXPECT_NEAR(r.Y, 5, 0.01);
  EXPECT_NEAR(r.Right(), 10, 0.01);
  EXPECT_NEAR(r.Bottom(), 10, 0.01);
  // A new figure after a closed one does not join it.
  GpPath two;
  // The rectangle closes its own figure, so the line from 5, 5 is not joined from a corner; such a
  // join would cross (3, 3).
  two.AddRectangle({0, 0, 2, 2});
  two.AddLine(5, 5, 6, 5);
  EXPECT_NEAR(two.Bounds().Width, 6, 0.01);
  TBitmap b(8, 8);
  GpGraphics g(*b.Canvas());
  g.DrawPath(GpPen(kBlack), two);
  EXPECT_EQ(Red(b, 3, 3), 255);
}

TEST(GpGraphics, DrawsThroughTheContextsOriginAndClipAndLeavesTheCanvasItsOwn) {
  TBitmap b(12, 12);
  TCanvas* c = b.Canvas();
  int saved = c->SaveDC();
  // The logical origin moves to device (3, 2), and the clip 0, 0, 4, 4 becomes device columns 3 to
  // 6 and rows 2 to 5.
  c->MoveWindowOrg(3, 2);
  c->IntersectClipRect({0, 0, 4, 4});
  GpGraphics g(*c);
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  GpSolidFill black(kBlack);
  g.FillRectangle(black, 1, 1, 10, 10);
  // The canvas draws at its own, unshifted, origin after the surface.
  c->Brush()->SetColor(clRed);
  c->FillRect({0, 0, 1, 1});
  g.SetSmoothingMode(SmoothingModeNone);
  // Aliased, logical (0, 3) lands on device (3, 5), inside the clip.
  g.FillRectangle(black, 0, 3, 1, 1);
  c->RestoreDC(saved);
  EXPECT_EQ(c->Pixel(3, 2), clRed);
  EXPECT_EQ(c->Pixel(4, 2), clWhite);
  EXPECT_EQ(c->Pixel(2, 2), clWhite);
  EXPECT_EQ(Red(b, 5, 4), 0);
  EXPECT_EQ(Red(b, 6, 5), 0);
  EXPECT_EQ(Red(b, 7, 6), 255);  // clipped
  EXPECT_EQ(Red(b, 3, 5), 0);

  TCanvas measuring;
  // A canvas without a bitmap gives the surface nothing to draw on: drawing returns WrongState.
  GpGraphics offline(measuring);
  EXPECT_EQ(offline.FillRectangle(black, 0, 0, 1, 1), WrongState);
}

// One drawing surface kept while its canvas's origin, clip and size
// change between its calls: each call draws on the canvas as it is then.
TEST(GpGraphics, EachCallDrawsOnTheCanvasAsItIsThen) {
  TBitmap b(12, 12);
  TCanvas* c = b.Canvas();
  GpGraphics g(*c);
  GpSolidFill black(kBlack);
  g.FillRectangle(black, 0, 0, 1, 1);
  int saved = c->SaveDC();
  c->MoveWindowOrg(3, 2);
  c->IntersectClipRect({0, 0, 2, 1});
  // Through origin 3, 2 and clip 0, 0, 2, 1, only device (3, 2) and (4, 2) are painted.
  g.FillRectangle(black, 0, 0, 4, 4);
  c->RestoreDC(saved);
  g.FillRectangle(black, 10, 10, 1, 1);
  for (TPoint p : {TPoint{0, 0}, TPoint{3, 2}, TPoint{4, 2}, TPoint{10, 10}})
    EXPECT_EQ(Red(b, p.X, p.Y), 0) << p.X << "," << p.Y;
  for (TPoint p : {TPoint{1, 0}, TPoint{5, 2}, TPoint{3, 3}, TPoint{0, 1}, TPoint{1, 1}})
    EXPECT_EQ(Red(b, p.X, p.Y), 255) << p.X << "," << p.Y;

  // The bitmap grows past the 12 x 12 it had when the surface was made; the surface still draws at
  // 15, 15.
  b.SetSize(20, 20);
  g.FillRectangle(black, 15, 15, 1, 1);
  EXPECT_EQ(Red(b, 15, 15), 0);
  EXPECT_EQ(Red(b, 14, 15), 255);
}

TEST(GpGraphics, DrawImageScalesIntoTheRectangle) {
  TBitmap pic(2, 2);
  pic.Canvas()->Brush()->SetColor(clBlue);
  pic.Canvas()->FillRect({0, 0, 2, 2});
  TMemoryStream bytes;
  pic.SaveToStream(bytes);
  auto image = GpImage::FromBytes(bytes.Bytes());
  ASSERT_EQ(image->Width(), 2u);

  TBitmap b(8, 8);
  GpGraphics g(*b.Canvas());
  // The 2 x 2 blue picture is stretched over columns 1 to 6 and rows 2 to 5; the white probes lie
  // one pixel beyond its left, right and bottom edges.
  EXPECT_EQ(g.DrawImage(*image, 1, 2, 6, 4), Ok);
  EXPECT_EQ(b.Canvas()->Pixel(1, 2), clBlue);
  EXPECT_EQ(b.Canvas()->Pixel(6, 5), clBlue);
  EXPECT_EQ(b.Canvas()->Pixel(0, 2), clWhite);
  EXPECT_EQ(b.Canvas()->Pixel(7, 5), clWhite);
  EXPECT_EQ(b.Canvas()->Pixel(3, 6), clWhite);
}
