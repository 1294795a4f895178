// Opening files and addresses with the shell's own opener, ShellExecuteW.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "os/IShell.h"

// The file reaches the shell as the one file to open, never inside a
// command line: the shell is given no parameters, whatever the caller
// passes.
class TWinShell : public IShell {
 public:
  // What ShellExecuteW is handed besides the owner window (none): the
  // verb, the file, the parameters (always null), the folder to start in
  // (null for the current one) and the show command.
  using TOpener =
      std::function<void(const wchar_t* Verb, const wchar_t* File, const wchar_t* Parameters,
                         const wchar_t* Directory, int ShowCmd)>;
  static void ShellOpen(const wchar_t* Verb, const wchar_t* File, const wchar_t* Parameters,
                        const wchar_t* Directory, int ShowCmd);

  // A bare file name (no '\', '/' or ':') is opened by its full path from
  // the first of Folders that holds it, so that the program's own files
  // open wherever it was started from and never from the folder it was
  // started in (ShellExecuteW would look there first). Tests record what
  // Opener is handed.
  explicit TWinShell(std::vector<std::wstring> Folders = {}, TOpener Opener = &ShellOpen);

  // The folder of the running program's executable, where its help file
  // is installed.
  static std::vector<std::wstring> ProgramFolders();

  // Verb "open" (or empty, the default verb) opens File, shown as ShowCmd
  // says (the help file maximised). A non-empty Directory is where the
  // opener starts, so a relative File is taken from there; a bare name
  // found neither there nor in Folders is not opened.
  void ShellExecute(const std::string& Verb, const std::string& File, const std::string& Parameters,
                    const std::string& Directory, int ShowCmd) override;

 private:
  std::vector<std::wstring> folders_;
  TOpener opener_;
};
