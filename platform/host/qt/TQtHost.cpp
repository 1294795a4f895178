/*
 * Puts each platform window on the desktop as a Qt raster window that paints the back buffer last
 * handed to Present and turns Qt's mouse, key, wheel, close, focus and geometry events into calls
 * on the host's listener. TQtHost owns the windows in a map from ids it hands out, and every
 * request by id quietly does nothing for an id that is unknown or destroyed. Events reach the
 * listener only through Send, so a missing listener drops them and a thrown failure is reported
 * instead of unwinding through Qt. Key state is split: modifiers are asked of Qt, mouse buttons of
 * the X server where it answers, and other keys come from the presses and releases the host
 * windows have seen. Accessibility goes through a factory that Qt asks for each object, answering
 * for host windows with their root node.
 */
#include "TQtHost.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

#include "ScanCodeKeys.h"
#include "core/DevicePixels.h"
#include "host/HostFailure.h"
#include "TXcbLibrary.h"
#include "TQtAccessibility.h"
#include "graphics/qt/ImageBytes.h"
#include "graphics/qt/QtBridge.h"
#include "graphics/TBitmap.h"
#include "ui/Messages.h"

namespace {

uint16_t VirtualKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<uint16_t>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<uint16_t>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<uint16_t>(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    // AltGr types characters; it is not Alt (no key tips, no menus).
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Menu: return VK_APPS;
    default: return 0;
  }
}

TShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton) {
  TShiftState s;
  if (m & Qt::ShiftModifier) s.Include(ssShift);
  if (m & Qt::ControlModifier) s.Include(ssCtrl);
  if (m & Qt::AltModifier) s.Include(ssAlt);
  if (b & Qt::LeftButton) s.Include(ssLeft);
  if (b & Qt::RightButton) s.Include(ssRight);
  if (b & Qt::MiddleButton) s.Include(ssMiddle);
  return s;
}

TMouseButton ButtonOf(Qt::MouseButton b) {
  return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

Qt::CursorShape ShapeOf(TCursor c) {
  switch (c) {
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crNo: return Qt::ForbiddenCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    case crNone: return Qt::BlankCursor;
    default: return Qt::ArrowCursor;
  }
}

// The points of a mouse event: the layout pixel of the window that holds
// the device pixel under the pointer (the rounding the canvas draws with),
// and the screen point as the window's origin (the screen point less the
// local one, rounded once) plus that: at any density the two stay whole
// pixels apart by exactly that origin.
void SetPoints(THostMouseEvent& M, QPointF Local, QPointF Global, double Ratio) {
  const QPoint origin = (Global - Local).toPoint();
  // Flooring the device pixel matches the canvas; the tiny addition keeps a product that should be
  // whole, but lands a hair below it in floating point, from falling one pixel short. Example:
  // Local 10.5 and Global 110.5 give an origin of 100, so Screen.x is Pos.x plus 100 whatever the
  // ratio.
  M.Pos = {LayoutPixelAt(static_cast<int>(std::floor(Local.x() * Ratio + 1e-6)), Ratio),
           LayoutPixelAt(static_cast<int>(std::floor(Local.y() * Ratio + 1e-6)), Ratio)};
  M.Screen = M.Pos + TPoint{origin.x(), origin.y()};
}

// The buttons and menu a window manager gives a framed window: those its
// style bits name (a message box has neither minimise nor maximise).
Qt::WindowFlags FrameHints(uint32_t Style) {
  // Customize stops Qt from adding buttons of its own, so only the hints added below appear.
  Qt::WindowFlags f = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (Style & WS_SYSMENU) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (Style & WS_MINIMIZEBOX) f |= Qt::WindowMinimizeButtonHint;
  if (Style & WS_MAXIMIZEBOX) f |= Qt::WindowMaximizeButtonHint;
  return f;
}

}  // namespace

