// A page of the pager: its toolbars side by side, compacting them when the
// page narrows and bringing them back when it widens, moving a toolbar in
// the row, and its face joined to the active tab.
#include <gtest/gtest.h>

#include <vector>

#include "Resources.h"
#include "core/TStream.h"
#include "desktop/HeadlessDesktop.h"
#include "draw/TAdvToolBarOfficeStyler.h"
#include "pager/TAdvPage.h"
#include "pager/TAdvPageScrollButton.h"
#include "pager/TAdvToolBar.h"
#include "pager/TAdvToolBarForm.h"
#include "pager/TAdvToolBarPager.h"
#include "picture/TGDIPPicture.h"

namespace {

// The main window's page with its two toolbars, 348 and 197 wide.
struct Page : ::testing::Test {
  HeadlessDesktop desk;
  TAdvToolBarForm* form = nullptr;
  TAdvToolBarPager* pager = nullptr;
  TAdvPage* page = nullptr;
  TAdvToolBar* actions = nullptr;
  TAdvToolBar* information = nullptr;

  void SetUp() override {
    form = new TAdvToolBarForm(&desk.App());
    form->SetBounds(100, 100, 574, 400);
    // Between BeginLoading and EndLoading the toolbars are added in the opposite order to their
    // left edges: information first, then actions. The index test further down checks that the row
    // still comes out ordered by Left, with actions first.
    form->BeginLoading();
    pager = new TAdvToolBarPager(form);
    pager->SetParent(form);
    pager->SetHeight(133);
    pager->TabSettings().SetStartMargin(62);
    page = new TAdvPage(form);
    page->SetParent(pager);
    page->SetCaption("Actions");
    information = new TAdvToolBar(form);
    information->SetParent(page);
    // 354 is 3 + 348 + 3: the actions toolbar's left margin and width, then the 3-pixel gap that
    // separates toolbars in the row.
    information->SetBounds(354, 3, 197, 69);
    actions = new TAdvToolBar(form);
    actions->SetParent(page);
    actions->SetBounds(3, 3, 348, 69);
    form->EndLoading();
    // The page is made active only after loading ends. Checks that need it laid out and painted
    // rely on this.
    pager->SetActivePage(page);
    form->Show();
    desk.Paint();
  }
};

// A taller or lower page, at the same width, gives its toolbars its new
// height less 3 pixels above and below.
TEST_F(Page, AHeightOnlyResizeRelaysTheToolBars) {
  // Each pass changes only the height. For 95 the toolbars become 89 high, and for 60 they become
  // 54: the height less 3 above and 3 below. Their left edges and widths stay as set.
  for (int height : {95, 60}) {
    SCOPED_TRACE(height);
    page->SetBounds(page->Left(), page->Top(), page->Width(), height);
    EXPECT_EQ(actions->BoundsRect(), TRect::Bounds(3, 3, 348, height - 6));
    EXPECT_EQ(information->BoundsRect(), TRect::Bounds(354, 3, 197, height - 6));
  }
}

// The toolbars that show the pager's option picture repaint when it
// changes; one with a picture of its own does not.
TEST_F(Page, ANewOptionPictureOfThePagerRepaintsTheToolBarsThatShowIt) {
  // Information draws its own option picture, so replacing the pager's picture must not repaint
  // it.
  information->SetParentOptionPicture(false);
  // This paint flushes any repaint that SetParentOptionPicture queued, so the counters below start
  // from a settled screen.
  desk.Paint();
  int actionsPaints = 0, informationPaints = 0;
  // Wraps a toolbar's WindowProc so that each WM_PAINT bumps the counter before the previous
  // handler runs. The toolbar still paints normally.
  auto count = [](TAdvToolBar* ToolBar, int& Paints) {
    auto handler = ToolBar->WindowProc;
    ToolBar->WindowProc = [&Paints, handler](TMessage& m) {
      if (m.Msg == WM_PAINT) ++Paints;
      handler(m);
    };
  };
  count(actions, actionsPaints);
  count(information, informationPaints);
  TMemoryStream bytes(FindResource("toolbar_option.bmp"));
  TGDIPPicture picture;
  picture.LoadFromStream(bytes);
  pager->SetOptionPicture(&picture);
  // One paint pass after the new picture: only the toolbar that shows the pager's picture should
  // have been asked to paint, and only once.
  desk.Paint();
  EXPECT_EQ(actionsPaints, 1);
  EXPECT_EQ(informationPaints, 0);
}

// A page's own colour is the styler's page colour, whichever styler is in
// force and whenever it changes.
TEST_F(Page, ItsColourFollowsTheStylersPageColour) {
  EXPECT_EQ(page->Color(), pager->CurrentStyler()->PageAppearance().Values().Color);
  TAdvToolBarOfficeStyler styler(nullptr);
  styler.SetStyle(bsOffice2007Obsidian);
  pager->SetToolBarStyler(&styler);
  EXPECT_EQ(page->Color(), styler.PageAppearance().Values().Color);
  // No paint runs between this change and the check: editing the styler's page colour reaches the
  // page directly.
  styler.PageAppearance().Set(&TVistaBackgroundValues::Color, 0x123456);
  EXPECT_EQ(page->Color(), 0x123456);
  // Removing the styler makes the page take the pager's fallback styler's colour, not keep the
  // last one.
  pager->SetToolBarStyler(nullptr);
  EXPECT_EQ(page->Color(), pager->FallbackStyler()->PageAppearance().Values().Color);
}

TEST_F(Page, ToolBarsStandSideBySideInTheOrderOfTheirLeftEdges) {
  EXPECT_EQ(page->ToolBars(0), actions);
  EXPECT_EQ(actions->BoundsRect(), TRect::Bounds(3, 3, 348, 69));
  EXPECT_EQ(information->BoundsRect(), TRect::Bounds(354, 3, 197, 69));
  // An index below the range is taken as 0. Information moves to the front at Left 3, and actions
  // follows at 3 + 197 + 3 = 203.
  information->SetToolBarIndex(-4);
  EXPECT_EQ(information->ToolBarIndex(), 0);
  EXPECT_EQ(information->Left(), 3);
  EXPECT_EQ(actions->Left(), 3 + 197 + 3);
  // With two toolbars the largest index is 1, so 5 lands there.
  information->SetToolBarIndex(5);
  EXPECT_EQ(information->ToolBarIndex(), 1) << "clamped to the last place";
}

TEST_F(Page, NarrowingCompactsFromTheRightAndWideningRestoresFromTheLeft) {
  // The page sits 4 pixels in from each side of the form, so it is the form width less 8. The full
  // row needs 3 + 348 + 3 + 197 + 3 = 554. At 574 the page is 566 wide and nothing compacts. At
  // 560 it is 552, which is 2 short, so the rightmost toolbar compacts first. At 300 both compact.
  // Widening to 500 restores actions, the leftmost, first; at 574 both are restored.
  const struct {
    int FormWidth;
    bool ActionsCompact, InformationCompact;
  } steps[] = {
      {574, false, false}, {560, false, true}, {450, false, true}, {300, true, true},
      {500, false, true},  {574, false, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.FormWidth);
    form->SetBounds(form->Left(), form->Top(), s.FormWidth, form->Height());
    EXPECT_EQ(actions->Compact(), s.ActionsCompact);
    EXPECT_EQ(information->Compact(), s.InformationCompact);
  }
  // Restored, information is back at its original place and size, not just at its compact width.
  EXPECT_EQ(information->BoundsRect(), TRect::Bounds(354, 3, 197, 69)) << "back at full width";
}

TEST_F(Page, TheActivePagesFaceJoinsItsTabAndLiftsItsTopBorderThere) {
  const TRect tab = pager->TabRect(0);
  const TVistaBackgroundValues& v = pager->CurrentStyler()->PageAppearance().Values();
  // The tab rectangle is in pager coordinates and the page lies 4 pixels in from the pager's left.
  // The tab's midpoint less 4 is therefore the same x in page coordinates, on the page's top row.
  const int underTab = (tab.Left + tab.Right) / 2 - 4;
  EXPECT_EQ(desk.Pixel(page, underTab, 0), v.Color) << "no border under the tab";
  EXPECT_EQ(desk.Pixel(page, tab.Right + 20, 0), v.BorderColor) << "the border beside it";
}

}  // namespace

