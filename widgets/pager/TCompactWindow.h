// The window a compact toolbar opens under its compact face: borderless,
// on top, with a drop shadow, holding the clone toolbar that carries the
// toolbar's controls meanwhile. It closes as a pop-up does: on losing the
// activation (a press anywhere else), on Escape, Alt or F10, when one of
// its buttons is clicked, and when its toolbar goes away, is hidden,
// disabled or restored. It shows the key tips of the buttons it holds.
#pragma once

#include <cstdint>
#include <string>

#include "core/TWeak.h"
#include "ui/Messages.h"
#include "ui/TCustomForm.h"

class TAdvToolBar;

class TCompactWindow : public TCustomForm {
 public:
  // Host: the compact toolbar, which puts its clone in the window.
  TCompactWindow(TComponent* AOwner, TAdvToolBar* Host);
  ~TCompactWindow() override;
  std::string ClassName() const override { return "TCompactWindow"; }
  void WndProc(TMessage& Message) override;
  void CreateParams(TCreateParams& Params) const override;

  TAdvToolBar* Host() const { return host_.Get(); }
  // The clone toolbar that fills the window.
  TAdvToolBar* ToolBar() const;

  // Shows the window under the host's compact face, active, with the focus
  // on the clone's first control; with KeyTips, the tips of its buttons.
  void Popup(bool KeyTips);
  // How the window closes: the activation went elsewhere (nothing else
  // changes); the user is done with it (the form and control it came from
  // get the activation and focus back); Escape in its key tips (back to
  // the host page's toolbar tips, the focus on the compact face).
  enum TCloseUp : uint8_t { cuDeactivated, cuReturn, cuKeyTips };
  void CloseUp(TCloseUp How);

  // The key tips of the glow buttons on the clone. While they show the
  // window holds the mouse; a press ends them.
  bool KeyTipsShowing() const { return keyTips_; }
  void ShowKeyTips();
  void HideKeyTips();
  // A key pressed while the tips show: a letter goes to the matching, any
  // other key ends the tips.
  void KeyTipKey(uint16_t Key);

 protected:
  void DoHide() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void KeyTipTyped(const std::string& Letter, uint16_t Key);
  // The private message that closes the window once the event that took
  // its activation is over.
  static constexpr uint32_t CloseUpMessage = WM_USER + 1;

  TWeak<TAdvToolBar> host_;
  TWeak<TCustomForm> returnForm_;
  TWeak<TWinControl> returnFocus_;
  bool keyTips_ = false;
  std::string typed_;
};
