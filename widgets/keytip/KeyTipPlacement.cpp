/*
 * Places a key tip so that half of it overhangs the chosen edge of A, centred along that edge; any
 * other position is treated as shpTop.
 */
#include "KeyTipPlacement.h"

TPoint KeyTipPosition(TShortCutHintPos Position, const TRect& A, TSize Tip) {
  const int W = A.Width(), H = A.Height(), w = Tip.cx, h = Tip.cy;
  switch (Position) {
    case shpLeft: return {A.Left - w / 2, A.Top + (H - h) / 2};
    case shpRight: return {A.Left + W - w / 2, A.Top + (H - h) / 2};
    case shpBottom: return {A.Left + (W - w) / 2, A.Top + H - h / 2};
    case shpTop:
    default: return {A.Left + (W - w) / 2, A.Top - h / 2};
  }
}
