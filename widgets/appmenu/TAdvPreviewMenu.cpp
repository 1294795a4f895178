/*
 * Keeps the menu's entry lists, image lists and styler, and builds its pop-up window and panel on
 * the first measure or show. ShowMenu updates the actions of items and sub items first. It then
 * lays out and places the window, remembers the active form and focus, and activates the window;
 * HideMenu gives that focus back. The button's picture and hide hooks are stored with their
 * installer as a weak owner. Notification drops every reference to a freed component, hooks
 * included.
 */
#include "TAdvPreviewMenu.h"

#include "TAdvPreviewMenuPanel.h"
#include "TPreviewMenuWindow.h"
#include "ui/TAction.h"
#include "ui/TApplication.h"
#include "ui/TCustomForm.h"
#include "ui/TCustomImageList.h"

namespace {

// Version prints each byte of this value as one dotted part, highest byte first.
constexpr uint32_t VersionNumber = 0x01010600;

// Every entry that may hold an action: items, their sub items, the menu's
// own list and the button entries.
template <class F>
void ForEachEntry(TAdvPreviewMenu& Menu, F Apply) {
  for (int i = 0; i < Menu.MenuItems()->Count(); ++i) {
    TAdvPreviewMenuItem* item = Menu.MenuItems()->Items(i);
    Apply(*item);
    for (int j = 0; j < item->SubItems()->Count(); ++j) Apply(*item->SubItems()->Items(j));
  }
  for (int j = 0; j < Menu.SubMenuItems()->Count(); ++j) Apply(*Menu.SubMenuItems()->Items(j));
  for (int b = 0; b < Menu.Buttons()->Count(); ++b) Apply(*Menu.Buttons()->Items(b));
}

}  // namespace

// The internal styler is made with the menu as its owner and held by a plain pointer;
// CurrentStyler falls back to it.
TAdvPreviewMenu::TAdvPreviewMenu(TComponent* AOwner)
    : TComponent(AOwner),
      items_(std::make_unique<TAdvPreviewMenuItems>(this)),
      subItems_(std::make_unique<TAdvPreviewSubMenuItems>(this)),
      buttons_(std::make_unique<TButtonCollection>(this)),
      internalStyler_(new TAdvCustomPreviewMenuStyler(this)) {
  internalStyler_->SetName("InternalStyler");
}

TAdvPreviewMenu::~TAdvPreviewMenu() {
  Destroying();
  // The window belongs to the owner, but shows nothing without its menu;
  // freed at loop level, since a handler of its panel may be what frees
  // the menu.
  if (TPreviewMenuWindow* window = window_.Get()) {
    // Detached before it hides, so the window no longer reaches this menu while it goes.
    window->SetMenu(nullptr);
    window->Hide();
    if (Application) Application->ReleaseComponent(window);
  }
}

std::string TAdvPreviewMenu::Version() const {
  return std::to_string(VersionNumber >> 24) + "." + std::to_string((VersionNumber >> 16) & 0xFF) + "." +
         std::to_string((VersionNumber >> 8) & 0xFF) + "." + std::to_string(VersionNumber & 0xFF);
}

void TAdvPreviewMenu::SetSubMenuItemHeight(int Value) {
  if (Value >= 0) subMenuItemHeight_ = Value;
}

// Setting the same list again does nothing. A new list asks for its free notification, so
// Notification can reset the weak field; clearing with nullptr registers nothing.
void TAdvPreviewMenu::SetImageList(TWeak<TCustomImageList>& Field, TCustomImageList* Value) {
  if (Field == Value) return;
  Field = Value;
  if (Value) Value->FreeNotification(this);
}

void TAdvPreviewMenu::SetMenuImages(TCustomImageList* Value) { SetImageList(menuImages_, Value); }
void TAdvPreviewMenu::SetSubMenuImages(TCustomImageList* Value) { SetImageList(subMenuImages_, Value); }
void TAdvPreviewMenu::SetButtonImages(TCustomImageList* Value) { SetImageList(buttonImages_, Value); }

