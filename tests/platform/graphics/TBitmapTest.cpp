// A bitmap's pixels, small or as large as a window's back buffer (held in
// memory of their own): new ones are white, a resize keeps what stays
// inside, a copy is a bitmap of its own, and a new format keeps them.
#include <gtest/gtest.h>

#include "graphics/TBitmap.h"
#include "graphics/TCanvas.h"

TEST(TBitmap, PixelsOfSmallAndLargeBitmapsLiveThroughResizeCopyAndFormat) {
  for (int side : {20, 600}) {
    SCOPED_TRACE(side);
    TBitmap b(side, side);
    EXPECT_EQ(b.Canvas()->Pixel(side - 1, side - 1), clWhite);
    b.Canvas()->SetPixel(3, side - 2, clRed);

    b.SetSize(side + 40, side + 1);
    EXPECT_EQ(b.Canvas()->Pixel(3, side - 2), clRed);
    EXPECT_EQ(b.Canvas()->Pixel(side + 39, side), clWhite);

    TBitmap copy;
    copy.Assign(&b);
    b.Canvas()->SetPixel(3, side - 2, clBlue);
    EXPECT_EQ(copy.Canvas()->Pixel(3, side - 2), clRed);

    b.SetAlphaFormat(afDefined);
    EXPECT_EQ(b.Canvas()->Pixel(3, side - 2), clBlue);
    b.SetSize(5, 5);
    EXPECT_EQ(b.Canvas()->Pixel(3, 4), clWhite);
  }
}
