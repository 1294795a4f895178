// The main window's band for the pager's tests: a pager on an Office form
// with the page "Actions" (tip "W"), its two toolbars (348 and 197 wide)
// and their glow buttons in the main window's places and tab orders
// (Kill, Refresh, Close, Help; Internet alone on the second toolbar).
// A test's SetUp calls BuildBand, adding its own controls before and after.
#pragma once

#include <gtest/gtest.h>

#include "desktop/HeadlessDesktop.h"
#include "glowbutton/TAdvGlowButton.h"
#include "os/TFakeBeepService.h"
#include "pager/TAdvPage.h"
#include "pager/TAdvToolBar.h"
#include "pager/TAdvToolBarForm.h"
#include "pager/TAdvToolBarPager.h"
#include "ui/Messages.h"

struct MainBand : ::testing::Test {
  HeadlessDesktop desk;
  TFakeBeepService beep;
  TAdvToolBarForm* form = nullptr;
  TAdvToolBarPager* pager = nullptr;
  TAdvPage* page = nullptr;
  TAdvToolBar* bar1 = nullptr;
  TAdvToolBar* bar12 = nullptr;
  TAdvGlowButton *refresh = nullptr, *kill = nullptr, *help = nullptr, *close = nullptr, *internet = nullptr;

  // The form and the pager; BeforePage runs before the page is made (the
  // pager's own children), Styler colours the toolbars when given.
  template <class F>
  void BuildBand(F BeforePage, TCustomAdvToolBarStyler* Styler = nullptr) {
    form = new TAdvToolBarForm(&desk.App());
    form->SetBounds(100, 100, 574, 400);
    pager = new TAdvToolBarPager(form);
    pager->SetParent(form);
    pager->SetHeight(133);
    pager->SetTabStop(true);
    pager->TabSettings().SetStartMargin(62);
    if (Styler) pager->SetToolBarStyler(Styler);
    pager->BeepService = &beep;
    BeforePage();
    page = NewPage("Actions", "W");
    form->BeginLoading();
    bar1 = Bar("AdvToolBar1", 3, 348, Styler);
    bar12 = Bar("AdvToolBar12", 354, 197, Styler);
    refresh = Button(bar1, 5, 1);
    kill = Button(bar1, 90, 0);
    help = Button(bar1, 175, 3);
    close = Button(bar1, 260, 2);
    internet = Button(bar12, 2, 0);
    internet->SetBounds(2, 2, 193, 48);
    form->EndLoading();
  }

  TAdvPage* NewPage(const char* Caption, const char* Tip) {
    auto* p = new TAdvPage(form);
    p->SetParent(pager);
    p->SetCaption(Caption);
    p->SetShortCutHint(Tip);
    if (!pager->ActivePage()) pager->SetActivePage(p);
    return p;
  }
  TAdvToolBar* Bar(const char* Name, int Left, int Width, TCustomAdvToolBarStyler* Styler) {
    auto* t = new TAdvToolBar(form);
    t->SetName(Name);
    t->SetParent(page);
    t->SetBounds(Left, 3, Width, 69);
    t->SetAutoPositionControls(false);
    t->SetAutoSize(false);
    if (Styler) t->SetToolBarStyler(Styler);
    return t;
  }
  TAdvGlowButton* Button(TAdvToolBar* Bar, int Left, int TabOrder) {
    auto* b = new TAdvGlowButton(form);
    b->SetParent(Bar);
    b->SetBounds(Left, 5, 81, 45);
    b->SetTabOrder(TabOrder);
    return b;
  }

  TWindowManager& Windows() { return desk.App().Windows(); }
  // Alt pressed and released, and the watch's next tick.
  void TapAlt() {
    desk.Host().PressKey(VK_MENU);
    desk.Host().ReleaseKey(VK_MENU);
    desk.Advance(50);
  }
};
