// Names shown as they are: every character that would hide, reorder or
// fake what a user reads is written out, invalid UTF-8 byte by byte, and
// every other character stays as it is.
#include <gtest/gtest.h>

#include <string_view>

#include "core/VisibleText.h"

using namespace std::string_view_literals;

TEST(VisibleText, WritesOutWhatWouldHideOrReorderAndKeepsTheRest) {
  const struct {
    std::string_view text;
    const char* shown;
  } cases[] = {
      // Unchanged: plain, accented, other scripts, right-to-left letters,
      // emoji, markup-like text that cannot pass for an escape.
      {"sleep", "sleep"},
      {"", ""},
      {"caf\u00e9 \u8fdb\u7a0b", "caf\u00e9 \u8fdb\u7a0b"},
      {"\u05e9\u05dc\u05d5\u05dd.exe", "\u05e9\u05dc\u05d5\u05dd.exe"},
      {"\U0001F600", "\U0001F600"},
      {"a<b>&amp;<U", "a<b>&amp;<U"},
      // Bidirectional overrides, embeddings, isolates and marks.
      {"\u202egnp.exe", "<U+202E>gnp.exe"},
      {"\u202a\u202b\u202c\u202d", "<U+202A><U+202B><U+202C><U+202D>"},
      {"\u2066\u2067\u2068\u2069", "<U+2066><U+2067><U+2068><U+2069>"},
      {"\u200e\u200f\u061c", "<U+200E><U+200F><U+061C>"},
      // Zero-width and other invisible characters.
      {"s\u200bl\u200cee\u200dp", "s<U+200B>l<U+200C>ee<U+200D>p"},
      {"\ufeffsl\u2060eep\u00ad", "<U+FEFF>sl<U+2060>eep<U+00AD>"},
      {"a\u180e\u3164\ufe0f\U000E0041", "a<U+180E><U+3164><U+FE0F><U+E0041>"},
      // Controls: C0, DEL, C1, the line and paragraph separators.
      {"a\tb\nc\x1b[31m", "a<U+0009>b<U+000A>c<U+001B>[31m"},
      {"a\0b"sv, "a<U+0000>b"},
      {"\x7f\u0085\u009f", "<U+007F><U+0085><U+009F>"},
      {"x\u2028y\u2029", "x<U+2028>y<U+2029>"},
      // A name that looks like an escape is told apart from one.
      {"<U+202E>gnp.exe", "<U+003C>U+202E>gnp.exe"},
      {"<u+1>", "<U+003C>u+1>"},
      {"<0xFF><0Xff>", "<U+003C>0xFF><U+003C>0Xff>"},
      // Invalid UTF-8: each byte that begins no valid sequence.
      {"a\xff" "b", "a<0xFF>b"},
      {"\x80\xbf", "<0x80><0xBF>"},
      {"\xe2\x80" "a", "<0xE2><0x80>a"},
      {"cut\xe2\x80", "cut<0xE2><0x80>"},
      {"\xc0\xaf", "<0xC0><0xAF>"},
      {"\xe0\x80\xaf", "<0xE0><0x80><0xAF>"},
      {"\xed\xa0\x80", "<0xED><0xA0><0x80>"},
      {"\xf4\x90\x80\x80", "<0xF4><0x90><0x80><0x80>"},
      {"\xf8\x88\x80\x80\x80", "<0xF8><0x88><0x80><0x80><0x80>"},
  };
  for (const auto& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.text;
}
