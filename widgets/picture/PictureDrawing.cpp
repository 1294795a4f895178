/*
 * Draws a stored picture stretched into R: GDI+ draws any format other than BMP, and the canvas
 * draws a BMP's transparent bitmap, drawing nothing when that bitmap fails to load.
 */
#include "PictureDrawing.h"

#include "PictureDecoding.h"
#include "TGDIPPicture.h"
#include "graphics/TBitmap.h"
#include "graphics/gdiplus/GpGraphics.h"

void DrawPictureGdip(GpGraphics& Graphics, TCanvas& Canvas, const TRect& R, const TGDIPPicture& Picture) {
  const GpImage& image = Picture.Image();
  if (GdipFormat(image.RawFormat()) != gfBMP) {
    Graphics.DrawImage(image, R.Left, R.Top, R.Width(), R.Height());
    return;
  }
  if (TBitmap* bitmap = Picture.BmpBitmap()) Canvas.StretchDraw(R, bitmap);
}
