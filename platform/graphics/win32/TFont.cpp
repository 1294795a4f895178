// Fonts on GDI: one font per description, measured on the screen's DC,
// with bold of a family that has no bold face spaced as a bold face.
#include "graphics/TFont.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

#include "GdiBridge.h"

void TFontHandleDeleter::operator()(TFontHandle* Handle) const { delete Handle; }

namespace {
// One DC for the program's measuring, compatible with the screen.
HDC ScreenDc() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

// The weight the selected face's own file gives it (OS/2 usWeightClass),
// 0 for a face without one.
int FaceWeight(HDC Dc) {
  constexpr DWORD os2 = 'O' | 'S' << 8 | '/' << 16 | '2' << 24;
  BYTE weight[2];
  if (GetFontData(Dc, os2, 4, weight, 2) != 2) return 0;
  return weight[0] << 8 | weight[1];
}

// The spacing that makes GDI's emboldened glyphs of Bold as wide as a
// bold face's: a 24th of the em more than regular, less what GDI added.
// 0 when the face drawn is bold itself.
double MeasureBoldSpacing(const TFontHandle& Bold, LOGFONTW Regular) {
  const int weight = FaceWeight(MeasuringDc(Bold));
  if (weight == 0 || weight >= FW_SEMIBOLD) return 0;
  const std::wstring_view sample = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const int n = static_cast<int>(sample.size());
  SIZE bold{}, regular{};
  GetTextExtentPoint32W(MeasuringDc(Bold), sample.data(), n, &bold);
  Regular.lfWeight = FW_NORMAL;
  HFONT font = CreateFontIndirectW(&Regular);
  SelectObject(ScreenDc(), font);
  GetTextExtentPoint32W(ScreenDc(), sample.data(), n, &regular);
  SelectObject(ScreenDc(), Bold.font);
  DeleteObject(font);
  return Bold.emPixels / 24.0 - double(bold.cx - regular.cx) / n;
}

// Measured once per face, size and slant: fonts are made on every paint
// of some controls.
double BoldSpacing(const TFontHandle& Bold, const LOGFONTW& Description) {
  using TKey = std::tuple<std::wstring, int, bool>;
  static std::map<TKey, double> spacing;
  const TKey key{Description.lfFaceName, Bold.emPixels, Description.lfItalic != 0};
  auto it = spacing.find(key);
  if (it == spacing.end()) it = spacing.emplace(key, MeasureBoldSpacing(Bold, Description)).first;
  return it->second;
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
  if (widths.size() >= static_cast<size_t>(TFont::KeptLines)) widths.clear();
  int width = 0;
  if (boldSpacing != 0) {
    const std::vector<int> advances = Advances(key);
    width = std::accumulate(advances.begin(), advances.end(), 0);
  } else {
    SIZE size{};
    GetTextExtentPoint32W(MeasuringDc(*this), key.data(), static_cast<int>(key.size()), &size);
    width = size.cx;
  }
  widths.emplace(std::move(key), width);
  return width;
}

std::vector<int> TFontHandle::Advances(std::wstring_view Text) const {
  if (Text.empty()) return {};
  const int n = static_cast<int>(Text.size());
  std::vector<INT> ends(Text.size());
  SIZE size{};
  GetTextExtentExPointW(MeasuringDc(*this), Text.data(), n, 0, nullptr, ends.data(), &size);
  // Each character ends where GDI ends it plus the spacing of the
  // characters so far, rounded to a pixel.
  std::vector<int> advances(Text.size());
  int characters = 0, placed = 0;
  for (int i = 0; i < n; ++i) {
    // The second half of a surrogate pair is no character of its own.
    if (Text[i] < 0xDC00 || Text[i] > 0xDFFF) ++characters;
    const int end = static_cast<int>(std::lround(ends[i] + boldSpacing * characters));
    advances[i] = end - placed;
    placed = end;
  }
  return advances;
}

std::shared_ptr<TFontHandle> TFont::BuildHandle() const {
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
  std::shared_ptr<TFontHandle> h(new TFontHandle, TFontHandleDeleter{});
  h->font = CreateFontIndirectW(&lf);
  h->emPixels = EmPixels();
  GetTextMetricsW(MeasuringDc(*h), &h->metrics);
  if (style_.Contains(fsBold)) h->boldSpacing = BoldSpacing(*h, lf);
  return h;
}
