/*
 * Carries out the 2-D drawing calls on the canvas's device context through a QPainter. Fills and
 * strokes pass through Impl, whose Begin sets the painter's transform to the context's device
 * offset plus a sub-pixel shift chosen by the smoothing mode, and resets pen, brush, opacity and
 * composition. Strokes become filled outlines through StrokeOutline and are painted like fills.
 * Text is placed by LayoutString, the same layout MeasureString reports, and is drawn on whole
 * pixels with shift 0.
 */
#include "graphics/gdiplus/GpGraphics.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>

#include "GdiPlusBridge.h"
#include "graphics/gdiplus/GpBrush.h"
#include "graphics/gdiplus/GpFont.h"
#include "graphics/gdiplus/GpPath.h"
#include "graphics/gdiplus/GpPen.h"
#include "graphics/gdiplus/GpStringFormat.h"
#include "graphics/qt/DeviceContext.h"
#include "graphics/qt/QtBridge.h"
#include "graphics/TCanvas.h"

namespace {

// The painter samples at pixel centres (i + 0.5); the surface's pixel
// centres are at integers. Anti-aliased drawing is moved by exactly half
// a pixel. Aliased drawing is moved by a little less, so that edges on
// integers never meet a sample point and the canvas's rule holds: a
// pixel is covered when its centre lies in [left, right).
constexpr double kAntiAliasedShift = 0.5;
// With the 1/64 offset, an edge at integer x lands at x + 0.484 in painter space, just before the
// sample at x + 0.5. So a left edge at x covers pixel x, and a right edge at x does not.
constexpr double kAliasedShift = 0.5 - 1.0 / 64;


// A gradient samples where the surface's own pixel centre is, whatever
// the painter's shift.
QBrush Sampled(const GpBrushData& d, double shift) {
  // Solid brushes need no correction. A gradient's transform is moved by the gap between a half
  // pixel and the painter's shift: 1/64 when aliased, a full half pixel for text drawn with shift
  // 0.
  if (!d.gradient || shift == kAntiAliasedShift) return d.brush;
  QBrush b = d.brush;
  const double e = kAntiAliasedShift - shift;
  b.setTransform(b.transform() * QTransform::fromTranslate(e, e));
  return b;
}

QPainterPath RectPath(float X, float Y, float W, float H) {
  QPainterPath p;
  p.addRect(QRectF(X, Y, W, H));
  return p;
}

// Area limited to a bounded brush's shape; the cheap containments first.
QPainterPath Bounded(const QPainterPath& area, const QPainterPath& bound, const QRectF* areaRect) {
  // With a rectangle for the area, a bound wholly inside it is the answer, and an area wholly
  // inside the bound is kept as it is. Only otherwise is the costlier path intersection computed.
  if (areaRect) {
    if (areaRect->contains(bound.boundingRect())) return bound;
    if (bound.contains(*areaRect)) return area;
  }
  return area.intersected(bound);
}

}  // namespace

// Widths under one pixel are raised to one, so thin pens still cover pixels. Flat caps end the
// stroke exactly at the path's end points.
QPainterPath StrokeOutline(const GpPen& Pen, const QPainterPath& Path) {
  QPainterPathStroker s;
  s.setWidth(std::max(1.0f, Pen.Width()));
  s.setCapStyle(Qt::FlatCap);
  // A mitre longer than the limit falls back to a bevel.
  s.setJoinStyle(Qt::SvgMiterJoin);
  s.setMiterLimit(10);
  std::vector<float> dashes = Pen.DashPattern();
  if (!dashes.empty()) s.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
  return s.createStroke(Path);
}

// Drawing state of one GpGraphics: the canvas it was made for and the modes stored by the setters.
// When the canvas has no context, Begin gives null and the draw calls report WrongState.
struct GpGraphics::Impl {
  TCanvas* canvas;
  SmoothingMode smoothing = SmoothingModeDefault;
  TextRenderingHint hint = TextRenderingHintSystemDefault;

  TDeviceContext* Context() const { return canvas->Handle(); }
  double Shift() const { return AntiAliased(smoothing) ? kAntiAliasedShift : kAliasedShift; }

