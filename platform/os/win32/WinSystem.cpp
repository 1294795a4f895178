// The system facts on Windows: the kernel's exports tell an older system,
// the visual theme comes from uxtheme.dll (loaded at run time: systems
// before XP have none), the local time from GetLocalTime.
#include <string>

#include "core/win32/WideText.h"
#include "os/SystemInfo.h"
#include "os/ThemeQuery.h"
#include "core/win32/WindowsApi.h"

namespace {

struct TThemeFunctions {
  using TIsThemeActive = BOOL(WINAPI*)();
  using TGetCurrentThemeName = HRESULT(WINAPI*)(LPWSTR, int, LPWSTR, int, LPWSTR, int);
  TIsThemeActive IsThemeActive = nullptr;
  TGetCurrentThemeName GetCurrentThemeName = nullptr;
};

// Loaded once, from the system folder (never a copy beside the program),
// and kept for the life of the program.
const TThemeFunctions& ThemeFunctions() {
  static const TThemeFunctions functions = [] {
    TThemeFunctions found;
    const UINT size = GetSystemDirectoryW(nullptr, 0);  // with the NUL
    std::wstring folder(size, L'\0');
    const UINT length = size ? GetSystemDirectoryW(folder.data(), size) : 0;
    if (length == 0 || length >= size) return found;
    folder.resize(length);
    if (HMODULE uxtheme = LoadLibraryW((folder + L"\\uxtheme.dll").c_str())) {
      found.IsThemeActive = ProcAddress<TThemeFunctions::TIsThemeActive>(uxtheme, "IsThemeActive");
      found.GetCurrentThemeName =
          ProcAddress<TThemeFunctions::TGetCurrentThemeName>(uxtheme, "GetCurrentThemeName");
    }
    return found;
  }();
  return functions;
}

}  // namespace

bool SystemIsVistaOrLater() {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  return kernel && GetProcAddress(kernel, "GetLocaleInfoEx");
}

std::optional<TThemeName> SystemThemeName() {
  const TThemeFunctions& theme = ThemeFunctions();
  if (!theme.IsThemeActive || !theme.GetCurrentThemeName || !theme.IsThemeActive())
    return std::nullopt;
  constexpr int size = 260;
  wchar_t file[size], color[size], sizeName[size];
  if (theme.GetCurrentThemeName(file, size, color, size, sizeName, size) != S_OK)
    return std::nullopt;
  return TThemeName{Utf8FromWide(file), Utf8FromWide(color), Utf8FromWide(sizeName)};
}

TSystemTime LocalTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return TSystemTime{now.wYear, now.wMonth,  now.wDay,    now.wDayOfWeek,
                     now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}
