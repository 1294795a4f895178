// Which desktop platform the program runs on: X11 whatever is asked
// (through XWayland on a Wayland desktop), offscreen only for tests and
// measurements, and nothing without an X display; and the face Arial text
// draws with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/TBitmap.h"
#include "graphics/TGraphicsRuntime.h"
#include "graphics/gdiplus/GpFont.h"
#include "graphics/gdiplus/GpGraphics.h"
#include "graphics/gdiplus/GpSolidFill.h"

TEST(GraphicsRuntime, RunsOnX11ThroughXWaylandOnAWaylandDesktopAndNeedsAnXDisplay) {
  const struct {
    const char* requested;  // QT_QPA_PLATFORM
    const char* display;    // DISPLAY
    const char* platform;
  } cases[] = {
      {nullptr, ":0", "xcb"},
      {"wayland", ":0", "xcb"},
      {"wayland-egl", ":1", "xcb"},
      {"xcb", ":0", "xcb"},
      {"offscreen", nullptr, "offscreen"},
      {nullptr, nullptr, ""},
      {"wayland", nullptr, ""},
      {nullptr, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.requested ? c.requested : "(unset)") << " on "
                                    << (c.display ? c.display : "(no display)"));
    EXPECT_EQ(TGraphicsRuntime::DisplayPlatform(c.requested, c.display), c.platform);
  }
}

// Text in "Arial", and in "Segoe UI", which the test machines lack, draws
// with Liberation Sans, whose letters have Arial's widths, on the canvas
// and on the drawing surface alike, whatever face the machine's font
// configuration would pick for it; so does a face that does not exist at
// all, on the canvas. Another face draws otherwise, so the comparison sees
// the face.
TEST(GraphicsRuntime, ArialSegoeUIAndMissingFacesDrawWithLiberationSans) {
  ASSERT_EQ(GpFontFamily("Liberation Sans").Status(), Ok) << "fonts-liberation2 is not installed (tools/setup.sh)";
  const std::string text = " Morvane by Tolvaris, Inc. 0123456789";
  // The text in Face as the canvas and as the drawing surface draw it.
  auto drawn = [&](const char* Face) {
    auto b = std::make_unique<TBitmap>(260, 40);
    b->Canvas()->Font()->SetName(Face);
    b->Canvas()->Font()->SetHeight(-11);
    b->Canvas()->TextOut(2, 2, text);
    GpGraphics g(*b->Canvas());
    g.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    GpFont font(GpFontFamily(Face), 8, FontStyleRegular, UnitPoint);
    g.DrawString(text, font, {2, 22, 256, 16}, nullptr, GpSolidFill(0xFF000000u));
    return b;
  };
  // How many pixels of each text differ between two drawings.
  auto differing = [](TBitmap& A, TBitmap& B, int Top) {
    int n = 0;
    for (int y = Top; y < Top + 20; ++y)
      for (int x = 0; x < A.Width(); ++x) n += A.Canvas()->Pixel(x, y) != B.Canvas()->Pixel(x, y);
    return n;
  };
  auto liberation = drawn("Liberation Sans"), other = drawn("DejaVu Sans");
  for (const char* face : {"Arial", "Segoe UI"}) {
    auto b = drawn(face);
    for (int top : {0, 20}) {
      SCOPED_TRACE(testing::Message() << face << (top ? " on the surface" : " on the canvas"));
      EXPECT_EQ(differing(*b, *liberation, top), 0);
      EXPECT_GT(differing(*other, *liberation, top), 50);
    }
  }
  EXPECT_EQ(differing(*drawn("No Such Face 7f3a"), *liberation, 0), 0) << "a missing face on the canvas";
}

// Tahoma is laid out as Windows lays it out: at 11 pixels a cell of 11
// pixels above the base line and 2 below, and lines 13.27 pixels apart on
// the drawing surface (the face's own bitmap and typographic metrics would
// give 9 and 2, and lines 10 pixels apart).
TEST(GraphicsRuntime, TahomaHasWindowsLineMetrics) {
  if (!TGraphicsRuntime::IsScreenFont("Tahoma")) GTEST_SKIP() << "Tahoma (fonts-wine) is not installed";
  TBitmap b(10, 10);
  b.Canvas()->Font()->SetName("Tahoma");
  b.Canvas()->Font()->SetHeight(-11);
  const TTextMetric tm = b.Canvas()->TextMetrics();
  EXPECT_EQ(tm.tmAscent, 11);
  EXPECT_EQ(tm.tmDescent, 2);
  EXPECT_EQ(b.Canvas()->TextHeight("gh"), 13);
  EXPECT_NEAR(GpFont(GpFontFamily("Tahoma"), 8, FontStyleRegular, UnitPoint).GetHeight(), 13.27f, 0.05f);
}
