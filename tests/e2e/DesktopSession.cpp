/*
 * Runs each end-to-end test against a private Xvfb display, optionally with openbox and a dbus
 * session bus, and drives it only through command-line X tools. Run spawns those tools with the
 * session's environment and captures their output. The constructor checks the tools, makes a
 * temporary folder, starts Xvfb, waits until it takes clients, sets the density, then starts the
 * bus and, for Openbox, the window manager. A missing tool or a failed start stores a reason in
 * why_. Long-lived children go through Start into started_, and WaitOrKill or Stop reap them
 * before Xvfb ends. WaitForMainWindow records the program's X client, so that later new-window
 * searches see only that client's windows.
 */
#include "DesktopSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <thread>

// The process's own environment: EnvironmentWith filters it for clients, while Xvfb and the
// namespace probe inherit it unchanged.
extern char** environ;

namespace {

// The X client that made a window: the server hands each client a block of
// resource ids (0x200000 apart on Xvfb), whose base the window's id keeps.
unsigned long ClientOf(const std::string& WindowId) { return std::stoul(WindowId) & ~0x1FFFFFUL; }

// Builds the null-terminated array posix_spawn needs; the pointers point into v's strings, so v
// must stay alive and unchanged until the spawn, e.g. two strings give three entries, the last
// null.
std::vector<char*> Pointers(std::vector<std::string>& v) {
  std::vector<char*> out;
  for (auto& s : v) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// The test's environment with the session's display, folder and bus in
// place of its own.
std::vector<std::string> EnvironmentWith(const std::string& display, const std::string& runtimeDir,
                                         const std::string& bus) {
  // Each of the four names is dropped whatever its value; DISPLAY is always set again, the folder
  // and bus only when known, and QT_QPA_PLATFORM stays unset unless a caller's Env adds it.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("DISPLAY=", 0) != 0 && std::string_view(*e).rfind("QT_QPA_PLATFORM=", 0) != 0 &&
        std::string_view(*e).rfind("XDG_RUNTIME_DIR=", 0) != 0 &&
        std::string_view(*e).rfind("DBUS_SESSION_BUS_ADDRESS=", 0) != 0)
      env.emplace_back(*e);
  env.push_back("DISPLAY=" + display);
  if (!runtimeDir.empty()) env.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
  if (!bus.empty()) env.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus);
  return env;
}