class TQtHostWindow : public QRasterWindow {
 public:
  TQtHostWindow(TQtHost& host, THostWindow id, const THostWindowParams& p) : host_(host), id_(id), params_(p) {
    SetOwned(p.Transient != 0);
    setTitle(QString::fromStdString(p.Title));
    Place(ToQRect(p.Bounds));
    // On a screen of another density the window is drawn anew.
    QObject::connect(this, &QWindow::screenChanged, [this](QScreen*) {
      // Moving to a screen of the same density sends nothing; ratio_ keeps the last density
      // reported.
      if (devicePixelRatio() == ratio_) return;
      ratio_ = devicePixelRatio();
      Send([&](IHostListener* l) { l->HostDensityChanged(id_); });
    });
  }

  // An owned form is a dialog of its owner: kept above it, and left out of
  // the taskbar by the desktop. Hints and menus are never managed by the
  // desktop at all, so they stay on top and have no taskbar entry.
  void SetOwned(bool owned) {
    Qt::WindowFlags flags;
    switch (params_.Kind) {
      case hwkFramed: flags = (owned ? Qt::Dialog : Qt::Window) | FrameHints(params_.Style); break;
      case hwkFrameless: flags = (owned ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint; break;
      case hwkPopup:
        flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint;
        break;
      case hwkMenu: flags = Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint; break;
    }
    if (params_.InputTransparent) flags |= Qt::WindowTransparentForInput;
    // SetOwned runs from the constructor and from SetTransient; flags are written only when the
    // new set differs from the current one.
    if (flags != this->flags()) setFlags(flags);
  }

  // What assistive technologies see of this window: its root node, made
  // by Qt's factory; the application lists only windows that name a root.
  QAccessibleInterface* CreateAccessibleRoot() { return host_.Accessibility().CreateRoot(id_, this); }
  QAccessibleInterface* accessibleRoot() const override {
    // Qt's query for this window goes through the installed factory, which reaches
    // CreateAccessibleRoot.
    return QAccessible::queryAccessibleInterface(const_cast<TQtHostWindow*>(this));
  }

  // A framed window without a sizing border keeps its size: the window
  // manager offers no resizing and no maximising for it.
  void Place(const QRect& Bounds) {
    setGeometry(Bounds);
    // Equal minimum and maximum sizes are what keep the window from being resized; a window with a
    // sizing border gets no limits here.
    if (params_.Kind == hwkFramed && !(params_.Style & WS_THICKFRAME)) {
      setMinimumSize(Bounds.size());
      setMaximumSize(Bounds.size());
    }
  }

  void Show(const QImage* image) { image_ = image; }
  const QImage* image_ = nullptr;
  bool settingGeometry = false;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    // Source mode copies the image's pixels as they are, alpha included, rather than blending them
    // over what was drawn before.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Before the first Present, or after DestroyWindow clears the image, the window is painted
    // white.
    if (!image_ || image_->isNull()) {
      p.fillRect(QRect(QPoint(), size()), Qt::white);
      return;
    }
    // The image holds device pixels; the painter draws in layout pixels.
    const double scale = image_->devicePixelRatio();
    for (const QRect& r : e->region()) {
      const QRectF target(r);
      // Each dirty rectangle in layout pixels is taken from the image at the scale of its density:
      // at 2, the rectangle (10, 20, 30 by 40) reads the source (20, 40, 60 by 80).
      p.drawImage(target, *image_, QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale));
    }
  }

  void mousePressEvent(QMouseEvent* e) override { Mouse(hmPress, e); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { Mouse(hmDoubleClick, e); }
  void mouseReleaseEvent(QMouseEvent* e) override { Mouse(hmRelease, e); }
  void mouseMoveEvent(QMouseEvent* e) override { Mouse(hmMove, e); }
  void wheelEvent(QWheelEvent* e) override {
    THostMouseEvent m;
    m.Kind = hmWheel;
    SetPoints(m, e->position(), e->globalPosition(), devicePixelRatio());
    m.Shift = ShiftOf(e->modifiers(), e->buttons());
    // Only the vertical wheel is passed on, in Qt's units, where one notch of a common wheel is
    // 120.
    m.WheelDelta = e->angleDelta().y();
    Send([&](IHostListener* l) { l->HostMouse(id_, m); });
  }
  void keyPressEvent(QKeyEvent* e) override { Key(true, e); }
  void keyReleaseEvent(QKeyEvent* e) override { Key(false, e); }
  void closeEvent(QCloseEvent* e) override {
    // Ignoring the event keeps Qt from closing the window; the listener decides, and the window
    // goes only through DestroyWindow.
    e->ignore();
    Send([&](IHostListener* l) { l->HostCloseRequest(id_); });
  }
  void resizeEvent(QResizeEvent*) override { Geometry(); }
  void moveEvent(QMoveEvent*) override { Geometry(); }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) Send([&](IHostListener* l) { l->HostActivated(id_, true); });
    if (e->type() == QEvent::WindowDeactivate) Send([&](IHostListener* l) { l->HostActivated(id_, false); });
    if (e->type() == QEvent::WindowStateChange) Geometry();
    if (e->type() == QEvent::Leave) {
      THostMouseEvent m;
      m.Kind = hmLeave;
      // A leave event has no position of its own, so the screen point is the cursor's current one
      // and Pos is left as it is.
      m.Screen = {QCursor::pos().x(), QCursor::pos().y()};
      Send([&](IHostListener* l) { l->HostMouse(id_, m); });
    }
    return QRasterWindow::event(e);
  }

 private:
  // A failure must not unwind through Qt: the listener reports it.
  template <class F>
  void Send(F&& f) {
    // With no listener yet, events are dropped, not queued.
    IHostListener* l = host_.Listener();
    if (!l) return;
    try {
      f(l);
    } catch (...) {
      // Any exception, of any type, stops here and goes to the listener as a failure report.
      host_.ReportFailure(std::current_exception());
    }
  }
  void Mouse(THostMouseKind kind, QMouseEvent* e) {
    THostMouseEvent m;
    m.Kind = kind;
    m.Button = ButtonOf(e->button());
    SetPoints(m, e->position(), e->globalPosition(), devicePixelRatio());
    Qt::MouseButtons held = e->buttons();
    m.Shift = ShiftOf(e->modifiers(), held);
    Send([&](IHostListener* l) { l->HostMouse(id_, m); });
  }
  void Key(bool down, QKeyEvent* e) {
    uint16_t vk = VirtualKey(e->key());
    // A letter of another script still names its key by its position.
    if (vk == 0) vk = VirtualKeyFromScanCode(e->nativeScanCode());
    // The key is recorded before the event may be dropped, so IsKeyDown still sees it.
    host_.KeyState(vk, down);
    THostKeyEvent k;
    k.Down = down;
    k.Key = vk;
    k.Shift = ShiftOf(e->modifiers());
    k.AutoRepeat = e->isAutoRepeat();
    if (down) k.Text = e->text().toStdU32String();
    // A key with neither a code nor text has nothing to tell and is not sent.
    if (vk == 0 && k.Text.empty()) return;
    Send([&](IHostListener* l) { l->HostKey(id_, k); });
  }
  void Geometry() {
    // SetBounds raises this flag while it places the window, so geometry events that arrive during
    // Place are not sent back as changes by the user.
    if (settingGeometry) return;
    // A window that is both minimised and maximised is reported as minimised.
    THostShowState s = windowStates() & Qt::WindowMinimized   ? hssMinimized
                       : windowStates() & Qt::WindowMaximized ? hssMaximized
                                                              : hssNormal;
    QRect g = geometry();
    TRect b = TRect::Bounds(g.x(), g.y(), g.width(), g.height());
    Send([&](IHostListener* l) { l->HostGeometryChanged(id_, b, s); });
  }

  TQtHost& host_;
  THostWindow id_;
  THostWindowParams params_;
  double ratio_ = devicePixelRatio();
};

