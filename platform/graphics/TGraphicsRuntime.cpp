#include "TGraphicsRuntime.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <thread>

struct TGraphicsRuntime::Impl {
  std::unique_ptr<QGuiApplication> app;
};

TGraphicsRuntime::TGraphicsRuntime(int& Argc, char** Argv, bool Offscreen) : d_(std::make_unique<Impl>()) {
  if (Offscreen) setenv("QT_QPA_PLATFORM", "offscreen", 1);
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
}

TGraphicsRuntime::~TGraphicsRuntime() = default;

bool TGraphicsRuntime::IsScreenFont(const std::string& Name) {
  // Asked on every paint that draws text; the faces are all registered
  // at start, so the list is read once.
  static const QStringList families = QFontDatabase::families();
  return families.contains(QString::fromStdString(Name), Qt::CaseInsensitive);
}
