// The drawing surface on GDI+: one GDI+ bitmap wraps the surface's own
// pixels (premultiplied 0xAARRGGBB, alpha 0xFF where the surface has
// none, so PARGB fits both), with the context's clip in device pixels
// and its origin and scale as the world transform. GDI+ puts pixel
// centres on integers without a pixel offset, as the canvas does.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/win32/WideText.h"
#include "graphics/TCanvas.h"
#include "graphics/gdiplus/GpBrush.h"
#include "graphics/gdiplus/GpFont.h"
#include "graphics/gdiplus/GpGraphics.h"
#include "graphics/gdiplus/GpImage.h"
#include "graphics/gdiplus/GpPath.h"
#include "graphics/gdiplus/GpPen.h"
#include "graphics/gdiplus/GpStringFormat.h"
#include "graphics/gdiplus/GpTextRules.h"

#include "graphics/win32/DeviceContext.h"
#include "GdiPlusBridge.h"

namespace {

// A GDI+ object deleted with its scope.
template <typename T, auto Delete>
struct TOwned {
  T* p = nullptr;
  TOwned() = default;
  TOwned(const TOwned&) = delete;
  TOwned& operator=(const TOwned&) = delete;
  ~TOwned() { Reset(); }
  void Reset(T* Value = nullptr) {
    if (p) Delete(p);
    p = Value;
  }
};
using TOwnedPen = TOwned<Gdiplus::GpPen, gdip::GdipDeletePen>;
using TOwnedFormat = TOwned<Gdiplus::GpStringFormat, gdip::GdipDeleteStringFormat>;
using TOwnedBitmap = TOwned<Gdiplus::GpBitmap, gdip::GdipDisposeImage>;
using TOwnedGraphics = TOwned<Gdiplus::GpGraphics, gdip::GdipDeleteGraphics>;
using TOwnedAttributes = TOwned<Gdiplus::GpImageAttributes, gdip::GdipDisposeImageAttributes>;

// The text as GDI+ is handed it: a CR LF pair is one line break, so the
// CR goes (Wine's GDI+ draws it as a glyph; Windows' treats the pair as
// one break anyway), and a final break goes (Wine's GDI+ measures it as
// width, and wraps a line that fits without it).
std::wstring SurfaceText(std::string_view Text) {
  std::wstring text = WideFromUtf8(WithoutFinalBreak(Text));
  for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at)) text.erase(at, 1);
  return text;
}

// GDI+'s pen for Pen: flat caps, mitred joins (a mitre longer than ten
// widths is bevelled), the dash pattern in multiples of the width, and
// never thinner than one pixel.
void MakePen(const GpPen& Pen, TOwnedPen& Out) {
  Gdiplus::GpPen* pen = nullptr;
  gdip::GdipCreatePen1(Pen.Color(), std::max(1.0f, Pen.Width()), Gdiplus::UnitWorld, &pen);
  Out.Reset(pen);
  if (!pen) return;
  gdip::GdipSetPenLineCap197819(pen, Gdiplus::LineCapFlat, Gdiplus::LineCapFlat, Gdiplus::DashCapFlat);
  gdip::GdipSetPenLineJoin(pen, Gdiplus::LineJoinMiter);
  gdip::GdipSetPenMiterLimit(pen, 10);
  const std::vector<float> dashes = Pen.DashPattern();
  if (!dashes.empty()) gdip::GdipSetPenDashArray(pen, dashes.data(), static_cast<INT>(dashes.size()));
}

