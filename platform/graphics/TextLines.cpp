/*
 * Splits text into lines by DrawText's flags. Carriage returns are dropped, newlines turn into
 * blanks under DT_SINGLELINE, and tabs turn into eight blanks under DT_EXPANDTABS. Each paragraph
 * then loses its accelerator marks unless DT_NOPREFIX is set. With DT_WORDBREAK and not
 * single-line, paragraphs are wrapped using the caller's Measure, and each TTextLine keeps the
 * index of its underlined character or -1.
 */
#include "TextLines.h"

#include "TCanvas.h"

namespace {

// Removes the accelerator marks: "&&" becomes "&", "&x" becomes "x" and
// the first such x is the character to underline.
TTextLine StripPrefix(std::u16string_view s) {
  TTextLine out;
  out.Text.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // "&File" gives "File" with Underline 0, and "a&&b" gives "a&b" with no underline; a trailing
    // lone '&' is dropped.
    if (s[i] == u'&' && i + 1 < s.size()) {
      ++i;
      if (s[i] != u'&' && out.Underline < 0) out.Underline = static_cast<int>(out.Text.size());
    } else if (s[i] == u'&') {
      continue;
    }
    out.Text += s[i];
  }
  return out;
}

// Greedy word wrapping at blanks; a word wider than the width stays whole.
void WrapParagraph(const TTextLine& Para, int Width, const std::function<int(std::u16string_view)>& Measure,
                   std::vector<TTextLine>& Out) {
  const std::u16string_view t = Para.Text;
  size_t start = 0;
  do {
    size_t end = t.size();
    // If the rest fits, it all becomes one line.
    if (Measure(t.substr(start)) > Width) {
      size_t fit = std::u16string_view::npos;
      for (size_t i = start; i < t.size(); ++i) {
        if (t[i] != u' ') continue;
        // fit ends as the last blank whose preceding text still fits.
        if (Measure(t.substr(start, i - start)) > Width) break;
        fit = i;
      }
      // When no blank fits, the line breaks at the first blank, or keeps the whole rest if there
      // is none.
      if (fit == std::u16string_view::npos) {
        const size_t blank = t.find(u' ', start);
        fit = blank == std::u16string_view::npos ? t.size() : blank;
      }
      end = fit;
    }
    TTextLine line{std::u16string(t.substr(start, end - start)), -1};
    // The underline index is made relative to the line, and it is kept only on the line that holds
    // it.
    if (Para.Underline >= 0 && size_t(Para.Underline) >= start && size_t(Para.Underline) < end)
      line.Underline = static_cast<int>(Para.Underline - start);
    Out.push_back(std::move(line));
    start = end;
    while (start < t.size() && t[start] == u' ') ++start;
  } while (start < t.size());
}

}  // namespace

std::vector<TTextLine> TextLines(std::u16string_view Text, uint32_t Format, int Width,
                                 const std::function<int(std::u16string_view)>& Measure) {
  const bool single = Format & DT_SINGLELINE;
  std::u16string s;
  s.reserve(Text.size());
  for (char16_t c : Text) {
    if (c == u'\r') continue;
    if (c == u'\n' && single) s += u' ';
    else if (c == u'\t' && (Format & DT_EXPANDTABS)) s.append(8, u' ');
    else s += c;
  }
  std::vector<TTextLine> paras;
  size_t from = 0;
  while (true) {
    const size_t to = s.find(u'\n', from);
    // For the last part, npos as the length takes the rest of the string; empty text still gives
    // one empty paragraph.
    const std::u16string_view part = std::u16string_view(s).substr(from, to == std::u16string::npos ? to : to - from);
    TTextLine line = (Format & DT_NOPREFIX) ? TTextLine{std::u16string(part), -1} : StripPrefix(part);
    if (Format & DT_HIDEPREFIX) line.Underline = -1;
    paras.push_back(std::move(line));
    if (to == std::u16string::npos) break;
    from = to + 1;
  }
  if (!(Format & DT_WORDBREAK) || single) return paras;
  std::vector<TTextLine> lines;
  // A negative width counts as 0, so every word wider than zero gets its own line.
  for (const TTextLine& p : paras) WrapParagraph(p, std::max(0, Width), Measure, lines);
  return lines;
}
