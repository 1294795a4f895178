// Pixels of painted glow buttons in the main window's Luna colours:
// the face halves and frame of each look, images, text placement, focus
// looks, corners, transparency, the drop-down arrow and the key tip.
#include <gtest/gtest.h>

#include <functional>

#include "GlowFixture.h"
#include "core/TStringList.h"
#include "draw/OfficeColors.h"
#include "glowbutton/GlowFace.h"
#include "keytip/TShortCutHintWindow.h"

namespace {

// These helpers compare pixels read back from a painted button with ReferenceFace bitmaps, and
// find where text ink lies.
struct Paint : GlowFixture {
  // The face probed where neither text nor image lies: column 72 of a
  // "Help" button, every tenth row and the rows around the split.
  void ExpectFace(TAdvCustomGlowButton* B, const TGlowColorSet& Set, const char* Look) {
    // The reference face is 81 x 45, the size of the "Help" buttons the tests make.
    ReferenceFace ref(81, 45, Set);
    // Rows 21 to 24 straddle the split between the two halves of the 45 rows. The other rows
    // sample each half.
    for (int y : {1, 11, 21, 22, 23, 24, 33, 43}) EXPECT_EQ(At(B, 72, y), ref.At(72, y)) << Look << " row " << y;
    // The middle of each edge must be in the border colour, while the four corner pixels must show
    // clBtnFace instead.
    for (TPoint p : {TPoint{40, 0}, TPoint{0, 22}, TPoint{80, 22}, TPoint{40, 44}})
      EXPECT_EQ(At(B, p.X, p.Y), ColorToRGB(Set.BorderColor)) << Look << " frame " << p.X << "," << p.Y;
    for (TPoint p : {TPoint{0, 0}, TPoint{80, 0}, TPoint{0, 44}, TPoint{80, 44}})
      EXPECT_EQ(At(B, p.X, p.Y), ColorToRGB(clBtnFace)) << Look << " corner " << p.X << "," << p.Y;
  }
  // Every pixel of a block matches the reference.
  void ExpectBlock(TAdvCustomGlowButton* B, TBitmap& Ref, const TRect& R, const char* What) {
    // Mismatches are counted rather than asserted one by one, so a failure reports a single total
    // for the block.
    int wrong = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x) wrong += At(B, x, y) != Ref.Canvas()->Pixel(x, y);
    EXPECT_EQ(wrong, 0) << What;
  }
  // The leftmost column and the rows holding pixels of text (dark or
  // blue) in R.
  TRect TextBox(TAdvCustomGlowButton* B, const TRect& R) {
    // The box starts inverted, so it stays inverted when no ink is found. Each ink pixel is
    // unioned in as a 1 x 1 rectangle.
    TRect box{R.Right, R.Bottom, R.Left, R.Top};
    for (int y = R.Top; y < R.Bottom; ++y)
      for (int x = R.Left; x < R.Right; ++x) {
        TColor c = At(B, x, y);
        // Ink is any pixel with red below 120, or a blue one (blue above 200 and red below 150),
        // as with blue notes.
        if (GetRValue(c) < 120 || (GetBValue(c) > 200 && GetRValue(c) < 150)) box = box.Union({x, y, x + 1, y + 1});
      }
    return box;
  }
};

TEST_F(Paint, FaceHalvesAndFrameOfEachLook) {
  struct Case {
    const char* look;
    // make puts the button into the look; set names the colour set the face is compared with.
    std::function<void(TAdvGlowButton*)> make;
    const TGlowColorSet& (TGlowButtonAppearance::*set)() const;
  } cases[] = {
      {"normal", [](TAdvGlowButton*) {}, &TGlowButtonAppearance::Normal},
      {"hot",
       [&](TAdvGlowButton* b) {
         // Hovering at (40, 20) inside the button starts the hot fade; SettleFade waits for it to
         // end.
         desk.MoveTo(b, {40, 20});
         SettleFade(b);
       },
       &TGlowButtonAppearance::Hot},
      {"down",
       [&](TAdvGlowButton* b) {
         desk.MoveTo(b, {40, 20});
         desk.Press();
         SettleFade(b);
       },
       &TGlowButtonAppearance::Down},
      {"disabled", [](TAdvGlowButton* b) { b->SetEnabled(false); }, &TGlowButtonAppearance::Disabled},
  };
  for (const Case& c : cases) {
    auto* b = Button(10, 10, "Help");
    c.make(b);
    // The probe is only meaningful once no fade is still blending colours.
    EXPECT_FALSE(b->Fading()) << c.look;
    ExpectFace(b, (b->Appearance()->*c.set)(), c.look);
    // The button is released and the mouse moved away, so the next case starts from a normal face.
    desk.Release();
    desk.MoveTo(form, {350, 150});
    delete b;
  }
}