// Adds each NAME=VALUE entry of Entries to Env, replacing one of the same name.
void AddEntries(std::vector<std::string>& Env, const std::vector<std::string>& Entries) {
  for (const std::string& entry : Entries) {
    // The name keeps its '=', so DISPLAY=:5 replaces DISPLAY=:3 but leaves a DISPLAYX entry alone;
    // among Entries, a later one of the same name wins.
    std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(Env, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
    Env.push_back(entry);
  }
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

// Polls every 20 ms, so TimeoutMs 0 checks once and 10000 checks up to 501 times; nullopt means
// still running or a waitpid failure, as for a pid that is not this process's child.
std::optional<int> WaitFor(pid_t Pid, int TimeoutMs) {
  for (int waited = 0; waited <= TimeoutMs; waited += 20) {
    int status = 0;
    pid_t r = waitpid(Pid, &status, WNOHANG);
    if (r == Pid) return status;
    if (r < 0) return std::nullopt;
    Pause(20);
  }
  return std::nullopt;
}

bool DesktopSession::Installed(const char* Program) {
  const char* path = std::getenv("PATH");
  // Without PATH the search falls back to /usr/bin and /bin; empty entries are skipped, so
  // "/a::/b" checks only /a and /b.
  std::string p = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find(':', start);
    std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && access((dir + "/" + Program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

DesktopSession::DesktopSession(TWindowManagerMode Mode, int Dpi) {
  for (const char* tool : {"Xvfb", "xdotool", "import", "convert", "xprop", "xwininfo", "dbus-daemon"}) {
    if (!Installed(tool)) {
      why_ = std::string(tool) +
             " is not installed (the set-up installs xvfb, xdotool, imagemagick, x11-utils and dbus)";
      return;
    }
  }
  if (Mode == TWindowManagerMode::Openbox && !Installed("openbox")) {
    why_ = "openbox is not installed (the set-up installs it)";
    return;
  }
  char tmpl[] = "/tmp/morvane-e2e-XXXXXX";
  // The folder holds Xvfb's log, the bus socket, screenshots and the victim copy, and is the
  // working directory of every Start.
  if (char* d = mkdtemp(tmpl)) dir_ = d;
  // Xvfb picks a free display itself and writes its number to the pipe, so
  // sessions started side by side never share one.
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) {
    why_ = "no pipe for Xvfb";
    return;
  }
  int writeEnd = fcntl(ready[1], F_DUPFD, 10);  // without close-on-exec: Xvfb inherits it
  // -noreset: a server that resets when its last client leaves turns away
  // the clients that connect meanwhile.
  const std::string screen = std::to_string(1280 * Dpi / 96) + "x" + std::to_string(1024 * Dpi / 96) + "x24";
  // The screen scales with the density: at 192 it is 1280*192/96 by 1024*192/96, i.e. 2560x2048 at
  // 24 bits, so a window of twice its layout size fits.
  std::vector<std::string> argv = {"Xvfb", "-displayfd", std::to_string(writeEnd), "-screen", "0",
                                   screen, "-nolisten", "tcp", "-noreset"};
  auto args = Pointers(argv);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  const std::string log = dir_ + "/xvfb.log";
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  int rc = writeEnd < 0 ? -1 : posix_spawnp(&pid, "Xvfb", &fa, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (writeEnd >= 0) close(writeEnd);
  // Both write ends are closed here, so the read below sees end of file if Xvfb dies before
  // writing a number, instead of blocking.
  close(ready[1]);
  std::string number;
  // Reads one character at a time up to the newline, each wait at most 10 s; a timeout or end of
  // file leaves the number partial or empty.
  if (rc == 0) {
    pollfd item{ready[0], POLLIN, 0};
    char c;
    while (poll(&item, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  }
  close(ready[0]);
  if (rc == 0 && !number.empty()) {
    xvfb_ = pid;
    display_ = ":" + number;
    // The number comes as soon as Xvfb listens; it takes clients a little
    // later (a display that never does fails the tests that use it, and
    // shows what Xvfb said).
    int waited = 0;
    // The xdotool query succeeds only once the display answers; polled every 50 ms for up to 10 s.
    for (; waited < 10000 && !Run({"xdotool", "getdisplaygeometry"}); waited += 50) Pause(50);
    if (waited >= 10000) {
      std::ifstream said(log);
      std::fprintf(stderr, "display %s took no client; Xvfb said:\n%s\n", display_.c_str(),
                   std::string(std::istreambuf_iterator<char>(said), {}).c_str());
    }
    // At 96 nothing is set; any other density is published before the bus, the window manager and
    // any program start.
    if (Dpi != 96)
      Run({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
           "Xft.dpi:\t" + std::to_string(Dpi) + "\n"});
    StartSessionBus();
    // The bus comes first and its failure stops the session, so openbox starts only if Available()
    // still holds.
    if (Available() && Mode == TWindowManagerMode::Openbox) StartWindowManager();
    return;
  }
  // Xvfb ran but gave no number: it is killed and reaped, not kept.
  if (rc == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  why_ = "Xvfb did not start";
}

// Children and Xvfb end before their folder, with its socket and logs, is removed.
DesktopSession::~DesktopSession() {
  Stop();
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

// WaitOrKill with 0 removes each pid from started_, so the loop ends, killing children newest
// first; xvfb_ is reset so that a second Stop, as after a failed start and again in the
// destructor, skips Xvfb.
void DesktopSession::Stop() {
  while (!started_.empty()) WaitOrKill(started_.back(), 0);
  if (xvfb_ > 0) {
    kill(xvfb_, SIGTERM);
    if (!WaitFor(xvfb_, 5000)) {
      kill(xvfb_, SIGKILL);
      waitpid(xvfb_, nullptr, 0);
    }
    xvfb_ = -1;
  }
}

pid_t DesktopSession::Start(const std::vector<std::string>& Argv, const std::vector<std::string>& Env) {
  std::vector<std::string> argv = Argv;
  std::vector<std::string> env = EnvironmentWith(display_, dir_, bus_);
  AddEntries(env, Env);
  auto args = Pointers(argv);
  auto envp = Pointers(env);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Children run in the session folder; the _np call is a glibc extension.
  posix_spawn_file_actions_addchdir_np(&fa, dir_.c_str());
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  // Only spawned children are tracked; a failed spawn leaves started_ unchanged and returns -1.
  if (rc != 0) return -1;
  started_.push_back(pid);
  return pid;
}

std::optional<int> DesktopSession::WaitOrKill(pid_t Pid, int TimeoutMs) {
  // Untracked pids are neither waited for nor killed; a tracked one leaves started_ first, which
  // is what lets Stop's loop finish.
  auto it = std::find(started_.begin(), started_.end(), Pid);
  if (it == started_.end()) return std::nullopt;
  started_.erase(it);
  if (std::optional<int> status = WaitFor(Pid, TimeoutMs)) return status;
  // nullopt here means the child did not end within TimeoutMs and was killed and reaped.
  kill(Pid, SIGKILL);
  waitpid(Pid, nullptr, 0);
  return std::nullopt;
}

// Blocks until the tool ends and returns its whole stdout, or nullopt when it cannot be spawned or
// exits non-zero, so callers use the result as success; these children are not in started_.
std::optional<std::string> DesktopSession::Run(const std::vector<std::string>& Argv,
                                               const std::vector<std::string>& Env) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  std::vector<std::string> argv = Argv;
  std::vector<std::string> env = EnvironmentWith(display_, dir_, bus_);
  AddEntries(env, Env);
  auto args = Pointers(argv);
  auto envp = Pointers(env);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  // Closing this end here lets the read loop end once the child closes its stdout.
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return std::nullopt;
  }
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

pid_t DesktopSession::StartProgramWithVictim(const std::vector<std::string>& Env, const std::string& VictimName) {
  const std::string victim = dir_ + "/" + VictimName;
  std::error_code ignored;
  // A copy of sleep under its own name in the session folder, so the victim can be told apart by
  // name; a failed copy is ignored.
  std::filesystem::copy_file("/bin/sleep", victim, std::filesystem::copy_options::overwrite_existing, ignored);
  return Start(InPrivateNamespace({E2E_INIT, VictimStatusFile(), victim, "600", "--", ProgramUnderTest()}), Env);
}

// Returns as soon as the status file holds an integer, polling every 50 ms; the file is read at
// least once, even with TimeoutMs 0.
std::optional<int> DesktopSession::VictimStatus(int TimeoutMs) {
  for (int waited = 0;; waited += 50) {
    std::ifstream in(VictimStatusFile());
    if (int status = 0; in >> status) return status;
    if (waited >= TimeoutMs) return std::nullopt;
    Pause(50);
  }
}

std::optional<DesktopSession::TStartedProgram> DesktopSession::StartMainWindowWithVictim(
    const std::vector<std::string>& Env) {
  const pid_t pid = StartProgramWithVictim(Env);
  // ADD_FAILURE marks the test failed without returning, so the caller's ASSERT on the result
  // stops it.
  if (pid <= 0) {
    ADD_FAILURE() << "the program did not start";
    return std::nullopt;
  }
  return WaitForMainWindow(pid);
}

std::optional<DesktopSession::TStartedProgram> DesktopSession::WaitForMainWindow(pid_t Pid) {
  TStartedProgram started;
  started.Pid = Pid;
  std::optional<std::string> window = FindWindow("Morvane");
  if (!window) {
    ADD_FAILURE() << "the window titled Morvane did not appear";
    return std::nullopt;
  }
  // More than 20 colours means the window has been painted, not just mapped.
  if (!WaitForColours(*window, 20)) {
    ADD_FAILURE() << "the window stayed blank";
    return std::nullopt;
  }
  started.Window = *window;
  started.At = Geometry(*window);
  // From here on, NewWindowOfSize accepts only windows of this client; before it, any new window
  // counts.
  programClient_ = ClientOf(*window);
  return started;
}

std::optional<std::string> DesktopSession::FindWindow(const std::string& Title) {
  for (int waited = 0; waited < 20000; waited += 100) {
    // Anchored with ^ and $ so that only the exact title matches; polled every 100 ms for up to 20
    // s, taking the first id listed.
    auto out = Run({"xdotool", "search", "--onlyvisible", "--name", "^" + Title + "$"});
    if (out && !out->empty()) return out->substr(0, out->find('\n'));
    Pause(100);
  }
  return std::nullopt;
}

void DesktopSession::StartWindowManager() {
  // A failure here ends the whole session, display included, through Stop.
  if (Start({"openbox", "--sm-disable"}) < 0) {
    why_ = "openbox would not start";
    Stop();
    return;
  }
  // Running once it has announced itself on the root window.
  for (int waited = 0; waited < 10000; waited += 50) {
    auto out = Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
    if (out && out->find("window id") != std::string::npos) return;
    Pause(50);
  }
  why_ = "openbox did not take the display";
  Stop();
}

void DesktopSession::StartSessionBus() {
  // A desktop has a session bus. Without one, Qt's accessibility bridge
  // forks dbus-launch from a thread while the program's other threads run,
  // and waits for it on the main thread; a child that hangs (one that
  // allocates after the fork while another thread held an allocator lock,
  // as under the address sanitizer) would freeze the program under test.
  // In a PID namespace where one can be had, so that what the bus starts
  // (the accessibility bus, for a screen reader) ends with it.
  static const bool privately = [] {
    // The namespace probe runs once per test process, however many sessions are made.
    std::string why;
    return PrivatePidNamespaces(why);
  }();
  const std::string socket = dir_ + "/session-bus";
  const std::vector<std::string> daemon = {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address",
                                           "unix:path=" + socket};
  // The socket file appearing within 10 s counts as the daemon listening; only then is bus_ set,
  // so later children get its address.
  if (Start(privately ? InPrivateNamespace(daemon) : daemon) <= 0 ||
      !Eventually([&] { return std::filesystem::exists(socket); }, 10000)) {
    why_ = "the session bus did not start";
    Stop();
    return;
  }
  bus_ = "unix:path=" + socket;
}

void DesktopSession::MoveMouse(int X, int Y) { Run({"xdotool", "mousemove", std::to_string(X), std::to_string(Y)}); }

std::optional<std::string> DesktopSession::ScreenShot(const std::string& Name) {
  std::string shot = dir_ + "/" + Name + ".png";
  // The whole root window is captured, so callers index it with screen coordinates; a shot of the
  // same Name overwrites the last.
  if (!Run({"import", "-window", "root", shot})) return std::nullopt;
  return shot;
}

std::string DesktopSession::PixelOf(const std::string& Shot, int X, int Y) {
  // The fx escape prints one pixel's colour as srgb(r,g,b); an empty string means convert failed.
  auto out = Run({"convert", Shot, "-format", "%[pixel:p{" + std::to_string(X) + "," + std::to_string(Y) + "}]", "info:"});
  return out ? *out : std::string();
}

std::string DesktopSession::RegionOf(const std::string& Shot, int X, int Y, int Width, int Height) {
  // Geometry as WxH+X+Y, e.g. 16x16+500+4; +repage drops the offset and txt:- lists every pixel as
  // text, so two regions compare as strings.
  const std::string crop =
      std::to_string(Width) + "x" + std::to_string(Height) + "+" + std::to_string(X) + "+" + std::to_string(Y);
  auto out = Run({"convert", Shot, "-crop", crop, "+repage", "txt:-"});
  return out ? *out : std::string();
}

std::string DesktopSession::MaximizeButton(const TWindowGeometry& At) {
  using namespace MainWindowPoints;
  auto shot = ScreenShot("maximize-button");
  return shot ? RegionOf(*shot, At.X + kMaximizeLeft, At.Y + kMaximizeTop, kCaptionButtonSize, kCaptionButtonSize)
              : std::string();
}

std::vector<std::string> DesktopSession::VisibleWindows() {
  std::vector<std::string> ids;
  // The empty pattern matches windows without a name as well.
  auto out = Run({"xdotool", "search", "--onlyvisible", "--name", ""});
  if (!out) return ids;
  // Splits by lines, keeping a last line without a newline and skipping empty ones.
  for (size_t at = 0, end; at < out->size(); at = end + 1) {
    end = out->find('\n', at);
    if (end == std::string::npos) end = out->size();
    if (end > at) ids.push_back(out->substr(at, end - at));
  }
  return ids;
}

std::string DesktopSession::NewWindowSince(const std::vector<std::string>& Before, int TimeoutMs) {
  return NewWindowOfSize(Before, 0, 0, TimeoutMs);
}

std::string DesktopSession::NewWindowOfSize(const std::vector<std::string>& Before, int Width, int Height,
                                            int TimeoutMs) {
  for (int waited = 0;; waited += 30) {
    for (const std::string& id : VisibleWindows()) {
      if (std::find(Before.begin(), Before.end(), id) != Before.end()) continue;
      // Windows of other X clients, such as the window manager's frames, are skipped once
      // programClient_ is set.
      if (programClient_ != 0 && ClientOf(id) != programClient_) continue;
      // Width 0 accepts any size and skips the geometry query; Height is then ignored.
      const TWindowGeometry g = Width > 0 ? Geometry(id) : TWindowGeometry{};
      if (Width == 0 || (g.Width == Width && g.Height == Height)) return id;
    }
    if (waited >= TimeoutMs) return {};
    Pause(30);
  }
}

bool DesktopSession::IsShown(const std::string& WindowId) {
  const std::vector<std::string> shown = VisibleWindows();
  return std::find(shown.begin(), shown.end(), WindowId) != shown.end();
}

bool DesktopSession::WaitUntilGone(const std::string& WindowId, int TimeoutMs) {
  for (int waited = 0; IsShown(WindowId); waited += 50) {
    if (waited >= TimeoutMs) return false;
    Pause(50);
  }
  return true;
}

bool DesktopSession::WaitForFocus(const std::string& WindowId, int TimeoutMs) {
  for (int waited = 0;; waited += 50) {
    auto focus = Run({"xdotool", "getwindowfocus"});
    // Only the first line is compared; both ids are decimal as xdotool prints them.
    if (focus && focus->substr(0, focus->find('\n')) == WindowId) return true;
    if (waited >= TimeoutMs) return false;
    Pause(50);
  }
}

TWindowGeometry DesktopSession::Geometry(const std::string& WindowId) {
  TWindowGeometry g;
  auto out = Run({"xwininfo", "-id", WindowId});
  if (!out) return g;
  auto field = [&](const char* Name) {
    size_t at = out->find(Name);
    // Takes the number after the first occurrence of the label; a missing label or failed xwininfo
    // gives 0, so a vanished window reads as all zeros.
    return at == std::string::npos ? 0 : std::atoi(out->c_str() + at + std::strlen(Name));
  };
  g.X = field("Absolute upper-left X:");
  g.Y = field("Absolute upper-left Y:");
  g.Width = field("Width:");
  g.Height = field("Height:");
  return g;
}

void DesktopSession::Drag(int FromX, int FromY, int ToX, int ToY) {
  Run({"xdotool", "mousemove", std::to_string(FromX), std::to_string(FromY), "mousedown", "1"});
  // Four moves at quarters of the way, 50 ms apart, e.g. x from 300 to 420 passes 330, 360, 390
  // and 420, so the motion is seen while the button is held.
  for (int step = 1; step <= 4; ++step) {
    Pause(50);
    MoveMouse(FromX + (ToX - FromX) * step / 4, FromY + (ToY - FromY) * step / 4);
  }
  Pause(100);
  Run({"xdotool", "mouseup", "1"});
  Pause(100);
}

void DesktopSession::Click(int X, int Y) {
  // Move and click in one xdotool call, so the pointer is in place before the button goes down.
  Run({"xdotool", "mousemove", std::to_string(X), std::to_string(Y), "click", "1"});
}

void DesktopSession::Key(const std::string& Name) { Run({"xdotool", "key", Name}); }

bool DesktopSession::WaitForColours(const std::string& WindowId, int Colours) {
  for (int waited = 0; waited < 5000; waited += 100) {
    if (ColoursOf(WindowId) > Colours) return true;
    Pause(100);
  }
  return false;
}

std::vector<std::string> InPrivateNamespace(const std::vector<std::string>& Argv) {
  // The user namespace maps the caller so no privilege is needed, --mount-proc gives the PID
  // namespace its own /proc, and --kill-child ends the forked child when unshare dies.
  std::vector<std::string> argv = {"unshare",    "--user", "--map-current-user", "--pid",
                                   "--fork",     "--mount-proc", "--kill-child"};
  argv.insert(argv.end(), Argv.begin(), Argv.end());
  return argv;
}

bool PrivatePidNamespaces(std::string& Why) {
  std::vector<std::string> argv = InPrivateNamespace({"true"});
  auto args = Pointers(argv);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, "unshare", &fa, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  int status = 0;
  if (rc == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
    return true;
  // A spawn failure means unshare is missing; a spawn that ran but did not exit 0 means the
  // namespaces were refused.
  Why = rc != 0 ? "unshare is not installed (util-linux)"
                : "private user and PID namespaces were refused (the kernel's user namespaces are switched off); "
                  "the program is not run where its Kill could reach other processes";
  return false;
}

int DesktopSession::ColoursOf(const std::string& WindowId) {
  std::string shot = dir_ + "/shot.png";
  if (!Run({"import", "-window", WindowId, shot})) return 0;
  // %k prints the number of unique colours; each call reuses one shot.png, and any failure gives
  // 0.
  auto out = Run({"convert", shot, "-format", "%k", "info:"});
  return out ? std::atoi(out->c_str()) : 0;
}

std::string ProgramUnderTest() {
  const char* chosen = std::getenv("MORVANE_BINARY");
  // A non-empty MORVANE_BINARY in the environment overrides the path built in.
  return chosen && *chosen ? chosen : MORVANE_BINARY;
}

void MainWindowOnDesktop::SetUp() {
  if (!desk.Available()) GTEST_SKIP() << desk.Why();
  if (std::string why; !PrivatePidNamespaces(why)) GTEST_SKIP() << why;
  // The fixture's app, window and at are set only once the window is painted; a failed start fails
  // the test here.
  auto started = desk.StartMainWindowWithVictim(Environment());
  ASSERT_TRUE(started);
  app = started->Pid;
  window = started->Window;
  at = started->At;
}

bool Eventually(const std::function<bool()>& Ready, int TimeoutMs) {
  // Polls every 50 ms; the final check after the loop means TimeoutMs 0 still checks once.
  for (int waited = 0; waited < TimeoutMs; waited += 50) {
    if (Ready()) return true;
    Pause(50);
  }
  return Ready();
}

TStepShots::TStepShots(DesktopSession& Desk, std::filesystem::path Folder) : desk_(Desk), folder_(std::move(Folder)) {
  std::filesystem::create_directories(folder_);
}

void TStepShots::Keep(const std::string& Step) {
  // Copies shots out of the session folder, which the session's destructor removes; a failed shot
  // keeps nothing, while a failed copy throws.
  if (auto shot = desk_.ScreenShot(Step))
    std::filesystem::copy_file(*shot, folder_ / (Step + ".png"), std::filesystem::copy_options::overwrite_existing);
}
