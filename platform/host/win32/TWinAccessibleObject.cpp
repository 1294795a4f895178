/*
 * Carries the program's accessible tree to Microsoft Active Accessibility as IAccessible objects.
 * Each object holds its owner weakly and either a window (a client object, whose node is looked up
 * again as that window's root on every call) or a single node. Most calls check and clear their
 * out pointers, then run their body under Guarded, which turns exceptions into HRESULTs. The body
 * first resolves the child id through Ask and then reads the tree, or posts an action through the
 * owner. Every object handed out carries a reference for the caller, and the last Release deletes
 * the object, whose destructor drops it from the owner's cache.
 */
#include <algorithm>
#include <cassert>
#include <cmath>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/DevicePixels.h"
#include "core/win32/WideText.h"
#include "os/ThemeQuery.h"  // the project's S_OK and E_FAIL

#include "host/win32/TWinAccessibleObject.h"
#include "host/win32/TWinAccessibility.h"

namespace {

// Pairs a tree role with the role get_accRole reports; the assert there requires every role the
// tree gives to appear in kRoles.
struct TRoleOf {
  TAccessibleRole Role;
  LONG SystemRole;
};

// A window's root is the client of the system's own window object (which
// has ROLE_SYSTEM_WINDOW and the caption), so it is a client, as every
// window's client area is; only a window nested in the tree is a window.
constexpr LONG kRootWindowRole = ROLE_SYSTEM_CLIENT;
constexpr TRoleOf kRoles[] = {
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

// One system state bit, which get_accState sets when the node's holding State equals Held.
struct TStateBit {
  TAccessibleState State;
  bool Held;  // the bit is set when the node's states hold State, else when they lack it
  LONG Bit;
};

// Active has no system state: a reader learns it from the window's
// foreground events.
constexpr TStateBit kStates[] = {
    {TAccessibleState::Enabled, false, STATE_SYSTEM_UNAVAILABLE},
    {TAccessibleState::Visible, false, STATE_SYSTEM_INVISIBLE},
    {TAccessibleState::Showing, false, STATE_SYSTEM_OFFSCREEN},
    {TAccessibleState::Focusable, true, STATE_SYSTEM_FOCUSABLE},
    {TAccessibleState::Focused, true, STATE_SYSTEM_FOCUSED},
    {TAccessibleState::Selectable, true, STATE_SYSTEM_SELECTABLE},
    {TAccessibleState::Selected, true, STATE_SYSTEM_SELECTED},
};

// An action a reader can run by name through accDoDefaultAction, with the name
// get_accDefaultAction returns for it.
struct TDefaultAction {
  TAccessibleAction Action;
  const wchar_t* Name;
};

// The default action is the node's first of these; Focus is asked for
// through accSelect.
constexpr TDefaultAction kDefaultActions[] = {
    {TAccessibleAction::Press, L"Press"},
    {TAccessibleAction::Select, L"Select"},
};

// Walks the node's actions in the tree's order and takes the first one kDefaultActions lists, so a
// node offering Select then Press gets Select; a node offering only Focus has no default action.
std::optional<TDefaultAction> DefaultAction(const IAccessibleTree& Tree, const TAccessibleNode& Node) {
  for (TAccessibleAction action : Tree.Actions(Node))
    for (const TDefaultAction& candidate : kDefaultActions)
      if (candidate.Action == action) return candidate;
  return std::nullopt;
}

// The same test the owner uses in Object and ChildIdOf, so a node these call a root is served by
// its window's client object.
bool IsRoot(const IAccessibleTree& Tree, const TAccessibleNode& Node) {
  return !Node.IsItem() && !Tree.Parent(Node).Valid();
}

// Climbs from Node's parent upwards, so Node never counts as below itself; callers test equality
// on their own.
bool IsBelow(const IAccessibleTree& Tree, const TAccessibleNode& Node, const TAccessibleNode& Ancestor) {
  for (TAccessibleNode up = Tree.Parent(Node); up.Valid(); up = Tree.Parent(up))
    if (up == Ancestor) return true;
  return false;
}

// Names the object itself, for calls that take no child id but still go through Ask.
VARIANT SelfId() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// Hands Object (a reference the caller owns) out in a variant.
HRESULT PutObject(VARIANT* Out, TWinAccessibleObject* Object) {
  // With no object the variant stays as the caller's VariantInit left it (VT_EMPTY), and the
  // reader gets S_FALSE.
  if (!Object) return S_FALSE;
  Out->vt = VT_DISPATCH;
  Out->pdispVal = Object;
  return S_OK;
}

// Empty text is reported as S_FALSE with *Out left null; any other text is converted from UTF-8 to
// UTF-16 into a BSTR that the caller frees.
HRESULT PutText(const std::string& Text, BSTR* Out) {
  if (Text.empty()) return S_FALSE;
  const std::wstring wide = WideFromUtf8(Text);
  *Out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *Out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

// A client object: node_ stays invalid, and Node asks the tree for the window's root on each call.
TWinAccessibleObject::TWinAccessibleObject(std::weak_ptr<TWinAccessibility> Owner, THostWindow Window)
    : owner_(std::move(Owner)), window_(Window) {}

// The object of any node other than a window's root.
TWinAccessibleObject::TWinAccessibleObject(std::weak_ptr<TWinAccessibility> Owner, const TAccessibleNode& Node)
    : owner_(std::move(Owner)), node_(Node) {}

// Lets the owner drop its cache entry so that Object makes a new object next time; Forget erases
// the entry only when it still points at this object, and there is nothing to tell once the owner
// is gone.
TWinAccessibleObject::~TWinAccessibleObject() {
  if (std::shared_ptr<TWinAccessibility> owner = owner_.lock()) owner->Forget(*this);
}

TAccessibleNode TWinAccessibleObject::Node(const IAccessibleTree& Tree) const {
  return window_ ? Tree.Root(window_) : node_;
}

// Keeps every exception from unwinding into COM: running out of memory becomes E_OUTOFMEMORY
// without a report, and anything else is reported through the owner while it lives and becomes
// E_FAIL.
template <typename TBody>
HRESULT TWinAccessibleObject::Guarded(TBody&& Body) const {
  try {
    return Body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    if (std::shared_ptr<TWinAccessibility> owner = owner_.lock()) owner->Report(std::current_exception());
    return E_FAIL;
  }
}

// Locks the owner into Out so it outlives the call. A dead owner, a missing tree or an invalid own
// node gives CO_E_OBJNOTCONNECTED. CHILDID_SELF names this node, a positive id n names child n-1
// (id 1 is the first child), and a negative id is one the owner gave out for an event.
HRESULT TWinAccessibleObject::Ask(const VARIANT& ChildId, TAsked& Out) const {
  Out.Owner = owner_.lock();
  Out.Tree = Out.Owner ? Out.Owner->Tree() : nullptr;
  if (!Out.Tree) return CO_E_OBJNOTCONNECTED;
  const TAccessibleNode self = Node(*Out.Tree);
  if (!self.Valid()) return CO_E_OBJNOTCONNECTED;
  if (ChildId.vt != VT_I4) return E_INVALIDARG;
  const LONG id = ChildId.lVal;
  if (id == CHILDID_SELF) {
    Out.Node = self;
  } else if (id > 0) {
    Out.Node = Out.Tree->Child(self, id - 1);
  } else {
    Out.Node = Out.Owner->NodeOfChildId(id);
    // A negative id can name a node anywhere in the process; only this node or one below it is
    // answered, so an object never speaks for another part of the tree.
    if (!(Out.Node == self) && !IsBelow(*Out.Tree, Out.Node, self)) Out.Node = {};
  }
  return Out.Node.Valid() ? S_OK : E_INVALIDARG;
}

// Shared by name, value and description: Of picks the tree's member, and a node with empty text
// answers S_FALSE.
HRESULT TWinAccessibleObject::Text(const VARIANT& ChildId, BSTR* Out, TTextOf Of) const {
  if (!Out) return E_POINTER;
  *Out = nullptr;
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(ChildId, asked); FAILED(r)) return r;
    return PutText((asked.Tree->*Of)(asked.Node), Out);
  });
}

