#include "host/win32/TWinAccessibility.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "host/win32/TWinAccessibleObject.h"

namespace {

// The message a reader's action is posted to its window with. WParam is
// the action's ticket, unique in the process, so no two accessibility
// objects run each other's actions.
UINT ActionMessage() {
  static const UINT message = RegisterWindowMessageW(L"Morvane.AccessibleAction");
  return message;
}

std::atomic<uint32_t> nextTicket{1};

struct TEventKind {
  TAccessibleEvent Event;
  DWORD WinEvent;
};

constexpr TEventKind kEvents[] = {
    {TAccessibleEvent::Focus, EVENT_OBJECT_FOCUS},
    {TAccessibleEvent::NameChanged, EVENT_OBJECT_NAMECHANGE},
    {TAccessibleEvent::ValueChanged, EVENT_OBJECT_VALUECHANGE},
    {TAccessibleEvent::SelectionChanged, EVENT_OBJECT_SELECTION},
};

}  // namespace

TWinAccessibility::TWinAccessibility(std::function<HWND(THostWindow)> WindowOf,
                                     std::function<TPixelMap(THostWindow)> PixelsOf,
                                     std::function<void(std::exception_ptr)> Failed)
    : windowOf_(std::move(WindowOf)), pixelsOf_(std::move(PixelsOf)), failed_(std::move(Failed)) {
  // LresultFromObject marshals through COM, and readers in other
  // processes call in through this thread's apartment. A thread that
  // already joined one keeps it.
  uninitialize_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

TWinAccessibility::~TWinAccessibility() {
  if (uninitialize_) CoUninitialize();
}

void TWinAccessibility::Report(std::exception_ptr Failure) const {
  // A failing report has nowhere further to go.
  try {
    failed_(Failure);
  } catch (...) {
  }
}

bool TWinAccessibility::WindowMessage(THostWindow Window, UINT Message, WPARAM WParam, LPARAM LParam,
                                      LRESULT& Result) {
  if (Message == ActionMessage()) {
    RunPosted(static_cast<uint32_t>(WParam));
    Result = 0;
    return true;
  }
  // The object id is a DWORD: Wine and 64-bit senders pass it zero-extended.
  if (Message != WM_GETOBJECT || static_cast<DWORD>(LParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
  TWinAccessibleObject* client = ClientObject(Window);
  if (!client) return false;
  Result = LresultFromObject(__uuidof(IAccessible), WParam, client);
  client->Release();
  // An error result (negative) tells the caller nothing was made.
  return true;
}

template <class Key, class What>
TWinAccessibleObject* TWinAccessibility::Held(std::map<Key, TWinAccessibleObject*>& Cache, const Key& K,
                                              const What& Made) {
  if (auto it = Cache.find(K); it != Cache.end()) {
    it->second->AddRef();
    return it->second;
  }
  auto* made = new TWinAccessibleObject(weak_from_this(), Made);
  Cache[K] = made;
  return made;
}

TWinAccessibleObject* TWinAccessibility::ClientObject(THostWindow Window) {
  // The objects find their owner through a weak pointer: it must be shared.
  assert(!weak_from_this().expired());
  if (!tree_ || !tree_->Root(Window).Valid()) return nullptr;
  return Held(clients_, Window, Window);
}

TWinAccessibleObject* TWinAccessibility::Object(const TAccessibleNode& Node) {
  if (!tree_ || !Node.Valid()) return nullptr;
  if (!Node.IsItem() && !tree_->Parent(Node).Valid()) {
    THostWindow window = tree_->WindowOf(Node);
    return window ? ClientObject(window) : nullptr;
  }
  return Held(objects_, TNodeKey{Node.ControlSerial(), Node.Item()}, Node);
}

void TWinAccessibility::Forget(const TWinAccessibleObject& Object) {
  if (THostWindow window = Object.ClientOf()) {
    if (auto it = clients_.find(window); it != clients_.end() && it->second == &Object) clients_.erase(it);
    return;
  }
  const TNodeKey key{Object.MadeFor().ControlSerial(), Object.MadeFor().Item()};
  if (auto it = objects_.find(key); it != objects_.end() && it->second == &Object) objects_.erase(it);
}

LONG TWinAccessibility::ChildIdOf(const TAccessibleNode& Node) {
  if (!Node.IsItem() && !tree_->Parent(Node).Valid()) return CHILDID_SELF;
  const TNodeKey key{Node.ControlSerial(), Node.Item()};
  if (auto it = childIds_.find(key); it != childIds_.end()) return it->second;
  if (childIds_.size() >= sweepAt_) Sweep();
  const LONG id = nextChildId_--;
  childIds_[key] = id;
  nodesById_[id] = Node;
  return id;
}

void TWinAccessibility::Sweep() {
  for (auto it = childIds_.begin(); it != childIds_.end();) {
    if (auto node = nodesById_.find(it->second); node != nodesById_.end() && node->second.Valid()) {
      ++it;
      continue;
    }
    nodesById_.erase(it->second);
    it = childIds_.erase(it);
  }
  sweepAt_ = std::max<size_t>(64, childIds_.size() * 2);
}

TAccessibleNode TWinAccessibility::NodeOfChildId(LONG Id) const {
  auto it = nodesById_.find(Id);
  return it != nodesById_.end() && it->second.Valid() ? it->second : TAccessibleNode();
}

void TWinAccessibility::Send(const TAccessibleNode& Node, TAccessibleEvent Event) {
  if (!tree_ || !Node.Valid()) return;
  HWND handle = WindowOf(tree_->WindowOf(Node));
  if (!handle) return;
  auto kind = std::find_if(std::begin(kEvents), std::end(kEvents),
                           [Event](const TEventKind& k) { return k.Event == Event; });
  assert(kind != std::end(kEvents));
  DWORD winEvent = kind->WinEvent;
  // A list left without a selected row tells of a change within it.
  if (Event == TAccessibleEvent::SelectionChanged && !Node.IsItem()) winEvent = EVENT_OBJECT_SELECTIONWITHIN;
  NotifyWinEvent(winEvent, handle, OBJID_CLIENT, ChildIdOf(Node));
}

bool TWinAccessibility::PostAction(const TAccessibleNode& Node, TAccessibleAction Action) {
  HWND handle = tree_ ? WindowOf(tree_->WindowOf(Node)) : nullptr;
  if (!handle) return false;
  // Actions whose message was lost with their window are dropped once
  // their node is gone.
  std::erase_if(posted_, [](const auto& entry) { return !entry.second.Node.Valid(); });
  const uint32_t ticket = nextTicket++;
  if (!PostMessageW(handle, ActionMessage(), ticket, 0)) return false;
  posted_[ticket] = {Node, Action};
  return true;
}

void TWinAccessibility::RunPosted(uint32_t Ticket) {
  auto it = posted_.find(Ticket);
  if (it == posted_.end()) return;
  const TPosted posted = it->second;
  posted_.erase(it);
  if (!tree_) return;
  try {
    tree_->DoAction(posted.Node, posted.Action);
  } catch (...) {
    Report(std::current_exception());
  }
}
