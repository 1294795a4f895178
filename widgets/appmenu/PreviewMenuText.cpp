#include "PreviewMenuText.h"

#include <cctype>

#include "TAdvPreviewMenuItem.h"
#include "TAdvPreviewSubMenuItem.h"
#include "core/Utf16.h"

namespace previewmenu {

std::string CaptionOf(const TAdvPreviewMenuItem& I) { return I.Caption().empty() ? Utf8Of(I.WideCaption) : I.Caption(); }

std::string TitleOf(const TAdvPreviewSubMenuItem& S) { return S.Title().empty() ? Utf8Of(S.WideTitle) : S.Title(); }

std::string AccelLetter(const std::string& Caption) {
  for (size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    if (Caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(Caption[i + 1]))));
  }
  return {};
}

std::string KeyTipOf(const TAdvPreviewMenuItem& I) {
  return I.ShortCutHint.empty() ? AccelLetter(I.Caption()) : I.ShortCutHint;
}

std::string KeyTipOf(const TAdvPreviewSubMenuItem& S) {
  return S.ShortCutHint.empty() ? AccelLetter(S.Title()) : S.ShortCutHint;
}

std::string Upper(std::string S) {
  for (char& c : S) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return S;
}

bool BeginsWith(const std::string& Text, const std::string& Prefix) {
  return Text.size() >= Prefix.size() && Text.compare(0, Prefix.size(), Prefix) == 0;
}

}  // namespace previewmenu
