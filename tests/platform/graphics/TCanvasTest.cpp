// The canvas keeps the window system's pixel rules: which pixels a fill,
// a line, an outline and a copy touch.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/PixelRules.h"
#include "graphics/TBitmap.h"
#include "graphics/TCanvas.h"

#ifndef _WIN32
#include <QSemaphore>
#include <QThreadPool>
#endif

TEST(TCanvas, FillRectExcludesRightAndBottomEdges) {
  TBitmap b(6, 6);
  TCanvas* c = b.Canvas();
  c->Brush()->SetColor(clRed);
  c->FillRect({1, 1, 4, 3});
  EXPECT_EQ(c->Pixel(1, 1), clRed);
  EXPECT_EQ(c->Pixel(3, 2), clRed);
  EXPECT_EQ(c->Pixel(4, 2), clWhite);
  EXPECT_EQ(c->Pixel(3, 3), clWhite);
  EXPECT_EQ(c->Pixel(0, 0), clWhite);
}

TEST(TCanvas, LinesExcludeTheirEndPoint) {
  struct Case { TPoint from, to, last, end; };
  const Case cases[] = {
      {{0, 2}, {5, 2}, {4, 2}, {5, 2}},  // left to right
      {{5, 3}, {0, 3}, {1, 3}, {0, 3}},  // right to left
      {{2, 0}, {2, 4}, {2, 3}, {2, 4}},  // down
      {{0, 0}, {4, 4}, {3, 3}, {4, 4}},  // diagonal
  };
  for (const Case& k : cases) {
    TBitmap b(8, 8);
    TCanvas* c = b.Canvas();
    c->Pen()->SetColor(clBlue);
    c->MoveTo(k.from.X, k.from.Y);
    c->LineTo(k.to.X, k.to.Y);
    EXPECT_EQ(c->Pixel(k.from.X, k.from.Y), clBlue);
    EXPECT_EQ(c->Pixel(k.last.X, k.last.Y), clBlue);
    EXPECT_EQ(c->Pixel(k.end.X, k.end.Y), clWhite);
    EXPECT_EQ(c->PenPos(), k.to);
  }
}

TEST(TCanvas, RectangleOutlinesInsideAndFillsWithoutPenOnePixelShort) {
  TBitmap b(8, 8);
  TCanvas* c = b.Canvas();
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(clLime);
  c->Rectangle(0, 0, 5, 5);
  EXPECT_EQ(c->Pixel(0, 0), clBlack);
  EXPECT_EQ(c->Pixel(4, 4), clBlack);
  EXPECT_EQ(c->Pixel(2, 2), clLime);
  EXPECT_EQ(c->Pixel(5, 5), clWhite);

  c->Pen()->SetStyle(psClear);
  c->Brush()->SetColor(clRed);
  c->Rectangle(0, 0, 5, 5);
  EXPECT_EQ(c->Pixel(3, 3), clRed);
  EXPECT_EQ(c->Pixel(4, 4), clBlack);

  // Outline and fill of one colour: the outline's pixels, all of them.
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(clBlue);
  c->Brush()->SetColor(clBlue);
  c->Rectangle(2, 3, 7, 6);
  for (auto [x, y, inside] : {std::tuple{2, 3, true}, {6, 5, true}, {4, 4, true}, {7, 5, false}, {6, 6, false}})
    EXPECT_EQ(c->Pixel(x, y) == clBlue, inside) << x << "," << y;
}

// A rounded rectangle's pixels are its rows' (the system's own on
// Windows, which this checks the rows against): the pen's outline, the
// brush inside, nothing outside.
TEST(TCanvas, RoundRectDrawsTheRowsOfTheRoundedRectangle) {
  const struct {
    int w, h, e;
  } cases[] = {{12, 10, 6}, {12, 10, 5}, {10, 8, 3}, {16, 14, 9}, {40, 30, 18}, {8, 6, 1}};
  for (const auto& k : cases) {
    TBitmap b(k.w + 4, k.h + 4);
    TCanvas* c = b.Canvas();
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clLime);
    c->RoundRect(2, 2, 2 + k.w, 2 + k.h, k.e, k.e);
    const std::vector<TRoundRectRow> rows = RoundRectRows(k.w, k.h, k.e, k.e);
    for (int y = 0; y < k.h + 4; ++y) {
      std::string want, got;
      for (int x = 0; x < k.w + 4; ++x) {
        char expected = '.';
        if (y >= 2 && y < k.h + 2) {
          const TRoundRectRow& r = rows[static_cast<size_t>(y - 2)];
          const int in = x - 2 - r.Inset, fromRight = k.w - 1 - (x - 2) - r.Inset;
          if (in >= 0 && fromRight >= 0) expected = in < r.Outline || fromRight < r.Outline ? '#' : 'o';
        }
        want += expected;
        const TColor p = c->Pixel(x, y);
        got += p == clBlack ? '#' : p == clLime ? 'o' : p == clWhite ? '.' : '?';
      }
      EXPECT_EQ(got, want) << k.w << " x " << k.h << ", ellipse " << k.e << ", row " << y;
    }
  }
}