// One pointer serves all three interfaces, since IAccessible derives from IDispatch and IUnknown.
HRESULT TWinAccessibleObject::QueryInterface(REFIID Id, void** Out) {
  if (!Out) return E_POINTER;
  if (Id == __uuidof(IUnknown) || Id == __uuidof(IDispatch) || Id == __uuidof(IAccessible)) {
    *Out = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *Out = nullptr;
  return E_NOINTERFACE;
}

ULONG TWinAccessibleObject::AddRef() { return ++references_; }

// The last release deletes the object and so runs Forget; the count returned is a local, read
// before the delete.
ULONG TWinAccessibleObject::Release() {
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

// Reports no type information.
HRESULT TWinAccessibleObject::GetTypeInfoCount(UINT* Count) {
  if (!Count) return E_POINTER;
  *Count = 0;
  return S_OK;
}

HRESULT TWinAccessibleObject::get_accParent(IDispatch** Parent) {
  if (!Parent) return E_POINTER;
  *Parent = nullptr;
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(SelfId(), asked); FAILED(r)) return r;
    // A node with a parent hands out the parent's object with a reference; S_FALSE when the owner
    // makes none.
    if (TAccessibleNode up = asked.Tree->Parent(asked.Node); up.Valid()) {
      *Parent = asked.Owner->Object(up);
      return *Parent ? S_OK : S_FALSE;
    }
    // A root's parent is the system's object of its window.
    HWND handle = asked.Owner->WindowOf(asked.Tree->WindowOf(asked.Node));
    if (!handle) return S_FALSE;
    // The system's own object for the window, with that call's result passed on as this one's.
    return CreateStdAccessibleObject(handle, OBJID_WINDOW, __uuidof(IDispatch), reinterpret_cast<void**>(Parent));
  });
}

