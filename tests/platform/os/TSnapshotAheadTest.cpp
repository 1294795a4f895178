// The first snapshot is walked on another thread while the caller goes on,
// and handed to the first call for it; anything else asked first lets it
// go, so the provider answers as if it had never been taken.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "os/TSnapshotAhead.h"

namespace {

// Records each call it gets (in its own list, or one that outlives it),
// and the thread of each snapshot.
class TRecordingProvider : public IProcessProvider {
 public:
  TRecordingProvider() = default;
  explicit TRecordingProvider(std::vector<std::string>& Log) : log_(&Log) {}
  std::vector<std::string> calls;
  std::vector<std::thread::id> snapshotThreads;
  std::shared_future<void> release;  // a snapshot waits for it, when set
  bool failSnapshots = false;
  THandle next = 1;

  THandle CreateToolhelp32Snapshot(uint32_t, uint32_t) override {
    if (release.valid()) released = release.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    snapshotThreads.push_back(std::this_thread::get_id());
    Log().push_back("snapshot " + std::to_string(next));
    if (failSnapshots) throw std::runtime_error("no /proc");
    return next++;
  }
  bool Process32First(THandle, TProcessEntry32&) override { return Call("first"); }
  bool Process32Next(THandle, TProcessEntry32&) override { return Call("next"); }
  THandle OpenProcess(uint32_t, bool, uint32_t) override { return Call("open"); }
  bool TerminateProcess(THandle, uint32_t) override { return Call("terminate"); }
  uint32_t WaitForSingleObject(THandle, uint32_t) override { return Call("wait"); }
  bool CloseHandle(THandle h) override { return Call("close " + std::to_string(h)); }
  uint32_t GetLastError() const override { return 7; }
  bool released = false;

 private:
  std::vector<std::string>& Log() { return log_ ? *log_ : calls; }
  bool Call(const std::string& What) {
    Log().push_back(What);
    return true;
  }
  std::vector<std::string>* log_ = nullptr;
};

TEST(TSnapshotAhead, TakesTheFirstSnapshotOnAnotherThreadWhileTheCallerGoesOn) {
  auto owned = std::make_unique<TRecordingProvider>();
  TRecordingProvider& provider = *owned;
  std::promise<void> go;
  provider.release = go.get_future().share();
  TSnapshotAhead ahead(std::move(owned));
  go.set_value();  // a walk made while the provider was made waited for this in vain
  EXPECT_EQ(ahead.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0), 1u);
  EXPECT_TRUE(provider.released);
  EXPECT_EQ(ahead.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0), 2u);
  ASSERT_EQ(provider.snapshotThreads.size(), 2u);
  EXPECT_NE(provider.snapshotThreads[0], std::this_thread::get_id());
  EXPECT_EQ(provider.snapshotThreads[1], std::this_thread::get_id());
  EXPECT_EQ(ahead.GetLastError(), 7u);
}

TEST(TSnapshotAhead, AnythingElseAskedFirstLetsTheSnapshotGo) {
  struct Case {
    const char* name;
    void (*first)(TSnapshotAhead&);
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"a snapshot of one process's modules",
       [](TSnapshotAhead& a) { a.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 42); },
       {"snapshot 1", "close 1", "snapshot 2"}},
      {"a process opened", [](TSnapshotAhead& a) { a.OpenProcess(1, false, 42); },
       {"snapshot 1", "close 1", "open"}},
      {"a handle closed", [](TSnapshotAhead& a) { a.CloseHandle(9); }, {"snapshot 1", "close 1", "close 9"}},
      {"nothing (the provider ends)", [](TSnapshotAhead&) {}, {"snapshot 1", "close 1"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> calls;
    {
      TSnapshotAhead ahead(std::make_unique<TRecordingProvider>(calls));
      c.first(ahead);
    }
    EXPECT_EQ(calls, c.calls) << c.name;
  }
}

TEST(TSnapshotAhead, TheFirstCallGetsTheFailureOfTheSnapshotTakenAhead) {
  auto owned = std::make_unique<TRecordingProvider>();
  owned->failSnapshots = true;
  TSnapshotAhead ahead(std::move(owned));
  EXPECT_THROW(ahead.CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0), std::runtime_error);
  // Unasked for, a failed one is let go without a word.
  auto unused = std::make_unique<TRecordingProvider>();
  unused->failSnapshots = true;
  EXPECT_NO_THROW(TSnapshotAhead{std::move(unused)});
}

}  // namespace
