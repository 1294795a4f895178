// The stored picture: its bytes, empty flag and cached size, the two ways
// it draws, its assignments and its allocation failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "picture/PictureDecoding.h"
#include "picture/PictureDrawing.h"
#include "PictureSamples.h"
#include "picture/TGDIPPicture.h"
#include "picture/TJPEGImage.h"
#include "graphics/TPicture.h"
#include "graphics/gdiplus/GpGraphics.h"

namespace {
// This is the keyed BMP sample's colour off its diagonal, written in TColor's order.
constexpr TColor kKeyBlue = 0xCC6633;  // #3366CC

// Bytes arrive here as a stored layout does, through ReadData, which keeps them without measuring
// or notifying. A caller that needs a size must call UpdateSize or draw first.
std::unique_ptr<TGDIPPicture> FromLayout(const std::vector<uint8_t>& Bytes) {
  auto p = std::make_unique<TGDIPPicture>();
  TMemoryStream s(Bytes);
  p->ReadData(s);
  return p;
}

// Counts OnChange and OnClear events. The handlers capture this, so the counter must outlive any
// call that can still fire them.
struct TNotifications {
  int changes = 0;
  int clears = 0;
  void Watch(TGDIPPicture& P) {
    P.OnChange = [this](TObject*) { ++changes; };
    P.OnClear = [this](TObject*) { ++clears; };
  }
};
}  // namespace

// Bytes read from a layout count as a picture even when there are none: Empty is false, UpdateSize
// reports failure and both sizes stay 0.
TEST(TGDIPPicture, LayoutPictureWithoutBytesIsNotEmptyMeasuresZeroAndDrawsNothing) {
  auto p = FromLayout({});
  EXPECT_FALSE(p->Empty());
  EXPECT_FALSE(p->UpdateSize());
  EXPECT_EQ(p->Width(), 0);
  EXPECT_EQ(p->Height(), 0);
  TTarget t(16, 16);
  t.Canvas()->StretchDraw({0, 0, 16, 16}, p.get());
  EXPECT_TRUE(t.Untouched());
}

TEST(TGDIPPicture, ReadDataKeepsTheBytesWithoutMeasuringOrNotifying) {
  std::vector<uint8_t> png = Sample("sample_pattern.png");
  auto p = std::make_unique<TGDIPPicture>();
  TNotifications n;
  n.Watch(*p);
  TMemoryStream in(png);
  p->ReadData(in);
  EXPECT_EQ(n.changes, 0);
  EXPECT_EQ(p->Width(), 0);
  // UpdateSize decodes the kept bytes and caches the 16 x 16 size that ReadData left at 0.
  ASSERT_TRUE(p->UpdateSize());
  EXPECT_EQ(p->Width(), 16);
  EXPECT_EQ(p->Height(), 16);

  // WriteData returns exactly the bytes that were read, so a layout round trip keeps them
  // unchanged.
  TMemoryStream out;
  p->WriteData(out);
  EXPECT_TRUE(std::ranges::equal(out.Bytes(), png));
}

TEST(TGDIPPicture, LoadFromStreamMeasuresAndNotifies) {
  TGDIPPicture p;
  TNotifications n;
  n.Watch(p);
  TMemoryStream in(Sample("internet.png"));
  p.LoadFromStream(in);
  EXPECT_FALSE(p.Empty());
  EXPECT_EQ(p.Width(), 32);
  EXPECT_EQ(p.Height(), 32);
  // LoadFromStream sends one change and no clear, whereas LoadFromFile further down sends one of
  // each.
  EXPECT_EQ(n.changes, 1);
  EXPECT_EQ(n.clears, 0);
}

TEST(TGDIPPicture, LoadFromStreamTakesTheWholeStreamWhereverItsPositionIs) {
  const std::vector<uint8_t> png = Sample("internet.png");
  // Positions 0, 8 and the end of the stream all yield the whole PNG: the load takes the stream
  // from its start, wherever its position stands.
  for (int64_t position : {int64_t{0}, int64_t{8}, static_cast<int64_t>(png.size())}) {
    TMemoryStream in(png);
    in.SetPosition(position);
    TGDIPPicture p;
    p.LoadFromStream(in);
    EXPECT_TRUE(std::ranges::equal(p.Bytes(), png)) << position;
    EXPECT_EQ(p.Width(), 32) << position;
  }
}