// GDI+'s string format for Format (the default one for nullptr). An
// unpadded format starts from GDI+'s typographic one, the only way to
// drop the padding.
void MakeFormat(const GpStringFormat* Format, TOwnedFormat& Out) {
  const GpStringFormat f = Format ? *Format : GpStringFormat();
  Gdiplus::GpStringFormat* format = nullptr;
  if (f.Padded()) {
    gdip::GdipCreateStringFormat(0, LANG_NEUTRAL, &format);
  } else {
    Gdiplus::GpStringFormat* typographic = nullptr;
    gdip::GdipStringFormatGetGenericTypographic(&typographic);
    gdip::GdipCloneStringFormat(typographic, &format);
  }
  Out.Reset(format);
  if (!format) return;
  gdip::GdipSetStringFormatFlags(format, f.GetFormatFlags());
  gdip::GdipSetStringFormatAlign(format, static_cast<Gdiplus::StringAlignment>(f.GetAlignment()));
  gdip::GdipSetStringFormatLineAlign(format, static_cast<Gdiplus::StringAlignment>(f.GetLineAlignment()));
  gdip::GdipSetStringFormatTrimming(format, static_cast<Gdiplus::StringTrimming>(f.GetTrimming()));
  gdip::GdipSetStringFormatHotkeyPrefix(format, static_cast<INT>(f.GetHotkeyPrefix()));
}

// The system's default and ClearType give grey anti-aliased text, as
// the grid-fitted hint does; the others are GDI+'s own.
Gdiplus::TextRenderingHint TextHint(TextRenderingHint Hint) {
  if (Hint == TextRenderingHintSystemDefault || Hint == TextRenderingHintClearTypeGridFit)
    return Gdiplus::TextRenderingHintAntiAliasGridFit;
  return static_cast<Gdiplus::TextRenderingHint>(Hint);
}

// Settings every GDI+ graphics here draws with.
void Prepare(Gdiplus::GpGraphics* G) {
  gdip::GdipSetPageUnit(G, Gdiplus::UnitPixel);
  gdip::GdipSetPixelOffsetMode(G, Gdiplus::PixelOffsetModeNone);
  gdip::GdipSetCompositingMode(G, Gdiplus::CompositingModeSourceOver);
  gdip::GdipSetInterpolationMode(G, Gdiplus::InterpolationModeHighQualityBilinear);
}

}  // namespace

struct GpGraphics::Impl {
  TCanvas* canvas;
  SmoothingMode smoothing = SmoothingModeDefault;
  TextRenderingHint hint = TextRenderingHintSystemDefault;

  // The surface's pixels as GDI+ draws on them, and what they were made
  // and set up for.
  TOwnedBitmap bitmap;
  TOwnedGraphics graphics;
  const uint32_t* bits = nullptr;
  int width = 0;
  int height = 0;
  double scale = 0;
  uint64_t version = 0;
  bool aliased = false;

  // A pixel of its own to measure text on, made when first needed.
  TOwnedBitmap measureBitmap;
  TOwnedGraphics measureGraphics;
  uint32_t measurePixel = 0;

  TDeviceContext* Context() const { return canvas->Handle(); }

