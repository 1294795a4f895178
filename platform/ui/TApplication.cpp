/*
 * Runs the program's message loop: each round pumps host events, then delivers posted messages and
 * due timers, then paints what is pending. Posted messages and timers carry an alive token of
 * their target and are dropped once it is gone. Components passed to ReleaseComponent are deleted
 * by rounds at loop depth 1 and by the destructor. loopDepth_ counts nested rounds through
 * LoopRound, so a nested loop run from inside a handler (a message box's) does not delete what its
 * caller may still be using. MessageBox goes to MessageBoxHook when set, else to a message form;
 * ShowException shows one message at a time.
 */
#include "TApplication.h"

#include <algorithm>

#include "TAction.h"
#include "TControl.h"
#include "TCustomForm.h"
#include "TMessageForm.h"
#include "core/Exceptions.h"

// Set by the constructor; the destructor clears it only while it still points at that application.
TApplication* Application = nullptr;

namespace {

// One loop round running for the length of a scope.
class LoopRound {
 public:
  // Raises the depth for the scope and lowers it again on every exit, including an exception.
  explicit LoopRound(int& Depth) : depth_(Depth) { ++depth_; }
  ~LoopRound() { --depth_; }
  LoopRound(const LoopRound&) = delete;
  LoopRound& operator=(const LoopRound&) = delete;

 private:
  int& depth_;
};

}  // namespace

struct TApplication::Timer {
  // Callback timers have ids from nextCallbackTimer_, so a null target is what tells them apart
  // from control timers.
  TControl* target = nullptr;  // nullptr for a callback timer
  std::weak_ptr<void> alive;
  uintptr_t id = 0;
  TTimerCallback callback;
  unsigned interval = 0;
  // Absolute time on clock_, in ms.
  int64_t due = 0;
  // Breaks ties between equal due times: it rises with every set and every tick, so the timer
  // scheduled earlier runs first.
  uint64_t seq = 0;
};

struct TApplication::Posted {
  TControl* target;
  std::weak_ptr<void> alive;
  uint32_t msg;
  intptr_t wparam, lparam;
};

TApplication::TApplication(IHost& Host, IClock& Clock)
    : TComponent(nullptr),
      host_(Host),
      clock_(Clock),
      windows_(Host),
      hints_(std::make_unique<THintController>(*this)) {
  // Host events go to the window manager from here on.
  Application = this;
  host_.SetListener(&windows_);
}

