// A process that the os tests start, list and end themselves: the victim
// program built beside the test program.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "os/ProcessEntry.h"
#include "core/win32/WindowsApi.h"

class TVictim {
 public:
  // Starts the victim with Threads threads, returning once they all run.
  // With an ExeName, a copy of it by that name in a folder of its own runs.
  explicit TVictim(int Threads = 1, const std::wstring& ExeName = L"") {
    std::filesystem::path program = ProgramFolder() / L"morvane_victim.exe";
    if (!ExeName.empty()) {
      folder_ = std::filesystem::temp_directory_path() /
                (L"morvane-victim-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(++copies_));
      std::filesystem::create_directories(folder_);
      std::filesystem::copy_file(program, folder_ / ExeName);
      program = folder_ / ExeName;
    }

    // The victim's standard output is a pipe whose write end alone it
    // inherits; it writes once its threads exist.
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, 0) ||
        !SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT))
      throw std::runtime_error("pipe");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    std::wstring commandLine = L"\"" + program.wstring() + L"\" " + std::to_wstring(Threads);
    const bool started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        0, nullptr, nullptr, &startup, &info_);
    CloseHandle(writeEnd);
    char ready = 0;
    DWORD read = 0;
    const bool signalled = started && ReadFile(readEnd, &ready, 1, &read, nullptr) && read == 1;
    CloseHandle(readEnd);
    if (!started) throw std::runtime_error("the victim did not start");
    if (!signalled) {
      End();
      CloseHandle(info_.hThread);
      CloseHandle(info_.hProcess);
      throw std::runtime_error("the victim's threads did not start");
    }
  }

  TVictim(const TVictim&) = delete;
  TVictim& operator=(const TVictim&) = delete;

  // Ends the victim if it still runs, and removes its copy.
  ~TVictim() {
    if (Running()) End();
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
    if (!folder_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
    }
  }

  DWORD Pid() const { return info_.dwProcessId; }
  bool Running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

  // Its exit code; STILL_ACTIVE while it runs.
  DWORD ExitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
  }

  static std::filesystem::path ProgramFolder() {
    wchar_t path[1024];
    DWORD length = GetModuleFileNameW(nullptr, path, 1024);
    return std::filesystem::path(std::wstring(path, length)).parent_path();
  }

 private:
  void End() {
    TerminateProcess(info_.hProcess, 1);
    WaitForSingleObject(info_.hProcess, INFINITE);
  }

  PROCESS_INFORMATION info_{};
  std::filesystem::path folder_;
  static inline int copies_ = 0;
};
