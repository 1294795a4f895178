// A form on the headless desktop with the main window's application menu:
// one item "Close" (a 24 x 24 picture, key tip "C") and one button
// "Close", both bound to an action that counts its runs.
#pragma once

#include <gtest/gtest.h>

#include "ShapeButtonFixture.h"
#include "appmenu/TAdvPreviewMenu.h"
#include "appmenu/TAdvPreviewMenuPanel.h"
#include "appmenu/TPreviewMenuWindow.h"
#include "glowbutton/TAdvGlowButton.h"
#include "ui/TAction.h"

struct PreviewFixture : ::testing::Test {
  HeadlessDesktop desk;
  TForm* form = nullptr;
  TAdvPreviewMenu* menu = nullptr;
  TAction* close = nullptr;
  int closeRuns = 0;

  void SetUp() override {
    form = new TForm(&desk.App());
    form->SetBounds(100, 100, 400, 300);
    close = new TAction(form);
    close->SetCaption("Close");
    close->OnExecute = [this](TObject*) { ++closeRuns; };
    menu = new TAdvPreviewMenu(form);
    menu->ShowHint = true;
    TAdvPreviewMenuItem* item = menu->MenuItems()->Add();
    item->SetAction(close);
    item->SetPicture(ResourcePicture("appmenu_close.bmp").get());
    item->ShortCutHint = "C";
    TButtonCollectionItem* button = menu->Buttons()->Add();
    button->SetAction(close);
    button->SetCaption("Close");
    form->Show();
    desk.App().Windows().ActivateForm(form);
    desk.Paint();
  }

  void Open() {
    menu->ShowMenu(120, 120);
    desk.Paint();
  }
  TAdvPreviewMenuPanel* Panel() const { return menu->Panel(); }
  TColor At(int X, int Y) { return desk.Pixel(Panel(), X, Y); }
};
