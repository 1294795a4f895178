// The yardstick for start-up on Windows: a bare Win32 pop-up window the
// size of the main window that paints a fill and one line of text with
// GDI, started the same way as morvane.exe. Built with BARE_GDIPLUS it
// draws the same with GDI+ into a 32-bit back buffer that is then copied
// to the window, as the kit draws: against the first it shows what
// drawing with GDI+ costs a start by itself.
#include <windows.h>
#ifdef BARE_GDIPLUS
#include <gdiplus.h>
#endif

namespace {

#ifdef BARE_GDIPLUS
void Paint(HDC Target, int Width, int Height) {
  using namespace Gdiplus;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = Width;
  info.bmiHeader.biHeight = -Height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(Target);
  HBITMAP buffer = CreateDIBSection(Target, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, buffer);
  {
    Bitmap surface(Width, Height, Width * 4, PixelFormat32bppPARGB, static_cast<BYTE*>(bits));
    Graphics g(&surface);
    SolidBrush fill(Color(0xFF, 0xD8, 0xE9, 0xEC));
    g.FillRectangle(&fill, 0, 0, Width, Height);
    FontFamily family(L"Segoe UI");
    Font font(&family, 12, FontStyleRegular, UnitPixel);
    SolidBrush ink(Color(0xFF, 0, 0, 0));
    g.SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
    g.DrawString(L" Morvane by Tolvaris, Inc.", -1, &font, PointF(10, 8), &ink);
  }
  BitBlt(Target, 0, 0, Width, Height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(buffer);
  DeleteDC(memory);
}
#else
void Paint(HDC Target, int Width, int Height) {
  RECT r{0, 0, Width, Height};
  HBRUSH fill = CreateSolidBrush(RGB(0xD8, 0xE9, 0xEC));
  FillRect(Target, &r, fill);
  DeleteObject(fill);
  SetBkMode(Target, TRANSPARENT);
  TextOutW(Target, 10, 8, L" Morvane by Tolvaris, Inc.", 26);
}
#endif

LRESULT CALLBACK Procedure(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  switch (Msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Window, &ps);
      RECT r;
      GetClientRect(Window, &r);
      Paint(dc, r.right, r.bottom);
      EndPaint(Window, &ps);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(Window, Msg, WParam, LParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
#ifdef BARE_GDIPLUS
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return 1;
#endif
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
#ifdef BARE_GDIPLUS
  Gdiplus::GdiplusShutdown(token);
#endif
  return 0;
}
