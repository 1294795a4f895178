/*
 * Makes a Wine prefix in the session's folder by running WINE_PREFIX_SCRIPT with "start", stops it
 * with "stop" in the destructor, and runs Windows programs in it through WINE64 with WINEPREFIX
 * set to that folder. When start fails, the script's log becomes why_.
 */
#include "TWinePrefix.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// Puts WINE64 in front, so {"victim.exe"} becomes {WINE64, "victim.exe"}.
std::vector<std::string> UnderWine(const std::vector<std::string>& Argv) {
  std::vector<std::string> argv{WINE64};
  argv.insert(argv.end(), Argv.begin(), Argv.end());
  return argv;
}
}  // namespace

TWinePrefix::TWinePrefix(DesktopSession& Desk, const std::string& Dpi, const std::string& Faces)
    : desk_(Desk), folder_(Desk.Folder() + "/wine-prefix") {
  ready_ = desk_.Run({WINE_PREFIX_SCRIPT, "start", folder_, WINE64, Dpi, Faces}).has_value();
  if (!ready_) {
    std::ostringstream log;
    log << "the Wine prefix was not made; its log:\n" << std::ifstream(folder_ + ".log").rdbuf();
    why_ = log.str();
  }
}

// Runs even when start failed.
TWinePrefix::~TWinePrefix() { desk_.Run({WINE_PREFIX_SCRIPT, "stop", folder_, WINE64}); }

std::vector<std::string> TWinePrefix::Environment() const {
  const char* path = std::getenv("PATH");
  // Wine's own folder comes first in PATH; with PATH unset, /usr/bin:/bin follows it.
  return {"WINEPREFIX=" + folder_, "WINEDEBUG=-all",
          "PATH=" + std::filesystem::path(WINE64).parent_path().string() + ":" + (path ? path : "/usr/bin:/bin")};
}

pid_t TWinePrefix::Start(const std::vector<std::string>& Argv) { return desk_.Start(UnderWine(Argv), Environment()); }

std::optional<std::string> TWinePrefix::Run(const std::vector<std::string>& Argv) {
  return desk_.Run(UnderWine(Argv), Environment());
}
