// The accessible tree on Active Accessibility as a screen reader meets it,
// in-process: a plain Win32 window whose procedure hands its messages to
// the accessibility object, a small tree of its own (a window, a list with
// two rows, two buttons, one of them disabled), and the reader's calls
// from AccessibleObjectFromWindow and the WinEvents down. The window is a
// message-only one: the tests' Wine prefix has no display, and a reader
// reaches a window's objects through its messages alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "os/ThemeQuery.h"  // the project's S_OK and E_FAIL
#include "ui/IAccessibleTree.h"
#include "ui/TControl.h"
#include "host/win32/TWinAccessibility.h"
#include "core/win32/WindowsApi.h"

namespace {

constexpr THostWindow kWindow = 7;

// A reference a test owns.
template <typename T>
class TComRef {
 public:
  TComRef() = default;
  explicit TComRef(T* Owned) : p_(Owned) {}
  TComRef(TComRef&& Other) noexcept : p_(std::exchange(Other.p_, nullptr)) {}
  TComRef& operator=(TComRef&& Other) noexcept {
    Reset();
    p_ = std::exchange(Other.p_, nullptr);
    return *this;
  }
  ~TComRef() { Reset(); }
  T* operator->() const { return p_; }
  T* Get() const { return p_; }
  T** Out() {
    Reset();
    return &p_;
  }
  explicit operator bool() const { return p_ != nullptr; }
  void Reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }

 private:
  T* p_ = nullptr;
};

using TAcc = TComRef<IAccessible>;

VARIANT Id(LONG Child) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = Child;
  return v;
}

// The IAccessible of a variant that holds an object; empty otherwise.
TAcc FromVariant(VARIANT& V) {
  TAcc out;
  if (V.vt == VT_DISPATCH && V.pdispVal)
    V.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(out.Out()));
  VariantClear(&V);
  return out;
}

TAcc FromDispatch(IDispatch* Dispatch) {
  TAcc out;
  if (Dispatch) {
    Dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(out.Out()));
    Dispatch->Release();
  }
  return out;
}

TAcc Child(IAccessible* Parent, LONG Index) {
  IDispatch* child = nullptr;
  Parent->get_accChild(Id(Index), &child);
  return FromDispatch(child);
}

std::wstring Name(IAccessible* Object, LONG Child = CHILDID_SELF) {
  if (!Object) return L"(no object)";
  BSTR name = nullptr;
  Object->get_accName(Id(Child), &name);
  std::wstring out = name ? std::wstring(name, SysStringLen(name)) : L"";
  SysFreeString(name);
  return out;
}

LONG Role(IAccessible* Object, LONG Child = CHILDID_SELF) {
  VARIANT role;
  EXPECT_EQ(Object->get_accRole(Id(Child), &role), S_OK);
  return role.vt == VT_I4 ? role.lVal : -1;
}

LONG State(IAccessible* Object, LONG Child = CHILDID_SELF) {
  VARIANT state;
  EXPECT_EQ(Object->get_accState(Id(Child), &state), S_OK);
  return state.vt == VT_I4 ? state.lVal : -1;
}

bool Same(IUnknown* A, IUnknown* B) {
  TComRef<IUnknown> a, b;
  A->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(a.Out()));
  B->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(b.Out()));
  return a.Get() == b.Get();
}

// A control that carries a node (and Items rows) for the fake tree.
class TNodeControl : public TControl {
 public:
  explicit TNodeControl(int Items = 0) : TControl(nullptr), items_(Items) {}
  int AccessibleItemCount() const override { return items_; }

 private:
  int items_;
};

struct TFakeNode {
  TAccessibleNode Node;
  TAccessibleNode Parent;  // invalid for the root
  TAccessibleRole Role;
  std::string Name;
  TAccessibleStates States;
  TRect Rect;
  std::vector<TAccessibleAction> Actions;
};

// A tree as the window manager's would answer it, from a table: children
// in the table's order, skipping nodes that are gone.
class TFakeTree : public IAccessibleTree {
 public:
  std::vector<TFakeNode> Nodes;  // the root first
  TAccessibleNode Focus;
  std::vector<std::pair<std::string, TAccessibleAction>> Done;
  bool Throw = false;

