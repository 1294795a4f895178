// A Wine prefix of a real-window test's own, made in its session's folder
// by tools/wine-prefix.sh and stopped with the object: Toolhelp there lists
// only that prefix's processes, and its faces and density are the test's.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "../DesktopSession.h"

class TWinePrefix {
 public:
  // Dpi: the screen's density; Faces "none" leaves the kit's faces out.
  explicit TWinePrefix(DesktopSession& Desk, const std::string& Dpi = "96", const std::string& Faces = "kit");
  ~TWinePrefix();
  TWinePrefix(const TWinePrefix&) = delete;
  TWinePrefix& operator=(const TWinePrefix&) = delete;

  bool Ready() const { return ready_; }
  // Why the prefix was not made: the set-up's log (PREFIX.log).
  const std::string& Why() const { return why_; }
  // The environment of a Windows program of the prefix.
  std::vector<std::string> Environment() const;
  // A Windows program of the prefix, started in the session's folder.
  pid_t Start(const std::vector<std::string>& Argv);
  // The same, waited for; its standard output, none where it failed.
  std::optional<std::string> Run(const std::vector<std::string>& Argv);

 private:
  DesktopSession& desk_;
  std::string folder_;
  bool ready_ = false;
  std::string why_;
};
