#include "graphics/TGraphicsRuntime.h"

#include <dlfcn.h>
#include <errno.h>
#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "core/Exceptions.h"

namespace {

// A connection to the X server on Display, made with the libxcb that Qt's
// X11 platform loads (the program links no X library; the library stays
// loaded for Qt), and held until Qt has made its own: a server that resets
// when its last client leaves would otherwise reset between the two and
// turn Qt's away. Without that library Qt cannot start on X either; its
// own failure is then reported (ReportPlatformFailure).
class XDisplayProbe {
 public:
  explicit XDisplayProbe(const char* Display) {
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (!xcb) return;
    using ConnectFn = xcb_connection_t* (*)(const char*, int*);
    using HasErrorFn = int (*)(xcb_connection_t*);
    auto connect = reinterpret_cast<ConnectFn>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasErrorFn>(dlsym(xcb, "xcb_connection_has_error"));
    disconnect_ = reinterpret_cast<DisconnectFn>(dlsym(xcb, "xcb_disconnect"));
    dlclose(xcb);
    if (!connect || !hasError || !disconnect_) return;
    // Never nullptr: a failed connection is an error object, freed the
    // same way.
    connection_ = connect(Display, nullptr);
    answers_ = hasError(connection_) == 0;
  }
  ~XDisplayProbe() {
    if (connection_) disconnect_(connection_);
  }
  XDisplayProbe(const XDisplayProbe&) = delete;
  XDisplayProbe& operator=(const XDisplayProbe&) = delete;

  // True also when the library could not be asked.
  bool Answers() const { return answers_; }

 private:
  using DisconnectFn = void (*)(xcb_connection_t*);
  DisconnectFn disconnect_ = nullptr;
  xcb_connection_t* connection_ = nullptr;
  bool answers_ = true;
};

std::string NoDisplayMessage(const char* Display) {
  const std::string which =
      Display && *Display ? "DISPLAY is \"" + std::string(Display) + "\"" : std::string("DISPLAY is not set");
  return "Cannot open an X display to show the window on (" + which +
         "; on a Wayland desktop the program runs through XWayland)";
}

// Qt ends the program with abort() when its platform does not start (the
// display went away after the check, a library its X11 platform needs is
// missing). While the application is made, that end is a start-up failure
// like any other: one line on standard error and exit status 1.
QtMessageHandler previousHandler = nullptr;
void ReportPlatformFailure(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
  if (Type != QtFatalMsg) {
    if (previousHandler) previousHandler(Type, Context, Message);
    return;
  }
  std::fprintf(stderr, "%s: The desktop platform did not start: %s\n", program_invocation_short_name,
               Message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit().constData());
  std::_Exit(1);
}

}  // namespace

struct TGraphicsRuntime::Impl {
  std::unique_ptr<QGuiApplication> app;
};

TGraphicsRuntime::TGraphicsRuntime(int& Argc, char** Argv, bool Offscreen) : d_(std::make_unique<Impl>()) {
  const char* display = std::getenv("DISPLAY");
  const std::string platform = DisplayPlatform(Offscreen ? "offscreen" : std::getenv("QT_QPA_PLATFORM"), display);
  if (platform.empty()) throw EPlatformError(NoDisplayMessage(display));
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  // Layout is in pixels of 96 per inch; on a denser screen Qt's device
  // pixel ratio scales it, at any ratio the desktop asks for.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QGuiApplication::setDesktopSettingsAware(false);
  // A display that does not answer (none there, a malformed name) would
  // make Qt abort; it is reported as a missing one is.
  std::optional<XDisplayProbe> probe;
  if (platform == "xcb" && !probe.emplace(display).Answers()) throw EPlatformError(NoDisplayMessage(display));
  // The font configuration (a few milliseconds of parsing on a desktop
  // with many rules) is read on another core while Qt connects to the
  // display; the first font use below would otherwise read it.
  std::thread fontConfig([] { FcInit(); });
  previousHandler = qInstallMessageHandler(ReportPlatformFailure);
  d_->app = std::make_unique<QGuiApplication>(Argc, Argv);
  qInstallMessageHandler(previousHandler);
  probe.reset();
  fontConfig.join();
  // Only the regular Tahoma: the bold file beside it draws the regular
  // glyphs on bold spacing, as light as regular text. Without a bold face
  // of the family the rasteriser emboldens the regular one.
  const char* tahoma = "/usr/share/wine/fonts/tahoma.ttf";
  if (std::filesystem::exists(tahoma)) QFontDatabase::addApplicationFont(QString::fromUtf8(tahoma));
  // Arial text (the drawing surface's face for a face that is missing)
  // draws with Liberation Sans, whose letters have Arial's widths. A
  // substitution opens no file now: the face is opened when such text is
  // first drawn, and it wins over the font configuration's choice for
  // Arial (a Type 1 face, slow to open, on some machines).
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

TGraphicsRuntime::~TGraphicsRuntime() = default;

bool TGraphicsRuntime::IsScreenFont(const std::string& Name) {
  // Asked on every paint that draws text; the faces are all registered
  // at start, so the list is read once.
  static const QStringList families = QFontDatabase::families();
  return families.contains(QString::fromStdString(Name), Qt::CaseInsensitive);
}
