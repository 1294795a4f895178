#include "TPagerKeyTips.h"

#include <algorithm>
#include <cctype>

#include "TAdvPage.h"
#include "TAdvToolBar.h"
#include "TAdvToolBarPager.h"
#include "keytip/KeyTipText.h"
#include "keytip/TShortCutHintWindow.h"
#include "os/IBeepService.h"
#include "ui/Messages.h"
#include "ui/TApplication.h"
#include "ui/TCustomForm.h"

namespace {

// The timer polls Alt and F10; holding Alt this long shows the tips.
constexpr unsigned kInterval = 50;
constexpr int kAltHoldTime = 700;
// How far up from the focused window the pager looks for itself.
constexpr int kFocusDepth = 50;
// What a key that types no letter adds to the typed letters: a mark no tip
// text holds, so the letters match nothing from then on.
constexpr char kNoLetter = '\x01';

}  // namespace

TPagerKeyTips::~TPagerKeyTips() { StopTimer(); }

bool TPagerKeyTips::DialogKey(uint16_t Key) {
  if (!pager_.TabStop() || !pager_.ActivePage() || (Key != VK_MENU && Key != VK_F10)) {
    altPending_ = false;
    return false;
  }
  if (!showing_ && pager_.CanFocus()) {
    altHeld_ = altPending_ = true;
    // A repeated press keeps the running watch and its hold time.
    if (!timer_ && Application) timer_ = Application->StartTimer(kInterval, [this] { Tick(); }, pager_.AliveToken());
    return true;
  }
  if (showing_ && !altHeld_) {
    Hide(false);
    return true;
  }
  return false;
}

void TPagerKeyTips::StopTimer() {
  if (timer_ && Application) Application->StopTimer(timer_);
  timer_ = 0;
}

void TPagerKeyTips::Tick() {
  if (!altPending_ || !Application) {
    StopTimer();
    holdTime_ = 0;
    return;
  }
  // The keys as they are now, not as the events handled so far left them.
  const TWindowManager& w = Application->Windows();
  const bool alt = w.IsKeyDownNow(VK_MENU);
  if (!alt && !w.IsKeyDownNow(VK_F10)) {
    holdTime_ = 0;
    StopTimer();
    altPending_ = altHeld_ = false;
    ShowFromKeyboard();
    return;
  }
  holdTime_ += static_cast<int>(kInterval);
  // A held F10 shows the tips only when it is released.
  if (holdTime_ < kAltHoldTime || !alt) return;
  holdTime_ = 0;
  StopTimer();
  altPending_ = false;
  ShowFromKeyboard();
}

void TPagerKeyTips::ShowFromKeyboard() {
  const TCustomForm* form = pager_.OwningForm();
  if (!form || !Application || Application->Windows().ActiveForm() != form) return;
  const auto alive = pager_.AliveToken();
  // The page's toolbar tips give way first, so the mouse capture passes
  // from the page to the pager in one step.
  if (TAdvPage* page = pager_.ActivePage(); page && page->ToolBarKeyTipsShowing()) page->HideToolBarKeyTips();
  if (!IsAlive(alive)) return;
  if (!pager_.Focused() && pager_.CanFocus()) pager_.SetFocus();
  if (!IsAlive(alive)) return;
  Show();
}

std::vector<TWeak<TControl>> TPagerKeyTips::ApplicationButtons() const {
  std::vector<TWeak<TControl>> out;
  for (int i = 0; i < pager_.ControlCount(); ++i) {
    TControl* c = pager_.Controls(i);
    std::string name = c->ClassName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::toupper(ch); });
    if (name == "TADVSHAPEBUTTON") out.emplace_back(c);
  }
  return out;
}

void TPagerKeyTips::Show() {
  const auto alive = pager_.AliveToken();
  if (!showing_ && Application) Application->Windows().SetCaptureControl(&pager_);
  for (int i = 0; i < pager_.PageCount(); ++i)
    if (TAdvPage* page = pager_.Pages(i)) page->ShowTabKeyTip();
  showing_ = true;
  typed_.clear();
  for (const auto& button : ApplicationButtons()) {
    if (button) button->Perform(CM_HINTSHOW, 1, 1);
    if (!IsAlive(alive)) return;
  }
}

void TPagerKeyTips::Hide(bool WithPages) {
  const auto alive = pager_.AliveToken();
  // Off first: giving the mouse back must not hide again.
  const bool wasShowing = showing_;
  showing_ = false;
  if (Application && Application->Windows().CaptureControl() == &pager_) Application->Windows().SetCaptureControl(nullptr);
  if (!IsAlive(alive)) return;
  for (int i = 0; i < pager_.PageCount(); ++i)
    if (TAdvPage* page = pager_.Pages(i)) {
      page->HideTabKeyTip();
      if (WithPages && page->ToolBarKeyTipsShowing()) page->HideToolBarKeyTips();
    }
  if (!wasShowing) return;
  for (const auto& button : ApplicationButtons()) {
    if (button) button->Perform(CM_HINTSHOW, 1, 0);
    if (!IsAlive(alive)) return;
  }
}