// A single-shot timer whose event ends a wait in ProcessEvents.
struct TQtHost::Waker {
  QTimer timer;
};

// Guarded pointers to windows handed to deleteLater; each turns null once Qt has deleted its
// window.
struct TQtHost::Doomed {
  std::vector<QPointer<TQtHostWindow>> windows;
};

namespace {

// Qt asks this for the accessible object of each of its objects; the
// host's windows answer with their root node.
QAccessibleInterface* AccessibleWindowFactory(const QString&, QObject* Object) {
  // Objects that are not host windows get nullptr, which leaves them to Qt's other factories.
  auto* window = dynamic_cast<TQtHostWindow*>(Object);
  return window ? window->CreateAccessibleRoot() : nullptr;
}

}  // namespace

// The accessibility object reaches windows and failure reports through this host, by the two
// callbacks that capture it.
TQtHost::TQtHost()
    : waker_(std::make_unique<Waker>()),
      doomed_(std::make_unique<Doomed>()),
      accessibility_(std::make_shared<TQtAccessibility>(
          [this](THostWindow Window) -> QWindow* { return Find(Window); },
          [this](std::exception_ptr Failure) { ReportFailure(Failure); })),
      xcb_(std::make_unique<TXcbLibrary>()) {
  waker_->timer.setSingleShot(true);
  // The factory is installed once per process, however many hosts are made.
  static bool factoryInstalled = false;
  if (!factoryInstalled) QAccessible::installFactory(AccessibleWindowFactory);
  factoryInstalled = true;
}

