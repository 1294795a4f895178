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

// Text in "Arial" draws with Liberation Sans, whose letters have Arial's
// widths, on the canvas and on the drawing surface alike, whatever face the
// machine's font configuration would pick for it; another face draws
// otherwise, so the comparison sees the face.
TEST(GraphicsRuntime, ArialDrawsWithLiberationSans) {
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
    EXPECT_EQ(g.DrawString(text, font, {2, 22, 256, 16}, nullptr, GpSolidFill(0xFF000000u)), Ok);
    return b;
  };
  // How many pixels of each text differ between two drawings.
  auto differing = [](TBitmap& A, TBitmap& B, int Top) {
    int n = 0;
    for (int y = Top; y < Top + 20; ++y)
      for (int x = 0; x < A.Width(); ++x) n += A.Canvas()->Pixel(x, y) != B.Canvas()->Pixel(x, y);
    return n;
  };
  auto arial = drawn("Arial"), liberation = drawn("Liberation Sans"), other = drawn("DejaVu Sans");
  for (int top : {0, 20}) {
    SCOPED_TRACE(top ? "surface" : "canvas");
    EXPECT_EQ(differing(*arial, *liberation, top), 0);
    EXPECT_GT(differing(*other, *liberation, top), 50);
  }
}