TShortCutHintWindow* TPagerKeyTips::NewTabKeyTip() {
  auto* tip = new TShortCutHintWindow(&pager_);
  tip->SetParent(&pager_);
  tabKeyTips_.push_back(tip);
  return tip;
}

void TPagerKeyTips::FreeTabKeyTip(TShortCutHintWindow* Tip) {
  const auto it = std::find(tabKeyTips_.begin(), tabKeyTips_.end(), Tip);
  if (!Tip || it == tabKeyTips_.end()) return;
  tabKeyTips_.erase(it);
  delete Tip;
}

void TPagerKeyTips::Beep() const {
  if (pager_.BeepService) pager_.BeepService->MessageBeep(0);
}

void TPagerKeyTips::KeyDown(uint16_t Key) {
  const auto alive = pager_.AliveToken();
  switch (Key) {
    case VK_ESCAPE: {
      Hide(false);
      if (!IsAlive(alive) || !pager_.Parent()) return;
      // The previous tab stop of the form, wrapping around.
      if (TWinControl* previous = pager_.Parent()->FindNextControl(&pager_, false, true, false);
          previous && previous->CanFocus())
        previous->SetFocus();
      return;
    }
    case VK_LEFT:
    case VK_RIGHT:
      Hide(false);
      if (IsAlive(alive)) pager_.StepPage(Key == VK_LEFT ? -1 : 1);
      return;
    case VK_MENU:
    case VK_F10:
      // Alt and F10 belong to the watch in the dialog pass; a held Alt
      // repeating is not a typed letter.
      return;
    case VK_DOWN: {
      TAdvPage* page = pager_.ActivePage();
      if (!page || !pager_.Focused() || page->ToolBarCount() == 0 || !page->ToolBars(0) ||
          !page->ToolBars(0)->CanFocus())
        return;
      EnterToolBarKeyTips(page);
      return;
    }
    default:
      if (showing_ && Application) Match(KeyTipLetter(Application->Windows().KeyText()));
      return;
  }
}

void TPagerKeyTips::EnterToolBarKeyTips(TAdvPage* Page) {
  TWeak<TAdvPage> page = Page;
  const auto alive = pager_.AliveToken();
  for (int i = 0; i < Page->ToolBarCount(); ++i)
    if (TAdvToolBar* toolBar = Page->ToolBars(i); toolBar && toolBar->Visible()) {
      toolBar->SetFocus();
      break;
    }
  if (!IsAlive(alive)) return;
  Hide(false);
  if (IsAlive(alive) && page) page->ShowToolBarKeyTips();
}

void TPagerKeyTips::Match(const std::string& Letter) {
  const auto alive = pager_.AliveToken();
  typed_ += Letter.empty() ? std::string(1, kNoLetter) : Letter;
  const std::string typed = typed_;
  bool matched = false;
  int shown = 0;
  for (int i = 0; i < pager_.PageCount(); ++i) {
    TAdvPage* page = pager_.Pages(i);
    if (!page) continue;
    const std::string& tip = page->ShortCutHint();
    if (SameKeyTipText(tip, typed)) {
      TWeak<TAdvPage> target = page;
      Hide(false);
      if (!IsAlive(alive)) return;
      if (target && target->TabEnabled() && target->TabVisible()) pager_.SetActivePage(target.Get());
      if (!IsAlive(alive)) return;
      if (TAdvPage* active = pager_.ActivePage()) EnterToolBarKeyTips(active);
      if (!IsAlive(alive)) return;
      matched = true;
      break;
    }
    if (!tip.empty()) {
      if (KeyTipStartsWith(tip, typed)) matched = true;
      else page->HideTabKeyTip();
    }
    if (const TShortCutHintWindow* w = page->TabKeyTip(); w && w->Visible()) ++shown;
  }
  // The application buttons are matched even after a page matched.
  for (const auto& handle : ApplicationButtons()) {
    TControl* button = handle.Get();
    if (!button) continue;
    const std::string tip = button->PublishedString("ShortCutHint");
    if (tip.empty()) continue;
    if (SameKeyTipText(tip, typed)) {
      if (button->Enabled()) {
        button->Invalidate();
        button->Click();
        if (!IsAlive(alive)) return;
      }
      Hide(false);
      if (!IsAlive(alive)) return;
      matched = true;
      break;
    }
    if (KeyTipStartsWith(tip, typed)) {
      matched = true;
    } else {
      button->Perform(CM_HINTSHOW, 1, 0);
      if (!IsAlive(alive)) return;
    }
  }
  if (shown == 0) {
    Hide(false);
    if (!IsAlive(alive)) return;
  }
  if (!matched) Beep();
}

void TPagerKeyTips::FocusChanged(const TControl* Focused) {
  bool inside = false;
  int depth = 0;
  for (const TControl* c = Focused; c && depth < kFocusDepth && !inside; c = c->Parent(), ++depth) inside = c == &pager_;
  if (inside) return;
  const auto alive = pager_.AliveToken();
  if (showing_) Hide(false);
  if (!IsAlive(alive)) return;
  if (TAdvPage* page = pager_.ActivePage(); page && page->ToolBarKeyTipsShowing()) page->HideToolBarKeyTips();
}
