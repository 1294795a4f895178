#include "graphics/TCanvas.h"

#include <QFontInfo>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DeviceContext.h"
#include "QtBridge.h"
#include "graphics/PixelRules.h"
#include "graphics/TGraphic.h"
#include "graphics/TextLines.h"

namespace {

QPen CosmeticPen(QColor c, int width) {
  QPen pen(c);
  pen.setWidth(std::max(1, width));
  pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
  return pen;
}

// Only what differs is set: a painter tells its engine of every hint set,
// changed or not, and the canvas fills thousands of rectangles a paint.
QPainter& Prepare(QPainter& p) {
  constexpr QPainter::RenderHints kSmooth = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
  if (p.renderHints() & kSmooth) p.setRenderHints(kSmooth, false);
  if (p.compositionMode() != QPainter::CompositionMode_SourceOver)
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (p.opacity() != 1.0) p.setOpacity(1.0);
  return p;
}

// Turns the painter about Cell by the font's orientation (counter-clockwise
// on the screen), so that (0, 0) is the cell's top-left; false when the
// font is upright and nothing was turned.
bool TurnAbout(QPainter& p, TPoint Cell, int Orientation) {
  if (Orientation % 3600 == 0) return false;
  p.save();
  p.translate(Cell.X, Cell.Y);
  p.rotate(-Orientation / 10.0);
  return true;
}

// Copies opaque Source, from SourceAt on, into the parts of Area (pixels of
// Target) that Clip (in Target's pixels) lets through, row by row: the
// painter takes a copy under a clip of several rectangles through its span
// filler, which splits a tall area across Qt's thread pool and waits for
// it, a thread hand-off per band at every paint. False where Target's
// pixels are not plain 32-bit ones; the painter copies then.
bool CopyUnderClip(QImage& Target, const QRegion& Clip, const QRect& Area, const QImage& Source, QPoint SourceAt) {
  assert(Source.format() == QImage::Format_RGB32);
  const QImage::Format f = Target.format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
    return false;
  const QPoint shift = SourceAt - Area.topLeft();
  assert(Source.rect().contains(Area.translated(shift)));
  for (const QRect& r : Clip.intersected(Area)) {
    const size_t bytes = size_t(r.width()) * sizeof(QRgb);
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::memcpy(reinterpret_cast<QRgb*>(Target.scanLine(y)) + r.left(),
                  reinterpret_cast<const QRgb*>(Source.constScanLine(y + shift.y())) + r.left() + shift.x(), bytes);
  }
  return true;
}

}  // namespace

