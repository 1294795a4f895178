// The accessible tree of the program on Microsoft Active Accessibility,
// which carries it to screen readers on Windows: a window's client object
// (WM_GETOBJECT for OBJID_CLIENT) is its root node, every node is an
// IAccessible object of its own (the same one while a reader holds it),
// the tree's changes are WinEvents whose child ids the client object
// resolves, and a reader's actions run after its call has been answered.
// Every call comes on the thread of the windows, which must be a COM
// single-threaded apartment; the constructor makes sure it is.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "core/DevicePixels.h"
#include "ui/IAccessibleTree.h"
#include "core/win32/WindowsApi.h"

class TWinAccessibleObject;

// Shared with its objects, which readers may hold long after the host is
// gone; they hold it weakly, so it is made with std::make_shared.
class TWinAccessibility : public std::enable_shared_from_this<TWinAccessibility> {
 public:
  // WindowOf finds the HWND of a host window (nullptr when gone); PixelsOf
  // gives a window's layout and device pixels (the tree's rectangles are
  // layout pixels, a reader's are the screen's device pixels, and each
  // window has its own density); Failed reports a failure, which must not
  // unwind into COM or the system.
  TWinAccessibility(std::function<HWND(THostWindow)> WindowOf, std::function<TPixelMap(THostWindow)> PixelsOf,
                    std::function<void(std::exception_ptr)> Failed);
  ~TWinAccessibility();
  TWinAccessibility(const TWinAccessibility&) = delete;
  TWinAccessibility& operator=(const TWinAccessibility&) = delete;

  IAccessibleTree* Tree() const { return tree_; }
  void SetTree(IAccessibleTree* Tree) { tree_ = Tree; }
  HWND WindowOf(THostWindow Window) const { return windowOf_(Window); }
  TPixelMap PixelsOf(THostWindow Window) const { return pixelsOf_(Window); }
  void Report(std::exception_ptr Failure) const;

  // The host's window procedure hands every message of Window here first:
  // WM_GETOBJECT for the client object is answered, and so is the message
  // that runs a reader's posted action. True when the message was taken,
  // with the procedure's result in Result; otherwise the host handles it
  // (DefWindowProc for the other object ids).
  bool WindowMessage(THostWindow Window, UINT Message, WPARAM WParam, LPARAM LParam, LRESULT& Result);
  // Raises the WinEvent of a change at Node in its window.
  void Send(const TAccessibleNode& Node, TAccessibleEvent Event);

  // For the objects. The object of a node, with a reference for the
  // caller: a root's is its window's client object, any other is made
  // when none is held; nullptr for an invalid node.
  TWinAccessibleObject* Object(const TAccessibleNode& Node);
  TWinAccessibleObject* ClientObject(THostWindow Window);
  // An object's last reference went.
  void Forget(const TWinAccessibleObject& Object);
  // The node of an event's child id; invalid when gone or never given.
  TAccessibleNode NodeOfChildId(LONG Id) const;
  // Posts Action on Node to the node's window; false when it has none.
  bool PostAction(const TAccessibleNode& Node, TAccessibleAction Action);

 private:
  using TNodeKey = std::pair<uint64_t, int>;
  // The object Cache holds for Key, with a reference for the caller; one
  // made of What when none is held.
  template <class Key, class What>
  TWinAccessibleObject* Held(std::map<Key, TWinAccessibleObject*>& Cache, const Key& K, const What& Made);
  struct TPosted {
    TAccessibleNode Node;
    TAccessibleAction Action;
  };

  // The child id events name Node by: its window's client object for the
  // root, else a negative id of its own, never given to another node.
  LONG ChildIdOf(const TAccessibleNode& Node);
  void RunPosted(uint32_t Ticket);
  // Drops the child ids of nodes that are gone.
  void Sweep();

  std::function<HWND(THostWindow)> windowOf_;
  std::function<TPixelMap(THostWindow)> pixelsOf_;
  std::function<void(std::exception_ptr)> failed_;
  IAccessibleTree* tree_ = nullptr;
  bool uninitialize_ = false;
  std::map<THostWindow, TWinAccessibleObject*> clients_;
  std::map<TNodeKey, TWinAccessibleObject*> objects_;
  std::map<TNodeKey, LONG> childIds_;
  std::map<LONG, TAccessibleNode> nodesById_;
  LONG nextChildId_ = -1;
  size_t sweepAt_ = 64;
  std::map<uint32_t, TPosted> posted_;
};