  TFakeNode* Find(const TAccessibleNode& Node) {
    for (TFakeNode& n : Nodes)
      if (Node.Valid() && n.Node == Node) return &n;
    return nullptr;
  }
  const TFakeNode* Find(const TAccessibleNode& Node) const { return const_cast<TFakeTree*>(this)->Find(Node); }
  std::vector<TAccessibleNode> Children(const TAccessibleNode& Node) const {
    std::vector<TAccessibleNode> out;
    if (!Find(Node)) return out;
    for (const TFakeNode& n : Nodes)
      if (n.Node.Valid() && n.Parent.Valid() && n.Parent == Node) out.push_back(n.Node);
    return out;
  }

  TAccessibleNode Root(THostWindow Window) const override {
    return Window == kWindow && !Nodes.empty() ? Nodes[0].Node : TAccessibleNode();
  }
  THostWindow WindowOf(const TAccessibleNode& Node) const override { return Find(Node) ? kWindow : 0; }
  TAccessibleNode FocusNode() const override { return Focus; }
  TAccessibleRole Role(const TAccessibleNode& Node) const override {
    const TFakeNode* n = Find(Node);
    return n ? n->Role : TAccessibleRole::Pane;
  }
  std::string Name(const TAccessibleNode& Node) const override {
    if (Throw) throw std::runtime_error("the tree failed");
    const TFakeNode* n = Find(Node);
    return n ? n->Name : std::string();
  }
  std::string Description(const TAccessibleNode&) const override { return {}; }
  std::string Value(const TAccessibleNode&) const override { return {}; }
  TAccessibleStates States(const TAccessibleNode& Node) const override {
    const TFakeNode* n = Find(Node);
    return n ? n->States : TAccessibleStates();
  }
  TRect Rect(const TAccessibleNode& Node) const override {
    const TFakeNode* n = Find(Node);
    return n ? n->Rect : TRect();
  }
  int ChildCount(const TAccessibleNode& Node) const override { return static_cast<int>(Children(Node).size()); }
  TAccessibleNode Child(const TAccessibleNode& Node, int Index) const override {
    std::vector<TAccessibleNode> children = Children(Node);
    return Index >= 0 && Index < static_cast<int>(children.size()) ? children[Index] : TAccessibleNode();
  }
  TAccessibleNode Parent(const TAccessibleNode& Node) const override {
    const TFakeNode* n = Find(Node);
    return n ? n->Parent : TAccessibleNode();
  }
  int IndexInParent(const TAccessibleNode& Node) const override {
    std::vector<TAccessibleNode> siblings = Children(Parent(Node));
    for (size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i] == Node) return static_cast<int>(i);
    return -1;
  }
  TAccessibleNode ChildAt(const TAccessibleNode& Node, TPoint Screen) const override {
    std::vector<TAccessibleNode> children = Children(Node);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (Rect(*it).Contains(Screen)) return *it;
    return {};
  }
  std::vector<TAccessibleAction> Actions(const TAccessibleNode& Node) const override {
    const TFakeNode* n = Find(Node);
    return n ? n->Actions : std::vector<TAccessibleAction>();
  }
  bool DoAction(const TAccessibleNode& Node, TAccessibleAction Action) override {
    if (Throw) throw std::runtime_error("the action failed");
    const TFakeNode* n = Find(Node);
    if (!n) return false;
    Done.emplace_back(n->Name, Action);
    return true;
  }
};

// The program's windows as the host would answer for them.
struct WinAccessibility : ::testing::Test {
  using S = TAccessibleState;
  using A = TAccessibleAction;

  std::unique_ptr<TNodeControl> form = std::make_unique<TNodeControl>();
  std::unique_ptr<TNodeControl> list = std::make_unique<TNodeControl>(2);
  std::unique_ptr<TNodeControl> refresh = std::make_unique<TNodeControl>();
  std::unique_ptr<TNodeControl> kill = std::make_unique<TNodeControl>();
  TFakeTree tree;
  // The window's pixels: at the screen's origin unless a case moves it.
  TPixelMap pixels;
  std::vector<std::exception_ptr> failures;
  HWND window = nullptr;
  std::shared_ptr<TWinAccessibility> accessibility;
  TAcc client;  // the window's client object, as a reader got it