TQtHost::~TQtHost() {
  // Clearing the tree first makes every accessible node invalid before the windows it refers to
  // are deleted.
  accessibility_->SetTree(nullptr);
  for (auto& [id, w] : windows_) delete w;
  // Windows Qt has already deleted leave a null pointer here, and deleting null does nothing.
  for (QPointer<TQtHostWindow>& w : doomed_->windows) delete w.data();
}

void TQtHost::SetAccessibleTree(IAccessibleTree* Tree) { accessibility_->SetTree(Tree); }

void TQtHost::ReportFailure(std::exception_ptr Failure) { ReportHostFailure(listener_, Failure); }

void TQtHost::AccessibleEvent(THostWindow, const TAccessibleNode& Node, TAccessibleEvent Event) {
  accessibility_->Send(Node, Event);
}

TQtHostWindow* TQtHost::Find(THostWindow Window) const {
  auto it = windows_.find(Window);
  return it == windows_.end() ? nullptr : it->second;
}

THostWindow TQtHost::CreateWindow(const THostWindowParams& Params) {
  // Ids start at 1 and only grow, so no id is used twice; 0 stands for no window, as in
  // Params.Transient.
  THostWindow id = nextId_++;
  auto* w = new TQtHostWindow(*this, id, Params);
  if (Params.Transient)
    if (TQtHostWindow* parent = Find(Params.Transient)) w->setTransientParent(parent);
  windows_[id] = w;
  return id;
}

TQtHost::TWindowTraits TQtHost::Traits(THostWindow Window) const {
  TWindowTraits t;
  TQtHostWindow* w = Find(Window);
  if (!w) return t;
  for (const auto& [id, other] : windows_)
    if (other == w->transientParent()) t.Owner = id;
  Qt::WindowFlags f = w->flags();
  // A dialog, popup or menu, or any window with a transient parent, gets no taskbar entry.
  t.TaskbarEntry = w->type() == Qt::Window && !w->transientParent();
  t.TakesFocus = !(f & Qt::WindowDoesNotAcceptFocus);
  // Popups and tooltips count as on top by their type even without the hint.
  t.StaysOnTop = (f & Qt::WindowStaysOnTopHint) || w->type() == Qt::Popup || w->type() == Qt::ToolTip;
  t.Mapped = w->isVisible();
  return t;
}

