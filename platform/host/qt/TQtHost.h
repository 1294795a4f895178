// The real desktop: each top-level window of the platform is a Qt raster
// window showing its back buffer; Qt's input and window events become
// host events for the window manager.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <set>

#include "ui/IHost.h"

class TQtAccessibility;
class TXcbLibrary;
class TQtHostWindow;

class TQtHost : public IHost {
 public:
  TQtHost();
  ~TQtHost() override;

  void SetListener(IHostListener* Listener) override { listener_ = Listener; }
  THostWindow CreateWindow(const THostWindowParams& Params) override;
  void DestroyWindow(THostWindow Window) override;
  void SetBounds(THostWindow Window, const TRect& Bounds) override;
  void SetShowState(THostWindow Window, THostShowState State) override;
  void SetTransient(THostWindow Window, THostWindow Owner) override;
  void SetTitle(THostWindow Window, const std::string& Title) override;
  // Nothing to tell: X11 window managers learn a window's functions from
  // Motif hints, which Qt writes for decorated windows only, and the
  // framed windows' are fixed when they are made. The program's own
  // commands are checked by the form.
  void SetStyle(THostWindow, uint32_t) override {}
  void SetIcon(THostWindow Window, std::span<const uint8_t> Image) override;
  void SetMask(THostWindow Window, const TRegion* Region) override;
  void Present(THostWindow Window, const TBitmap& BackBuffer, const TRegion& Dirty) override;
  void SetCursor(THostWindow Window, TCursor Cursor) override;
  bool StartSystemMove(THostWindow Window) override;
  bool StartSystemResize(THostWindow Window, int HitTest) override;
  void Activate(THostWindow Window) override;
  bool SetMouseGrab(THostWindow Window, bool Grab) override;
  // X11 has no system menu of its own: the kit shows its own.
  std::optional<int> TrackSystemMenu(THostWindow, TPoint, const std::function<bool(int)>&) override {
    return std::nullopt;
  }
  std::vector<TMonitor> Monitors() const override;
  double DevicePixelRatio(THostWindow Window) const override;
  TPoint CursorPos() const override;
  bool IsKeyDown(uint16_t Key) const override;
  bool WindowManagerRuns() const override;
  void ProcessEvents(int TimeoutMs) override;
  // Each window's accessible object (Qt's, through a factory for the
  // host's windows) is the control it shows, with the controls in it.
  void SetAccessibleTree(IAccessibleTree* Tree) override;
  void AccessibleEvent(THostWindow Window, const TAccessibleNode& Node, TAccessibleEvent Event) override;
  TQtAccessibility& Accessibility() const { return *accessibility_; }

  // What the desktop is told of a window (for tests of the host).
  struct TWindowTraits {
    THostWindow Owner = 0;       // its transient parent
    bool TaskbarEntry = false;   // a plain top-level window of its own
    bool TakesFocus = false;
    bool StaysOnTop = false;
    bool Mapped = false;
  };
  TWindowTraits Traits(THostWindow Window) const;

  // Called by the windows.
  IHostListener* Listener() const { return listener_; }
  void KeyState(uint16_t Key, bool Down);
  // A failure escaped a handler called from Qt: the listener shows it.
  void ReportFailure(std::exception_ptr Failure);

 private:
  TQtHostWindow* Find(THostWindow Window) const;
  // Whether the mouse button of the virtual key is down on the desktop now.
  bool ButtonDown(uint16_t Key) const;

  IHostListener* listener_ = nullptr;
  std::map<THostWindow, TQtHostWindow*> windows_;
  THostWindow nextId_ = 1;
  std::set<uint16_t> keys_;
  struct Waker;
  std::unique_ptr<Waker> waker_;
  // Windows destroyed while inside their own handlers, deleted later by
  // Qt, or with the host when it goes first.
  struct Doomed;
  std::unique_ptr<Doomed> doomed_;
  std::shared_ptr<TQtAccessibility> accessibility_;
  std::unique_ptr<TXcbLibrary> xcb_;
};
