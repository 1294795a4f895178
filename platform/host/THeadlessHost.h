// A desktop in memory for tests: windows are records with the back buffer
// they last presented, the screen is fixed, and input is injected by the
// test at screen points, then routed as a real desktop would route it
// (the window under the point, the pressed window while a button is held,
// leave when the cursor goes elsewhere, keys to the active window).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/IAccessibleTree.h"
#include "ui/IHost.h"

class THeadlessHost : public IHost {
 public:
  struct TWindowInfo {
    THostWindowParams Params;
    TRect Bounds;
    TRect RestoredBounds;
    THostShowState State = hssHidden;
    std::string Title;
    bool Masked = false;
    TRegion Mask;
    TCursor Cursor = crDefault;
    size_t IconBytes = 0;
    int Presents = 0;
    // Presents made before the window last went on screen; -1 before that.
    int PresentsAtMap = -1;
    const TBitmap* Buffer = nullptr;
    double Ratio = 0;  // 0: the screen's
  };

  THeadlessHost();
  ~THeadlessHost() override;

  // IHost.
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
  bool StartSystemMove(THostWindow Window) override {
    ++SystemMoves;
    return TakeSystemMove();
  }
  bool StartSystemResize(THostWindow Window, int HitTest) override {
    ++SystemResizes;
    LastResizeHitTest = HitTest;
    return TakeSystemMove();
  }
  void Activate(THostWindow Window) override;
  bool WindowManagerRuns() const override { return ResizesMaximized; }
  bool SetMouseGrab(THostWindow Window, bool Grab) override;
  // SystemMenu's answer when a test gives the desktop a system menu of its own.
  std::optional<int> TrackSystemMenu(THostWindow Window, TPoint Screen,
                                     const std::function<bool(int)>& Enabled) override {
    if (!SystemMenu) return std::nullopt;
    return SystemMenu(Window, Screen, Enabled);
  }
  std::vector<TMonitor> Monitors() const override { return monitors_; }
  double DevicePixelRatio(THostWindow Window) const override;
  TPoint CursorPos() const override { return cursor_; }
  bool IsKeyDown(uint16_t Key) const override;
  void ProcessEvents(int TimeoutMs) override;
  void SetAccessibleTree(IAccessibleTree* Tree) override { accessibleTree_ = Tree; }
  void AccessibleEvent(THostWindow Window, const TAccessibleNode& Node, TAccessibleEvent Event) override;

  // The test's side.
  const TWindowInfo* Info(THostWindow Window) const;
  // Live windows, bottom first.
  std::vector<THostWindow> Windows() const { return order_; }
  THostWindow ActiveWindow() const { return active_; }
  // The window that grabbed the mouse through SetMouseGrab; 0 for none.
  THostWindow MouseGrab() const { return mouseGrab_; }
  void SetMonitors(std::vector<TMonitor> Monitors) { monitors_ = std::move(Monitors); }
  // Set before the application starts, as a screen's density is.
  void SetDevicePixelRatio(double Ratio) { devicePixelRatio_ = Ratio; }
  // The window goes to a screen of another density, as a desktop that
  // gives each screen its own tells it.
  void ChangeDensity(THostWindow Window, double Ratio);
  // The system's settings change, as the system tells each top-level window.
  void ChangeSettings();

  void MoveMouse(TPoint Screen);
  void PressMouse(TMouseButton Button = mbLeft, bool DoubleClick = false);
  void ReleaseMouse(TMouseButton Button = mbLeft);
  // A click so quick that the button is up again on the desktop while the
  // program still handles the press (its release queued behind it).
  void ClickQuickly(TMouseButton Button = mbLeft);
  void Wheel(int Delta);
  // Key down with the characters it types (none for keys that type none).
  void PressKey(uint16_t Key, std::u32string Text = U"");
  void ReleaseKey(uint16_t Key);
  // The key goes down or up on the desktop without an event reaching the
  // program yet (one still queued behind the event being handled).
  void SetLiveKeyState(uint16_t Key, bool Down);
  // The desktop moves, resizes or changes the state of a window.
  void ChangeGeometry(THostWindow Window, const TRect& Bounds, THostShowState State);
  // The desktop reports bounds that are not the window's (a stale report):
  // the window stays where it is, and its events say so.
  void ReportGeometry(THostWindow Window, const TRect& Bounds, THostShowState State);
  void RequestClose(THostWindow Window);
  // The desktop, or another program, sends the window a system command.
  void SendSystemCommand(THostWindow Window, int Command, TPoint Screen = {});
  // Another window takes the mouse that Window grabbed (a message box of
  // the system, another program's grab).
  void TakeMouseGrab(THostWindow Window);

  // Runs when a loop waits for input (modal loops); without it a wait is
  // a test error and raises.
  std::function<void()> OnIdle;

  // False plays a bare X server: a window's state changes on request, but
  // nothing fits a maximised window to the screen or restores its size.
  // True plays a window manager, which also takes new bounds the program
  // gives a maximised window for a wish to restore it.
  bool ResizesMaximized = true;
  // False plays a display that reports activations later: Activate
  // changes the active window without telling the listener, and a test
  // delivers the reports itself, in any order.
  bool ReportsActivation = true;

  // The accessible tree the program gave, as a desktop's screen reader
  // reaches it, and every change it was told of, oldest first.
  IAccessibleTree* AccessibleTree() const { return accessibleTree_; }
  struct TAccessibleRecord {
    THostWindow Window;
    TAccessibleNode Node;
    TAccessibleEvent Event;
  };
  std::vector<TAccessibleRecord> AccessibleEvents;

  int SystemMoves = 0;
  // Whether the desktop takes system moves and resizes (a window manager
  // does; a bare X server does not, and the platform moves the window).
  bool DesktopMoves = true;
  // Whether the desktop grants the program's mouse grabs (not while
  // another client holds the pointer).
  bool GrantsMouseGrab = true;
  // The desktop's own system menu (none when empty): what the user chose.
  std::function<int(THostWindow, TPoint, const std::function<bool(int)>&)> SystemMenu;
  // A desktop move asked for with no button down: like a window manager,
  // the desktop then holds the pointer until the next click, which only
  // ends the move and reaches no window.
  bool HoldsPointer() const { return holdsPointer_; }
  int SystemResizes = 0;
  int LastResizeHitTest = 0;

 private:
  THostWindow WindowAt(TPoint Screen) const;
  TShiftState Shift() const;
  void SendMouse(THostWindow Window, THostMouseKind Kind, TMouseButton Button, int Delta = 0);
  void Raise(THostWindow Window);
  bool TakeSystemMove();

  IHostListener* listener_ = nullptr;
  IAccessibleTree* accessibleTree_ = nullptr;
  std::map<THostWindow, TWindowInfo> windows_;
  std::vector<THostWindow> order_;
  THostWindow nextId_ = 1;
  THostWindow active_ = 0;
  THostWindow hover_ = 0;
  THostWindow grab_ = 0;
  THostWindow mouseGrab_ = 0;
  std::set<TMouseButton> buttons_;
  // The button of a quick click, up on the desktop while its press is handled.
  std::optional<TMouseButton> quickRelease_;
  bool holdsPointer_ = false;
  std::set<uint16_t> keys_;
  TPoint cursor_{-1, -1};
  std::vector<TMonitor> monitors_;
  double devicePixelRatio_ = 1;
};