TEST_F(Paint, AFadeThatEndsPaintsTheLookItEndedIn) {
  // Released outside while the hot fade runs out: the down fade ends the
  // timer with the hot fade half done.
  auto* b = Button(10, 10, "Help");
  desk.MoveTo(b, {40, 20});
  SettleFade(b);
  desk.Press();
  SettleFade(b);
  desk.MoveTo(form, {350, 150});
  // Leaving after 30 units interrupts the fades before the release.
  desk.Advance(30);
  desk.Release();
  SettleFade(b);
  // Once settled, the face must be exactly the Normal set, with nothing left of the cut-short
  // fade.
  ExpectFace(b, b->Appearance()->Normal(), "after the fades");
}

TEST_F(Paint, TheDisabledLookIsRadialWithGreyText) {
  auto* b = Button(10, 10, "Help");
  b->SetEnabled(false);
  // The upper half is flat, the lower glows at the middle of its bottom.
  EXPECT_EQ(At(b, 72, 5), 0xF2F2F2);
  EXPECT_EQ(At(b, 3, 24), 0xB6B6B6);
  EXPECT_GT(GetRValue(At(b, 40, 43)), 0xE0);
  // The disabled text's darkest ink stays near 0x80 grey, with and without anti-aliasing. Enabled,
  // it drops below 60.
  EXPECT_NEAR(DarkestIn(desk, b, {42, 10, 75, 35}), 0x80, 8);
  b->SetAntiAlias(aaNone);
  EXPECT_NEAR(DarkestIn(desk, b, {42, 10, 75, 35}), 0x80, 8);
  b->SetEnabled(true);
  EXPECT_LT(DarkestIn(desk, b, {42, 10, 75, 35}), 60);
  b->SetAntiAlias(aaClearType);
  EXPECT_LT(DarkestIn(desk, b, {42, 10, 75, 35}), 60);
}

TEST_F(Paint, ImagesOfEachLookSitBesideTheCaption) {
  // The hot image list holds 24 x 24 images loaded from a resource.
  auto hot = std::make_unique<TCustomImageList>(nullptr);
  hot->SetSize(24, 24);
  hot->AddImages(FindResource("iml_hot.png"));
  auto disabled = ResourcePicture("kill_disabled.bmp");
  struct Case {
    const char* what;
    std::function<void(TAdvGlowButton*)> make;
    std::function<void(TCanvas*)> image;
    const TGlowColorSet& (TGlowButtonAppearance::*set)() const;
  } cases[] = {
      {"normal", [](TAdvGlowButton*) {}, [&](TCanvas* c) { images->Draw(c, 2, 10, 1); },
       &TGlowButtonAppearance::Normal},
      {"hot images",
       [&](TAdvGlowButton* b) {
         b->SetHotImages(hot.get());
         desk.MoveTo(b, {40, 20});
         SettleFade(b);
       },
       [&](TCanvas* c) { hot->Draw(c, 2, 10, 1); }, &TGlowButtonAppearance::Hot},
      {"disabled picture",
       [&](TAdvGlowButton* b) {
         b->SetDisabledPicture(disabled.get());
         b->SetEnabled(false);
       },
       [&](TCanvas* c) { c->Draw(2, 10, disabled.get()); }, &TGlowButtonAppearance::Disabled},
      {"disabled list look", [](TAdvGlowButton* b) { b->SetEnabled(false); },
       [&](TCanvas* c) { images->Draw(c, 2, 10, 1, false); }, &TGlowButtonAppearance::Disabled},
      {"shown enabled",
       [](TAdvGlowButton* b) {
         // With ShowDisabled off, a disabled button keeps the Normal face, though its image is
         // still the list's disabled drawing.
         b->SetShowDisabled(false);
         b->SetEnabled(false);
       },
       [&](TCanvas* c) { images->Draw(c, 2, 10, 1, false); }, &TGlowButtonAppearance::Normal},
  };
  // Each case draws the expected image at (2, 10) on a reference face of the expected look, then
  // compares that 24 x 24 block pixel by pixel.
  for (const Case& c : cases) {
    auto* b = Button();
    c.make(b);
    ReferenceFace ref(81, 45, (b->Appearance()->*c.set)());
    c.image(ref.bitmap.Canvas());
    ExpectBlock(b, ref.bitmap, TRect::Bounds(2, 10, 24, 24), c.what);
    delete b;
    // Moving the mouse away keeps the next button from starting hot.
    desk.MoveTo(form, {350, 150});
  }
}

