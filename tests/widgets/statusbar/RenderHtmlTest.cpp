// The mini-HTML renderer: measured sizes and hit tests of markup, the
// pixels where colours matter, and markup that once looped, failed or
// left the rectangle.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Resources.h"
#include "core/TStream.h"
#include "graphics/SystemIcons.h"
#include "graphics/TBitmap.h"
#include "picture/TGDIPPicture.h"
#include "picture/TJPEGImage.h"
#include "statusbar/IHtmlPictureContainer.h"
#include "statusbar/RenderHtml.h"
#include "ui/TCustomImageList.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVANE_ALLOCATOR_HOOKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define MORVANE_ALLOCATOR_HOOKS 1
#endif
#ifdef MORVANE_ALLOCATOR_HOOKS
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// The largest block allocated while one is watched, through the sanitizer
// allocator's hooks (installed once: they cannot be taken out again).
class TLargestAllocation {
 public:
  static bool Available() {
#ifdef MORVANE_ALLOCATOR_HOOKS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t Size) {
          if (watching_ && Size > largest_) largest_ = Size;
        },
        [](const volatile void*) {}) != 0;
    return installed;
#else
    return false;
#endif
  }
  TLargestAllocation() {
    largest_ = 0;
    watching_ = true;
  }
  ~TLargestAllocation() { watching_ = false; }
  size_t Bytes() const { return largest_; }

 private:
  static inline std::atomic<bool> watching_ = false;
  static inline std::atomic<size_t> largest_ = 0;
};

// A picture of any size that fills its rectangle with one colour.
class TSolidPicture : public TGraphic {
 public:
  TSolidPicture(int W, int H, TColor Color) : w_(W), h_(H), color_(Color) {}
  bool Empty() const override { return false; }
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  void LoadFromStream(TStream&) override {}
  void SaveToStream(TStream&) const override {}
  std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TSolidPicture>(w_, h_, color_); }
  int draws = 0;

 protected:
  void Draw(TCanvas* C, const TRect& R) override {
    ++draws;
    C->Brush()->SetColor(color_);
    C->FillRect(R);
  }

 private:
  int w_, h_;
  TColor color_;
};

class TPictures : public IHtmlPictureContainer {
 public:
  TGraphic* FindPicture(std::string_view Name) const override {
    asked.emplace_back(Name);
    for (auto& [name, picture] : pictures)
      if (name == Name) return picture.get();
    return nullptr;
  }
  std::vector<std::pair<std::string, std::unique_ptr<TSolidPicture>>> pictures;
  mutable std::vector<std::string> asked;
};

class RenderHtmlTest : public ::testing::Test {
 protected:
  RenderHtmlTest() : bitmap(300, 100), images(nullptr) {
    Clear();
    TBitmap cell(16, 16);
    cell.Canvas()->Brush()->SetColor(clLime);
    cell.Canvas()->FillRect({0, 0, 16, 16});
    images.Add(cell);
  }
  TCanvas& Canvas() { return *bitmap.Canvas(); }
  void Clear() {
    Canvas().Brush()->SetColor(clWhite);
    Canvas().FillRect({0, 0, 300, 100});
  }
  // A run as the renderer measures it.
  int Width(std::string_view Text, TFontStyles Style = {}, int Points = 0) {
    TFont saved;
    saved.Assign(Canvas().Font());
    Canvas().Font()->SetStyle(Style);
    if (Points) Canvas().Font()->SetSize(Points);
    TRect r{0, 0, 0, 0};
    Canvas().DrawText(Text, r, DT_SINGLELINE | DT_EXPANDTABS | DT_BOTTOM | DT_CALCRECT | DT_EXTERNALLEADING);
    Canvas().Font()->Assign(&saved);
    return r.Width();
  }
  int LineHeight() {
    TRect r{0, 0, 0, 0};
    Canvas().DrawText("gh", r, DT_SINGLELINE | DT_CALCRECT | DT_EXTERNALLEADING);
    return std::max(r.Height(), Canvas().TextHeight("gh"));
  }
  THtmlRenderResult Measure(std::string_view Markup, TRect R = {0, 0, 300, 100}, TPoint Hit = {-1, -1}) {
    THtmlRenderOptions o;
    o.Images = &images;
    o.Pictures = &pictures;
    o.Hit = Hit;
    o.MeasureOnly = true;
    return RenderHtml(Canvas(), Markup, R, o);
  }
  THtmlRenderResult Draw(std::string_view Markup, TRect R = {0, 0, 300, 100}) {
    THtmlRenderOptions o;
    o.Images = &images;
    o.Pictures = &pictures;
    return RenderHtml(Canvas(), Markup, R, o);
  }
  TColor Pixel(int X, int Y) {
    bitmap.EndPainting();
    return Canvas().Pixel(X, Y);
  }
  // Whether any pixel of R is not white.
  bool Touched(const TRect& R) {
    bitmap.EndPainting();
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x)
        if (Canvas().Pixel(x, y) != clWhite) return true;
    return false;
  }
  int RedPixels(const TRect& R) {
    bitmap.EndPainting();
    int n = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x) {
        TColor c = Canvas().Pixel(x, y);
        if (GetRValue(c) > 160 && GetGValue(c) < 90 && GetBValue(c) < 90) ++n;
      }
    return n;
  }

  TBitmap bitmap;
  TCustomImageList images;
  TPictures pictures;
};

}  // namespace

