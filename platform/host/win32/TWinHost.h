// The Windows desktop: each top-level window of the platform is a Win32
// window of the kit's own class showing its back buffer; window messages
// become host events for the window manager. Windows are laid out in
// layout pixels and the system's are device pixels: the host converts.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "host/TScreenMap.h"
#include "ui/IHost.h"
#include "TWinDisplay.h"
#include "core/win32/WindowsApi.h"

class TWinAccessibility;
class TWinHostWindow;

class TWinHost : public IHost {
 public:
  // Display: what the system says of its screens and densities; tests
  // give one of their own.
  explicit TWinHost(std::unique_ptr<TWinDisplay> Display = std::make_unique<TWinDisplay>());
  ~TWinHost() override;
  TWinHost(const TWinHost&) = delete;
  TWinHost& operator=(const TWinHost&) = delete;

  void SetListener(IHostListener* Listener) override { listener_ = Listener; }
  THostWindow CreateWindow(const THostWindowParams& Params) override;
  void DestroyWindow(THostWindow Window) override;
  void SetBounds(THostWindow Window, const TRect& Bounds) override;
  void SetShowState(THostWindow Window, THostShowState State) override;
  void SetTransient(THostWindow Window, THostWindow Owner) override;
  void SetTitle(THostWindow Window, const std::string& Title) override;
  void SetStyle(THostWindow Window, uint32_t Style) override;
  void SetIcon(THostWindow Window, std::span<const uint8_t> Image) override;
  void SetMask(THostWindow Window, const TRegion* Region) override;
  void Present(THostWindow Window, const TBitmap& BackBuffer, const TRegion& Dirty) override;
  void SetCursor(THostWindow Window, TCursor Cursor) override;
  bool StartSystemMove(THostWindow Window) override;
  bool StartSystemResize(THostWindow Window, int HitTest) override;
  void Activate(THostWindow Window) override;
  // The system places a window in a new state itself.
  bool WindowManagerRuns() const override { return true; }
  bool SetMouseGrab(THostWindow Window, bool Grab) override;
  // The window's menu from GetSystemMenu, tracked by TrackPopupMenuEx.
  std::optional<int> TrackSystemMenu(THostWindow Window, TPoint Screen,
                                     const std::function<bool(int)>& Enabled) override;
  std::vector<TMonitor> Monitors() const override;
  double DevicePixelRatio(THostWindow Window) const override;
  TPoint CursorPos() const override;
  bool IsKeyDown(uint16_t Key) const override;
  void ProcessEvents(int TimeoutMs) override;
  void SetAccessibleTree(IAccessibleTree* Tree) override;
  void AccessibleEvent(THostWindow Window, const TAccessibleNode& Node, TAccessibleEvent Event) override;

  // The system's handle of a window, nullptr when there is none.
  HWND Handle(THostWindow Window) const;

  // Called by the windows.
  IHostListener* Listener() const { return listener_; }
  bool Alive(THostWindow Window) const { return windows_.count(Window) != 0; }
  // A failure escaped a handler called from the system: the listener shows it.
  void ReportFailure(std::exception_ptr Failure);
  // The screen readers' objects; each window hands them its messages first.
  TWinAccessibility& Accessibility() const { return *accessibility_; }
  // Whether the host itself is releasing the mouse (the loss is no news).
  bool Releasing() const { return releasing_; }

  // The screens, read once and again after the system says they changed.
  const TScreenMap& Screens() const;
  void ScreensChanged() { screens_.reset(); }
  const TWinDisplay& Display() const { return *display_; }

 private:
  TWinHostWindow* Find(THostWindow Window) const;
  // Sends the window a move or size command from the pointer's place: the
  // system's loop runs until the button goes up.
  bool RunSystemLoop(THostWindow Window, WPARAM Command);

  std::unique_ptr<TWinDisplay> display_;
  mutable std::optional<TScreenMap> screens_;
  IHostListener* listener_ = nullptr;
  std::map<THostWindow, std::unique_ptr<TWinHostWindow>> windows_;
  THostWindow nextId_ = 1;
  bool releasing_ = false;
  std::shared_ptr<TWinAccessibility> accessibility_;
};
