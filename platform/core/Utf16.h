// Text in UTF-16, as wide strings hold it, turned into the UTF-8 every
// other string of the program holds.
#pragma once

#include <string>

// A lone surrogate becomes U+FFFD.
std::string Utf8Of(const std::u16string& Text);