void TAdvPreviewMenu::SetStyler(TAdvCustomPreviewMenuStyler* Value) {
  if (styler_ == Value) return;
  styler_ = Value;
  if (Value) Value->FreeNotification(this);
}

// Also falls back when the assigned styler was freed, since the weak field then reads empty.
TAdvCustomPreviewMenuStyler* TAdvPreviewMenu::CurrentStyler() const {
  TAdvCustomPreviewMenuStyler* s = styler_.Get();
  return s ? s : internalStyler_;
}

void TAdvPreviewMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Only removals matter. An entry whose action is the freed component loses its action, and
  // matching image lists and the styler are reset. If the freed component installed the hooks,
  // they are cleared.
  if (Operation != opRemove) return;
  ForEachEntry(*this, [&](TPreviewMenuEntry& e) {
    if (e.Action() == AComponent) e.SetAction(nullptr);
  });
  for (TWeak<TCustomImageList>* list : {&menuImages_, &subMenuImages_, &buttonImages_})
    if (list->RefersTo(AComponent)) list->Reset();
  if (styler_.RefersTo(AComponent)) styler_.Reset();
  if (hookOwner_.RefersTo(AComponent)) ClearHooks();
}

void TAdvPreviewMenu::Loaded() {
  TComponent::Loaded();
  // Only items and their sub items take their action's properties again, with CheckDefaults true.
  for (int i = 0; i < items_->Count(); ++i) {
    TAdvPreviewMenuItem* item = items_->Items(i);
    if (item->Action()) item->ActionChange(item->Action(), true);
    for (int j = 0; j < item->SubItems()->Count(); ++j)
      if (TAdvPreviewSubMenuItem* sub = item->SubItems()->Items(j); sub->Action())
        sub->ActionChange(sub->Action(), true);
  }
}

TAdvPreviewMenuPanel* TAdvPreviewMenu::Panel() const {
  TPreviewMenuWindow* window = window_.Get();
  return window ? dynamic_cast<TAdvPreviewMenuPanel*>(window->Panel()) : nullptr;
}

void TAdvPreviewMenu::BuildWindow() {
  // The window is made once, owned by the menu's owner, with a panel parented to it. Every call
  // then reattaches menu and panel and lays out again.
  if (!window_) {
    auto* window = new TPreviewMenuWindow(Owner());
    window_ = window;
    auto* panel = new TAdvPreviewMenuPanel(window);
    panel->SetParent(window);
    window->SetPanel(panel);
  }
  TPreviewMenuWindow* window = window_.Get();
  TAdvPreviewMenuPanel* panel = Panel();
  window->SetMenu(this);
  panel->SetAdvPreviewMenu(this);
  window->SetPanel(panel);
  panel->LayoutPanel();
  panel->SetBounds(0, 0, panel->Width(), panel->Height());
  // The window takes the panel's laid-out size but keeps its position; ShowMenu moves it
  // afterwards.
  window->SetBounds(window->Left(), window->Top(), panel->Width(), panel->Height());
}

TSize TAdvPreviewMenu::MeasureMenu() {
  BuildWindow();
  return {window_->Width(), window_->Height()};
}

void TAdvPreviewMenu::UpdateActions() {
  // An update handler may free the menu, or change the lists.
  auto alive = AliveToken();
  // Actions are gathered as weak references first. An entry without an action, or an action freed
  // by an earlier Update, reads empty and is skipped.
  std::vector<TWeak<TBasicAction>> actions;
  for (int i = 0; i < MenuItems()->Count(); ++i) {
    TAdvPreviewMenuItem* item = MenuItems()->Items(i);
    actions.emplace_back(item->Action());
    for (int j = 0; j < item->SubItems()->Count(); ++j) actions.emplace_back(item->SubItems()->Items(j)->Action());
  }
  for (const TWeak<TBasicAction>& action : actions) {
    if (action) action->Update();
    if (!IsAlive(alive)) return;
  }
}

