// The base of the panel that fills the application menu's window: a
// custom control with one operation of its own, the layout, which does
// nothing here.
#pragma once

#include "ui/TCustomControl.h"

class TAdvCustomPreviewMenuPanel : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  std::string ClassName() const override { return "TAdvCustomPreviewMenuPanel"; }
  virtual void LayoutPanel() {}
};
