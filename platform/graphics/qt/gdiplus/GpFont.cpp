#include "graphics/gdiplus/GpFont.h"

#include <QFontMetricsF>
#include <cmath>

#include "GdiPlusBridge.h"
#include "graphics/qt/SyntheticBold.h"

GpFont::GpFont(const GpFontFamily& Family, float EmSize, int Style, GpUnit Unit)
    : family_(Family.Name()), size_(EmSize), style_(Style), unit_(Unit), d_(std::make_unique<GpFontData>()) {
  status_ = StatusOf(Family, EmSize, Unit);
  emPixels_ = status_ == Ok ? EmSize * PixelsPerUnit(Unit) : 0;
  QFont& f = d_->font;
  f.setFamily(QString::fromStdString(family_));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(emPixels_))));
  f.setBold(Style & FontStyleBold);
  f.setItalic(Style & FontStyleItalic);
  f.setUnderline(Style & FontStyleUnderline);
  f.setStrikeOut(Style & FontStyleStrikeout);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferFullHinting);
  // As grid-fitted text is drawn, so its layout uses the same glyphs (and
  // the same face as the canvas's font of that size).
  f.setStyleStrategy(QFont::PreferAntialias);
  SpaceSyntheticBold(f);
}

GpFont::~GpFont() = default;

float GpFont::GetHeight() const {
  if (status_ != Ok) return 0;
  return static_cast<float>(QFontMetricsF(d_->font).lineSpacing());
}
