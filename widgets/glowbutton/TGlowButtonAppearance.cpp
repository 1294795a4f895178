/*
 * Builds the five colour sets of a glow button's appearance and copies them from another
 * appearance or from a styler. The owner hears of a change only through Changed, which Assign and
 * SetSystemFont call once per change; the constructor and the setters declared in the header do
 * not call it.
 */
#include "TGlowButtonAppearance.h"


namespace {

// The braces fill TGlowColorSet in declaration order (Color, ColorTo, ColorMirror, ColorMirrorTo,
// BorderColor, Gradient, GradientMirror), so reordering either struct would put colours into the
// wrong fields without any error.
TGlowColorSet FromStyler(const TStylerGlowSet& From) {
  return {From.Color,       From.ColorTo,  From.ColorMirror,   From.ColorMirrorTo,
          From.BorderColor, From.Gradient, From.GradientMirror};
}

}  // namespace

// Fills the looks without raising OnChange.
TGlowButtonAppearance::TGlowButtonAppearance() { SetLooks(GlowAppearanceDefaults); }

void TGlowButtonAppearance::SetLooks(const TStylerGlowValues& Looks) {
  normal_ = FromStyler(Looks.Normal);
  hot_ = FromStyler(Looks.Hot);
  down_ = FromStyler(Looks.Down);
  checked_ = FromStyler(Looks.Checked);
  disabled_ = FromStyler(Looks.Disabled);
}

void TGlowButtonAppearance::Assign(const TPersistent* Source) {
  // From another appearance: all five looks and the font rule, then one OnChange.
  if (auto* a = dynamic_cast<const TGlowButtonAppearance*>(Source)) {
    normal_ = a->normal_;
    hot_ = a->hot_;
    down_ = a->down_;
    checked_ = a->checked_;
    disabled_ = a->disabled_;
    systemFont_ = a->systemFont_;
    Changed();
    return;
  }
  // A styler's glow colours: the five looks, the font rule stays.
  if (auto* a = dynamic_cast<const TStylerGlowAppearance*>(Source)) {
    SetLooks(a->Values());
    Changed();
    return;
  }
  // Any other source goes to the base class.
  TPersistent::Assign(Source);
}

void TGlowButtonAppearance::SetSystemFont(bool Value) {
  // Setting the current value does nothing and raises no OnChange.
  if (systemFont_ == Value) return;
  systemFont_ = Value;
  Changed();
}

void TGlowButtonAppearance::Changed() {
  if (OnChange) OnChange(this);
}
