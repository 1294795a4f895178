// The application menu's own painters: the two-half face of bands, items
// and sub items, the key tip badge, and the small right-pointing triangle
// of entries with sub items.
#pragma once

#include <string_view>

#include "core/Geometry.h"
#include "draw/OfficeFrames.h"
#include "draw/OfficeGradients.h"
#include "graphics/TColor.h"

class TCanvas;

struct TMenuFaceColors {
  TColor Color = clNone;
  TColor ColorTo = clNone;
  TColor ColorMirror = clNone;
  TColor ColorMirrorTo = clNone;
  TColor BorderColor = clNone;
  TGDIPGradient Gradient = ggVertical;
  TGDIPGradient GradientMirror = ggVertical;
};

// The lower half runs from ColorMirror just below the split to
// ColorMirrorTo at the bottom edge; the frame (when BorderColor is not
// clNone) has R's true extents, so it closes anywhere in the panel.
void DrawMenuFace(TCanvas& Canvas, const TRect& R, const TMenuFaceColors& Face, TButtonPosition Position,
                  bool Rounded);

// The size of the badge of Text in the canvas's font.
TSize KeyTipBadgeSize(TCanvas& Canvas, std::string_view Text);
// A key tip badge with its top-left at (X, Y): the key tip window's face
// and a shadow to the right and below.
void DrawKeyTipBadge(TCanvas& Canvas, std::string_view Text, int X, int Y);

// Three columns from X, six rows from Y, in Color.
void DrawSubItemsTriangle(TCanvas& Canvas, int X, int Y, TColor Color);
