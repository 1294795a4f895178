// The Windows host on real windows (under Wine, on the test run's X
// display): what the system is told of each kind of window, and how its
// messages reach the window manager: the mouse with window and screen
// points, keys merged with their characters, geometry and states, close
// requests, the mouse taken by another window, the back buffer shown; and
// the program's accessible tree met through the window as a reader meets
// it.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "graphics/TBitmap.h"
#include "host/win32/MaximizedPlacement.h"
#include "os/ThemeQuery.h"  // the project's S_OK
#include "ui/Messages.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TClock.h"
#include "ui/TCustomForm.h"

#include "../../graphics/logic/PngFixture.h"

#include "host/win32/TWinHost.h"
#include "core/win32/WindowsApi.h"

namespace {

// Records what the host reports.
struct TRecorder : IHostListener {
  std::vector<THostMouseEvent> mice;
  std::vector<THostKeyEvent> keys;
  std::vector<THostWindow> closes, lost, modal;
  std::vector<int> commands;
  std::vector<std::pair<TRect, THostShowState>> geometry;
  std::function<void(THostWindow)> onClose;
  void HostMouse(THostWindow, const THostMouseEvent& E) override { mice.push_back(E); }
  void HostKey(THostWindow, const THostKeyEvent& E) override { keys.push_back(E); }
  void HostCloseRequest(THostWindow W) override {
    closes.push_back(W);
    if (onClose) onClose(W);
  }
  void HostGeometryChanged(THostWindow, const TRect& B, THostShowState S) override { geometry.push_back({B, S}); }
  void HostActivated(THostWindow, bool) override {}
  void HostCaptureLost(THostWindow W) override { lost.push_back(W); }
  void HostModalLoop(THostWindow W) override { modal.push_back(W); }
  void HostSystemCommand(THostWindow, int Command, TPoint) override { commands.push_back(Command); }
  void HostDensityChanged(THostWindow W) override { densities.push_back(W); }
  void HostSettingsChanged(THostWindow W) override { settings.push_back(W); }
  std::vector<THostWindow> settings;
  std::optional<TRect> HostMaximizedBounds(THostWindow) override { return maximized; }
  std::vector<THostWindow> densities;
  std::optional<TRect> maximized;
  void HostFailure(std::exception_ptr) override { ADD_FAILURE() << "a failure was reported"; }
};

struct WinHost : ::testing::Test {
  TWinHost host;
  TRecorder events;
  void SetUp() override { host.SetListener(&events); }

  // The style of a main form without a maximise box: sizing frame, system
  // menu, minimise box.
  static constexpr uint32_t kFormStyle = WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX;

  THostWindow Make(THostWindowKind Kind, TRect Bounds = TRect::Bounds(50, 40, 200, 100), THostWindow Owner = 0,
                   uint32_t Style = kFormStyle) {
    THostWindowParams p;
    p.Kind = Kind;
    p.Bounds = Bounds;
    p.Transient = Owner;
    p.Style = Style;
    p.Title = "Host test";
    const THostWindow w = host.CreateWindow(p);
    EXPECT_NE(host.Handle(w), nullptr) << "no window made: the test needs an X display under Wine";
    return w;
  }
};

LPARAM Point(int X, int Y) { return MAKELPARAM(X, Y); }

}  // namespace

