// Fonts of GDI+ in pixels, the em rounded to whole pixels.
#include "graphics/gdiplus/GpFont.h"

#include <algorithm>
#include <cmath>

#include "core/win32/WideText.h"
#include "GdiPlusBridge.h"

GpFont::GpFont(const GpFontFamily& Family, float EmSize, int Style, GpUnit Unit)
    : family_(Family.Name()), size_(EmSize), style_(Style), unit_(Unit), d_(std::make_unique<GpFontData>()) {
  status_ = StatusOf(Family, EmSize, Unit);
  emPixels_ = status_ == Ok ? EmSize * PixelsPerUnit(Unit) : 0;
  if (status_ != Ok) return;
  Gdiplus::GpFontFamily* family = nullptr;
  status_ = FromGdip(gdip::GdipCreateFontFamilyFromName(WideFromUtf8(family_).c_str(), nullptr, &family));
  if (status_ != Ok) return;
  // GDI+'s style bits are the project's: underline and strike-out are
  // drawn with the text.
  const float em = static_cast<float>(std::max(1L, std::lround(emPixels_)));
  status_ = FromGdip(gdip::GdipCreateFont(family, em, Style, Gdiplus::UnitPixel, &d_->font));
  gdip::GdipDeleteFontFamily(family);
}

GpFont::~GpFont() = default;

float GpFont::GetHeight() const {
  if (status_ != Ok) return 0;
  Gdiplus::REAL height = 0;
  gdip::GdipGetFontHeightGivenDPI(d_->font, 96, &height);
  return height;
}