  static LRESULT CALLBACK Procedure(HWND Handle, UINT Message, WPARAM WParam, LPARAM LParam) {
    auto* self = reinterpret_cast<WinAccessibility*>(GetWindowLongPtrW(Handle, GWLP_USERDATA));
    LRESULT result = 0;
    if (self && self->accessibility &&
        self->accessibility->WindowMessage(kWindow, Message, WParam, LParam, result))
      return result;
    return DefWindowProcW(Handle, Message, WParam, LParam);
  }

  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    const TAccessibleStates shown{S::Enabled, S::Visible, S::Showing};
    tree.Nodes = {
        {TAccessibleNode(form.get()), {}, TAccessibleRole::Window, "Processes", shown, {100, 50, 500, 350}, {}},
        {TAccessibleNode(list.get()), TAccessibleNode(form.get()), TAccessibleRole::List, "Process list",
         shown + TAccessibleStates{S::Focusable}, {110, 60, 310, 200}, {A::Focus}},
        {TAccessibleNode(list.get(), 0), TAccessibleNode(list.get()), TAccessibleRole::ListItem, "init",
         shown + TAccessibleStates{S::Selectable}, {110, 60, 310, 80}, {A::Select, A::Press}},
        {TAccessibleNode(list.get(), 1), TAccessibleNode(list.get()), TAccessibleRole::ListItem, "Prozeß Ω",
         shown + TAccessibleStates{S::Selectable, S::Selected}, {110, 80, 310, 100}, {A::Select, A::Press}},
        {TAccessibleNode(refresh.get()), TAccessibleNode(form.get()), TAccessibleRole::PushButton, "Refresh List",
         shown + TAccessibleStates{S::Focusable}, {109, 213, 199, 238}, {A::Press, A::Focus}},
        {TAccessibleNode(kill.get()), TAccessibleNode(form.get()), TAccessibleRole::PushButton, "Kill Process",
         {S::Visible, S::Showing}, {209, 213, 299, 238}, {A::Press}},
    };

    static const ATOM windowClass = [] {
      WNDCLASSW c{};
      c.lpfnWndProc = Procedure;
      c.hInstance = GetModuleHandleW(nullptr);
      c.lpszClassName = L"MorvaneAccessibleTest";
      return RegisterClassW(&c);
    }();
    ASSERT_TRUE(windowClass);
    window = CreateWindowExW(0, L"MorvaneAccessibleTest", L"Processes", WS_OVERLAPPEDWINDOW, 100, 50, 400, 300,
                             HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    accessibility = std::make_shared<TWinAccessibility>(
        [this](THostWindow Window) { return Window == kWindow ? window : nullptr; }, [this](THostWindow) { return pixels; },
        [this](std::exception_ptr Failure) { failures.push_back(Failure); });
    accessibility->SetTree(&tree);
    client = Client();
    ASSERT_TRUE(client);
  }

  void TearDown() override {
    client.Reset();
    accessibility.reset();
    if (window) DestroyWindow(window);
    CoUninitialize();
  }

  // The reader's way in: the window's client object.
  TAcc Client() {
    TAcc client;
    EXPECT_EQ(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(client.Out())),
              S_OK);
    return client;
  }

  // Runs what was posted to the window, as the message loop would.
  static void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
};

