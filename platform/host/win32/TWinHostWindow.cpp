#include <optional>
#include <utility>

#include "MaximizedPlacement.h"
#include "core/Exceptions.h"
#include "core/win32/WideText.h"
#include "graphics/TBitmap.h"
#include "graphics/TContextState.h"
#include "host/TScreenMap.h"
#include "os/IShell.h"  // SW_SHOWNORMAL, a project name
#include "ui/IAccessibleTree.h"
#include "ui/Messages.h"

#include "TWinHostWindow.h"
#include "TWinAccessibility.h"
#include "TWinHost.h"
#include "graphics/win32/GdiBridge.h"

namespace {

constexpr wchar_t kClassName[] = L"MorvaneWindow";
constexpr wchar_t kShadowClassName[] = L"MorvaneShadowWindow";
// The timer that runs the program's round inside the system's loops, and
// its period: a frame at 60 per second.
constexpr UINT_PTR kModalLoopTimer = 1;
constexpr UINT kModalLoopMs = 16;
// Windows 7's message of a new density (the SDK names it from Windows 7 on).
constexpr UINT kDpiChanged = 0x02E0;

// The kit's two window classes: double clicks reported, and one with the
// system's drop shadow. The class icon is the program's own (resource 1).
const wchar_t* WindowClass(bool DropShadow) {
  static const bool registered = [] {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (bool shadow : {false, true}) {
      WNDCLASSEXW c{};
      c.cbSize = sizeof c;
      c.style = CS_DBLCLKS | (shadow ? CS_DROPSHADOW : 0);
      c.lpfnWndProc = TWinHostWindow::WindowProc;
      c.hInstance = instance;
      c.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
      c.lpszClassName = shadow ? kShadowClassName : kClassName;
      if (!RegisterClassExW(&c)) return false;
    }
    return true;
  }();
  (void)registered;
  return DropShadow ? kShadowClassName : kClassName;
}

struct TStyles {
  DWORD style;
  DWORD exStyle;
};

// What the window's own style bits say the system may do to it: its
// system menu, its boxes and its sizing border. The system enables the
// menu's items from them, and so does a window manager under Wine.
constexpr DWORD kCommandBits = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;

// A framed window gets the system's caption and frame. A frameless form
// keeps the sizing frame, system menu and boxes it asks for, so that the
// system moves, sizes, maximises and minimises it, but has no frame area
// (WM_NCCALCSIZE): it draws its own. Hints and menus are owned tool
// windows above everything that never take the activation.
TStyles StylesOf(const THostWindowParams& P) {
  const DWORD commands = P.Style & kCommandBits;
  switch (P.Kind) {
    case hwkFramed: return {WS_OVERLAPPED | WS_CAPTION | commands | WS_CLIPCHILDREN, 0};
    case hwkFrameless: return {WS_POPUP | commands | WS_CLIPCHILDREN, 0};
    case hwkPopup:
    case hwkMenu: return {WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE};
  }
  return {WS_POPUP, 0};
}

LPCSTR CursorId(TCursor c) {
  switch (c) {
    case crCross: return IDC_CROSS;
    case crIBeam: return IDC_IBEAM;
    case crSizeNESW: return IDC_SIZENESW;
    case crSizeNS: return IDC_SIZENS;
    case crSizeNWSE: return IDC_SIZENWSE;
    case crSizeWE: return IDC_SIZEWE;
    case crHourGlass: return IDC_WAIT;
    case crNo: return IDC_NO;
    case crHandPoint: return IDC_HAND;
    case crSizeAll: return IDC_SIZEALL;
    default: return IDC_ARROW;
  }
}

HCURSOR CursorOf(TCursor c) { return c == crNone ? nullptr : LoadCursorA(nullptr, CursorId(c)); }

bool Down(int Key) { return GetKeyState(Key) < 0; }

// The modifier keys as of the message being handled, and the buttons a
// mouse message names.
TShiftState ShiftOf(WPARAM MouseKeys, bool Mouse) {
  TShiftState s;
  if (Down(VK_SHIFT)) s.Include(ssShift);
  if (Down(VK_CONTROL)) s.Include(ssCtrl);
  if (Down(VK_MENU)) s.Include(ssAlt);
  if (Mouse) {
    if (MouseKeys & MK_LBUTTON) s.Include(ssLeft);
    if (MouseKeys & MK_RBUTTON) s.Include(ssRight);
    if (MouseKeys & MK_MBUTTON) s.Include(ssMiddle);
  }
  return s;
}

TPoint PointOf(LPARAM L) { return {static_cast<int16_t>(LOWORD(L)), static_cast<int16_t>(HIWORD(L))}; }

std::u32string Utf32(const std::wstring& Wide) {
  std::u32string out;
  for (size_t i = 0; i < Wide.size(); ++i) {
    char32_t c = Wide[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < Wide.size() && Wide[i + 1] >= 0xDC00 && Wide[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (Wide[++i] - 0xDC00);
    else if (c >= 0xD800 && c < 0xE000)
      c = 0xFFFD;
    out.push_back(c);
  }
  return out;
}

}  // namespace

TWinHostWindow::TWinHostWindow(TWinHost& Host, THostWindow Id, const THostWindowParams& Params, HWND Owner)
    : host_(Host), id_(Id), params_(Params) {
  const TStyles s = StylesOf(Params);
  const std::wstring title = WideFromUtf8(Params.Title);
  hwnd_ = CreateWindowExW(s.exStyle, WindowClass(Params.DropShadow), title.c_str(), s.style, 0, 0, 0, 0, Owner,
                          nullptr, GetModuleHandleW(nullptr), this);
  if (!hwnd_) throw EPlatformError("The system refused to make a window (error " + std::to_string(GetLastError()) + ")");
  ratio_ = host_.Display().WindowRatio(hwnd_);
  SetBounds(Params.Bounds);
}

TWinHostWindow::~TWinHostWindow() {
  // Messages sent while the window goes find no object.
  if (hwnd_) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  if (icon_) DestroyIcon(icon_);
}

LRESULT CALLBACK TWinHostWindow::WindowProc(HWND Hwnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (Msg == WM_NCCREATE) {
    auto* self = static_cast<TWinHostWindow*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
    self->hwnd_ = Hwnd;
    SetWindowLongPtrW(Hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TWinHostWindow*>(GetWindowLongPtrW(Hwnd, GWLP_USERDATA));
  return self ? self->HandleMessage(Msg, WParam, LParam) : DefWindowProcW(Hwnd, Msg, WParam, LParam);
}

template <class F>
bool TWinHostWindow::Send(F&& Deliver) {
  // The handler may destroy this window: only locals are used after it.
  TWinHost& host = host_;
  const THostWindow id = id_;
  if (IHostListener* l = host.Listener()) {
    try {
      Deliver(*l, id);
    } catch (...) {
      host.ReportFailure(std::current_exception());
    }
  }
  return host.Alive(id);
}

LRESULT TWinHostWindow::HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) {
  // Screen readers' requests and the actions they posted.
  if (LRESULT result = 0; host_.Accessibility().WindowMessage(id_, Msg, WParam, LParam, result)) return result;
  switch (Msg) {
    case WM_NCCALCSIZE:
      // A frameless form's client area is the whole window.
      if (params_.Kind != hwkFramed && WParam) return 0;
      break;
    case WM_NCACTIVATE:
      // Nothing of the system's frame is drawn (-1: no repaint of it).
      if (params_.Kind != hwkFramed) return DefWindowProcW(hwnd_, Msg, WParam, -1);
      break;
    case WM_NCHITTEST:
      // Hints let clicks through to what lies below; everything else is
      // client area, whose frame zones the window manager answers.
      if (params_.InputTransparent) return HTTRANSPARENT;
      if (params_.Kind != hwkFramed) return HTCLIENT;
      break;
    case WM_MOUSEACTIVATE:
      if (params_.Kind == hwkPopup || params_.Kind == hwkMenu) return MA_NOACTIVATE;
      break;
    case WM_GETMINMAXINFO: {
      // Maximised, a frameless form lies where the form decides, told as
      // the system reads it.
      if (params_.Kind != hwkFrameless) break;
      const TScreenMap& screens = host_.Screens();
      const TRect wanted = MaximizedDeviceBounds();
      const int monitor = screens.ScreenOfDevice({(wanted.Left + wanted.Right) / 2, (wanted.Top + wanted.Bottom) / 2});
      if (monitor < 0) break;
      TRect primary = screens.Screens()[monitor].Bounds;
      for (const TDeviceScreen& screen : screens.Screens())
        if (screen.Primary) primary = screen.Bounds;
      const TMaxPlacement placement = MaxPlacementFor(wanted, screens.Screens()[monitor].Bounds, primary);
      auto* info = reinterpret_cast<MINMAXINFO*>(LParam);
      info->ptMaxPosition = {placement.Position.X, placement.Position.Y};
      info->ptMaxSize = {placement.Size.cx, placement.Size.cy};
      return 0;
    }
    case WM_WINDOWPOSCHANGING: {
      // The system's rule cannot say every maximised size (a monitor larger
      // than the primary, less its taskbar), and Wine reads it otherwise:
      // a maximised frameless form is held where the form decides.
      auto* pos = reinterpret_cast<WINDOWPOS*>(LParam);
      if (params_.Kind != hwkFrameless || !IsZoomed(hwnd_) || (pos->flags & SWP_NOSIZE && pos->flags & SWP_NOMOVE))
        break;
      const TRect wanted = MaximizedDeviceBounds();
      pos->x = wanted.Left;
      pos->y = wanted.Top;
      pos->cx = wanted.Width();
      pos->cy = wanted.Height();
      pos->flags &= ~(SWP_NOSIZE | SWP_NOMOVE);
      return 0;
    }
    case kDpiChanged:
      // The window went to a screen of another density, or its screen's
      // changed: the suggested rectangle keeps the pointer where it was on
      // the window.
      host_.ScreensChanged();
      ChangeDensity(LOWORD(WParam) / 96.0, *reinterpret_cast<const RECT*>(LParam));
      return 0;
    case WM_DISPLAYCHANGE:
      // Screens, work areas or taskbars changed.
      host_.ScreensChanged();
      break;
    case WM_SETTINGCHANGE:
      // Work areas, taskbars or the system's fonts may have changed.
      host_.ScreensChanged();
      Send([&](IHostListener& l, THostWindow window) { l.HostSettingsChanged(window); });
      break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); return 0;
    case WM_SETCURSOR:
      if (LOWORD(LParam) != HTCLIENT) break;
      ::SetCursor(CursorOf(cursor_));
      return TRUE;
    case WM_MOUSEMOVE: Mouse(hmMove, mbLeft, WParam, LParam); return 0;
    case WM_LBUTTONDOWN: Mouse(hmPress, mbLeft, WParam, LParam); return 0;
    case WM_RBUTTONDOWN: Mouse(hmPress, mbRight, WParam, LParam); return 0;
    case WM_MBUTTONDOWN: Mouse(hmPress, mbMiddle, WParam, LParam); return 0;
    case WM_LBUTTONDBLCLK: Mouse(hmDoubleClick, mbLeft, WParam, LParam); return 0;
    case WM_RBUTTONDBLCLK: Mouse(hmDoubleClick, mbRight, WParam, LParam); return 0;
    case WM_MBUTTONDBLCLK: Mouse(hmDoubleClick, mbMiddle, WParam, LParam); return 0;
    case WM_LBUTTONUP: Mouse(hmRelease, mbLeft, WParam, LParam); return 0;
    case WM_RBUTTONUP: Mouse(hmRelease, mbRight, WParam, LParam); return 0;
    case WM_MBUTTONUP: Mouse(hmRelease, mbMiddle, WParam, LParam); return 0;
    case WM_MOUSEWHEEL: {
      // The point is on the screen.
      POINT p{static_cast<int16_t>(LOWORD(LParam)), static_cast<int16_t>(HIWORD(LParam))};
      ScreenToClient(hwnd_, &p);
      THostMouseEvent m;
      m.Kind = hmWheel;
      m.Pos = ClientToLayout(p);
      m.Screen = reported_.TopLeft() + m.Pos;
      m.Shift = ShiftOf(GET_KEYSTATE_WPARAM(WParam), true);
      m.WheelDelta = GET_WHEEL_DELTA_WPARAM(WParam);
      Send([&](IHostListener& l, THostWindow id) { l.HostMouse(id, m); });
      return 0;
    }
    case WM_MOUSELEAVE: {
      trackingLeave_ = false;
      POINT p;
      GetCursorPos(&p);
      THostMouseEvent m;
      m.Kind = hmLeave;
      m.Screen = host_.Screens().ToLayout(TPoint{p.x, p.y});
      Send([&](IHostListener& l, THostWindow id) { l.HostMouse(id, m); });
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Another window took the mouse: a control here that held it lost it.
      if (reinterpret_cast<HWND>(LParam) != hwnd_ && !host_.Releasing())
        Send([&](IHostListener& l, THostWindow id) { l.HostCaptureLost(id); });
      return 0;
    case WM_CANCELMODE:
      // The system asks every mode to end (a box came up): the mouse goes.
      if (GetCapture() == hwnd_) ReleaseCapture();
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR: {
      const HWND hwnd = hwnd_;
      Key(Msg, WParam, LParam);
      // Alt+F4 stays the system's: it asks the window to close.
      if (Msg == WM_SYSKEYDOWN && WParam == VK_F4 && IsWindow(hwnd)) return DefWindowProcW(hwnd, Msg, WParam, LParam);
      return 0;
    }
    case WM_SYSCOMMAND:
      switch (WParam & 0xFFF0) {
        // Alt and F10 are the key tips' here, not the system's menu mode.
        case SC_KEYMENU: return 0;
        // Whoever sends it (the system's menu or keys, the taskbar, a window
        // manager, another program), the form decides whether the window
        // has the command now, and carries it out itself; the loops the
        // host starts for it are the system's.
        case SC_MINIMIZE:
        case SC_MAXIMIZE:
        case SC_RESTORE:
        case SC_CLOSE:
        case SC_MOVE:
        case SC_SIZE: {
          if (systemLoop_ || params_.Kind == hwkPopup || params_.Kind == hwkMenu) break;
          const TPoint screen = host_.Screens().ToLayout(PointOf(LParam));
          Send([&](IHostListener& l, THostWindow id) { l.HostSystemCommand(id, static_cast<int>(WParam), screen); });
          return 0;
        }
        default: break;
      }
      break;
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP: SetModalLoop(true); break;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP: SetModalLoop(false); break;
    case WM_TIMER:
      if (WParam != kModalLoopTimer) break;
      Send([&](IHostListener& l, THostWindow id) { l.HostModalLoop(id); });
      return 0;
    case WM_CLOSE: Send([&](IHostListener& l, THostWindow id) { l.HostCloseRequest(id); }); return 0;
    case WM_ACTIVATE: {
      // The system's handling gives the activated window the keyboard
      // focus (input methods and screen readers follow it); Windows does
      // not do it otherwise.
      const HWND hwnd = hwnd_;
      DefWindowProcW(hwnd, Msg, WParam, LParam);
      const bool active = LOWORD(WParam) != WA_INACTIVE;
      Send([&](IHostListener& l, THostWindow id) { l.HostActivated(id, active); });
      return 0;
    }
    case WM_NCDESTROY:
      // The system destroyed the window (with its owner, say): nothing of
      // it is reached through this object any more.
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return 0;
    case WM_WINDOWPOSCHANGED: {
      const HWND hwnd = hwnd_;
      ReportGeometry();
      // DefWindowProc turns it into WM_SIZE and WM_MOVE, which are not used.
      return IsWindow(hwnd) ? DefWindowProcW(hwnd, Msg, WParam, LParam) : 0;
    }
    default: break;
  }
  return DefWindowProcW(hwnd_, Msg, WParam, LParam);
}

void TWinHostWindow::SetModalLoop(bool Running) {
  if (Running) SetTimer(hwnd_, kModalLoopTimer, kModalLoopMs, nullptr);
  else KillTimer(hwnd_, kModalLoopTimer);
}

void TWinHostWindow::Mouse(THostMouseKind Kind, TMouseButton Button, WPARAM WParam, LPARAM LParam) {
  if (Kind == hmMove && !trackingLeave_) {
    TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, hwnd_, 0};
    trackingLeave_ = TrackMouseEvent(&t);
  }
  THostMouseEvent m;
  m.Kind = Kind;
  m.Button = Button;
  // The layout pixel the canvas drew the device pixel as; the screen point
  // is the window's corner and that, whole pixels apart.
  m.Pos = ClientToLayout({static_cast<int16_t>(LOWORD(LParam)), static_cast<int16_t>(HIWORD(LParam))});
  m.Screen = reported_.TopLeft() + m.Pos;
  m.Shift = ShiftOf(WParam, true);
  Send([&](IHostListener& l, THostWindow id) { l.HostMouse(id, m); });
}

// A key's message and the characters it produced are one key event: the
// characters TranslateMessage posted for a key going down are taken from
// the queue at once. A character that comes alone (typed through an
// input method, or a VK_PACKET of the touch keyboard or the emoji panel)
// is an event with no key. A character outside the basic plane comes as
// two messages, one half each: the first half waits for the second.
void TWinHostWindow::Key(UINT Msg, WPARAM WParam, LPARAM LParam) {
  THostKeyEvent k;
  const bool character = Msg == WM_CHAR || Msg == WM_SYSCHAR;
  k.Down = character || Msg == WM_KEYDOWN || Msg == WM_SYSKEYDOWN;
  k.Key = character || WParam == VK_PACKET ? 0 : static_cast<uint16_t>(WParam);
  k.Shift = ShiftOf(0, false);
  k.AutoRepeat = !character && k.Down && (HIWORD(LParam) & KF_REPEAT);
  // Right Alt typing characters (AltGr, which the system reports with
  // Ctrl) is not Alt: no key tips, no menus.
  const bool altGr = k.Key == VK_MENU && (HIWORD(LParam) & KF_EXTENDED) && Down(VK_CONTROL);
  if (altGr) return;
  std::wstring text;
  if (character) text.push_back(static_cast<wchar_t>(WParam));
  if (k.Down && !character) {
    const UINT charMsg = Msg == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    MSG next;
    while (PeekMessageW(&next, hwnd_, charMsg, charMsg, PM_REMOVE)) text.push_back(static_cast<wchar_t>(next.wParam));
  }
  if (!text.empty()) {
    if (highSurrogate_) text.insert(text.begin(), std::exchange(highSurrogate_, 0));
    if (text.back() >= 0xD800 && text.back() < 0xDC00) {
      highSurrogate_ = text.back();
      text.pop_back();
    }
  }
  k.Text = Utf32(text);
  if (k.Key == 0 && k.Text.empty()) return;
  Send([&](IHostListener& l, THostWindow id) { l.HostKey(id, k); });
}

void TWinHostWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  const RECT& r = ps.rcPaint;
  // The back buffer holds device pixels, as the window does.
  TSurface* surface = buffer_ ? &buffer_->Data().surface : nullptr;
  const int w = surface && !surface->Empty() ? surface->DeviceWidth() : 0;
  const int h = surface && !surface->Empty() ? surface->DeviceHeight() : 0;
  if (w > 0 && h > 0) BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, surface->PlainDc(), r.left, r.top, SRCCOPY);
  // What the buffer does not cover yet is white.
  HRGN rest = CreateRectRgnIndirect(&r);
  HRGN covered = CreateRectRgn(0, 0, w, h);
  CombineRgn(rest, rest, covered, RGN_DIFF);
  FillRgn(dc, rest, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DeleteObject(covered);
  DeleteObject(rest);
  EndPaint(hwnd_, &ps);
}

TRect TWinHostWindow::DeviceBounds() const {
  RECT r;
  if (params_.Kind == hwkFramed) {
    GetClientRect(hwnd_, &r);
    MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&r), 2);
  } else {
    GetWindowRect(hwnd_, &r);
  }
  return {r.left, r.top, r.right, r.bottom};
}