  // The graphics on the context's surface with the context's clip and
  // transform as they are now; nullptr without a context.
  Gdiplus::GpGraphics* Begin() {
    TDeviceContext* dc = Context();
    if (!dc || !dc->Surface() || dc->Surface()->Empty()) return nullptr;
    TSurface& s = *dc->Surface();
    uint32_t* pixels = s.Bits();
    const bool newBits = pixels != bits || s.DeviceWidth() != width || s.DeviceHeight() != height;
    if (newBits) {
      graphics.Reset();
      bitmap.Reset();
      Gdiplus::GpBitmap* b = nullptr;
      gdip::GdipCreateBitmapFromScan0(s.DeviceWidth(), s.DeviceHeight(), s.DeviceWidth() * 4,
                                      PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels), &b);
      bitmap.Reset(b);
      Gdiplus::GpGraphics* g = nullptr;
      if (b) gdip::GdipGetImageGraphicsContext(b, &g);
      graphics.Reset(g);
      if (!g) return nullptr;
      Prepare(g);
      bits = pixels;
      width = s.DeviceWidth();
      height = s.DeviceHeight();
    }
    const bool nowAliased = !AntiAliased(smoothing);
    if (newBits || dc->Version() != version || s.Scale() != scale || nowAliased != aliased) {
      Gdiplus::GpGraphics* g = graphics.p;
      // The clip goes in with no transform: GDI+ maps it through the
      // transform in force.
      gdip::GdipResetWorldTransform(g);
      const std::vector<TRect> rects = dc->DeviceClip().Rects();
      gdip::GdipSetClipRectI(g, 0, 0, 0, 0, Gdiplus::CombineModeReplace);
      for (const TRect& r : rects)
        gdip::GdipSetClipRectI(g, r.Left, r.Top, r.Width(), r.Height(), Gdiplus::CombineModeUnion);
      // Layout pixels to device pixels: the origin, then the scale. Pixel
      // centres lie on integers in both, so a layout pixel's edges (its
      // centre -+ 0.5) land on the device edges the canvas fills it to:
      // d = (x + 0.5) * k - 0.5. At a fractional scale an edge may fall on
      // a device pixel's centre, which the canvas gives to the pixel on
      // its right (a half rounds up) and GDI+ to the one on its left:
      // there aliased drawing goes a little further right.
      const float k = static_cast<float>(s.Scale());
      const TPoint o = dc->DeviceOffset();
      const bool fractional = k != std::floor(k);
      const float half = 0.5f * k - 0.5f + (nowAliased && fractional ? 1.0f / 64 : 0.0f);
      Gdiplus::GpMatrix* m = nullptr;
      gdip::GdipCreateMatrix2(k, 0, 0, k, k * static_cast<float>(o.X) + half, k * static_cast<float>(o.Y) + half, &m);
      gdip::GdipSetWorldTransform(g, m);
      gdip::GdipDeleteMatrix(m);
      version = dc->Version();
      scale = s.Scale();
      aliased = nowAliased;
    }
    gdip::GdipSetSmoothingMode(graphics.p, static_cast<Gdiplus::SmoothingMode>(smoothing));
    return graphics.p;
  }

  // Hands the pixels back to the surface, changed.
  void End() {
    gdip::GdipFlush(graphics.p, Gdiplus::FlushIntentionSync);
    Context()->Surface()->Touch();
  }

  Gdiplus::GpGraphics* Measuring() {
    if (!measureGraphics.p) {
      Gdiplus::GpBitmap* b = nullptr;
      gdip::GdipCreateBitmapFromScan0(1, 1, 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(&measurePixel), &b);
      measureBitmap.Reset(b);
      Gdiplus::GpGraphics* g = nullptr;
      if (b) gdip::GdipGetImageGraphicsContext(b, &g);
      measureGraphics.Reset(g);
      if (g) Prepare(g);
    }
    return measureGraphics.p;
  }

  using TFillCall = std::function<Gdiplus::GpStatus(Gdiplus::GpGraphics*, Gdiplus::GpBrush*)>;
  using TStrokeCall = std::function<Gdiplus::GpStatus(Gdiplus::GpGraphics*, Gdiplus::GpPen*)>;

  GpStatus Fill(const GpBrush& Brush, const TFillCall& Draw) {
    if (Brush.Status() != Ok) return InvalidParameter;
    Gdiplus::GpGraphics* g = Begin();
    if (!g) return WrongState;
    const GpStatus s = FromGdip(Draw(g, Brush.Data().brush));
    End();
    return s;
  }

  GpStatus Stroke(const GpPen& Pen, const TStrokeCall& Draw) {
    Gdiplus::GpGraphics* g = Begin();
    if (!g) return WrongState;
    TOwnedPen pen;
    MakePen(Pen, pen);
    if (!pen.p) return OutOfMemory;
    const GpStatus s = FromGdip(Draw(g, pen.p));
    End();
    return s;
  }
};

GpGraphics::GpGraphics(TCanvas& Canvas) : d_(std::make_unique<Impl>()) { d_->canvas = &Canvas; }
GpGraphics::~GpGraphics() = default;

