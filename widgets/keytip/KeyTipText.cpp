/*
 * Encodes a typed key's character as UTF-8 for the typed-letter buffer, and compares tip texts
 * with typed letters, folding only ASCII letters to lower case.
 */
#include "KeyTipText.h"

#include <algorithm>

namespace {

char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

bool SameChar(char A, char B) { return Lower(A) == Lower(B); }

}  // namespace

std::string KeyTipCharacter(char32_t C) {
  std::string Out;
  // Control characters, DEL, values above U+10FFFF and surrogate halves all yield an empty string.
  if (C < 0x20 || C == 0x7F || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) return Out;
  if (C < 0x80) {
    Out += static_cast<char>(C);
  } else if (C < 0x800) {
    // Two bytes below U+0800: for example, U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
    Out += static_cast<char>(0xC0 | (C >> 6));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    Out += static_cast<char>(0xE0 | (C >> 12));
    Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (C >> 18));
    Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (C & 0x3F));
  }
  return Out;
}

std::string KeyTipLetter(std::u32string_view KeyText) {
  if (KeyText.empty()) return {};
  const char32_t c = KeyText.front();
  const bool asciiLetterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  // Only ASCII is filtered here: every character at or above 0x80 passes through to
  // KeyTipCharacter.
  if (c < 0x80 && !asciiLetterOrDigit) return {};
  return KeyTipCharacter(c);
}

bool SameKeyTipText(std::string_view A, std::string_view B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), SameChar);
}

bool KeyTipStartsWith(std::string_view Tip, std::string_view Typed) {
  // An empty Typed is a prefix of every tip, because substr(0, 0) compares equal to it.
  return Tip.size() >= Typed.size() && SameKeyTipText(Tip.substr(0, Typed.size()), Typed);
}
