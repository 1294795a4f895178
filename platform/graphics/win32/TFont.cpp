#include "graphics/TFont.h"

#include <algorithm>

#include "GdiBridge.h"

void TFontHandleDeleter::operator()(TFontHandle* Handle) const { delete Handle; }

namespace {
// One DC for the program's measuring, compatible with the screen.
HDC ScreenDc() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}
}  // namespace

HDC MeasuringDc(const TFontHandle& Font) {
  SelectObject(ScreenDc(), Font.font);
  return ScreenDc();
}

TFontHandle::~TFontHandle() {
  if (!font) return;
  // A font still selected into a DC cannot be deleted.
  if (GetCurrentObject(ScreenDc(), OBJ_FONT) == font) SelectObject(ScreenDc(), GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

int TFontHandle::Width(std::wstring_view Text) const {
  if (Text.empty()) return 0;
  std::wstring key(Text);
  auto found = widths.find(key);
  if (found != widths.end()) return found->second;
  if (widths.size() >= 2048) widths.clear();
  SIZE size{};
  GetTextExtentPoint32W(MeasuringDc(*this), key.data(), static_cast<int>(key.size()), &size);
  widths.emplace(std::move(key), size.cx);
  return size.cx;
}

const TFontHandle& TFont::Handle() const {
  if (!handle_) {
    LOGFONTW lf{};
    lf.lfHeight = -EmPixels();
    lf.lfWeight = style_.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = style_.Contains(fsItalic);
    lf.lfUnderline = style_.Contains(fsUnderline);
    lf.lfStrikeOut = style_.Contains(fsStrikeOut);
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    // Grey anti-aliased text, as on the other backend.
    lf.lfQuality = ANTIALIASED_QUALITY;
    const std::wstring face = WideFromUtf8(name_);
    face.copy(lf.lfFaceName, std::min<size_t>(face.size(), LF_FACESIZE - 1));
    auto h = new TFontHandle;
    h->font = CreateFontIndirectW(&lf);
    h->emPixels = EmPixels();
    GetTextMetricsW(MeasuringDc(*h), &h->metrics);
    handle_.reset(h);
  }
  return *handle_;
}