TEST(TCanvas, OriginAndClipMoveAndLimitDrawing) {
  TBitmap b(10, 10);
  TCanvas* c = b.Canvas();
  int saved = c->SaveDC();
  c->MoveWindowOrg(3, 2);
  c->IntersectClipRect({0, 0, 2, 2});
  c->Brush()->SetColor(clRed);
  c->FillRect({0, 0, 5, 5});
  c->RestoreDC(saved);
  EXPECT_EQ(c->Pixel(3, 2), clRed);
  EXPECT_EQ(c->Pixel(4, 3), clRed);
  EXPECT_EQ(c->Pixel(5, 3), clWhite);
  EXPECT_EQ(c->Pixel(2, 2), clWhite);
  c->FillRect({9, 9, 10, 10});
  EXPECT_EQ(c->Pixel(9, 9), clRed);
}

TEST(TCanvas, RasterOperationsCombineSourceDestinationAndBrush) {
  TBitmap src(1, 1), dst(1, 1);
  src.Canvas()->SetPixel(0, 0, 0x0F0F0F);
  struct Case { uint32_t rop; TColor expected; };
  // Source 0x0F0F0F, destination 0x303030, brush 0x00FF00.
  const Case cases[] = {
      {SRCCOPY, 0x0F0F0F},   {SRCPAINT, 0x3F3F3F},  {SRCAND, 0x000000},    {SRCINVERT, 0x3F3F3F},
      {MERGECOPY, 0x000F00}, {SRCERASE, 0x0F0F0F & 0xCFCFCF}, {MERGEPAINT, 0xF0F0F0 | 0x303030},
  };
  for (const Case& k : cases) {
    dst.Canvas()->SetPixel(0, 0, 0x303030);
    dst.Canvas()->Brush()->SetColor(0x00FF00);
    dst.Canvas()->BitBlt(0, 0, 1, 1, src.Canvas(), 0, 0, k.rop);
    EXPECT_EQ(dst.Canvas()->Pixel(0, 0), k.expected)
        << std::hex << k.rop;
  }
}

// A copy lands where it is asked, from another bitmap, through the
// destination's origin and clip, from a rectangle that reaches past the
// source (black there), and within one bitmap onto itself.
TEST(TCanvas, CopyRectCopiesFromAnotherBitmapOrItselfThroughOriginAndClip) {
  TBitmap src(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) src.Canvas()->SetPixel(x, y, RGB(x * 30, y * 30, 7));
  TBitmap dst(8, 8);
  TCanvas* d = dst.Canvas();
  d->CopyRect({1, 1, 4, 4}, src.Canvas(), {2, 3, 5, 6});
  EXPECT_EQ(d->Pixel(1, 1), RGB(60, 90, 7));
  EXPECT_EQ(d->Pixel(3, 3), RGB(120, 150, 7));
  EXPECT_EQ(d->Pixel(4, 4), clWhite);
  EXPECT_EQ(d->Pixel(0, 0), clWhite);

  d->MoveWindowOrg(2, 2);
  d->IntersectClipRect({0, 0, 2, 8});
  d->CopyRect({0, 4, 4, 5}, src.Canvas(), {0, 0, 4, 1});
  d->MoveWindowOrg(-2, -2);
  EXPECT_EQ(d->Pixel(2, 6), RGB(0, 0, 7));
  EXPECT_EQ(d->Pixel(3, 6), RGB(30, 0, 7));
  EXPECT_EQ(dst.ScanLine(6)[4] & 0xFFFFFFu, 0xFFFFFFu) << "clipped";

  TBitmap other(8, 8);
  other.Canvas()->CopyRect({0, 0, 4, 4}, src.Canvas(), {6, 6, 10, 10});
  EXPECT_EQ(other.Canvas()->Pixel(1, 1), RGB(210, 210, 7));
  EXPECT_EQ(other.Canvas()->Pixel(3, 3), clBlack) << "past the source";

  src.Canvas()->CopyRect({1, 0, 8, 8}, src.Canvas(), {0, 0, 7, 8});
  EXPECT_EQ(src.Canvas()->Pixel(1, 2), RGB(0, 60, 7));
  EXPECT_EQ(src.Canvas()->Pixel(7, 2), RGB(180, 60, 7));
}

