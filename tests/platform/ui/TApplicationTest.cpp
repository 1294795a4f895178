// Timers on the virtual clock, posted messages, released forms, the main
// form, and failures that reach the loop.
#include <gtest/gtest.h>

#include <functional>

#include "core/Exceptions.h"
#include "desktop/HeadlessDesktop.h"
#include "ui/TButton.h"
#include "ui/TCustomForm.h"
#include "ui/TLabel.h"
#include "ui/TMessageForm.h"

namespace {

// Records each WM_TIMER as a pair of its WParam (the timer id) and the virtual time it arrived,
// then runs onTick; every other message goes on to TControl::WndProc.
class Ticker : public TControl {
 public:
  using TControl::TControl;
  std::vector<std::pair<uintptr_t, int64_t>> ticks;
  // Runs after the tick is recorded, so a handler that throws or re-sets the timer still leaves
  // its tick in ticks.
  std::function<void()> onTick;
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_TIMER) {
      ticks.push_back({static_cast<uintptr_t>(m.WParam), Application->Now()});
      if (onTick) onTick();
      // The timer message stops here and never reaches TControl::WndProc.
      return;
    }
    TControl::WndProc(m);
  }
};

}  // namespace

// Timer 1 every 30 ms and timer 2 every 50 ms over 100 ms: timer 1 fires at 30, 60 and 90, timer 2
// at 50 and 100, and the ticks come in time order.
TEST(Timers, FireAtTheirOwnTimesInOrderAndStopWhenKilled) {
  HeadlessDesktop desk;
  auto* t = new Ticker(&desk.App());
  int64_t start = desk.App().Now();
  desk.App().SetTimer(t, 1, 30);
  desk.App().SetTimer(t, 2, 50);
  desk.Advance(100);
  std::vector<std::pair<uintptr_t, int64_t>> expected = {
      {1, start + 30}, {2, start + 50}, {1, start + 60}, {1, start + 90}, {2, start + 100}};
  EXPECT_EQ(t->ticks, expected);
  desk.App().KillTimer(t, 1);
  t->ticks.clear();
  desk.Advance(100);
  // With timer 1 killed, only timer 2 is left; over the next 100 ms it fires at start+150 and
  // start+200.
  EXPECT_EQ(t->ticks.size(), 2u);
}

TEST(Timers, ResettingChangesTheIntervalFromNowAndAFreedTargetIsForgotten) {
  HeadlessDesktop desk;
  auto* t = new Ticker(&desk.App());
  int64_t start = desk.App().Now();
  desk.App().SetTimer(t, 1, 400);
  // Each tick sets timer 1 again with 100 ms, and the new interval counts from that tick: the
  // first tick is at 400, then 500 and 600.
  t->onTick = [&] { desk.App().SetTimer(t, 1, 100); };
  desk.Advance(600);
  ASSERT_EQ(t->ticks.size(), 3u);
  EXPECT_EQ(t->ticks[0].second, start + 400);
  EXPECT_EQ(t->ticks[1].second, start + 500);
  EXPECT_EQ(t->ticks[2].second, start + 600);
  delete t;
  desk.Advance(1000);  // no tick reaches the freed control
}

// Intervals of 1 and 0 ms act as 10 ms, so they fire at 10 and 20 ms. The 10 ms timer fires at the
// same times, and the 11 ms timer fires at 11 and 22.
TEST(Timers, IntervalsUnderTenMillisecondsRunEveryTenMilliseconds) {
  HeadlessDesktop desk;
  auto* t = new Ticker(&desk.App());
  int64_t start = desk.App().Now();
  std::vector<int64_t> callbackTicks;
  desk.App().SetTimer(t, 1, 1);
  desk.App().SetTimer(t, 2, 0);
  desk.App().SetTimer(t, 3, 10);
  desk.App().SetTimer(t, 4, 11);
  // A callback timer bound to t's alive token; its 3 ms interval is raised to 10 ms in the same
  // way, giving start+10 and start+20.
  desk.App().StartTimer(3, [&] { callbackTicks.push_back(desk.App().Now()); }, t->AliveToken());
  desk.Advance(22);
  // Timers due at the same moment arrive in the order they were set: ids 1, 2, 3 at start+10.
  std::vector<std::pair<uintptr_t, int64_t>> expected = {
      {1, start + 10}, {2, start + 10}, {3, start + 10}, {4, start + 11},
      {1, start + 20}, {2, start + 20}, {3, start + 20}, {4, start + 22}};
  EXPECT_EQ(t->ticks, expected);
  EXPECT_EQ(callbackTicks, (std::vector<int64_t>{start + 10, start + 20}));
}

