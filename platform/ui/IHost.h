// What the platform asks of the desktop it runs on: top-level windows that
// show a back buffer, input, screens, and a way to wait for events. The
// real host is Qt; the headless host keeps windows as images for tests.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "AccessibleTypes.h"
#include "ControlTypes.h"
#include "core/Geometry.h"
#include "graphics/TRegion.h"

class TBitmap;
class IAccessibleTree;
class TAccessibleNode;

using THostWindow = uint32_t;

enum THostWindowKind {
  hwkFramed,     // a window the desktop decorates
  hwkFrameless,  // a top-level window that draws its own frame
  hwkPopup,      // hint and tip windows: no taskbar entry, never active
  hwkMenu        // pop-up menus: take the mouse and keyboard while open
};

enum THostShowState { hssHidden, hssNormal, hssMinimized, hssMaximized };

struct THostWindowParams {
  THostWindowKind Kind = hwkFramed;
  bool DropShadow = false;
  bool InputTransparent = false;  // clicks pass through to what lies below
  std::string Title;
  TRect Bounds;  // on the screen
  THostWindow Transient = 0;  // the window this one belongs to
  // The window's WS_* style bits: of them the desktop is told the system
  // menu, the minimise and maximise boxes and the sizing border, which
  // say what the desktop may do to the window.
  uint32_t Style = 0;
};

struct TMonitor {
  TRect BoundsRect;
  TRect WorkareaRect;
  bool Primary = false;
};

enum THostMouseKind { hmMove, hmPress, hmDoubleClick, hmRelease, hmWheel, hmLeave };

struct THostMouseEvent {
  THostMouseKind Kind = hmMove;
  TMouseButton Button = mbLeft;
  TPoint Pos;     // in the window
  TPoint Screen;  // on the screen
  TShiftState Shift;
  int WheelDelta = 0;  // 120 per notch, positive away from the user
};

struct THostKeyEvent {
  bool Down = true;
  uint16_t Key = 0;  // virtual key code
  TShiftState Shift;
  bool AutoRepeat = false;
  std::u32string Text;  // characters the key produced
};

class IHostListener {
 public:
  virtual ~IHostListener() = default;
  virtual void HostMouse(THostWindow Window, const THostMouseEvent& Event) = 0;
  virtual void HostKey(THostWindow Window, const THostKeyEvent& Event) = 0;
  virtual void HostCloseRequest(THostWindow Window) = 0;
  // The desktop moved, resized, minimised or maximised the window.
  virtual void HostGeometryChanged(THostWindow Window, const TRect& Bounds, THostShowState State) = 0;
  virtual void HostActivated(THostWindow Window, bool Active) = 0;
  // The desktop runs a loop of its own for Window (moving or sizing it,
  // its system menu), which reads the desktop's events: called every few
  // milliseconds meanwhile, so the program's timers and painting go on.
  virtual void HostModalLoop(THostWindow Window) = 0;
  // The desktop gave the mouse that Window held to another window (or to
  // none): the control in Window that held it lost it.
  virtual void HostCaptureLost(THostWindow Window) = 0;
  // The desktop, or another program through it, asks the window to carry
  // out a system command (SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_MOVE,
  // SC_SIZE, SC_CLOSE): the window decides whether it has it now. Screen
  // is the pointer's point where the command came from the mouse.
  virtual void HostSystemCommand(THostWindow Window, int Command, TPoint Screen) = 0;
  // The window's density changed (it went to a screen of another one, or
  // the screen's changed): it is drawn anew at DevicePixelRatio(Window).
  virtual void HostDensityChanged(THostWindow Window) = 0;
  // The system's settings changed (the system tells every top-level
  // window): the fonts it draws its own texts with may be others now.
  virtual void HostSettingsChanged(THostWindow Window) = 0;
  // Where the window lies maximised, as its form decides; nothing for a
  // window without a form (the host then takes its screen's work area).
  virtual std::optional<TRect> HostMaximizedBounds(THostWindow Window) = 0;
  // A failure escaped the handling of one of the desktop's events; it must
  // not unwind through the desktop's loop, so the listener reports it.
  virtual void HostFailure(std::exception_ptr Failure) = 0;
};