// A tall copy under a clip of several rectangles lands in them only, at
// one and at twice the density. On Qt it is made on the painting thread:
// the painter would split it across Qt's thread pool and wait for it, here
// held by a task of its own.
TEST(TCanvas, TallCopyUnderAClipOfSeveralRectanglesLandsInThemOnly) {
  for (double scale : {1.0, 2.0}) {
    TBitmap src, dst;
    for (TBitmap* b : {&src, &dst}) {
      b->SetScale(scale);
      b->SetSize(40, 300);
    }
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 40; ++x) src.Canvas()->SetPixel(x, y, RGB(x * 6, y % 256, 9));
    dst.Canvas()->Brush()->SetColor(clWhite);
    dst.Canvas()->FillRect({0, 0, 40, 300});
    TCanvas* d = dst.Canvas();
    d->ExcludeClipRect({10, 50, 30, 250});
#ifndef _WIN32
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore done;
    std::atomic<bool> poolWaited{false};
    pool->start([&] { poolWaited = !done.tryAcquire(1, 5000); });
#endif
    d->CopyRect({0, 0, 40, 300}, src.Canvas(), {0, 0, 40, 300});
#ifndef _WIN32
    done.release();
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    EXPECT_FALSE(poolWaited) << "the copy waited for Qt's thread pool, scale " << scale;
#endif
    d->SelectClipRgn(nullptr);
    const int last = scale == 2 ? 1 : 0;  // a layout pixel's last device pixel
    auto device = [&](int x, int y) { return dst.ScanLine(int(y * scale) + last)[int(x * scale) + last] & 0xFFFFFFu; };
    EXPECT_EQ(d->Pixel(20, 10), RGB(120, 10, 9)) << scale;
    EXPECT_EQ(d->Pixel(5, 100), RGB(30, 100, 9)) << scale;
    EXPECT_EQ(d->Pixel(35, 249), RGB(210, 249, 9)) << scale;
    EXPECT_EQ(device(9, 249), 0x36F909u) << scale;
    EXPECT_EQ(d->Pixel(20, 280), RGB(120, 24, 9)) << scale;
    EXPECT_EQ(device(10, 50), 0xFFFFFFu) << scale;
    EXPECT_EQ(device(29, 249), 0xFFFFFFu) << scale;
  }
}

TEST(TCanvas, TransparentBitmapLeavesOutItsBottomLeftColour) {
  TBitmap pic(2, 2);
  pic.Canvas()->SetPixel(0, 0, clRed);
  pic.Canvas()->SetPixel(1, 0, clFuchsia);
  pic.Canvas()->SetPixel(0, 1, clFuchsia);
  pic.Canvas()->SetPixel(1, 1, clBlue);
  pic.SetTransparent(true);
  EXPECT_EQ(pic.TransparentColor(), clFuchsia);
  TBitmap target(2, 2);
  target.Canvas()->Draw(0, 0, &pic);
  EXPECT_EQ(target.Canvas()->Pixel(0, 0), clRed);
  EXPECT_EQ(target.Canvas()->Pixel(1, 0), clWhite);
  EXPECT_EQ(target.Canvas()->Pixel(0, 1), clWhite);
  EXPECT_EQ(target.Canvas()->Pixel(1, 1), clBlue);
}

TEST(TCanvas, DrawTextAlignsWrapsAndMeasures) {
  TBitmap b(200, 60);
  TCanvas* c = b.Canvas();
  c->Brush()->SetStyle(bsClear);
  TRect calc{0, 0, 60, 0};
  int h = c->DrawText("alpha beta gamma", calc, DT_WORDBREAK | DT_CALCRECT);
  int line = c->TextHeight("Ag");
  EXPECT_GT(line, 8);
  EXPECT_GE(h, 2 * line);
  EXPECT_LE(calc.Width(), 60);

  TRect one{0, 0, 200, 0};
  c->DrawText("&Internet", one, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(one.Width(), c->TextWidth("Internet"));
}

// A turned font (Orientation in tenths of a degree, counter-clockwise)
// draws its text and its opaque background turned about the top-left of
// the text's cell, and measures as upright.
TEST(TCanvas, ATurnedFontDrawsAboutTheTopLeftOfItsCell) {
  TBitmap probe(1, 1);
  const TSize upright = probe.Canvas()->TextExtent("WWWW");
  const int w = upright.cx, h = upright.cy;
  const struct {
    int Orientation;
    TRect Cell;
  } cases[] = {{0, {60, 60, 60 + w, 60 + h}},
               {900, {60, 60 - w, 60 + h, 60}},
               {1800, {60 - w, 60 - h, 60, 60}},
               {2700, {60 - h, 60, 60, 60 + w}}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Orientation);
    TBitmap b(120, 120);
    TCanvas* c = b.Canvas();
    c->Font()->SetOrientation(k.Orientation);
    EXPECT_EQ(c->TextExtent("WWWW"), upright);
    c->Brush()->SetColor(clYellow);
    c->TextOut(60, 60, "WWWW");
    b.EndPainting();
    int outside = 0, blankInside = 0;
    const TRect inside = k.Cell.Inflate(-1, -1), around = k.Cell.Inflate(1, 1);
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x) {
        const bool white = c->Pixel(x, y) == clWhite;
        if (inside.Contains({x, y}) && white) ++blankInside;
        if (!around.Contains({x, y}) && !white) ++outside;
      }
    EXPECT_EQ(blankInside, 0) << "the turned cell is filled";
    EXPECT_EQ(outside, 0) << "nothing is drawn beside it";
  }
}

