// The Windows host on real windows (under Wine, on the test run's X
// display): what the system is told of each kind of window, and how its
// messages reach the window manager: the mouse with window and screen
// points, keys merged with their characters, geometry and states, close
// requests, the mouse taken by another window, the back buffer shown; and
// the program's accessible tree met through the window as a reader meets
// it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/TBitmap.h"
#include "host/win32/TWinHost.h"
#include "os/ThemeQuery.h"  // the project's S_OK
#include "ui/Messages.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TClock.h"
#include "ui/TCustomForm.h"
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
