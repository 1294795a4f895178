// Pixel rules that every drawing backend applies the same way, on
// 0xAARRGGBB pixels with straight (not premultiplied) alpha: the colour a
// transparent bitmap leaves out, the disabled look of image-list pictures,
// and the cells an image list cuts from a strip.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/Geometry.h"

// Every pixel of Key's colour (alpha aside) becomes fully transparent (0).
void ClearKeyedPixels(std::span<uint32_t> Pixels, uint32_t Key);

// The disabled look: grey by luminance, then halfway to white; the alpha
// stays.
uint32_t DisabledPixel(uint32_t Argb);

// The cells of CellWidth x CellHeight cut from the left of an image of
// Width x Height: one per whole CellWidth; rows below CellHeight are left
// out, and a cell taller than the image keeps its height (the rest clear).
// None for a cell size that is not positive.
std::vector<TRect> CellRects(int Width, int Height, int CellWidth, int CellHeight);

// The result of a three-operand raster operation (Index, the high word's
// low byte of its code) on 24-bit colours of pattern, source and
// destination; the top byte of the result is 0.
uint32_t ApplyRop3(uint8_t Index, uint32_t P, uint32_t S, uint32_t D);

// One row of a rounded rectangle drawn with a one-pixel pen, as GDI's
// RoundRect draws it: the row covers the pixels from Inset to the row's
// width - 1 - Inset, the pen the first Outline of them on each side (the
// whole row on the first and last rows), the brush the ones between.
struct TRoundRectRow {
  int Inset;
  int Outline;
};
// The rows of a Width x Height rounded rectangle whose corners are the
// quarters of an EllipseWidth x EllipseHeight ellipse (at most the
// rectangle's size). Each corner's outline takes, for every column and
// every row of the ellipse's quarter, the pixel nearest the curve (a tie
// goes toward the ellipse's centre), so that its corners are alike.
std::vector<TRoundRectRow> RoundRectRows(int Width, int Height, int EllipseWidth, int EllipseHeight);
