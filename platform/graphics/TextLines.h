// The lines the canvas's DrawText formats, whatever draws them: carriage
// returns dropped, line breaks kept (or made blanks on a single line),
// tabs expanded, accelerator marks removed (the marked character is the
// one to underline), and, with word breaks, paragraphs wrapped at blanks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TTextLine {
  std::u16string Text;
  int Underline = -1;  // index in Text of the character to underline, or -1
};

// Format holds the canvas's DT_ flags; Width is the width lines wrap in;
// Measure gives the width of a piece of text in the font drawn.
std::vector<TTextLine> TextLines(std::u16string_view Text, uint32_t Format, int Width,
                                 const std::function<int(std::u16string_view)>& Measure);
