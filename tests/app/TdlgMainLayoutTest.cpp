// The main window as its layout describes it, read back from the window
// once it is open: texts and hints, plain settings, colours, fonts and
// pictures, each table holding the layout's own values.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "MainWindow.h"
#include "appmenu/TAdvPreviewMenu.h"
#include "appmenu/TAdvPreviewMenuItem.h"
#include "appmenu/TAdvShapeButton.h"
#include "appmenu/TButtonCollectionItem.h"
#include "container/TmxContainer.h"
#include "draw/TAdvMenuOfficeStyler.h"
#include "draw/TAdvOfficeStatusBarOfficeStyler.h"
#include "draw/TAdvToolBarOfficeStyler.h"
#include "glowbutton/TAdvGlowButton.h"
#include "hint/TAdvHintInfo.h"
#include "hint/TAdvOfficeHint.h"
#include "pager/TAdvPage.h"
#include "pager/TAdvToolBar.h"
#include "pager/TAdvToolBarPager.h"
#include "picture/TGDIPPicture.h"
#include "picture/TJPEGImage.h"
#include "statusbar/TAdvOfficeStatusBar.h"
#include "ui/TAction.h"
#include "ui/TCustomImageList.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"

namespace {

// A setting read back beside the layout's value, both as text, so that one
// table holds texts, numbers, flags and enumerations.
struct TSetting {
  // What names the row in a failure message; Actual and Expected hold the text Show made of each
  // value.
  std::string What, Actual, Expected;
};

// Turns any setting into text so settings of different types fit one table. bool is tested before
// arithmetic because bool counts as arithmetic and std::to_string would print it as 1 or 0. An
// enum becomes its integer value, and anything else must convert to std::string, as string
// literals and std::string do. For example, Show(574) gives "574" and Show(true) gives "true".
template <class T>
std::string Show(const T& Value) {
  if constexpr (std::is_same_v<T, bool>)
    return Value ? "true" : "false";
  else if constexpr (std::is_enum_v<T>)
    return std::to_string(static_cast<int>(Value));
  else if constexpr (std::is_arithmetic_v<T>)
    return std::to_string(Value);
  else
    return std::string(Value);
}

// Actual and Expected may have different types as long as each passes through Show. Enumerations
// are compared by their numbers only, so the text of two values from different enumerations
// matches whenever the numbers agree.
template <class A, class E>
TSetting Is(std::string What, const A& Actual, const E& Expected) {
  return {std::move(What), Show(Actual), Show(Expected)};
}

// Colours are kept out of TSetting so that a mismatch can be printed in hex by the loop that
// checks them.
struct TColourSetting {
  std::string What;
  TColor Actual, Expected;
};

// Font points into the open form, so a row is only meaningful while the form exists; Name is
// compared with the font's name as text.
struct TFontSetting {
  std::string What;
  const TFont* Font;
  const char* Name;
  int Height;
  TFontStyles Style;
  std::optional<TColor> Color;  // none where the layout leaves it
};

// What a picture is: its file kind, size and bits per pixel.
struct TPictureFacts {
  // Kind is one of "BMP", "PNG", "other" or "none", as FactsOf names it.
  std::string Kind;
  int Width = 0, Height = 0, Bits = 0;
  // The defaulted equality compares all four fields, so two facts match only when the kind, both
  // sizes and the depth all agree.
  friend bool operator==(const TPictureFacts&, const TPictureFacts&) = default;
};

// Lets the test framework print facts when a check fails, for example "PNG 32 x 32 at 32 bits".
std::ostream& operator<<(std::ostream& Out, const TPictureFacts& F) {
  return Out << F.Kind << " " << F.Width << " x " << F.Height << " at " << F.Bits << " bits";
}

// A stored picture's facts: the kind and depth from its file's header, the
// size as the picture measures it.
TPictureFacts FactsOf(TGDIPPicture* P) {
  // A null or empty picture gives Kind "none" with zero size and depth, so its header is never
  // read.
  if (!P || P->Empty()) return {"none"};
  const TSize size = P->MeasuredSize();
  std::span<const uint8_t> b = P->Bytes();
  // Reads two bytes as a little-endian 16-bit number; the shift binds more tightly than the or, so
  // the second byte becomes the high one.
  auto le16 = [&](size_t at) { return b[at] | b[at + 1] << 8; };
  // A BMP file stores its bits per pixel in the two bytes at offset 28, and the size test keeps
  // both of them inside the data.
  if (b.size() > 30 && b[0] == 'B' && b[1] == 'M') return {"BMP", size.cx, size.cy, le16(28)};
  // A PNG file starts with 0x89 and "PNG". The bit depth is at byte 24 of its image header and the
  // colour type at byte 25, which is why more than 25 bytes are required.
  if (b.size() > 25 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
    // Colour types 1 and 5 have 0 channels in this table.
    const int channels[] = {1, 0, 3, 1, 2, 0, 4};  // by colour type
    // Bits are the depth times the channels of the colour type. For example, depth 8 with colour
    // type 6 gives 8 × 4 = 32. A colour type above 6 gives 0 bits instead of reading past the
    // table.
    return {"PNG", size.cx, size.cy, b[24] * (b[25] <= 6 ? channels[b[25]] : 0)};
  }
  // Any other file keeps its measured size but gets a depth of 0.
  return {"other", size.cx, size.cy};
}

// The depth comes from indexing bits with the pixel format's numeric value, so PixelFormat must
// return 0 to 7. An empty bitmap still reports its width and height along with Kind "none".
TPictureFacts FactsOf(const TBitmap& B) {
  const int bits[] = {0, 1, 4, 8, 15, 16, 24, 32};
  return {B.Empty() ? "none" : "BMP", B.Width(), B.Height(), bits[B.PixelFormat()]};
}

// A glow button look as the layout writes it: upper half, lower half,
// border, and the kinds of the two halves.
TGlowColorSet Look(const TStylerGlowSet& S) {
  // Copies the seven fields in the order TGlowColorSet's braces take them, so a styler look can be
  // compared with the same expected set as a button look.
  return {S.Color, S.ColorTo, S.ColorMirror, S.ColorMirrorTo, S.BorderColor, S.Gradient, S.GradientMirror};
}

}  // namespace

