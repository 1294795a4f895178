// A captioned group of controls on a pager's page: a rounded gradient
// body, a caption band with an option button, a hot fade under the
// pointer, the styler's glow colours and style code pushed into its glow
// buttons, and a compact form when its page is too narrow: a face in the
// row whose window holds its controls on a clone toolbar. Docking,
// floating and the option selector window are not built; their settings
// are kept as plain values.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ToolBarGeometry.h"
#include "ToolBarLook.h"
#include "core/TWeak.h"
#include "draw/IToolBarStylerClient.h"
#include "draw/OfficeText.h"
#include "ui/ControlTypes.h"
#include "ui/TCustomControl.h"

class TAdvCustomGlowButton;
class TAdvHintInfo;
class TAdvPage;
class TCompactButton;
class TCompactWindow;
class TCustomAdvToolBarStyler;
class TCustomImageList;
class TGDIPPicture;

enum TDockMode : uint8_t { dmAll, dmLeftRight, dmTopBottom };
enum TDockSide : uint8_t { daLeft, daTop, daRight, daBottom };
using TOptionEvent = std::function<void(TObject* Sender, TPoint ClientPoint, TPoint ScreenPoint)>;

class TAdvToolBar : public TCustomControl, public IToolBarStylerClient {
 public:
  explicit TAdvToolBar(TComponent* AOwner);
  ~TAdvToolBar() override;
  std::string ClassName() const override { return "TAdvToolBar"; }
  TAccessibleRole AccessibleRole(int) const override { return TAccessibleRole::ToolBar; }
  void WndProc(TMessage& Message) override;
  // "OfficeHint": the Office hint information of the control itself.
  TPersistent* PublishedObject(std::string_view Name) const override;
  TAdvHintInfo* OfficeHint() const { return officeHint_.get(); }
  // Copies the information.
  void SetOfficeHint(const TAdvHintInfo* Value);
  // Any parent but a page (or a dock panel or floating window) ends
  // following the parent's styler.
  void SetParent(TWinControl* AParent) override;

  static constexpr int CompactWidth = 45;

