// Whether the test runs under Wine, whose GDI and GDI+ differ from
// Windows' in a few things the drawing tests probe (docs/ARCHITECTURE.md,
// "Tests under Wine"): anti-aliased edges, grey text for the single-bit
// hints and for emboldened glyphs, lines cut at the layout's width, where
// a measured box lies and where a hotkey's underline lands. Include it
// after every project header.
#pragma once

#ifdef _WIN32
#include "core/win32/WindowsApi.h"

inline bool RunsUnderWine() {
  return ProcAddress<void (*)()>(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}
#else
inline bool RunsUnderWine() { return false; }
#endif
