/*
 * Draws a caption with the chosen alignment, vertical layout and accelerator handling, and resizes
 * itself to its text while AutoSize is on. TextFlags turns the settings into DrawText flags that
 * both AdjustBounds (measuring) and Paint (drawing) use, so the measured size matches what is
 * drawn. AdjustBounds runs after text or font changes, after loading, and when AutoSize, WordWrap
 * or ShowAccelChar change.
 */
#include "TLabel.h"

#include "Accelerator.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  SetControlStyle(ControlStyle().Include(csReplicatable));
}

void TLabel::WndProc(TMessage& M) {
  TGraphicControl::WndProc(M);
  // The base handles the message first, so the new text or font is in place before it is measured.
  if (M.Msg == CM_TEXTCHANGED || M.Msg == CM_FONTCHANGED) AdjustBounds();
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

uint32_t TLabel::TextFlags() const {
  uint32_t f = DT_EXPANDTABS;
  if (wordWrap_) f |= DT_WORDBREAK;
  if (!showAccelChar_) f |= DT_NOPREFIX;
  if (alignment_ == taCenter) f |= DT_CENTER;
  else if (alignment_ == taRightJustify) f |= DT_RIGHT;
  return f;
}

void TLabel::AdjustBounds() {
  // Skipped while the label is loading; Loaded calls it once every property has been read.
  if (!autoSize_ || ComponentState().Contains(csLoading)) return;
  TCanvas measure;
  measure.Font()->Assign(Font());
  // With wrapping the width stays fixed and only the height is measured; a width of 0 lets
  // DT_CALCRECT widen the rectangle to the longest line.
  TRect r{0, 0, wordWrap_ ? Width() : 0, 0};
  // An empty caption is measured as a space, so the label keeps one line's height instead of
  // shrinking to nothing.
  std::string text = Caption().empty() ? std::string(" ") : Caption();
  measure.DrawText(text, r, TextFlags() | DT_CALCRECT);
  int x = Left();
  // Example: Left 100, Width 65 and text 40 wide give x = 125, so the right edge stays at 165.
  if (alignment_ == taRightJustify) x = Left() + Width() - r.Width();
  SetBounds(x, Top(), r.Width(), r.Height());
}

void TLabel::Paint() {
  TCanvas* c = Canvas();
  if (!transparent_) {
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
  }
  c->Brush()->SetStyle(bsClear);
  c->Font()->Assign(Font());
  if (!Enabled()) c->Font()->SetColor(clGrayText);
  TRect r = ClientRect();
  if (layout_ != tlTop) {
    TRect calc = r;
    c->DrawText(Caption(), calc, TextFlags() | DT_CALCRECT);
    // Example: client height 17 and text 13 high shift the text down 4 for tlBottom and 2 for
    // centred.
    int dy = layout_ == tlBottom ? r.Height() - calc.Height() : (r.Height() - calc.Height()) / 2;
    r.Top += dy;
  }
  c->DrawText(Caption(), r, TextFlags());
}

void TLabel::SetAlignment(TAlignment Value) {
  if (alignment_ == Value) return;
  alignment_ = Value;
  Invalidate();
}

void TLabel::SetAutoSize(bool Value) {
  if (autoSize_ == Value) return;
  autoSize_ = Value;
  AdjustBounds();
}

void TLabel::SetLayout(TTextLayout Value) {
  if (layout_ == Value) return;
  layout_ = Value;
  Invalidate();
}

void TLabel::SetTransparent(bool Value) {
  if (transparent_ == Value) return;
  transparent_ = Value;
  Invalidate();
}

void TLabel::SetWordWrap(bool Value) {
  if (wordWrap_ == Value) return;
  wordWrap_ = Value;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetShowAccelChar(bool Value) {
  if (showAccelChar_ == Value) return;
  showAccelChar_ = Value;
  AdjustBounds();
  Invalidate();
}

TAccessibleRole TLabel::AccessibleRole(int) const { return TAccessibleRole::StaticText; }

std::string TLabel::AccessibleValue(int Item) const {
  // Only the whole control (Item < 0) has a value, and only when it has an explicit name; with
  // ShowAccelChar on, the accelerator marks are stripped from the text.
  if (Item >= 0 || ExplicitAccessibleName().empty()) return {};
  return ShowAccelChar() ? StripAccel(Text()) : Text();
}
