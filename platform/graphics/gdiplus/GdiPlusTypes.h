// Values and enumerations of the 2-D drawing surface, numbered as the
// GDI+ flat interface numbers them.
#pragma once

#include <cstdint>

// 0xAARRGGBB.
using ARGB = uint32_t;

// Each channel is widened to 32 bits before shifting, so alpha 255 shifted by 24 cannot overflow
// an int; MakeARGB(255, 0, 128, 0) gives 0xFF008000.
constexpr ARGB MakeARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b);
}

// Ok is zero, so a call succeeded exactly when its status equals Ok; any other value names the
// failure.
enum GpStatus {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
  PropertyNotFound = 19,
  PropertyNotSupported = 20,
};

// Equality compares X and Y exactly, as floats; there is no tolerance.
struct GpPointF {
  float X = 0;
  float Y = 0;
  friend bool operator==(const GpPointF&, const GpPointF&) = default;
};

// Right and Bottom are sums, so {10, 20, 30, 40} gives Right 40 and Bottom 60, and a negative
// Width gives a Right left of X.
struct GpRectF {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
  float Right() const { return X + Width; }
  float Bottom() const { return Y + Height; }
  friend bool operator==(const GpRectF&, const GpRectF&) = default;
};

// SmoothingModeInvalid is -1, outside the range of the other values, which run from 0 to 5.
enum SmoothingMode {
  SmoothingModeInvalid = -1,
  SmoothingModeDefault = 0,
  SmoothingModeHighSpeed = 1,
  SmoothingModeHighQuality = 2,
  SmoothingModeNone = 3,
  SmoothingModeAntiAlias = 4,
  SmoothingModeAntiAlias8x8 = 5,
};
// Default, HighSpeed and None draw aliased; the others anti-aliased.
inline bool AntiAliased(SmoothingMode Mode) {
  return Mode == SmoothingModeHighQuality || Mode == SmoothingModeAntiAlias || Mode == SmoothingModeAntiAlias8x8;
}

enum DashStyle {
  DashStyleSolid = 0,
  DashStyleDash = 1,
  DashStyleDot = 2,
  DashStyleDashDot = 3,
  DashStyleDashDotDot = 4,
  DashStyleCustom = 5,
};

enum LinearGradientMode {
  LinearGradientModeHorizontal = 0,
  LinearGradientModeVertical = 1,
  LinearGradientModeForwardDiagonal = 2,
  LinearGradientModeBackwardDiagonal = 3,
};

// WrapModeClamp is the highest value; the tiling modes are 0 to 3.
enum WrapMode {
  WrapModeTile = 0,
  WrapModeTileFlipX = 1,
  WrapModeTileFlipY = 2,
  WrapModeTileFlipXY = 3,
  WrapModeClamp = 4,
};

enum FillMode {
  FillModeAlternate = 0,
  FillModeWinding = 1,
};

enum TextRenderingHint {
  TextRenderingHintSystemDefault = 0,
  TextRenderingHintSingleBitPerPixelGridFit = 1,
  TextRenderingHintSingleBitPerPixel = 2,
  TextRenderingHintAntiAliasGridFit = 3,
  TextRenderingHintAntiAlias = 4,
  TextRenderingHintClearTypeGridFit = 5,
};

enum StringAlignment {
  StringAlignmentNear = 0,
  StringAlignmentCenter = 1,
  StringAlignmentFar = 2,
};

enum StringTrimming {
  StringTrimmingNone = 0,
  StringTrimmingCharacter = 1,
  StringTrimmingWord = 2,
  StringTrimmingEllipsisCharacter = 3,
  StringTrimmingEllipsisWord = 4,
  StringTrimmingEllipsisPath = 5,
};

// Bits of a string format's flags.
enum StringFormatFlags : int {
  // These are single bits that combine with |; the values skip bits, so they are not a run from 1.
  StringFormatFlagsDirectionRightToLeft = 0x0001,
  StringFormatFlagsDirectionVertical = 0x0002,
  StringFormatFlagsNoFitBlackBox = 0x0004,
  StringFormatFlagsDisplayFormatControl = 0x0020,
  StringFormatFlagsNoFontFallback = 0x0400,
  StringFormatFlagsMeasureTrailingSpaces = 0x0800,
  StringFormatFlagsNoWrap = 0x1000,
  StringFormatFlagsLineLimit = 0x2000,
  StringFormatFlagsNoClip = 0x4000,
};

enum HotkeyPrefix {
  HotkeyPrefixNone = 0,
  HotkeyPrefixShow = 1,
  HotkeyPrefixHide = 2,
};

// Bits of a font's style.
enum FontStyle : int {
  // Regular is no bits; BoldItalic is Bold | Italic (3), and Underline and Strikeout add their own
  // bits to either.
  FontStyleRegular = 0,
  FontStyleBold = 1,
  FontStyleItalic = 2,
  FontStyleBoldItalic = 3,
  FontStyleUnderline = 4,
  FontStyleStrikeout = 8,
};

// The units run in order from UnitWorld to UnitMillimeter, and range checks such as
// GpFont::StatusOf rely on that order.
enum GpUnit {
  UnitWorld = 0,
  UnitDisplay = 1,
  UnitPixel = 2,
  UnitPoint = 3,
  UnitInch = 4,
  UnitDocument = 5,
  UnitMillimeter = 6,
};

// Pixels per unit at 96 pixels per inch; world and display units are pixels.
constexpr float PixelsPerUnit(GpUnit Unit) {
  // For example, 12 points give 12 × 96 / 72 = 16 pixels. World, Display, Pixel and any value
  // outside the enumeration fall to the default of 1.
  switch (Unit) {
    case UnitPoint: return 96.0f / 72.0f;
    case UnitInch: return 96.0f;
    case UnitDocument: return 96.0f / 300.0f;
    case UnitMillimeter: return 96.0f / 25.4f;
    default: return 1.0f;
  }
}