TEST_F(WinHost, EachKindOfWindowIsMadeWithItsStylesOwnerAndFrame) {
  const THostWindow form = Make(hwkFrameless);
  const THostWindow hint = Make(hwkPopup, TRect::Bounds(0, 0, 50, 20), form);
  const THostWindow menu = Make(hwkMenu, TRect::Bounds(0, 0, 50, 20), form);
  HWND f = host.Handle(form);
  const LONG style = GetWindowLongW(f, GWL_STYLE);
  // The system menu, boxes and frame the form asks for, and no others.
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), LONG(kFormStyle));
  // No frame area: the client is the whole window, where the bounds say.
  RECT window, client;
  GetWindowRect(f, &window);
  GetClientRect(f, &client);
  EXPECT_EQ(window.left, 50);
  EXPECT_EQ(window.top, 40);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 100);
  EXPECT_EQ(SendMessageW(f, WM_NCHITTEST, 0, Point(60, 50)), HTCLIENT);
  for (THostWindow w : {hint, menu}) {
    HWND h = host.Handle(w);
    const LONG ex = GetWindowLongW(h, GWL_EXSTYLE);
    EXPECT_EQ(ex & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE), WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE);
    EXPECT_EQ(GetWindow(h, GW_OWNER), f);
    EXPECT_EQ(SendMessageW(h, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(f), 0), MA_NOACTIVATE);
  }
  // A framed window's bounds are its client area's; a dialog's frame has a
  // caption and a system menu, nothing else.
  const THostWindow framed = Make(hwkFramed, TRect::Bounds(300, 200, 120, 80), 0, WS_SYSMENU);
  EXPECT_EQ(GetWindowLongW(host.Handle(framed), GWL_STYLE) &
                (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
            LONG(WS_CAPTION | WS_SYSMENU));
  GetClientRect(host.Handle(framed), &client);
  POINT origin{0, 0};
  ClientToScreen(host.Handle(framed), &origin);
  EXPECT_EQ(client.right, 120);
  EXPECT_EQ(client.bottom, 80);
  EXPECT_EQ(origin.x, 300);
  EXPECT_EQ(origin.y, 200);
}

// A window's icon is its picture's pixels with their alpha; bytes that are
// no picture leave the window without one.
TEST_F(WinHost, TheIconIsThePicturesPixelsWithTheirAlpha) {
  const THostWindow w = Make(hwkFrameless);
  const HWND hwnd = host.Handle(w);
  using namespace png_fixture;
  host.SetIcon(w, File(Png(2, 2, 8, 6, {{255, 0, 0, 255, 0, 255, 0, 255}, {0, 0, 0, 0, 0, 0, 255, 128}})));
  for (WPARAM kind : {ICON_BIG, ICON_SMALL}) {
    const HICON icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, kind, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO parts{};
    ASSERT_TRUE(GetIconInfo(icon, &parts));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    uint32_t pixels[4] = {};
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDIBits(screen, parts.hbmColor, 0, 2, pixels, &info, DIB_RGB_COLORS), 2);
    ReleaseDC(nullptr, screen);
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    EXPECT_EQ(std::vector<uint32_t>(pixels, pixels + 4),
              (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0x00000000, 0x800000FF}));
  }
  host.SetIcon(w, std::vector<uint8_t>{'B', 'M', 0, 0});
  EXPECT_EQ(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);
}

TEST_F(WinHost, MouseMessagesCarryTheWindowsAndTheScreensPointsAndTheButtons) {
  const THostWindow w = Make(hwkFrameless);
  HWND h = host.Handle(w);
  SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, Point(10, 20));
  SendMessageW(h, WM_RBUTTONDBLCLK, MK_RBUTTON, Point(11, 21));
  SendMessageW(h, WM_LBUTTONUP, 0, Point(12, 22));
  // The wheel's point is on the screen.
  SendMessageW(h, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), Point(60, 45));
  ASSERT_EQ(events.mice.size(), 4u);
  const THostMouseEvent& press = events.mice[0];
  EXPECT_EQ(press.Kind, hmPress);
  EXPECT_EQ(press.Button, mbLeft);
  EXPECT_EQ(press.Pos, (TPoint{10, 20}));
  EXPECT_EQ(press.Screen, (TPoint{60, 60}));
  EXPECT_TRUE(press.Shift.Contains(ssLeft));
  EXPECT_EQ(events.mice[1].Kind, hmDoubleClick);
  EXPECT_EQ(events.mice[1].Button, mbRight);
  EXPECT_EQ(events.mice[2].Kind, hmRelease);
  EXPECT_FALSE(events.mice[2].Shift.Contains(ssLeft));
  EXPECT_EQ(events.mice[3].Kind, hmWheel);
  EXPECT_EQ(events.mice[3].WheelDelta, -120);
  EXPECT_EQ(events.mice[3].Pos, (TPoint{10, 5}));
  EXPECT_EQ(events.mice[3].Screen, (TPoint{60, 45}));
}