TEST_F(Paint, WithoutCaptionTheImageIsCentred) {
  auto* b = Button();
  b->SetShowCaption(false);
  ReferenceFace ref(81, 45, b->Appearance()->Normal());
  // Centred without a caption: ((81 - 24) / 2, (45 - 24) / 2) = (28, 10). The compared block adds
  // 2 pixels all round the image.
  images->Draw(ref.bitmap.Canvas(), 28, 10, 1);
  ExpectBlock(b, ref.bitmap, TRect::Bounds(26, 8, 28, 28), "centred image");
}

TEST_F(Paint, NotesAreLeftAlignedWhateverTheLayout) {
  auto picture = ResourcePicture("internet.png");
  auto make = [&](bool notes) {
    auto* b = new TAdvGlowButton(form);
    b->SetParent(form);
    b->SetBounds(10, 60, 193, 48);
    b->ApplyStyleCode(4);
    b->SetCaption("&Internet");
    b->SetLayout(blGlyphTop);
    b->SetPicture(picture.get());
    if (notes) {
      b->Notes()->Add("Visit Web Site for More Information");
      b->NotesFont()->SetHeight(-9);
      b->NotesFont()->SetColor(clBlue);
    }
    return b;
  };
  auto* with = make(true);
  // Right of the picture, the text must start between x 36 and 40 even though the layout is
  // blGlyphTop. That matches the 2 + 34 of the left-adjusted layout.
  const TRect text = TextBox(with, {35, 2, 190, 46});
  EXPECT_GE(text.Left, 36);
  EXPECT_LE(text.Left, 40);
  // The picture keeps its alpha, at (2, 8).
  ReferenceFace ref(193, 48, with->Appearance()->Normal());
  ref.bitmap.Canvas()->Draw(2, 8, picture.get());
  ExpectBlock(with, ref.bitmap, TRect::Bounds(2, 8, 32, 32), "picture");
  delete with;
  auto* without = make(false);
  // Without notes blGlyphTop holds, so the caption is centred below the picture and its ink starts
  // past x 60.
  EXPECT_GT(TextBox(without, {0, 30, 193, 46}).Left, 60);
}

