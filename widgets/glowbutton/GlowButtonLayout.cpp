/*
 * Computes a glow button's geometry from plain numbers. GlowParts splits the face into the content
 * and the drop-down part. GlowContentSize and GlowAutoSize turn measured text boxes and image
 * sizes into the size AutoSize gives, and GlowPlacement gives the text rectangle and the image's
 * corner for each layout. Fractional text sizes are rounded half to even before any integer
 * arithmetic, and no function keeps state.
 */
#include "GlowButtonLayout.h"

#include <algorithm>
#include <cmath>

#include "draw/OfficeRounding.h"

TGlowParts GlowParts(const TRect& R, bool DropDownButton, TDropDownPosition Position) {
  if (!DropDownButton) return {R, {}};
  // With a 100×41 face and the part on the right, the content is {0,0,87,41} and the drop-down is
  // {87,0,100,41}. With dpBottom, the bottom 13 rows are the part.
  if (Position == dpRight)
    return {{R.Left, R.Top, R.Right - GlowDropDownWidth, R.Bottom}, {R.Right - GlowDropDownWidth, R.Top, R.Right, R.Bottom}};
  return {{R.Left, R.Top, R.Right, R.Bottom - GlowDropDownWidth}, {R.Left, R.Bottom - GlowDropDownWidth, R.Right, R.Bottom}};
}

TButtonLayout GlowEffectiveLayout(TButtonLayout Layout, bool HasNotes) {
  return HasNotes ? blGlyphLeftAdjusted : Layout;
}

TSize GlowContentSize(TButtonLayout Layout, const TGlowTextBoxes& B, int IW, int IH, int Spacing) {
  // Side layouts take the wider text plus the image and spacing, and the taller of the image or
  // the caption stacked over the notes. For example, caption 40×15, notes 60×13, image 20×16 and
  // spacing 2 give 82×30. Top layouts stack the caption under the image, and glyph-right and
  // glyph-bottom report the image size only.
  const int cW = RoundHalfEven(B.CaptionWidth), cH = RoundHalfEven(B.CaptionHeight);
  const int nW = RoundHalfEven(B.NotesWidth), nH = RoundHalfEven(B.NotesHeight);
  switch (Layout) {
    case blGlyphLeft:
    case blGlyphLeftAdjusted:
    case blGlyphRightAdjusted:
      return {std::max(cW, nW) + IW + Spacing, std::max(IH + Spacing, cH + Spacing + nH)};
    case blGlyphTop:
    case blGlyphTopAdjusted:
    case blGlyphBottomAdjusted:
      return {std::max(cW + Spacing, IW + Spacing), cH + IH + Spacing};
    case blGlyphRight:
    case blGlyphBottom:
    default:
      return {IW, IH};
  }
}

TSize GlowAutoSize(TSize Content, int Spacing, int MarginHorz, int MarginVert, bool DropDownButton,
                   TDropDownPosition Position) {
  // Content of 82×30 with spacing 2, horizontal margin 4 and vertical margin 2 gives 6+82+8+2 = 98
  // by 4+30+4 = 38. A drop-down part on the right then adds 13 to the width.
  TSize s{3 * Spacing + Content.cx + 2 * MarginHorz + 2, 2 * Spacing + Content.cy + 2 * MarginVert};
  if (DropDownButton) (Position == dpBottom ? s.cy : s.cx) += GlowDropDownWidth;
  return s;
}