class IHost {
 public:
  virtual ~IHost() = default;
  virtual void SetListener(IHostListener* Listener) = 0;
  virtual THostWindow CreateWindow(const THostWindowParams& Params) = 0;
  virtual void DestroyWindow(THostWindow Window) = 0;
  virtual void SetBounds(THostWindow Window, const TRect& Bounds) = 0;
  virtual void SetShowState(THostWindow Window, THostShowState State) = 0;
  // Makes Window belong to Owner (0: to none): it stays above its owner and
  // gets no taskbar entry of its own.
  virtual void SetTransient(THostWindow Window, THostWindow Owner) = 0;
  virtual void SetTitle(THostWindow Window, const std::string& Title) = 0;
  // The window's style bits changed (THostWindowParams::Style).
  virtual void SetStyle(THostWindow Window, uint32_t Style) = 0;
  // The bytes of a PNG or BMP file; empty for none.
  virtual void SetIcon(THostWindow Window, std::span<const uint8_t> Image) = 0;
  // nullptr: the whole rectangle.
  virtual void SetMask(THostWindow Window, const TRegion* Region) = 0;
  // The back buffer's Dirty area changed; show it.
  virtual void Present(THostWindow Window, const TBitmap& BackBuffer, const TRegion& Dirty) = 0;
  virtual void SetCursor(THostWindow Window, TCursor Cursor) = 0;
  // Asks the desktop to move the window with the pointer while the button
  // that is down stays down; false when it cannot (no window manager).
  virtual bool StartSystemMove(THostWindow Window) = 0;
  // HitTest is one of the HTLEFT ... HTBOTTOMRIGHT codes.
  // The same for a resize from an edge or corner.
  virtual bool StartSystemResize(THostWindow Window, int HitTest) = 0;
  virtual void Activate(THostWindow Window) = 0;
  // Whether a window manager runs: it places a window in a new state
  // (maximised, restored) itself, and drops a maximised window's state
  // when the program sizes it. Without one, a state is only recorded.
  virtual bool WindowManagerRuns() const = 0;
  // Keeps the mouse's events going to Window wherever the pointer is,
  // while a control in it holds the capture (pop-ups grab on their own);
  // false when the desktop refused the grab (another client holds the
  // pointer).
  virtual bool SetMouseGrab(THostWindow Window, bool Grab) = 0;
  // Shows the desktop's own system menu of Window at the screen point,
  // each command (SC_RESTORE ... SC_CLOSE) enabled as Enabled says, and
  // returns the command chosen, 0 when it was dismissed; nullopt where the
  // desktop has no system menu of its own (the kit then shows its own).
  virtual std::optional<int> TrackSystemMenu(THostWindow Window, TPoint Screen,
                                             const std::function<bool(int)>& Enabled) = 0;
  virtual std::vector<TMonitor> Monitors() const = 0;
  // Device pixels per layout pixel (96 per inch) of a window: windows are
  // laid out in layout pixels and drawn at the density of the screen they
  // are on. Window 0 asks for the primary screen's.
  virtual double DevicePixelRatio(THostWindow Window) const = 0;
  virtual TPoint CursorPos() const = 0;
  virtual bool IsKeyDown(uint16_t Key) const = 0;
  // Handles the events that are waiting; with TimeoutMs > 0 first waits up
  // to that long for one, with -1 without limit.
  virtual void ProcessEvents(int TimeoutMs) = 0;

  // Where the host asks what assistive technologies see of its windows
  // (nullptr: nothing), and how it is told of changes there.
  virtual void SetAccessibleTree(IAccessibleTree* Tree) = 0;
  virtual void AccessibleEvent(THostWindow Window, const TAccessibleNode& Node, TAccessibleEvent Event) = 0;
};