TEST_F(RenderHtmlTest, MeasuresLinesRunsAndImages) {
  const int lh = LineHeight();
  pictures.pictures.emplace_back("p", std::make_unique<TSolidPicture>(10, 10, clRed));
  const int space = Width(" ");
  struct Case {
    const char* name;
    std::string markup;
    TRect r;
    int width, height;
  };
  const Case cases[] = {
      {"empty", "", {0, 0, 300, 100}, 0, Canvas().TextHeight("gh") + 2},
      {"status panel text", "Version 2.0.0.0 Build 2", {0, 0, 150, 15},
       Width("Version ") + Width("2.0.0.0 ") + Width("Build ") + Width("2") + 2, lh + 2},
      {"trailing space not counted", "ab ", {0, 0, 300, 100}, Width("ab ") - space + 2, lh + 2},
      {"bold run", "<B>ab</B>", {0, 0, 300, 100}, Width("ab", {fsBold}) + 2, lh + 2},
      {"two lines", "abc<BR>a", {0, 0, 300, 100}, Width("abc") + 2, 2 * lh + 2},
      {"carriage return", "abc\r\na", {0, 0, 300, 100}, Width("abc") + 2, 2 * lh + 2},
      {"words wrap at the right edge", "abcd abcd", {0, 0, Width("abcd ") + 3, 100}, Width("abcd") + 2, 2 * lh + 2},
      {"nbsp joins words", "abcd&nbsp;abcd", {0, 0, Width("abcd ") + 3, 100}, Width("abcd abcd") + 2, lh + 2},
      {"a word wider than the line stays", "abcdefghijkl", {0, 0, 10, 100}, Width("abcdefghijkl") + 2, lh + 2},
      {"hidden text takes no width", "a<Z>bbbb</Z>", {0, 0, 300, 100}, Width("a") + 2, lh + 2},
      {"image list image", "<IMG SRC=\"IDX:0\">", {0, 0, 300, 100}, 16 + 2, std::max(lh, 16) + 2},
      {"stretched picture size", "<IMG SRC=\"p\" WIDTH=\"30\" HEIGHT=\"20\">", {0, 0, 300, 100}, 30 + 2,
       std::max(lh, 20) + 2},
      {"an image list image keeps the list's size", "<IMG SRC=\"IDX:0\" WIDTH=\"30\" HEIGHT=\"20\">",
       {0, 0, 300, 100}, 16 + 2, std::max(lh, 16) + 2},
      {"tab position", "a<IND x=\"50\">b", {0, 0, 300, 100}, 50 + Width("b") + 2, lh + 2},
      {"second line below the rectangle is dropped", "a<BR>b<BR>c", {0, 0, 300, lh}, Width("a") + 2, lh + 2},
      {"list item indents", "<UL><LI>a</LI></UL>", {0, 0, 300, 100}, 12 + Width("a") + 2, 3 * lh + 2},
  };
  for (const Case& k : cases) {
    THtmlRenderResult m = Measure(k.markup, k.r);
    EXPECT_EQ(m.Width, k.width) << k.name;
    EXPECT_EQ(m.Height, k.height) << k.name;
  }
  // Font sizes: 12 points (the HTML size 3) is taller than the 8-point base.
  EXPECT_GT(Measure("<FONT SIZE=\"3\">ab</FONT>").Height, lh + 2);
}

