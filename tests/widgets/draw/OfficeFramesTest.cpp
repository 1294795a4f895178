// Frames, the drop arrow glyph, the text test and the surface's fonts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "draw/OfficeColors.h"
#include "draw/OfficeFrames.h"
#include "draw/OfficeGlyphs.h"
#include "draw/OfficeText.h"
#include "graphics/SystemFonts.h"
#include "graphics/TBitmap.h"
#include "graphics/TFont.h"
#include "graphics/gdiplus/GpFont.h"
#include "graphics/gdiplus/GpFontFamily.h"
#include "graphics/gdiplus/GpGraphics.h"
#include "graphics/gdiplus/GpSolidFill.h"

namespace {

constexpr TColor kFrame = RGB(100, 150, 200);

using FrameFn = std::function<void(GpGraphics&)>;

std::unique_ptr<TBitmap> Draw(const FrameFn& fn, SmoothingMode mode = SmoothingModeAntiAlias) {
  auto b = std::make_unique<TBitmap>(24, 14);
  GpGraphics g(*b->Canvas());
  g.SetSmoothingMode(mode);
  fn(g);
  return b;
}

TColor At(const std::unique_ptr<TBitmap>& b, int x, int y) { return b->Canvas()->Pixel(x, y); }

}  // namespace

// The frame spans (2,2) to (14,10), since X + W = 14 and Y + H = 10. Radius 0 must paint each
// corner pixel fully in kFrame, and radius 3 must leave it some other colour.
TEST(OfficeFrames, RadiusZeroIsSharpAndTheRoundedFigureIsRounded) {
  struct Case { const char* name; FrameFn fn; bool sharp; };
  const Case cases[] = {
      {"rectangle", [](GpGraphics& g) { DrawRoundedFrame(g, kFrame, 2, 2, 12, 8, 0); }, true},
      {"rounded", [](GpGraphics& g) { DrawRoundedFrame(g, kFrame, 2, 2, 12, 8, 3); }, false},
      {"toolbar", [](GpGraphics& g) { DrawToolBarRoundedFrame(g, kFrame, 2, 2, 12, 8, 3); }, false},
      {"toolbar radius 0", [](GpGraphics& g) { DrawToolBarRoundedFrame(g, kFrame, 2, 2, 12, 8, 0); }, true},
  };
  for (const Case& k : cases) {
    auto b = Draw(k.fn);
    // A corner pixel equals kFrame exactly only for a sharp frame; a rounded corner leaves it
    // white or a blended shade.
    for (TPoint corner : {TPoint{2, 2}, TPoint{14, 2}, TPoint{2, 10}, TPoint{14, 10}})
      EXPECT_EQ(At(b, corner.X, corner.Y) == kFrame, k.sharp) << k.name << " " << corner.X << "," << corner.Y;
    // The straight edges are crisp and the frame touches X + W and Y + H.
    for (TPoint edge : {TPoint{8, 2}, TPoint{14, 6}, TPoint{8, 10}, TPoint{2, 6}})
      EXPECT_EQ(At(b, edge.X, edge.Y), kFrame) << k.name;
    // (8,6) lies inside the frame and (15,6) one column past the right edge at x = 14; both stay
    // white, so the frame neither fills its inside nor reaches past X + W.
    EXPECT_EQ(At(b, 8, 6), clWhite);
    EXPECT_EQ(At(b, 15, 6), clWhite);
  }
  // The standard and toolbar frames, drawn with the same arguments, must match over all 24 x 14 =
  // 336 pixels; ASSERT stops at the first mismatch instead of reporting every one.
  auto standard = Draw(cases[1].fn), toolbar = Draw(cases[2].fn);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 24; ++x) ASSERT_EQ(At(standard, x, y), At(toolbar, x, y));
}

TEST(OfficeFrames, DottedFrameAlternatesFromTheStartOfTheTopEdge) {
  // No smoothing, so each dot is either exactly kFrame or an untouched pixel, with no blend.
  auto b = Draw([](GpGraphics& g) { DrawDottedRoundedFrame(g, kFrame, 0, 0, 20, 10, 2); }, SmoothingModeNone);
  // On the top row, x runs from 2 (past the radius-2 corner) to 13: even columns are dots and odd
  // ones are gaps, so the pattern starts with a dot where the corner ends.
  for (int x = 2; x < 14; ++x) EXPECT_EQ(At(b, x, 0) == kFrame, x % 2 == 0) << x;
  int painted = 0;
  // The right edge sits at x = 20 (X + W); rows 2 to 7 between the corners are six pixels, and
  // three of them are painted.
  for (int y = 2; y < 8; ++y) painted += At(b, 20, y) == kFrame;
  EXPECT_EQ(painted, 3);
}

