// The yardstick for start-up on Windows: a bare Win32 pop-up window the
// size of the main window that paints a fill and one line of text with
// GDI, started the same way as morvane.exe.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Window, &ps);
      RECT r;
      GetClientRect(Window, &r);
      HBRUSH fill = CreateSolidBrush(RGB(0xD8, 0xE9, 0xEC));
      FillRect(dc, &r, fill);
      DeleteObject(fill);
      SetBkMode(dc, TRANSPARENT);
      TextOutW(dc, 10, 8, L" Morvane by Tolvaris, Inc.", 26);
      EndPaint(Window, &ps);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(Window, Msg, WParam, LParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW c{};
  c.lpfnWndProc = Procedure;
  c.hInstance = Instance;
  c.lpszClassName = L"Bare";
  RegisterClassW(&c);
  HWND w = CreateWindowExW(0, L"Bare", L"Bare", WS_POPUP | WS_SYSMENU, 100, 100, 574, 575, nullptr, nullptr,
                           Instance, nullptr);
  ShowWindow(w, SW_SHOW);
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return 0;
}
