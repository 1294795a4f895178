/*
 * Shows a popup menu in its own top-level window and runs a nested message loop until an item is
 * chosen or the menu is dismissed. Open runs OnPopup and places the window inside the monitor's
 * work area. Track then grabs the mouse and keyboard and pumps messages until Choose or Dismiss
 * sets done_; afterwards its Close guard removes the window, gives back the input and ends the
 * watch. The window passes mouse and key input to the menu, which first reports it to the optional
 * watch. Popup clicks the chosen item, and TrackPopup returns it.
 */
#include "TPopupMenu.h"

#include <algorithm>

#include "TApplication.h"
#include "Accelerator.h"
#include "TCustomControl.h"
#include "TMenuItem.h"
#include "graphics/TCanvas.h"

// The menu's window: a top-level menu window that holds the mouse
// capture and the keyboard focus while the menu is open. A menu freed
// while its window handles a message leaves the window to be freed at
// loop level, without a menu.
class TPopupMenu::TMenuWindow : public TCustomControl {
 public:
  explicit TMenuWindow(TPopupMenu* Menu) : TCustomControl(nullptr), menu_(Menu) {
    SetVisible(false);
    SetControlStyle(TControlStyle{csOpaque});
  }
  std::string ClassName() const override { return "TPopupMenuWindow"; }

  void CreateParams(TCreateParams& Params) const override {
    TCustomControl::CreateParams(Params);
    Params.Style = WS_POPUP;
    Params.ExStyle = WS_EX_TOPMOST;
    Params.WindowClassStyle = CS_SAVEBITS | CS_DROPSHADOW;
  }
  THostWindowKind HostWindowKind(const TCreateParams&) const override { return hwkMenu; }

  void WndProc(TMessage& M) override {
    // menu_ is weak: once the menu is freed, the window falls back to default handling until it is
    // released at loop level.
    TPopupMenu* menu = menu_.Get();
    if (!menu) {
      TCustomControl::WndProc(M);
      return;
    }
    switch (M.Msg) {
      case WM_MOUSEMOVE: {
        const TPoint p = LParamToPoint(M.LParam);
        auto alive = menu->AliveToken();
        // The watcher sees the move first and may free the menu, so the token is checked before
        // highlighting.
        menu->WatchMove(ClientToScreen(p));
        if (!IsAlive(alive)) return;
        // ItemAt gives -1 over separators, unselectable items and margins, which clears the
        // highlight.
        menu->Highlight(menu->ItemAt(p));
        return;
      }
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDBLCLK:
        // While capture is held, presses anywhere reach this window; a press outside it closes the
        // menu without a choice, and one inside waits for its release.
        if (!ClientRect().Contains(LParamToPoint(M.LParam))) menu->Dismiss();
        return;
      case WM_LBUTTONUP:
      case WM_RBUTTONUP: {
        // The release of the press that opened the menu lands here too;
        // only a release over an item chooses it.
        int index = menu->ItemAt(LParamToPoint(M.LParam));
        if (index >= 0) menu->Choose(index);
        return;
      }
      // A middle-button release neither chooses nor closes.
      case WM_MBUTTONUP: return;
      // Without the mouse the menu cannot go on (another control took it,
      // or the form was deactivated).
      case WM_CAPTURECHANGED: menu->Dismiss(); return;
      case CN_KEYDOWN:
      case CN_SYSKEYDOWN: {
        // Result 1 marks the key as handled; the default branch sets it back to 0.
        M.Result = 1;
        auto alive = menu->AliveToken();
        // A watcher that returns true takes the key, and the menu does nothing more with it.
        if (menu->WatchKey(static_cast<uint16_t>(M.WParam)) || !IsAlive(alive)) return;
        switch (M.WParam) {
          case VK_ESCAPE:
          case VK_MENU:
          // Alt and F10 close the menu as Escape does.
          case VK_F10: menu->Dismiss(); return;
          case VK_UP: menu->MoveHighlight(-1); return;
          case VK_DOWN: menu->MoveHighlight(1); return;
          case VK_RETURN:
          case VK_SPACE:
            // Enter or Space with nothing highlighted does nothing.
            if (menu->highlight_ >= 0) menu->Choose(menu->highlight_);
            return;
          default: M.Result = 0; return;
        }
      }
      case CN_CHAR:
      case CN_SYSCHAR:
        M.Result = 1;
        // The first selectable item whose caption has the typed accelerator is chosen; Result
        // stays 1 even when no item matches.
        for (int i = 0; i < menu->Count(); ++i)
          if (menu->Items(i)->Selectable() && IsAccel(static_cast<char32_t>(M.WParam), menu->Items(i)->Caption())) {
            menu->Choose(i);
            return;
          }
        return;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
      case WM_KEYUP:
      case WM_SYSKEYUP:
      case WM_CHAR:
      // Raw key messages stop here and go no further than the menu window.
      case WM_SYSCHAR: return;
      case WM_CLOSE: menu->Dismiss(); return;
      // Paint fills the whole client area, so background erasing is skipped.
      case WM_ERASEBKGND: M.Result = 1; return;
      default: break;
    }
    TCustomControl::WndProc(M);
  }