void TQtHost::DestroyWindow(THostWindow Window) {
  TQtHostWindow* w = Find(Window);
  if (!w) return;
  // Erasing first makes every later request for this id a no-op, even while the window still
  // exists.
  windows_.erase(Window);
  w->hide();
  // The image belongs to the caller's back buffer, so the window stops referring to it before it
  // is gone.
  w->image_ = nullptr;
  // The window may be inside one of its own event handlers.
  w->deleteLater();
  // Entries for windows Qt has deleted are pruned, so the list holds only windows still waiting.
  std::erase_if(doomed_->windows, [](const QPointer<TQtHostWindow>& d) { return d.isNull(); });
  doomed_->windows.emplace_back(w);
}

void TQtHost::SetBounds(THostWindow Window, const TRect& Bounds) {
  TQtHostWindow* w = Find(Window);
  if (!w) return;
  // The flag covers only the call to Place, so later geometry events are reported as usual.
  w->settingGeometry = true;
  w->Place(ToQRect(Bounds));
  w->settingGeometry = false;
}

void TQtHost::SetShowState(THostWindow Window, THostShowState State) {
  TQtHostWindow* w = Find(Window);
  if (!w) return;
  switch (State) {
    case hssHidden: w->hide(); break;
    case hssNormal: w->showNormal(); break;
    case hssMinimized: w->showMinimized(); break;
    case hssMaximized: w->showMaximized(); break;
  }
}

void TQtHost::SetTransient(THostWindow Window, THostWindow Owner) {
  TQtHostWindow* w = Find(Window);
  if (!w) return;
  // A window cannot own itself; an unknown owner or itself makes it unowned, with no transient
  // parent.
  TQtHostWindow* owner = Owner != Window ? Find(Owner) : nullptr;
  w->SetOwned(owner != nullptr);
  w->setTransientParent(owner);
}

void TQtHost::SetTitle(THostWindow Window, const std::string& Title) {
  if (TQtHostWindow* w = Find(Window)) w->setTitle(QString::fromStdString(Title));
}

