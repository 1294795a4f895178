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
      {"C:\\a & b | c \"d\" %PATH% ^e", L"C:\\a & b | c \"d\" %PATH% ^e"},
      {"C:\\caf\xc3\xa9 \xe5\x8f\x97.txt", L"C:\\caf\u00e9 \u53d7.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    recorder.Opens.clear();
    recorder.Shell.ShellExecute("open", c.File, "/x injected", "", SW_SHOWNORMAL);
    EXPECT_EQ(recorder.Opens,
              (std::vector<TOpen>{{L"open", c.Expected, false, std::nullopt, SW_SHOWNORMAL}}));
  }
  recorder.Opens.clear();
  recorder.Shell.ShellExecute("open", "docs\\morvane.chm", "", "C:\\help", SW_SHOWMAXIMIZED);
  EXPECT_EQ(recorder.Opens,
            (std::vector<TOpen>{{L"open", L"docs\\morvane.chm", false, L"C:\\help", SW_SHOWMAXIMIZED}}));
}

TEST(WinShell, OnlyTheOpenVerbOpens) {
  const std::pair<const char*, bool> cases[] = {{"open", true},    {"OPEN", true},
                                                {"", true},        {"print", false},
                                                {"opened", false}, {"runas", false}};
  for (const auto& [verb, opens] : cases) {
    SCOPED_TRACE(verb);
    TRecordingShell recorder;
    recorder.Shell.ShellExecute(verb, "C:\\x.txt", "", "", SW_SHOWNORMAL);
    EXPECT_EQ(recorder.Opens.size(), opens ? 1u : 0u);
  }
  TRecordingShell recorder;
  recorder.Shell.ShellExecute("open", "", "", "", SW_SHOWNORMAL);
  EXPECT_TRUE(recorder.Opens.empty());
}

// The help file opens by its full path from the program's own folders
// wherever the program was started from; a copy planted in the folder it
// was started in never opens (ShellExecuteW would look there first), nor
// does a name found nowhere. A folder the caller names is the caller's
// choice.
TEST(WinShell, ABareNameOpensFromTheProgramsFoldersOnly) {
  TScratchFolder scratch;
  const fs::path root = scratch.Root;
  for (const wchar_t* dir : {L"start", L"first", L"second", L"named"}) fs::create_directory(root / dir);
  std::ofstream(root / L"second" / L"help.chm") << "help";
  std::ofstream(root / L"start" / L"help.chm") << "planted";
  std::ofstream(root / L"start" / L"only-here.chm") << "planted";
  std::ofstream(root / L"named" / L"only-here.chm") << "named";
  TRecordingShell recorder({(root / L"first").wstring(), (root / L"second").wstring()});
  const fs::path before = fs::current_path();
  fs::current_path(root / L"start");

  const struct {
    const char* Name;
    std::string File, Directory;
    std::optional<std::wstring> Expected;  // nothing: not opened
  } cases[] = {
      {"in a program folder, and planted here", "help.chm", "", (root / L"second" / L"help.chm").wstring()},
      {"planted here only", "only-here.chm", "", std::nullopt},
      {"found nowhere", "absent.chm", "", std::nullopt},
      {"in the folder the caller names", "only-here.chm", Utf8(root / L"named"), L"only-here.chm"},
      {"not a bare name", "sub\\other", "", L"sub\\other"},
      {"not a bare name either", "C:other", "", L"C:other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    recorder.Opens.clear();
    recorder.Shell.ShellExecute("open", c.File, "", c.Directory, SW_SHOWMAXIMIZED);
    ASSERT_EQ(recorder.Opens.size(), c.Expected ? 1u : 0u);
    if (c.Expected) {
      EXPECT_EQ(recorder.Opens[0].File, *c.Expected);
    }
  }
  fs::current_path(before);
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