TEST_F(RenderHtmlTest, ImagesScaleWithTheDevice) {
  THtmlRenderOptions o;
  o.Images = &images;
  o.MeasureOnly = true;
  o.PixelsPerInch = 120;
  THtmlRenderResult m = RenderHtml(Canvas(), "<IMG SRC=\"IDX:0\">", {0, 0, 300, 100}, o);
  EXPECT_EQ(m.Width, 20 + 2);
  EXPECT_EQ(m.Height, 20 + 2);
}

TEST_F(RenderHtmlTest, HitTestsAnchorTextAndImages) {
  const int lh = LineHeight();
  const int link = Width("link ");
  const std::string markup = "<A HREF=\"http://Example.com\">link </A>plain <A \"go\"><IMG SRC=\"IDX:0\"></A>";
  const int imageLeft = 1 + link + Width("plain ");
  const int y = std::max(lh, 16) - 3;
  struct Case { const char* name; TPoint hit; bool over; const char* anchor; };
  const Case cases[] = {
      {"on the link", {1 + link / 2, y}, true, "http://Example.com"},
      {"on plain text", {1 + link + 3, y}, false, ""},
      {"on the image", {imageLeft + 8, 8}, true, "go"},
      {"right of everything", {imageLeft + 40, y}, false, ""},
      {"above the text's cell", {1 + link / 2, -5}, false, ""},
      {"nowhere", {-1, -1}, false, ""},
  };
  for (const Case& k : cases) {
    THtmlRenderResult m = Measure(markup, {0, 0, 300, 100}, k.hit);
    EXPECT_EQ(m.OverAnchor, k.over) << k.name;
    EXPECT_EQ(m.Anchor, k.anchor) << k.name;
  }
}

TEST_F(RenderHtmlTest, MeasuringGivesWhatDrawingGives) {
  const char* markups[] = {
      "Version 2.0.0.0 Build 2",
      "<P ALIGN=\"CENTER\">mid</P><P ALIGN=\"RIGHT\" INDENT=\"4\">right</P>",
      "x<SUB>2</SUB> y<SUP>3</SUP> <SHAD>shade</SHAD> <E>err</E>",
      "<UL><LI>one<LI>two</UL><HR>end",
      "<FONT FACE=\"Tahoma\" SIZE=\"4\" COLOR=\"clred\" BGCOLOR=\"#00FF00\">big</FONT> <HI>hi</HI>",
  };
  for (const char* markup : markups) {
    THtmlRenderResult measured = Measure(markup, {0, 0, 120, 100});
    Clear();
    THtmlRenderResult drawn = Draw(markup, {0, 0, 120, 100});
    EXPECT_EQ(measured.Width, drawn.Width) << markup;
    EXPECT_EQ(measured.Height, drawn.Height) << markup;
  }
}