// Guarded catches the EPlatformError and shows one error box titled with the application title. A
// text that ends in neither '.' nor '!' gets a full stop, and an empty text stays empty.
TEST(Failures, ReachTheLoopAsAnErrorBoxWithAFullStopRule) {
  HeadlessDesktop desk;
  desk.App().SetTitle("Morvane");
  struct Case { const char* raised; const char* shown; };
  const Case cases[] = {
      {"Could not allocate memory for image", "Could not allocate memory for image."},
      {"Done.", "Done."},
      {"Wait!", "Wait!"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so every case must add exactly one box.
    desk.ClearMessages();
    desk.App().Guarded([&] { throw EPlatformError(c.raised); });
    ASSERT_EQ(desk.Messages().size(), 1u);
    EXPECT_EQ(desk.Messages()[0].Text, c.shown);
    EXPECT_EQ(desk.Messages()[0].Caption, "Morvane");
    EXPECT_TRUE(desk.Messages()[0].Flags & MB_ICONERROR);
  }
}

// Both timers run every 10 ms. In 30 ms the bad one throws three times, and each throw shows its
// own box while the good one still ticks three times.
TEST(Failures, ATimerHandlerThatRaisesDoesNotStopTheOtherTimers) {
  HeadlessDesktop desk;
  auto* bad = new Ticker(&desk.App());
  auto* good = new Ticker(&desk.App());
  bad->onTick = [] { throw EPlatformError("tick failed"); };
  desk.App().SetTimer(bad, 1, 10);
  desk.App().SetTimer(good, 1, 10);
  desk.Advance(30);
  EXPECT_EQ(good->ticks.size(), 3u);
  EXPECT_EQ(desk.Messages().size(), 3u);
}

// A failure that comes back each time the error box's own loop runs the
// timers (a paint or a fade that fails on every frame) shows one box, not
// a box inside a box without end; another failure still shows its own.
TEST(Failures, TheSameFailureAgainWhileItsBoxIsUpShowsNoSecondBox) {
  HeadlessDesktop desk;
  auto* ticker = new Ticker(&desk.App());
  const char* raised = "tick failed";
  ticker->onTick = [&] { throw EPlatformError(raised); };
  desk.App().SetTimer(ticker, 1, 10);
  std::vector<std::string> boxes;
  // Stands in for the error box. Advancing the clock from inside it runs the timers again, so the
  // same failure is raised again while its box is still up.
  desk.App().MessageBoxHook = [&](const std::string& Text, const std::string&, int) {
    boxes.push_back(Text);
    // The box's loop runs the timers while it is up; the bound keeps a
    // regression from recursing without end.
    if (boxes.size() < 5) desk.Advance(30);
    return IDOK;
  };
  desk.Advance(10);
  // The nested failures with the same text while "tick failed." is up add no box.
  EXPECT_EQ(boxes, (std::vector<std::string>{"tick failed."}));

  boxes.clear();
  ticker->onTick = [&] {
    // The first failure, raised with no box up, is "first". Inside its box every later tick raises
    // "second". That different text shows its own box, and its repeats add none.
    raised = boxes.empty() ? "first" : "second";
    throw EPlatformError(raised);
  };
  desk.Advance(10);
  EXPECT_EQ(boxes, (std::vector<std::string>{"first.", "second."}));
  // Once the box is gone the failure shows again.
  boxes.clear();
  ticker->onTick = [] { throw EPlatformError("again"); };
  // This hook does not advance, so each box closes before the next tick fires.
  desk.App().MessageBoxHook = [&](const std::string& Text, const std::string&, int) {
    boxes.push_back(Text);
    return IDOK;
  };
  // Two ticks at 10 ms each; each failure shows once its earlier box is gone.
  desk.Advance(20);
  EXPECT_EQ(boxes, (std::vector<std::string>{"again.", "again."}));
}

// PostMessage only queues the message. Nothing arrives until the next round of the loop, and the
// queued message for the freed b is dropped.
TEST(PostedMessages, ArriveInTheNextRoundUnlessTheTargetIsGone) {
  HeadlessDesktop desk;
  auto* a = new Ticker(&desk.App());
  auto* b = new Ticker(&desk.App());
  desk.App().PostMessage(a, WM_TIMER, 7);
  desk.App().PostMessage(b, WM_TIMER, 8);
  delete b;
  EXPECT_TRUE(a->ticks.empty());
  desk.Paint();
  ASSERT_EQ(a->ticks.size(), 1u);
  EXPECT_EQ(a->ticks[0].first, 7u);
}

// While the desktop runs a loop of its own (a window moved or sized, its
// system menu), the program's posted messages and timers go on.
TEST(ModalLoops, TheDesktopsOwnLoopRunsPostedMessagesAndDueTimers) {
  HeadlessDesktop desk;
  auto* t = new Ticker(&desk.App());
  const int64_t start = desk.App().Now();
  desk.App().SetTimer(t, 1, 30);
  desk.App().PostMessage(t, WM_TIMER, 7);
  // The clock is set directly rather than advanced, so only the desktop's modal loop can deliver
  // the message and run the timer.
  desk.Clock().Set(start + 30);
  desk.App().Windows().HostModalLoop(0);
  // The posted message arrives before the timer that is due at the same moment.
  EXPECT_EQ(t->ticks, (std::vector<std::pair<uintptr_t, int64_t>>{{7, start + 30}, {1, start + 30}}));
}

TEST(MessageForm, ShowsTheTextModallyAndClosesOnOk) {
  HeadlessDesktop desk;
  // With no hook, MessageBox shows a real TMessageForm. OnIdle then plays the user: it reads the
  // form and presses Enter.
  desk.App().MessageBoxHook = nullptr;
  auto* main = desk.App().CreateForm<TForm>();
  main->Show();
  std::string seenText, seenCaption;
  desk.Host().OnIdle = [&] {
    auto* box = dynamic_cast<TMessageForm*>(desk.App().Windows().ActiveForm());
    ASSERT_NE(box, nullptr);
    seenText = box->Message()->Caption();
    seenCaption = box->Caption();
    desk.Key(VK_RETURN, U"\r");
  };
  EXPECT_EQ(desk.App().MessageBox("Failed:  Returned Error: 1", "Morvane", MB_OK), IDOK);
  EXPECT_EQ(seenText, "Failed:  Returned Error: 1");
  EXPECT_EQ(seenCaption, "Morvane");
  // Activation goes back to the main form after the box closes.
  EXPECT_EQ(desk.App().Windows().ActiveForm(), main);
}

TEST(ReleasedForms, AWindowProcHookReadsItsFormAfterTheReleaseIsHandled) {
  HeadlessDesktop desk;
  auto* form = new TForm(&desk.App());
  form->SetCaption("Released");
  std::string seen;
  // The hook calls the earlier WindowProc first, so CM_RELEASE is handled before the caption is
  // read.
  auto previous = form->WindowProc;
  form->WindowProc = [&seen, previous, form](TMessage& m) {
    previous(m);
    if (m.Msg == CM_RELEASE) seen = form->Caption();
  };
  auto alive = form->AliveToken();
  form->Release();
  desk.Paint();
  // The form could still be read after its own CM_RELEASE handler. The freeing only happens once
  // that dispatch has returned.
  EXPECT_EQ(seen, "Released");
  EXPECT_FALSE(IsAlive(alive));
}

TEST(ReleasedForms, AreFreedByEveryWayTheTestDesktopPumpsMessages) {
  struct Pump {
    const char* name;
    std::function<void(HeadlessDesktop&)> run;
  };
  const Pump pumps[] = {
      {"Paint", [](HeadlessDesktop& d) { d.Paint(); }},
      {"Advance", [](HeadlessDesktop& d) { d.Advance(10); }},
  };
  for (const Pump& p : pumps) {
    SCOPED_TRACE(p.name);
    HeadlessDesktop desk;
    auto* form = new TForm(&desk.App());
    form->Show();
    auto alive = form->AliveToken();
    form->Release();
    // Release only queues the freeing; the form lives until a pump runs.
    EXPECT_TRUE(IsAlive(alive));
    p.run(desk);
    EXPECT_FALSE(IsAlive(alive));
  }
}

// The nested ProcessMessages runs while a handler inside the released form is still running. The
// form survives that loop and is freed only by the outer round.
TEST(ReleasedForms, ANestedLoopLeavesAFormWhoseHandlerIsRunning) {
  HeadlessDesktop desk;
  auto* form = new TForm(&desk.App());
  form->SetCaption("Busy");
  // Owned and parented by the form, so it is freed along with it.
  auto* t = new Ticker(form);
  t->SetParent(form);
  std::string seen;
  t->onTick = [&] {
    form->Release();
    desk.App().ProcessMessages();
    seen = form->Caption();
  };
  auto alive = form->AliveToken();
  desk.App().PostMessage(t, WM_TIMER, 1);
  desk.Paint();
  EXPECT_EQ(seen, "Busy");
  EXPECT_FALSE(IsAlive(alive));
}

TEST(MainForm, AFreedMainFormIsForgotten) {
  HeadlessDesktop desk;
  auto* main = desk.App().CreateForm<TForm>();
  main->Show();
  delete main;
  // Freeing the main form ends the application and clears MainForm.
  EXPECT_TRUE(desk.App().Terminated());
  EXPECT_EQ(desk.App().MainForm(), nullptr);
  desk.App().SetTitle("Renamed");  // reads no freed form
}