GpStatus GpGraphics::SetSmoothingMode(SmoothingMode Mode) {
  if (Mode < SmoothingModeDefault || Mode > SmoothingModeAntiAlias8x8) return InvalidParameter;
  d_->smoothing = Mode;
  return Ok;
}
SmoothingMode GpGraphics::GetSmoothingMode() const { return d_->smoothing; }

GpStatus GpGraphics::SetTextRenderingHint(TextRenderingHint Hint) {
  if (Hint < TextRenderingHintSystemDefault || Hint > TextRenderingHintClearTypeGridFit) return InvalidParameter;
  d_->hint = Hint;
  return Ok;
}
TextRenderingHint GpGraphics::GetTextRenderingHint() const { return d_->hint; }

GpStatus GpGraphics::FillRectangle(const GpBrush& Brush, float X, float Y, float Width, float Height) {
  if (!(Width > 0) || !(Height > 0)) return Ok;
  return d_->Fill(Brush, [&](Gdiplus::GpGraphics* g, Gdiplus::GpBrush* b) {
    return gdip::GdipFillRectangle(g, b, X, Y, Width, Height);
  });
}

GpStatus GpGraphics::DrawRectangle(const GpPen& Pen, float X, float Y, float Width, float Height) {
  if (Width < 0 || Height < 0) return Ok;
  return d_->Stroke(Pen, [&](Gdiplus::GpGraphics* g, Gdiplus::GpPen* p) {
    return gdip::GdipDrawRectangle(g, p, X, Y, Width, Height);
  });
}

GpStatus GpGraphics::DrawLine(const GpPen& Pen, float X1, float Y1, float X2, float Y2) {
  return d_->Stroke(Pen, [&](Gdiplus::GpGraphics* g, Gdiplus::GpPen* p) {
    return gdip::GdipDrawLine(g, p, X1, Y1, X2, Y2);
  });
}

GpStatus GpGraphics::FillEllipse(const GpBrush& Brush, float X, float Y, float Width, float Height) {
  if (!(Width > 0) || !(Height > 0)) return Ok;
  return d_->Fill(Brush, [&](Gdiplus::GpGraphics* g, Gdiplus::GpBrush* b) {
    return gdip::GdipFillEllipse(g, b, X, Y, Width, Height);
  });
}

GpStatus GpGraphics::DrawEllipse(const GpPen& Pen, float X, float Y, float Width, float Height) {
  return d_->Stroke(Pen, [&](Gdiplus::GpGraphics* g, Gdiplus::GpPen* p) {
    return gdip::GdipDrawEllipse(g, p, X, Y, Width, Height);
  });
}

GpStatus GpGraphics::FillPath(const GpBrush& Brush, const GpPath& Path) {
  return d_->Fill(Brush, [&](Gdiplus::GpGraphics* g, Gdiplus::GpBrush* b) {
    return gdip::GdipFillPath(g, b, Path.Data().path);
  });
}

GpStatus GpGraphics::DrawPath(const GpPen& Pen, const GpPath& Path) {
  return d_->Stroke(Pen, [&](Gdiplus::GpGraphics* g, Gdiplus::GpPen* p) {
    return gdip::GdipDrawPath(g, p, Path.Data().path);
  });
}

