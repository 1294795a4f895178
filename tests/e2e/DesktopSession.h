// A real X display for end-to-end tests: a private Xvfb on a free display
// number, programs started on it without a shell, and the xdotool and
// ImageMagick commands that drive and photograph its windows.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Whether a window manager runs on the display: without one, as on a bare
// X server, the program must move and place its windows itself.
enum class TWindowManagerMode { None, Openbox };
inline void PrintTo(TWindowManagerMode Mode, std::ostream* Out) {
  *Out << (Mode == TWindowManagerMode::None ? "no window manager" : "openbox");
}

// Runs each test of a suite parametrised by TWindowManagerMode on a bare X
// server and under openbox, named Bare and Openbox.
#define MORVANE_ON_EVERY_DESKTOP(Suite)                                                                 \
  INSTANTIATE_TEST_SUITE_P(Desktops, Suite,                                                             \
                           ::testing::Values(TWindowManagerMode::None, TWindowManagerMode::Openbox),   \
                           [](const auto& Info) { return Info.param == TWindowManagerMode::None ? "Bare" : "Openbox"; })

// Client points of the main window that the tests aim at, in layout pixels.
namespace MainWindowPoints {
constexpr int kCaptionY = 12, kMinimizeX = 524, kCloseButtonX = 560;
// The maximise caption button's square (greyed in the main window).
constexpr int kMaximizeLeft = 534, kMaximizeTop = 4, kCaptionButtonSize = 16;
constexpr int kListX = 35, kFirstRowY = 162;
constexpr int kRefreshX = 52, kKillX = 137, kHelpX = 222, kCloseX = 307, kButtonY = 83;
constexpr int kLogoX = 34, kLogoY = 28;
}  // namespace MainWindowPoints

// Where a window's client area lies on the screen, and its size.
struct TWindowGeometry {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

class DesktopSession {
 public:
  // Starts Xvfb, a session bus for it, and openbox on it when asked;
  // Available() is false when one is not installed or would not start.
  // Dpi other than 96 is the desktop's font resolution setting (Xft.dpi),
  // on a screen larger by as much.
  explicit DesktopSession(TWindowManagerMode Mode = TWindowManagerMode::None, int Dpi = 96);
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  bool Available() const { return xvfb_ > 0; }
  std::string Why() const { return why_; }
  const std::string& Display() const { return display_; }
  // A private folder that goes with the session.
  std::string Folder() const { return dir_; }

  // Starts a program on the display, in the session's folder, with the
  // environment entries of Env added or replaced; returns its process id.
  // Whatever is still running when the session ends is killed and reaped.
  pid_t Start(const std::vector<std::string>& Argv, const std::vector<std::string>& Env = {});
  // Waits up to TimeoutMs for a started program to end: its wait status;
  // a program still running then is killed, reaped, and nullopt returned.
  std::optional<int> WaitOrKill(pid_t Pid, int TimeoutMs);
  // Runs a program on the display to its end, with the entries of Env
  // added or replaced as Start does; its standard output, or nothing when
  // it failed.
  std::optional<std::string> Run(const std::vector<std::string>& Argv, const std::vector<std::string>& Env = {});
  // Starts the program under test in a private PID namespace with its own
  // /proc, beside a victim of the test's own (a copy of sleep named
  // VictimName, "victim" so that type-ahead "v" selects it): nothing else
  // is in the program's list, so nothing else can be ended. The returned
  // process exits with the program's status; the victim's wait status goes
  // to VictimStatusFile(). -1 when it cannot start. Env as for Start.
  pid_t StartProgramWithVictim(const std::vector<std::string>& Env = {}, const std::string& VictimName = "victim");
  std::string VictimStatusFile() const { return dir_ + "/victim.status"; }
  // The victim's wait status once the namespace's first process wrote it,
  // waiting up to TimeoutMs; nothing while the victim still runs.
  std::optional<int> VictimStatus(int TimeoutMs = 10000);
  // The same, then waits for the main window to be shown and drawn; its
  // process, id and place, or nothing (with the failure added) when a
  // step does not happen.
  struct TStartedProgram {
    pid_t Pid = -1;
    std::string Window;
    TWindowGeometry At;
  };
  std::optional<TStartedProgram> StartMainWindowWithVictim(const std::vector<std::string>& Env = {});
  // The last two steps for a program already started (process Pid): the
  // window titled Morvane shown and drawn; from then on only its client's
  // windows are new windows.
  std::optional<TStartedProgram> WaitForMainWindow(pid_t Pid);

