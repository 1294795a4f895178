#include "VisibleText.h"

#include <cstdint>
#include <cstdio>

namespace {

bool IsHidden(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  // Default-ignorable code points, the separators and the annotation
  // anchors, in order.
  static constexpr struct {
    char32_t first, last;
  } ranges[] = {
      {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160}, {0x17B4, 0x17B5},
      {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F}, {0x3164, 0x3164},
      {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3},
      {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  for (const auto& r : ranges) {
    if (c < r.first) return false;
    if (c <= r.last) return true;
  }
  return false;
}

// The length of the valid UTF-8 sequence at the start of Text and its
// code point; 0 when the first byte begins none (a stray continuation
// byte, a sequence cut short, an overlong form, a surrogate, a code point
// beyond U+10FFFF).
size_t Decode(std::string_view Text, char32_t& Code) {
  const auto b = [&](size_t i) { return static_cast<uint8_t>(Text[i]); };
  const uint8_t lead = b(0);
  size_t length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    Code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, Code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, Code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, Code = lead & 0x07;
  } else {
    return 0;
  }
  if (Text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    Code = (Code << 6) | (b(i) & 0x3F);
  }
  if (Code < min || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return 0;
  return length;
}

bool BeginsEscape(std::string_view Text) {
  if (Text.size() < 3 || Text[0] != '<') return false;
  return ((Text[1] == 'U' || Text[1] == 'u') && Text[2] == '+') ||
         (Text[1] == '0' && (Text[2] == 'x' || Text[2] == 'X'));
}

}  // namespace

std::string VisibleText(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  char escape[16];
  while (!Text.empty()) {
    char32_t code = 0;
    const size_t length = Decode(Text, code);
    if (length == 0) {
      std::snprintf(escape, sizeof escape, "<0x%02X>", static_cast<uint8_t>(Text[0]));
      out += escape;
      Text.remove_prefix(1);
      continue;
    }
    if (IsHidden(code) || BeginsEscape(Text)) {
      std::snprintf(escape, sizeof escape, "<U+%04X>", static_cast<unsigned>(code));
      out += escape;
    } else {
      out.append(Text.substr(0, length));
    }
    Text.remove_prefix(length);
  }
  return out;
}
