// The pager's caption bar: the face with the window title, the close,
// maximise and minimise buttons with their glyphs in the caption text
// colour, the caption press (move or system menu) and double click, and
// the frame corners on older systems. The pager owns one.
#pragma once

#include <memory>

#include "ui/ControlTypes.h"
#include "core/Geometry.h"

class TAdvGlowButton;
class TAdvToolBarPager;
class TCanvas;
class TCustomImageList;
class TObject;

class TPagerCaptionBar {
 public:
  explicit TPagerCaptionBar(TAdvToolBarPager& Pager);
  ~TPagerCaptionBar();
  TPagerCaptionBar(const TPagerCaptionBar&) = delete;
  TPagerCaptionBar& operator=(const TPagerCaptionBar&) = delete;

  // Creates, removes, places and enables the buttons; with RebuildGlyphs
  // also redraws their glyphs in the caption text colour.
  void UpdateButtons(bool RebuildGlyphs);
  // The buttons take the colours of the styler in force.
  void ApplyStyler();
  TAdvGlowButton* CloseButton() const { return closeButton_; }
  TAdvGlowButton* MaxButton() const { return maxButton_; }
  TAdvGlowButton* MinButton() const { return minButton_; }
  // From the minimise button's left to the close button's right, at the
  // maximise button's top and height; empty without buttons.
  TRect ButtonsRect() const;

  // The face and the centred title; the restore or maximise glyph follows
  // the form's state; the older systems' frame corners.
  void Paint(TCanvas& C);
  void PaintFrameCorners(TCanvas& C);

  // A press in the caption band: the system menu on a right press, the
  // form's move on a left one where the pager may move it. True when the
  // press was the caption's.
  bool Press(TMouseButton Button, TShiftState Shift, TPoint At);
  // A double click there maximises or restores where maximising is allowed.
  void DoubleClick(TPoint At);

 private:
  void DrawGlyphs();
  void ToggleMaximized();
  void CloseClick(TObject* Sender);
  void MaxClick(TObject* Sender);
  void MinClick(TObject* Sender);

  TAdvToolBarPager& pager_;
  // Owned by the pager as components; valid until the bar frees them.
  TAdvGlowButton* closeButton_ = nullptr;
  TAdvGlowButton* maxButton_ = nullptr;
  TAdvGlowButton* minButton_ = nullptr;
  std::unique_ptr<TCustomImageList> glyphs_;
  int savedRightIndent_ = 0;
  int lastWindowState_ = 0;
};
