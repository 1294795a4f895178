// The Office application menu: a non-visual component that owns its
// items, its own list of sub items and its bottom button entries, and
// shows them in a borderless pop-up window that the application button
// opens. It carries the two hooks the button installs: one draws the
// button's picture onto the menu's top band, one hears that the menu
// closed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "PreviewMenuGeometry.h"
#include "TAdvCustomPreviewMenuStyler.h"
#include "TAdvPreviewMenuItems.h"
#include "TAdvPreviewSubMenuItems.h"
#include "TButtonCollection.h"
#include "core/Geometry.h"
#include "core/TComponent.h"
#include "core/TWeak.h"

class IBeepService;
class TAdvPreviewMenu;
class TAdvPreviewMenuPanel;
class TCanvas;
class TCustomForm;
class TCustomImageList;
class TWinControl;
class TPreviewMenuWindow;

using TPreviewPictureHook = std::function<void(TCanvas* Canvas, const TRect& Band)>;
using TPreviewHideHook = std::function<void(TAdvPreviewMenu* Menu)>;
using TButtonClickEvent = std::function<void(TObject* Sender, int ButtonIndex)>;
using TMenuItemClickEvent = std::function<void(TObject* Sender, int ItemIndex)>;
using TSubMenuItemClickEvent = std::function<void(TObject* Sender, int ItemIndex, int SubMenuItemIndex)>;
using TMenuDrawItemEvent = std::function<void(TObject* Sender, TCanvas* Canvas, int ItemIndex, TRect R)>;
using TSubMenuDrawItemEvent =
    std::function<void(TObject* Sender, TCanvas* Canvas, int ItemIndex, int SubMenuItemIndex, TRect R)>;

class TAdvPreviewMenu : public TComponent {
 public:
  explicit TAdvPreviewMenu(TComponent* AOwner);
  ~TAdvPreviewMenu() override;
  std::string ClassName() const override { return "TAdvPreviewMenu"; }

  // The band at the top of the window that lies under the button.
  static constexpr int TopBandHeight = previewmenu::TopBand;

  TAdvPreviewMenuItems* MenuItems() const { return items_.get(); }
  TAdvPreviewSubMenuItems* SubMenuItems() const { return subItems_.get(); }
  TButtonCollection* Buttons() const { return buttons_.get(); }
  std::string SubMenuCaption;
  std::u16string WideSubMenuCaption;
  int SubMenuItemSpacing = 0;
  // Fixed row height of the menu's own list; 0 measures. Negative values
  // are ignored.
  int SubMenuItemHeight() const { return subMenuItemHeight_; }
  void SetSubMenuItemHeight(int Value);
  int ButtonHeight = 25;
  int ButtonSpacing = 4;
  int MenuSpacing = 8;
  // Widths of the item column and the side pane; 0 or less measures.
  int MenuWidth = 0;
  int SubMenuWidth = 0;
  TCustomImageList* MenuImages() const { return menuImages_.Get(); }
  void SetMenuImages(TCustomImageList* Value);
  TCustomImageList* SubMenuImages() const { return subMenuImages_.Get(); }
  void SetSubMenuImages(TCustomImageList* Value);
  TCustomImageList* ButtonImages() const { return buttonImages_.Get(); }
  void SetButtonImages(TCustomImageList* Value);
  TAdvCustomPreviewMenuStyler* Styler() const { return styler_.Get(); }
  void SetStyler(TAdvCustomPreviewMenuStyler* Value);
  // Styler, or the internal one while Styler is none.
  TAdvCustomPreviewMenuStyler* CurrentStyler() const;
  TAdvCustomPreviewMenuStyler* InternalStyler() const { return internalStyler_; }
  bool ShowHint = false;
  // Plays the refusal of a typed letter that begins no key tip; none is silent.
  IBeepService* BeepService = nullptr;
  std::string Version() const;

  // Builds the window if needed, lays it out and returns its size.
  TSize MeasureMenu();
  // Lays out, shows the window with its top-left at (X, Y) on the screen
  // and sets the shown flag.
  void ShowMenu(int X, int Y);
  // Clears the shown flag and hides the window.
  void HideMenu();
  bool IsMenuVisible() const;
  bool Shown() const { return shown_; }
  // Shows the item key tips while the window is up.
  void ShowMenuKeyTips();
  // Where the window was last shown; how often its key tips were asked for.
  TPoint ShownAt() const { return shownAt_; }
  int KeyTipShows() const { return keyTipShows_; }
  TPreviewMenuWindow* Window() const { return window_.Get(); }
  TAdvPreviewMenuPanel* Panel() const;

  // The hooks belong to the component that installed them: only it takes
  // them out again, and they never run once it is gone.
  void InstallButtonHooks(TComponent* Installer, TPreviewPictureHook Picture, TPreviewHideHook Hide);
  void RemoveButtonHooks(const TComponent* Installer);
  // Whether hook slots are filled, whether or not their installer lives.
  bool HasButtonHooks() const { return pictureHook_ || hideHook_; }
  // Part of every paint of the window: the button draws itself on Canvas
  // relative to Band, the top band's rectangle.
  void DrawButtonPicture(TCanvas* Canvas, const TRect& Band);
  // The window was hidden, whatever hid it.
  void WindowHidden();

  // An item's caption or enabled state changed: it redraws while shown.
  void ItemChanged(TAdvPreviewMenuItem* Item);

  TButtonClickEvent OnButtonClick;
  TMenuItemClickEvent OnMenuItemClick;
  TSubMenuItemClickEvent OnSubMenuItemClick;
  TMenuDrawItemEvent OnMenuDrawItem;
  TSubMenuDrawItemEvent OnSubMenuDrawItem;
  // After the window came up.
  TNotifyEvent OnShowMenu;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;

 private:
  void ClearHooks();
  void BuildWindow();
  // Asks the action of every item and of every sub item of every item to
  // update itself.
  void UpdateActions();
  void SetImageList(TWeak<TCustomImageList>& Field, TCustomImageList* Value);

  std::unique_ptr<TAdvPreviewMenuItems> items_;
  std::unique_ptr<TAdvPreviewSubMenuItems> subItems_;
  std::unique_ptr<TButtonCollection> buttons_;
  int subMenuItemHeight_ = 0;
  TWeak<TCustomImageList> menuImages_, subMenuImages_, buttonImages_;
  TWeak<TAdvCustomPreviewMenuStyler> styler_;
  TAdvCustomPreviewMenuStyler* internalStyler_;
  TWeak<TPreviewMenuWindow> window_;
  // Where the focus was when the menu came up; HideMenu gives it back.
  TWeak<TCustomForm> returnForm_;
  TWeak<TWinControl> returnFocus_;
  bool shown_ = false;
  TPoint shownAt_;
  int keyTipShows_ = 0;
  TWeak<TComponent> hookOwner_;
  TPreviewPictureHook pictureHook_;
  TPreviewHideHook hideHook_;
};