void TCanvas::FillDeviceRect(const TRect& R, TColor Color) {
  if (!dc_ || R.IsEmpty()) return;
  Prepare(dc_->Painter()).fillRect(ToQRect(R), ToQColor(Color));
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  if (!dc_) return;
  QPainter& p = Prepare(dc_->Painter());
  if (pen_->Style() == psClear) {
    if (brush_->Style() == bsClear) return;
    QPainterPath path;
    path.addEllipse(QRectF(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
    p.fillPath(path, ToQColor(brush_->Color()));
    return;
  }
  p.setPen(CosmeticPen(ToQColor(pen_->Color()), pen_->Width()));
  p.setBrush(brush_->Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_->Color())));
  p.drawEllipse(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
}

void TCanvas::DrawStyledLine(TPoint From, TPoint To) {
  TColor c = pen_->Color();
  QPainter& p = Prepare(dc_->Painter());
  QPen pen = CosmeticPen(ToQColor(c), pen_->Width());
  switch (pen_->Style()) {
    case psDash: pen.setStyle(Qt::DashLine); break;
    case psDot: pen.setStyle(Qt::DotLine); break;
    case psDashDot: pen.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    default: break;
  }
  p.setPen(pen);
  p.drawLine(QPoint(From.X, From.Y), QPoint(To.X, To.Y));
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
  if (!dc_ || Points.size() < 2) return;
  QPolygon poly;
  for (const TPoint& pt : Points) poly << QPoint(pt.X, pt.Y);
  QPainter& p = Prepare(dc_->Painter());
  p.setPen(Qt::NoPen);
  if (brush_->Style() != bsClear) {
    p.setBrush(ToQColor(brush_->Color()));
    p.drawPolygon(poly, Qt::OddEvenFill);
  }
  if (pen_->Style() != psClear) {
    for (size_t i = 0; i < Points.size(); ++i) DrawPenLine(Points[i], Points[(i + 1) % Points.size()]);
  }
}

TColor TCanvas::Pixel(int X, int Y) const {
  if (!dc_) return -1;
  const TPoint off = dc_->DeviceOffset();
  int ix = X + off.X, iy = Y + off.Y;
  if (!dc_->ImagePixelVisible(ix, iy)) return -1;
  return FromQRgb(dc_->ImagePixel(ix, iy));
}

TColor TCanvas::SurfacePixel(int X, int Y) const {
  if (!dc_) return -1;
  const TPoint off = dc_->DeviceOffset();
  const QSize size = dc_->Surface()->LogicalSize();
  const int ix = X + off.X, iy = Y + off.Y;
  if (ix < 0 || iy < 0 || ix >= size.width() || iy >= size.height()) return -1;
  return FromQRgb(dc_->ImagePixel(ix, iy));
}

void TCanvas::SetPixel(int X, int Y, TColor Color) {
  if (!dc_) return;
  dc_->Painter();
  const TPoint off = dc_->DeviceOffset();
  dc_->SetImagePixel(X + off.X, Y + off.Y, ToQRgb(Color));
}

TTextMetric TCanvas::TextMetrics() const {
  const TFontHandle& h = font_->Handle();
  TTextMetric tm;
  tm.tmAscent = h.metrics.ascent();
  tm.tmDescent = h.metrics.descent();
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = std::max(0, tm.tmHeight - h.font.pixelSize());
  tm.tmExternalLeading = std::max(0, h.metrics.leading());
  tm.tmAveCharWidth = h.metrics.averageCharWidth();
  tm.tmMaxCharWidth = h.metrics.maxWidth();
  QFontInfo info(h.font);
  tm.tmPitchAndFamily = TMPF_VECTOR | TMPF_TRUETYPE | (info.fixedPitch() ? 0 : TMPF_FIXED_PITCH);
  return tm;
}

TSize TCanvas::TextExtent(std::string_view Text) const {
  const TFontHandle& h = font_->Handle();
  return {h.Shaped(ToQString(Text)).advance, h.metrics.ascent() + h.metrics.descent()};
}

void TCanvas::TextOut(int X, int Y, std::string_view Text) {
  if (!dc_) return;
  const TFontHandle& h = font_->Handle();
  const TShapedText& line = h.Shaped(ToQString(Text));
  int w = line.advance;
  if (brush_->Style() != bsClear)
    FillInCell({X, Y}, {0, 0, w, h.metrics.ascent() + h.metrics.descent()}, brush_->Color());
  DrawShaped(line, X, Y);
  penPos_ = {X + w, Y};
}

void TCanvas::FillInCell(TPoint Cell, const TRect& R, TColor Color) {
  if (!dc_ || R.IsEmpty()) return;
  QPainter& p = Prepare(dc_->Painter());
  if (!TurnAbout(p, Cell, font_->Orientation())) {
    FillDeviceRect(R.Offset(Cell.X, Cell.Y), Color);
    return;
  }
  p.fillRect(ToQRect(R), ToQColor(Color));
  p.restore();
}

void TCanvas::DrawShaped(const TShapedText& Line, int X, int Y) {
  const TFontHandle& h = font_->Handle();
  QPainter& p = Prepare(dc_->Painter());
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(h.font);
  p.setPen(ToQColor(font_->Color()));
  // A shaped line is placed by the top of its font's cell.
  if (!TurnAbout(p, {X, Y}, font_->Orientation())) {
    if (const double k = dc_->Surface()->Scale(); k != 1) {
      // On a denser device, in its own pixels with the font at its size.
      const QStaticText& line = h.DeviceShaped(Line.text.text(), k);
      p.save();
      p.translate(X, Y);
      p.scale(1 / k, 1 / k);
      p.setFont(h.deviceFont);
      p.drawStaticText(QPointF(0, 0), line);
      p.restore();
      return;
    }
    p.drawStaticText(QPoint(X, Y), Line.text);
    return;
  }
  // Hinting fits upright outlines to the pixel grid; turned, hinted glyphs
  // land a pixel off one another.
  QFont unhinted = h.font;
  unhinted.setHintingPreference(QFont::PreferNoHinting);
  p.setFont(unhinted);
  p.drawText(QPoint(0, h.metrics.ascent()), Line.text.text());
  p.restore();
}

int TCanvas::DrawText(std::string_view Text, TRect& R, uint32_t Format) {
  const TFontHandle& h = font_->Handle();
  const QFontMetrics& fm = h.metrics;
  const QString text16 = ToQString(Text);
  const std::vector<TTextLine> lines =
      TextLines({reinterpret_cast<const char16_t*>(text16.utf16()), static_cast<size_t>(text16.size())}, Format,
                R.Width(), [&](std::u16string_view t) {
                  return fm.horizontalAdvance(
                      QString::fromRawData(reinterpret_cast<const QChar*>(t.data()), static_cast<qsizetype>(t.size())));
                });
  const bool single = Format & DT_SINGLELINE;

  int lineHeight = fm.ascent() + fm.descent() + ((Format & DT_EXTERNALLEADING) ? std::max(0, fm.leading()) : 0);
  int total = lineHeight * static_cast<int>(lines.size());

  if (Format & DT_CALCRECT) {
    int width = 0;
    for (const TTextLine& l : lines) width = std::max(width, fm.horizontalAdvance(QString::fromStdU16String(l.Text)));
    R.Right = R.Left + width;
    R.Bottom = R.Top + total;
    return total;
  }
  if (!dc_) return total;

  int saved = SaveDC();
  if (!(Format & DT_NOCLIP)) IntersectClipRect(R);
  int y = R.Top;
  if (single) {
    if (Format & DT_VCENTER) y = R.Top + (R.Height() - lineHeight) / 2;
    else if (Format & DT_BOTTOM) y = R.Bottom - lineHeight;
  }
  for (const TTextLine& l : lines) {
    QString text = QString::fromStdU16String(l.Text);
    const TShapedText* line = &h.Shaped(text);
    if ((Format & DT_END_ELLIPSIS) && line->advance > R.Width()) {
      text = fm.elidedText(text, Qt::ElideRight, std::max(0, R.Width()));
      line = &h.Shaped(text);
    }
    int w = line->advance;
    int x = R.Left;
    if (Format & DT_CENTER) x = R.Left + (R.Width() - w) / 2;
    else if (Format & DT_RIGHT) x = R.Right - w;
    if (brush_->Style() != bsClear) FillInCell({x, y}, {0, 0, w, lineHeight}, brush_->Color());
    DrawShaped(*line, x, y);
    if (l.Underline >= 0 && l.Underline < text.size()) {
      int ux = fm.horizontalAdvance(text.left(l.Underline));
      int uw = fm.horizontalAdvance(text.mid(l.Underline, 1));
      FillInCell({x, y}, TRect::Bounds(ux, fm.ascent() + 1, uw, 1), font_->Color());
    }
    y += lineHeight;
  }
  RestoreDC(saved);
  return total;
}

void TCanvas::CopyRect(const TRect& Dest, const TCanvas* Source, const TRect& SourceRect, uint32_t Rop) {
  if (!dc_ || Dest.IsEmpty()) return;
  uint8_t index = static_cast<uint8_t>(Rop >> 16);
  bool needsSource = ((index >> 2) & 0x33) != (index & 0x33);
  const TSurface& target = *dc_->Surface();
  const QPoint off(dc_->DeviceOffset().X, dc_->DeviceOffset().Y);
  const QRect destOnImage = ToQRect(Dest).translated(off);
  // Only the part of Dest that the clip lets through is made and drawn, so
  // a stretch reaching far past the clip costs no more than what shows.
  const QRect shown = ToQRect(dc_->ImageClip().BoundingRect()).intersected(destOnImage);
  if (shown.isEmpty()) return;
  const QRectF to(shown.translated(-off));
  // Rectangles are in layout pixels; images hold device pixels.
  const QRect deviceDest = target.DeviceRect(destOnImage);
  const QRect deviceShown = target.DeviceRect(shown);
  // Device pixels From holds for DeviceArea are copied pixel for pixel
  // within the clip, where a layout pixel is whole device pixels.
  const auto copied = [&](const QImage& From, const QRect& DeviceArea, QPoint At) {
    const double scale = target.Scale();
    if (scale != std::floor(scale)) return false;
    QRegion clip = ToQRegion(dc_->ImageClip());
    if (scale != 1) clip = QTransform::fromScale(scale, scale).map(clip);
    if (!CopyUnderClip(*dc_->Image(), clip, DeviceArea, From, At)) return false;
    dc_->Surface()->Touch();
    return true;
  };
  QImage src;
  if (needsSource) {
    if (!Source || !Source->dc_ || SourceRect.IsEmpty()) return;
    const TSurface& from = *Source->dc_->Surface();
    const QImage* image = from.Image();
    const QRect logical = ToQRect(SourceRect.Offset(Source->dc_->DeviceOffset().X, Source->dc_->DeviceOffset().Y));
    const QRect pixels = from.DeviceRect(logical);
    const bool sameScale = from.Scale() == target.Scale();
    // A plain copy from another opaque image, inside it and unscaled, is
    // drawn straight from it.
    if (Rop == SRCCOPY && image != dc_->Image() && image->format() == QImage::Format_RGB32 && sameScale &&
        logical.size() == QSize(Dest.Width(), Dest.Height()) && image->rect().contains(pixels)) {
      if (copied(*image, deviceDest, pixels.topLeft())) return;
      QPainter& p = Prepare(dc_->Painter());
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(QRectF(Dest.Left, Dest.Top, Dest.Width(), Dest.Height()), *image, QRectF(pixels));
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      return;
    }
    src = image->copy(pixels);
    if (src.size() != deviceDest.size()) {
      // A picture of another density is scaled smoothly, a stretch of the
      // same density pixel by pixel; only the part that shows is made.
      const bool opaque = src.format() == QImage::Format_RGB32;
      QImage part(deviceShown.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
      part.fill(Qt::transparent);
      QPainter sp(&part);
      sp.setCompositionMode(QPainter::CompositionMode_Source);
      sp.setRenderHint(QPainter::SmoothPixmapTransform, !sameScale);
      sp.drawImage(QRectF(deviceDest.translated(-deviceShown.topLeft())), src);
      sp.end();
      src = std::move(part);
    } else if (deviceShown != deviceDest) {
      src = src.copy(deviceShown.translated(-deviceDest.topLeft()));
    }
    src.setDevicePixelRatio(target.Scale());
  }
  if (Rop == SRCCOPY) {
    if (src.format() != QImage::Format_RGB32) src = src.convertToFormat(QImage::Format_RGB32);
    if (copied(src, deviceShown, {0, 0})) return;
    QPainter& p = Prepare(dc_->Painter());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(to, src);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return;
  }
  QImage dst = dc_->Image()->copy(deviceShown).convertToFormat(QImage::Format_RGB32);
  uint32_t pat = static_cast<uint32_t>(ToQRgb(brush_->Color())) & 0x00FFFFFFu;
  for (int y = 0; y < dst.height(); ++y) {
    auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y));
    const QRgb* s = needsSource ? reinterpret_cast<const QRgb*>(src.constScanLine(y)) : nullptr;
    for (int x = 0; x < dst.width(); ++x)
      d[x] = 0xFF000000u | ApplyRop3(index, pat, s ? (s[x] & 0x00FFFFFFu) : 0, d[x] & 0x00FFFFFFu);
  }
  if (copied(dst, deviceShown, {0, 0})) return;
  dst.setDevicePixelRatio(target.Scale());
  QPainter& p = Prepare(dc_->Painter());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(to, dst);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The context's state as the portable canvas works on it.
TContextState* TCanvas::State() const { return dc_; }
