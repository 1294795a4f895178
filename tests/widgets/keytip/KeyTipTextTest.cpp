// The letters typed while key tips show: what a key adds and how it is
// compared with a tip, in any script.
#include <gtest/gtest.h>

#include "keytip/KeyTipText.h"

TEST(KeyTipText, AKeyAddsItsLetterOrDigitWholeAndNothingElse) {
  struct Case {
    std::u32string keyText;
    std::string letter;
  };
  const Case cases[] = {
      {U"w", "w"},           {U"7", "7"},         {U"\u0416", "\u0416"}, {U"\U0001D49C", "\U0001D49C"},
      {U" ", ""},            {U".", ""},          {U"\x1B", ""},         {U"", ""},
      {std::u32string(1, char32_t(0xD800)), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyTipLetter(c.keyText), c.letter) << c.letter;
  EXPECT_EQ(KeyTipCharacter(U'.'), ".") << "any character past the controls";
  EXPECT_EQ(KeyTipCharacter(U'\t'), "");
}

TEST(KeyTipText, TipsCompareByCharacterIgnoringTheCaseOfAsciiLetters) {
  EXPECT_TRUE(SameKeyTipText("Fl", "fL"));
  EXPECT_TRUE(SameKeyTipText("\u0416", "\u0416"));
  EXPECT_FALSE(SameKeyTipText("\u0416", "\u0428"));
  EXPECT_TRUE(KeyTipStartsWith("\u0416X", "\u0416"));
  EXPECT_TRUE(KeyTipStartsWith("\u0416X", "\u0416x"));
  EXPECT_FALSE(KeyTipStartsWith("\u0416", "\u0416X"));
}