void TQtHost::SetIcon(THostWindow Window, std::span<const uint8_t> Image) {
  TQtHostWindow* w = Find(Window);
  if (!w) return;
  const QImage image = ReadImage(Image);
  // An image that cannot be read sets an empty icon, which clears the one before.
  w->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

void TQtHost::SetMask(THostWindow Window, const TRegion* Region) {
  // A null region passes an empty QRegion, which removes the mask.
  if (TQtHostWindow* w = Find(Window)) w->setMask(Region ? ToQRegion(*Region) : QRegion());
}

void TQtHost::Present(THostWindow Window, const TBitmap& BackBuffer, const TRegion& Dirty) {
  TQtHostWindow* w = Find(Window);
  if (!w) return;
  // Only a pointer to the buffer's image is kept, and painting happens later from the event loop,
  // so BackBuffer must live until the next Present or DestroyWindow.
  w->Show(&BackBuffer.Data().image);
  w->update(ToQRegion(Dirty));
}

void TQtHost::SetCursor(THostWindow Window, TCursor Cursor) {
  if (TQtHostWindow* w = Find(Window)) w->setCursor(QCursor(ShapeOf(Cursor)));
}

bool TQtHost::StartSystemMove(THostWindow Window) {
  TQtHostWindow* w = Find(Window);
  return w && w->startSystemMove();
}

bool TQtHost::StartSystemResize(THostWindow Window, int HitTest) {
  TQtHostWindow* w = Find(Window);
  if (!w) return false;
  Qt::Edges edges;
  // Example: HTTOPLEFT gives the left and top edges.
  if (HitTest == HTLEFT || HitTest == HTTOPLEFT || HitTest == HTBOTTOMLEFT) edges |= Qt::LeftEdge;
  if (HitTest == HTRIGHT || HitTest == HTTOPRIGHT || HitTest == HTBOTTOMRIGHT) edges |= Qt::RightEdge;
  if (HitTest == HTTOP || HitTest == HTTOPLEFT || HitTest == HTTOPRIGHT) edges |= Qt::TopEdge;
  if (HitTest == HTBOTTOM || HitTest == HTBOTTOMLEFT || HitTest == HTBOTTOMRIGHT) edges |= Qt::BottomEdge;
  // A hit test that names no edge returns false without starting a resize.
  return edges && w->startSystemResize(edges);
}

void TQtHost::Activate(THostWindow Window) {
  if (TQtHostWindow* w = Find(Window)) w->requestActivate();
}

bool TQtHost::SetMouseGrab(THostWindow Window, bool Grab) {
  TQtHostWindow* w = Find(Window);
  return w && w->setMouseGrabEnabled(Grab);
}

std::vector<TMonitor> TQtHost::Monitors() const {
  std::vector<TMonitor> out;
  // Each monitor is marked primary by comparing it with Qt's primary screen.
  QScreen* primary = QGuiApplication::primaryScreen();
  for (QScreen* s : QGuiApplication::screens()) {
    QRect g = s->geometry(), a = s->availableGeometry();
    out.push_back({TRect::Bounds(g.x(), g.y(), g.width(), g.height()),
                   TRect::Bounds(a.x(), a.y(), a.width(), a.height()), s == primary});
  }
  return out;
}

double TQtHost::DevicePixelRatio(THostWindow Window) const {
  if (TQtHostWindow* w = Find(Window)) return w->devicePixelRatio();
  QScreen* screen = QGuiApplication::primaryScreen();
  // For an unknown window, the primary screen's ratio, or 1 when there is no screen.
  return screen ? screen->devicePixelRatio() : 1.0;
}

TPoint TQtHost::CursorPos() const {
  QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

void TQtHost::KeyState(uint16_t Key, bool Down) {
  if (Down) keys_.insert(Key);
  else keys_.erase(Key);
}

bool TQtHost::IsKeyDown(uint16_t Key) const {
  // Shift, Control and Alt come from Qt's query of the keyboard now; mouse buttons from
  // ButtonDown; any other key from keys_, which only knows presses and releases delivered to host
  // windows.
  Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  switch (Key) {
    case VK_SHIFT: return m & Qt::ShiftModifier;
    case VK_CONTROL: return m & Qt::ControlModifier;
    case VK_MENU: return m & Qt::AltModifier;
    case VK_LBUTTON:
    case VK_RBUTTON:
    case VK_MBUTTON: return ButtonDown(Key);
    default: return keys_.count(Key) != 0;
  }
}

bool TQtHost::ButtonDown(uint16_t Key) const {
  // Qt's button state is that of the events it has handled; the X server
  // knows whether the button is still down while a press is handled.
  const Qt::MouseButton button = Key == VK_LBUTTON ? Qt::LeftButton : Key == VK_MBUTTON ? Qt::MiddleButton : Qt::RightButton;
  const std::optional<uint16_t> mask = xcb_->PointerButtons();
  // Without X, as on Wayland or when a function is missing, Qt's own button state is used.
  if (!mask) return QGuiApplication::mouseButtons() & button;
  return *mask & (Key == VK_LBUTTON ? XCB_BUTTON_MASK_1 : Key == VK_MBUTTON ? XCB_BUTTON_MASK_2 : XCB_BUTTON_MASK_3);
}

bool TQtHost::WindowManagerRuns() const { return xcb_->WindowManagerRuns().value_or(false); }

void TQtHost::ProcessEvents(int TimeoutMs) {
  // Zero handles what is pending and returns without waiting.
  if (TimeoutMs == 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer's event ends the wait when nothing else comes first.
  if (TimeoutMs > 0) waker_->timer.start(TimeoutMs);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  // Stopping the timer keeps a wait that ended early from being cut short later by a stale timer
  // event.
  waker_->timer.stop();
}
