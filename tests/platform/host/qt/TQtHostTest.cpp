// What the real host tells the desktop about its windows (on Qt's
// offscreen platform): owned windows and pop-ups belong to their owner
// and stay out of the taskbar; hints never take the focus. And what it
// tells the platform of Qt's events: keys, mouse points, failures.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/TImageCells.h"
#include "host/qt/TQtHost.h"
#include "ui/Messages.h"

TEST(QtHost, OwnedAndPopupWindowsBelongToTheirOwnerAndStayOffTheTaskbar) {
  TQtHost host;
  THostWindowParams mainParams;
  mainParams.Kind = hwkFrameless;
  mainParams.Bounds = TRect::Bounds(10, 10, 200, 100);
  THostWindow main = host.CreateWindow(mainParams);
  EXPECT_TRUE(host.Traits(main).TaskbarEntry);
  EXPECT_EQ(host.Traits(main).Owner, 0u);

  struct Case {
    const char* name;
    THostWindowKind kind;
    bool takesFocus;
    bool staysOnTop;
  };
  const Case cases[] = {
      {"message box", hwkFramed, true, false},
      {"frameless modal form", hwkFrameless, true, false},
      {"hint", hwkPopup, false, true},
      {"menu", hwkMenu, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    THostWindowParams p;
    p.Kind = c.kind;
    p.Bounds = TRect::Bounds(20, 20, 50, 30);
    p.Transient = main;
    THostWindow w = host.CreateWindow(p);
    TQtHost::TWindowTraits t = host.Traits(w);
    EXPECT_EQ(t.Owner, main);
    EXPECT_FALSE(t.TaskbarEntry);
    EXPECT_EQ(t.TakesFocus, c.takesFocus);
    EXPECT_EQ(t.StaysOnTop, c.staysOnTop);
    host.DestroyWindow(w);
  }
}

TEST(QtHost, AWindowChangesOwnerBetweenShowings) {
  TQtHost host;
  THostWindowParams p;
  p.Bounds = TRect::Bounds(10, 10, 200, 100);
  THostWindow first = host.CreateWindow(p);
  THostWindow second = host.CreateWindow(p);
  THostWindow box = host.CreateWindow(p);
  EXPECT_TRUE(host.Traits(box).TaskbarEntry);
  host.SetTransient(box, first);
  EXPECT_EQ(host.Traits(box).Owner, first);
  EXPECT_FALSE(host.Traits(box).TaskbarEntry);
  host.SetTransient(box, second);
  EXPECT_EQ(host.Traits(box).Owner, second);
  host.SetShowState(box, hssNormal);
  EXPECT_TRUE(host.Traits(box).Mapped);
  host.SetShowState(box, hssHidden);
  host.SetTransient(box, 0);
  EXPECT_EQ(host.Traits(box).Owner, 0u);
  EXPECT_TRUE(host.Traits(box).TaskbarEntry);
}

namespace {

// Records what the host tells its listener; may raise from HostKey.
class Recorder : public IHostListener {
 public:
  std::vector<THostKeyEvent> keys;
  std::vector<THostMouseEvent> mice;
  std::vector<std::string> failures;
  bool raiseOnKey = false;
  void HostMouse(THostWindow, const THostMouseEvent& E) override { mice.push_back(E); }
  void HostKey(THostWindow, const THostKeyEvent& E) override {
    if (raiseOnKey) throw std::runtime_error("key handler failed");
    keys.push_back(E);
  }
  void HostCloseRequest(THostWindow) override {}
  void HostGeometryChanged(THostWindow, const TRect&, THostShowState) override {}
  void HostActivated(THostWindow, bool) override {}
  void HostCaptureLost(THostWindow) override {}
  void HostModalLoop(THostWindow) override {}
  void HostSystemCommand(THostWindow, int, TPoint) override {}
  void HostDensityChanged(THostWindow) override {}
  void HostSettingsChanged(THostWindow) override {}
  std::optional<TRect> HostMaximizedBounds(THostWindow) override { return std::nullopt; }
  void HostFailure(std::exception_ptr Failure) override {
    try {
      std::rethrow_exception(Failure);
    } catch (const std::exception& e) {
      failures.push_back(e.what());
    }
  }
};

// A host with one window, whose events the test sends as Qt would.
struct QtHostEvents : ::testing::Test {
  TQtHost host;
  Recorder recorder;
  QWindow* window = nullptr;
  void SetUp() override {
    host.SetListener(&recorder);
    THostWindowParams p;
    p.Bounds = TRect::Bounds(10, 10, 200, 100);
    host.CreateWindow(p);
    const QWindowList all = QGuiApplication::topLevelWindows();
    ASSERT_EQ(all.size(), 1);
    window = all.front();
  }
  void TearDown() override { host.SetListener(nullptr); }
};

}  // namespace

// AltGr types characters; it is not Alt, so it starts no key tips and the
// characters it types carry no Alt. A failure in a handler reaches the
// listener's failure report instead of unwinding through Qt.
TEST_F(QtHostEvents, AltGrIsNotAltAndAFailingHandlerIsReported) {
  QKeyEvent altGr(QEvent::KeyPress, Qt::Key_AltGr, Qt::GroupSwitchModifier);
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_E, Qt::GroupSwitchModifier, QString::fromUtf8("\u20AC"));
  QCoreApplication::sendEvent(window, &altGr);
  QCoreApplication::sendEvent(window, &euro);
  for (const THostKeyEvent& k : recorder.keys) {
    EXPECT_NE(k.Key, VK_MENU);
    EXPECT_FALSE(k.Shift.Contains(ssAlt));
  }
  ASSERT_FALSE(recorder.keys.empty());
  EXPECT_EQ(recorder.keys.back().Text, U"\u20AC");

  recorder.raiseOnKey = true;
  QCoreApplication::sendEvent(window, &euro);
  EXPECT_EQ(recorder.failures, (std::vector<std::string>{"key handler failed"}));
}