TGlowPlacement GlowPlacement(const TGlowPlacementInputs& In) {
  const TRect& R = In.R;
  const int cw = In.CW, ch = In.CH, iw = In.IW, ih = In.IH;
  const float cx0 = In.Boxes.CaptionX, cW = In.Boxes.CaptionWidth, cH = In.Boxes.CaptionHeight;
  // The drop-down allowance here is 8, not the part's width. A face 100 wide with the part on the
  // right and a 20-wide image centres the image at R.Left + (92−20)/2 = R.Left + 36.
  const int centreW = cw - (In.DropDownButton && In.DropDownPosition == dpRight ? 8 : 0);
  const int centreH = ch - (In.DropDownButton && In.DropDownPosition == dpBottom ? 8 : 0);
  const int centredX = R.Left + std::max(0, (centreW - iw) / 2);
  const int centredY = R.Top + std::max(0, (centreH - ih) / 2);

  TGlowPlacement p;
  p.Text = {float(R.Left), float(R.Top), float(cw), float(ch)};
  p.Image = {centredX, centredY};
  switch (In.Layout) {
    case blGlyphLeft:
    case blGlyphLeftAdjusted:
      if (In.Gdi && In.Layout == blGlyphLeft) {
        // The canvas path centres image and caption as one group.
        const int gx = (cw - RoundHalfEven(cW) - iw) / 2;
        p.Text.X = float(iw + gx);
        p.Text.Width = float(cw - iw - gx);
        p.Image.X = std::max(2, gx);
      } else {
        p.Text.X = float(R.Left + 2 + iw);
        p.Text.Width = float(cw - 2 - iw);
        // The image is placed at the caption's measured left edge less half the image width
        // (integer half), and never closer than 2 to the edge.
        p.Image.X = std::max(2, RoundHalfEven(cx0 - iw / 2));
      }
      break;
    case blGlyphRight:
    case blGlyphRightAdjusted: {
      p.Text.X = 2;
      p.Text.Width = float(cw - 4 - iw);
      if (In.Layout == blGlyphRightAdjusted) {
        p.Image.X = cw - iw - 2;
      } else {
        // The image follows the caption centred in the text width. With cw 100, iw 20 and caption
        // 40, the text width is 76 and (76−40)/2 = 18, so x = 18+40+4 = 62. An x past cw−iw is
        // pulled back to cw−iw−2.
        int x = std::max(0, RoundHalfEven(p.Text.Width - cW) / 2) + RoundHalfEven(cW) + 4;
        p.Image.X = x > cw - iw ? cw - iw - 2 : x;
      }
      break;
    }
    case blGlyphTop:
    case blGlyphTopAdjusted: {
      p.Text.Y = float(R.Top + ih);
      p.Text.Height = float(ch - 2 - ih);
      // Only blGlyphTop moves the image down by half the spare text height; the adjusted layout
      // keeps it at the top. The canvas path lifts it 4 more, and it never goes above 2.
      int y = In.Layout == blGlyphTop ? R.Top + std::max(0, RoundHalfEven(p.Text.Height - cH) / 2) : R.Top;
      if (In.Gdi && In.Layout == blGlyphTop) y -= 4;
      p.Image.Y = std::max(2, y);
      break;
    }
    case blGlyphBottom: {
      p.Text.Y = 2;
      p.Text.Height = float(ch - 2 - ih);
      // The image goes below the caption, which is taken as centred in the text height: 5 pixels
      // under it on the canvas path and 2 on the surface. It is clamped as in the glyph-right
      // case.
      int y = std::max(0, RoundHalfEven(p.Text.Height - cH) / 2) + RoundHalfEven(cH + (In.Gdi ? 5 : 2));
      p.Image.Y = y > ch - ih ? ch - ih - 2 : y;
      break;
    }
    case blGlyphBottomAdjusted: {
      p.Text.Y = 2;
      p.Text.Height = float(ch - (In.Gdi ? 4 : 2) - ih);
      // The canvas path pins the image 2 above the bottom. The surface path starts it half-way
      // down plus the caption height and 2, clamped like the others.
      if (In.Gdi) {
        p.Image.Y = ch - ih - 2;
      } else {
        int y = ch / 2 + RoundHalfEven(cH + 2);
        p.Image.Y = y > ch - ih ? ch - ih - 2 : y;
      }
      break;
    }
  }
  return p;
}

TPoint GlowCentredImage(const TRect& Content, int IW, int IH, bool DropDownButton, TDropDownPosition Position) {
  const int w = Content.Width() - (DropDownButton && Position == dpRight ? 8 : 0);
  const int h = Content.Height() - (DropDownButton && Position == dpBottom ? 8 : 0);
  return {Content.Left + std::max(0, (w - IW) / 2), Content.Top + std::max(0, (h - IH) / 2)};
}

bool InGlowDropDownPart(TPoint P, TSize Client, bool DropDownButton, TDropDownPosition Position, int Edge) {
  if (!DropDownButton) return false;
  // Counts only points strictly past the edge: at width 100 and Edge 13, X from 88 on counts.
  return Position == dpRight ? P.X > Client.cx - Edge : P.Y > Client.cy - Edge;
}

std::string GlowCaptionLineBreaks(const std::string& Caption, bool ForcedImageSize) {
  std::string out;
  out.reserve(Caption.size());
  for (size_t i = 0; i < Caption.size(); ++i) {
    // A caption of A, backslash, n, B becomes A, line feed, carriage return, B. With a forced
    // image size it becomes A, space, B. A backslash at the end, or before any other character, is
    // kept.
    if (Caption[i] == '\\' && i + 1 < Caption.size() && (Caption[i + 1] == 'n' || Caption[i + 1] == 'N')) {
      out += ForcedImageSize ? " " : "\n\r";
      ++i;
      continue;
    }
    out += Caption[i];
  }
  return out;
}

TPoint DropDownMenuPoint(TDropDownDirection Direction, const TRect& ButtonScreen) {
  return Direction == ddRight ? TPoint{ButtonScreen.Right, ButtonScreen.Top}
                              : TPoint{ButtonScreen.Left, ButtonScreen.Bottom};
}
