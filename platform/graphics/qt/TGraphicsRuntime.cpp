#include "graphics/TGraphicsRuntime.h"

#include <dlfcn.h>
#include <errno.h>
#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <QFont>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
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

// A TrueType file's bytes with its lines measured from its outlines' metrics
// (the OS/2 table's win ascent and descent), as Windows' GDI and GDI+ lay
// the face out: the bitmap strikes' tables are renamed, since their
// metrics would be taken at their sizes, and the flag that asks for the
// typographic metrics is cleared. Tahoma of 11 pixels then has GDI's
// cell, 11 pixels above the base line and 2 below (its strike and its
// typographic metrics give 9 and 2, a line too short for its own
// underline). The glyphs are the outlines either way.
QByteArray WithOutlineMetrics(QByteArray Font) {
  auto word = [&](qsizetype At) { return At + 2 <= Font.size() ? (uchar(Font[At]) << 8 | uchar(Font[At + 1])) : 0; };
  auto dword = [&](qsizetype At) { return uint32_t(word(At)) << 16 | uint32_t(word(At + 2)); };
  const int tables = word(4);
  for (int i = 0; i < tables; ++i) {
    const qsizetype entry = 12 + 16 * qsizetype(i);
    if (entry + 16 > Font.size()) break;
    const QByteArray tag = Font.mid(entry, 4);
    if (tag == "EBLC" || tag == "EBDT" || tag == "EBSC") Font[entry] = 'x';
    constexpr int kUseTypoMetrics = 0x80;
    if (const qsizetype fsSelection = qsizetype(dword(entry + 8)) + 62; tag == "OS/2" && fsSelection + 2 <= Font.size())
      Font[fsSelection + 1] = char(uchar(Font[fsSelection + 1]) & ~kUseTypoMetrics);
  }
  return Font;
}

}  // namespace

struct TGraphicsRuntime::Impl {
  std::unique_ptr<QGuiApplication> app;
  std::thread faceList;
  ~Impl() {
    if (faceList.joinable()) faceList.join();
  }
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
  if (QFile tahoma(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")); tahoma.open(QIODevice::ReadOnly))
    QFontDatabase::addApplicationFontFromData(WithOutlineMetrics(tahoma.readAll()));
  // Arial text (the drawing surface's face for a face that is missing)
  // draws with Liberation Sans, whose letters have Arial's widths; so does
  // "Segoe UI", which Debian lacks, as in the Windows test prefix. A
  // substitution opens no file now: the face is opened when such text is
  // first drawn, and it wins over the font configuration's choice for
  // Arial (a Type 1 face, slow to open, on some machines).
  for (const QString& face : {QStringLiteral("Arial"), QStringLiteral("Segoe UI")})
    QFont::insertSubstitution(face, QStringLiteral("Liberation Sans"));
  // Qt's list of faces (every face the font configuration knows, the one
  // registered above among them) is built on another core while the
  // program lays its window out; the first text measured waits for it.
  // Qt's font database is locked while it is built, so no font is chosen
  // from half of it.
  d_->faceList = std::thread([] { QFontDatabase::families(); });
}

TGraphicsRuntime::~TGraphicsRuntime() = default;

bool TGraphicsRuntime::IsScreenFont(const std::string& Name) {
  // Asked on every paint that draws text; the faces are all registered
  // at start, so the list is read once.
  static const QStringList families = QFontDatabase::families();
  return families.contains(QString::fromStdString(Name), Qt::CaseInsensitive);
}

bool TGraphicsRuntime::HasFontFamily(const std::string& Name) {
  if (Name.empty()) return false;
  if (IsScreenFont(Name)) return true;
  for (const QString& face : QFont::substitutes(QString::fromStdString(Name)))
    if (IsScreenFont(face.toStdString())) return true;
  return false;
}
