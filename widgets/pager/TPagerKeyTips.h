// The pager's key tips: the watch of Alt and F10, the tips over the tabs
// and the application buttons, the letters typed while they show, and the
// descent to the active page's toolbar tips. The pager owns one and hands
// it the keys, focus changes and presses that concern it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/TWeak.h"

class TAdvPage;
class TAdvToolBarPager;
class TControl;
class TShortCutHintWindow;

class TPagerKeyTips {
 public:
  explicit TPagerKeyTips(TAdvToolBarPager& Pager) : pager_(Pager) {}
  ~TPagerKeyTips();
  TPagerKeyTips(const TPagerKeyTips&) = delete;
  TPagerKeyTips& operator=(const TPagerKeyTips&) = delete;

  bool Showing() const { return showing_; }
  // The tips over every tab and the application buttons; the pager takes
  // the mouse while they show.
  void Show();
  // With pages, every page's toolbar tips go too.
  void Hide(bool WithPages);

  // Alt or F10 in the form's dialog pass: true when the watch took it.
  bool DialogKey(uint16_t Key);
  // An accelerator ends the watch of an Alt press.
  void AcceleratorTyped() { altPending_ = false; }
  // Keys on the pager while it has the focus.
  void KeyDown(uint16_t Key);
  void KeyUp(bool AltDown) { altHeld_ = AltDown; }
  // The focus moved; outside the pager the tips go.
  void FocusChanged(const TControl* Focused);
  // Another control took the mouse from the pager.
  void CaptureTaken() {
    if (showing_) Hide(false);
  }

  // The tab tip windows, owned by the pager as components and freed at
  // every hiding.
  TShortCutHintWindow* NewTabKeyTip();
  void FreeTabKeyTip(TShortCutHintWindow* Tip);
  int TabKeyTipCount() const { return static_cast<int>(tabKeyTips_.size()); }

 private:
  void Tick();
  void StopTimer();
  void ShowFromKeyboard();
  void Match(const std::string& Letter);
  // Focuses the page's first visible toolbar and shows its toolbar tips.
  void EnterToolBarKeyTips(TAdvPage* Page);
  // Children of the pager that are application buttons, known by class
  // name only.
  std::vector<TWeak<TControl>> ApplicationButtons() const;
  void Beep() const;

  TAdvToolBarPager& pager_;
  // The watch of Alt and F10 (the form's dialog pass brings them wherever
  // the focus is):
  //
  //   event                               Alt pending  Alt held  then
  //   Alt/F10 press, tips hidden          on           on        timer runs
  //   other key or accelerator            off          -         timer stops at its tick
  //   tick, Alt and F10 up                off          off       show
  //   tick, Alt down 700 ms               off          on        show
  //   key-up on the pager                 -            Alt down  -
  //   Alt/F10 press, tips shown, held off -            -         hide
  //   Alt/F10 press, tips shown, held on  -            -         (standard handling)
  bool showing_ = false;
  std::string typed_;
  bool altPending_ = false;
  bool altHeld_ = false;
  int holdTime_ = 0;
  uintptr_t timer_ = 0;
  std::vector<TShortCutHintWindow*> tabKeyTips_;
};
