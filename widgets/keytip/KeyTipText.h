// Key tip texts: the character a typed key adds, and how typed letters
// are compared with a tip's text (without regard to case), character by
// character.
#pragma once

#include <string>
#include <string_view>

// What a key adds to the letters typed while key tips show: the first
// character it produced (UTF-8) when that is a letter or a digit (of any
// script: every character past ASCII counts), or empty otherwise: Space,
// punctuation, and keys that type nothing (Escape, Enter, Shift, the
// arrows, the function keys) end button tips without a beep.
std::string KeyTipLetter(std::u32string_view KeyText);
// A typed character as the letters typed hold it (UTF-8); empty for a
// control character and for a value that is no character.
std::string KeyTipCharacter(char32_t C);
// Equal, ignoring the case of ASCII letters.
bool SameKeyTipText(std::string_view A, std::string_view B);
// Tip starts with Typed, ignoring the case of ASCII letters.
bool KeyTipStartsWith(std::string_view Tip, std::string_view Typed);