namespace {

TEST_F(Page, ARowThatDoesNotFitEvenCompactScrollsByWholeToolBars) {
  // At form width 90 even the compact row is wider than the page, so scrolling is needed.
  form->SetBounds(form->Left(), form->Top(), 90, form->Height());  // page 82 wide
  ASSERT_TRUE(actions->Compact() && information->Compact());
  auto* forward = page->ScrollButton(true);
  ASSERT_TRUE(forward && forward->Visible());
  EXPECT_FALSE(page->ScrollButton(false) && page->ScrollButton(false)->Visible());
  // The forward button is a 12-pixel strip along the page's right edge, the page's full height.
  // There is no back button until something has been scrolled past.
  EXPECT_EQ(forward->BoundsRect(), TRect::Bounds(page->Width() - 12, 0, 12, page->Height()));
  desk.Click(forward);
  // One click moves the row by one whole toolbar. Information then starts at the 3-pixel margin
  // and actions is pushed off the left edge.
  EXPECT_EQ(page->ToolBarScroller().Position(), 1);
  EXPECT_EQ(information->Left(), 3) << "the second toolbar now leads";
  EXPECT_LT(actions->Left(), 0);
  ASSERT_TRUE(page->ScrollButton(false) && page->ScrollButton(false)->Visible());
  // Widened to 574, the row fits again. Both scroll buttons hide and the toolbars return to their
  // unscrolled, full-size places.
  form->SetBounds(form->Left(), form->Top(), 574, form->Height());
  EXPECT_FALSE(page->ScrollButton(true)->Visible());
  EXPECT_FALSE(page->ScrollButton(false)->Visible());
  EXPECT_EQ(actions->BoundsRect(), TRect::Bounds(3, 3, 348, 69));
}

}  // namespace

namespace {

TEST_F(Page, AFreedToolBarLeavesTheRow) {
  // Freeing a toolbar takes it out of the page's list. Only actions remains, at index 0.
  delete information;
  EXPECT_EQ(page->ToolBarCount(), 1);
  EXPECT_EQ(page->ToolBars(0), actions);
  // With a single toolbar any index lands on 0, so actions keeps the first place at Left 3.
  actions->SetToolBarIndex(3);
  EXPECT_EQ(actions->Left(), 3);
}

}  // namespace
