// The texts of the application menu's entries: the caption or title shown
// (the wide one when the plain one is empty) and the key tip text (the
// entry's own, else its accelerator letter).
#pragma once

#include <string>

class TAdvPreviewMenuItem;
class TAdvPreviewSubMenuItem;

namespace previewmenu {

std::string CaptionOf(const TAdvPreviewMenuItem& Item);
std::string TitleOf(const TAdvPreviewSubMenuItem& Sub);
// The character after a single "&" (UTF-8, an ASCII letter in upper
// case); empty for none.
std::string AccelLetter(const std::string& Caption);
std::string KeyTipOf(const TAdvPreviewMenuItem& Item);
std::string KeyTipOf(const TAdvPreviewSubMenuItem& Sub);

}  // namespace previewmenu
