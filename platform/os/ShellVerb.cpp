/*
 * Accepts an empty verb or "open" in any letter case.
 */
#include "ShellVerb.h"

bool IsOpenVerb(std::string_view Verb) {
  if (Verb.empty()) return true;
  constexpr std::string_view open = "open";
  if (Verb.size() != open.size()) return false;
  for (size_t i = 0; i < open.size(); ++i)
    if ((Verb[i] | 0x20) != open[i]) return false;
  return true;
}