TEST_F(WinAccessibility, TheClientObjectIsTheWindowsRootAndEachNodeAnObjectOfItsOwn) {
  EXPECT_EQ(Role(client.Get()), ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(Name(client.Get()), L"Processes");
  // The same object while it is held, so a reader's references agree.
  EXPECT_TRUE(Same(client.Get(), Client().Get()));

  LONG count = 0;
  ASSERT_EQ(client->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 3);
  struct {
    LONG Index;
    const wchar_t* Name;
    LONG Role;
    LONG State;
  } const children[] = {
      {1, L"Process list", ROLE_SYSTEM_LIST, STATE_SYSTEM_FOCUSABLE},
      {2, L"Refresh List", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE},
      {3, L"Kill Process", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_UNAVAILABLE},
  };
  for (const auto& c : children) {
    SCOPED_TRACE(c.Index);
    TAcc child = Child(client.Get(), c.Index);
    ASSERT_TRUE(child);
    EXPECT_EQ(Name(child.Get()), c.Name);
    EXPECT_EQ(Role(child.Get()), c.Role);
    EXPECT_EQ(State(child.Get()), c.State);
    // The parent answers for a child by its index as the child does.
    EXPECT_EQ(Name(client.Get(), c.Index), c.Name);
    EXPECT_EQ(Role(client.Get(), c.Index), c.Role);
    IDispatch* parent = nullptr;
    ASSERT_EQ(child->get_accParent(&parent), S_OK);
    EXPECT_TRUE(Same(FromDispatch(parent).Get(), client.Get()));
  }
  EXPECT_TRUE(Same(Child(client.Get(), 1).Get(), Child(client.Get(), 1).Get()));

  TAcc rows = Child(client.Get(), 1);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 2);
  TAcc row = Child(rows.Get(), 2);
  ASSERT_TRUE(row);
  EXPECT_EQ(Name(row.Get()), L"Prozeß Ω");  // UTF-8 in the tree, UTF-16 here
  EXPECT_EQ(Role(row.Get()), ROLE_SYSTEM_LISTITEM);
  EXPECT_EQ(State(row.Get()), STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED);
  IDispatch* up = nullptr;
  ASSERT_EQ(row->get_accParent(&up), S_OK);
  EXPECT_TRUE(Same(FromDispatch(up).Get(), rows.Get()));

  // Above the client stands the system's object of the window (Wine's
  // answers little but its window).
  ASSERT_EQ(client->get_accParent(&up), S_OK);
  ASSERT_TRUE(up);
  TComRef<IOleWindow> system;
  ASSERT_EQ(up->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(system.Out())), S_OK);
  up->Release();
  HWND handle = nullptr;
  ASSERT_EQ(system->GetWindow(&handle), S_OK);
  EXPECT_EQ(handle, window);

  // No value or description: none, as the system's objects say it.
  BSTR text = reinterpret_cast<BSTR>(1);
  EXPECT_EQ(row->get_accValue(Id(CHILDID_SELF), &text), S_FALSE);
  EXPECT_EQ(text, nullptr);

  // Ids that name no child.
  IDispatch* none = nullptr;
  for (LONG bad : {CHILDID_SELF, 4, -1}) EXPECT_EQ(client->get_accChild(Id(bad), &none), E_INVALIDARG) << bad;
  VARIANT notAnId;
  VariantInit(&notAnId);
  notAnId.vt = VT_R8;
  notAnId.dblVal = 1;
  EXPECT_EQ(client->get_accName(notAnId, &text), E_INVALIDARG);
}

TEST_F(WinAccessibility, RolesAndStatesAreTheSystemsOwn) {
  TAcc button = Child(client.Get(), 2);
  ASSERT_TRUE(button);
  TFakeNode& node = *tree.Find(TAccessibleNode(refresh.get()));
  struct {
    TAccessibleRole Role;
    LONG System;
  } const roles[] = {
      {TAccessibleRole::Window, ROLE_SYSTEM_WINDOW},
      {TAccessibleRole::Pane, ROLE_SYSTEM_PANE},
      {TAccessibleRole::PushButton, ROLE_SYSTEM_PUSHBUTTON},
      {TAccessibleRole::List, ROLE_SYSTEM_LIST},
      {TAccessibleRole::ListItem, ROLE_SYSTEM_LISTITEM},
      {TAccessibleRole::StaticText, ROLE_SYSTEM_STATICTEXT},
      {TAccessibleRole::PageTabList, ROLE_SYSTEM_PAGETABLIST},
      {TAccessibleRole::PageTab, ROLE_SYSTEM_PAGETAB},
      {TAccessibleRole::PropertyPage, ROLE_SYSTEM_PROPERTYPAGE},
      {TAccessibleRole::ToolBar, ROLE_SYSTEM_TOOLBAR},
      {TAccessibleRole::StatusBar, ROLE_SYSTEM_STATUSBAR},
      {TAccessibleRole::MenuPopup, ROLE_SYSTEM_MENUPOPUP},
      {TAccessibleRole::MenuItem, ROLE_SYSTEM_MENUITEM},
      {TAccessibleRole::Graphic, ROLE_SYSTEM_GRAPHIC},
  };
  for (const auto& r : roles) {
    node.Role = r.Role;
    EXPECT_EQ(Role(button.Get()), r.System) << static_cast<int>(r.Role);
  }
  // A root is its window's client, unless it is something else: a menu's
  // window is a pop-up menu.
  TFakeNode& root = tree.Nodes[0];
  EXPECT_EQ(Role(client.Get()), ROLE_SYSTEM_CLIENT);
  root.Role = TAccessibleRole::MenuPopup;
  EXPECT_EQ(Role(client.Get()), ROLE_SYSTEM_MENUPOPUP);

  struct {
    TAccessibleStates States;
    LONG System;
  } const states[] = {
      {{}, STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN},
      {{S::Enabled, S::Visible, S::Showing}, 0},
      {{S::Enabled, S::Visible}, STATE_SYSTEM_OFFSCREEN},
      {{S::Visible, S::Showing}, STATE_SYSTEM_UNAVAILABLE},
      {{S::Enabled, S::Visible, S::Showing, S::Focusable, S::Focused}, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED},
      {{S::Enabled, S::Visible, S::Showing, S::Selectable, S::Selected},
       STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED},
      {{S::Enabled, S::Visible, S::Showing, S::Active}, 0},
  };
  for (const auto& s : states) {
    node.States = s.States;
    EXPECT_EQ(State(button.Get()), s.System) << s.States.Bits();
  }
}