// A mouse event's window point is the layout pixel the canvas drew the
// pixel under the pointer as; its screen point is the window's origin as
// the event shows it (rounded once) plus that, so the two always agree on
// where the window is.
TEST_F(QtHostEvents, AMouseEventsPointsAgreeOnTheWindowsOrigin) {
  // Points of a window whose origin is (300.4, 200.6).
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(20.7, 10.2), QPointF(321.1, 210.8), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &press);
  ASSERT_EQ(recorder.mice.size(), 1u);
  const THostMouseEvent& m = recorder.mice[0];
  EXPECT_EQ(m.Pos, (TPoint{20, 10}));
  EXPECT_EQ(m.Screen - m.Pos, (TPoint{300, 201}));
}

// Pictures whose bytes name their format are read by that format's own
// reader, the window's icon and image lists alike: asked to guess, Qt
// loads its picture modules (GIF, icon, JPEG, ...) to ask each of them.
TEST(QtHost, PicturesOfAKnownFormatLoadNoPictureModule) {
  // A PNG file of 4 x 2 red pixels.
  static constexpr uint8_t bytes[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7F, 0xA8, 0x7D, 0x63, 0x00,
      0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x19, 0x33,
      0xA0, 0x0B, 0x00, 0x00, 0x0F, 0x21, 0x0F, 0xF1, 0x04, 0x37, 0xC6, 0x9F, 0x00, 0x00, 0x00, 0x00, 0x49,
      0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  TQtHost host;
  THostWindowParams params;
  params.Kind = hwkFrameless;
  params.Bounds = TRect::Bounds(0, 0, 20, 20);
  host.SetIcon(host.CreateWindow(params), bytes);
  TImageCells cells;
  cells.AddFile(bytes, 2, 2, clNone);
  EXPECT_EQ(cells.Count(), 2);

  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) EXPECT_EQ(line.find("/imageformats/"), std::string::npos) << line;
}
