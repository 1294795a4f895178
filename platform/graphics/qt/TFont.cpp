#include "graphics/TFont.h"

#include "QtBridge.h"
#include "SyntheticBold.h"

void TFontHandleDeleter::operator()(TFontHandle* Handle) const { delete Handle; }

const TFontHandle& TFont::Handle() const {
  if (!handle_) {
    QFont f(QString::fromStdString(name_));
    f.setPixelSize(EmPixels());
    f.setBold(style_.Contains(fsBold));
    f.setItalic(style_.Contains(fsItalic));
    f.setUnderline(style_.Contains(fsUnderline));
    f.setStrikeOut(style_.Contains(fsStrikeOut));
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    SpaceSyntheticBold(f);
    handle_.reset(new TFontHandle{f, QFontMetrics(f), {}});
  }
  return *handle_;
}