TEST(TGDIPPicture, BmpLeavesOutItsBottomLeftColourAndKeepsItsSizeAtTheTopLeft) {
  // The BMP is drawn at its own 8 x 8 size at the rectangle's top-left, not stretched. Diagonal
  // pixels and the bottom-left one (0, 7) share the left-out colour, so the lime background shows
  // there. Column 10 and row 11 lie just past those 8 pixels, so lime there shows no stretch.
  auto p = FromLayout(Sample("sample_keyed.bmp"));
  TTarget t(40, 40);
  t.Canvas()->StretchDraw({2, 3, 34, 35}, p.get());
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(t.At(2 + x, 3 + y), x == y || (x == 0 && y == 7) ? clLime : kKeyBlue) << x << "," << y;
  EXPECT_EQ(t.At(10, 4), clLime);
  EXPECT_EQ(t.At(3, 11), clLime);
  EXPECT_EQ(p->Width(), 0) << "the BMP path caches no size";
}

TEST(TGDIPPicture, PngKeepsItsAlpha) {
  auto p = FromLayout(Sample("sample_alpha.png"));
  TTarget t(8, 8);
  t.Canvas()->StretchDraw({0, 0, 8, 8}, p.get());
  // The sample's right half is transparent, so columns 4 to 7 keep the lime the target starts
  // with.
  for (int x = 0; x < 8; ++x) EXPECT_EQ(t.At(x, 4), x < 4 ? clRed : clLime) << x;
}

TEST(TGDIPPicture, PngScalesIntoTheRectangleAndCachesItsSize) {
  auto p = FromLayout(Sample("sample_pattern.png"));
  TTarget t(40, 40);
  // The 16 x 16 sample is doubled into the 32 x 32 rectangle from 4 to 36. Drawing also caches its
  // size.
  t.Canvas()->StretchDraw({4, 4, 36, 36}, p.get());
  EXPECT_EQ(p->Width(), 16);
  EXPECT_EQ(p->Height(), 16);
  // Block centres of the doubled picture; the frame around it is untouched.
  EXPECT_EQ(t.At(4 + 6, 4 + 6), clBlack);
  EXPECT_EQ(t.At(4 + 25, 4 + 6), clWhite);
  EXPECT_EQ(t.At(4 + 6, 4 + 25), clWhite);
  EXPECT_EQ(t.At(4 + 25, 4 + 25), clBlack);
  EXPECT_EQ(t.At(4 + 1, 4 + 1), clBlack);
  EXPECT_EQ(t.At(4 + 30, 4 + 30), clBlack);
  // Column 3 lies just left of the rectangle and column 36 at its exclusive right, so both stay
  // lime.
  EXPECT_EQ(t.At(3, 20), clLime);
  EXPECT_EQ(t.At(36, 20), clLime);
}