TApplication::~TApplication() {
  hints_.reset();
  // Forms and the rest go while the window manager is still here.
  FreeReleased();
  DestroyComponents();
  timers_.clear();
  // Detached after the components are gone, so the host cannot call into the window manager once
  // the application is destroyed.
  host_.SetListener(nullptr);
  if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(const std::string& Value) {
  if (title_ == Value) return;
  title_ = Value;
  TCustomForm* main = MainForm();
  // The host title changes only when the main form has a window and no caption of its own.
  if (main && main->HandleAllocated() && main->Text().empty()) host_.SetTitle(main->HostWindow(), title_);
}

void TApplication::SetHint(const std::string& Value) {
  if (hint_ == Value) return;
  hint_ = Value;
  // When set, OnHint takes the hint and no hint action is sent.
  if (OnHint) {
    OnHint(this);
    return;
  }
  // Lives on the stack: forms get its address through CM_ACTIONEXECUTE and must not keep it after
  // this call.
  THintAction action(nullptr);
  action.SetHint(Value);
  // The handler may free forms: each is asked through a weak handle.
  TWeak<TCustomForm> active = windows_.ActiveForm();
  TWeak<TCustomForm> main = MainForm();
  // A nonzero result means the active form took the action, and the main form is not asked.
  if (TCustomForm* form = active.Get(); form && form->Perform(CM_ACTIONEXECUTE, 0, reinterpret_cast<intptr_t>(&action)))
    return;
  // The main form is asked as well, unless it is the active form and was asked already.
  if (TCustomForm* form = main.Get(); form && !(active == form))
    form->Perform(CM_ACTIONEXECUTE, 0, reinterpret_cast<intptr_t>(&action));
}

void TApplication::SetIcon(std::span<const uint8_t> Image) {
  // The stored copy goes to every form that has a window; top-level controls that are not forms
  // are skipped.
  icon_.assign(Image.begin(), Image.end());
  for (TWinControl* top : windows_.TopLevels())
    if (dynamic_cast<TCustomForm*>(top) && top->HandleAllocated()) host_.SetIcon(top->HostWindow(), icon_);
}

// MainForm is read again after Show because a handler may have changed or freed it.
void TApplication::Run() {
  if (TCustomForm* main = MainForm())
    Guarded([&] {
      main->Show();
      if (TCustomForm* shown = MainForm()) windows_.ActivateForm(shown);
    });
  while (!terminated_) HandleMessage();
}

// Host events first, then posted messages, then timers, then painting.
void TApplication::RunRound(int TimeoutMs) {
  host_.ProcessEvents(TimeoutMs);
  DeliverPosted();
  while (RunDueTimer(clock_.NowMs())) DeliverPosted();
  windows_.PaintPending();
}

// Runs one round without waiting; called from a handler, the depth is 2 or more, so released
// components are not deleted here.
void TApplication::ProcessMessages() {
  LoopRound round(loopDepth_);
  RunRound(0);
}

// Like a round, but without asking the host for events.
void TApplication::ProcessPending() {
  LoopRound round(loopDepth_);
  DeliverPosted();
  while (RunDueTimer(clock_.NowMs())) DeliverPosted();
  windows_.PaintPending();
}

// A first round without waiting, then a second that waits at most until the next timer is due: a
// timer due at 1500 with now 1200 gives 300 ms, an overdue one gives 0, and the wait is capped at
// 2^30; with no timer, -1 is passed.
void TApplication::HandleMessage() {
  LoopRound round(loopDepth_);
  RunRound(0);
  if (terminated_) return;
  int64_t next = NextTimerDue();
  int timeout = next < 0 ? -1 : static_cast<int>(std::clamp<int64_t>(next - clock_.NowMs(), 0, 1 << 30));
  // Skips the wait when posted messages remain, or when the outermost loop still has components to
  // delete.
  if (!posted_.empty() || (loopDepth_ == 1 && !released_.empty())) timeout = 0;
  RunRound(timeout);
}

void TApplication::PostMessage(TControl* Target, uint32_t Msg, intptr_t WParam, intptr_t LParam) {
  // The alive token is taken now, so the message is dropped if its target is freed before
  // delivery.
  if (!Target) return;
  posted_.push_back({Target, Target->AliveToken(), Msg, WParam, LParam});
}

void TApplication::ReleaseComponent(TComponent* Component) {
  if (Component) released_.push_back(Component);
}

void TApplication::DeliverPosted() {
  const bool outermost = loopDepth_ == 1;
  // Repeats because handlers post more messages; released components are deleted after each batch
  // only at depth 1.
  while (!posted_.empty() || (outermost && !released_.empty())) {
    std::vector<Posted> batch;
    // Messages posted while this batch runs go into the emptied posted_ and wait for the next
    // pass, so the vector being walked never grows.
    batch.swap(posted_);
    for (Posted& p : batch)
      if (IsAlive(p.alive)) Guarded([&] { p.target->Perform(p.msg, p.wparam, p.lparam); });
    if (outermost) FreeReleased();
  }
}

void TApplication::FreeReleased() {
  while (!released_.empty()) {
    std::vector<TWeak<TComponent>> batch;
    batch.swap(released_);
    // One may free another (a form its controls): that one reads nullptr.
    for (const TWeak<TComponent>& c : batch) delete c.Get();
  }
}

void TApplication::SetTimer(TControl* Target, uintptr_t Id, unsigned Interval) {
  if (!Target) return;
  // Intervals below USER_TIMER_MINIMUM are raised to it.
  Interval = std::max(USER_TIMER_MINIMUM, Interval);
  // The same target and id reschedule the existing timer from now instead of adding a second one.
  for (Timer& t : timers_)
    if (t.target == Target && t.id == Id) {
      t.interval = Interval;
      t.due = clock_.NowMs() + Interval;
      t.seq = ++timerSeq_;
      return;
    }
  timers_.push_back({Target, Target->AliveToken(), Id, nullptr, Interval, clock_.NowMs() + Interval, ++timerSeq_});
}

void TApplication::KillTimer(TControl* Target, uintptr_t Id) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [&](const Timer& t) { return t.target == Target && t.id == Id; }),
                timers_.end());
}

void TApplication::KillTimers(TControl* Target) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.target == Target; }),
                timers_.end());
}

bool TApplication::TimerActive(const TControl* Target, uintptr_t Id) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.target == Target && t.id == Id; });
}