// A key and the characters TranslateMessage makes of it are one event; Alt
// goes to the program, not to the system's menu mode; a character alone is
// an event without a key.
TEST_F(WinHost, KeysAreMergedWithTheirCharacters) {
  const THostWindow w = Make(hwkFrameless);
  HWND h = host.Handle(w);
  // A, by its scan code, going down and up.
  PostMessageW(h, WM_KEYDOWN, 'A', 1 | (0x1E << 16));
  PostMessageW(h, WM_KEYUP, 'A', 1 | (0x1E << 16) | (3u << 30));
  host.ProcessEvents(0);
  ASSERT_EQ(events.keys.size(), 2u);
  EXPECT_TRUE(events.keys[0].Down);
  EXPECT_EQ(events.keys[0].Key, 'A');
  EXPECT_EQ(events.keys[0].Text, U"a");
  EXPECT_FALSE(events.keys[1].Down);
  EXPECT_EQ(events.keys[1].Text, U"");
  events.keys.clear();
  SendMessageW(h, WM_SYSKEYDOWN, VK_MENU, 1 | (0x38 << 16) | (1 << 29));
  EXPECT_EQ(SendMessageW(h, WM_SYSCOMMAND, SC_KEYMENU, 0), 0);
  SendMessageW(h, WM_CHAR, 0x00E9, 1);
  ASSERT_EQ(events.keys.size(), 2u);
  EXPECT_EQ(events.keys[0].Key, VK_MENU);
  EXPECT_EQ(events.keys[1].Key, 0);
  EXPECT_EQ(events.keys[1].Text, U"\u00E9");
}

// A character outside the basic plane comes as two halves, in two
// WM_CHAR messages or two VK_PACKET keys (the touch keyboard, the emoji
// panel): one character. A half without its partner is the replacement
// character.
TEST_F(WinHost, ACharacterInTwoHalvesIsOneCharacter) {
  const THostWindow w = Make(hwkFrameless);
  HWND h = host.Handle(w);
  SendMessageW(h, WM_CHAR, 0xD83D, 1);
  EXPECT_TRUE(events.keys.empty());
  SendMessageW(h, WM_CHAR, 0xDE00, 1);
  // A packet key's character waits in the queue, as TranslateMessage left it.
  for (wchar_t half : {L'\xD83D', L'\xDE00'}) {
    PostMessageW(h, WM_CHAR, half, 1);
    SendMessageW(h, WM_KEYDOWN, VK_PACKET, 1);
  }
  SendMessageW(h, WM_CHAR, 0xD83D, 1);
  SendMessageW(h, WM_CHAR, 'a', 1);
  SendMessageW(h, WM_CHAR, 0xDE00, 1);
  std::vector<std::u32string> texts;
  for (const THostKeyEvent& k : events.keys) {
    EXPECT_EQ(k.Key, 0);
    texts.push_back(k.Text);
  }
  EXPECT_EQ(texts, (std::vector<std::u32string>{U"\U0001F600", U"\U0001F600", U"\uFFFDa", U"\uFFFD"}));
}

// The activated window holds the keyboard focus, as Windows leaves it to
// the window's own handling of WM_ACTIVATE (Wine focuses it anyway when
// it activates a window itself, so the message is sent here alone).
TEST_F(WinHost, TheActivatedWindowHoldsTheFocus) {
  const THostWindow a = Make(hwkFrameless);
  const THostWindow b = Make(hwkFrameless, TRect::Bounds(300, 40, 100, 100));
  host.SetShowState(a, hssNormal);
  host.SetShowState(b, hssNormal);
  SetFocus(nullptr);
  SendMessageW(host.Handle(a), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(GetFocus(), host.Handle(a));
  SetFocus(nullptr);
  SendMessageW(host.Handle(b), WM_ACTIVATE, WA_CLICKACTIVE, 0);
  EXPECT_EQ(GetFocus(), host.Handle(b));
}

static HWND modalWindow = nullptr;

// A modal form closed, the form below it is active again and holds the
// keyboard focus.
TEST(WinHostFocus, TheFormBelowAClosedModalFormHoldsTheFocus) {
  TWinHost host;
  TVirtualClock clock;
  TApplication app{host, clock};
  auto* main = new TForm(&app);
  main->SetBounds(40, 30, 300, 200);
  main->Show();
  app.Windows().ActivateForm(main);
  app.ProcessMessages();
  auto* modal = new TForm(&app);
  modal->SetBounds(80, 60, 200, 100);
  // Closed by the system, a moment after it is on screen.
  modal->OnShow = [&](TObject*) {
    modalWindow = host.Handle(modal->HostWindow());
    SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR Id, DWORD) {
      KillTimer(nullptr, Id);
      PostMessageW(modalWindow, WM_CLOSE, 0, 0);
    });
  };
  modal->ShowModal();
  app.ProcessMessages();
  EXPECT_EQ(GetFocus(), host.Handle(main->HostWindow()));
  delete modal;
  delete main;
}

