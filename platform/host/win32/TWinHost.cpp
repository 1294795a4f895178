#include <algorithm>
#include <vector>

#include "graphics/TBitmap.h"
#include "graphics/TContextState.h"
#include "graphics/gdiplus/GdiPlusTypes.h"
#include "graphics/gdiplus/GpImage.h"
#include "host/HostFailure.h"
#include "ui/IAccessibleTree.h"
#include "ui/Messages.h"

#include "TWinHost.h"
#include "TWinAccessibility.h"
#include "TWinHostWindow.h"
#include "graphics/win32/GdiBridge.h"
#include "graphics/win32/gdiplus/GdiPlusBridge.h"

namespace {

// An icon from the bytes of an image file, decoded as pictures are, or
// nullptr when they are not one: its colours with straight alpha over an
// empty mask.
HICON IconFromImage(std::span<const uint8_t> Image) {
  const std::unique_ptr<GpImage> image = GpImage::FromBytes(Image);
  const GpImageData& decoded = image->Data();
  if (decoded.pixels.empty()) return nullptr;
  const int w = static_cast<int>(decoded.width), h = static_cast<int>(decoded.height);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!colour) return nullptr;
  std::transform(decoded.pixels.begin(), decoded.pixels.end(), static_cast<uint32_t*>(bits), Straight);
  // Rows of a monochrome bitmap are whole 16-bit words.
  const std::vector<uint8_t> clear(static_cast<size_t>((w + 15) / 16 * 2) * h);
  HBITMAP mask = CreateBitmap(w, h, 1, 1, clear.data());
  ICONINFO parts{TRUE, 0, 0, mask, colour};
  HICON icon = mask ? CreateIconIndirect(&parts) : nullptr;
  if (mask) DeleteObject(mask);
  DeleteObject(colour);
  return icon;
}

}  // namespace

TWinHost::TWinHost(std::unique_ptr<TWinDisplay> Display)
    : display_(std::move(Display)),
      accessibility_(std::make_shared<TWinAccessibility>(
          [this](THostWindow Window) { return Handle(Window); },
          [this](THostWindow Window) {
            TWinHostWindow* w = Find(Window);
            return w ? w->Pixels() : TPixelMap{};
          },
          [this](std::exception_ptr Failure) { ReportFailure(Failure); })) {}

TWinHost::~TWinHost() {
  accessibility_->SetTree(nullptr);
  // One at a time, each out of the map before it goes: the messages its
  // destruction sends may look windows up.
  while (!windows_.empty()) DestroyWindow(windows_.begin()->first);
}

const TScreenMap& TWinHost::Screens() const {
  if (!screens_) screens_.emplace(display_->Screens());
  return *screens_;
}

double TWinHost::DevicePixelRatio(THostWindow Window) const {
  if (TWinHostWindow* w = Find(Window)) return w->Ratio();
  for (const TDeviceScreen& s : Screens().Screens())
    if (s.Primary) return s.Ratio;
  return TWinDisplay::SystemRatio();
}

TWinHostWindow* TWinHost::Find(THostWindow Window) const {
  auto it = windows_.find(Window);
  return it == windows_.end() ? nullptr : it->second.get();
}

HWND TWinHost::Handle(THostWindow Window) const {
  TWinHostWindow* w = Find(Window);
  return w ? w->Handle() : nullptr;
}

void TWinHost::ReportFailure(std::exception_ptr Failure) { ReportHostFailure(listener_, Failure); }

THostWindow TWinHost::CreateWindow(const THostWindowParams& Params) {
  const THostWindow id = nextId_++;
  // In the map, empty, while it is made: what the window handles as it is
  // made finds it alive.
  std::unique_ptr<TWinHostWindow>& slot = windows_[id];
  try {
    slot = std::make_unique<TWinHostWindow>(*this, id, Params, Handle(Params.Transient));
  } catch (...) {
    windows_.erase(id);
    throw;
  }
  return id;
}

void TWinHost::DestroyWindow(THostWindow Window) {
  auto it = windows_.find(Window);
  if (it == windows_.end()) return;
  // Out of the map first: messages sent while it goes find no window.
  std::unique_ptr<TWinHostWindow> w = std::move(it->second);
  windows_.erase(it);
  // The system destroys owned windows with their owner; the program's
  // (a hint shown over a closing modal form) live on, owned by the owner's
  // owner.
  if (const HWND going = w ? w->Handle() : nullptr) {
    const HWND heir = GetWindow(going, GW_OWNER);
    for (auto& [id, other] : windows_)
      if (other && other->Handle() && GetWindow(other->Handle(), GW_OWNER) == going) other->SetOwner(heir);
  }
}

void TWinHost::SetBounds(THostWindow Window, const TRect& Bounds) {
  if (TWinHostWindow* w = Find(Window)) w->SetBounds(Bounds);
}

void TWinHost::SetShowState(THostWindow Window, THostShowState State) {
  if (TWinHostWindow* w = Find(Window)) w->SetShowState(State);
}

void TWinHost::SetTransient(THostWindow Window, THostWindow Owner) {
  if (TWinHostWindow* w = Find(Window)) w->SetOwner(Owner != Window ? Handle(Owner) : nullptr);
}

void TWinHost::SetTitle(THostWindow Window, const std::string& Title) {
  if (TWinHostWindow* w = Find(Window)) w->SetTitle(Title);
}

