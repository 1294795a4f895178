// The status bar's mini-HTML renderer: draws, measures and hit-tests one
// text of markup in a rectangle, one text run at a time, starting from the
// canvas's font. It keeps nothing between calls and leaves the canvas's
// font, brush and pen as it found them.
#pragma once

#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "graphics/TColor.h"

class TCanvas;
class TCustomImageList;
class IHtmlPictureContainer;

struct THtmlRenderOptions {
  // Images named "IDX:n" and the named pictures; either may be absent.
  const TCustomImageList* Images = nullptr;
  const IHtmlPictureContainer* Pictures = nullptr;
  // The point to hit-test, (-1, -1) for none.
  TPoint Hit{-1, -1};
  // Off: text after "<BLINK>" takes the canvas's brush colour at entry.
  bool BlinkOn = true;
  // Lays out and hit-tests without drawing.
  bool MeasureOnly = false;
  TColor AnchorColor = clBlue;
  TColor ShadowColor = clGray;
  // Image sizes are given for 96 pixels per inch and scaled to this.
  int PixelsPerInch = 96;
};

struct THtmlRenderResult {
  bool OverAnchor = false;  // the hit point lies on an anchor's text or image
  std::string Anchor;       // that anchor's value
  int Width = 0;
  int Height = 0;
};

// Markup is UTF-8. Nothing is clipped to R as a whole: each run is cut by
// its own rectangle, which ends at R's right edge, the first line is drawn
// whole even where R is lower than it (a panel's text in a font taller
// than the panel's content), and the body's colour fills 2 pixels left of
// R. Pictures of the body's background and turned runs are clipped to R.
THtmlRenderResult RenderHtml(TCanvas& Canvas, std::string_view Text, const TRect& R,
                             const THtmlRenderOptions& Options = {});
