/*
 * Checks a font's arguments: a missing family outranks a bad size, and a NaN size fails.
 */
#include "GpFont.h"

GpStatus GpFont::StatusOf(const GpFontFamily& Family, float EmSize, GpUnit Unit) {
  if (Family.Status() != Ok) return FontFamilyNotFound;
  if (!(EmSize > 0) || Unit < UnitWorld || Unit > UnitMillimeter) return InvalidParameter;
  return Ok;
}