// The tree's rectangles are layout pixels; a reader's are the screen's.
// Every device pixel the location gives a node finds it by hit test, and
// none beside it does; each edge lies where the window's canvas draws it,
// from the window's corner at its own density.
TEST_F(WinAccessibility, LocationAndHitTestAreInTheScreensPixels) {
  TAcc button = Child(client.Get(), 2);
  ASSERT_TRUE(button);
  struct {
    TPixelMap Window;
    LONG Left, Top, Width, Height;
  } const cases[] = {
      {{{0, 0}, {0, 0}, 1.0}, 109, 213, 90, 25},
      {{{0, 0}, {0, 0}, 1.25}, 136, 266, 113, 32},  // 136.25 falls in pixel 136, 248.75 ends at 249
      {{{0, 0}, {0, 0}, 1.5}, 164, 320, 135, 37},   // 163.5, a half pixel, goes to the pixel after it
      // A window on a screen of its own: its corner at (100, 200) in layout
      // pixels lies at (130, 250) in the screen's.
      {{{100, 200}, {130, 250}, 1.5}, 144, 270, 135, 37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Window.Ratio);
    pixels = c.Window;
    LONG left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(button->accLocation(&left, &top, &width, &height, Id(CHILDID_SELF)), S_OK);
    EXPECT_EQ(left, c.Left);
    EXPECT_EQ(top, c.Top);
    EXPECT_EQ(width, c.Width);
    EXPECT_EQ(height, c.Height);
    ASSERT_EQ(client->accLocation(&left, &top, &width, &height, Id(2)), S_OK);
    EXPECT_EQ(left, c.Left);

    struct {
      LONG X, Y;
      bool OnButton;
    } const points[] = {
        {c.Left, c.Top, true},
        {c.Left + c.Width - 1, c.Top + c.Height - 1, true},
        {c.Left - 1, c.Top, false},
        {c.Left, c.Top + c.Height, false},
    };
    for (const auto& p : points) {
      SCOPED_TRACE(testing::Message() << p.X << "," << p.Y);
      VARIANT found;
      ASSERT_EQ(client->accHitTest(p.X, p.Y, &found), S_OK);
      if (p.OnButton) {
        EXPECT_EQ(Name(FromVariant(found).Get()), L"Refresh List");
      } else {
        // Inside the window beside the button: the client itself.
        EXPECT_EQ(found.vt, VT_I4);
        EXPECT_EQ(found.lVal, CHILDID_SELF);
      }
    }
  }
  pixels = {};
  VARIANT found;
  TAcc rows = Child(client.Get(), 1);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->accHitTest(200, 85, &found), S_OK);
  EXPECT_EQ(Name(FromVariant(found).Get()), L"Prozeß Ω");
  // Outside the window: nothing.
  EXPECT_EQ(client->accHitTest(20, 20, &found), S_FALSE);
  EXPECT_EQ(found.vt, VT_EMPTY);
}