  // --- caption band and option button ---
  int CaptionHeight() const { return captionHeight_; }
  void SetCaptionHeight(int Value);
  TCaptionPosition CaptionPosition() const { return captionPosition_; }
  void SetCaptionPosition(TCaptionPosition Value);
  TAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TAlignment Value);
  bool ShowCaption() const { return showCaption_; }
  void SetShowCaption(bool Value);
  bool ShowOptionIndicator() const { return showOptionIndicator_; }
  void SetShowOptionIndicator(bool Value);
  bool ShowRightHandle() const { return showRightHandle_; }
  void SetShowRightHandle(bool Value);
  TAntiAlias AntiAlias() const { return antiAlias_; }
  void SetAntiAlias(TAntiAlias Value);
  TGDIPPicture* OptionPicture() const { return optionPicture_.get(); }
  void SetOptionPicture(const TGDIPPicture* Value);
  TGDIPPicture* OptionDisabledPicture() const { return optionDisabledPicture_.get(); }
  void SetOptionDisabledPicture(const TGDIPPicture* Value);
  // On a pager's page, the pager's option pictures stand in for these.
  bool ParentOptionPicture() const { return parentOptionPicture_; }
  void SetParentOptionPicture(bool Value);
  TOptionEvent OnOptionClick;

  // --- placing the children ---
  // On: the visible children stand side by side in the body, by their
  // left edges, ControlMargin in from its left and top edges and
  // ControlSpacing apart, and an auto-sized glow button in bsLarge is as
  // high as the toolbar less its caption band and 5. Off: the children
  // keep the bounds they were given.
  static constexpr int ControlMargin = 2;
  static constexpr int ControlSpacing = 2;
  bool AutoPositionControls() const { return autoPositionControls_; }
  void SetAutoPositionControls(bool Value);
  // With AutoPositionControls, the toolbar is as wide as its row of
  // children (ControlMargin after the last).
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool Value);
  void ArrangeControls();
  // The page steps the auto-sized glow buttons of toolbars that arrange
  // and fit their children through their size states before it makes a
  // toolbar compact. Down: the rightmost button above its
  // MinButtonSizeState goes one state lower. Up: the leftmost button below
  // its MaxButtonSizeState goes one state higher when the toolbar's growth
  // fits in Room. False when no button changed.
  bool StepButtonDown();
  bool StepButtonUp(int Room);
  bool ButtonsSteppedDown() const;

  // --- docking and floating: kept, not acted on ---
  bool AllowFloating = true;
  bool ShowClose = true;
  bool AutoArrangeButtons = true;
  bool AutoOptionMenu = false;
  bool AutoMDIButtons = false;
  bool AutoDockOnClose = false;
  bool FullSize = false;
  bool Locked = false;
  TDockMode DockMode = dmAll;
  std::vector<TDockSide> DockableTo{daLeft, daTop, daRight, daBottom};
  std::string HintOptionButton;
  std::string HintCloseButton;
  std::string TextOptionMenu = "Options";
  std::string TextAutoOptionMenu = "Add or Remove Buttons";

  // --- compact form ---
  const std::string& CompactCaption() const { return compactCaption_; }
  void SetCompactCaption(const std::string& Value);
  TGDIPPicture* CompactPicture() const { return compactPicture_.get(); }
  void SetCompactPicture(const TGDIPPicture* Value);
  int CompactImageIndex() const { return compactImageIndex_; }
  void SetCompactImageIndex(int Value);
  // The image list of the compact face's CompactImageIndex.
  TCustomImageList* Images() const { return images_.Get(); }
  void SetImages(TCustomImageList* Value);
  // The toolbar stands in its row as its compact face, and its controls
  // move to the clone toolbar of its compact window; restored, it takes
  // them back where they were.
  bool Compact() const { return compact_; }
  void SetCompact(bool Value);
  // The face: made on first use and owned by the toolbar, its child only
  // while compact. Its key tip (ShortCutHint) is set like any glow
  // button's; typed on the page it opens the window with the tips inside.
  TCompactButton* CompactButton();
  // The window that holds the controls while compact; nullptr otherwise.
  TCompactWindow* CompactWindow() const { return compactWindow_.Get(); }
  // For the clone toolbar of a compact window: the toolbar it stands for.
  TAdvToolBar* CompactHost() const { return compactHost_.Get(); }
  // Opens the compact window under the face (and its key tips with
  // KeyTips), or closes it when it is open.
  void ToggleCompactWindow();
  void OpenCompactWindow(bool KeyTips);
  // Closes the open window, giving the activation back when it had it.
  void CloseCompactWindow();
  // Its width when not compact.
  int FullWidth() const { return compact_ ? fullWidth_ : Width(); }
  // Only loaded toolbars become compact.
  bool IsLoaded() const { return loaded_; }

  // --- place in the page ---
  TAdvPage* Page() const;
  // Its index in its page's toolbar list (-1 off a page); setting moves it
  // there (clamped) and the page lays its row out again.
  int ToolBarIndex() const;
  void SetToolBarIndex(int Value);

  // --- styler ---
  TCustomAdvToolBarStyler* ToolBarStyler() const { return toolBarStyler_.Get(); }
  void SetToolBarStyler(TCustomAdvToolBarStyler* Value);
  bool ParentStyler() const { return parentStyler_; }
  void SetParentStyler(bool Value);
  // The styler every paint reads: the pager's on a pager's page with
  // ParentStyler, else the assigned one, else the fallback.
  TCustomAdvToolBarStyler* CurrentStyler() const;
  // The parent's styler changed: registers with the styler now in force
  // and takes its colours.
  void ApplyParentStyler();
  void ToolBarStylerChanged(int Kind) override;
  void ToolBarStylerReleased(TCustomAdvToolBarStyler* Styler) override;

  // --- keyboard ---
  // The key-down hook of every glow button inserted while the toolbar sits
  // on a page: while the page's toolbar tips show, a typed letter goes to
  // the page's matching and any other key ends the tips (Escape going back
  // to the pager's tips); Escape and Up focus the pager; Left and Right
  // move the focus along the tab order, on to the neighbouring toolbar of
  // the page from either end, wrapping around.
  void ToolBarKeyHook(TAdvCustomGlowButton* Button, uint16_t& Key);
  // The first or last control of its tab order that can take the focus
  // (hint windows and toolbars passed over); a compact toolbar's is its
  // face.
  TWinControl* EdgeFocusControl(bool Last) const;

  // --- state, read by tests and painting ---
  bool Hot() const { return hot_; }
  int HotPercent() const { return hotPercent_; }
  bool HotFading() const { return hotTimer_ != 0; }
  bool FocusInside() const { return focusInside_; }
  const TOptionButtonState& OptionButton() const { return option_; }
  bool OptionFading() const { return optionTimer_ != 0; }
  TToolBarMetrics Metrics() const;
  TRect CaptionRect() const { return ToolBarCaptionRect(Metrics()); }
  TRect BodyRect() const { return ToolBarBodyRect(Metrics()); }
  TRect OptionRect() const { return ToolBarOptionRect(Metrics()); }

 protected:
  void Paint() override;
  void Loaded() override;
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // What one paint draws, resolved from the styler and the state.
  struct TPaintPlan;
  TPaintPlan Plan() const;

  // The window and its clone toolbar, named after this toolbar, the clone
  // dressed as this toolbar.
  TCompactWindow* MakeCompactWindow();
  void DressClone(TAdvToolBar& Clone) const;
  static void FreeCompactWindow(TCompactWindow* Window);

  void UseStylerInForce();
  void DropStyler(const TComponent* Styler);
  void PushGlowAppearance();
  void PushGlowAppearance(TControl* Child);
  void InvalidateSeeThroughChildren();
  bool PointerInside() const;

  void MouseEntered();
  void MouseLeft();
  void StartHotFade(int Step);
  void StopHotFade();
  void HotTick();
  void StartWatch();
  void StopWatch();

  void StartOptionFade(int Step, TOptionFadeMode Mode);
  void StopOptionFade();
  void OptionTick();
  void OptionPressed();
  void OptionReleased();
  void ResetPointerState();
  void FocusChanged(const TControl* Focused);
  void InstallHooks(TControl* Child);
  // A glow button of the toolbar sizing itself: Height follows the
  // toolbar's in bsLarge while the toolbar places its children.
  void ButtonSizeHook(TAdvCustomGlowButton& Button, int& Height) const;
  // Lays the row out; Sizing, when given, is placed at Size (the size it
  // is about to take).
  void ArrangeControls(const TControl* Sizing, TSize Size);
  // The auto-sized glow buttons a page may step, in the row's order.
  std::vector<TAdvCustomGlowButton*> SteppableButtons() const;
  void MoveFocusFrom(TAdvCustomGlowButton* Button, bool Forward);

  int captionHeight_ = 16;
  TCaptionPosition captionPosition_ = cpTop;
  TAlignment captionAlignment_ = taLeftJustify;
  bool showCaption_ = false;
  bool showOptionIndicator_ = true;
  bool showRightHandle_ = true;
  TAntiAlias antiAlias_ = aaClearType;
  std::unique_ptr<TGDIPPicture> optionPicture_, optionDisabledPicture_, compactPicture_;
  bool parentOptionPicture_ = true;
  bool autoPositionControls_ = true;
  bool autoSize_ = true;
  bool arrangingControls_ = false;
  bool compacting_ = false;
  std::string compactCaption_;
  std::unique_ptr<TAdvHintInfo> officeHint_;

  std::unique_ptr<TCustomAdvToolBarStyler> fallbackStyler_;
  TWeak<TCustomAdvToolBarStyler> toolBarStyler_;
  // The styler this toolbar is registered with besides its fallback.
  TWeak<TCustomAdvToolBarStyler> registered_;
  // Which components those were, to recognise their going away after
  // their handles have expired; never dereferenced.
  const TComponent* toolBarStylerId_ = nullptr;
  const TComponent* registeredId_ = nullptr;
  bool parentStyler_ = true;

  bool compact_ = false;
  int fullWidth_ = 0;
  int compactImageIndex_ = -1;
  TWeak<TCustomImageList> images_;
  TWeak<TCompactButton> compactButton_;
  TWeak<TCompactWindow> compactWindow_;
  TWeak<TAdvToolBar> compactHost_;
  bool loaded_ = false;

  bool hot_ = false;
  int hotPercent_ = 0;
  int hotStep_ = 0;
  uintptr_t hotTimer_ = 0;
  // Runs while the pointer rests on a child: the toolbar hears no leave
  // when it moves off the child and out of the toolbar.
  uintptr_t watchTimer_ = 0;
  bool focusInside_ = false;

  TOptionButtonState option_;
  bool optionInside_ = false;
  int optionStep_ = 0;
  uintptr_t optionTimer_ = 0;
};