 protected:
  void Paint() override {
    const TPopupMenu* menu = menu_.Get();
    if (!menu) return;
    TCanvas* c = Canvas();
    const TRect r = ClientRect();
    c->Brush()->SetColor(clMenu);
    c->FillRect(r);
    c->Brush()->SetColor(clBtnShadow);
    c->FrameRect(r);
    c->Font()->Assign(menu->Font());
    for (int i = 0; i < menu->Count(); ++i) {
      const TMenuItem* item = menu->Items(i);
      TRect ir = menu->ItemRect(i);
      // Hidden items have an empty rectangle and are not drawn.
      if (ir.IsEmpty()) continue;
      if (item->IsSeparator()) {
        c->Brush()->SetColor(clBtnShadow);
        // A separator is a one-pixel line at half its height, running from 4 pixels left of the
        // text column to 4 pixels short of the right edge.
        c->FillRect({ir.Left + TextLeft - 4, ir.Top + ir.Height() / 2, ir.Right - 4, ir.Top + ir.Height() / 2 + 1});
        continue;
      }
      bool hot = i == menu->highlight_;
      if (hot) {
        c->Brush()->SetColor(clHighlight);
        c->FillRect(ir);
      }
      c->Brush()->SetStyle(bsClear);
      // A disabled item stays grey even when highlighted.
      c->Font()->SetColor(!item->Enabled() ? clGrayText : hot ? clHighlightText : clMenuText);
      TRect tr{ir.Left + TextLeft, ir.Top, ir.Right - TextRight, ir.Bottom};
      c->DrawText(item->Caption(), tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
  }

 private:
  TWeak<TPopupMenu> menu_;
};

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), font_(std::make_unique<TFont>()) {}

TPopupMenu::~TPopupMenu() {
  // A loop still running returns at its next turn; the window may be
  // handling a message (a watcher's callback freed the menu), so it is
  // freed at loop level.
  if (window_) {
    // Capture and keyboard grab are released before the window is hidden, so input does not stay
    // with a window that is going away.
    ReleaseInput();
    window_->Hide();
    // release() gives up ownership and the application frees the window later; without an
    // application it is freed here.
    if (Application) Application->ReleaseComponent(window_.release());
    else window_.reset();
  }
  // Items are detached, not deleted; the menu only holds pointers to them.
  for (TMenuItem* item : items_) item->menu_ = nullptr;
  items_.clear();
}

TMenuItem* TPopupMenu::Add(const std::string& Caption, TNotifyEvent OnClick) {
  auto* item = new TMenuItem(this);
  item->SetCaption(Caption);
  item->OnClick = std::move(OnClick);
  Add(item);
  return item;
}

void TPopupMenu::Add(TMenuItem* Item) {
  // Adding an item to the menu it is already in does nothing; an item of another menu moves here.
  if (!Item || Item->menu_ == this) return;
  if (Item->menu_) Item->menu_->Remove(Item);
  Item->menu_ = this;
  items_.push_back(Item);
  // Asks to be notified when an item owned by another component is freed.
  if (Item->Owner() != this) Item->FreeNotification(this);
  ItemChanged();
}

void TPopupMenu::Remove(TMenuItem* Item) {
  auto it = std::find(items_.begin(), items_.end(), Item);
  if (it == items_.end()) return;
  items_.erase(it);
  Item->menu_ = nullptr;
  // A chosen item that leaves the menu is forgotten, so Track cannot return it.
  if (chosen_ == Item) chosen_ = nullptr;
  ItemChanged();
}

void TPopupMenu::Clear() {
  // Loops over a copy, because deleting an owned item or calling Remove changes items_ during the
  // loop.
  for (TMenuItem* item : std::vector<TMenuItem*>(items_)) {
    if (item->Owner() == this) delete item;
    else Remove(item);
  }
}

TWinControl* TPopupMenu::Window() const { return window_.get(); }

void TPopupMenu::ItemChanged() {
  // The highlight is dropped when its item is gone or can no longer be selected.
  if (highlight_ >= Count() || (highlight_ >= 0 && !Items(highlight_)->Selectable())) highlight_ = -1;
  if (!window_) return;
  TSize size = MenuSize();
  // The window keeps its position and takes the size of the new content.
  window_->SetBounds(window_->Left(), window_->Top(), size.cx, size.cy);
  window_->Invalidate();
}

int TPopupMenu::MenuWidth() const {
  TCanvas measure;
  measure.Font()->Assign(font_.get());
  int text = 0;
  for (const TMenuItem* item : items_) {
    if (!item->Visible() || item->IsSeparator()) continue;
    TRect r{0, 0, 0, 0};
    measure.DrawText(item->Caption(), r, DT_SINGLELINE | DT_CALCRECT);
    text = std::max(text, r.Width());
  }
  // The widest visible caption plus the text margins, but no narrower than MinWidth.
  return std::max(MinWidth, TextLeft + text + TextRight);
}

TSize TPopupMenu::MenuSize() const {
  // Starts at 2 for the one-pixel frame at the top and bottom; ItemRect starts its first row at 1
  // for the same reason.
  int height = 2;
  for (const TMenuItem* item : items_)
    if (item->Visible()) height += item->IsSeparator() ? SeparatorHeight : ItemHeight;
  return {MenuWidth(), height};
}

TRect TPopupMenu::ItemRect(int Index) const {
  if (Index < 0 || Index >= Count()) return {};
  const int width = MenuWidth();
  int top = 1;
  // Walks all earlier items, because hidden ones take no space.
  for (int i = 0; i < Index; ++i)
    if (items_[i]->Visible()) top += items_[i]->IsSeparator() ? SeparatorHeight : ItemHeight;
  const TMenuItem* item = items_[Index];
  if (!item->Visible()) return {};
  // Inset by the one-pixel frame on both sides.
  return {1, top, width - 1, top + (item->IsSeparator() ? SeparatorHeight : ItemHeight)};
}

int TPopupMenu::ItemAt(TPoint P) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[i]->Selectable() && ItemRect(i).Contains(P)) return i;
  return -1;
}

