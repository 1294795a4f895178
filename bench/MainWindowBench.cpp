// One paint of the whole main window (574 x 575) with a list of 100
// processes, every control repainted, beside a plain fill of the same
// size in the same run, on a screen of 96 dpi and of twice that; one paint of the pager's band alone; and the
// window made, shown and painted for the first time, as at start-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "PlainFill.h"
#include "TdlgMain.h"
#include "host/THeadlessHost.h"
#include "os/TFakeProcessSnapshotService.h"
#include "os/TFakeProcessTermination.h"
#include "os/TFakeShell.h"
#include "pager/TAdvToolBarPager.h"
#include "picture/TJPEGImage.h"
#include "ui/TApplication.h"

namespace {

// Marks every windowed control of the tree for repainting.
void InvalidateAll(TWinControl* w) {
  w->Invalidate();
  for (int i = 0; i < w->ControlCount(); ++i)
    if (auto* child = dynamic_cast<TWinControl*>(w->Controls(i))) InvalidateAll(child);
}

// The main window on a headless desktop with 100 processes listed.
struct MainWindow {
  THeadlessHost host;
  TVirtualClock clock;
  std::unique_ptr<TApplication> owned;
  TApplication& app;
  TFakeProcessSnapshotService snapshots;
  TFakeProcessTermination termination;
  TFakeShell shell;
  TdlgMain* form = nullptr;

  // Ratio: the screen's device pixels per layout pixel.
  explicit MainWindow(double Ratio = 1) : owned(MadeOn(host, clock, Ratio)), app(*owned) {
    for (uint32_t pid = 1; pid <= 100; ++pid)
      snapshots.Entries.push_back(
          TFakeProcessSnapshotService::MakeEntry(pid, 1, "/usr/bin/process-" + std::to_string(pid)));
    form = app.CreateForm<TdlgMain>(TMainServices{snapshots, termination, shell});
    form->Show();
    app.ProcessMessages();
  }
  static std::unique_ptr<TApplication> MadeOn(THeadlessHost& Host, TVirtualClock& Clock, double Ratio) {
    Host.SetDevicePixelRatio(Ratio);
    return std::make_unique<TApplication>(Host, Clock);
  }
};

using Clock = std::chrono::steady_clock;

// Range 0: the device pixel ratio in percent.
void PaintMainWindow(benchmark::State& State) {
  RegisterJPEGImage();
  {
    MainWindow w(State.range(0) / 100.0);
    double paintNs = 0;
    for (auto _ : State) {
      const auto start = Clock::now();
      InvalidateAll(w.form);
      w.app.Windows().PaintWindow(w.form);
      paintNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    const double fillNs = PlainFillNs(w.form->Width(), w.form->Height());
    State.counters["vs_plain_fill"] = paintNs / State.iterations() / fillNs;
    State.counters["plain_fill_us"] = fillNs / 1000;
  }
  UnregisterJPEGImage();
}
BENCHMARK(PaintMainWindow)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The pager's band alone: the caption bar and its buttons.
void PaintPager(benchmark::State& State) {
  RegisterJPEGImage();
  {
    MainWindow w;
    for (auto _ : State) {
      InvalidateAll(w.form->AdvToolBarPager1);
      w.app.Windows().PaintWindow(w.form);
    }
  }
  UnregisterJPEGImage();
}
BENCHMARK(PaintPager)->Unit(benchmark::kMicrosecond);

// The window as the program's start makes it: created with its layout,
// shown, its list filled and its first frame painted; then freed.
void CreateMainWindow(benchmark::State& State) {
  RegisterJPEGImage();
  for (auto _ : State) {
    MainWindow w;
    benchmark::DoNotOptimize(w.form);
  }
  UnregisterJPEGImage();
}
BENCHMARK(CreateMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
