// One top-level window of the Windows host: a Win32 window of the kit's
// class that shows the back buffer it was last given and turns its
// messages into host events.
#pragma once

#include <cstdint>
#include <string>

#include "core/DevicePixels.h"
#include "ui/IHost.h"
#include "core/win32/WindowsApi.h"

class TBitmap;
class TWinHost;

class TWinHostWindow {
 public:
  // Makes the system's window; Owner is the owner's handle or nullptr.
  TWinHostWindow(TWinHost& Host, THostWindow Id, const THostWindowParams& Params, HWND Owner);
  ~TWinHostWindow();
  TWinHostWindow(const TWinHostWindow&) = delete;
  TWinHostWindow& operator=(const TWinHostWindow&) = delete;

  HWND Handle() const { return hwnd_; }
  THostWindowKind Kind() const { return params_.Kind; }
  // Device pixels per layout pixel: the density of the screen the window
  // is on, as the system last told it.
  double Ratio() const { return ratio_; }
  // The window's layout pixels on the screen's device pixels: its client
  // area's origin in both, and its ratio.
  TPixelMap Pixels() const;
  // Bounds on the screen in layout pixels: the client area for a framed
  // window, the whole window otherwise.
  void SetBounds(const TRect& Bounds);
  void SetShowState(THostShowState State);
  void SetOwner(HWND Owner);
  void SetTitle(const std::string& Title);
  // The style bits the form asks for (THostWindowParams::Style).
  void SetStyle(uint32_t Style);
  // While the system runs a loop the host asked for (a move, a size), its
  // command is the system's to carry out, not the form's to decide.
  void SetSystemLoop(bool Running) { systemLoop_ = Running; }
  // Takes Icon over (nullptr: none).
  void SetIcon(HICON Icon);
  void Present(const TBitmap* BackBuffer, const TRegion* Dirty);
  void SetCursor(TCursor Cursor);
  // The system's move, size and menu loops read the messages: while one
  // runs, a timer runs the program's round (HostModalLoop).
  void SetModalLoop(bool Running);

  // The window procedure of the kit's classes.
  static LRESULT CALLBACK WindowProc(HWND Hwnd, UINT Msg, WPARAM WParam, LPARAM LParam);

 private:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam);
  // Sends one event to the listener inside the failure guard; false when
  // the window went while it was handled.
  template <class F>
  bool Send(F&& Deliver);
  void Mouse(THostMouseKind Kind, TMouseButton Button, WPARAM WParam, LPARAM LParam);
  void Key(UINT Msg, WPARAM WParam, LPARAM LParam);
  void Paint();
  void ReportGeometry();
  // The window's bounds (the client area of a framed window) in device
  // pixels, and in layout pixels.
  TRect DeviceBounds() const;
  TRect ScreenBounds() const;
  // The layout point of a client point in device pixels.
  TPoint ClientToLayout(POINT Client) const;
  // The maximised bounds the form decides, in device pixels.
  TRect MaximizedDeviceBounds() const;
  // The system tells a new density (WM_DPICHANGED) or the window came to a
  // screen of another one: laid out anew at Ratio, in Device (device
  // pixels).
  void ChangeDensity(double Ratio, const RECT& Device);

  TWinHost& host_;
  THostWindow id_;
  THostWindowParams params_;
  HWND hwnd_ = nullptr;
  double ratio_ = 1;
  HICON icon_ = nullptr;
  const TBitmap* buffer_ = nullptr;
  TCursor cursor_ = crDefault;
  bool trackingLeave_ = false;
  // The first half of a character outside the basic plane, until its second.
  wchar_t highSurrogate_ = 0;
  bool settingGeometry_ = false;
  bool systemLoop_ = false;
  // The bounds last reported: a minimised window keeps its own.
  TRect reported_;
};