void TPopupMenu::Highlight(int Index) {
  if (Index == highlight_) return;
  highlight_ = Index;
  if (window_) window_->Invalidate();
}

void TPopupMenu::MoveHighlight(int Delta) {
  const int n = Count();
  if (n == 0) return;
  int i = highlight_;
  for (int step = 0; step < n; ++step) {
    // With nothing highlighted, down starts at the first item and up at the last. Adding n keeps
    // the modulo non-negative: i 0, Delta -1, n 5 gives 4. After n steps without a selectable
    // item, the highlight is left as it is.
    i = i < 0 ? (Delta > 0 ? 0 : n - 1) : (i + Delta + n) % n;
    if (items_[i]->Selectable()) {
      Highlight(i);
      return;
    }
  }
}

void TPopupMenu::Choose(int Index) {
  if (Index < 0 || Index >= Count() || !items_[Index]->Selectable()) return;
  chosen_ = items_[Index];
  // This only sets flags; Track's loop sees done_ after the current message returns.
  done_ = true;
}

void TPopupMenu::Dismiss() { done_ = true; }

void TPopupMenu::ReleaseInput() {
  if (!Application || !window_) return;
  TWindowManager& wm = Application->Windows();
  if (wm.CaptureControl() == window_.get()) wm.SetCaptureControl(nullptr);
  if (wm.KeyboardGrab() == window_.get()) wm.SetKeyboardGrab(nullptr);
}

// The watcher is called through a copy of the watch: the call may free
// the menu, and the watch with it.
void TPopupMenu::WatchFirstTurn() {
  // Alive lets the watch be cut off when what it belongs to has gone.
  if (TWatch w = watch_; w.OnFirstTurn && IsAlive(w.Alive)) w.OnFirstTurn(this);
}