// Every caption, hint and note the layout sets, read back after the window is open.
TEST_F(MainWindow, TheLayoutsTextsAndHints) {
  // Open shows and paints the form, so every value is read as the open window holds it.
  Open();
  TdlgMain& f = *form;
  // The status bar's three panels are read by index, 0 to 2, below.
  const TAdvOfficeStatusBar& bar = *f.AdvOfficeStatusBar1;
  // Only item 0 is read here; the settings test checks that the menu holds just one item.
  TAdvPreviewMenuItem* closeItem = f.AdvPreviewMenu1->MenuItems()->Items(0);
  // Each row reads its value while the vector is built, and the checks all run after the table is
  // complete.
  const std::vector<TSetting> texts = {
      Is("window caption", f.Caption(), ""),
      Is("pager caption", f.AdvToolBarPager1->Caption().Caption(), " Morvane by Tolvaris, Inc."),
      Is("page caption", f.AdvPage1->Caption(), "Actions"),
      Is("page key tip", f.AdvPage1->ShortCutHint(), "W"),
      Is("tab group caption", f.AdvToolBarPager1->TabGroups().Items(0).Caption(), "Tools"),
      Is("first toolbar caption", f.AdvToolBar1->Caption(), "Select a Process then Choose an Action"),
      Is("second toolbar caption", f.AdvToolBar12->Caption(), "Information"),
      Is("first toolbar option text", f.AdvToolBar1->TextOptionMenu, "Options"),
      Is("first toolbar auto option text", f.AdvToolBar1->TextAutoOptionMenu, "Add or Remove Buttons"),
      Is("second toolbar option text", f.AdvToolBar12->TextOptionMenu, "Options"),
      Is("second toolbar auto option text", f.AdvToolBar12->TextAutoOptionMenu, "Add or Remove Buttons"),
      Is("refresh action", f.RefreshAction->Caption(), "Refresh List"),
      Is("kill action", f.KillAction->Caption(), "Kill Process"),
      Is("help action", f.HelpAction->Caption(), "Help"),
      Is("close action", f.CloseAction->Caption(), "Close"),
      Is("refresh button", f.gbtnRefreshList->Caption(), "Refresh List"),
      Is("kill button", f.gbtnKillProcess->Caption(), "Kill Process"),
      Is("help button", f.gbtnHelp->Caption(), "Help"),
      Is("close button", f.AdvGlowButton4->Caption(), "Close"),
      Is("internet button", f.gbtnInternet->Caption(), "&Internet"),
      Is("refresh hint", f.gbtnRefreshList->Hint(), "Refresh the process listing"),
      Is("kill hint", f.gbtnKillProcess->Hint(), "Kill the selected process"),
      Is("help hint", f.gbtnHelp->Hint(), "Launch the help file"),
      Is("close hint", f.AdvGlowButton4->Hint(), "Close the program"),
      Is("internet hint", f.gbtnInternet->Hint(), "Visit our web site"),
      Is("internet notes", f.gbtnInternet->Notes()->Text(), "Visit Web Site for More Information\r\n"),
      Is("refresh notes", f.gbtnRefreshList->Notes()->Text(), ""),
      Is("kill notes", f.gbtnKillProcess->Notes()->Text(), ""),
      Is("help notes", f.gbtnHelp->Notes()->Text(), ""),
      Is("close notes", f.AdvGlowButton4->Notes()->Text(), ""),
      Is("logo hint title", f.btnLogo->OfficeHint()->Title, ""),
      Is("logo hint notes", f.btnLogo->OfficeHint()->NotesText(),
         "This utility program assumes you know what you're doing.   It will kill off a process without asking any "
         "questions!\r\n"),
      Is("menu item caption", closeItem->Caption(), "Close"),
      Is("menu item key tip", closeItem->ShortCutHint, "C"),
      Is("menu button caption", f.AdvPreviewMenu1->Buttons()->Items(0)->Caption(), "Close"),
      Is("panel 1 text", bar.Panels(0).Text(), "Version 2.0.0.0 Build 2"),
      Is("panel 1 date format", bar.Panels(0).DateFormat(), "mm/dd/yyyy"),
      Is("panel 1 time format", bar.Panels(0).TimeFormat(), "hh:mm:ss"),
      Is("panel 1 hint title", bar.Panels(0).OfficeHint()->Title, "Statusbar"),
      Is("panel 1 hint notes", bar.Panels(0).OfficeHint()->NotesText(),
         "The Office 2007 style statusbar appears here.\r\n"),
      Is("panel 2 text", bar.Panels(1).Text(), ""),
      Is("panel 2 date format", bar.Panels(1).DateFormat(), "mm/dd/yyyy"),
      Is("panel 2 time format", bar.Panels(1).TimeFormat(), "hh:mm:ss"),
      Is("panel 2 hint", bar.Panels(1).OfficeHint()->IsEmpty(), true),
      Is("panel 3 time format", bar.Panels(2).TimeFormat(), "h:mm:sampm"),
      Is("panel 3 hint", bar.Panels(2).OfficeHint()->IsEmpty(), true),
      Is("Label6", f.Label6->Caption(), "Click to Select a Process"),
      Is("Label2", f.Label2->Caption(), "Freeware Provided By"),
      Is("Label1", f.Label1->Caption(), "Selected Process Information"),
      Is("Flagslbl", f.Flagslbl->Caption(), "Flags"),
      Is("ucountlbl", f.ucountlbl->Caption(), "Usage Count"),
      Is("procidlbl", f.procidlbl->Caption(), "Process ID"),
      Is("heaplbl", f.heaplbl->Caption(), "Default Heap ID"),
      Is("modlbl", f.modlbl->Caption(), "Module ID"),
      Is("threadlbl", f.threadlbl->Caption(), "Thread Count"),
      Is("parentlbl", f.parentlbl->Caption(), "Parent Process ID"),
      Is("priolbl", f.priolbl->Caption(), "Base Priority"),
      Is("help line", f.AdvOfficeHint1->HintHelpText, "Press F1 for more help."),
  };
  // EXPECT rather than ASSERT, so every mismatching row is reported and named by its What, instead
  // of stopping at the first.
  for (const TSetting& t : texts) EXPECT_EQ(t.Actual, t.Expected) << t.What;
  // The value labels are still empty because Open selects no process.
  for (TLabel* value : {f.TheFlags, f.Thecount, f.TheProcID, f.TheHeapId, f.TheModID, f.TheThreads, f.Theparent,
                        f.ThePrio})
    EXPECT_EQ(value->Caption(), "") << value->Name();
}

