// UTF-8 and UTF-16 through the system's own conversions.
#include "core/win32/WideText.h"

#include <climits>

#include "core/win32/WindowsApi.h"

std::wstring WideFromUtf8(std::string_view Text) {
  // Empty text, or text too long for the API's int lengths, gives an empty result.
  if (Text.empty() || Text.size() > INT_MAX) return {};
  const int size = static_cast<int>(Text.size());
  // The first call only measures; with an explicit length no terminator is counted, so the string
  // holds exactly the converted text.
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, Text.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Utf8FromWide(std::wstring_view Text) {
  if (Text.empty() || Text.size() > INT_MAX) return {};
  const int size = static_cast<int>(Text.size());
  std::string utf8(WideCharToMultiByte(CP_UTF8, 0, Text.data(), size, nullptr, 0, nullptr, nullptr),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                      nullptr, nullptr);
  return utf8;
}