HRESULT TWinAccessibleObject::get_accChildCount(LONG* Count) {
  if (!Count) return E_POINTER;
  *Count = 0;
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(SelfId(), asked); FAILED(r)) return r;
    *Count = asked.Tree->ChildCount(asked.Node);
    return S_OK;
  });
}

HRESULT TWinAccessibleObject::get_accChild(VARIANT ChildId, IDispatch** Child) {
  if (!Child) return E_POINTER;
  *Child = nullptr;
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(ChildId, asked); FAILED(r)) return r;
    // Ask accepts CHILDID_SELF, but a child must be named here, so self is refused.
    if (ChildId.lVal == CHILDID_SELF) return E_INVALIDARG;
    *Child = asked.Owner->Object(asked.Node);
    return *Child ? S_OK : E_INVALIDARG;
  });
}

HRESULT TWinAccessibleObject::get_accName(VARIANT ChildId, BSTR* Name) {
  return Text(ChildId, Name, &IAccessibleTree::Name);
}

HRESULT TWinAccessibleObject::get_accValue(VARIANT ChildId, BSTR* Value) {
  return Text(ChildId, Value, &IAccessibleTree::Value);
}

HRESULT TWinAccessibleObject::get_accDescription(VARIANT ChildId, BSTR* Description) {
  return Text(ChildId, Description, &IAccessibleTree::Description);
}

HRESULT TWinAccessibleObject::get_accRole(VARIANT ChildId, VARIANT* Role) {
  if (!Role) return E_POINTER;
  VariantInit(Role);
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(ChildId, asked); FAILED(r)) return r;
    const TAccessibleRole role = asked.Tree->Role(asked.Node);
    auto found =
        std::find_if(std::begin(kRoles), std::end(kRoles), [role](const TRoleOf& r) { return r.Role == role; });
    assert(found != std::end(kRoles));
    Role->vt = VT_I4;
    // Only a root with the Window role is reported as a client; a Window nested in the tree keeps
    // ROLE_SYSTEM_WINDOW.
    Role->lVal = role == TAccessibleRole::Window && IsRoot(*asked.Tree, asked.Node) ? kRootWindowRole
                                                                                    : found->SystemRole;
    return S_OK;
  });
}

HRESULT TWinAccessibleObject::get_accState(VARIANT ChildId, VARIANT* State) {
  if (!State) return E_POINTER;
  VariantInit(State);
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(ChildId, asked); FAILED(r)) return r;
    const TAccessibleStates states = asked.Tree->States(asked.Node);
    LONG bits = 0;
    // For example, a node that is Enabled, Visible and Focusable but not Showing gets only
    // OFFSCREEN and FOCUSABLE.
    for (const TStateBit& s : kStates)
      if (states.Contains(s.State) == s.Held) bits |= s.Bit;
    State->vt = VT_I4;
    State->lVal = bits;
    return S_OK;
  });
}

