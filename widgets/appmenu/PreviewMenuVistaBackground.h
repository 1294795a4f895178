// The colours of the application menu's frame, bands and pane caption.
// The menu's own class of this name, distinct from the pager's and the
// status bar's.
#pragma once

#include "draw/OfficeGradients.h"
#include "draw/TValueHolder.h"
#include "graphics/TColor.h"

namespace appmenu {

struct TVistaBackgroundValues {
  TColor Color = clWhite;
  TColor ColorTo = clWhite;
  TColor ColorMirror = clSilver;
  TColor ColorMirrorTo = clWhite;
  TGDIPGradient Gradient = ggVertical;
  TGDIPGradient GradientMirror = ggVertical;
  TColor BorderColor = clGray;
  // Stored only: painting does not step.
  int Steps = 64;
  friend bool operator==(const TVistaBackgroundValues&, const TVistaBackgroundValues&) = default;
};

class TVistaBackground : public TValueHolder<TVistaBackgroundValues> {
 public:
  std::string ClassName() const override { return "TVistaBackground"; }
  // A plain field: changing it tells nobody.
  TColor CaptionBackground = 0xEEE7DD;

 protected:
  void AssignNested(const TValueHolder& Source) override {
    CaptionBackground = static_cast<const TVistaBackground&>(Source).CaptionBackground;
  }
};

}  // namespace appmenu