// The corner goes where its screen puts it; the size is the window's own,
// at its density.
TRect TWinHostWindow::ScreenBounds() const {
  const TRect d = DeviceBounds();
  const TRect size = LayoutRect({0, 0, d.Width(), d.Height()}, ratio_);
  const TPoint corner = host_.Screens().ToLayout(d.TopLeft());
  return TRect::Bounds(corner.X, corner.Y, size.Width(), size.Height());
}

TPixelMap TWinHostWindow::Pixels() const { return {reported_.TopLeft(), DeviceBounds().TopLeft(), ratio_}; }

TPoint TWinHostWindow::ClientToLayout(POINT Client) const {
  return {LayoutPixelAt(Client.x, ratio_), LayoutPixelAt(Client.y, ratio_)};
}

TRect TWinHostWindow::MaximizedDeviceBounds() const {
  const TScreenMap& screens = host_.Screens();
  std::optional<TRect> wanted;
  if (IHostListener* l = host_.Listener()) wanted = l->HostMaximizedBounds(id_);
  if (!wanted) {
    // No form to ask: the work area of the window's screen.
    const std::vector<TMonitor> monitors = screens.Monitors();
    const int at = screens.ScreenOfDevice(DeviceBounds().TopLeft());
    if (at < 0) return DeviceBounds();
    wanted = monitors[at].WorkareaRect;
  }
  return screens.ToDevice(*wanted);
}

