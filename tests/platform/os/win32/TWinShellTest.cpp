// Opening through the shell: what ShellExecuteW is handed, where a bare
// name is looked for, and a real open of a program the test then ends.
#include "os/win32/TWinShell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Victim.h"
#include "core/win32/WindowsApi.h"

namespace fs = std::filesystem;

namespace {

struct TOpen {
  std::wstring Verb;
  std::wstring File;
  bool HasParameters;
  std::optional<std::wstring> Directory;
  int ShowCmd;
  bool operator==(const TOpen&) const = default;
};

// A shell whose opener records what ShellExecuteW would be handed.
struct TRecordingShell {
  std::vector<TOpen> Opens;
  TWinShell Shell;

  explicit TRecordingShell(std::vector<std::wstring> Folders = {})
      : Shell(std::move(Folders),
              [this](const wchar_t* Verb, const wchar_t* File, const wchar_t* Parameters,
                     const wchar_t* Directory, int ShowCmd) {
                Opens.push_back({Verb, File, Parameters != nullptr,
                                 Directory ? std::optional<std::wstring>(Directory) : std::nullopt,
                                 ShowCmd});
              }) {}
};

std::string Utf8(const fs::path& Path) {
  const std::u8string text = Path.u8string();
  return std::string(text.begin(), text.end());
}

// A folder of the test's own, removed afterwards.
struct TScratchFolder {
  fs::path Root =
      fs::temp_directory_path() / (L"morvane-shell-" + std::to_wstring(GetCurrentProcessId()));
  TScratchFolder() { fs::create_directories(Root); }
  ~TScratchFolder() {
    std::error_code ignored;
    fs::remove_all(Root, ignored);
  }
};

// The file is the one thing opened: no parameters reach the shell, whatever
// the caller passes, and the name keeps every character.
TEST(WinShell, HandsTheFileAloneToTheShell) {
  TRecordingShell recorder;
  const struct {
    std::string File;
    std::wstring Expected;
  } cases[] = {
      {"https://example.org/a b?c=1&d=2", L"https://example.org/a b?c=1&d=2"},
      {"a & b | c \"d\" %PATH% ^e", L"a & b | c \"d\" %PATH% ^e"},
      {"caf\xc3\xa9 \xe5\x8f\x97.txt", L"caf\u00e9 \u53d7.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    recorder.Opens.clear();
    recorder.Shell.ShellExecute("open", c.File, "/x injected", "", SW_SHOWNORMAL);
    EXPECT_EQ(recorder.Opens,
              (std::vector<TOpen>{{L"open", c.Expected, false, std::nullopt, SW_SHOWNORMAL}}));
  }
  recorder.Opens.clear();
  recorder.Shell.ShellExecute("open", "morvane.chm", "", "C:\\help", SW_SHOWMAXIMIZED);
  EXPECT_EQ(recorder.Opens,
            (std::vector<TOpen>{{L"open", L"morvane.chm", false, L"C:\\help", SW_SHOWMAXIMIZED}}));
}

TEST(WinShell, OnlyTheOpenVerbOpens) {
  const std::pair<const char*, bool> cases[] = {{"open", true},    {"OPEN", true},
                                                {"", true},        {"print", false},
                                                {"opened", false}, {"runas", false}};
  for (const auto& [verb, opens] : cases) {
    SCOPED_TRACE(verb);
    TRecordingShell recorder;
    recorder.Shell.ShellExecute(verb, "x.txt", "", "", SW_SHOWNORMAL);
    EXPECT_EQ(recorder.Opens.size(), opens ? 1u : 0u);
  }
  TRecordingShell recorder;
  recorder.Shell.ShellExecute("open", "", "", "", SW_SHOWNORMAL);
  EXPECT_TRUE(recorder.Opens.empty());
}

// The help file opens by its bare name wherever the program was started
// from: from the starting folder when it is there, else from the program's
// own folders.
TEST(WinShell, ABareNameMissingHereIsTakenFromTheProgramsFolders) {
  TScratchFolder scratch;
  const fs::path root = scratch.Root;
  for (const wchar_t* dir : {L"start", L"first", L"second"}) fs::create_directory(root / dir);
  std::ofstream(root / L"second" / L"help.chm") << "help";
  std::ofstream(root / L"second" / L"other") << "x";
  TRecordingShell recorder({(root / L"first").wstring(), (root / L"second").wstring()});
  const std::string start = Utf8(root / L"start");

  const struct {
    const char* Name;
    std::string File;
    std::wstring Expected;
  } cases[] = {
      {"found in a program folder", "help.chm", (root / L"second" / L"help.chm").wstring()},
      {"found nowhere", "absent.chm", L"absent.chm"},
      {"not a bare name", "sub\\other", L"sub\\other"},
      {"not a bare name either", "C:other", L"C:other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    recorder.Opens.clear();
    recorder.Shell.ShellExecute("open", c.File, "", start, SW_SHOWMAXIMIZED);
    ASSERT_EQ(recorder.Opens.size(), 1u);
    EXPECT_EQ(recorder.Opens[0].File, c.Expected);
  }

  std::ofstream(root / L"start" / L"help.chm") << "a local copy";
  recorder.Opens.clear();
  recorder.Shell.ShellExecute("open", "help.chm", "", start, SW_SHOWMAXIMIZED);
  ASSERT_EQ(recorder.Opens.size(), 1u);
  EXPECT_EQ(recorder.Opens[0].File, L"help.chm");
}

TEST(WinShell, TheProgramsFolderIsItsExecutables) {
  EXPECT_EQ(TWinShell::ProgramFolders(),
            std::vector<std::wstring>{TVictim::ProgramFolder().wstring()});
}

// The processes that this test program started from ExeName and that run
// still, found without the provider, so that they are ended whatever the
// code under test did.
class TChildrenByName {
 public:
  explicit TChildrenByName(const std::wstring& ExeName) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry))
      if (entry.th32ParentProcessID == GetCurrentProcessId() && ExeName == entry.szExeFile)
        if (HANDLE process =
                OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID))
          processes_.push_back(process);
    CloseHandle(snapshot);
  }
  ~TChildrenByName() {
    for (HANDLE process : processes_) {
      TerminateProcess(process, 1);
      WaitForSingleObject(process, INFINITE);
      CloseHandle(process);
    }
  }
  size_t Count() const { return processes_.size(); }

 private:
  std::vector<HANDLE> processes_;
};

// The real shell opens a program by a path of characters outside the ANSI
// code page: it runs (as the test's child), and the test ends it.
TEST(WinShell, OpensAProgramThroughTheSystemsShell) {
  TScratchFolder scratch;
  const std::wstring name = L"opened-\u53d7-\u00e9.exe";
  fs::copy_file(TVictim::ProgramFolder() / L"morvane_victim.exe", scratch.Root / name);
  TWinShell shell;

  shell.ShellExecute("open", Utf8(scratch.Root / name), "", "", SW_SHOWNORMAL);

  TChildrenByName opened(name);
  EXPECT_EQ(opened.Count(), 1u);
}

}  // namespace
