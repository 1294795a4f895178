#include "OfficeText.h"

#include <string>

#include "graphics/SystemFonts.h"
#include "graphics/TCanvas.h"
#include "graphics/TFont.h"
#include "graphics/TGraphicsRuntime.h"
#include "graphics/gdiplus/GpFont.h"
#include "graphics/gdiplus/GpFontFamily.h"

bool CanDrawGdipText(TCanvas& Canvas) {
  const TTextMetric tm = Canvas.TextMetrics();
  if (!(tm.tmPitchAndFamily & TMPF_VECTOR) || (tm.tmPitchAndFamily & TMPF_DEVICE)) return false;
  return TGraphicsRuntime::IsScreenFont(Canvas.Font()->Name());
}

TextRenderingHint TextRenderingHintOf(TAntiAlias AntiAlias) {
  switch (AntiAlias) {
    case aaClearType: return TextRenderingHintClearTypeGridFit;
    case aaAntiAlias: return TextRenderingHintAntiAliasGridFit;
    default: return TextRenderingHintSystemDefault;
  }
}

std::unique_ptr<GpFont> SurfaceFont(const TFont& Font) {
  int style = FontStyleRegular;
  if (Font.Style().Contains(fsBold)) style |= FontStyleBold;
  if (Font.Style().Contains(fsItalic)) style |= FontStyleItalic;
  if (Font.Style().Contains(fsUnderline)) style |= FontStyleUnderline;
  // The font's own family, else Arial, else the face the system draws its
  // messages with, which is installed wherever the system shows text: a
  // text is never left undrawn for want of a face.
  auto font = [&](const std::string& Name) {
    return std::make_unique<GpFont>(GpFontFamily(Name), float(Font.Size()), style, UnitPoint);
  };
  for (const std::string& name : {Font.Name(), std::string("Arial")})
    if (auto f = font(name); f->Status() == Ok) return f;
  TFont message;
  AssignSystemMessageFont(message);
  return font(message.Name());
}
