// The looks of the menu's items and sub items: the five colour sets of a
// glow button, three fonts and a text colour per look.
#pragma once

#include <memory>

#include "glowbutton/TGlowButtonAppearance.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"

class TSelectionAppearance : public TGlowButtonAppearance {
 public:
  TSelectionAppearance();
  ~TSelectionAppearance() override;
  std::string ClassName() const override { return "TSelectionAppearance"; }
  void Assign(const TPersistent* Source) override;

  // Item captions; sub item titles and pane captions; sub item notes.
  TFont* Font() const { return font_.get(); }
  TFont* SubItemTitleFont() const { return subItemTitleFont_.get(); }
  TFont* SubItemFont() const { return subItemFont_.get(); }
  // True names the three fonts after the system's UI face again.
  bool SystemFont() const { return systemFont_; }
  void SetSystemFont(bool Value);

  TColor TextColor() const { return textColor_; }
  void SetTextColor(TColor Value) { SetText(textColor_, Value); }
  TColor TextColorHot() const { return textColorHot_; }
  void SetTextColorHot(TColor Value) { SetText(textColorHot_, Value); }
  TColor TextColorDown() const { return textColorDown_; }
  void SetTextColorDown(TColor Value) { SetText(textColorDown_, Value); }
  TColor TextColorChecked() const { return textColorChecked_; }
  void SetTextColorChecked(TColor Value) { SetText(textColorChecked_, Value); }
  TColor TextColorDisabled() const { return textColorDisabled_; }
  void SetTextColorDisabled(TColor Value) { SetText(textColorDisabled_, Value); }
  // Faces get a corner radius of 3; stored only.
  bool Rounded = true;

 private:
  void SetText(TColor& Field, TColor Value);
  void NameFonts();

  std::unique_ptr<TFont> font_, subItemTitleFont_, subItemFont_;
  bool systemFont_ = true;
  TColor textColor_ = clBlack;
  TColor textColorHot_ = clWhite;
  TColor textColorDown_ = clWhite;
  TColor textColorChecked_ = clBlack;
  TColor textColorDisabled_ = clGray;
};