TEST_F(RenderHtmlTest, ColoursAndBackgrounds) {
  Draw("<FONT COLOR=\"#FF0000\">MMMM</FONT>");
  EXPECT_GT(RedPixels({0, 0, 60, 20}), 5) << "#FF0000 is red";
  Clear();
  Draw("<FONT COLOR=\"clRED\">MMMM</FONT>");
  EXPECT_GT(RedPixels({0, 0, 60, 20}), 5) << "a colour name in any case";
  Clear();
  Draw("<FONT COLOR=\"#FF00\">MMMM</FONT>");
  EXPECT_EQ(RedPixels({0, 0, 60, 20}), 0) << "not six digits is black";

  Clear();
  Draw("<BODY BGCOLOR=\"#0000FF\">x", {10, 10, 50, 30});
  EXPECT_EQ(Pixel(10, 10), clBlue);
  EXPECT_EQ(Pixel(49, 29), clBlue);
  EXPECT_EQ(Pixel(8, 10), clBlue) << "the fill takes the 2 columns left of the rectangle";
  EXPECT_EQ(Pixel(7, 10), clWhite);
  EXPECT_EQ(Pixel(50, 29), clWhite);
  EXPECT_EQ(Pixel(49, 30), clWhite);

  Clear();
  Draw("<BODY BGCOLOR=\"#000000\" BGCOLORTO=\"#FFFFFF\">", {0, 0, 64, 10});
  EXPECT_LT(GetRValue(Pixel(1, 5)), 16) << "a horizontal gradient starts dark";
  EXPECT_GT(GetRValue(Pixel(62, 5)), 230) << "and ends light";

  Clear();
  Draw("<P BGCOLOR=\"clLime\">a</P>");
  EXPECT_EQ(Pixel(250, 2), clLime) << "a paragraph's band runs across the rectangle";

  Clear();
  pictures.pictures.emplace_back("tile", std::make_unique<TSolidPicture>(7, 5, clFuchsia));
  Draw("<BODY BACKGROUND=\"tile\">", {3, 3, 40, 20});
  EXPECT_EQ(Pixel(3, 3), clFuchsia);
  EXPECT_EQ(Pixel(39, 19), clFuchsia);
  EXPECT_EQ(Pixel(40, 19), clWhite);
}

// The rule lies one row below its line's text; a tag without its ">"
// still applies, and nothing after it shows.
TEST_F(RenderHtmlTest, TheRuleAndATagLeftOpen) {
  const int lh = LineHeight();
  Draw("a<HR>b");
  EXPECT_EQ(Pixel(150, lh), clWhite);
  EXPECT_EQ(Pixel(150, lh + 1), clBlack);

  Clear();
  Draw("a<HR");
  EXPECT_EQ(Pixel(150, lh + 1), clBlack);
  Clear();
  const THtmlRenderResult m = Draw("MMMM<BODY BGCOLOR=\"#FF0000\" MMMM", {0, 0, 300, 40});
  EXPECT_EQ(Pixel(250, 30), clRed);
  EXPECT_EQ(m.Width, Width("MMMM") + 2) << "the text after the open tag is no text";
}

// A tag that ends a line is part of that line: a line that left it in the
// text found it again first and never advanced.
TEST_F(RenderHtmlTest, TagsThatEndALineAreConsumed) {
  const int lh = LineHeight();
  struct Case { const char* markup; int lines; };
  const Case cases[] = {
      {"a<BR>b", 2},          {"<BR><BR>", 2},    {"a<HR>b", 2},          {"<LI>a</LI>b", 2},
      {"<P>a</P>b", 2},       {"<UL>a", 2},       {"a<BR", 1},            {"a<", 1},
      {"<LI>a<LI>b<LI>c", 3}, {"<IMG SRC=\"IDX:0\" WRAP><IMG SRC=\"IDX:0\" WRAP>", 1},
  };
  for (const Case& k : cases) {
    THtmlRenderResult m = Measure(k.markup, {0, 0, 300, 1000});
    EXPECT_EQ(m.Height, k.lines * lh + 2) << k.markup;
  }
  // An image that does not fit what is left of a line goes to the next one.
  EXPECT_EQ(Measure("<IMG SRC=\"IDX:0\"><IMG SRC=\"IDX:0\">", {0, 0, 30, 100}).Height, 2 * std::max(lh, 16) + 2);
}