// What a message box looks like to the system, read while it is up.
struct TBoxSeen {
  LONG Style = 0;
  HWND Owner = nullptr;
};
static TBoxSeen boxSeen;

// A message box is a dialog of the main form: owned by it, a caption and a
// system menu, no sizing border, no minimise or maximise box.
TEST(WinHostFocus, AMessageBoxIsADialogOfTheMainForm) {
  TWinHost host;
  TVirtualClock clock;
  TApplication app{host, clock};
  auto* main = app.CreateForm<TForm>();
  main->SetBounds(40, 30, 300, 200);
  main->Show();
  app.Windows().ActivateForm(main);
  app.ProcessMessages();
  boxSeen = {};
  SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR Id, DWORD) {
    KillTimer(nullptr, Id);
    HWND box = FindWindowW(nullptr, L"Box");
    if (!box) return;
    boxSeen = {GetWindowLongW(box, GWL_STYLE), GetWindow(box, GW_OWNER)};
    PostMessageW(box, WM_CLOSE, 0, 0);
  });
  app.MessageBox("Owned by the main form", "Box", 0);
  EXPECT_EQ(boxSeen.Owner, host.Handle(main->HostWindow()));
  EXPECT_EQ(boxSeen.Style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
            LONG(WS_CAPTION | WS_SYSMENU));
}

// Windows destroys owned windows with their owner. A hint shown over a
// modal form outlives the form: it is owned by the form's owner then, and
// shows again. A window the system destroys is forgotten.
TEST_F(WinHost, OwnedWindowsOutliveTheirOwner) {
  const THostWindow main = Make(hwkFrameless);
  const THostWindow modal = Make(hwkFrameless, TRect::Bounds(100, 100, 150, 100), main);
  const THostWindow hint = Make(hwkPopup, TRect::Bounds(120, 120, 60, 20), modal);
  host.SetShowState(hint, hssNormal);
  host.DestroyWindow(modal);
  const HWND h = host.Handle(hint);
  ASSERT_TRUE(IsWindow(h));
  EXPECT_EQ(GetWindow(h, GW_OWNER), host.Handle(main));
  host.SetShowState(hint, hssHidden);
  host.SetShowState(hint, hssNormal);
  EXPECT_TRUE(IsWindowVisible(h));
  // Destroyed behind the host's back, it is no longer reached.
  DestroyWindow(h);
  SendMessageW(h, WM_CLOSE, 0, 0);
  EXPECT_TRUE(events.closes.empty());
  host.SetShowState(hint, hssNormal);
  host.DestroyWindow(hint);
}

TEST_F(WinHost, TheSystemsMovesAndStatesAreReportedAndTheProgramsOwnAreNot) {
  const THostWindow w = Make(hwkFrameless);
  HWND h = host.Handle(w);
  host.SetShowState(w, hssNormal);
  events.geometry.clear();
  host.SetBounds(w, TRect::Bounds(70, 60, 210, 110));
  EXPECT_TRUE(events.geometry.empty());
  SetWindowPos(h, nullptr, 80, 90, 220, 120, SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_FALSE(events.geometry.empty());
  EXPECT_EQ(events.geometry.back().first, TRect::Bounds(80, 90, 220, 120));
  EXPECT_EQ(events.geometry.back().second, hssNormal);
  // Maximised to the work area; minimised, the window keeps its bounds.
  host.SetShowState(w, hssMaximized);
  MONITORINFO m{sizeof m};
  GetMonitorInfoW(MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST), &m);
  ASSERT_FALSE(events.geometry.empty());
  EXPECT_EQ(events.geometry.back().second, hssMaximized);
  EXPECT_EQ(events.geometry.back().first,
            (TRect{m.rcWork.left, m.rcWork.top, m.rcWork.right, m.rcWork.bottom}));
  host.SetShowState(w, hssNormal);
  host.SetShowState(w, hssMinimized);
  EXPECT_EQ(events.geometry.back().second, hssMinimized);
  EXPECT_EQ(events.geometry.back().first, TRect::Bounds(80, 90, 220, 120));
}

