// The pager's tab row: the tabs of its pages measured, laid out, fitted
// and scrolled in runs, their hover and click fades, the tab groups above
// them, the hot, pressed and hinted tab, and the painting of it all. The
// pager owns one; the pages keep each tab's place and fades.
#pragma once

#include <vector>

#include "TATBTabScroller.h"
#include "TAdvPage.h"
#include "TTabGroups.h"
#include "TabLayout.h"
#include "core/Geometry.h"

class TAdvPageScrollButton;
class TAdvToolBarPager;
class TCanvas;
class TCustomTabAppearance;
class TGroupAppearance;

class TPagerTabRow {
 public:
  explicit TPagerTabRow(TAdvToolBarPager& Pager);
  TPagerTabRow(const TPagerTabRow&) = delete;
  TPagerTabRow& operator=(const TPagerTabRow&) = delete;

  TTabGroups& Groups() { return groups_; }
  const TTabGroups& Groups() const { return groups_; }
  const TTabLayoutState& LayoutState() const { return layout_; }
  TATBTabScroller& Scroller() { return scroller_; }
  TAdvPageScrollButton* ScrollButton(bool Forward) const { return Forward ? scrollForward_ : scrollBack_; }
  int Hot() const { return hot_; }
  int Pressed() const { return pressed_; }
  int Hinted() const { return hint_; }

  // Geometry of the tabs and groups as laid out now.
  int Width(int Index) const;
  TRect Rect(int Index) const;
  int AtPoint(TPoint P) const;
  int GroupOf(int Index) const { return Index < 0 ? -1 : groups_.GroupOf(Index); }
  TRect GroupRect(int Group, bool* Cut) const;
  const TCustomTabAppearance& TabAppearanceOf(int Index) const;
  const TGroupAppearance& GroupAppearanceOf(int Group) const;

  // Measures every tab anew and lays the row out from the wanted spacing
  // and margins; Fit squeezes the row into the tab area and gives back
  // what it can.
  void Reset();
  void Fit();
  void Invalidate();
  void Paint(TCanvas& C);

  // The pager's page list changed: the indices follow a removed page, and
  // forget everything when pages are reordered; Clamp drops indices past
  // the list.
  void PageRemoved(int Index);
  void PagesReordered() { hot_ = pressed_ = hint_ = -1; }
  void Clamp();
  void StopFade(TAdvPage* Page);

  // The mouse in the pager's client coordinates.
  void Press(TPoint At);
  void Move(TPoint At);
  void Release();
  void Leave();

 private:
  int Measure(int Index);
  std::vector<TTabSlot> Slots() const;
  void StoreSlots(const std::vector<TTabSlot>& Slots);
  // The first tab of each run of tabs that fits the tab area.
  std::vector<int> Runs() const;
  void UpdateScroller();
  void Scroll(int Direction);
  void PaintBand(TCanvas& C);
  void PaintGroups(TCanvas& C);
  void PaintTab(int Index);
  void StartFade(int Index, int Step, TTabAnimationMode Mode);
  void FadeTick(int Index);

  TAdvToolBarPager& pager_;
  TTabGroups groups_;
  TTabLayoutState layout_;
  TATBTabScroller scroller_;
  // Owned by the pager as components.
  TAdvPageScrollButton* scrollBack_ = nullptr;
  TAdvPageScrollButton* scrollForward_ = nullptr;
  int hot_ = -1;
  int pressed_ = -1;
  int hint_ = -1;
};
