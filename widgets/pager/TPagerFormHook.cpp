#include "TPagerFormHook.h"

#include "TAdvPage.h"
#include "TAdvToolBarPager.h"
#include "ui/Messages.h"
#include "ui/TCustomForm.h"

void TPagerFormHook::Install() {
  TCustomForm* form = pager_.OwningForm();
  if (!form || pager_.ComponentState().Contains(csDesigning)) return;
  form_ = form;
  saved_ = form->WindowProc;
  form->WindowProc = [this, alive = pager_.AliveToken(), saved = saved_](TMessage& M) {
    if (alive.expired()) saved(M);
    else Handle(M);
  };
}

void TPagerFormHook::Remove() {
  // The form may be going away itself (it frees its children): its
  // handler is put back all the same, since it still sends messages.
  if (form_) form_->WindowProc = std::move(saved_);
  form_ = nullptr;
  saved_ = nullptr;
}

void TPagerFormHook::Handle(TMessage& M) {
  if (M.Msg == WM_MOUSEWHEEL && pager_.EnableWheel) {
    const TPoint p = pager_.ScreenToClient(LParamToPoint(M.LParam));
    if (pager_.ClientRect().Contains(p) || pager_.Focused()) {
      // Towards the user: the next page; away: the previous one; only
      // pages whose tab can be activated count, and there is no wrapping.
      const int delta = static_cast<int16_t>(M.WParam >> 16);
      const int step = delta < 0 ? 1 : -1;
      for (int i = pager_.ActivePageIndex() + step; i >= 0 && i < pager_.PageCount(); i += step)
        if (TAdvPage* page = pager_.Pages(i); page && page->TabVisible() && page->TabEnabled()) {
          pager_.SetActivePage(page);
          break;
        }
      M.Result = 1;
      return;
    }
  }
  // The saved handler may free the form and with it the pager.
  auto handler = saved_;
  const auto alive = pager_.AliveToken();
  handler(M);
  if (!IsAlive(alive)) return;
  const int command = static_cast<int>(M.WParam & 0xFFF0);
  const bool moved = M.Msg == WM_SIZE || M.Msg == WM_MOVE ||
                     (M.Msg == WM_SYSCOMMAND && (command == SC_MINIMIZE || command == SC_MAXIMIZE));
  if (moved || M.Msg == WM_LBUTTONDOWN) pager_.HidePagerKeyTips(true);
  if (!moved || !IsAlive(alive)) return;
  // A compact toolbar's window stays where the form was: it closes.
  for (int i = 0; i < pager_.PageCount(); ++i)
    if (TAdvPage* page = pager_.Pages(i)) page->CloseCompactWindows();
}