void TAdvPreviewMenu::ShowMenu(int X, int Y) {
  // The actions of items and their sub items bring their entries up to
  // date through the links before the menu is laid out for them.
  auto alive = AliveToken();
  UpdateActions();
  if (!IsAlive(alive)) return;
  BuildWindow();
  TPreviewMenuWindow* window = window_.Get();
  shownAt_ = {X, Y};
  // Focus is remembered only while the window is hidden, so showing it again while open keeps the
  // form the menu first came from.
  if (Application && !window->Visible()) {
    returnForm_ = Application->Windows().ActiveForm();
    returnFocus_ = Application->Windows().Focus();
  }
  window->SetBounds(X, Y, window->Width(), window->Height());
  window->Show();
  // Activation is skipped if showing freed the menu or its window.
  if (Application && IsAlive(alive) && window_) Application->Windows().ActivateForm(window);
  if (!IsAlive(alive)) return;
  // The flag and OnShowMenu come only after activation, and not at all if the menu was freed on
  // the way.
  shown_ = true;
  if (OnShowMenu) OnShowMenu(this);
}

void TAdvPreviewMenu::HideMenu() {
  // The flag clears even when there is no window or it is already hidden.
  shown_ = false;
  TPreviewMenuWindow* window = window_.Get();
  if (!window || !window->Visible()) return;
  auto alive = AliveToken();
  window->Hide();
  if (!IsAlive(alive) || !Application) return;
  // The form the menu came from is active again: its focus goes back to
  // where it was, not to its first tab stop.
  TCustomForm* form = returnForm_.Get();
  // Focus returns only if the remembered form is active after the hide. A freed focus control
  // falls back to the form itself.
  if (form && Application->Windows().ActiveForm() == form) {
    TWinControl* focus = returnFocus_.Get();
    Application->Windows().SetFocus(focus ? focus : form);
  }
}

bool TAdvPreviewMenu::IsMenuVisible() const {
  TPreviewMenuWindow* window = window_.Get();
  return window && window->Visible();
}

void TAdvPreviewMenu::ShowMenuKeyTips() {
  TAdvPreviewMenuPanel* panel = Panel();
  if (!panel || !IsMenuVisible()) return;
  // Counted only when the panel exists and the window is visible.
  ++keyTipShows_;
  panel->ShowItemKeyTips();
}

void TAdvPreviewMenu::WindowHidden() {
  // A copy: the hook may take itself out or free its installer.
  if (hookOwner_ && hideHook_) {
    TPreviewHideHook hook = hideHook_;
    hook(this);
  }
}

void TAdvPreviewMenu::ItemChanged(TAdvPreviewMenuItem* Item) {
  TAdvPreviewMenuPanel* panel = Panel();
  if (!panel || !IsMenuVisible()) return;
  // Redraws only that item's rectangle, found by its index in the item list, without erasing.
  panel->InvalidateRect(panel->ItemRectOf(items_->IndexOf(Item)), false);
}

void TAdvPreviewMenu::InstallButtonHooks(TComponent* Installer, TPreviewPictureHook Picture, TPreviewHideHook Hide) {
  // A second install replaces the first, whatever component made it.
  hookOwner_ = Installer;
  pictureHook_ = std::move(Picture);
  hideHook_ = std::move(Hide);
}

void TAdvPreviewMenu::RemoveButtonHooks(const TComponent* Installer) {
  // A call from any other component leaves the hooks alone.
  if (hookOwner_.RefersTo(Installer)) ClearHooks();
}

void TAdvPreviewMenu::ClearHooks() {
  hookOwner_.Reset();
  pictureHook_ = nullptr;
  hideHook_ = nullptr;
}

void TAdvPreviewMenu::DrawButtonPicture(TCanvas* Canvas, const TRect& Band) {
  // Nothing is drawn once the installer is gone. The copy lets the hook remove itself while it
  // runs.
  if (!hookOwner_ || !pictureHook_) return;
  TPreviewPictureHook hook = pictureHook_;
  hook(Canvas, Band);
}
