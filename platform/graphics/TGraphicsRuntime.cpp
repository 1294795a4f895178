/*
 * Picks the Qt platform: "offscreen" only when exactly that is requested, otherwise "xcb" given a
 * non-empty display, otherwise empty.
 */
#include "graphics/TGraphicsRuntime.h"

#include <string_view>

std::string TGraphicsRuntime::DisplayPlatform(const char* Requested, const char* XDisplay) {
  if (Requested && std::string_view(Requested) == "offscreen") return "offscreen";
  return XDisplay && *XDisplay ? "xcb" : "";
}