// Sizes, positions, alignments, links between components, and flags of the layout.
TEST_F(MainWindow, TheLayoutsSettings) {
  Open();
  TdlgMain& f = *form;
  // References into the open form, taken once so that the rows below stay short.
  TAdvToolBarPager& pager = *f.AdvToolBarPager1;
  const TTabGroupItem& tools = pager.TabGroups().Items(0);
  TAdvPreviewMenu& menu = *f.AdvPreviewMenu1;
  TAdvPreviewMenuItem& item = *menu.MenuItems()->Items(0);
  TButtonCollectionItem& menuButton = *menu.Buttons()->Items(0);
  TAdvOfficeStatusBar& bar = *f.AdvOfficeStatusBar1;
  // Pointer and set comparisons go in as rows expecting true, since Show cannot render pointers or
  // sets. A mismatch then prints only "false" against "true", and the What names the setting.
  std::vector<TSetting> settings = {
      Is("client width", f.ClientWidth(), 574),
      Is("client height", f.ClientHeight(), 575),
      Is("position", f.Position(), poScreenCenter),
      Is("monitor", f.DefaultMonitor(), dmPrimary),
      Is("no border icons", f.BorderIcons().Empty(), true),
      Is("pager aligned", pager.Align(), alTop),
      Is("caption buttons", pager.CaptionButtons() == TCaptionButtons{cbClose, cbMinimize}, true),
      Is("pager moves the window", pager.CanMove, true),
      Is("active page", pager.ActivePage() == f.AdvPage1, true),
      Is("pager styler", pager.ToolBarStyler() == f.AdvToolBarOfficeStyler1, true),
      Is("pager hints", pager.ShowHint(), true),
      Is("tab hints", pager.ShowTabHint, true),
      Is("tab left margin", pager.TabSettings().LeftMargin(), 25),
      Is("tab right margin", pager.TabSettings().RightMargin(), 25),
      Is("tab start margin", pager.TabSettings().StartMargin(), 62),
      Is("tab end margin", pager.TabSettings().EndMargin(), 0),
      Is("page left margin", pager.PageLeftMargin(), 0),
      Is("page right margin", pager.PageRightMargin(), 0),
      Is("pager tab stop", pager.TabStop(), true),
      Is("pager tab order", pager.TabOrder(), 0),
      Is("group alignment", tools.CaptionAlignment(), taLeftJustify),
      Is("group default look", tools.DefaultAppearance(), true),
      Is("group image", tools.ImageIndex(), -1),
      Is("group first tab", tools.TabIndexStart(), 1),
      Is("group last tab", tools.TabIndexEnd(), 2),
      Is("group gradient", tools.GroupAppearance().Values().Gradient, ggVertical),
      Is("group mirror gradient", tools.GroupAppearance().Values().GradientMirror, ggVertical),
      Is("group page gradient", tools.GroupAppearance().PageAppearance().Values().Gradient, ggVertical),
      Is("group page mirror gradient", tools.GroupAppearance().PageAppearance().Values().GradientMirror,
         ggVertical),
      Is("group toolbar direction", tools.GroupAppearance().ToolBarAppearance().Color().Values().Direction,
         gdHorizontal),
      Is("first toolbar index", f.AdvToolBar1->ToolBarIndex(), 0),
      Is("second toolbar index", f.AdvToolBar12->ToolBarIndex(), 1),
      Is("menu button spacing", menu.ButtonSpacing, 4),
      Is("menu button height", menu.ButtonHeight, 25),
      Is("menu spacing", menu.MenuSpacing, 8),
      Is("menu images", menu.MenuImages() == f.ImageList2, true),
      Is("menu width", menu.MenuWidth, 0),
      Is("sub-menu width", menu.SubMenuWidth, 0),
      Is("menu sub-item spacing", menu.SubMenuItemSpacing, 4),
      Is("menu hints", menu.ShowHint, true),
      Is("menu items", menu.MenuItems()->Count(), 1),
      Is("menu item action", item.Action() == f.CloseAction, true),
      Is("menu item selects", item.CanSelect, false),
      Is("menu item separator", item.Separator, false),
      Is("menu item sub-item spacing", item.SubMenuItemSpacing, 4),
      Is("menu item sub-items", item.SubItems()->Count(), 0),
      Is("menu buttons", menu.Buttons()->Count(), 1),
      Is("menu button action", menuButton.Action() == f.CloseAction, true),
      Is("menu button image", menuButton.ImageIndex(), 3),
      Is("menu button width", menuButton.Width, 75),
      Is("logo opens the menu", f.btnLogo->AdvPreviewMenu() == &menu, true),
      Is("status bar aligned", bar.Align(), alBottom),
      Is("status bar styler", bar.Styler() == f.AdvOfficeStatusBarOfficeStyler1, true),
      Is("status bar hints", bar.ShowHint(), true),
      Is("status bar hints its own", bar.ParentShowHint(), false),
      Is("status bar anchor hints", bar.AnchorHint, false),
      Is("status bar simple", bar.SimplePanel(), false),
      Is("status panels", bar.PanelCount(), 3),
      Is("main container aligned", f.mxContainer1->Align(), alClient),
      Is("main container hints", f.mxContainer1->ShowHint(), false),
      Is("list hints", f.ListBox1->ShowHint(), false),
      Is("details hints", f.mxContainer2->ShowHint(), false),
      Is("main container lines", f.mxContainer1->Lines() == TmxBorderLines{}, true),
      Is("details lines", f.mxContainer2->Lines() == TmxBorderLines{blLeft, blRight, blTop, blBottom}, true),
      Is("list item height", f.ListBox1->ItemHeight(), 13),
      Is("Label2 sized", f.Label2->AutoSize(), false),
      Is("Label2 alignment", f.Label2->Alignment(), taCenter),
      Is("logo sized", f.Image1->AutoSize(), true),
      Is("logo cursor", f.Image1->Cursor(), crHandPoint),
      Is("logo transparent", f.Image1->Transparent(), true),
      Is("toolbar styler style", f.AdvToolBarOfficeStyler1->Style(), bsOffice2007Luna),
      Is("toolbar styler menus", f.AdvToolBarOfficeStyler1->AdvMenuStyler() == f.AdvMenuOfficeStyler1, true),
      Is("status styler style", f.AdvOfficeStatusBarOfficeStyler1->Style(), psOffice2007Luna),
      Is("menu styler style", f.AdvMenuOfficeStyler1->Style(), osOffice2007Luna),
      Is("menu styler text", f.AdvMenuOfficeStyler1->AntiAlias, aaNone),
      Is("menu styler theme", f.AdvMenuOfficeStyler1->AutoThemeAdapt, false),
  };
  // Both toolbars must carry the same ten settings. Each row's name starts with the toolbar's own
  // name, so a failure says which toolbar it came from.
  for (TAdvToolBar* t : {f.AdvToolBar1, f.AdvToolBar12}) {
    const std::string n = t->Name() + " ";
    settings.insert(settings.end(), {
        Is(n + "floats", t->AllowFloating, true),
        Is(n + "places its controls", t->AutoPositionControls(), false),
        Is(n + "sizes itself", t->AutoSize(), false),
        Is(n + "caption shown", t->ShowCaption(), true),
        Is(n + "caption position", t->CaptionPosition(), cpBottom),
        Is(n + "caption alignment", t->CaptionAlignment(), taCenter),
        Is(n + "right handle", t->ShowRightHandle(), false),
        Is(n + "compact image", t->CompactImageIndex(), -1),
        Is(n + "option picture from the pager", t->ParentOptionPicture(), true),
        Is(n + "styler", t->ToolBarStyler() == f.AdvToolBarOfficeStyler1, true),
    });
  }
  // Each action button, the action it runs and its image index, which is the same in the normal
  // and hot image lists.
  const struct {
    TAdvGlowButton* button;
    TAction* action;
    int image;
  } actionButtons[] = {{f.gbtnRefreshList, f.RefreshAction, 0},
                       {f.gbtnKillProcess, f.KillAction, 1},
                       {f.gbtnHelp, f.HelpAction, 2},
                       {f.AdvGlowButton4, f.CloseAction, 3}};
  // Four rows per button: the action, the normal and hot image lists, and the image index.
  for (const auto& a : actionButtons) {
    const std::string n = a.button->Name() + " ";
    settings.insert(settings.end(), {
        Is(n + "action", a.button->Action() == a.action, true),
        Is(n + "images", a.button->Images() == f.imlNormal, true),
        Is(n + "hot images", a.button->HotImages() == f.imlHot, true),
        Is(n + "image", a.button->ImageIndex(), a.image),
    });
  }
  // Only the internet button is checked for taking its parent's font; it has no action and so is
  // not in the table above.
  settings.push_back(Is("gbtnInternet parent font", f.gbtnInternet->ParentFont(), true));
  // All five glow buttons, the internet one included, use the same focus look.
  for (TAdvGlowButton* b : {f.gbtnRefreshList, f.gbtnKillProcess, f.gbtnHelp, f.AdvGlowButton4, f.gbtnInternet})
    settings.push_back(Is(b->Name() + " focus look", b->FocusType(), ftHot));
  // Style, width and alignment of panels 1 to 3 in order. The loop bound of 3 matches these three
  // entries and the panel count checked above.
  const struct {
    TAdvOfficeStatusPanelStyle style;
    int width;
    TAlignment alignment;
  } panels[] = {{psHTML, 150, taLeftJustify}, {psText, 200, taCenter}, {psTime, 50, taCenter}};
  // Every panel is also expected to use the dark look, the one whose colours the colour test
  // checks.
  for (int i = 0; i < 3; ++i) {
    const std::string n = "panel " + std::to_string(i + 1) + " ";
    const TAdvOfficeStatusPanel& p = bar.Panels(i);
    settings.insert(settings.end(), {Is(n + "style", p.Style(), panels[i].style),
                                     Is(n + "width", p.Width(), panels[i].width),
                                     Is(n + "alignment", p.Alignment(), panels[i].alignment),
                                     Is(n + "look", p.AppearanceStyle(), psDark)});
  }
  // Both containers share the same border, background and option settings. The four border widths
  // are joined into one text, left top right bottom, so that a single row covers them.
  for (TmxContainer* c : {f.mxContainer1, f.mxContainer2}) {
    const std::string n = c->Name() + " ";
    const TmxBorder& border = *c->Border();
    const TmxBackground& b = *c->Background();
    settings.insert(settings.end(), {
        Is(n + "border", std::to_string(border.Left()) + " " + std::to_string(border.Top()) + " " +
                             std::to_string(border.Right()) + " " + std::to_string(border.Bottom()),
           "5 5 5 5"),
        Is(n + "background", b.Style(), btSolid),
        Is(n + "gradient style", b.Gradient()->DrawStyle(), gtLeftToRight),
        Is(n + "gradient direction", b.Gradient()->Direction(), gdNormal),
        Is(n + "blend", b.AlphaBlend(), 255),
        Is(n + "copy", b.BitmapCopy(), bcSrcCopy),
        Is(n + "grey", b.Grayscale(), false),
        Is(n + "options", c->Options() == TmxTaskPaneOptions{tiSetStyle}, true),
    });
  }
  // The caption labels size themselves and align to the right.
  for (TLabel* t : {f.Flagslbl, f.ucountlbl, f.procidlbl, f.heaplbl, f.modlbl, f.threadlbl, f.parentlbl, f.priolbl})
    settings.insert(settings.end(), {Is(t->Name() + " sized", t->AutoSize(), true),
                                     Is(t->Name() + " alignment", t->Alignment(), taRightJustify)});
  // The value labels, unlike their caption labels, keep a fixed size and centre their text.
  for (TLabel* v : {f.TheFlags, f.Thecount, f.TheProcID, f.TheHeapId, f.TheModID, f.TheThreads, f.Theparent,
                    f.ThePrio})
    settings.insert(settings.end(), {Is(v->Name() + " sized", v->AutoSize(), false),
                                     Is(v->Name() + " alignment", v->Alignment(), taCenter)});
  // All the rows, fixed and added by the loops, are checked in the order they were added.
  for (const TSetting& s : settings) EXPECT_EQ(s.Actual, s.Expected) << s.What;
}