GpStatus GpGraphics::MeasureString(std::string_view Text, const GpFont& Font, const GpRectF& Layout,
                                   const GpStringFormat* Format, GpRectF* Bounds, int* CodepointsFitted,
                                   int* LinesFilled) const {
  if (Font.Status() != Ok || !Bounds) return InvalidParameter;
  Gdiplus::GpGraphics* g = d_->Measuring();
  if (!g) return OutOfMemory;
  // Grid fitting changes the advances: measured as drawn.
  gdip::GdipSetTextRenderingHint(g, TextHint(d_->hint));
  const std::wstring text = SurfaceText(Text);
  TOwnedFormat format;
  MakeFormat(Format, format);
  const Gdiplus::RectF layout(Layout.X, Layout.Y, Layout.Width, Layout.Height);
  Gdiplus::RectF box(Layout.X, Layout.Y, 0, 0);
  INT fitted = 0, lines = 0;
  const GpStatus s = text.empty() ? Ok
                                  : FromGdip(gdip::GdipMeasureString(g, text.c_str(), static_cast<INT>(text.size()),
                                                                     Font.Data().font, &layout, format.p, &box,
                                                                     &fitted, &lines));
  if (s != Ok) return s;
  // The box lies where the text is drawn: placed by the format's
  // alignment in the layout's width and height where it has them (Wine's
  // GDI+ leaves it at the layout's top-left whatever the alignment).
  auto place = [](float From, float Room, float Size, StringAlignment Align, float Measured) {
    if (!(Room > 0)) return Measured;
    switch (Align) {
      case StringAlignmentCenter: return From + (Room - Size) / 2;
      case StringAlignmentFar: return From + Room - Size;
      default: return From;
    }
  };
  const GpStringFormat plain;
  const GpStringFormat& f = Format ? *Format : plain;
  if (!text.empty()) {
    box.X = place(Layout.X, Layout.Width, box.Width, f.GetAlignment(), box.X);
    box.Y = place(Layout.Y, Layout.Height, box.Height, f.GetLineAlignment(), box.Y);
  }
  *Bounds = {box.X, box.Y, box.Width, box.Height};
  if (CodepointsFitted) *CodepointsFitted = fitted;
  if (LinesFilled) *LinesFilled = lines;
  return Ok;
}

GpStatus GpGraphics::DrawString(std::string_view Text, const GpFont& Font, const GpRectF& Layout,
                                const GpStringFormat* Format, const GpBrush& Brush) {
  if (Font.Status() != Ok || Brush.Status() != Ok) return InvalidParameter;
  Gdiplus::GpGraphics* g = d_->Begin();
  if (!g) return WrongState;
  const std::wstring text = SurfaceText(Text);
  if (text.empty()) return Ok;
  TOwnedFormat format;
  MakeFormat(Format, format);
  gdip::GdipSetTextRenderingHint(g, TextHint(d_->hint));
  const Gdiplus::RectF layout(Layout.X, Layout.Y, Layout.Width, Layout.Height);
  const GpStatus s = FromGdip(gdip::GdipDrawString(g, text.c_str(), static_cast<INT>(text.size()), Font.Data().font,
                                                   &layout, format.p, Brush.Data().brush));
  d_->End();
  return s;
}

GpStatus GpGraphics::DrawImage(const GpImage& Image, float X, float Y, float Width, float Height) {
  const GpImageData& img = Image.Data();
  if (img.pixels.empty()) return InvalidParameter;
  if (!(Width > 0) || !(Height > 0)) return Ok;
  Gdiplus::GpGraphics* g = d_->Begin();
  if (!g) return WrongState;
  // GDI+ only reads the pixels of an image it draws.
  TOwnedBitmap source;
  Gdiplus::GpBitmap* b = nullptr;
  gdip::GdipCreateBitmapFromScan0(static_cast<INT>(img.width), static_cast<INT>(img.height),
                                  static_cast<INT>(img.width * 4), PixelFormat32bppPARGB,
                                  reinterpret_cast<BYTE*>(const_cast<uint32_t*>(img.pixels.data())), &b);
  source.Reset(b);
  if (!b) return OutOfMemory;
  // Mirrored beyond its edges, so that smoothing keeps the edge pixels'
  // colours instead of blending them with nothing.
  TOwnedAttributes attributes;
  Gdiplus::GpImageAttributes* a = nullptr;
  gdip::GdipCreateImageAttributes(&a);
  attributes.Reset(a);
  if (a) gdip::GdipSetImageAttributesWrapMode(a, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
  const GpStatus s = FromGdip(gdip::GdipDrawImageRectRect(g, b, X, Y, Width, Height, 0, 0,
                                                          static_cast<float>(img.width),
                                                          static_cast<float>(img.height), Gdiplus::UnitPixel, a,
                                                          nullptr, nullptr));
  d_->End();
  return s;
}
