#include "KeyTipText.h"

#include <algorithm>

namespace {

char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

bool SameChar(char A, char B) { return Lower(A) == Lower(B); }

void AppendUtf8(std::string& Out, char32_t C) {
  if (C < 0x80) {
    Out += static_cast<char>(C);
  } else if (C < 0x800) {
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
}

}  // namespace

std::string KeyTipLetter(std::u32string_view KeyText) {
  std::string letter;
  if (KeyText.empty()) return letter;
  const char32_t c = KeyText.front();
  const bool asciiLetterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if ((c < 0x80 && !asciiLetterOrDigit) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return letter;
  AppendUtf8(letter, c);
  return letter;
}

bool SameKeyTipText(std::string_view A, std::string_view B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), SameChar);
}

bool KeyTipStartsWith(std::string_view Tip, std::string_view Typed) {
  return Tip.size() >= Typed.size() && SameKeyTipText(Tip.substr(0, Typed.size()), Typed);
}