// A system command reaches the form, whoever sends it, and the system
// carries out none itself: a window without a maximise box stays as it
// is. The system's own menu greys what the style bits leave out, and a
// change of them reaches the window. The loops the host starts are the
// system's.
TEST_F(WinHost, SystemCommandsAreTheFormsToDecide) {
  const THostWindow w = Make(hwkFrameless);
  HWND h = host.Handle(w);
  host.SetShowState(w, hssNormal);
  for (int command : {SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE, SC_SIZE, SC_MOVE, SC_CLOSE})
    SendMessageW(h, WM_SYSCOMMAND, command, 0);
  EXPECT_EQ(events.commands, (std::vector<int>{SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE, SC_SIZE, SC_MOVE, SC_CLOSE}));
  EXPECT_FALSE(IsZoomed(h));
  EXPECT_FALSE(IsIconic(h));
  EXPECT_TRUE(events.closes.empty());

  // The system enables its menu's items from the style when it opens it,
  // whatever the program asked: the menu is opened with every item asked
  // for, and closed again from a timer.
  auto greyed = [&](int Command) {
    SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR Id, DWORD) {
      KillTimer(nullptr, Id);
      EndMenu();
    });
    EXPECT_EQ(host.TrackSystemMenu(w, {60, 50}, [](int) { return true; }), 0);
    return (GetMenuState(GetSystemMenu(h, FALSE), Command, MF_BYCOMMAND) & MF_GRAYED) != 0;
  };
  EXPECT_TRUE(greyed(SC_MAXIMIZE));
  EXPECT_FALSE(greyed(SC_MINIMIZE));
  host.SetStyle(w, kFormStyle | WS_MAXIMIZEBOX);
  EXPECT_TRUE(GetWindowLongW(h, GWL_STYLE) & WS_MAXIMIZEBOX);
  EXPECT_FALSE(greyed(SC_MAXIMIZE));
}

// The system's close is a request; a listener that destroys the window
// while handling it is safe.
// The system tells every window that its settings changed, the fonts it
// draws its own texts with among them.
TEST_F(WinHost, AChangeOfTheSystemsSettingsIsReported) {
  const THostWindow form = Make(hwkFrameless);
  SendMessageW(host.Handle(form), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
  EXPECT_EQ(events.settings, std::vector<THostWindow>{form});
}

TEST_F(WinHost, CloseIsARequestAndTheWindowMayGoWhileItIsHandled) {
  const THostWindow w = Make(hwkFrameless);
  HWND h = host.Handle(w);
  SendMessageW(h, WM_CLOSE, 0, 0);
  EXPECT_EQ(events.closes, std::vector<THostWindow>{w});
  EXPECT_TRUE(IsWindow(h));
  events.onClose = [&](THostWindow W) { host.DestroyWindow(W); };
  SendMessageW(h, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(host.Handle(w), nullptr);
}

// The host's own release is no news; another window taking the mouse is.
TEST_F(WinHost, AnotherWindowTakingTheMouseIsReportedAsTheCapturesLoss) {
  const THostWindow a = Make(hwkFrameless);
  const THostWindow b = Make(hwkFrameless, TRect::Bounds(300, 40, 100, 100));
  ASSERT_TRUE(host.SetMouseGrab(a, true));
  EXPECT_EQ(GetCapture(), host.Handle(a));
  host.SetMouseGrab(a, false);
  EXPECT_TRUE(events.lost.empty());
  host.SetMouseGrab(a, true);
  SetCapture(host.Handle(b));
  EXPECT_EQ(events.lost, std::vector<THostWindow>{a});
  ReleaseCapture();
}

// The system's move and size loops read the messages: while one runs, the
// program's round runs from a timer of the window's, and not after it.
TEST_F(WinHost, TheSystemsLoopsRunTheProgramsRoundFromATimer) {
  const THostWindow w = Make(hwkFrameless);
  HWND h = host.Handle(w);
  auto pump = [&](DWORD Ms) {
    for (const DWORD until = GetTickCount() + Ms; GetTickCount() < until;) host.ProcessEvents(5);
  };
  SendMessageW(h, WM_ENTERSIZEMOVE, 0, 0);
  pump(200);
  ASSERT_FALSE(events.modal.empty());
  EXPECT_EQ(events.modal.front(), w);
  SendMessageW(h, WM_EXITSIZEMOVE, 0, 0);
  events.modal.clear();
  pump(100);
  EXPECT_TRUE(events.modal.empty());
}

// WM_PAINT shows the back buffer's pixels; where it has none, white.
TEST_F(WinHost, PaintShowsTheBackBuffer) {
  const THostWindow w = Make(hwkFrameless);
  HWND h = host.Handle(w);
  host.SetShowState(w, hssNormal);
  TBitmap buffer;
  buffer.SetSize(150, 100);
  buffer.Canvas()->Brush()->SetColor(clRed);
  buffer.Canvas()->FillRect({0, 0, 150, 100});
  host.Present(w, buffer, TRegion(TRect{0, 0, 200, 100}));
  UpdateWindow(h);
  HDC dc = GetDC(h);
  EXPECT_EQ(GetPixel(dc, 10, 10), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 149, 99), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 170, 50), RGB(255, 255, 255));
  ReleaseDC(h, dc);
  host.DestroyWindow(w);
}

