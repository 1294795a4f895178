/*
 * Removes exactly one final line break, testing CR LF before a lone CR or LF.
 */
#include "GpTextRules.h"

std::string_view WithoutFinalBreak(std::string_view Text) {
  if (Text.ends_with("\r\n")) return Text.substr(0, Text.size() - 2);
  if (Text.ends_with('\n') || Text.ends_with('\r')) return Text.substr(0, Text.size() - 1);
  return Text;
}
