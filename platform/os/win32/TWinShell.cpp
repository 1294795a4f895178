// ShellExecuteW with the verb "open" and no parameters.
#include "TWinShell.h"

#include <string_view>

#include "core/win32/WideText.h"
#include "os/ProgramFile.h"
#include "os/ShellVerb.h"
#include "core/win32/WindowsApi.h"

namespace {

// True when the system can read the path's attributes, whether it names a file or a folder; any
// failure counts as absent.
bool Exists(const std::wstring& Path) {
  return GetFileAttributesW(Path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

void TWinShell::ShellOpen(const wchar_t* Verb, const wchar_t* File, const wchar_t* Parameters,
                          const wchar_t* Directory, int ShowCmd) {
  // ShellExecuteW shows no error box of its own; its result is not examined.
  ShellExecuteW(nullptr, Verb, File, Parameters, Directory, ShowCmd);
}

TWinShell::TWinShell(std::vector<std::wstring> Folders, TOpener Opener)
    : folders_(std::move(Folders)), opener_(std::move(Opener)) {}

std::vector<std::wstring> TWinShell::ProgramFolders() {
  std::wstring path(256, L'\0');
  // The buffer starts at 256 characters and doubles until the name fits: GetModuleFileNameW
  // returns the buffer's full size when it cut the name, so only a shorter length proves the whole
  // path was read.
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A failure gives no folders at all.
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut: the buffer was too small
  }
  // Everything before the last separator, so C:\App\prog.exe gives C:\App.
  return {path.substr(0, path.find_last_of(L"\\/"))};
}

void TWinShell::ShellExecute(const std::string& Verb, const std::string& File,
                             const std::string& Parameters, const std::string& Directory,
                             int ShowCmd) {
  // Any other verb, or an empty file, is dropped without calling the opener.
  if (!IsOpenVerb(Verb) || File.empty()) return;
  const std::wstring directory = WideFromUtf8(Directory);
  const std::optional<std::wstring> file =
      LocateProgramFile<wchar_t>(WideFromUtf8(File), directory, folders_, L"\\/:", L'\\', Exists);
  if (!file) return;
  opener_(L"open", file->c_str(), nullptr, directory.empty() ? nullptr : directory.c_str(), ShowCmd);
}
