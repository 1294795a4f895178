// The glow button colours a styler hands to the glow buttons on its
// toolbars: five looks, each two gradient halves and a border. A toolbar
// copies them into its buttons' own appearance.
#pragma once

#include "OfficeGradients.h"
#include "TValueHolder.h"
#include "graphics/TColor.h"

struct TStylerGlowSet {
  TColor Color = clWhite;
  TColor ColorTo = clWhite;
  TColor ColorMirror = clSilver;
  TColor ColorMirrorTo = clWhite;
  TColor BorderColor = clSilver;
  TGDIPGradient Gradient = ggVertical;
  TGDIPGradient GradientMirror = ggVertical;
  friend bool operator==(const TStylerGlowSet&, const TStylerGlowSet&) = default;
};

struct TStylerGlowValues {
  TStylerGlowSet Normal;
  TStylerGlowSet Hot;
  TStylerGlowSet Down;
  TStylerGlowSet Checked;
  TStylerGlowSet Disabled;
  friend bool operator==(const TStylerGlowValues&, const TStylerGlowValues&) = default;
};

// The looks a new glow appearance starts with, a styler's and a button's
// alike. Down and checked are the hot colours with 10 % less red and green,
// disabled the normal colours 5 % darker.
inline constexpr TStylerGlowValues GlowAppearanceDefaults{
    .Normal = {0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0xC0C0C0, ggVertical, ggVertical},
    .Hot = {0xF5F0E1, 0xF9D2B2, 0xF5C8AD, 0xFFF8F4, 0xFF0000, ggRadial, ggRadial},
    .Down = {0xF5D8CA, 0xF9BDA0, 0xF5B49C, 0xFFDFDC, 0x800000, ggRadial, ggRadial},
    .Checked = {0xF5D8CA, 0xF9BDA0, 0xF5B49C, 0xFFDFDC, 0xFF0000, ggRadial, ggVertical},
    .Disabled = {0xF2F2F2, 0xF2F2F2, 0xB6B6B6, 0xF2F2F2, 0x808080, ggRadial, ggRadial},
};

class TStylerGlowAppearance : public TValueHolder<TStylerGlowValues> {
 public:
  TStylerGlowAppearance() : TValueHolder(GlowAppearanceDefaults) {}
  std::string ClassName() const override { return "TStylerGlowAppearance"; }
  // Schemes write the looks without telling anyone; the scheme's closing
  // notification covers them.
  void SetSilently(const TStylerGlowValues& Values);
};