uintptr_t TApplication::StartTimer(unsigned Interval, TTimerCallback Callback, std::weak_ptr<void> Alive) {
  // Returns the new id, which StopTimer takes.
  uintptr_t id = nextCallbackTimer_++;
  Interval = std::max(USER_TIMER_MINIMUM, Interval);
  timers_.push_back({nullptr, std::move(Alive), id, std::move(Callback), Interval, clock_.NowMs() + Interval,
                     ++timerSeq_});
  return id;
}

void TApplication::StopTimer(uintptr_t Id) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [&](const Timer& t) { return !t.target && t.id == Id; }),
                timers_.end());
}

// The earliest due time of all timers, or -1 when there are none.
int64_t TApplication::NextTimerDue() const {
  int64_t next = -1;
  for (const Timer& t : timers_)
    if (next < 0 || t.due < next) next = t.due;
  return next;
}

// Runs at most one timer per call: the one with the earliest due time up to Until, ties broken by
// the lower seq. True tells the caller to call again, also when a timer with a gone target was
// only erased.
bool TApplication::RunDueTimer(int64_t Until) {
  auto best = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (it->due > Until) continue;
    if (best == timers_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)) best = it;
  }
  if (best == timers_.end()) return false;
  if (!IsAlive(best->alive)) {
    timers_.erase(best);
    return true;
  }
  // With the virtual clock, time jumps to the timer's due time, so its handler sees the time it
  // was scheduled for.
  if (auto* vc = dynamic_cast<TVirtualClock*>(&clock_); vc && best->due > vc->NowMs()) vc->Set(best->due);
  int64_t now = clock_.NowMs();
  // The next tick follows the previous one; a loop that fell behind does
  // not run a burst of ticks to catch up.
  best->due = best->due + best->interval > now ? best->due + best->interval : now + best->interval;
  best->seq = ++timerSeq_;
  // Copied out because the handler may set or kill timers, which can reallocate timers_ and
  // invalidate best.
  TControl* target = best->target;
  uintptr_t id = best->id;
  TTimerCallback callback = best->callback;
  Guarded([&] {
    if (target) target->Perform(WM_TIMER, static_cast<intptr_t>(id));
    else if (callback) callback();
  });
  return true;
}

// Works only with the virtual clock: runs each timer due up to now plus Ms in order, moving the
// clock to each timer's due time, and ends at until.
void TApplication::AdvanceTime(int64_t Ms) {
  auto* vc = dynamic_cast<TVirtualClock*>(&clock_);
  if (!vc) throw EPlatformError("AdvanceTime needs the virtual clock");
  LoopRound round(loopDepth_);
  int64_t until = vc->NowMs() + Ms;
  DeliverPosted();
  while (RunDueTimer(until)) DeliverPosted();
  // A nested loop (a message box's) may have moved time on further.
  vc->Set(std::max(until, vc->NowMs()));
  windows_.PaintPending();
}

void TApplication::HandleException(const std::exception& E) {
  if (OnException) {
    OnException(this, E);
    return;
  }
  ShowException(E);
}

void TApplication::ShowException(const std::exception& E) {
  std::string msg = E.what();
  // Adds a full stop when the last character's code is above '.': "Disk full" becomes "Disk
  // full.", while text ending in '.' is left as it is.
  if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
  // A message that is already on screen (another failure during its box) is not shown a second
  // time.
  if (std::find(failuresShown_.begin(), failuresShown_.end(), msg) != failuresShown_.end()) return;
  failuresShown_.push_back(msg);
  // The entry is removed on every exit, so the same message can be shown again once its box has
  // closed.
  struct TShown {
    std::vector<std::string>& Shown;
    ~TShown() { Shown.pop_back(); }
  } shown{failuresShown_};
  MessageBox(msg, title_, MB_OK | MB_ICONERROR);
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
  // When set, the hook answers in place of the message form.
  if (MessageBoxHook) return MessageBoxHook(Text, Caption, Flags);
  return ShowMessageForm(Text, Caption, Flags);
}

void TApplication::Minimize() {
  // A form's handlers may free other forms.
  std::vector<TWeak<TCustomForm>> forms;
  // Collects the showing forms as weak handles first, and any that a handler frees is then
  // skipped.
  for (TWinControl* top : windows_.TopLevels())
    if (auto* form = dynamic_cast<TCustomForm*>(top); form && form->Showing()) forms.emplace_back(form);
  for (const TWeak<TCustomForm>& form : forms)
    if (form) form->SetWindowState(wsMinimized);
}
