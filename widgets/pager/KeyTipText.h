// Key tip texts: the letter a typed key adds, and how typed letters are
// compared with a tip's text (without regard to case).
#pragma once

#include <string>
#include <string_view>

// What a key adds to the letters typed while key tips show: the first
// character it produced (UTF-8), or empty when it produced none that can
// be printed (Escape, Enter, Shift, the arrows, the function keys).
std::string KeyTipLetter(std::u32string_view KeyText);
// Equal, ignoring the case of ASCII letters.
bool SameKeyTipText(std::string_view A, std::string_view B);
// Tip starts with Typed, ignoring the case of ASCII letters.
bool KeyTipStartsWith(std::string_view Tip, std::string_view Typed);
