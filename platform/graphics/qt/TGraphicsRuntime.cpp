#include "graphics/TGraphicsRuntime.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/Exceptions.h"

struct TGraphicsRuntime::Impl {
  std::unique_ptr<QGuiApplication> app;
};

TGraphicsRuntime::TGraphicsRuntime(int& Argc, char** Argv, bool Offscreen) : d_(std::make_unique<Impl>()) {
  const std::string platform =
      DisplayPlatform(Offscreen ? "offscreen" : std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
  if (platform.empty())
    throw EPlatformError("No X display to show the window on (DISPLAY is not set; on a Wayland desktop "
                         "the program runs through XWayland)");
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  // Layout is in pixels of 96 per inch; on a denser screen Qt's device
  // pixel ratio scales it, at any ratio the desktop asks for.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QGuiApplication::setDesktopSettingsAware(false);
  // The font configuration (a few milliseconds of parsing on a desktop
  // with many rules) is read on another core while Qt connects to the
  // display; the first font use below would otherwise read it.
  std::thread fontConfig([] { FcInit(); });
  d_->app = std::make_unique<QGuiApplication>(Argc, Argv);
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
