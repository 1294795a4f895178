/*
 * Keeps a list of fixed-size image cells cut from bitmaps or image files, each stored twice: as
 * drawn and in a greyed disabled look. Add and AddFile convert the source, make the masked colour
 * transparent, cut it into Width by Height cells with CellRects and append them to one vector.
 * Draw paints a cell on a canvas's painter, and CopyTo hands one to a bitmap. Indices are
 * positions in that vector, so Delete moves every later cell down by one.
 */
#include "graphics/TImageCells.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "ImageBytes.h"
#include "QtBridge.h"
#include "graphics/TBitmap.h"
#include "graphics/PixelRules.h"
#include "graphics/TCanvas.h"
#include "core/Exceptions.h"

namespace {

// Each pixel goes through DisabledPixel as straight ARGB, then the result is premultiplied to
// match the format of the normal cells.
QImage DisabledLook(const QImage& Source) {
  QImage out = Source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* px = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) px[x] = DisabledPixel(px[x]);
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The colour whose pixels become transparent, or -1 for none.
int64_t KeyOf(const QImage& Source, TColor MaskColor) {
  if (MaskColor == clNone) return -1;
  if (MaskColor == clDefault) {
    if (Source.isNull()) return -1;
    // With clDefault the bottom-left pixel's colour is the key, with alpha dropped: a pixel of
    // 0xFFFF00FF gives the key 0xFF00FF.
    return static_cast<int64_t>(Source.pixel(0, Source.height() - 1) & 0x00FFFFFFu);
  }
  return static_cast<int64_t>(ToQRgb(MaskColor) & 0x00FFFFFFu);
}

}  // namespace

struct TImageCells::Cells {
  struct Entry {
    QImage normal;
    QImage disabled;
  };
  std::vector<Entry> list;

  // Returns how many cells were appended, or 0 for a null image or a non-positive cell size.
  int Add(const QImage& Source, int W, int H, int64_t MaskKey) {
    if (Source.isNull() || W <= 0 || H <= 0) return 0;
    QImage argb = Source.convertToFormat(QImage::Format_ARGB32);
    if (MaskKey >= 0)
      for (int y = 0; y < argb.height(); ++y)
        ClearKeyedPixels({reinterpret_cast<uint32_t*>(argb.scanLine(y)), static_cast<size_t>(argb.width())},
                         static_cast<uint32_t>(MaskKey));
    const std::vector<TRect> cells = CellRects(argb.width(), argb.height(), W, H);
    for (const TRect& r : cells) {
      // Each cell starts transparent, and the copied height is capped at the image's height, so a
      // source shorter than a cell leaves the cell's lower rows transparent.
      QImage cell(W, H, QImage::Format_ARGB32_Premultiplied);
      cell.fill(Qt::transparent);
      QPainter p(&cell);
      // Source mode copies each pixel's alpha as it is instead of blending it over the transparent
      // fill.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(QPoint(0, 0), argb, QRect(r.Left, r.Top, r.Width(), std::min(r.Height(), argb.height())));
      p.end();
      QImage disabled = DisabledLook(cell);
      list.push_back({std::move(cell), std::move(disabled)});
    }
    return static_cast<int>(cells.size());
  }
};

TImageCells::TImageCells() : cells_(std::make_unique<Cells>()) {}
TImageCells::~TImageCells() = default;

int TImageCells::Count() const { return static_cast<int>(cells_->list.size()); }

int TImageCells::Add(const TBitmap& Source, int Width, int Height, TColor MaskColor) {
  // Cells are cut in layout pixels: a bitmap made for a denser screen
  // gives its pixels at scale 1.
  QImage image = Source.Data().image;
  if (Source.Scale() != 1) {
    image = image.scaled(Source.Width(), Source.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1);
  }
  // A bitmap keeps its alpha only when it says it has one and no colour is masked.
  bool keepAlpha = Source.AlphaFormat() == afDefined && MaskColor == clNone;
  // Converting to RGB32 drops the alpha, so the key is read and compared on colour only.
  QImage opaque = keepAlpha ? image : image.convertToFormat(QImage::Format_RGB32);
  return cells_->Add(opaque, Width, Height, KeyOf(opaque, MaskColor));
}

int TImageCells::AddFile(std::span<const uint8_t> Bytes, int Width, int Height, TColor MaskColor) {
  const QImage source = ReadImage(Bytes);
  if (source.isNull()) throw EInvalidGraphic("Image list image is not valid");
  return cells_->Add(source, Width, Height, KeyOf(source, MaskColor));
}

void TImageCells::Delete(int Index) {
  if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds");
  cells_->list.erase(cells_->list.begin() + Index);
}

void TImageCells::Clear() { cells_->list.clear(); }

void TImageCells::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) const {
  // at() throws std::out_of_range for a bad index, not the EListError that Delete and CopyTo
  // throw.
  const auto& e = cells_->list.at(static_cast<size_t>(Index));
  QPainter& p = Canvas->Handle()->Painter();
  // On a denser screen the cell is scaled smoothly.
  p.setRenderHint(QPainter::SmoothPixmapTransform, Canvas->Handle()->Surface()->Scale() != 1);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setOpacity(1.0);
  p.drawImage(QPoint(X, Y), Enabled ? e.normal : e.disabled);
}

void TImageCells::CopyTo(int Index, TBitmap& Dest) const {
  if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds");
  const QImage& cell = cells_->list[static_cast<size_t>(Index)].normal;
  // The size is cleared before the scale and alpha format are set, and the cell's pixels are put
  // in only after EndPainting; Touch then marks the surface as changed.
  Dest.SetSize(0, 0);
  Dest.SetScale(1);
  Dest.SetAlphaFormat(afDefined);
  Dest.SetSize(cell.width(), cell.height());
  Dest.EndPainting();
  Dest.Data().image = cell.copy();
  Dest.Data().surface.Touch();
}
