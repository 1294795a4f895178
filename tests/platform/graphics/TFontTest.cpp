// A font's rasteriser font is built once per face, size and style: a font
// given another's description that differs only in colour or turn keeps
// it (with the text it has shaped or measured), as labels that take their
// parent's font and then their own colour do many times as a window is
// made.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/TFont.h"

TEST(Font, KeepsItsRasteriserFontWhenOnlyColourOrTurnChange) {
  const struct {
    const char* what;
    void (*change)(TFont&);
    bool kept;
  } cases[] = {
      {"colour", [](TFont& f) { f.SetColor(clMaroon); }, true},
      {"turn", [](TFont& f) { f.SetOrientation(900); }, true},
      {"colour and turn", [](TFont& f) { f.SetColor(clBlue), f.SetOrientation(450); }, true},
      {"face", [](TFont& f) { f.SetName("Liberation Sans"); }, false},
      {"size", [](TFont& f) { f.SetHeight(-12); }, false},
      {"style", [](TFont& f) { f.SetStyle({fsBold}); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TFont font, other;
    font.SetName("Tahoma");
    font.SetHeight(-11);
    other.Assign(&font);
    c.change(other);
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    font.Handle();
    ASSERT_TRUE(font.HandleAllocated());
    font.Assign(&other);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(font.HandleAllocated(), c.kept);
    EXPECT_TRUE(font.SameAs(other));
  }
}

// Every control's paint draws through a canvas of its own, whose font takes
// the control's: it finds the rasteriser font built for that description.
TEST(Font, FontsOfOneDescriptionShareOneRasteriserFont) {
  TFont a, b, c;
  for (TFont* f : {&a, &b, &c}) {
    f->SetName("Tahoma");
    f->SetHeight(-11);
    f->SetStyle({fsBold});
  }
  b.SetColor(clBlue);
  c.SetHeight(-12);
  EXPECT_EQ(&a.Handle(), &b.Handle());
  EXPECT_NE(&a.Handle(), &c.Handle());
  // One made later, and dropped with its paint, finds it too.
  auto later = std::make_unique<TFont>();
  later->Assign(&b);
  EXPECT_EQ(&later->Handle(), &a.Handle());
}
