// The pager's place in front of its form's messages: the wheel over the
// pager switches pages, and a resize, a press, a move, minimising or
// maximising the form hides the key tips. It goes in when the pager comes
// to lie in a form, directly or inside a container that joins one later;
// the form gets its own handler back when the pager leaves it or goes;
// from the moment the pager starts going away the form's messages go
// straight to that handler.
#pragma once

#include <functional>

struct TMessage;
class TAdvToolBarPager;
class TCustomForm;

class TPagerFormHook {
 public:
  explicit TPagerFormHook(TAdvToolBarPager& Pager) : pager_(Pager) {}
  ~TPagerFormHook() { Remove(); }
  TPagerFormHook(const TPagerFormHook&) = delete;
  TPagerFormHook& operator=(const TPagerFormHook&) = delete;

  // Hooks the form the pager lies in now, if any.
  void Install();
  void Remove();
  // The form hooked, or nullptr.
  TCustomForm* Form() const { return form_; }

 private:
  void Handle(TMessage& M);

  TAdvToolBarPager& pager_;
  // The form holds the pager, so it outlives the hook.
  TCustomForm* form_ = nullptr;
  std::function<void(TMessage&)> saved_;
};