HRESULT TWinAccessibleObject::get_accHelp(VARIANT ChildId, BSTR* Help) {
  if (!Help) return E_POINTER;
  *Help = nullptr;
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    HRESULT r = Ask(ChildId, asked);
    // Nothing is offered, but a bad child id or a dead object still fails through Ask first.
    return FAILED(r) ? r : S_FALSE;
  });
}

HRESULT TWinAccessibleObject::get_accHelpTopic(BSTR* HelpFile, VARIANT ChildId, LONG* Topic) {
  if (!HelpFile || !Topic) return E_POINTER;
  *HelpFile = nullptr;
  *Topic = 0;
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    HRESULT r = Ask(ChildId, asked);
    return FAILED(r) ? r : S_FALSE;
  });
}

HRESULT TWinAccessibleObject::get_accKeyboardShortcut(VARIANT ChildId, BSTR* Shortcut) {
  if (!Shortcut) return E_POINTER;
  *Shortcut = nullptr;
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    HRESULT r = Ask(ChildId, asked);
    return FAILED(r) ? r : S_FALSE;
  });
}

HRESULT TWinAccessibleObject::get_accFocus(VARIANT* Focus) {
  if (!Focus) return E_POINTER;
  VariantInit(Focus);
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(SelfId(), asked); FAILED(r)) return r;
    // This node, or the focused node below it wherever it lies.
    const TAccessibleNode focus = asked.Tree->FocusNode();
    // No focus anywhere, or focus outside this subtree, is reported as S_FALSE with an empty
    // variant.
    if (!focus.Valid()) return S_FALSE;
    if (focus == asked.Node) {
      Focus->vt = VT_I4;
      Focus->lVal = CHILDID_SELF;
      return S_OK;
    }
    if (!IsBelow(*asked.Tree, focus, asked.Node)) return S_FALSE;
    return PutObject(Focus, asked.Owner->Object(focus));
  });
}

HRESULT TWinAccessibleObject::get_accSelection(VARIANT* Selection) {
  if (!Selection) return E_POINTER;
  VariantInit(Selection);
  // Readers learn a selection from the items' selected state and the
  // selection events.
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    HRESULT r = Ask(SelfId(), asked);
    // A dead object still answers that it is not connected; a live one has no selection to give.
    return FAILED(r) ? r : DISP_E_MEMBERNOTFOUND;
  });
}

HRESULT TWinAccessibleObject::get_accDefaultAction(VARIANT ChildId, BSTR* Action) {
  if (!Action) return E_POINTER;
  *Action = nullptr;
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(ChildId, asked); FAILED(r)) return r;
    std::optional<TDefaultAction> action = DefaultAction(*asked.Tree, asked.Node);
    if (!action) return S_FALSE;
    *Action = SysAllocString(action->Name);
    return *Action ? S_OK : E_OUTOFMEMORY;
  });
}

HRESULT TWinAccessibleObject::accSelect(LONG Flags, VARIANT ChildId) {
  // One item is selected at a time: no selection is extended or added to.
  constexpr LONG kOffered = SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION;
  // Flags must hold at least one of the two offered flags and nothing else; for example, TAKEFOCUS
  // together with EXTENDSELECTION gives E_INVALIDARG.
  if (Flags == SELFLAG_NONE || (Flags & ~kOffered)) return E_INVALIDARG;
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(ChildId, asked); FAILED(r)) return r;
    const std::vector<TAccessibleAction> offered = asked.Tree->Actions(asked.Node);
    std::vector<TAccessibleAction> wanted;
    // The focus first, so a list takes it before its row is selected.
    if (Flags & SELFLAG_TAKEFOCUS) wanted.push_back(TAccessibleAction::Focus);
    if (Flags & SELFLAG_TAKESELECTION) wanted.push_back(TAccessibleAction::Select);
    // Drops the actions the node does not offer: asked for both on a node that only offers Focus,
    // only Focus is posted.
    std::erase_if(wanted, [&](TAccessibleAction a) {
      return std::find(offered.begin(), offered.end(), a) == offered.end();
    });
    if (wanted.empty()) return DISP_E_MEMBERNOTFOUND;
    // Actions are posted rather than run, so the tree changes only after the reader's call has
    // returned; a failed post returns with any earlier action already posted.
    for (TAccessibleAction action : wanted)
      if (!asked.Owner->PostAction(asked.Node, action)) return CO_E_OBJNOTCONNECTED;
    return S_OK;
  });
}

