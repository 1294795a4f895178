// The canvas draws rounded rectangles by rows of its own; GDI's, on a
// plain memory device context, cover the same pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/PixelRules.h"

#include <windows.h>

TEST(GdiRoundRect, CoversTheRoundedRowsOfTheCanvas) {
  // The same 40 x 30 rectangle is drawn with ellipse sizes 1 through 18.
  for (int e = 1; e <= 18; ++e) {
    constexpr int kWidth = 40, kHeight = 30;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    // The negative height makes the DIB top-down, so row y of the bits is row y of the image.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // The page is white, and the black outline and grey fill are both non-white, so any pixel the
    // shape covers stops the scan.
    PatBlt(dc, 0, 0, kWidth, kHeight, WHITENESS);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(GRAY_BRUSH));
    ::RoundRect(dc, 0, 0, kWidth, kHeight, e, e);
    GdiFlush();
    const auto* pixels = static_cast<const uint32_t*>(bits);
    const std::vector<TRoundRectRow> rows = RoundRectRows(kWidth, kHeight, e, e);
    for (int y = 0; y < kHeight; ++y) {
      int first = 0;
      while (first < kWidth && (pixels[y * kWidth + first] & 0xFFFFFF) == 0xFFFFFF) ++first;
      EXPECT_EQ(first, rows[static_cast<size_t>(y)].Inset) << "ellipse " << e << ", row " << y;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
}
