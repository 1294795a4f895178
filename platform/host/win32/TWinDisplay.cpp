/*
 * Reads the system's monitors and window densities for the host. Screens enumerates monitors
 * through AddScreen, which pushes each one's bounds, work area, density, primary flag and
 * auto-hiding taskbar edges into the vector passed through LPARAM. The newer density calls are
 * looked up once and kept in function statics; where one is missing, the screen device context's
 * LOGPIXELSX stands in. Every ratio is device pixels per layout pixel.
 */
#include "TWinDisplay.h"

#include <string>
#include <utility>

#include "core/win32/WindowsApi.h"

namespace {

// A layout pixel is 1/96 inch: 144 dpi gives a ratio of 1.5.
constexpr double kLayoutDpi = 96;
// Windows 8's edge query for a monitor's auto-hiding taskbar.
constexpr UINT kGetAutoHideBarEx = 0x0b;

using TDpiForWindow = UINT(WINAPI*)(HWND);
using TDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// Windows 10's and 8.1's density calls, where the system has them.
TDpiForWindow DpiForWindow() {
  static const TDpiForWindow call = ProcAddress<TDpiForWindow>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
  return call;
}

TDpiForMonitor DpiForMonitor() {
  static const TDpiForMonitor call = [] {
    wchar_t folder[260];
    const UINT length = GetSystemDirectoryW(folder, 260);
    if (length == 0 || length >= 260) return TDpiForMonitor(nullptr);
    // Loaded by full path from the system folder; a folder that does not fit the buffer leaves the
    // call missing.
    const HMODULE shcore = LoadLibraryW((std::wstring(folder, length) + L"\\shcore.dll").c_str());
    return shcore ? ProcAddress<TDpiForMonitor>(shcore, "GetDpiForMonitor") : nullptr;
  }();
  return call;
}

unsigned AutoHideEdges(const RECT& Monitor) {
  unsigned edges = 0;
  const std::pair<UINT, unsigned> sides[] = {
      {ABE_LEFT, seLeft}, {ABE_TOP, seTop}, {ABE_RIGHT, seRight}, {ABE_BOTTOM, seBottom}};
  for (const auto& [edge, bit] : sides) {
    APPBARDATA bar{};
    bar.cbSize = sizeof bar;
    bar.uEdge = edge;
    bar.rc = Monitor;
    // Each edge is asked on its own; a nonzero answer sets that edge's bit.
    if (SHAppBarMessage(kGetAutoHideBarEx, &bar)) edges |= bit;
  }
  return edges;
}

BOOL CALLBACK AddScreen(HMONITOR Monitor, HDC, LPRECT, LPARAM Data) {
  auto& screens = *reinterpret_cast<std::vector<TDeviceScreen>*>(Data);
  MONITORINFO info{sizeof info};
  // A monitor whose information cannot be read is left out, and enumeration goes on.
  if (!GetMonitorInfoW(Monitor, &info)) return TRUE;
  const RECT& b = info.rcMonitor;
  const RECT& w = info.rcWork;
  double ratio = TWinDisplay::SystemRatio();
  UINT x = 0, y = 0;
  // MDT_EFFECTIVE_DPI (0).
  if (TDpiForMonitor call = DpiForMonitor(); call && SUCCEEDED(call(Monitor, 0, &x, &y)) && x > 0) ratio = x / kLayoutDpi;
  screens.push_back({{b.left, b.top, b.right, b.bottom},
                     {w.left, w.top, w.right, w.bottom},
                     ratio,
                     (info.dwFlags & MONITORINFOF_PRIMARY) != 0,
                     AutoHideEdges(b)});
  return TRUE;
}

}  // namespace

std::vector<TDeviceScreen> TWinDisplay::Screens() const {
  std::vector<TDeviceScreen> screens;
  EnumDisplayMonitors(nullptr, nullptr, &AddScreen, reinterpret_cast<LPARAM>(&screens));
  return screens;
}

double TWinDisplay::WindowRatio(HWND Window) const {
  if (TDpiForWindow call = DpiForWindow())
    if (const UINT dpi = call(Window); dpi > 0) return dpi / kLayoutDpi;
  return SystemRatio();
}

double TWinDisplay::SystemRatio() {
  HDC screen = GetDC(nullptr);
  // With no device context the density is taken as 96, a ratio of 1.0.
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi / kLayoutDpi : 1.0;
}