TEST_F(Paint, TheNotesLieBelowTheCaptionOnOneLineTheBlockCentred) {
  // The main window's Internet button: "&Internet" in Tahoma 8 (black),
  // the notes in Tahoma of 9 pixels (blue).
  auto picture = ResourcePicture("internet.png");
  auto* b = new TAdvGlowButton(form);
  b->SetParent(form);
  b->SetBounds(10, 60, 193, 48);
  b->ApplyStyleCode(4);
  b->SetCaption("&Internet");
  b->SetPicture(picture.get());
  b->Notes()->Add("Visit Web Site for More Information");
  b->NotesFont()->SetHeight(-9);
  b->NotesFont()->SetColor(clBlue);
  desk.Paint();
  // Rows holding the caption's ink (grey to black) and the notes' (blue),
  // right of the picture.
  int captionTop = 48, captionBottom = -1, notesTop = 48, notesBottom = -1;
  for (int y = 2; y < 46; ++y)
    for (int x = 36; x < 190; ++x) {
      const TColor c = At(b, x, y);
      const int r = GetRValue(c), g = GetGValue(c), bl = GetBValue(c);
      // Blue-dominant pixels count as notes; dark pixels that are not markedly blue count as
      // caption.
      if (bl - r > 90 && bl - g > 60) {
        notesTop = std::min(notesTop, y);
        notesBottom = std::max(notesBottom, y);
      } else if (std::max({r, g, bl}) < 150 && bl - r < 70) {
        captionTop = std::min(captionTop, y);
        captionBottom = std::max(captionBottom, y);
      }
    }
  ASSERT_GE(captionBottom, 0);
  ASSERT_GE(notesBottom, 0);
  EXPECT_LT(captionBottom, notesTop) << "the caption's ink, its underline too, ends above the notes";
  EXPECT_LE(notesBottom - notesTop + 1, 10) << "one line of notes";
  // The block of both sits in the middle of the 48 rows, give or take the
  // room above the letters and below them in a line.
  EXPECT_LE(std::abs(captionTop - (47 - notesBottom)), 4) << captionTop << " above, " << 47 - notesBottom << " below";
}

TEST_F(Paint, BackslashNDrawsTwoLinesUnlessImagesAreForced) {
  auto extent = [&](const std::string& caption, bool forced) {
    auto* b = Button(10, 60, caption);
    b->SetBounds(10, 60, 193, 48);
    // With no image, only caption ink is measured.
    b->SetImageIndex(-1);
    if (forced) {
      // AutoSize with bsLabel is the forced case, in which the backslash-n becomes a space.
      b->SetAutoSize(true);
      b->SetSizeState(bsLabel);
    }
    TRect box = TextBox(b, {2, 2, b->Width() - 2, b->Height() - 2});
    delete b;
    return box.Height();
  };
  const int one = extent("Two Words", false);
  // Two lines must be at least 1.7 times the height of one; forced, the height may exceed one line
  // by at most a pixel.
  EXPECT_GE(extent("Two\\nWords", false), one * 17 / 10);
  EXPECT_LE(extent("Two\\nWords", true), one + 1);
}

TEST_F(Paint, FocusLooks) {
  auto* b = Button(10, 10, "Help");
  b->SetTabStop(true);
  b->SetFocus();
  ASSERT_TRUE(b->Focused());
  // ftHot: the hot face, no focus frame.
  ReferenceFace hot(81, 45, b->Appearance()->Hot());
  // Focused with the default focus type, the face matches the hot set.
  EXPECT_EQ(At(b, 72, 11), hot.At(72, 11));
  EXPECT_EQ(At(b, 1, 22), hot.At(1, 22));
  // ftBorder: the normal face inside a solid and a dotted focus frame.
  b->SetFocusType(ftBorder);
  ReferenceFace normal(81, 45, b->Appearance()->Normal());
  EXPECT_EQ(At(b, 72, 11), normal.At(72, 11));
  // Just inside the left edge lies the solid focus frame, in GlowFocusFrameColor.
  EXPECT_EQ(At(b, 1, 22), GlowFocusFrameColor);
  // The dotted frame alternates dark dots and light gaps down column 2.
  int dots = 0, gaps = 0;
  // Reds below 0xA0 count as dots and above 0xA8 as gaps. Mid-tones between the two count as
  // neither.
  for (int y = 6; y < 39; ++y) {
    const int red = GetRValue(At(b, 2, y));
    dots += red < 0xA0;
    gaps += red > 0xA8;
  }
  EXPECT_GT(dots, 12);
  EXPECT_GT(gaps, 12);
}

