// The system's fonts from its non-client metrics, in layout pixels.
#include "graphics/SystemFonts.h"

#include "core/win32/WideText.h"
#include "graphics/TFont.h"
#include "core/win32/WindowsApi.h"

namespace {

// The message font (false) or the status and hint font (true), each named
// by the face GDI draws it with: a prefix may name one that only its
// substitutes map onto a face ("MS Shell Dlg"), which GDI+ cannot find.
void AssignNonClientFont(TFont& Font, bool Status) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  LOGFONTW lf{};
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    lf = Status ? metrics.lfStatusFont : metrics.lfMessageFont;
  } else {
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    lstrcpynW(lf.lfFaceName, L"Tahoma", LF_FACESIZE);
  }
  HDC screen = GetDC(nullptr);
  // The metrics are the system density's pixels; the layout's are 96 per inch.
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  std::wstring face = lf.lfFaceName;
  if (HFONT font = CreateFontIndirectW(&lf); font && screen) {
    HGDIOBJ old = SelectObject(screen, font);
    wchar_t drawn[LF_FACESIZE] = {};
    if (GetTextFaceW(screen, LF_FACESIZE, drawn) > 0) face = drawn;
    SelectObject(screen, old);
    DeleteObject(font);
  }
  if (screen) ReleaseDC(nullptr, screen);
  Font.SetName(Utf8FromWide(face));
  Font.SetHeight(lf.lfHeight ? MulDiv(lf.lfHeight, 96, dpi > 0 ? dpi : 96) : -11);
  TFontStyles style;
  if (lf.lfWeight >= FW_SEMIBOLD) style.Include(fsBold);
  if (lf.lfItalic) style.Include(fsItalic);
  Font.SetStyle(style);
}

}  // namespace

void AssignSystemMessageFont(TFont& Font) { AssignNonClientFont(Font, false); }
void AssignSystemHintFont(TFont& Font) { AssignNonClientFont(Font, true); }