// A reader meets the form through its window: the form's controls are the
// client object's children.
TEST(WinHostAccessibility, AReaderFindsTheFormsControlsThroughItsWindow) {
  TWinHost host;
  TVirtualClock clock;
  TApplication app{host, clock};
  auto* form = new TForm(&app);
  form->SetBounds(40, 30, 300, 200);
  auto* kill = new TButton(form);
  kill->SetParent(form);
  kill->SetBounds(10, 10, 90, 25);
  kill->SetCaption("&Kill Process");
  form->Show();
  app.ProcessMessages();
  HWND h = host.Handle(form->HostWindow());
  ASSERT_NE(h, nullptr);
  IAccessible* client = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&client)),
            S_OK);
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  LONG count = 0;
  EXPECT_EQ(client->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 1);
  VARIANT first = self;
  first.lVal = 1;
  IDispatch* child = nullptr;
  ASSERT_EQ(client->get_accChild(first, &child), S_OK);
  IAccessible* button = nullptr;
  child->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&button));
  child->Release();
  ASSERT_NE(button, nullptr);
  BSTR name = nullptr;
  EXPECT_EQ(button->get_accName(self, &name), S_OK);
  EXPECT_EQ(std::wstring(name ? name : L""), L"Kill Process");
  SysFreeString(name);
  VARIANT role{};
  button->get_accRole(self, &role);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
  button->Release();
  client->Release();
  delete form;
}