HRESULT TWinAccessibleObject::accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height, VARIANT ChildId) {
  if (!Left || !Top || !Width || !Height) return E_POINTER;
  *Left = *Top = *Width = *Height = 0;
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(ChildId, asked); FAILED(r)) return r;
    // Each edge where the window's canvas draws it.
    const TPixelMap pixels = asked.Owner->PixelsOf(asked.Tree->WindowOf(asked.Node));
    // The tree's rectangle is in layout pixels, and the window's own density maps it to the device
    // pixels a reader expects.
    const TRect rect = pixels.ToDevice(asked.Tree->Rect(asked.Node));
    *Left = rect.Left;
    *Top = rect.Top;
    *Width = rect.Width();
    *Height = rect.Height();
    return S_OK;
  });
}

HRESULT TWinAccessibleObject::accNavigate(LONG Direction, VARIANT Start, VARIANT* End) {
  if (!End) return E_POINTER;
  VariantInit(End);
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(Start, asked); FAILED(r)) return r;
    const IAccessibleTree& tree = *asked.Tree;
    TAccessibleNode found;
    switch (Direction) {
      case NAVDIR_FIRSTCHILD: found = tree.Child(asked.Node, 0); break;
      // A node with no children asks for child -1; only a valid node found is handed out, and
      // otherwise the reader gets S_FALSE.
      case NAVDIR_LASTCHILD: found = tree.Child(asked.Node, tree.ChildCount(asked.Node) - 1); break;
      case NAVDIR_NEXT:
      case NAVDIR_PREVIOUS: {
        // A root has no index in a parent, so from there neither direction finds a node.
        const int index = tree.IndexInParent(asked.Node);
        if (index >= 0) found = tree.Child(tree.Parent(asked.Node), index + (Direction == NAVDIR_NEXT ? 1 : -1));
        break;
      }
      // Nothing is laid out for moving by direction on the screen.
      case NAVDIR_UP:
      case NAVDIR_DOWN:
      case NAVDIR_LEFT:
      case NAVDIR_RIGHT: return DISP_E_MEMBERNOTFOUND;
      default: return E_INVALIDARG;
    }
    return found.Valid() ? PutObject(End, asked.Owner->Object(found)) : S_FALSE;
  });
}

HRESULT TWinAccessibleObject::accHitTest(LONG X, LONG Y, VARIANT* Found) {
  if (!Found) return E_POINTER;
  VariantInit(Found);
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(SelfId(), asked); FAILED(r)) return r;
    // The layout pixel whose device pixels hold the point.
    const TPoint point = asked.Owner->PixelsOf(asked.Tree->WindowOf(asked.Node)).ToLayout(TPoint{X, Y});
    // The child that ChildAt gives under the point comes first; after that this node itself, when
    // its own rectangle holds the point.
    if (TAccessibleNode child = asked.Tree->ChildAt(asked.Node, point); child.Valid())
      return PutObject(Found, asked.Owner->Object(child));
    if (!asked.Tree->Rect(asked.Node).Contains(point)) return S_FALSE;
    Found->vt = VT_I4;
    Found->lVal = CHILDID_SELF;
    return S_OK;
  });
}

HRESULT TWinAccessibleObject::accDoDefaultAction(VARIANT ChildId) {
  return Guarded([&]() -> HRESULT {
    TAsked asked;
    if (HRESULT r = Ask(ChildId, asked); FAILED(r)) return r;
    std::optional<TDefaultAction> action = DefaultAction(*asked.Tree, asked.Node);
    if (!action) return DISP_E_MEMBERNOTFOUND;
    // Posted like accSelect; a node whose window has no HWND gives CO_E_OBJNOTCONNECTED.
    return asked.Owner->PostAction(asked.Node, action->Action) ? S_OK : CO_E_OBJNOTCONNECTED;
  });
}