bool TPopupMenu::WatchKey(uint16_t Key) {
  TWatch w = watch_;
  return w.OnKey && IsAlive(w.Alive) && w.OnKey(this, Key);
}

void TPopupMenu::WatchMove(TPoint Screen) {
  if (TWatch w = watch_; w.OnMouseMove && IsAlive(w.Alive)) w.OnMouseMove(this, Screen);
}

void TPopupMenu::CloseMenu() {
  if (window_) Dismiss();
}

void TPopupMenu::Popup(int X, int Y, TWatch Watch) {
  auto alive = AliveToken();
  // Closing the window runs handlers too; the item may not outlive them.
  TWeak<TMenuItem> item = Open(X, Y, std::move(Watch));
  // Click runs only if the menu survived the closing handlers and the item still exists and is
  // still selectable.
  if (IsAlive(alive) && item && item->Selectable()) item->Click();
}

TMenuItem* TPopupMenu::TrackPopup(int X, int Y, TWatch Watch) {
  TWeak<TMenuItem> item = Open(X, Y, std::move(Watch));
  return item && item->Selectable() ? item.Get() : nullptr;
}

TWeak<TMenuItem> TPopupMenu::Open(int X, int Y, TWatch Watch) {
  // A menu that is already open cannot be opened again.
  if (!Application || window_) return nullptr;
  auto alive = AliveToken();
  if (OnPopup) {
    OnPopup(this);
    // OnPopup may free the menu or open it itself; either way this call ends without tracking.
    if (!IsAlive(alive) || window_) return nullptr;
  }
  // When no item is visible, no window is made.
  if (std::none_of(items_.begin(), items_.end(), [](const TMenuItem* i) { return i->Visible(); })) return nullptr;

  TWindowManager& wm = Application->Windows();
  const TSize size = MenuSize();
  const TRect work = wm.MonitorFor(TRect::Bounds(X, Y, 1, 1)).WorkareaRect;
  // Flips the menu left of X when it would pass the work area's right edge. Example: right edge
  // 1920, X 1900, width 150 gives left 1750, never less than the area's left edge.
  const int left = X + size.cx > work.Right ? std::max(work.Left, X - size.cx) : X;
  const int top = Y + size.cy > work.Bottom ? std::max(work.Top, Y - size.cy) : Y;

  window_ = std::make_unique<TMenuWindow>(this);
  window_->SetBounds(left, top, size.cx, size.cy);
  watch_ = std::move(Watch);
  return Track();
}

TWeak<TMenuItem> TPopupMenu::Track() {
  TWindowManager& wm = Application->Windows();
  auto alive = AliveToken();
  // Reset for each run, so a choice from an earlier run cannot carry over.
  done_ = false;
  chosen_ = nullptr;
  highlight_ = -1;
  // Whatever ends the loop, the window goes and gives back mouse and
  // keys, and the watch ends.
  struct Close {
    TPopupMenu* menu;
    std::weak_ptr<void> alive;
    ~Close() {
      // If the menu was freed, its destructor has already dealt with the window.
      if (!IsAlive(alive)) return;
      menu->watch_ = {};
      if (!menu->window_) return;
      menu->ReleaseInput();
      menu->window_.reset();
      menu->highlight_ = -1;
    }
  } close{this, alive};

  // Ending other modes may run handlers that free the menu or its window, so both are checked
  // before showing.
  wm.CancelModes();
  if (!IsAlive(alive) || !window_) return nullptr;
  window_->Show();
  wm.SetCaptureControl(window_.get());
  wm.SetKeyboardGrab(window_.get());
  // The watcher hears once, after the menu is visible and holds the input and before the first
  // message.
  WatchFirstTurn();
  if (!IsAlive(alive)) return nullptr;
  // A terminating application also ends the loop, so quitting does not hang inside the menu.
  while (!done_ && !Application->Terminated()) {
    Application->HandleMessage();
    if (!IsAlive(alive)) return nullptr;
  }
  // Taken as a weak reference before the Close guard runs, so an item freed by closing handlers
  // reads as null to Popup and TrackPopup.
  TWeak<TMenuItem> item = chosen_;
  chosen_ = nullptr;
  return item;
}
