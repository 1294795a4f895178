// One node of the accessible tree as an IAccessible object. Every call
// asks the tree anew; a call on a node that is gone (its control freed,
// the tree or the host gone) answers CO_E_OBJNOTCONNECTED, as a
// disconnected object does. A window's client object stands for the host
// window and follows whatever control the window shows. A child id other
// than CHILDID_SELF names a child by its 1-based index, or any node below
// by the negative id its events carry; the call then answers for that
// node. No failure unwinds out of a call: it is reported and the call
// answers E_FAIL.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ui/IAccessibleTree.h"
#include "core/win32/WindowsApi.h"

class TWinAccessibility;

class TWinAccessibleObject final : public IAccessible {
 public:
  // Window's client object.
  TWinAccessibleObject(std::weak_ptr<TWinAccessibility> Owner, THostWindow Window);
  // Any other node.
  TWinAccessibleObject(std::weak_ptr<TWinAccessibility> Owner, const TAccessibleNode& Node);
  TWinAccessibleObject(const TWinAccessibleObject&) = delete;
  TWinAccessibleObject& operator=(const TWinAccessibleObject&) = delete;

  // 0 for the object of a node that is not a root.
  THostWindow ClientOf() const { return window_; }
  // The node made for; a client object's is found anew through the tree.
  const TAccessibleNode& MadeFor() const { return node_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* Count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT ChildId, IDispatch** Child) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT ChildId, BSTR* Name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT ChildId, BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT ChildId, BSTR* Description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT ChildId, VARIANT* Role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT ChildId, VARIANT* State) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT ChildId, BSTR* Help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* HelpFile, VARIANT ChildId, LONG* Topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT ChildId, BSTR* Shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selection) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT ChildId, BSTR* Action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG Flags, VARIANT ChildId) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height, VARIANT ChildId) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT* End) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG X, LONG Y, VARIANT* Found) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT ChildId) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // What a call works on: the owner, its tree and the node asked about.
  struct TAsked {
    std::shared_ptr<TWinAccessibility> Owner;
    IAccessibleTree* Tree = nullptr;
    TAccessibleNode Node;
  };

  using TTextOf = std::string (IAccessibleTree::*)(const TAccessibleNode&) const;

  ~TWinAccessibleObject();
  // This object's node now: a client object's is its window's root.
  TAccessibleNode Node(const IAccessibleTree& Tree) const;
  // Resolves ChildId against this object; CO_E_OBJNOTCONNECTED when this
  // node is gone, E_INVALIDARG when the id names nothing below it.
  HRESULT Ask(const VARIANT& ChildId, TAsked& Out) const;
  // A text of the node ChildId names, as a BSTR (none, and S_FALSE, when empty).
  HRESULT Text(const VARIANT& ChildId, BSTR* Out, TTextOf Of) const;
  // Runs a call's body; a failure is reported and answers E_FAIL.
  template <typename TBody>
  HRESULT Guarded(TBody&& Body) const;

  std::atomic<ULONG> references_{1};
  std::weak_ptr<TWinAccessibility> owner_;
  TAccessibleNode node_;
  THostWindow window_ = 0;
};
