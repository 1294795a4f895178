// The main window's list fill (snapshot, records, list items) and a full
// snapshot walk through TLinuxProcessProvider against a bare /proc walk,
// at the machine's own process count and at 2,000 processes.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SpawnedProcesses.h"
#include "TdlgMain.h"
#include "graphics/TGraphicsRuntime.h"
#include "host/THeadlessHost.h"
#include "os/TFakeShell.h"
#include "os/linux/TLinuxProcessProvider.h"
#include "picture/TJPEGImage.h"
#include "ui/TApplication.h"
#include "ui/TListBox.h"

namespace {

// The total of the crowded runs; their names and the reporter's lookups spell it as the literal
// 2000, so a change here must be matched there.
constexpr int CROWDED = 2000;

// Made by the first run with a positive total and kept until main resets it after all runs, so
// every later crowded run sees the same crowd.
std::unique_ptr<SpawnedProcesses> crowd;

// A total of 0 stands for the machine's own processes and spawns nothing; once a crowd exists, a
// call with another total changes nothing.
void ReachProcessCount(int Total) {
  if (Total > 0 && !crowd) crowd = std::make_unique<SpawnedProcesses>(Total);
}

// Each iteration takes a fresh snapshot, walks it with First then Next until Next reports no more,
// and closes its handle.
void ProviderWalk(benchmark::State& State, int Total) {
  ReachProcessCount(Total);
  TLinuxProcessProvider provider;
  size_t listed = 0;
  for (auto _ : State) {
    THandle snapshot = provider.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    TProcessEntry32 entry;
    entry.dwSize = sizeof entry;
    // Reset per walk so the counters give the last walk's count, not a sum over iterations.
    listed = 0;
    for (bool more = provider.Process32First(snapshot, entry); more;
         more = provider.Process32Next(snapshot, entry)) {
      benchmark::DoNotOptimize(entry);
      ++listed;
    }
    provider.CloseHandle(snapshot);
  }
  State.counters["processes"] = static_cast<double>(listed);
  // Items are processes listed, e.g. 1,000 iterations of a 2,050-process walk report 2,050,000.
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * listed));
}

// What the Refresh action does: a snapshot into the list box's items, one
// record each, on a window that is shown.
void ListFill(benchmark::State& State, int Total) {
  ReachProcessCount(Total);
  THeadlessHost host;
  TVirtualClock clock;
  TApplication app(host, clock);
  TLinuxProcessProvider provider;
  TFakeShell shell;
  // One provider serves both as the snapshot source and as the termination service.
  auto* form = app.CreateForm<TdlgMain>(TMainServices{provider, provider, shell});
  form->Show();
  for (auto _ : State) {
    form->FillProcessList();
    // Handled inside the timed loop so that whatever the fill leaves queued is timed with it and
    // does not pile up.
    app.ProcessMessages();
  }
  // The list box's count after the last fill.
  State.counters["processes"] = static_cast<double>(form->ListBox1->Count());
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * form->ListBox1->Count()));
}

// The walk's result kept unparsed: the whole stat text and the exe link's target.
struct TRawProcess {
  int Pid;
  std::string Stat;
  std::string Exe;
};

// The least a walk can do: list /proc, read each stat, read each exe link.
std::vector<TRawProcess> DirectWalk() {
  std::vector<TRawProcess> processes;
  DIR* proc = opendir("/proc");
  if (!proc) return processes;
  // Large enough for the longest name: 6 for "/proc/", up to 255 for the entry, 5 for "/stat" and
  // the terminator make 267.
  char path[300];
  // One read of at most 4096 bytes; a longer stat line is cut there.
  char stat[4096];
  char exe[4096];
  while (dirent* item = readdir(proc)) {
    // Only the first character is checked, which skips entries such as self.
    if (item->d_name[0] < '0' || item->d_name[0] > '9') continue;
    std::snprintf(path, sizeof path, "/proc/%s/stat", item->d_name);
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    // A process may end between readdir and open; it is skipped.
    if (fd < 0) continue;
    ssize_t statLength = read(fd, stat, sizeof stat);
    close(fd);
    if (statLength <= 0) continue;
    std::snprintf(path, sizeof path, "/proc/%s/exe", item->d_name);
    // readlink writes no terminator, so the returned length bounds the copy; when it fails the
    // process gets an empty exe.
    ssize_t exeLength = readlink(path, exe, sizeof exe);
    processes.push_back({std::atoi(item->d_name), std::string(stat, size_t(statLength)),
                         exeLength > 0 ? std::string(exe, size_t(exeLength)) : std::string()});
  }
  closedir(proc);
  return processes;
}

void BareWalk(benchmark::State& State, int Total) {
  ReachProcessCount(Total);
  size_t listed = 0;
  for (auto _ : State) {
    std::vector<TRawProcess> processes = DirectWalk();
    listed = processes.size();
    benchmark::DoNotOptimize(processes.data());
  }
  State.counters["processes"] = static_cast<double>(listed);
  State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * listed));
}

// The console report, followed by the provider's time over the bare walk's
// for each process count.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  TRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  // A later run with the same name replaces an earlier one; runs with errors are not kept.
  void ReportRuns(const std::vector<Run>& Runs) override {
    ConsoleReporter::ReportRuns(Runs);
    for (const Run& run : Runs) {
      bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
      if (!run.error_occurred && (run.run_type == Run::RT_Iteration || mean))
        times_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }

  // A count is skipped when its bare walk is missing or not positive, which keeps the division
  // away from zero; e.g. 1.8 ms over 0.6 ms prints 3.00.
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* count : {"machine", "2000"}) {
      auto bare = times_.find(std::string("BareWalk/") + count);
      if (bare == times_.end() || bare->second <= 0) continue;
      for (const char* name : {"ListFill", "ProviderWalk"}) {
        auto measured = times_.find(std::string(name) + "/" + count);
        if (measured != times_.end())
          std::printf("%s / BareWalk at %s processes: %.2f\n", name, count, measured->second / bare->second);
      }
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  TGraphicsRuntime graphics(argc, argv, true);
  RegisterJPEGImage();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Registered in this order so that both machine-count runs come before the
  // children are spawned.
  benchmark::RegisterBenchmark("ListFill/machine", ListFill, 0)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ProviderWalk/machine", ProviderWalk, 0)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BareWalk/machine", BareWalk, 0)->Unit(benchmark::kMicrosecond);
  // The first crowded run to start, so it is the one that spawns the crowd.
  benchmark::RegisterBenchmark("ListFill/2000", ListFill, CROWDED)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ProviderWalk/2000", ProviderWalk, CROWDED)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BareWalk/2000", BareWalk, CROWDED)->Unit(benchmark::kMicrosecond);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Freed after every run has reported and before the library shuts down.
  crowd.reset();
  benchmark::Shutdown();
  return 0;
}
