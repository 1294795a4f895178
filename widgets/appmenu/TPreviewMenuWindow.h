// The application menu's pop-up window: borderless, stay-on-top, with a
// drop shadow. It hides itself when the program loses the focus (the
// auto-hide rule), and tells its menu of every hiding.
#pragma once

#include <cstdint>

#include "core/TWeak.h"
#include "ui/TCustomForm.h"

class TAdvPreviewMenu;
class TAdvCustomPreviewMenuPanel;

class TPreviewMenuWindow : public TCustomForm {
 public:
  explicit TPreviewMenuWindow(TComponent* AOwner);
  ~TPreviewMenuWindow() override;
  std::string ClassName() const override { return "TPreviewMenuWindow"; }
  void WndProc(TMessage& Message) override;
  void CreateParams(TCreateParams& Params) const override;

  TAdvCustomPreviewMenuPanel* Panel() const { return panel_.Get(); }
  void SetPanel(TAdvCustomPreviewMenuPanel* Value) { panel_ = Value; }
  TAdvPreviewMenu* Menu() const { return menu_.Get(); }
  void SetMenu(TAdvPreviewMenu* Value) { menu_ = Value; }
  // Hide on deactivation; set at creation.
  bool AutoHide = true;
  // The 1 ms timer that hides the window once more after a deactivation.
  bool HideTimerActive() const { return hideTimer_ != 0; }
  static constexpr unsigned HideInterval = 1;

 protected:
  void DoHide() override;

 private:
  void StopHideTimer();

  TWeak<TAdvCustomPreviewMenuPanel> panel_;
  TWeak<TAdvPreviewMenu> menu_;
  uintptr_t hideTimer_ = 0;
};