// Every colour the layout sets, on the form, the tab group, the containers, the labels, the
// stylers and the glow buttons.
TEST_F(MainWindow, TheLayoutsColours) {
  Open();
  TdlgMain& f = *form;
  // The tab group's appearance; the references below reach its page, tab and toolbar parts and the
  // dark panel look of the status bar styler.
  const TGroupAppearance& g = f.AdvToolBarPager1->TabGroups().Items(0).GroupAppearance();
  const TGroupAppearanceValues& gv = g.Values();
  const TVistaBackgroundValues& page = g.PageAppearance().Values();
  const TCustomTabAppearanceValues& tab = g.TabAppearance().Values();
  const TToolBarAppearance& bars = g.ToolBarAppearance();
  const TCustomAdvOfficeStatusBarStyler& status = *f.AdvOfficeStatusBarOfficeStyler1;
  const statusbar::TVistaBackgroundValues& dark = status.PanelAppearanceDark().Values();
  // Named colours and plain numbers are compared alike, as TColor values.
  std::vector<TColourSetting> colours = {
      {"window", f.Color(), clBtnFace},
      {"group border", gv.BorderColor, 0xA3B8AC},
      {"group", gv.Color, clWhite},
      {"group to", gv.ColorTo, clWhite},
      {"group mirror", gv.ColorMirror, clSilver},
      {"group mirror to", gv.ColorMirrorTo, clWhite},
      {"group text", gv.TextColor, clBlue},
      {"group caption", g.CaptionAppearance().Values().CaptionColor, clGray},
      {"group page border", page.BorderColor, clGray},
      {"group page", page.Color, clWhite},
      {"group page to", page.ColorTo, clWhite},
      {"group page mirror", page.ColorMirror, clSilver},
      {"group page mirror to", page.ColorMirrorTo, clWhite},
      {"group tab border", tab.BorderColor, clSkyBlue},
      {"group tab border selected", tab.BorderColorSelected, clSkyBlue},
      {"group tab border hot", tab.BorderColorHot, clBlue},
      {"group tab", tab.Color, clSkyBlue},
      {"group tab selected", tab.ColorSelected, clWhite},
      {"group tab selected to", tab.ColorSelectedTo, clSkyBlue},
      {"group tab hot", tab.ColorHot, clYellow},
      {"group tab text", tab.TextColor, clBlue},
      {"group tab text hot", tab.TextColorHot, clBlue},
      {"group tab text selected", tab.TextColorSelected, clBlue},
      {"group tab text disabled", tab.TextColorDisabled, clWhite},
      {"group toolbar", bars.Color().Values().Color, clWhite},
      {"group toolbar to", bars.Color().Values().ColorTo, clBtnFace},
      {"group toolbar hot", bars.ColorHot().Values().Color, clNone},
      {"group toolbar hot to", bars.ColorHot().Values().ColorTo, clNone},
      {"status bar links", f.AdvOfficeStatusBar1->URLColor, clBlue},
      {"main container lines", f.mxContainer1->LineColor(), clWhite},
      {"details lines", f.mxContainer2->LineColor(), clSkyBlue},
      {"Label6", f.Label6->Color(), clWindow},
      {"Label2", f.Label2->Color(), clWindow},
      {"Label1", f.Label1->Color(), clWindow},
      {"empty menu images", f.ImageList2->BkColor(), clWhite},
      {"menu border", f.AdvMenuOfficeStyler1->MenuBorderColor, clSilver},
      {"toolbar caption text (frame outline)",
       f.AdvToolBarOfficeStyler1->CaptionAppearance().Values().CaptionTextColor, 0xAA6A3E},
      {"pager caption", f.AdvToolBarOfficeStyler1->PagerCaption().Values().Color, 0xECE7E2},
      {"status bar top line", status.BorderColor(), 0xB07D56},
      {"dark panel", dark.Color, 0xF8DCC5},
      {"dark panel to", dark.ColorTo, 0xF5B687},
      {"dark panel mirror", dark.ColorMirror, 0xEAB690},
      {"dark panel mirror to", dark.ColorMirrorTo, 0xC29574},
      {"dark panel border", dark.BorderColor, clNone},
      {"dark panel text", dark.TextColor, 0x612009},
  };
  using TV = TCustomTabAppearanceValues;
  // Pointers to data members let one list name the tab colours that the layout leaves at clNone.
  // The loop below reads each of these fields from tab.
  const std::pair<const char*, TColor TV::*> noneTabColours[] = {
      {"to", &TV::ColorTo},
      {"mirror", &TV::ColorMirror},
      {"mirror to", &TV::ColorMirrorTo},
      {"hot to", &TV::ColorHotTo},
      {"mirror hot", &TV::ColorMirrorHot},
      {"mirror hot to", &TV::ColorMirrorHotTo},
      {"mirror selected", &TV::ColorMirrorSelected},
      {"mirror selected to", &TV::ColorMirrorSelectedTo},
      {"disabled", &TV::ColorDisabled},
      {"disabled to", &TV::ColorDisabledTo},
      {"mirror disabled", &TV::ColorMirrorDisabled},
      {"mirror disabled to", &TV::ColorMirrorDisabledTo},
      {"border selected hot", &TV::BorderColorSelectedHot},
      {"border disabled", &TV::BorderColorDisabled},
      {"border down", &TV::BorderColorDown},
  };
  // Each listed field becomes a row named "group tab " plus its label, expecting clNone.
  for (const auto& [what, field] : noneTabColours)
    colours.push_back({std::string("group tab ") + what, tab.*field, clNone});
  // Three background colour rows per container, each named after the container.
  for (TmxContainer* c : {f.mxContainer1, f.mxContainer2})
    colours.insert(colours.end(), {{c->Name() + " background", c->Background()->Color(), clWindow},
                                   {c->Name() + " gradient from", c->Background()->Gradient()->BeginColor(), clBtnFace},
                                   {c->Name() + " gradient to", c->Background()->Gradient()->EndColor(), clBlue}});
  // Caption labels share the window colour, while the value labels use the button face colour.
  for (TLabel* t : {f.Flagslbl, f.ucountlbl, f.procidlbl, f.heaplbl, f.modlbl, f.threadlbl, f.parentlbl, f.priolbl})
    colours.push_back({t->Name(), t->Color(), clWindow});
  for (TLabel* v : {f.TheFlags, f.Thecount, f.TheProcID, f.TheHeapId, f.TheModID, f.TheThreads, f.Theparent,
                    f.ThePrio})
    colours.push_back({v->Name(), v->Color(), clBtnFace});
  // std::hex applies to the colours streamed after it, so a mismatch shows both values in hex. The
  // message is built only when the check fails.
  for (const TColourSetting& c : colours)
    EXPECT_EQ(c.Actual, c.Expected) << c.What << std::hex << ": 0x" << c.Actual << ", not 0x" << c.Expected;

  // The five glow buttons and the toolbar styler's glow looks: the Office
  // 2007 set, all kinds vertical but the disabled look's.
  const struct {
    const char* look;
    TGlowColorSet set;
    // The button appearance's accessor for this look, called on each button.
    const TGlowColorSet& (TGlowButtonAppearance::*button)() const;
    // The styler's field for the same look, which Look converts to a TGlowColorSet before
    // comparing.
    TStylerGlowSet TStylerGlowValues::*styler;
  } looks[] = {
      {"normal", {0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B, ggVertical, ggVertical},
       &TGlowButtonAppearance::Normal, &TStylerGlowValues::Normal},
      {"hot", {0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB, ggVertical, ggVertical},
       &TGlowButtonAppearance::Hot, &TStylerGlowValues::Hot},
      {"down", {0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B, ggVertical, ggVertical},
       &TGlowButtonAppearance::Down, &TStylerGlowValues::Down},
      {"checked", {0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE, 0x45667B, ggVertical, ggVertical},
       &TGlowButtonAppearance::Checked, &TStylerGlowValues::Checked},
      {"disabled", {0xF2F2F2, 0xF2F2F2, 0xB6B6B6, 0xF2F2F2, 0x808080, ggRadial, ggRadial},
       &TGlowButtonAppearance::Disabled, &TStylerGlowValues::Disabled},
  };
  // Each look is checked on all five buttons and once on the toolbar styler, against the same
  // expected set; a failure names the button or the styler and the look.
  for (const auto& l : looks) {
    for (TAdvGlowButton* b : {f.gbtnRefreshList, f.gbtnKillProcess, f.gbtnHelp, f.AdvGlowButton4, f.gbtnInternet})
      EXPECT_EQ((b->Appearance()->*l.button)(), l.set) << b->Name() << " " << l.look;
    EXPECT_EQ(Look(f.AdvToolBarOfficeStyler1->GlowButtonAppearance().Values().*l.styler), l.set)
        << "styler " << l.look;
  }
}