  // Every property these draws rely on is set afresh, so the result does not depend on how the
  // context's painter was last used.
  QPainter* Begin(double shift) {
    TDeviceContext* dc = Context();
    if (!dc) return nullptr;
    QPainter& p = dc->Painter();
    const TPoint o = dc->DeviceOffset();
    // The device offset maps surface coordinates into the painter's, and the shift is added on
    // top. For example, offset (10, 20) with anti-aliasing gives a translation of (10.5, 20.5).
    p.setTransform(QTransform::fromTranslate(o.X + shift, o.Y + shift));
    dc->PainterStateChanged();
    p.setRenderHint(QPainter::Antialiasing, AntiAliased(smoothing));
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setOpacity(1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    return &p;
  }

  // A brush that failed to build gives InvalidParameter before anything is drawn. AreaRect, when
  // given, describes the same region as Area; it lets a plain brush use fillRect and lets a
  // bounded one skip the intersection.
  GpStatus Fill(const GpBrush& Brush, const QPainterPath& Area, const QRectF* AreaRect) {
    const GpBrushData& b = Brush.Data();
    if (b.status != Ok) return InvalidParameter;
    const double shift = Shift();
    QPainter* p = Begin(shift);
    if (!p) return WrongState;
    if (b.bounded) {
      p->fillPath(Bounded(Area, b.bound, AreaRect), Sampled(b, shift));
    } else if (AreaRect) {
      p->fillRect(*AreaRect, Sampled(b, shift));
    } else {
      p->fillPath(Area, Sampled(b, shift));
    }
    return Ok;
  }

  // A stroke is the filled outline painted in the pen's solid colour.
  GpStatus Stroke(const GpPen& Pen, const QPainterPath& Path) {
    QPainter* p = Begin(Shift());
    if (!p) return WrongState;
    p->fillPath(StrokeOutline(Pen, Path), ArgbToQColor(Pen.Color()));
    return Ok;
  }
};

GpGraphics::GpGraphics(TCanvas& Canvas) : d_(std::make_unique<Impl>()) { d_->canvas = &Canvas; }
GpGraphics::~GpGraphics() = default;

GpStatus GpGraphics::SetSmoothingMode(SmoothingMode Mode) {
  // Only modes within the enumeration's range are stored. The mode takes effect through Shift and
  // Begin on the next draw.
  if (Mode < SmoothingModeDefault || Mode > SmoothingModeAntiAlias8x8) return InvalidParameter;
  d_->smoothing = Mode;
  return Ok;
}
SmoothingMode GpGraphics::GetSmoothingMode() const { return d_->smoothing; }

GpStatus GpGraphics::SetTextRenderingHint(TextRenderingHint Hint) {
  // The hint is only stored; DrawString reads it to choose glyph antialiasing and hinting.
  if (Hint < TextRenderingHintSystemDefault || Hint > TextRenderingHintClearTypeGridFit) return InvalidParameter;
  d_->hint = Hint;
  return Ok;
}
TextRenderingHint GpGraphics::GetTextRenderingHint() const { return d_->hint; }

GpStatus GpGraphics::FillRectangle(const GpBrush& Brush, float X, float Y, float Width, float Height) {
  // Zero, negative or NaN sizes draw nothing and still succeed. The negated comparisons are what
  // put NaN in this case.
  if (!(Width > 0) || !(Height > 0)) return Ok;
  const QRectF r(X, Y, Width, Height);
  return d_->Fill(Brush, RectPath(X, Y, Width, Height), &r);
}

GpStatus GpGraphics::DrawRectangle(const GpPen& Pen, float X, float Y, float Width, float Height) {
  // Unlike fills, a zero width or height is still stroked and gives a line. Only negative sizes
  // draw nothing.
  if (Width < 0 || Height < 0) return Ok;
  return d_->Stroke(Pen, RectPath(X, Y, Width, Height));
}

GpStatus GpGraphics::DrawLine(const GpPen& Pen, float X1, float Y1, float X2, float Y2) {
  QPainterPath path;
  path.moveTo(X1, Y1);
  path.lineTo(X2, Y2);
  return d_->Stroke(Pen, path);
}

GpStatus GpGraphics::FillEllipse(const GpBrush& Brush, float X, float Y, float Width, float Height) {
  if (!(Width > 0) || !(Height > 0)) return Ok;
  QPainterPath path;
  path.addEllipse(QRectF(X, Y, Width, Height));
  return d_->Fill(Brush, path, nullptr);
}

GpStatus GpGraphics::DrawEllipse(const GpPen& Pen, float X, float Y, float Width, float Height) {
  QPainterPath path;
  path.addEllipse(QRectF(X, Y, Width, Height));
  return d_->Stroke(Pen, path);
}

GpStatus GpGraphics::FillPath(const GpBrush& Brush, const GpPath& Path) {
  return d_->Fill(Brush, Path.Data().path, nullptr);
}

GpStatus GpGraphics::DrawPath(const GpPen& Pen, const GpPath& Path) { return d_->Stroke(Pen, Path.Data().path); }

GpStatus GpGraphics::MeasureString(std::string_view Text, const GpFont& Font, const GpRectF& Layout,
                                   const GpStringFormat* Format, GpRectF* Bounds, int* CodepointsFitted,
                                   int* LinesFilled) const {
  // Bounds is required, while CodepointsFitted and LinesFilled are optional. A null format means a
  // default GpStringFormat.
  if (Font.Status() != Ok || !Bounds) return InvalidParameter;
  GpTextLayout l = LayoutString(Text, Font.Data().font, Font.EmPixels(), Layout, Format ? *Format : GpStringFormat());
  *Bounds = l.bounds;
  if (CodepointsFitted) *CodepointsFitted = l.codepointsFitted;
  // This counts the lines left visible after the height limit.
  if (LinesFilled) *LinesFilled = static_cast<int>(l.lines.size());
  return Ok;
}

GpStatus GpGraphics::DrawString(std::string_view Text, const GpFont& Font, const GpRectF& Layout,
                                const GpStringFormat* Format, const GpBrush& Brush) {
  if (Font.Status() != Ok || Brush.Status() != Ok) return InvalidParameter;
  if (!d_->Context()) return WrongState;
  GpTextLayout l = LayoutString(Text, Font.Data().font, Font.EmPixels(), Layout, Format ? *Format : GpStringFormat());
  // Text that lays out to no visible line draws nothing and still succeeds.
  if (l.lines.empty()) return Ok;

  // Glyphs are placed on whole pixels so that hinted outlines stay crisp.
  QPainter* p = d_->Begin(0.0);
  if (l.clip) {
    // Pixels whose centres lie in the rectangle, as fills without smoothing.
    auto edge = [](double v) { return static_cast<int>(std::ceil(v)); };
    // Edges are rounded up, so a pixel is inside when its centre lies in [X, Right); for example,
    // X = 10.3 and Width = 5 keep columns 11 to 15. A side with no positive extent uses ±2^24
    // instead.
    const int big = 1 << 24;
    int x0 = Layout.Width > 0 ? edge(Layout.X) : -big, x1 = Layout.Width > 0 ? edge(Layout.Right()) : big;
    int y0 = Layout.Height > 0 ? edge(Layout.Y) : -big, y1 = Layout.Height > 0 ? edge(Layout.Bottom()) : big;
    p->setClipRect(QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)), Qt::IntersectClip);
  }
  QFont font = Font.Data().font;
  // The two single-bit hints turn glyph antialiasing off, and every other hint prefers it.
  switch (d_->hint) {
    case TextRenderingHintSingleBitPerPixelGridFit:
    case TextRenderingHintSingleBitPerPixel:
      font.setStyleStrategy(QFont::NoAntialias);
      break;
    default:
      font.setStyleStrategy(QFont::PreferAntialias);
      break;
  }
  // The two hints without grid fitting draw outlines unhinted.
  if (d_->hint == TextRenderingHintAntiAlias || d_->hint == TextRenderingHintSingleBitPerPixel)
    font.setHintingPreference(QFont::PreferNoHinting);
  p->setRenderHint(QPainter::TextAntialiasing, true);
  p->setFont(font);
  // Begin used shift 0 here, so a gradient brush is moved a full half pixel to sample at the
  // surface's pixel centres.
  const QBrush brush = Sampled(Brush.Data(), 0.0);
  p->setPen(QPen(brush, 0));
  QFontMetricsF fm(font);
  // The underline position and thickness are rounded to whole pixels, at least one pixel thick, so
  // the hotkey underline is a crisp rectangle.
  const double underlineOffset = std::round(fm.underlinePos());
  const double underlineWidth = std::max(1.0, std::round(fm.lineWidth()));
  // On a denser device the lines are laid out with the font at its size,
  // in its pixels, not with this size's rounded advances scaled.
  const double k = d_->Context()->Surface()->Scale();
  const QFont deviceFont = k != 1 ? DeviceFont(font, k) : QFont();
  for (const GpTextLine& line : l.lines) {
    // The pen position and baseline are rounded to the nearest pixel. For example, x = 12.4 and
    // top + ascent = 30.6 draw at (12, 31).
    const double x = std::floor(line.x + 0.5), baseline = std::floor(line.top + l.ascent + 0.5);
    if (k != 1) {
      p->save();
      p->translate(x, baseline);
      p->scale(1 / k, 1 / k);
      p->setFont(deviceFont);
      p->drawText(QPointF(0, 0), line.text);
      p->restore();
    } else {
      p->drawText(QPointF(x, baseline), line.text);
    }
    // The underline spans that one character's advance and starts after the advance of the text
    // before it. Both are measured with this size's metrics, even on a denser device.
    if (line.underline >= 0) {
      double ux = x + fm.horizontalAdvance(line.text.left(line.underline));
      double uw = fm.horizontalAdvance(line.text.mid(line.underline, 1));
      p->fillRect(QRectF(std::floor(ux + 0.5), baseline + underlineOffset, std::max(1.0, std::round(uw)),
                         underlineWidth),
                  brush);
    }
  }
  return Ok;
}

GpStatus GpGraphics::DrawImage(const GpImage& Image, float X, float Y, float Width, float Height) {
  const QImage& img = Image.Data().image;
  // An image that failed to decode is an error; an empty destination is not.
  if (img.isNull()) return InvalidParameter;
  if (!(Width > 0) || !(Height > 0)) return Ok;
  QPainter* p = d_->Begin(0.0);
  if (!p) return WrongState;
  // Begin turned smooth scaling off, so it is enabled here for this image only.
  p->setRenderHint(QPainter::SmoothPixmapTransform, true);
  p->drawImage(QRectF(X, Y, Width, Height), img);
  return Ok;
}