TEST_F(Paint, CornersAndFrameByRoundingPositionAndBorderStyle) {
  struct Case {
    const char* what;
    bool rounded;
    TButtonPosition position;
    TBorderStyle border;
    bool cornerIsParent;
    bool topIsBorder;
  } cases[] = {
      {"rounded", true, bpStandalone, bsSingle, true, true},
      {"sharp", false, bpStandalone, bsSingle, false, true},
      {"middle of a row", true, bpMiddle, bsSingle, false, true},
      {"no border", true, bpStandalone, bsNone, true, false},
  };
  for (const Case& c : cases) {
    auto* b = Button(10, 10, "Help");
    b->SetRounded(c.rounded);
    b->SetPosition(c.position);
    b->SetBorderStyle(c.border);
    const TColor border = ColorToRGB(b->Appearance()->BorderColor());
    EXPECT_EQ(At(b, 0, 0) == ColorToRGB(clBtnFace), c.cornerIsParent) << c.what;
    // Only a standalone sharp corner is checked for the border colour. In the middle of a row, the
    // corner is only required not to show the parent.
    if (!c.cornerIsParent && c.position == bpStandalone) {
      EXPECT_EQ(At(b, 0, 0), border) << c.what;
    }
    // The top middle pixel is in the border colour only with bsSingle.
    EXPECT_EQ(At(b, 40, 0) == border, c.topIsBorder) << c.what;
    delete b;
  }
}

TEST_F(Paint, ATransparentButtonShowsItsParentUntilHot) {
  form->SetColor(clLime);
  auto* b = Button(10, 10, "Help");
  b->SetTransparent(true);
  // Transparent and not hot, the face and frame show the lime parent, while the caption stays
  // dark.
  EXPECT_EQ(At(b, 72, 5), clLime);
  EXPECT_EQ(At(b, 40, 0), clLime);
  EXPECT_LT(DarkestIn(desk, b, {42, 10, 75, 35}), 60);
  desk.MoveTo(b, {40, 20});
  SettleFade(b);
  ReferenceFace hot(81, 45, b->Appearance()->Hot());
  // Hot, the face is the hot set, but the rounded corner still shows the parent.
  EXPECT_EQ(At(b, 72, 5), hot.At(72, 5));
  EXPECT_EQ(At(b, 0, 0), clLime);
}

TEST_F(Paint, TheDropDownPartHasItsArrow) {
  auto* b = Button(10, 10, "Drop");
  b->SetDropDownButton(true);
  // The part is x 68 to 81: the arrow's top row starts at (72, 22).
  for (int x = 72; x < 77; ++x) EXPECT_EQ(At(b, x, 22), clBlack) << x;
  // The pixel two rows down at x 74, the middle of columns 72 to 76, belongs to the arrow, which
  // turns clGray when disabled.
  EXPECT_EQ(At(b, 74, 24), clBlack);
  b->SetEnabled(false);
  EXPECT_EQ(At(b, 74, 24), clGray);
}

TEST_F(Paint, TheKeyTipIsAWhiteToSilverLabelInAGreyFrame) {
  auto* b = Button();
  b->SetShortCutHint("W");
  b->ShowKeyTip();
  TShortCutHintWindow* tip = b->KeyTip();
  const int w = tip->Width(), h = tip->Height();
  ASSERT_GT(w, 6);
  // The label is framed in clGray along its top and left edges.
  EXPECT_EQ(At(tip, w / 2, 0), clGray);
  EXPECT_EQ(At(tip, 0, h / 2), clGray);
  TBitmap ref(w, h);
  // The inside must match a 32-step gradient from clWhite to clSilver drawn over the whole label.
  DrawStepGradient(*ref.Canvas(), clWhite, clSilver, 32, {0, 0, w, h}, false);
  for (TPoint p : {TPoint{w / 2, 1}, TPoint{1, h / 4}, TPoint{1, h / 2}, TPoint{w / 2, h - 2}})
    EXPECT_EQ(At(tip, p.X, p.Y), ref.Canvas()->Pixel(p.X, p.Y)) << p.X << "," << p.Y;
  // The top is near white and the bottom near silver, so the gradient runs downwards; the letter's
  // ink is darker than 80.
  EXPECT_GE(GetRValue(At(tip, w / 2, 1)), 0xF8);
  EXPECT_LE(GetRValue(At(tip, w / 2, h - 2)), 0xD0);
  EXPECT_LT(DarkestIn(desk, tip, {2, 2, w - 2, h - 2}), 80);
}

}  // namespace