void TWinHost::SetStyle(THostWindow Window, uint32_t Style) {
  if (TWinHostWindow* w = Find(Window)) w->SetStyle(Style);
}

void TWinHost::SetIcon(THostWindow Window, std::span<const uint8_t> Image) {
  if (TWinHostWindow* w = Find(Window)) w->SetIcon(IconFromImage(Image));
}

void TWinHost::SetMask(THostWindow Window, const TRegion* Region) {
  TWinHostWindow* w = Find(Window);
  if (!w) return;
  HRGN shape = nullptr;
  if (Region) {
    // The system takes the region over; it is made in device pixels.
    shape = CreateRectRgn(0, 0, 0, 0);
    for (const TRect& r : Region->Rects()) {
      const TRect d = DeviceRect(r, w->Ratio());
      HRGN part = CreateRectRgn(d.Left, d.Top, d.Right, d.Bottom);
      CombineRgn(shape, shape, part, RGN_OR);
      DeleteObject(part);
    }
  }
  SetWindowRgn(w->Handle(), shape, TRUE);
}

void TWinHost::Present(THostWindow Window, const TBitmap& BackBuffer, const TRegion& Dirty) {
  if (TWinHostWindow* w = Find(Window)) w->Present(&BackBuffer, &Dirty);
}

void TWinHost::SetCursor(THostWindow Window, TCursor Cursor) {
  if (TWinHostWindow* w = Find(Window)) w->SetCursor(Cursor);
}

// The system's own move and size loops: they run until the button goes
// up, inside this call, and report the window's geometry as it changes.
bool TWinHost::StartSystemMove(THostWindow Window) { return RunSystemLoop(Window, SC_MOVE | HTCAPTION); }

bool TWinHost::StartSystemResize(THostWindow Window, int HitTest) {
  if (HitTest < HTLEFT || HitTest > HTBOTTOMRIGHT) return false;
  // The edge's sizing command: WMSZ_LEFT (1) for HTLEFT (10), and so on.
  return RunSystemLoop(Window, SC_SIZE | (HitTest - HTLEFT + 1));
}

bool TWinHost::RunSystemLoop(THostWindow Window, WPARAM Command) {
  TWinHostWindow* w = Find(Window);
  if (!w) return false;
  POINT p;
  GetCursorPos(&p);
  ReleaseCapture();
  w->SetSystemLoop(true);
  SendMessageW(w->Handle(), WM_SYSCOMMAND, Command, MAKELPARAM(p.x, p.y));
  if (TWinHostWindow* still = Find(Window)) still->SetSystemLoop(false);
  return true;
}

void TWinHost::Activate(THostWindow Window) {
  TWinHostWindow* w = Find(Window);
  if (!w) return;
  SetForegroundWindow(w->Handle());
  SetActiveWindow(w->Handle());
}

bool TWinHost::SetMouseGrab(THostWindow Window, bool Grab) {
  TWinHostWindow* w = Find(Window);
  if (!w) return false;
  if (Grab) {
    SetCapture(w->Handle());
    return GetCapture() == w->Handle();
  }
  if (GetCapture() == w->Handle()) {
    releasing_ = true;
    ReleaseCapture();
    releasing_ = false;
  }
  return true;
}

std::optional<int> TWinHost::TrackSystemMenu(THostWindow Window, TPoint Screen,
                                             const std::function<bool(int)>& Enabled) {
  TWinHostWindow* w = Find(Window);
  if (!w) return 0;
  const HWND hwnd = w->Handle();
  HMENU menu = GetSystemMenu(hwnd, FALSE);
  if (!menu) return std::nullopt;
  for (int command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
    EnableMenuItem(menu, command, MF_BYCOMMAND | (Enabled(command) ? MF_ENABLED : MF_GRAYED));
  SetMenuDefaultItem(menu, SC_CLOSE, FALSE);
  // The menu's loop takes the mouse; the window must be in front for it
  // to close when the user clicks elsewhere.
  ReleaseCapture();
  SetForegroundWindow(hwnd);
  // No notifications: they would let the system set the items' states.
  w->SetModalLoop(true);
  const TPoint at = Screens().ToDevice(Screen);
  const int chosen = TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.X, at.Y, hwnd, nullptr);
  if (TWinHostWindow* still = Find(Window)) still->SetModalLoop(false);
  return chosen;
}

std::vector<TMonitor> TWinHost::Monitors() const { return Screens().Monitors(); }

TPoint TWinHost::CursorPos() const {
  POINT p{};
  GetCursorPos(&p);
  return Screens().ToLayout(TPoint{p.x, p.y});
}

// As of the message being handled, as a window procedure sees it.
bool TWinHost::IsKeyDown(uint16_t Key) const { return GetKeyState(Key) < 0; }

void TWinHost::ProcessEvents(int TimeoutMs) {
  if (TimeoutMs != 0)
    MsgWaitForMultipleObjectsEx(0, nullptr, TimeoutMs < 0 ? INFINITE : static_cast<DWORD>(TimeoutMs), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

void TWinHost::SetAccessibleTree(IAccessibleTree* Tree) { accessibility_->SetTree(Tree); }

void TWinHost::AccessibleEvent(THostWindow, const TAccessibleNode& Node, TAccessibleEvent Event) {
  accessibility_->Send(Node, Event);
}