namespace {

// Screens of the test's own, as Windows describes them (Wine has one); a
// window's density is that of the screen under its middle, as a
// per-monitor aware window's is.
struct TFakeDisplay : TWinDisplay {
  std::vector<TDeviceScreen> screens;
  explicit TFakeDisplay(std::vector<TDeviceScreen> Screens) : screens(std::move(Screens)) {}
  std::vector<TDeviceScreen> Screens() const override { return screens; }
  double WindowRatio(HWND Window) const override {
    RECT r;
    GetWindowRect(Window, &r);
    const int at = TScreenMap(screens).ScreenOfDevice({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return at < 0 ? 1.0 : screens[at].Ratio;
  }
};

// A 1920 x 1080 primary screen at 100 %, and a 2880 x 1620 one at 150 %
// to its right; taskbars of 40 device pixels where Taskbar names them.
std::vector<TDeviceScreen> TwoScreens(unsigned Taskbars = 0, unsigned AutoHide = 0) {
  auto work = [&](TRect R) {
    if (Taskbars & seLeft) R.Left += 40;
    if (Taskbars & seTop) R.Top += 40;
    if (Taskbars & seRight) R.Right -= 40;
    if (Taskbars & seBottom) R.Bottom -= 40;
    return R;
  };
  return {{{0, 0, 1920, 1080}, work({0, 0, 1920, 1080}), 1.0, true, 0},
          {{1920, 0, 4800, 1620}, work({1920, 0, 4800, 1620}), 1.5, false, AutoHide}};
}

// A form drawing a red column at its right edge on white.
class TEdgeForm : public TForm {
 public:
  using TForm::TForm;

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(clWhite);
    Canvas()->FillRect(ClientRect());
    Canvas()->Brush()->SetColor(clRed);
    Canvas()->FillRect({Width() - 1, 0, Width(), Height()});
  }
};

// Windows tells a window of a new density with the rectangle it suggests:
// the window takes it exactly and is laid out and drawn anew at the new
// ratio, its layout size as it was.
TEST(WinHostDensity, ANewDensityIsTakenWithTheSuggestedRectangle) {
  TWinHost host;
  TVirtualClock clock;
  TApplication app{host, clock};
  auto* form = new TEdgeForm(&app);
  form->SetBorderStyle(bsNone);
  form->SetBounds(40, 30, 574, 575);
  form->Show();
  app.ProcessMessages();
  const HWND h = host.Handle(form->HostWindow());
  ASSERT_NE(h, nullptr);
  RECT suggested{100, 80, 100 + 861, 80 + 863};
  SendMessageW(h, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  app.ProcessMessages();
  UpdateWindow(h);
  RECT window;
  GetWindowRect(h, &window);
  EXPECT_EQ(window.left, 100);
  EXPECT_EQ(window.top, 80);
  EXPECT_EQ(window.right - window.left, 861);
  EXPECT_EQ(window.bottom - window.top, 863);
  EXPECT_EQ(host.DevicePixelRatio(form->HostWindow()), 1.5);
  EXPECT_EQ(form->Width(), 574);
  EXPECT_EQ(form->Height(), 575);
  EXPECT_EQ(form->Left(), 100);
  // The last layout column, 573, is device column 860 at 1.5.
  HDC dc = GetDC(h);
  EXPECT_EQ(GetPixel(dc, 860, 300), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 859, 300), RGB(255, 255, 255));
  ReleaseDC(h, dc);
  delete form;
}

// A pop-up opening on a screen of another density takes that density; the
// screens are laid out in one layout space, each scaled around its corner.
TEST(WinHostDensity, APopupTakesTheDensityOfTheScreenItOpensOn) {
  TWinHost host(std::make_unique<TFakeDisplay>(TwoScreens(seBottom)));
  TRecorder events;
  host.SetListener(&events);
  const std::vector<TMonitor> monitors = host.Monitors();
  ASSERT_EQ(monitors.size(), 2u);
  EXPECT_EQ(monitors[1].BoundsRect, (TRect{1920, 0, 3840, 1080}));
  // 1580 device rows: layout pixel 1053 would reach into the taskbar.
  EXPECT_EQ(monitors[1].WorkareaRect, (TRect{1920, 0, 3840, 1053}));
  THostWindowParams p;
  p.Kind = hwkPopup;
  p.Bounds = TRect::Bounds(100, 100, 120, 40);
  const THostWindow hint = host.CreateWindow(p);
  EXPECT_EQ(host.DevicePixelRatio(hint), 1.0);
  host.SetBounds(hint, TRect::Bounds(2000, 100, 120, 40));
  EXPECT_EQ(host.DevicePixelRatio(hint), 1.5);
  EXPECT_EQ(events.densities, std::vector<THostWindow>{hint});
  RECT r;
  GetWindowRect(host.Handle(hint), &r);
  EXPECT_EQ(r.left, 2040);
  EXPECT_EQ(r.top, 150);
  EXPECT_EQ(r.right - r.left, 180);
  EXPECT_EQ(r.bottom - r.top, 60);
  // A press on its device pixel (179, 1) is on its layout pixel (119, 0).
  SendMessageW(host.Handle(hint), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(179, 1));
  ASSERT_FALSE(events.mice.empty());
  EXPECT_EQ(events.mice.back().Pos, (TPoint{119, 0}));
  EXPECT_EQ(events.mice.back().Screen, (TPoint{2119, 100}));
  host.DestroyWindow(hint);
}

// The system reads a maximised size on the primary monitor's terms: each
// wanted rectangle (a work area, with a taskbar on either side, hidden or
// not, on the primary screen or a larger secondary one) is told so that
// the system makes it, or a smaller one within the screen where its rule
// cannot say it.
TEST(WinHostMaximized, TheWantedRectangleIsToldAsTheSystemReadsIt) {
  const TRect primary{0, 0, 1920, 1080};
  const TRect larger{1920, 0, 4480, 1440};  // 2560 x 1440
  const TRect smaller{-1280, 0, 0, 1024};
  for (const TRect& monitor : {primary, larger, smaller})
    for (const TRect& wanted : {monitor, monitor.Inflate(0, -20).Offset(0, -20), TRect{monitor.Left + 40, monitor.Top,
                                                                                       monitor.Right, monitor.Bottom},
                                TRect{monitor.Left, monitor.Top, monitor.Right, monitor.Bottom - 1},
                                monitor.Inflate(3, 3)}) {
      SCOPED_TRACE(testing::Message() << monitor.Left << " " << wanted.Left << "," << wanted.Top << ","
                                      << wanted.Right << "," << wanted.Bottom);
      const TRect made = MaximizedRect(MaxPlacementFor(wanted, monitor, primary), monitor, primary);
      EXPECT_EQ(made.TopLeft(), wanted.TopLeft());
      // A side between the primary's and a larger monitor's cannot be said.
      auto check = [](int Made, int Wanted, int Monitor, int Primary) {
        if (Monitor > Primary && Wanted >= Primary && Wanted < Monitor) {
          EXPECT_LT(Made, Wanted);
        } else {
          EXPECT_EQ(Made, Wanted);
        }
      };
      check(made.Width(), wanted.Width(), monitor.Width(), primary.Width());
      check(made.Height(), wanted.Height(), monitor.Height(), primary.Height());
    }
}

// Maximised on any screen, a form lies where it decides: its screen's work
// area, a pixel short of an auto-hiding taskbar's edge, whatever the system
// made of what it was told.
TEST(WinHostMaximized, AMaximisedFormLiesWhereItDecidesOnAnyScreen) {
  const struct {
    const char* Name;
    unsigned Taskbars, AutoHide;
    TRect Restored;  // layout
    TRect Device;    // where it lies maximised
  } cases[] = {
      {"primary, taskbar below", seBottom, 0, TRect::Bounds(100, 100, 400, 300), {0, 0, 1920, 1040}},
      {"primary, taskbar left", seLeft, 0, TRect::Bounds(100, 100, 400, 300), {40, 0, 1920, 1080}},
      {"larger secondary, taskbar below", seBottom, 0, TRect::Bounds(2000, 100, 400, 300), {1920, 0, 4800, 1580}},
      {"larger secondary, taskbar above", seTop, 0, TRect::Bounds(2000, 100, 400, 300), {1920, 40, 4800, 1620}},
      {"larger secondary, taskbar right", seRight, 0, TRect::Bounds(2000, 100, 400, 300), {1920, 0, 4760, 1620}},
      {"larger secondary, hidden taskbar below", 0, seBottom, TRect::Bounds(2000, 100, 400, 300),
       {1920, 0, 4800, 1619}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TWinHost host(std::make_unique<TFakeDisplay>(TwoScreens(c.Taskbars, c.AutoHide)));
    TVirtualClock clock;
    TApplication app{host, clock};
    auto* form = new TForm(&app);
    form->SetBorderStyle(bsNone);
    form->SetBoundsRect(c.Restored);
    form->Show();
    app.ProcessMessages();
    form->SetWindowState(wsMaximized);
    app.ProcessMessages();
    const HWND h = host.Handle(form->HostWindow());
    RECT r;
    GetWindowRect(h, &r);
    EXPECT_EQ((TRect{r.left, r.top, r.right, r.bottom}), c.Device);
    EXPECT_TRUE(IsZoomed(h));
    delete form;
  }
}

}  // namespace
