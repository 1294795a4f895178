/*
 * Picks the texts of the application menu's entries. Captions and titles fall back to the wide
 * text, converted to UTF-8, when the plain one is empty. KeyTipOf uses the entry's ShortCutHint,
 * else the accelerator letter that AccelLetter finds in the plain caption or title, not in the
 * wide fallback.
 */
#include "PreviewMenuText.h"

#include <cctype>

#include "TAdvPreviewMenuItem.h"
#include "TAdvPreviewSubMenuItem.h"
#include "core/Utf16.h"

namespace previewmenu {

std::string CaptionOf(const TAdvPreviewMenuItem& I) { return I.Caption().empty() ? Utf8Of(I.WideCaption) : I.Caption(); }

std::string TitleOf(const TAdvPreviewSubMenuItem& S) { return S.Title().empty() ? Utf8Of(S.WideTitle) : S.Title(); }

std::string AccelLetter(const std::string& Caption) {
  // Stopping one short of the end means a trailing "&" yields no letter.
  for (size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    // "&&" is a literal ampersand, so both characters are skipped; e.g. "Save && E&xit" yields
    // "X".
    if (Caption[i + 1] == '&') {
      ++i;
      continue;
    }
    // A character past ASCII is its whole UTF-8 sequence.
    const auto lead = static_cast<unsigned char>(Caption[i + 1]);
    // The lead byte gives the length: 0xF0 and up is four bytes, 0xE0 three, 0xC0 two. substr
    // stops at the end of a cut-off sequence.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::string letter = Caption.substr(i + 1, length);
    // e.g. "&file" yields "F".
    if (length == 1) letter[0] = static_cast<char>(std::toupper(lead));
    return letter;
  }
  return {};
}

std::string KeyTipOf(const TAdvPreviewMenuItem& I) {
  return I.ShortCutHint.empty() ? AccelLetter(I.Caption()) : I.ShortCutHint;
}

std::string KeyTipOf(const TAdvPreviewSubMenuItem& S) {
  return S.ShortCutHint.empty() ? AccelLetter(S.Title()) : S.ShortCutHint;
}

}  // namespace previewmenu