// Name, height, style and, where the layout gives one, the colour of every font it sets.
TEST_F(MainWindow, TheLayoutsFonts) {
  Open();
  TdlgMain& f = *form;
  const TGroupAppearance& g = f.AdvToolBarPager1->TabGroups().Items(0).GroupAppearance();
  // std::nullopt leaves the colour unchecked where the layout does not set it. The heights are
  // compared exactly as stored, sign included.
  std::vector<TFontSetting> fonts = {
      {"window", f.Font(), "Tahoma", -11, {}, clWindowText},
      {"group", &g.Font(), "Tahoma", -11, {}, std::nullopt},
      {"group tabs", &g.TabAppearance().Font(), "Tahoma", -11, {}, std::nullopt},
      {"first toolbar", f.AdvToolBar1->Font(), "Tahoma", -11, {}, std::nullopt},
      {"second toolbar", f.AdvToolBar12->Font(), "Tahoma", -11, {}, std::nullopt},
      {"internet caption", f.gbtnInternet->Font(), "Tahoma", -11, {}, std::nullopt},
      {"internet notes", f.gbtnInternet->NotesFont(), "Tahoma", -9, {}, clBlue},
      {"logo", f.btnLogo->Font(), "Tahoma", -11, {}, std::nullopt},
      {"menu button", f.AdvPreviewMenu1->Buttons()->Items(0)->Font(), "Tahoma", -11, {}, std::nullopt},
      {"office hint", f.AdvOfficeHint1->Font(), "Tahoma", -11, {}, std::nullopt},
      {"Label6", f.Label6->Font(), "Tahoma", -12, {fsBold}, clWindowText},
      {"Label2", f.Label2->Font(), "Tahoma", -12, {fsBold, fsItalic}, clWindowText},
      {"Label1", f.Label1->Font(), "Tahoma", -12, {fsBold}, clWindowText},
  };
  // The notes fonts of the four action buttons. The internet button's notes font is in the fixed
  // list because it has its own height and colour.
  for (TAdvGlowButton* b : {f.gbtnRefreshList, f.gbtnKillProcess, f.gbtnHelp, f.AdvGlowButton4})
    fonts.push_back({b->Name() + " notes", b->NotesFont(), "Tahoma", -11, {}, clWindowText});
  // Caption labels are bold in the window text colour, while the value labels are bold in maroon.
  for (TLabel* t : {f.Flagslbl, f.ucountlbl, f.procidlbl, f.heaplbl, f.modlbl, f.threadlbl, f.parentlbl, f.priolbl})
    fonts.push_back({t->Name(), t->Font(), "Tahoma", -12, {fsBold}, clWindowText});
  for (TLabel* v : {f.TheFlags, f.Thecount, f.TheProcID, f.TheHeapId, f.TheModID, f.TheThreads, f.Theparent,
                    f.ThePrio})
    fonts.push_back({v->Name(), v->Font(), "Tahoma", -12, {fsBold}, clMaroon});
  // SCOPED_TRACE adds What to every failure inside this loop body, since the four checks of a row
  // share no message of their own.
  for (const TFontSetting& t : fonts) {
    SCOPED_TRACE(t.What);
    EXPECT_EQ(t.Font->Name(), t.Name);
    EXPECT_EQ(t.Font->Height(), t.Height);
    // EXPECT_TRUE with == is used because the style set is compared without being printed.
    EXPECT_TRUE(t.Font->Style() == t.Style);
    // The colour is checked only where the row gives one.
    if (t.Color) {
      EXPECT_EQ(t.Font->Color(), *t.Color);
    }
  }
}