// Tags too short for attributes, and attributes without a quoted value.
TEST_F(RenderHtmlTest, ShortTagsAndBareAttributesAreNoError) {
  for (const char* markup : {"<F>a", "<BO>a", "<P>a", "<IM>a", "<IN>a", "<OF>a", "<A>a</A>", "<R>a", "<FO", "<",
                             "<IMG SRC>a", "<BODY BACKGROUND>a", "<BODY BGTOPRIGHT BGTOPLEFT>a", "<FONT FACE>a"}) {
    THtmlRenderResult m;
    EXPECT_NO_THROW(m = Draw(markup)) << markup;
    EXPECT_GT(m.Height, 0) << markup;
  }
}

// Huge numbers are clamped; drawing reaches no further than the rectangle
// lets it: nothing above it or right of it, left of it only the body's 2
// columns, below it only a first line taller than the rectangle.
TEST_F(RenderHtmlTest, NumbersAreClampedAndDrawingStaysWhereTheRectangleLetsIt) {
  const TRect r{100, 40, 160, 60};
  const struct {
    const char* markup;
    bool tallFirstLine;
  } cases[] = {
      {"<FONT SIZE=\"99999999999999999999\">W</FONT>", true},
      {"<OF x=\"-99999999999\">a<OF x=\"2147483647\">b", false},
      {"<IND x=\"99999999999999\">a", false},
      {"<P INDENT=\"2147483647\">a<P INDENT=\"-2147483648\">b", false},
      {"<IMG SRC=\"IDX:0\" WIDTH=\"99999999999\" HEIGHT=\"-99999999999\">x", false},
      {"<BODY BGCOLOR=\"#FF0000\"><UL><UL><UL><LI>deep", false},
      {"<E>errors under a long text that runs on past the right edge</E>", false},
      {"<SHAD>shadow</SHAD><HR>", false},
  };
  for (const auto& c : cases) {
    Clear();
    THtmlRenderResult m = Draw(c.markup, r);
    EXPECT_FALSE(Touched({0, 0, 300, r.Top})) << c.markup;
    if (!c.tallFirstLine) {
      EXPECT_FALSE(Touched({0, r.Bottom, 300, 100})) << c.markup;
    }
    EXPECT_FALSE(Touched({0, r.Top, r.Left - 2, 100})) << c.markup;
    EXPECT_FALSE(Touched({r.Right, r.Top, 300, 100})) << c.markup;
    EXPECT_LE(m.Width, 32767 * 2) << c.markup;
  }
  // 200 points at most: a 200-point line is far shorter than a clamped huge one.
  EXPECT_LT(Measure("<FONT SIZE=\"99999999\">W</FONT>").Height, 400);
}

// The first line is always laid out and drawn whole, also where the
// rectangle is lower than the line (a status panel's text in a font taller
// than its content); a second line that would start below the rectangle's
// bottom is not drawn.
TEST_F(RenderHtmlTest, TheFirstLineIsDrawnWholeInALowRectangle) {
  const int lh = LineHeight();
  auto inkRows = [&] {
    bitmap.EndPainting();
    int top = 100, bottom = -1;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 300; ++x)
        if (Canvas().Pixel(x, y) != clWhite) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return std::pair{top, bottom};
  };
  Draw("Version 2.0.0.0 Build 2", {10, 10, 200, 10 + lh});
  const auto whole = inkRows();
  ASSERT_GE(whole.second, whole.first);
  Clear();
  Draw("Version 2.0.0.0 Build 2<BR>second", {10, 10, 200, 10 + lh / 2});
  EXPECT_EQ(inkRows(), whole) << "the first line whole, the second not at all";
}

TEST_F(RenderHtmlTest, ImageIndexesOutsideTheListTakeNoRoom) {
  const int a = Width("a");
  for (const char* markup : {"<IMG SRC=\"IDX:1\">a", "<IMG SRC=\"IDX:-1\">a"})
    EXPECT_EQ(Measure(markup).Width, a + 2) << markup;
  EXPECT_EQ(Measure("<IMG SRC=\"IDX:0\">a").Width, 16 + a + 2);
}

