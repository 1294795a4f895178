/*
 * Works out a page toolbar's rectangles from its metrics alone. The option and caption-text
 * rectangles are built from the caption band, so moving the band moves both with it. The compact
 * window's position is clamped to the work area.
 */
#include "ToolBarGeometry.h"

#include <algorithm>

TRect ToolBarCaptionRect(const TToolBarMetrics& M) {
  if (!M.ShowCaption) return {};
  if (M.CaptionPosition == cpBottom) return {0, M.Height - M.CaptionHeight, M.Width, M.Height};
  return {0, 0, M.Width, M.CaptionHeight};
}

TRect ToolBarBodyRect(const TToolBarMetrics& M) {
  if (!M.ShowCaption) return {0, 0, M.Width, M.Height};
  if (M.CaptionPosition == cpBottom) return {0, 0, M.Width, M.Height - M.CaptionHeight};
  return {0, M.CaptionHeight, M.Width, M.Height};
}

TRect ToolBarOptionRect(const TToolBarMetrics& M) {
  if (!M.ShowCaption || !M.ShowOptionIndicator || M.ShowRightHandle) return {};
  const TRect band = ToolBarCaptionRect(M);
  // The button sits 2 pixels below the band's top and 1 pixel inside its right and bottom edges;
  // for example, Width 100 with a top band 16 high gives {85, 2, 99, 15}.
  return {M.Width - M.CaptionHeight + 1, band.Top + 2, M.Width - 1, band.Bottom - 1};
}

TRect ToolBarCaptionTextRect(const TToolBarMetrics& M) {
  TRect r = ToolBarCaptionRect(M);
  if (r.IsEmpty()) return r;
  r.Left += 3;
  if (const TRect option = ToolBarOptionRect(M); !option.IsEmpty()) r.Right = option.Left;
  return r;
}

TPoint CompactWindowPosition(const TRect& Anchor, TSize Window, const TRect& WorkArea) {
  // The max is applied last, so a window wider than the work area is pinned to the work area's
  // left edge.
  const int left = std::max(WorkArea.Left, std::min(Anchor.Left, WorkArea.Right - Window.cx));
  const int top = Anchor.Bottom + Window.cy <= WorkArea.Bottom ? Anchor.Bottom
                                                               : std::max(WorkArea.Top, Anchor.Top - Window.cy);
  return {left, top};
}