// The stored pictures, the image lists and the logo image, checked for kind, size and depth.
TEST_F(MainWindow, TheLayoutsPicturesWithTheirKindsAndSizes) {
  Open();
  TdlgMain& f = *form;
  // The menu styler's glyphs, read below as bitmaps rather than stored files.
  const TMenuGlyphs& glyphs = f.AdvMenuOfficeStyler1->Glyphs();
  // FactsOf runs while the table is built, so each picture is read once, before any check.
  const struct {
    const char* what;
    TPictureFacts actual, expected;
  } pictures[] = {
      {"option picture", FactsOf(f.AdvToolBarPager1->OptionPicture()), {"BMP", 9, 9, 8}},
      {"kill disabled", FactsOf(f.gbtnKillProcess->DisabledPicture()), {"BMP", 24, 24, 8}},
      {"internet", FactsOf(f.gbtnInternet->Picture()), {"PNG", 32, 32, 32}},
      {"logo", FactsOf(f.btnLogo->Picture()), {"BMP", 48, 48, 24}},
      {"logo hot", FactsOf(f.btnLogo->PictureHot()), {"BMP", 48, 48, 24}},
      {"menu item", FactsOf(f.AdvPreviewMenu1->MenuItems()->Items(0)->Picture()), {"BMP", 24, 24, 24}},
      {"help line", FactsOf(f.AdvOfficeHint1->HintHelpPicture()), {"BMP", 16, 16, 8}},
      {"sub-menu glyph", FactsOf(glyphs.SubMenu()), {"BMP", 4, 7, 1}},
      {"check glyph", FactsOf(glyphs.Check()), {"BMP", 16, 16, 1}},
      {"radio glyph", FactsOf(glyphs.Radio()), {"BMP", 16, 16, 1}},
  };
  // A mismatch prints both facts through the operator<< above.
  for (const auto& p : pictures) EXPECT_EQ(p.actual, p.expected) << p.what;

  // Each image list holds square images of side size, count of them; the menu image list is
  // expected to be empty.
  const struct {
    TCustomImageList* list;
    int size, count;
  } lists[] = {{f.imlNormal, 24, 4}, {f.imlHot, 24, 4}, {f.ImageList2, 32, 0}};
  for (const auto& l : lists) {
    EXPECT_EQ(l.list->Width(), l.size) << l.list->Name();
    EXPECT_EQ(l.list->Height(), l.size) << l.list->Name();
    EXPECT_EQ(l.list->Count(), l.count) << l.list->Name();
  }

  // The logo image must hold a JPEG. dynamic_cast gives nullptr for any other graphic, and
  // ASSERT_NE then ends the test before the dereferences.
  auto* logo = dynamic_cast<TJPEGImage*>(f.Image1->Picture()->Graphic());
  ASSERT_NE(logo, nullptr);
  // The logo's size, as the JPEG reports it: 179 by 100.
  EXPECT_EQ(logo->Width(), 179);
  EXPECT_EQ(logo->Height(), 100);
  EXPECT_FALSE(logo->Grayscale());
  EXPECT_FALSE(logo->ProgressiveEncoding());
}
