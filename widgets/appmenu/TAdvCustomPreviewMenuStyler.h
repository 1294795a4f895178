// The application menu's colour source. It publishes nothing; a
// descendant may change its members. A menu without one paints with the
// internal styler it makes for itself.
#pragma once

#include <memory>

#include "PreviewMenuVistaBackground.h"
#include "TSelectionAppearance.h"
#include "core/TComponent.h"
#include "glowbutton/TGlowButtonAppearance.h"

class TAdvCustomPreviewMenuStyler : public TComponent {
 public:
  explicit TAdvCustomPreviewMenuStyler(TComponent* AOwner);
  ~TAdvCustomPreviewMenuStyler() override;
  std::string ClassName() const override { return "TAdvCustomPreviewMenuStyler"; }
  // The three appearance objects and the three colours.
  void Assign(const TPersistent* Source) override;

  // Copied into every bottom button; colours of the scroll buttons.
  TGlowButtonAppearance* GlowAppearance() const { return glow_.get(); }
  TSelectionAppearance* SelectionAppearance() const { return selection_.get(); }
  appmenu::TVistaBackground* FrameAppearance() const { return frame_.get(); }
  // The side pane while it shows the menu-level list.
  TColor SidePaneColor = 0xEEEAE9;
  // The item column, and the side pane while it shows an item's list.
  TColor PaneColor = 0xFFFFFF;
  // The shadow of the side pane while it shows an item's list.
  TColor ShadowColor = 0x808080;

 private:
  std::unique_ptr<TGlowButtonAppearance> glow_;
  std::unique_ptr<TSelectionAppearance> selection_;
  std::unique_ptr<appmenu::TVistaBackground> frame_;
};