void TWinHostWindow::ChangeDensity(double Ratio, const RECT& Device) {
  const THostWindow id = id_;
  TWinHost& host = host_;
  ratio_ = Ratio;
  SetWindowPos(hwnd_, nullptr, Device.left, Device.top, Device.right - Device.left, Device.bottom - Device.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (!host.Alive(id)) return;
  Send([&](IHostListener& l, THostWindow window) { l.HostDensityChanged(window); });
}

void TWinHostWindow::ReportGeometry() {
  if (settingGeometry_) return;
  // A minimised window keeps the bounds it had.
  const THostShowState state = IsIconic(hwnd_) ? hssMinimized : IsZoomed(hwnd_) ? hssMaximized : hssNormal;
  if (state != hssMinimized) reported_ = ScreenBounds();
  const TRect bounds = reported_;
  Send([&](IHostListener& l, THostWindow id) { l.HostGeometryChanged(id, bounds, state); });
}

void TWinHostWindow::SetBounds(const TRect& Bounds) {
  // The corner where the screen under it puts it, the size at the window's
  // density.
  auto place = [&] {
    const TPoint corner = host_.Screens().ToDevice(Bounds.TopLeft());
    const TRect size = DeviceRect({0, 0, Bounds.Width(), Bounds.Height()}, ratio_);
    RECT r{corner.X, corner.Y, corner.X + size.Right, corner.Y + size.Bottom};
    if (params_.Kind == hwkFramed)
      AdjustWindowRectEx(&r, GetWindowLongW(hwnd_, GWL_STYLE), FALSE, GetWindowLongW(hwnd_, GWL_EXSTYLE));
    settingGeometry_ = true;
    SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    settingGeometry_ = false;
  };
  const THostWindow id = id_;
  TWinHost& host = host_;
  place();
  if (!host.Alive(id)) return;
  reported_ = Bounds;
  // Put on a screen of another density (a pop-up opening there): Windows
  // tells a per-monitor window with WM_DPICHANGED, handled by now; where
  // it did not, the window takes the new density itself.
  if (const double now = host_.Display().WindowRatio(hwnd_); now != ratio_) {
    ratio_ = now;
    place();
    if (!host.Alive(id)) return;
    Send([&](IHostListener& l, THostWindow window) { l.HostDensityChanged(window); });
  }
}

void TWinHostWindow::SetShowState(THostShowState State) {
  const bool popup = params_.Kind == hwkPopup || params_.Kind == hwkMenu;
  switch (State) {
    case hssHidden:
      if (GetCapture() == hwnd_) ReleaseCapture();
      ShowWindow(hwnd_, SW_HIDE);
      return;
    case hssNormal:
      ShowWindow(hwnd_, popup ? SW_SHOWNOACTIVATE : SW_SHOWNORMAL);
      // An open menu takes the mouse, wherever it goes.
      if (params_.Kind == hwkMenu) SetCapture(hwnd_);
      return;
    case hssMinimized: ShowWindow(hwnd_, SW_MINIMIZE); return;
    case hssMaximized: ShowWindow(hwnd_, SW_MAXIMIZE); return;
  }
}

void TWinHostWindow::SetStyle(uint32_t Style) {
  params_.Style = Style;
  if (params_.Kind != hwkFramed && params_.Kind != hwkFrameless) return;
  const DWORD now = GetWindowLongW(hwnd_, GWL_STYLE);
  SetWindowLongW(hwnd_, GWL_STYLE, (now & ~kCommandBits) | (Style & kCommandBits));
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TWinHostWindow::SetOwner(HWND Owner) { SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Owner)); }

void TWinHostWindow::SetTitle(const std::string& Title) { SetWindowTextW(hwnd_, WideFromUtf8(Title).c_str()); }

void TWinHostWindow::SetIcon(HICON Icon) {
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icon));
  if (icon_) DestroyIcon(icon_);
  icon_ = Icon;
}

void TWinHostWindow::Present(const TBitmap* BackBuffer, const TRegion* Dirty) {
  buffer_ = BackBuffer;
  if (!Dirty) return;
  for (const TRect& r : Dirty->Rects()) {
    const TRect d = DeviceRect(r, ratio_);
    const RECT rect{d.Left, d.Top, d.Right, d.Bottom};
    InvalidateRect(hwnd_, &rect, FALSE);
  }
}

void TWinHostWindow::SetCursor(TCursor Cursor) {
  cursor_ = Cursor;
  POINT p;
  GetCursorPos(&p);
  if (GetCapture() == hwnd_ || WindowFromPoint(p) == hwnd_) ::SetCursor(CursorOf(Cursor));
}
