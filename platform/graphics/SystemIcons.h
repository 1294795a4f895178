// The desktop's icons for file types, in place of the shell's system
// image lists: a small list of 16-pixel icons and a large one of 32. A
// name's type is read from the shared MIME database by the name alone (its
// extension; the file itself is never looked at), the type's icon from the
// desktop's icon theme.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"

class TCanvas;

// The icon size of the small or the large list.
TSize SystemIconSize(bool Large);

// Draws the icon of the file type of Name (a file name, a path, or a bare
// extension such as ".txt") with its top-left at (X, Y) in the list's
// size, when Draw is set and the desktop has one; a name that is an
// integer (an index into the system's lists, which this desktop has not)
// and a type without an icon draw nothing. Returns the list's icon size.
TSize DrawSystemIcon(TCanvas& Canvas, int X, int Y, std::string_view Name, bool Large, bool Draw);

// Icons come from the theme Name under Folders instead of the desktop's
// (tests); nullopt goes back to the desktop's.
struct TIconThemeOverride {
  std::vector<std::string> Folders;
  std::string Name;
};
void SetIconThemeOverride(std::optional<TIconThemeOverride> Theme);
