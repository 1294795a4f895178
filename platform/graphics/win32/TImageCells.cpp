/*
 * Keeps image-list cells as premultiplied pixels, each with a disabled look made up front. Bitmaps
 * and encoded files are first turned into straight, scale-1 pixels with their mask key. Cells::Add
 * then cuts them into cells with CellRects, copying rows into zero-filled cells. Draw hands a
 * cell's pixels to the canvas's device context, and CopyTo writes them back into a bitmap.
 */
#include <algorithm>
#include <vector>

#include "core/Exceptions.h"
#include "graphics/PixelRules.h"
#include "graphics/TBitmap.h"
#include "graphics/TCanvas.h"
#include "graphics/TImageCells.h"
#include "graphics/gdiplus/GdiPlusTypes.h"
#include "graphics/gdiplus/GpImage.h"

#include "GdiBridge.h"
#include "gdiplus/GdiPlusBridge.h"

namespace {

// Straight 0xAARRGGBB pixels of one size.
struct TStraight {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// The colour whose pixels become transparent, or -1 for none.
int64_t KeyOf(const TStraight& Source, TColor MaskColor) {
  // There is no key when no colour is masked or there are no pixels; real keys are never negative,
  // so -1 cannot clash with a colour.
  if (MaskColor == clNone || Source.pixels.empty()) return -1;
  // clDefault takes the colour of the bottom-left pixel (last row, column 0), with alpha dropped
  // so only RGB is compared.
  if (MaskColor == clDefault)
    return static_cast<int64_t>(Source.pixels[static_cast<size_t>(Source.height - 1) * Source.width] & 0x00FFFFFFu);
  return static_cast<int64_t>(ToPixel(MaskColor) & 0x00FFFFFFu);
}

}  // namespace

struct TImageCells::Cells {
  // Premultiplied pixels of each cell, and of its disabled look.
  struct Entry {
    int width;
    int height;
    std::vector<uint32_t> normal;
    std::vector<uint32_t> disabled;
  };
  std::vector<Entry> list;

  int Add(TStraight Source, int W, int H, int64_t MaskKey) {
    // Nothing is added for an empty source or a non-positive cell size, and 0 is returned as the
    // count added.
    if (Source.pixels.empty() || W <= 0 || H <= 0) return 0;
    if (MaskKey >= 0) ClearKeyedPixels(Source.pixels, static_cast<uint32_t>(MaskKey));
    const std::vector<TRect> cells = CellRects(Source.width, Source.height, W, H);
    for (const TRect& r : cells) {
      // Each cell starts fully zero, so any rows the source lacks stay transparent.
      Entry e{W, H, std::vector<uint32_t>(static_cast<size_t>(W) * H, 0), {}};
      e.disabled = e.normal;
      // A source shorter than the cell fills only the rows it has.
      for (int y = 0; y < std::min(r.Height(), Source.height); ++y)
        for (int x = 0; x < W; ++x) {
          const uint32_t p = Source.pixels[static_cast<size_t>(y) * Source.width + r.Left + x];
          e.normal[static_cast<size_t>(y) * W + x] = Premultiplied(p);
          e.disabled[static_cast<size_t>(y) * W + x] = Premultiplied(DisabledPixel(p));
        }
      list.push_back(std::move(e));
    }
    // This is the count of cells cut from this source; they are appended after the existing ones.
    return static_cast<int>(cells.size());
  }
};

TImageCells::TImageCells() : cells_(std::make_unique<Cells>()) {}
TImageCells::~TImageCells() = default;

int TImageCells::Count() const { return static_cast<int>(cells_->list.size()); }

int TImageCells::Add(const TBitmap& Source, int Width, int Height, TColor MaskColor) {
  if (Source.Empty()) return 0;
  // Cells are cut in layout pixels: a bitmap made for a denser screen
  // gives its pixels at scale 1.
  TStraight image{Source.Width(), Source.Height(), {}};
  const TSurface& from = Source.Data().surface;
  // The bitmap's device pixels are drawn smoothly into a scale-1 surface of its layout size. For
  // example, a 32x16 layout bitmap at scale 2 gives 32x16 pixels.
  if (Source.Scale() != 1) {
    TSurface scaled;
    scaled.Reset(image.width, image.height, 1, true, 0);
    TDeviceContext(&scaled).DrawPixels({0, 0, image.width, image.height}, Source.Data().Pixels(),
                                       {0, 0, from.DeviceWidth(), from.DeviceHeight()}, true, true);
    image.pixels.assign(scaled.Bits(), scaled.Bits() + static_cast<size_t>(image.width) * image.height);
  } else {
    image.pixels.assign(from.Bits(), from.Bits() + static_cast<size_t>(image.width) * image.height);
  }
  // A bitmap keeps its alpha only when it says it has one and no colour is masked.
  const bool keepAlpha = Source.AlphaFormat() == afDefined && MaskColor == clNone;
  // Surface pixels are premultiplied, so kept alpha is made straight; otherwise every pixel is
  // forced opaque.
  for (uint32_t& p : image.pixels) p = keepAlpha ? Straight(p) : p | 0xFF000000u;
  const int64_t key = KeyOf(image, MaskColor);
  return cells_->Add(std::move(image), Width, Height, key);
}

int TImageCells::AddFile(std::span<const uint8_t> Bytes, int Width, int Height, TColor MaskColor) {
  const std::unique_ptr<GpImage> decoded = GpImage::FromBytes(Bytes);
  // An undecodable or zero-width image throws rather than adding nothing.
  if (!decoded || decoded->Width() == 0) throw EInvalidGraphic("Image list image is not valid");
  TStraight image{static_cast<int>(decoded->Width()), static_cast<int>(decoded->Height()), decoded->Data().pixels};
  // Decoded pixels are premultiplied, so they are made straight before keying and cutting.
  for (uint32_t& p : image.pixels) p = Straight(p);
  const int64_t key = KeyOf(image, MaskColor);
  return cells_->Add(std::move(image), Width, Height, key);
}

void TImageCells::Delete(int Index) {
  // A bad index throws EListError here, while Draw relies on at() throwing std::out_of_range.
  if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds");
  cells_->list.erase(cells_->list.begin() + Index);
}

void TImageCells::Clear() { cells_->list.clear(); }

void TImageCells::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) const {
  const auto& e = cells_->list.at(static_cast<size_t>(Index));
  TDeviceContext* dc = Canvas->Handle();
  // On a denser screen the cell is scaled smoothly.
  dc->DrawPixels(TRect::Bounds(X, Y, e.width, e.height), {(Enabled ? e.normal : e.disabled).data(), e.width, e.height},
                 {0, 0, e.width, e.height}, true, dc->Surface()->Scale() != 1);
}

void TImageCells::CopyTo(int Index, TBitmap& Dest) const {
  if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds");
  const auto& e = cells_->list[static_cast<size_t>(Index)];
  // The bitmap is emptied before its scale and alpha format change, then sized to the cell at
  // scale 1 with defined alpha.
  Dest.SetSize(0, 0);
  Dest.SetScale(1);
  Dest.SetAlphaFormat(afDefined);
  Dest.SetSize(e.width, e.height);
  // Rows are copied as stored (premultiplied, normal look), one cell row per scan line.
  for (int y = 0; y < e.height; ++y) std::copy_n(e.normal.data() + static_cast<size_t>(y) * e.width, e.width, Dest.ScanLine(y));
}
