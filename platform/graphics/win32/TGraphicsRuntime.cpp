// GDI+ for the program's lifetime, and the faces installed for the
// screen. Windows always has a desktop, so nothing is refused.
#include "graphics/TGraphicsRuntime.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/Exceptions.h"
#include "core/win32/WideText.h"
#include "core/win32/WindowsApi.h"

struct TGraphicsRuntime::Impl {
  ULONG_PTR token = 0;
};

TGraphicsRuntime::TGraphicsRuntime(int& /*Argc*/, char** /*Argv*/, bool /*Offscreen*/)
    : d_(std::make_unique<Impl>()) {
  Gdiplus::GdiplusStartupInput input;
  input.GdiplusVersion = 1;
  input.DebugEventCallback = nullptr;
  input.SuppressBackgroundThread = FALSE;
  input.SuppressExternalCodecs = FALSE;
  if (Gdiplus::GdiplusStartup(&d_->token, &input, nullptr) != Gdiplus::Ok)
    throw EPlatformError("GDI+ could not be started");
}

TGraphicsRuntime::~TGraphicsRuntime() { Gdiplus::GdiplusShutdown(d_->token); }

namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

int CALLBACK AddFamily(const LOGFONTW* Font, const TEXTMETRICW*, DWORD, LPARAM Names) {
  // "@" names the vertical variant of a family.
  if (Font->lfFaceName[0] != L'@')
    reinterpret_cast<std::vector<std::string>*>(Names)->push_back(Lower(Utf8FromWide(Font->lfFaceName)));
  return 1;
}

std::vector<std::string> ScreenFamilies() {
  std::vector<std::string> names;
  HDC screen = GetDC(nullptr);
  LOGFONTW all{};
  all.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(screen, &all, AddFamily, reinterpret_cast<LPARAM>(&names), 0);
  ReleaseDC(nullptr, screen);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}
}  // namespace

bool TGraphicsRuntime::IsScreenFont(const std::string& Name) {
  // Asked on every paint that draws text; the installed faces are read once.
  static const std::vector<std::string> families = ScreenFamilies();
  return std::binary_search(families.begin(), families.end(), Lower(Name));
}

bool TGraphicsRuntime::HasFontFamily(const std::string& Name) {
  if (Name.empty()) return false;
  // GDI+ finds a family by its name or the registry's substitute for it;
  // each name is asked once.
  static std::map<std::string, bool> found;
  auto it = found.find(Lower(Name));
  if (it != found.end()) return it->second;
  Gdiplus::GpFontFamily* family = nullptr;
  const bool has = Gdiplus::DllExports::GdipCreateFontFamilyFromName(WideFromUtf8(Name).c_str(), nullptr, &family) ==
                       Gdiplus::Ok &&
                   family;
  if (family) Gdiplus::DllExports::GdipDeleteFontFamily(family);
  return found.emplace(Lower(Name), has).first->second;
}
