// Paints the application menu's panel as its state stands: the bands and
// frames, the items with their faces and key tip badges, the side pane with
// its caption, sub items (or the image of a scrolling list) and scroll
// buttons. It reads the panel and changes nothing.
#pragma once

#include "core/Geometry.h"

class TAdvPreviewMenuPanel;
class TCanvas;

class TPreviewMenuPainter {
 public:
  explicit TPreviewMenuPainter(const TAdvPreviewMenuPanel& Panel) : panel_(Panel) {}

  void Paint(TCanvas& Canvas);
  // One sub item in Place (the list's image while it scrolls is drawn this
  // way too).
  void PaintSubItem(TCanvas& Canvas, int Index, const TRect& Place);

 private:
  void PaintItem(TCanvas& Canvas, int Index);
  void PaintSidePaneBackground(TCanvas& Canvas);
  void PaintSidePaneContents(TCanvas& Canvas);
  void PaintScrollButton(TCanvas& Canvas, bool Up);

  const TAdvPreviewMenuPanel& panel_;
};
