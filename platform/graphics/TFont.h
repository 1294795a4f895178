// A font description: face name, pixel height, style, colour and the
// turn its text is drawn with. A negative Height is the character height
// (em) in pixels, as the layouts store it; Size is in points at 96 pixels
// per inch.
#pragma once

#include <memory>
#include <string>

#include "TColor.h"
#include "core/TPersistent.h"
#include "core/TSet.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

struct TFontHandle;  // the rasteriser's font, built on first use
struct TFontHandleDeleter {
  void operator()(TFontHandle* Handle) const;
};

class TFont : public TPersistent {
 public:
  TFont();
  ~TFont() override;
  std::string ClassName() const override { return "TFont"; }

  const std::string& Name() const { return name_; }
  void SetName(const std::string& Value);
  int Height() const { return height_; }
  void SetHeight(int Value);
  int Size() const;
  void SetSize(int Points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles Value);
  TColor Color() const { return color_; }
  void SetColor(TColor Value);
  // Tenths of a degree counter-clockwise (the window system's escapement):
  // text is drawn turned about the top-left of its cell, and measured as
  // upright.
  int Orientation() const { return orientation_; }
  void SetOrientation(int Value);

  void Assign(const TPersistent* Source) override;
  bool SameAs(const TFont& Other) const;

  // The character height in whole pixels, at least 1.
  int EmPixels() const;
  // The rasteriser's font for this description (platform use only): one
  // for each face, size and style, shared by every font of that
  // description, so a font made for one paint (a canvas's) finds the one
  // built before, with the text it has shaped or measured.
  const TFontHandle& Handle() const;
  // Whether this font holds that font now (from its first use until its
  // face, size or style change).
  bool HandleAllocated() const { return handle_ != nullptr; }

  TNotifyEvent OnChange;

  static constexpr int PixelsPerInch = 96;
  // Distinct lines of text the rasteriser's font keeps shaped (Linux) or
  // measured (Windows); one more forgets them all.
  static constexpr int KeptLines = 2048;

 private:
  void Changed();
  // Builds the rasteriser's font for this description (per platform).
  std::shared_ptr<TFontHandle> BuildHandle() const;
  std::string name_ = "Tahoma";
  int height_ = -11;
  TFontStyles style_;
  TColor color_ = clWindowText;
  int orientation_ = 0;
  mutable std::shared_ptr<TFontHandle> handle_;
};