// The decoded picture is kept between draws and goes with its bytes:
// whichever way new bytes arrive, both ways of drawing show them next.
TEST(TGDIPPicture, EveryWayOfTakingNewBytesDrawsTheNewPicture) {
  const std::vector<uint8_t> png = Sample("sample_pattern.png");
  // The file feeds the LoadFromFile case and is removed after the loop.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "morvane-picture-pattern.png";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  TGDIPPicture pattern;
  TMemoryStream patternBytes(png);
  pattern.LoadFromStream(patternBytes);
  struct Case {
    const char* name;
    std::function<void(TGDIPPicture&)> change;
    TColor at14;  // the pixel (1, 4) drawn into (0, 0, 16, 16) afterwards
  };
  const Case cases[] = {
      {"loaded from a stream", [&](TGDIPPicture& P) { TMemoryStream in(png); P.LoadFromStream(in); }, clBlack},
      {"read from a layout", [&](TGDIPPicture& P) { TMemoryStream in(png); P.ReadData(in); }, clBlack},
      {"loaded from a file", [&](TGDIPPicture& P) { P.LoadFromFile(file.string()); }, clBlack},
      {"assigned a picture", [&](TGDIPPicture& P) { P.Assign(&pattern); }, clBlack},
      {"loaded a BMP", [](TGDIPPicture& P) { TMemoryStream in(Sample("sample_keyed.bmp")); P.LoadFromStream(in); },
       kKeyBlue},
      {"cleared", [](TGDIPPicture& P) { P.Assign(nullptr); }, clLime},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh alpha picture whose pixel (1, 4) is red. It draws that picture
    // once, so a decoded copy is kept, then applies the change. Both drawing paths must then show
    // the new bytes rather than the kept decode.
    auto p = FromLayout(Sample("sample_alpha.png"));
    for (int round = 0; round < 2; ++round) {
      const bool after = round == 1;
      if (after) c.change(*p);
      const TColor expected = after ? c.at14 : clRed;
      TTarget canvas(16, 16), surface(16, 16);
      canvas.Canvas()->StretchDraw({0, 0, 16, 16}, p.get());
      EXPECT_EQ(canvas.At(1, 4), expected) << c.name << (after ? ", after" : ", before");
      // A cleared picture is Empty, so only the canvas path is checked for it, and its pixel stays
      // the lime background.
      if (p->Empty()) continue;
      GpGraphics g(*surface.Canvas());
      DrawPictureGdip(g, *surface.Canvas(), {0, 0, 16, 16}, *p);
      EXPECT_EQ(surface.At(1, 4), expected) << c.name << (after ? ", after" : ", before") << ", on a surface";
    }
  }
  std::filesystem::remove(file);
}

TEST(TGDIPPicture, AssignTakesTheFileFormOfPicturesAndBitmaps) {
  TBitmap bitmap(5, 3);
  TGDIPPicture source;
  TMemoryStream in(Sample("internet.png"));
  source.LoadFromStream(in);
  TPicture container;
  container.SetGraphic(std::make_unique<TBitmap>(7, 2));

  struct Case {
    const char* name;
    const TPersistent* source;
    int width, height;
    bool bmp;
  };
  // A stored picture hands over its PNG bytes unchanged. A bitmap, or a container holding one,
  // turns into BMP bytes, recognised by the "BM" signature, with the bitmap's own size.
  const Case cases[] = {
      {"stored picture", &source, 32, 32, false},
      {"bitmap", &bitmap, 5, 3, true},
      {"picture container", &container, 7, 2, true},
  };
  for (const Case& c : cases) {
    TGDIPPicture p;
    TNotifications n;
    n.Watch(p);
    p.Assign(c.source);
    EXPECT_FALSE(p.Empty()) << c.name;
    EXPECT_EQ(p.Width(), c.width) << c.name;
    EXPECT_EQ(p.Height(), c.height) << c.name;
    EXPECT_EQ(n.changes, 1) << c.name;
    ASSERT_GE(p.Bytes().size(), 2u) << c.name;
    EXPECT_EQ(p.Bytes()[0] == 'B' && p.Bytes()[1] == 'M', c.bmp) << c.name;
  }
  TGDIPPicture p;
  p.Assign(&source);
  EXPECT_TRUE(std::ranges::equal(p.Bytes(), source.Bytes()));
}

TEST(TGDIPPicture, AssignOfAnUnknownSourceLeavesItEmptyWithItsBytes) {
  auto p = FromLayout(Sample("sample_alpha.png"));
  TNotifications n;
  n.Watch(*p);
  TJPEGImage unknown;
  // A source type that Assign does not take leaves the picture Empty but keeps the old bytes. It
  // sends no change, and the picture draws nothing.
  p->Assign(&unknown);
  EXPECT_TRUE(p->Empty());
  EXPECT_TRUE(std::ranges::equal(p->Bytes(), Sample("sample_alpha.png")));
  EXPECT_EQ(n.changes, 0);
  TTarget t(8, 8);
  t.Canvas()->StretchDraw({0, 0, 8, 8}, p.get());
  EXPECT_TRUE(t.Untouched());
}

