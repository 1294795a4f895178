#include "graphics/TFont.h"

#include <algorithm>
#include <cmath>

#include "QtBridge.h"
#include "graphics/SystemFonts.h"
#include "graphics/TGraphicsRuntime.h"
#include "SyntheticBold.h"

void TFontHandleDeleter::operator()(TFontHandle* Handle) const { delete Handle; }

namespace {
// The face a name is drawn with, as on the drawing surface: its own, else
// Arial, else the system's message font; not the one the font
// configuration would pick for a name it does not know, which the
// surface's text would not share.
QString DrawnFace(const std::string& Name) {
  if (TGraphicsRuntime::HasFontFamily(Name)) return QString::fromStdString(Name);
  if (TGraphicsRuntime::HasFontFamily("Arial")) return QStringLiteral("Arial");
  TFont message;
  AssignSystemMessageFont(message);
  return QString::fromStdString(message.Name());
}
}  // namespace

QFont DeviceFont(const QFont& Font, double Scale) {
  QFont f = Font;
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(Font.pixelSize() * Scale))));
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  SpaceSyntheticBold(f);
  return f;
}

const QStaticText& TFontHandle::DeviceShaped(const QString& Text, double Scale) const {
  if (deviceScale != Scale) {
    deviceScale = Scale;
    deviceFont = DeviceFont(font, Scale);
    deviceShaped.clear();
  }
  auto found = deviceShaped.constFind(Text);
  if (found != deviceShaped.cend()) return *found;
  if (deviceShaped.size() >= TFont::KeptLines) deviceShaped.clear();
  QStaticText line(Text);
  line.setTextFormat(Qt::PlainText);
  line.prepare(QTransform(), deviceFont);
  return *deviceShaped.insert(Text, std::move(line));
}

std::shared_ptr<TFontHandle> TFont::BuildHandle() const {
  QFont f(DrawnFace(name_));
  f.setPixelSize(EmPixels());
  f.setBold(style_.Contains(fsBold));
  f.setItalic(style_.Contains(fsItalic));
  f.setUnderline(style_.Contains(fsUnderline));
  f.setStrikeOut(style_.Contains(fsStrikeOut));
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  SpaceSyntheticBold(f);
  return std::shared_ptr<TFontHandle>(new TFontHandle{f, QFontMetrics(f), {}, 0, {}, {}}, TFontHandleDeleter{});
}
