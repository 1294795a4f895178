// Text between the program's UTF-8 strings and the wide (UTF-16) strings
// of the Windows API.
#pragma once

#include <string>
#include <string_view>

// Bytes that are not UTF-8 become U+FFFD.
std::wstring WideFromUtf8(std::string_view Text);
// A lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view Text);