namespace {
// The device columns where runs of ink begin, over all rows of a bitmap
// (each letter, or touching letters, starts one).
std::vector<int> InkStarts(TBitmap& B) {
  B.EndPainting();
  const TSize size = B.DeviceSize();
  std::vector<bool> ink(size.cx, false);
  for (int y = 0; y < size.cy; ++y) {
    const uint32_t* row = B.ScanLine(y);
    for (int x = 0; x < size.cx; ++x)
      if ((row[x] & 0xFF) < 0x80) ink[x] = true;
  }
  std::vector<int> starts;
  for (int x = 0; x < size.cx; ++x)
    if (ink[x] && (x == 0 || !ink[x - 1])) starts.push_back(x);
  return starts;
}
}  // namespace

// At a device ratio, text takes the advances of its font at the device's
// size: its letters stand where that font, at scale 1, puts them, not at
// the layout size's rounded advances scaled up, which set them unevenly
// ("ba sh", "morva ne" at twice the density).
TEST(TCanvas, AtTwiceTheDensityTextTakesTheDeviceSizesAdvances) {
  const std::string text = "morvane bash e2e_init victim";
  TBitmap dense(260, 20);
  dense.SetScale(2);
  TBitmap device(520, 40);
  device.SetScale(1);
  for (auto [b, height, at] : {std::tuple{&dense, -11, 2}, std::tuple{&device, -22, 4}}) {
    TCanvas& c = *b->Canvas();
    c.Brush()->SetColor(clWhite);
    c.FillRect({0, 0, b->Width(), b->Height()});
    c.Font()->SetName("Tahoma");
    c.Font()->SetHeight(height);
    c.Font()->SetColor(clBlack);
    c.TextOut(at, at, text);
  }
  const std::vector<int> drawn = InkStarts(dense), expected = InkStarts(device);
  ASSERT_GT(expected.size(), 20u);
  EXPECT_EQ(drawn, expected);
}

// A line is drawn as wide as the canvas measures it: drawn in pieces, each
// where the width of what came before ends (as markup draws its runs), it
// shows as drawn whole. Tahoma's digits and full stops are drawn wider
// than they measure where the drawing takes the face's own advances.
TEST(TCanvas, TextIsDrawnWhereItsMeasuredWidthsPutIt) {
  const std::vector<std::string> pieces = {"Version ", "2.0.0.0 ", "Build ", "2"};
  std::string whole;
  for (const std::string& p : pieces) whole += p;
  TBitmap once(200, 20), inPieces(200, 20);
  for (TBitmap* b : {&once, &inPieces}) {
    TCanvas& c = *b->Canvas();
    c.Brush()->SetColor(clWhite);
    c.FillRect({0, 0, 200, 20});
    c.Brush()->SetStyle(bsClear);
    c.Font()->SetName("Tahoma");
    c.Font()->SetHeight(-11);
    c.Font()->SetColor(clBlack);
  }
  once.Canvas()->TextOut(4, 2, whole);
  int x = 4;
  for (const std::string& p : pieces) {
    inPieces.Canvas()->TextOut(x, 2, p);
    x += inPieces.Canvas()->TextWidth(p);
  }
  EXPECT_EQ(x - 4, once.Canvas()->TextWidth(whole));
  int differing = 0;
  for (int py = 0; py < 20; ++py)
    for (int px = 0; px < 200; ++px) differing += once.Canvas()->Pixel(px, py) != inPieces.Canvas()->Pixel(px, py);
  EXPECT_EQ(differing, 0);
}
