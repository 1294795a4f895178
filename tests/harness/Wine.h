// Whether the test runs under Wine, whose GDI+ differs from Windows' in a
// few things the drawing tests probe: it draws no anti-aliased edges,
// draws grey text for the single-bit hints, and cuts a line that may not
// wrap at the layout's width. Include it after every project header.
#pragma once

#ifdef _WIN32
#include "core/win32/WindowsApi.h"

inline bool RunsUnderWine() {
  return ProcAddress<void (*)()>(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}
#else
inline bool RunsUnderWine() { return false; }
#endif
