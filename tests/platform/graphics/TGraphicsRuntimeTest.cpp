// Which desktop platform the program runs on: X11 whatever is asked
// (through XWayland on a Wayland desktop), offscreen only for tests and
// measurements, and nothing without an X display.
#include <gtest/gtest.h>

#include "graphics/TGraphicsRuntime.h"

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