TEST_F(WinAccessibility, NavigationWalksChildrenAndSiblings) {
  TAcc rows = Child(client.Get(), 1);
  ASSERT_TRUE(rows);
  TAcc refreshButton = Child(client.Get(), 2);
  ASSERT_TRUE(refreshButton);
  TAcc killButton = Child(client.Get(), 3);
  ASSERT_TRUE(killButton);
  TAcc first = Child(rows.Get(), 1);
  ASSERT_TRUE(first);
  struct {
    const char* What;
    IAccessible* From;
    LONG Start;
    LONG Direction;
    HRESULT Result;
    const wchar_t* Found;  // nullptr: nothing
  } const cases[] = {
      {"client's first child", client.Get(), CHILDID_SELF, NAVDIR_FIRSTCHILD, S_OK, L"Process list"},
      {"client's last child", client.Get(), CHILDID_SELF, NAVDIR_LASTCHILD, S_OK, L"Kill Process"},
      {"list's next", rows.Get(), CHILDID_SELF, NAVDIR_NEXT, S_OK, L"Refresh List"},
      {"refresh's previous", refreshButton.Get(), CHILDID_SELF, NAVDIR_PREVIOUS, S_OK, L"Process list"},
      {"last's next", killButton.Get(), CHILDID_SELF, NAVDIR_NEXT, S_FALSE, nullptr},
      {"first's previous", rows.Get(), CHILDID_SELF, NAVDIR_PREVIOUS, S_FALSE, nullptr},
      {"row's next", first.Get(), CHILDID_SELF, NAVDIR_NEXT, S_OK, L"Prozeß Ω"},
      {"list's first row", rows.Get(), CHILDID_SELF, NAVDIR_FIRSTCHILD, S_OK, L"init"},
      {"a button has no child", killButton.Get(), CHILDID_SELF, NAVDIR_FIRSTCHILD, S_FALSE, nullptr},
      {"from child 2 of the client", client.Get(), 2, NAVDIR_NEXT, S_OK, L"Kill Process"},
      {"the root has no sibling", client.Get(), CHILDID_SELF, NAVDIR_NEXT, S_FALSE, nullptr},
      {"up the screen", client.Get(), CHILDID_SELF, NAVDIR_UP, DISP_E_MEMBERNOTFOUND, nullptr},
      {"no direction", client.Get(), CHILDID_SELF, 0, E_INVALIDARG, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    VARIANT end;
    EXPECT_EQ(c.From->accNavigate(c.Direction, Id(c.Start), &end), c.Result);
    if (c.Found) {
      EXPECT_EQ(Name(FromVariant(end).Get()), c.Found);
    } else {
      EXPECT_EQ(end.vt, VT_EMPTY);
    }
  }
}

TEST_F(WinAccessibility, FocusIsTheFocusedNodeAtOrBelowTheObject) {
  TAcc rows = Child(client.Get(), 1);
  ASSERT_TRUE(rows);
  TAcc killButton = Child(client.Get(), 3);
  ASSERT_TRUE(killButton);
  VARIANT focus;

  tree.Focus = TAccessibleNode(list.get(), 1);
  ASSERT_EQ(client->get_accFocus(&focus), S_OK);
  EXPECT_EQ(Name(FromVariant(focus).Get()), L"Prozeß Ω");
  ASSERT_EQ(rows->get_accFocus(&focus), S_OK);
  EXPECT_EQ(Name(FromVariant(focus).Get()), L"Prozeß Ω");
  EXPECT_EQ(killButton->get_accFocus(&focus), S_FALSE);
  EXPECT_EQ(focus.vt, VT_EMPTY);

  tree.Focus = TAccessibleNode(form.get());
  ASSERT_EQ(client->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.vt, VT_I4);
  EXPECT_EQ(focus.lVal, CHILDID_SELF);

  tree.Focus = {};
  EXPECT_EQ(client->get_accFocus(&focus), S_FALSE);
  EXPECT_EQ(focus.vt, VT_EMPTY);
}

TEST_F(WinAccessibility, ActionsRunAfterTheReadersCallWasAnswered) {
  TAcc rows = Child(client.Get(), 1);
  ASSERT_TRUE(rows);
  TAcc refreshButton = Child(client.Get(), 2);
  ASSERT_TRUE(refreshButton);
  TAcc first = Child(rows.Get(), 1);
  ASSERT_TRUE(first);

  BSTR action = nullptr;
  ASSERT_EQ(refreshButton->get_accDefaultAction(Id(CHILDID_SELF), &action), S_OK);
  EXPECT_STREQ(action, L"Press");
  SysFreeString(action);
  ASSERT_EQ(rows->get_accDefaultAction(Id(1), &action), S_OK);
  EXPECT_STREQ(action, L"Select");
  SysFreeString(action);
  EXPECT_EQ(rows->get_accDefaultAction(Id(CHILDID_SELF), &action), S_FALSE);  // the list only takes the focus

  ASSERT_EQ(refreshButton->accDoDefaultAction(Id(CHILDID_SELF)), S_OK);
  ASSERT_EQ(first->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, Id(CHILDID_SELF)), S_OK);
  ASSERT_EQ(client->accSelect(SELFLAG_TAKEFOCUS, Id(1)), S_OK);
  EXPECT_TRUE(tree.Done.empty());  // nothing inside the reader's calls
  Pump();
  const std::vector<std::pair<std::string, TAccessibleAction>> done = {
      {"Refresh List", A::Press}, {"init", A::Select}, {"Process list", A::Focus}};
  EXPECT_EQ(tree.Done, done);

  // What a node does not offer is refused at once.
  EXPECT_EQ(rows->accDoDefaultAction(Id(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(refreshButton->accSelect(SELFLAG_TAKESELECTION, Id(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(first->accSelect(SELFLAG_ADDSELECTION, Id(CHILDID_SELF)), E_INVALIDARG);
  Pump();
  EXPECT_EQ(tree.Done, done);
}

TEST_F(WinAccessibility, AFailureIsReportedAndNeverUnwindsIntoTheSystem) {
  TAcc refreshButton = Child(client.Get(), 2);
  ASSERT_TRUE(refreshButton);
  ASSERT_EQ(refreshButton->accDoDefaultAction(Id(CHILDID_SELF)), S_OK);
  tree.Throw = true;
  BSTR name = nullptr;
  EXPECT_EQ(refreshButton->get_accName(Id(CHILDID_SELF), &name), E_FAIL);
  EXPECT_EQ(name, nullptr);
  Pump();  // the posted action fails inside the window's procedure
  EXPECT_EQ(failures.size(), 2u);
}

// A WinEvent names its node by a child id that the window's client object
// resolves, as AccessibleObjectFromEvent does.
std::vector<std::tuple<DWORD, HWND, LONG, LONG>> events;

void CALLBACK EventSeen(HWINEVENTHOOK, DWORD Event, HWND Handle, LONG Object, LONG Child, DWORD, DWORD) {
  events.emplace_back(Event, Handle, Object, Child);
}

TEST_F(WinAccessibility, AnEventsChildIdResolvesThroughTheClientObject) {
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, EventSeen,
                                       GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_TRUE(hook);
  struct {
    TAccessibleNode Node;
    TAccessibleEvent Event;
    DWORD WinEvent;
    const wchar_t* Name;
  } const cases[] = {
      {TAccessibleNode(list.get(), 1), TAccessibleEvent::SelectionChanged, EVENT_OBJECT_SELECTION, L"Prozeß Ω"},
      // A list left without a selection.
      {TAccessibleNode(list.get()), TAccessibleEvent::SelectionChanged, EVENT_OBJECT_SELECTIONWITHIN,
       L"Process list"},
      {TAccessibleNode(refresh.get()), TAccessibleEvent::Focus, EVENT_OBJECT_FOCUS, L"Refresh List"},
      {TAccessibleNode(kill.get()), TAccessibleEvent::NameChanged, EVENT_OBJECT_NAMECHANGE, L"Kill Process"},
      {TAccessibleNode(list.get(), 0), TAccessibleEvent::ValueChanged, EVENT_OBJECT_VALUECHANGE, L"init"},
      {TAccessibleNode(form.get()), TAccessibleEvent::Focus, EVENT_OBJECT_FOCUS, L"Processes"},
  };
  std::vector<LONG> ids;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.WinEvent);
    events.clear();
    accessibility->Send(c.Node, c.Event);
    Pump();
    ASSERT_EQ(events.size(), 1u);
    auto [event, handle, object, child] = events[0];
    EXPECT_EQ(event, c.WinEvent);
    EXPECT_EQ(handle, window);
    EXPECT_EQ(object, OBJID_CLIENT);
    ids.push_back(child);

    TAcc found;
    VARIANT foundChild;
    ASSERT_EQ(AccessibleObjectFromEvent(handle, object, child, found.Out(), &foundChild), S_OK);
    EXPECT_EQ(Name(found.Get(), foundChild.lVal), c.Name);
    if (c.Node == TAccessibleNode(form.get())) {
      EXPECT_EQ(child, CHILDID_SELF);  // the root is the client object itself
    } else {
      // Below zero, apart from the children's indices.
      EXPECT_LT(child, 0);
      EXPECT_EQ(Name(Child(client.Get(), child).Get()), c.Name);
    }
  }
  UnhookWinEvent(hook);

  // A node keeps its id; one that is gone is no longer found by it.
  events.clear();
  HWINEVENTHOOK again = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, EventSeen,
                                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  accessibility->Send(TAccessibleNode(list.get(), 1), TAccessibleEvent::SelectionChanged);
  Pump();
  UnhookWinEvent(again);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<3>(events[0]), ids[0]);
  list.reset();
  IDispatch* none = nullptr;
  EXPECT_EQ(client->get_accChild(Id(ids[0]), &none), E_INVALIDARG);
  EXPECT_EQ(none, nullptr);
  // An id is never given to another node.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(WinAccessibility, AnObjectWhoseNodeIsGoneAnswersDisconnected) {
  TAcc rows = Child(client.Get(), 1);
  ASSERT_TRUE(rows);
  TAcc row = Child(rows.Get(), 1);
  ASSERT_TRUE(row);
  TAcc refreshButton = Child(client.Get(), 2);
  ASSERT_TRUE(refreshButton);
  ASSERT_EQ(refreshButton->accDoDefaultAction(Id(CHILDID_SELF)), S_OK);
  list.reset();
  refresh.reset();  // before its press runs
  Pump();
  EXPECT_TRUE(tree.Done.empty());

  BSTR name = nullptr;
  LONG count = -1;
  EXPECT_EQ(rows->get_accName(Id(CHILDID_SELF), &name), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(row->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(row->accDoDefaultAction(Id(CHILDID_SELF)), CO_E_OBJNOTCONNECTED);
  VARIANT focus;
  EXPECT_EQ(row->get_accFocus(&focus), CO_E_OBJNOTCONNECTED);
  // The window goes on with what is left.
  ASSERT_EQ(client->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Name(client.Get(), 1), L"Kill Process");

  // Objects readers still hold outlive the tree and the host's object.
  TAcc killButton = Child(client.Get(), 1);
  ASSERT_TRUE(killButton);
  accessibility->SetTree(nullptr);
  EXPECT_EQ(killButton->get_accName(Id(CHILDID_SELF), &name), CO_E_OBJNOTCONNECTED);
  accessibility->SetTree(&tree);
  EXPECT_EQ(Name(killButton.Get()), L"Kill Process");
  accessibility.reset();
  EXPECT_EQ(killButton->get_accName(Id(CHILDID_SELF), &name), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(client->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
}

// WM_GETOBJECT is answered for the client object only, whichever way a
// 64-bit sender widened its id; the system answers for the rest.
TEST_F(WinAccessibility, OnlyTheClientObjectIsAnswered) {
  struct {
    LPARAM Id;
    bool Answered;
  } const cases[] = {
      {OBJID_CLIENT, true},
      {static_cast<LPARAM>(static_cast<DWORD>(OBJID_CLIENT)), true},
      {OBJID_WINDOW, false},
      {OBJID_VSCROLL, false},
      {-25 /* UI Automation's root */, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Id);
    LRESULT result = 0;
    ASSERT_EQ(accessibility->WindowMessage(kWindow, WM_GETOBJECT, 0, c.Id, result), c.Answered);
    if (!c.Answered) continue;
    ASSERT_GT(result, 0);
    TAcc object;
    ASSERT_EQ(ObjectFromLresult(result, __uuidof(IAccessible), 0, reinterpret_cast<void**>(object.Out())), S_OK);
    EXPECT_EQ(Name(object.Get()), L"Processes");
  }
  // A window that shows no control of the tree is left to the system.
  LRESULT result = 0;
  EXPECT_FALSE(accessibility->WindowMessage(kWindow + 1, WM_GETOBJECT, 0, OBJID_CLIENT, result));
}

}  // namespace
