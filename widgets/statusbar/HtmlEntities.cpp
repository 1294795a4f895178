#include "HtmlEntities.h"

#include <span>
#include <string_view>

namespace {

struct TEntity {
  std::string_view Name;
  std::string_view Text;
};

constexpr TEntity kTextEntities[] = {
    {"&amp;", "&&"},      {"&quot;", "\""},      {"&sect;", "\u00A7"}, {"&permil;", "\u2030"}, {"&reg;", "\u00AE"},
    {"&copy;", "\u00A9"}, {"&para;", "\u00B6"}, {"&trade;", "\u2122"}, {"&euro;", "\u20AC"},
};

constexpr TEntity kRunEntities[] = {{"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the entity Name (lower case) starts at At, in any case.
bool EntityAt(std::string_view Text, size_t At, std::string_view Name) {
  if (Text.size() - At < Name.size()) return false;
  for (size_t k = 1; k < Name.size(); ++k)
    if (LowerAscii(Text[At + k]) != Name[k]) return false;
  return true;
}

// One pass from left to right, in time linear in the text. Entities never
// overlap, and a replacement can only start a new entity with its last
// character, an ampersand (the "&&" of "&amp;") followed by the text after
// it: that ampersand is read again, in place of the entity's ";". So the
// pass ends where rounds of replacements repeated until a round finds none
// would end.
void ReplaceInOnePass(std::string& Text, std::span<const TEntity> Entities) {
  if (Text.find('&') == std::string::npos) return;
  std::string out;
  out.reserve(Text.size());
  size_t i = 0;
  while (i < Text.size()) {
    const TEntity* found = nullptr;
    if (Text[i] == '&')
      for (const TEntity& e : Entities)
        if (EntityAt(Text, i, e.Name)) {
          found = &e;
          break;
        }
    if (!found) {
      out += Text[i++];
    } else if (found->Text.back() == '&') {
      out += found->Text.substr(0, found->Text.size() - 1);
      i += found->Name.size() - 1;
      Text[i] = '&';
    } else {
      out += found->Text;
      i += found->Name.size();
    }
  }
  Text = std::move(out);
}

}  // namespace

void ReplaceTextEntities(std::string& Text) { ReplaceInOnePass(Text, kTextEntities); }

void ReplaceRunEntities(std::string& Run) { ReplaceInOnePass(Run, kRunEntities); }