  // The id of the visible top-level window with this exact title.
  std::optional<std::string> FindWindow(const std::string& Title);
  // Read with xwininfo, which is right under a reparenting window manager
  // (xdotool's position is off by the frame there).
  TWindowGeometry Geometry(const std::string& WindowId);
  // Every window shown on the display now, named or not.
  std::vector<std::string> VisibleWindows();
  // A window shown that is not among Before, waiting up to TimeoutMs;
  // empty when none came. Once the main window has been started, only the
  // program's own windows count: a window manager shows windows of its own
  // (one of the menu's size came up under openbox after a restore).
  std::string NewWindowSince(const std::vector<std::string>& Before, int TimeoutMs = 2000);
  // The same for a window of Width x Height (a hint that comes up beside
  // it is passed over).
  std::string NewWindowOfSize(const std::vector<std::string>& Before, int Width, int Height, int TimeoutMs = 2000);
  // Whether the window is shown; waits up to TimeoutMs for it to be gone.
  bool IsShown(const std::string& WindowId);
  bool WaitUntilGone(const std::string& WindowId, int TimeoutMs = 2000);
  // Waits up to TimeoutMs for the display to give the window the keys.
  bool WaitForFocus(const std::string& WindowId, int TimeoutMs = 2000);
  void Click(int X, int Y);
  // Presses the left button at From, moves the pointer to To in steps and
  // releases it there.
  void Drag(int FromX, int FromY, int ToX, int ToY);
  // Moves the pointer without pressing anything.
  void MoveMouse(int X, int Y);
  void Key(const std::string& Name);
  // Number of distinct colours in a screenshot of the window.
  int ColoursOf(const std::string& WindowId);
  // Waits up to five seconds for the window to show more than Colours colours.
  bool WaitForColours(const std::string& WindowId, int Colours);
  // A screenshot of the whole screen (menus and hints are windows of their
  // own) into the session's folder; its path, or nothing.
  std::optional<std::string> ScreenShot(const std::string& Name);
  // The colour of one pixel of a screenshot, as "srgb(r,g,b)".
  std::string PixelOf(const std::string& Shot, int X, int Y);
  // Every pixel of a region of a screenshot, as text, in one call.
  std::string RegionOf(const std::string& Shot, int X, int Y, int Width, int Height);
  // The main window's maximise caption button as the screen shows it now
  // (RegionOf's text); empty where no screenshot could be taken.
  std::string MaximizeButton(const TWindowGeometry& At);

 private:
  static bool Installed(const char* Program);
  void StartSessionBus();
  void StartWindowManager();
  // Ends what the session started, then the display.
  void Stop();
  pid_t xvfb_ = -1;
  std::string display_;
  std::string bus_;  // the session bus's address, for everything started here
  std::string why_;
  // The X client that made the started main window (its resource-id base),
  // 0 before one was started.
  unsigned long programClient_ = 0;
  std::string dir_;
  std::vector<pid_t> started_;
};

// Polls Ready every 50 ms for up to TimeoutMs; whether it came true.
bool Eventually(const std::function<bool()>& Ready, int TimeoutMs = 2000);

// Keeps screenshots of a session's steps as the run's artefacts: each in
// Folder (made when missing) as <step>.png.
class TStepShots {
 public:
  TStepShots(DesktopSession& Desk, std::filesystem::path Folder);
  void Keep(const std::string& Step);
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  DesktopSession& desk_;
  std::filesystem::path folder_;
};

// Waits up to TimeoutMs for the process to end; its wait status.
std::optional<int> WaitFor(pid_t Pid, int TimeoutMs);

// The program under test: the build's own, or the one MORVANE_BINARY names
// (the release build that the run command ships).
std::string ProgramUnderTest();

// The command that starts a program in private user and PID namespaces
// with its own /proc, ended with the command: the same for root and for
// anyone else (the user keeps its own id inside, so the session bus still
// knows it), and nothing started inside can signal a process outside.
std::vector<std::string> InPrivateNamespace(const std::vector<std::string>& Argv);

// Whether such a namespace can be had here; Why says why not.
bool PrivatePidNamespaces(std::string& Why);

// A test run on each desktop against the main window, started beside the
// test's own victim in a private PID namespace; skipped where the desktop
// or the namespace cannot be had.
class MainWindowOnDesktop : public ::testing::TestWithParam<TWindowManagerMode> {
 protected:
  MainWindowOnDesktop() : desk(GetParam()) {}
  void SetUp() override;
  // Entries added to the program's environment.
  virtual std::vector<std::string> Environment() { return {}; }

  DesktopSession desk;
  pid_t app = -1;      // the namespace's first process: it ends with the program
  std::string window;  // the main window
  TWindowGeometry at;  // where its client area lies on the screen
};
