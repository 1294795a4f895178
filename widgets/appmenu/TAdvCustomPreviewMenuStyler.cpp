/*
 * Builds the styler's three appearance objects and clears every colour of the selection
 * appearance, so an item at rest paints no face. Assign copies all three appearances and the three
 * pane colours from another styler.
 */
#include "TAdvCustomPreviewMenuStyler.h"

TAdvCustomPreviewMenuStyler::TAdvCustomPreviewMenuStyler(TComponent* AOwner)
    : TComponent(AOwner),
      glow_(std::make_unique<TGlowButtonAppearance>()),
      selection_(std::make_unique<TSelectionAppearance>()),
      frame_(std::make_unique<appmenu::TVistaBackground>()) {
  // An item or sub item at rest has no face.
  selection_->SetColor(clNone);
  selection_->SetColorTo(clNone);
  selection_->SetBorderColor(clNone);
  selection_->SetColorMirror(clNone);
  selection_->SetColorMirrorTo(clNone);
}

TAdvCustomPreviewMenuStyler::~TAdvCustomPreviewMenuStyler() = default;

void TAdvCustomPreviewMenuStyler::Assign(const TPersistent* Source) {
  // Only another styler copies member by member. Any other source goes to the base Assign.
  if (auto* s = dynamic_cast<const TAdvCustomPreviewMenuStyler*>(Source)) {
    glow_->Assign(s->glow_.get());
    selection_->Assign(s->selection_.get());
    frame_->Assign(s->frame_.get());
    SidePaneColor = s->SidePaneColor;
    PaneColor = s->PaneColor;
    ShadowColor = s->ShadowColor;
    return;
  }
  TComponent::Assign(Source);
}