TEST_F(RenderHtmlTest, NoSourceNamesAFileToOpen) {
  const int a = Width("a");
  for (const char* markup :
       {"<IMG SRC=\"file:///etc/passwd\">a", "<IMG SRC=\"http://example.com/x.png\">a", "<IMG SRC=\"C:\\boot.ini\">a"})
    EXPECT_EQ(Measure(markup).Width, a + 2) << markup;
  // Only names without a colon reach the picture container, and only by name.
  EXPECT_EQ(pictures.asked, std::vector<std::string>{});
  Measure("<IMG SRC=\"/etc/passwd\">a");
  ASSERT_FALSE(pictures.asked.empty());
  for (const std::string& name : pictures.asked) EXPECT_EQ(name, "/etc/passwd");
}

#ifdef _WIN32
// The shell's icons of file types are its own: each takes its list's room,
// drawn or not; a type draws its icon, an index past the system's list
// draws nothing.
TEST_F(RenderHtmlTest, SystemIconsTakeTheirRoomAndShowTheShellsIconOfTheType) {
  const int a = Width("a");
  // Pixels of the icon's room that are no longer white.
  auto inked = [&](int Size) {
    int n = 0;
    for (int y = 0; y < Size; ++y)
      for (int x = 1; x < 1 + Size; ++x) n += Pixel(x, y) != clWhite;
    return n;
  };
  const struct {
    std::string Markup;
    int Room;
    bool Drawn;
  } cases[] = {
      {"<IMG SRC=\"SSYS:notes.txt\">a", 16, true},
      {"<IMG SRC=\"LSYS:.txt\">a", 32, true},
      {"<IMG SRC=\"LSYS:99999\">a", 32, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Markup);
    Clear();
    EXPECT_EQ(Draw(c.Markup).Width, c.Room + a + 2);
    if (c.Drawn) {
      EXPECT_GT(inked(c.Room), c.Room);
    } else {
      EXPECT_EQ(inked(c.Room), 0);
    }
  }
}
#else
// An icon theme of the test's own in a fresh folder: "text-plain" in the
// sizes of both lists and nothing else. The small one is the 16 x 16
// pattern sample (black top-left and bottom-right quarters, white others),
// the large one the 8 x 8 alpha sample (its left half red, its right half
// clear), which the theme scales to 32.
class TTestIconTheme {
 public:
  TTestIconTheme() {
    char path[] = "/tmp/morvane-icons-XXXXXX";
    if (!mkdtemp(path)) throw std::runtime_error("mkdtemp");
    dir_ = path;
    const std::filesystem::path theme = dir_ / "morvane-test";
    std::filesystem::create_directories(theme / "16x16/mimetypes");
    std::filesystem::create_directories(theme / "32x32/mimetypes");
    std::ofstream(theme / "index.theme") << "[Icon Theme]\nName=Morvane test\n"
                                            "Directories=16x16/mimetypes,32x32/mimetypes\n"
                                            "[16x16/mimetypes]\nSize=16\nType=Fixed\n"
                                            "[32x32/mimetypes]\nSize=32\nType=Fixed\n";
    Copy("sample_pattern.png", theme / "16x16/mimetypes/text-plain.png");
    Copy("sample_alpha.png", theme / "32x32/mimetypes/text-plain.png");
    SetIconThemeOverride(TIconThemeOverride{{dir_.string()}, "morvane-test"});
  }
  ~TTestIconTheme() {
    SetIconThemeOverride(std::nullopt);
    std::filesystem::remove_all(dir_);
  }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  static void Copy(const char* Resource, const std::filesystem::path& File) {
    const std::span<const uint8_t> bytes = FindResource(Resource);
    std::ofstream(File, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  std::filesystem::path dir_;
};

// The shell's icons of file types are the desktop's icons of the types the
// names give: each takes its list's room, drawn or not.
TEST_F(RenderHtmlTest, SystemIconsTakeTheirRoomAndShowTheDesktopsIconOfTheType) {
  TTestIconTheme theme;
  // A file whose name and contents disagree is typed by its name.
  const std::string misnamed = (theme.Dir() / "picture.txt").string();
  std::ofstream(misnamed) << "\x89PNG\r\n\x1a\n";
  const int a = Width("a");
  // The image is drawn from x 1: probe the small icon's top-left quarter
  // and the large one's left half.
  const struct {
    std::string Markup;
    int Room;
    TPoint Probe;
    TColor Colour;
  } cases[] = {
      {"<IMG SRC=\"SSYS:notes.txt\">a", 16, {5, 4}, clBlack},
      {"<IMG SRC=\"LSYS:.txt\">a", 32, {9, 16}, clRed},
      {"<IMG SRC=\"SSYS:" + misnamed + "\">a", 16, {5, 4}, clBlack},
      {"<IMG SRC=\"SSYS:photo.png\">a", 16, {5, 4}, clWhite},  // no icon for that type in the theme
      {"<IMG SRC=\"LSYS:3\">a", 32, {9, 16}, clWhite},         // an index into lists this desktop has not
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Markup);
    Clear();
    EXPECT_EQ(Draw(c.Markup).Width, c.Room + a + 2);
    EXPECT_EQ(Pixel(c.Probe.X, c.Probe.Y), c.Colour);
  }
  // A body's top-right icon without an image list lies against the right
  // edge, its own width in from it.
  Clear();
  THtmlRenderOptions o;
  RenderHtml(Canvas(), "<BODY BGTOPRIGHT=\"SSYS:a.txt\">x", {0, 0, 300, 100}, o);
  EXPECT_EQ(Pixel(300 - 16, 4), clBlack);
  EXPECT_EQ(Pixel(300 - 17, 4), clWhite);
}
#endif

// Rotation tags keep a stack of the fonts before them: closes without an
// open change nothing, nested ones each restore their own, and whatever
// is left open is dropped when the call ends.
TEST_F(RenderHtmlTest, FontStackSurvivesNestedAndUnmatchedRotations) {
  const int a = Width("WW"), big = Width("WW", {}, 16), mid = Width("WW", {}, 10);
  ASSERT_LT(a, mid);
  ASSERT_LT(mid, big);
  struct Case { const char* markup; int width; };
  const Case cases[] = {
      {"</R></R>WW", a + 2},
      {"<R \"90\"><FONT SIZE=\"5\">WW</R>WW", big + a + 2},
      {"<R \"90\"><FONT SIZE=\"5\"><R \"45\"><FONT SIZE=\"2\">WW</R>WW</R>WW", mid + big + a + 2},
      {"<FONT SIZE=\"5\"><R \"90\"></FONT></R>WW", big + 2},
  };
  for (const Case& k : cases) EXPECT_EQ(Measure(k.markup).Width, k.width) << k.markup;

  TFont before;
  before.Assign(Canvas().Font());
  Draw("<R \"90\"><R \"45\"><B><I><FONT FACE=\"Courier\" SIZE=\"5\" COLOR=\"clRed\">open");
  EXPECT_TRUE(Canvas().Font()->SameAs(before));
  EXPECT_EQ(Measure("WW").Width, a + 2) << "the next call starts from the base font";
}

// A rotation tag turns its runs counter-clockwise about the top-left of
// their cells, as a turned font draws; the line is laid out as upright.
TEST_F(RenderHtmlTest, RotatedTextTurnsAboutTheTopLeftOfItsCell) {
  const int gh = Canvas().TextHeight("gh"), lh = LineHeight(), w = Width("WWWW");
  Draw("<BR><BR><BR><R \"90\">WWWW</R>WWWW");
  // Three empty lines, then a line whose runs are drawn bottom-aligned.
  const int top = 3 * gh + lh - gh;
  EXPECT_TRUE(Touched({1, std::max(0, top - w + 2), 1 + gh, top})) << "turned up from the cell's top-left";
  EXPECT_FALSE(Touched({1, top + 1, 1 + w, top + gh})) << "nothing upright where it starts";
  EXPECT_TRUE(Touched({1 + w, top, 1 + 2 * w, top + gh})) << "upright again after the closing tag";
}

TEST_F(RenderHtmlTest, TilingAPictureWithoutWidthOrHeightDrawsNothing) {
  pictures.pictures.emplace_back("flat", std::make_unique<TSolidPicture>(0, 5, clFuchsia));
  pictures.pictures.emplace_back("thin", std::make_unique<TSolidPicture>(5, 0, clFuchsia));
  Draw("<BODY BACKGROUND=\"flat\"><BODY BACKGROUND=\"thin\">", {0, 0, 40, 40});
  EXPECT_EQ(pictures.pictures[0].second->draws, 0);
  EXPECT_EQ(pictures.pictures[1].second->draws, 0);
}

// A picture stretched far past the clip is drawn in the part that shows;
// nothing the size of the whole stretch is ever made.
TEST_F(RenderHtmlTest, APictureStretchedFarPastTheClipAllocatesOnlyWhatIsDrawn) {
  if (!TLargestAllocation::Available()) GTEST_SKIP() << "needs the sanitizer allocator's hooks";
  class TNamed : public IHtmlPictureContainer {
   public:
    TGraphic* FindPicture(std::string_view) const override { return picture.get(); }
    std::unique_ptr<TGraphic> picture;
  } named;
  auto load = [](std::unique_ptr<TGraphic> Picture, const char* File) {
    const std::span<const uint8_t> bytes = FindResource(File);
    TMemoryStream stream(bytes);
    Picture->LoadFromStream(stream);
    return Picture;
  };
  auto solid = [](bool Keyed) {
    auto b = std::make_unique<TBitmap>(4, 4);
    b->Canvas()->Brush()->SetColor(clLime);
    b->Canvas()->FillRect({0, 0, 4, 4});
    b->SetTransparent(Keyed);
    b->SetTransparentColor(clRed);
    return b;
  };
  struct Case {
    const char* Name;
    std::function<std::unique_ptr<TGraphic>()> Make;
    bool WhiteCorner;  // what shows of the stretch is the picture's white top-left
  };
  const Case cases[] = {
      {"bitmap", [&] { return solid(false); }, false},
      {"keyed bitmap", [&] { return solid(true); }, false},
      {"PNG", [&] { return load(std::make_unique<TGDIPPicture>(), "sample_pattern.png"); }, false},
      {"JPEG", [&] { return load(std::make_unique<TJPEGImage>(), "tolvaris_logo.jpg"); }, true},
  };
  const TRect r{10, 10, 60, 40};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    named.picture = c.Make();
    ASSERT_FALSE(named.picture->Empty());
    Clear();
    bitmap.EndPainting();
    THtmlRenderOptions o;
    o.Pictures = &named;
    size_t largest = 0;
    {
      TLargestAllocation watch;
      RenderHtml(Canvas(), "<IMG SRC=\"p\" WIDTH=\"10000\" HEIGHT=\"10000\">", r, o);
      bitmap.EndPainting();
      largest = watch.Bytes();
    }
    // The whole 300 x 100 target is 120,000 bytes; the stretch would be
    // 400 million.
    EXPECT_LT(largest, 1u << 20);
    if (!c.WhiteCorner) {
      EXPECT_TRUE(Touched(r));
    }
    EXPECT_FALSE(Touched({0, 0, 300, r.Top}));
    EXPECT_FALSE(Touched({0, r.Top, r.Left, 100}));
  }
}

TEST_F(RenderHtmlTest, LeavesTheCanvasAsItFoundIt) {
  Canvas().Brush()->SetColor(clYellow);
  Canvas().Pen()->SetColor(clNavy);
  Draw("<BODY BGCOLOR=\"#00FF00\"><P BGCOLOR=\"#FF0000\"><HI>x</HI><E>y</E><HR>");
  EXPECT_EQ(Canvas().Brush()->Color(), clYellow);
  EXPECT_EQ(Canvas().Brush()->Style(), bsSolid);
  EXPECT_EQ(Canvas().Pen()->Color(), clNavy);
}
