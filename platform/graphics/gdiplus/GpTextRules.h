// Rules of the drawing surface's text that every backend follows.
#pragma once

#include <string_view>

// A line break that ends the text (CR LF, LF or CR) closes its last line
// and opens none: the text is measured and drawn as without it, neither
// one line higher nor, as Wine's GDI+ would have it, wider.
std::string_view WithoutFinalBreak(std::string_view Text);
