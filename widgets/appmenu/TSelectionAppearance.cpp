/*
 * Owns three fonts, which are named after the system's UI face at construction and again whenever
 * SystemFont is set to true. It also keeps five text colours whose setters fire OnChange only on
 * an actual change. Assign copies all of this from another selection appearance before the glow
 * button base copies its own part.
 */
#include "TSelectionAppearance.h"

#include "draw/SystemFontName.h"

TSelectionAppearance::TSelectionAppearance()
    : font_(std::make_unique<TFont>()),
      subItemTitleFont_(std::make_unique<TFont>()),
      subItemFont_(std::make_unique<TFont>()) {
  NameFonts();
}

TSelectionAppearance::~TSelectionAppearance() = default;

void TSelectionAppearance::NameFonts() {
  const std::string name = SystemFontName();
  for (TFont* f : {font_.get(), subItemTitleFont_.get(), subItemFont_.get()}) f->SetName(name);
}

void TSelectionAppearance::SetSystemFont(bool Value) {
  systemFont_ = Value;
  // Setting false keeps the current names. Setting true renames all three fonts, replacing any
  // face set in the meantime.
  if (Value) NameFonts();
}

void TSelectionAppearance::SetText(TColor& Field, TColor Value) {
  // An equal value sends no notice. SystemFont and Rounded never fire OnChange.
  if (Field == Value) return;
  Field = Value;
  if (OnChange) OnChange(this);
}

void TSelectionAppearance::Assign(const TPersistent* Source) {
  if (auto* s = dynamic_cast<const TSelectionAppearance*>(Source)) {
    font_->Assign(s->font_.get());
    subItemTitleFont_->Assign(s->subItemTitleFont_.get());
    subItemFont_->Assign(s->subItemFont_.get());
    // The flag is copied without renaming, so the font names copied just above stand.
    systemFont_ = s->systemFont_;
    textColor_ = s->textColor_;
    textColorHot_ = s->textColorHot_;
    textColorDown_ = s->textColorDown_;
    textColorChecked_ = s->textColorChecked_;
    textColorDisabled_ = s->textColorDisabled_;
    Rounded = s->Rounded;
  }
  TGlowButtonAppearance::Assign(Source);
}
