#include "graphics/SystemFonts.h"

#include <QFontInfo>

#include "QtBridge.h"

namespace {
void AssignTahoma(TFont& Font) {
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPixelSize(11);
  // Without fonts-wine: the face the font configuration draws Tahoma with.
  Font.SetName(FromQString(QFontInfo(tahoma).family()));
  Font.SetHeight(-11);
  Font.SetStyle({});
}
}  // namespace

void AssignSystemMessageFont(TFont& Font) { AssignTahoma(Font); }
void AssignSystemHintFont(TFont& Font) { AssignTahoma(Font); }