TEST(TGDIPPicture, AssignOfNothingClears) {
  TPicture noGraphic;
  // A null source and a container with no graphic both clear the bytes and send one clear and one
  // change.
  const TPersistent* sources[] = {nullptr, &noGraphic};
  for (const TPersistent* source : sources) {
    auto p = FromLayout(Sample("sample_alpha.png"));
    TNotifications n;
    n.Watch(*p);
    p->Assign(source);
    EXPECT_TRUE(p->Empty());
    EXPECT_TRUE(p->Bytes().empty());
    EXPECT_EQ(n.changes, 1);
    EXPECT_EQ(n.clears, 1);
  }
}

TEST(TGDIPPicture, LoadFromFileReadsTheFileAndAnyFailureLeavesItEmptySilently) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "morvane_picture_test";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "pattern.png";
  const std::vector<uint8_t> png = Sample("sample_pattern.png");
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());

  TGDIPPicture p;
  TNotifications n;
  n.Watch(p);
  // A successful file load sends one clear followed by one change.
  p.LoadFromFile(file.string());
  EXPECT_FALSE(p.Empty());
  EXPECT_EQ(p.Width(), 16);
  EXPECT_EQ(n.clears, 1);
  EXPECT_EQ(n.changes, 1);

  struct Case {
    const char* name;
    std::filesystem::path path;
  };
  // A directory opens as a stream whose reads fail; so does the start of
  // the process's own memory file, even for root.
  const Case failures[] = {
      {"missing file", dir / "missing.png"},
      {"directory", dir},
      {"unreadable file", "/proc/self/mem"},
  };
  for (const Case& c : failures) {
    // q is loaded first so that a failed load visibly empties a picture that had bytes. The
    // counters are attached only afterwards, so they count just the failing call.
    TGDIPPicture q;
    q.LoadFromFile(file.string());
    TNotifications m;
    m.Watch(q);
    // Each of these failures is absorbed: there is no exception and no notification, and the
    // picture ends Empty and draws nothing.
    EXPECT_NO_THROW(q.LoadFromFile(c.path.string())) << c.name;
    EXPECT_TRUE(q.Empty()) << c.name;
    EXPECT_EQ(m.changes, 0) << c.name;
    EXPECT_EQ(m.clears, 0) << c.name;
    TTarget t(16, 16);
    t.Canvas()->StretchDraw({0, 0, 16, 16}, &q);
    EXPECT_TRUE(t.Untouched()) << c.name;
  }
  std::filesystem::remove_all(dir);
}

TEST(TGDIPPicture, NoMemoryForTheDecodingBlockFailsWithItsMessage) {
  struct LimitGuard {
    // The guard restores the process-wide limit when the test leaves, including after a failed
    // ASSERT or an exception, so later tests see the usual limit.
    size_t saved = PictureBlockLimit();
    ~LimitGuard() { SetPictureBlockLimit(saved); }
  } guard;
  auto p = FromLayout(Sample("sample_pattern.png"));
  // The limit is one byte below the picture's byte count. For a sample of N bytes, a limit of N -
  // 1 fails, and the limit N set below succeeds.
  SetPictureBlockLimit(p->Bytes().size() - 1);
  TTarget t(16, 16);
  // Each call must throw EOutOfMemory with exactly this message. A normal return is recorded as a
  // failure.
  auto expectFailure = [](auto&& Call) {
    try {
      Call();
      ADD_FAILURE() << "no failure";
    } catch (const EOutOfMemory& e) {
      EXPECT_STREQ(e.what(), "Could not allocate memory for image");
    }
  };
  // Measuring, canvas drawing and surface drawing all need the decoding block, so all three fail
  // the same way.
  expectFailure([&] { p->UpdateSize(); });
  expectFailure([&] { t.Canvas()->StretchDraw({0, 0, 16, 16}, p.get()); });
  GpGraphics g(*t.Canvas());
  expectFailure([&] { DrawPictureGdip(g, *t.Canvas(), {0, 0, 16, 16}, *p); });

  SetPictureBlockLimit(p->Bytes().size());
  EXPECT_TRUE(p->UpdateSize());
}
