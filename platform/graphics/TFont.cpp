#include "graphics/TFont.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {
// The rasteriser's fonts built, by face, em size and style. Those no font
// holds any more are kept until there are kKept of them all: a canvas's
// font, made for one paint, finds its face's again at the next. Never
// destroyed: they may outlive the rasteriser's own start-up object, and
// the program's end frees them.
using TFaceKey = std::tuple<std::string, int, uint64_t>;
constexpr size_t kKept = 64;
std::map<TFaceKey, std::shared_ptr<TFontHandle>>& BuiltHandles() {
  static auto* built = new std::map<TFaceKey, std::shared_ptr<TFontHandle>>;
  return *built;
}
}  // namespace

TFont::TFont() = default;
TFont::~TFont() = default;

void TFont::Changed() {
  handle_.reset();
  if (OnChange) OnChange(this);
}

void TFont::SetName(const std::string& Value) {
  if (name_ == Value) return;
  name_ = Value;
  Changed();
}

void TFont::SetHeight(int Value) {
  if (height_ == Value) return;
  height_ = Value;
  Changed();
}

int TFont::Size() const {
  return static_cast<int>(std::lround(-height_ * 72.0 / PixelsPerInch));
}

void TFont::SetSize(int Points) {
  SetHeight(-static_cast<int>(std::lround(Points * double(PixelsPerInch) / 72.0)));
}

void TFont::SetStyle(TFontStyles Value) {
  if (style_ == Value) return;
  style_ = Value;
  Changed();
}

void TFont::SetColor(TColor Value) {
  if (color_ == Value) return;
  color_ = Value;
  if (OnChange) OnChange(this);
}

void TFont::SetOrientation(int Value) {
  if (orientation_ == Value) return;
  // Drawing turns the font's text; the rasteriser's font stays.
  orientation_ = Value;
  if (OnChange) OnChange(this);
}

bool TFont::SameAs(const TFont& o) const {
  return name_ == o.name_ && height_ == o.height_ && style_ == o.style_ && color_ == o.color_ &&
         orientation_ == o.orientation_;
}

void TFont::Assign(const TPersistent* Source) {
  if (auto* f = dynamic_cast<const TFont*>(Source)) {
    if (SameAs(*f)) return;
    // Colour and turn are the drawing's: the rasteriser's font (and the
    // text it has shaped or measured) stays for them.
    const bool sameFace = name_ == f->name_ && height_ == f->height_ && style_ == f->style_;
    name_ = f->name_;
    height_ = f->height_;
    style_ = f->style_;
    color_ = f->color_;
    orientation_ = f->orientation_;
    if (!sameFace) handle_.reset();
    if (OnChange) OnChange(this);
    return;
  }
  TPersistent::Assign(Source);
}

const TFontHandle& TFont::Handle() const {
  if (!handle_) {
    auto& built = BuiltHandles();
    const TFaceKey key{name_, EmPixels(), style_.Bits()};
    auto found = built.find(key);
    if (found == built.end()) {
      if (built.size() >= kKept)
        std::erase_if(built, [](const auto& Entry) { return Entry.second.use_count() == 1; });
      found = built.emplace(key, BuildHandle()).first;
    }
    handle_ = found->second;
  }
  return *handle_;
}

int TFont::EmPixels() const {
  // A negative height is the em size; a positive one the whole cell, of
  // which the em is about 85 % for the kit's faces.
  const int px = height_ < 0 ? -height_ : static_cast<int>(std::lround(height_ * 0.85));
  return std::max(1, px);
}