TEST(OfficeFrames, GroupFramesDarkenTheirInnerEdges) {
  // Every inner-edge check below compares against this shade, so the ASSERT ends the test at once
  // if ScaleColor stops giving it.
  const TColor dark = ScaleColor(kFrame, -5);
  ASSERT_EQ(dark, RGB(95, 142, 190));
  // Left piece: its outer corner at (2,2) is rounded, its left edge at (2,6) is straight, its top
  // and bottom pass x = 8, and its inner right edge at x = 12 uses the darker shade on rows 3 to
  // 9.
  auto left = Draw([](GpGraphics& g) { DrawGroupFrameLeft(g, kFrame, 2, 2, 10, 8, 3); });
  EXPECT_NE(At(left, 2, 2), kFrame);
  EXPECT_EQ(At(left, 2, 6), kFrame);
  EXPECT_EQ(At(left, 8, 2), kFrame);
  EXPECT_EQ(At(left, 8, 10), kFrame);
  for (int y = 3; y < 10; ++y) EXPECT_EQ(At(left, 12, y), dark) << y;

  for (bool hot : {false, true}) {
    auto middle = Draw([hot](GpGraphics& g) { DrawGroupFrameMiddle(g, kFrame, 2, 2, 10, 8, 3, hot); });
    auto right = Draw([hot](GpGraphics& g) { DrawGroupFrameRight(g, kFrame, 2, 2, 10, 8, 3, hot); });
    // Top and bottom start one pixel left (a flat end through the pixel
    // centre covers half of it).
    EXPECT_NE(At(middle, 1, 2), clWhite);
    EXPECT_NE(At(middle, 1, 10), clWhite);
    // Column 0 stays white, so the top line reaches only one pixel past X.
    EXPECT_EQ(At(middle, 0, 2), clWhite);
    // Middle piece: the top and bottom lines run through, and the right inner edge is dark, as on
    // the left piece.
    EXPECT_EQ(At(middle, 11, 2), kFrame);
    EXPECT_EQ(At(middle, 6, 10), kFrame);
    for (int y = 3; y < 10; ++y) EXPECT_EQ(At(middle, 12, y), dark) << y;
    // Right piece: the outer right edge is straight kFrame at mid height, and its top corner
    // (12,2) is rounded.
    EXPECT_EQ(At(right, 12, 6), kFrame);
    EXPECT_NE(At(right, 12, 2), kFrame);
    for (const auto* b : {&middle, &right}) {
      // When hot, the left divider at x = 2 is a full dark line. Otherwise rows 3 and 9 stay white
      // and only rows 5 to 7 show the fixed light colour, so the divider is shorter.
      if (hot) {
        for (int y = 3; y < 10; ++y) EXPECT_EQ(At(*b, 2, y), dark) << y;
      } else {
        EXPECT_EQ(At(*b, 2, 3), clWhite);
        for (int y = 5; y < 8; ++y) EXPECT_EQ(At(*b, 2, y), TColor(0xE6E6E6)) << y;
        EXPECT_EQ(At(*b, 2, 9), clWhite);
      }
    }
  }
}

// The arrow is drawn in black with a red shade on a white bitmap. A pixel that is none of these
// three reads as '?', so any blended pixel fails the row compare.
TEST(OfficeGlyphs, DropArrowPixels) {
  struct Case { bool down; const char* rows[6]; };
  // # arrow colour, + shade, . untouched; the glyph's corner is at (1, 1).
  const Case cases[] = {
      {true, {"........", ".#####..", ".+###+..", "..+#+...", "...+....", "........"}},
      {false, {"......", ".#+...", ".##+..", ".###+.", ".##+..", ".#+..."}},
  };
  for (const Case& k : cases) {
    TBitmap b(8, 7);
    DrawDropArrow(*b.Canvas(), {1, 1}, clBlack, k.down, clRed);
    for (int y = 0; y < 6; ++y) {
      std::string row;
      // The first row's length sets how many columns are compared: 8 for the down arrow and 6 for
      // the right arrow.
      for (int x = 0; x < static_cast<int>(std::strlen(k.rows[0])); ++x) {
        TColor c = b.Canvas()->Pixel(x, y);
        row += c == clBlack ? '#' : c == clRed ? '+' : c == clWhite ? '.' : '?';
      }
      EXPECT_EQ(row, k.rows[y]) << (k.down ? "down" : "right") << " row " << y;
    }
  }
}

TEST(OfficeText, GdipTextNeedsAnInstalledOutlineFont) {
  TCanvas c;
  // The first face must be installed on the machine that runs the test; the second must not be.
  c.Font()->SetName("DejaVu Sans");
  EXPECT_TRUE(CanDrawGdipText(c));
  c.Font()->SetName("No Such Face 7f3a");
  EXPECT_FALSE(CanDrawGdipText(c));
}

// A face the system lacks is drawn as Arial on the drawing surface, and the
// last resort, the system's message font, is a face the surface finds: a
// text is always drawn.
TEST(OfficeText, AFaceTheSystemLacksIsDrawnAsArialAndTheMessageFontIsAlwaysFound) {
  TFont missing;
  missing.SetName("No Such Face 7f3a");
  missing.SetHeight(-11);
  // Even for a face that is not installed, SurfaceFont must return a font whose status is Ok and
  // whose family reads back as Arial.
  const std::unique_ptr<GpFont> font = SurfaceFont(missing);
  ASSERT_EQ(font->Status(), Ok);
  EXPECT_EQ(font->FamilyName(), "Arial");
  TBitmap b(80, 20);
  b.Canvas()->Brush()->SetColor(clWhite);
  b.Canvas()->FillRect({0, 0, 80, 20});
  GpGraphics g(*b.Canvas());
  ASSERT_EQ(g.DrawString("Morvane", *font, {2, 2, 76, 16}, nullptr, GpSolidFill(0xFF000000u)), Ok);
  // Counting non-white pixels after drawing in black shows that glyphs were actually rendered,
  // beyond the Ok return; more than 20 are required.
  int ink = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) ink += b.Canvas()->Pixel(x, y) != clWhite;
  EXPECT_GT(ink, 20);

  TFont message;
  AssignSystemMessageFont(message);
  // Building a family from the message font's name must succeed, so the last-resort font can
  // always be loaded.
  EXPECT_EQ(GpFontFamily(message.Name()).Status(), Ok) << message.Name();
  EXPECT_LT(message.Height(), 0) << "an em height";
}
