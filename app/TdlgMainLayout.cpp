// The main window's layout: every control with its place, texts, fonts,
// colours and the handler each event runs.
#include "TdlgMain.h"

#include "Resources.h"
#include "appmenu/TAdvPreviewMenu.h"
#include "appmenu/TAdvPreviewMenuItem.h"
#include "appmenu/TButtonCollectionItem.h"
#include "appmenu/TAdvShapeButton.h"
#include "container/TmxContainer.h"
#include "draw/TAdvMenuOfficeStyler.h"
#include "draw/TAdvOfficeStatusBarOfficeStyler.h"
#include "draw/TAdvToolBarOfficeStyler.h"
#include "hint/TAdvHintInfo.h"
#include "hint/TAdvOfficeHint.h"
#include "pager/TAdvPage.h"
#include "pager/TAdvToolBar.h"
#include "pager/TAdvToolBarPager.h"
#include "statusbar/TAdvOfficeStatusBar.h"
#include "core/TStream.h"
#include "core/TStringList.h"
#include "graphics/TBitmap.h"
#include "graphics/TPicture.h"

#include "glowbutton/TAdvGlowButton.h"
#include "picture/TGDIPPicture.h"
#include "ui/TAction.h"
#include "ui/TActionList.h"
#include "ui/TCustomImageList.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"

namespace {

// Font height shared by every label MakeLabel creates, so changing it resizes all headings, titles
// and value boxes at once; the form, toolbars, hints and buttons set -11 on their own.
constexpr int kLabelFontHeight = -12;

// Every placed control of the layout comes through here: constructed with owner, then named, put
// into parent and given its rectangle, in that order; the returned pointer is what the form's
// fields hold.
template <class T>
T* Make(TComponent* owner, TWinControl* parent, const char* name, TRect bounds) {
  T* c = new T(owner);
  c->SetName(name);
  c->SetParent(parent);
  c->SetBoundsRect(bounds);
  return c;
}

// The labels' common look: Tahoma at kLabelFontHeight in window-text colour on a window-coloured
// background, with style as given, e.g. {fsBold} or {fsBold, fsItalic}; callers change the rest
// afterwards, as the value boxes do with maroon text on clBtnFace.
TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, TRect bounds,
                  TFontStyles style) {
  TLabel* l = Make<TLabel>(owner, parent, name, bounds);
  l->Font()->SetName("Tahoma");
  l->Font()->SetHeight(kLabelFontHeight);
  l->Font()->SetStyle(style);
  l->Font()->SetColor(clWindowText);
  l->SetColor(clWindow);
  l->SetCaption(caption);
  return l;
}

// Joins a new action to list with its caption, image number and handler; the four actions take
// images 0 to 3 in the order Refresh, Kill, Help, Close, and each button or menu entry bound to
// the action runs execute through it.
TAction* MakeAction(TComponent* owner, TActionList* list, const char* name, const char* caption, int image,
                    TNotifyEvent execute) {
  auto* a = new TAction(owner);
  a->SetName(name);
  a->SetActionList(list);
  a->SetCaption(caption);
  a->SetImageIndex(image);
  // execute is taken by value, so it is moved into the action rather than copied a second time.
  a->OnExecute = std::move(execute);
  return a;
}

// The containers' settings: a solid window-coloured background (the
// gradient, blend and grey-scale settings are kept but not drawn), a
// border of 5 on every side.
void SetUpContainer(TmxContainer* c, TmxBorderLines lines, TColor lineColor) {
  // lines picks which edges are drawn in lineColor: the outer container passes an empty set and
  // draws none, the details box passes all four.
  c->SetLines(lines);
  c->SetLineColor(lineColor);
  c->Border()->SetLeft(5);
  c->Border()->SetTop(5);
  c->Border()->SetRight(5);
  c->Border()->SetBottom(5);
  TmxBackground* b = c->Background();
  b->SetStyle(btSolid);
  b->SetColor(clWindow);
  b->Gradient()->SetBeginColor(clBtnFace);
  b->Gradient()->SetEndColor(clBlue);
  b->Gradient()->SetDrawStyle(gtLeftToRight);
  b->Gradient()->SetDirection(gdNormal);
  b->SetAlphaBlend(255);
  b->SetBitmapCopy(bcSrcCopy);
  b->SetGrayscale(false);
  c->SetOptions({tiSetStyle});
}

// The glow buttons' colours: the Office 2007 Luna scheme's.
void SetLunaAppearance(TGlowButtonAppearance* a) {
  // Each state takes five colour values followed by two gradient kinds; only the disabled state
  // uses radial gradients, the others vertical.
  a->SetNormal({0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0, 0xE0B99B, ggVertical, ggVertical});
  a->SetHot({0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB, ggVertical, ggVertical});
  a->SetDown({0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD, 0x45667B, ggVertical, ggVertical});
  a->SetChecked({0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE, 0x45667B, ggVertical, ggVertical});
  a->SetDisabled({0xF2F2F2, 0xF2F2F2, 0xB6B6B6, 0xF2F2F2, 0x808080, ggRadial, ggRadial});
}

// A picture as the layout stores it: the image file's bytes.
void LoadStoredPicture(TGDIPPicture* picture, const char* resource) {
  // The stream wraps the resource bytes found by name and lives only until the function returns,
  // so ReadData must consume it here.
  TMemoryStream stored(FindResource(resource));
  picture->ReadData(stored);
}

// A bitmap as the layout stores it: the file's bytes.
void LoadStoredBitmap(TBitmap& bitmap, const char* resource) {
  TMemoryStream stored(FindResource(resource));
  bitmap.LoadFromStream(stored);
}

// size gives both width and height: 24 for the two toolbar lists, 32 for the menu list; a null
// strip leaves the list empty, as for ImageList2.
TCustomImageList* MakeImageList(TComponent* owner, const char* name, int size, const char* strip) {
  auto* list = new TCustomImageList(owner);
  list->SetName(name);
  list->SetSize(size, size);
  if (strip) list->AddImages(FindResource(strip));
  return list;
}

// The pager's option picture as the layout stores it: a bitmap file.
void LoadStoredBitmapPicture(TAdvToolBarPager* pager, const char* resource) {
  TGDIPPicture picture;
  LoadStoredPicture(&picture, resource);
  pager->SetOptionPicture(&picture);
}

// The tab group "Tools": its range names no tab of the one page, and its
// own colours, which its default appearance leaves unused.
void SetUpToolsGroup(TTabGroupItem& tools) {
  tools.SetCaption("Tools");
  tools.SetCaptionAlignment(taLeftJustify);
  tools.SetDefaultAppearance(true);
  tools.SetImageIndex(-1);
  tools.SetTabIndexStart(1);
  tools.SetTabIndexEnd(2);
  TGroupAppearance& g = tools.GroupAppearance();
  using GV = TGroupAppearanceValues;
  // Each Set names one field of the values struct by member pointer and gives its value, so only
  // the fields listed here change.
  g.Set(&GV::BorderColor, 0xA3B8AC);
  g.Set(&GV::Color, clWhite);
  g.Set(&GV::ColorTo, clWhite);
  g.Set(&GV::ColorMirror, clSilver);
  g.Set(&GV::ColorMirrorTo, clWhite);
  g.Set(&GV::Gradient, ggVertical);
  g.Set(&GV::GradientMirror, ggVertical);
  g.Set(&GV::TextColor, clBlue);
  g.CaptionAppearance().Set(&TCaptionAppearanceValues::CaptionColor, clGray);
  using PV = TVistaBackgroundValues;
  g.PageAppearance().Set(&PV::BorderColor, clGray);
  g.PageAppearance().Set(&PV::Color, clWhite);
  g.PageAppearance().Set(&PV::ColorTo, clWhite);
  g.PageAppearance().Set(&PV::ColorMirror, clSilver);
  g.PageAppearance().Set(&PV::ColorMirrorTo, clWhite);
  g.PageAppearance().Set(&PV::Gradient, ggVertical);
  g.PageAppearance().Set(&PV::GradientMirror, ggVertical);
  using TV = TCustomTabAppearanceValues;
  TCustomTabAppearance& tab = g.TabAppearance();
  // Fifteen tab colours are set to clNone in one pass; the lines after give the remaining border,
  // fill and hot colours explicit values.
  for (TColor TV::*none : {&TV::BorderColorSelectedHot, &TV::BorderColorDisabled, &TV::BorderColorDown,
                           &TV::ColorDisabled, &TV::ColorDisabledTo, &TV::ColorHotTo, &TV::ColorMirror,
                           &TV::ColorMirrorTo, &TV::ColorMirrorHot, &TV::ColorMirrorHotTo, &TV::ColorMirrorSelected,
                           &TV::ColorMirrorSelectedTo, &TV::ColorMirrorDisabled, &TV::ColorMirrorDisabledTo,
                           &TV::ColorTo})
    tab.Set(none, clNone);
  tab.Set(&TV::BorderColor, clSkyBlue);
  tab.Set(&TV::BorderColorSelected, clSkyBlue);
  tab.Set(&TV::BorderColorHot, clBlue);
  tab.Set(&TV::Color, clSkyBlue);
  tab.Set(&TV::ColorSelected, clWhite);
  tab.Set(&TV::ColorSelectedTo, clSkyBlue);
  tab.Set(&TV::ColorHot, clYellow);
  // Normal, hot and selected tab text are all blue; only disabled text is white.
  for (TColor TV::*text : {&TV::TextColor, &TV::TextColorHot, &TV::TextColorSelected}) tab.Set(text, clBlue);
  tab.Set(&TV::TextColorDisabled, clWhite);
  using BV = TGradientBackgroundValues;
  g.ToolBarAppearance().Color().Set(&BV::Color, clWhite);
  g.ToolBarAppearance().Color().Set(&BV::ColorTo, clBtnFace);
  g.ToolBarAppearance().Color().Set(&BV::Direction, gdHorizontal);
  g.ToolBarAppearance().ColorHot().Set(&BV::Color, clNone);
  g.ToolBarAppearance().ColorHot().Set(&BV::ColorTo, clNone);
  // The group caption and the tabs share one font setting: Tahoma at height -11, as the form
  // itself.
  for (TFont* font : {&g.Font(), &tab.Font()}) {
    font->SetName("Tahoma");
    font->SetHeight(-11);
  }
}

// The status bar's three dark panels: the version as markup with its
// hint, the selected process's name, and the clock.
void SetUpStatusPanels(TAdvOfficeStatusBar& bar) {
  // Panels are added in this order, so index 0 is the markup panel whose hint is set below, and
  // index 1 is the text panel that ShowProcessInfo fills with the selected item's name.
  const struct {
    TAdvOfficeStatusPanelStyle Style;
    int Width;
    TAlignment Alignment;
    const char* Text;
    const char* DateFormat;  // nullptr: the locale's
    const char* TimeFormat;
  } panels[] = {{psHTML, 150, taLeftJustify, "Version 2.0.0.0 Build 2", "mm/dd/yyyy", "hh:mm:ss"},
                {psText, 200, taCenter, "", "mm/dd/yyyy", "hh:mm:ss"},
                {psTime, 50, taCenter, "", nullptr, "h:mm:sampm"}};
  // Each row appends one panel in the dark appearance and copies its style, width, alignment, text
  // and formats.
  for (const auto& p : panels) {
    TAdvOfficeStatusPanel& panel = bar.AddPanel();
    panel.SetStyle(p.Style);
    panel.SetWidth(p.Width);
    panel.SetAlignment(p.Alignment);
    panel.SetAppearanceStyle(psDark);
    panel.SetText(p.Text);
    if (p.DateFormat) panel.SetDateFormat(p.DateFormat);
    panel.SetTimeFormat(p.TimeFormat);
  }
  // Panels(0) is the first panel added, the HTML one; its office hint gets a title and one line of
  // notes.
  TAdvHintInfo* hint = bar.Panels(0).OfficeHint();
  hint->Title = "Statusbar";
  hint->Notes()->Add("The Office 2007 style statusbar appears here.");
}

// A page toolbar as the layout places it.
TAdvToolBar* MakeToolBar(TComponent* owner, TAdvPage* page, const char* name, const char* caption, TRect bounds,
                         int index, TAdvToolBarOfficeStyler* styler) {
  // The settings both page toolbars share: caption shown centred below the buttons, no right
  // handle, no automatic sizing or placing of controls, floating allowed, Tahoma at -11 and the
  // common styler; index orders them on the page, 0 for the actions bar and 1 for the information
  // bar.
  auto* bar = Make<TAdvToolBar>(owner, page, name, bounds);
  bar->SetToolBarIndex(index);
  bar->SetCaption(caption);
  bar->SetCaptionPosition(cpBottom);
  bar->SetCaptionAlignment(taCenter);
  bar->SetShowCaption(true);
  bar->SetShowRightHandle(false);
  bar->SetAutoPositionControls(false);
  bar->SetAutoSize(false);
  bar->AllowFloating = true;
  bar->SetParentOptionPicture(true);
  bar->SetCompactImageIndex(-1);
  bar->TextOptionMenu = "Options";
  bar->TextAutoOptionMenu = "Add or Remove Buttons";
  bar->Font()->SetName("Tahoma");
  bar->Font()->SetHeight(-11);
  bar->SetToolBarStyler(styler);
  return bar;
}

// The logo as the layout stores a picture container's picture: the
// graphic's class name, then its data (a byte count and the JPEG file).
void LoadStoredLogo(TPicture* picture) {
  // The resource's bytes become the data part; the class name written before them tells the
  // picture which graphic class reads them.
  auto jpeg = FindResource("tolvaris_logo.jpg");
  TMemoryStream stored;
  const std::string name = "TJPEGImage";
  // The name's length is written as a single byte, "TJPEGImage" giving 10, so a name must stay
  // under 256 characters to fit it.
  uint8_t nameLength = static_cast<uint8_t>(name.size());
  stored.WriteBuffer(&nameLength, 1);
  stored.WriteBuffer(name.data(), nameLength);
  stored.WriteCountedBytes(jpeg);
  // Rewinds to the length byte; without it ReadData would start at the end of what was just
  // written and find nothing.
  stored.SetPosition(0);
  picture->ReadData(stored);
}

}  // namespace

// Runs from the constructor between BeginLoading and EndLoading and before DoCreate, so the
// OnCreate and OnShow handlers assigned here are already in place when DoCreate runs and when the
// form is first shown.
void TdlgMain::CreateLayout() {
  SetCaption("");
  // The client area is split top to bottom: the pager takes 133, the status bar 19 from y 556, and
  // the client-aligned container the 423 between them (133 + 423 + 19 = 575).
  SetClientSize(574, 575);
  SetPosition(poScreenCenter);
  SetDefaultMonitor(dmPrimary);
  // The frame shows no border icons; the pager's caption gets its own close and minimize buttons
  // further down.
  SetBorderIcons({});
  SetColor(clBtnFace);
  Font()->SetName("Tahoma");
  Font()->SetHeight(-11);
  Font()->SetStyle({});
  Font()->SetColor(clWindowText);
  // FormCreate sets the styles and disables the Kill button; FormShow fills the process list each
  // time the form is shown.
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };

  ActionList1 = new TActionList(this);
  ActionList1->SetName("ActionList1");
  // Each handler forwards to the method of the same name; the Close action is shared by its
  // toolbar button and by the application menu's item and bottom button.
  RefreshAction = MakeAction(this, ActionList1, "RefreshAction", "Refresh List", 0,
                             [this](TObject* s) { RefreshActionExecute(s); });
  KillAction = MakeAction(this, ActionList1, "KillAction", "Kill Process", 1,
                          [this](TObject* s) { KillActionExecute(s); });
  HelpAction = MakeAction(this, ActionList1, "HelpAction", "Help", 2, [this](TObject* s) { HelpActionExecute(s); });
  CloseAction = MakeAction(this, ActionList1, "CloseAction", "Close", 3,
                           [this](TObject* s) { CloseActionExecute(s); });

  // The two 24-pixel lists give the action buttons their normal and hot images; ImageList2 stays
  // empty with a white background and serves as the application menu's images.
  imlNormal = MakeImageList(this, "imlNormal", 24, "iml_normal.png");
  imlHot = MakeImageList(this, "imlHot", 24, "iml_hot.png");
  ImageList2 = MakeImageList(this, "ImageList2", 32, nullptr);
  ImageList2->SetBkColor(clWhite);

  // The application menu: one item and one bottom button, both closing.
  AdvPreviewMenu1 = new TAdvPreviewMenu(this);
  AdvPreviewMenu1->SetName("AdvPreviewMenu1");
  AdvPreviewMenu1->ButtonSpacing = 4;
  AdvPreviewMenu1->ButtonHeight = 25;
  AdvPreviewMenu1->MenuSpacing = 8;
  AdvPreviewMenu1->SubMenuItemSpacing = 4;
  AdvPreviewMenu1->SetMenuImages(ImageList2);
  AdvPreviewMenu1->MenuWidth = 0;
  AdvPreviewMenu1->SubMenuWidth = 0;
  AdvPreviewMenu1->ShowHint = true;
  // services_.Beep may be null, which TMainServices defines as silence; the pager is given the
  // same pointer below.
  AdvPreviewMenu1->BeepService = services_.Beep;
  // The menu's only item runs CloseAction, has the key tip C, cannot be selected and is no
  // separator.
  TAdvPreviewMenuItem* closeItem = AdvPreviewMenu1->MenuItems()->Add();
  closeItem->SetAction(CloseAction);
  closeItem->CanSelect = false;
  closeItem->Separator = false;
  closeItem->ShortCutHint = "C";
  closeItem->SubMenuItemSpacing = 4;
  LoadStoredPicture(closeItem->Picture(), "appmenu_close.bmp");
  // The menu's bottom button also runs CloseAction, with image 3, the Close action's number, and a
  // width of 75.
  TButtonCollectionItem* closeButton = AdvPreviewMenu1->Buttons()->Add();
  closeButton->SetAction(CloseAction);
  closeButton->SetCaption("Close");
  closeButton->SetImageIndex(3);
  closeButton->Width = 75;
  closeButton->Font()->SetName("Tahoma");
  closeButton->Font()->SetHeight(-11);

  // The toolbar styler starts on Luna here; FormCreate sets it again once the form exists.
  AdvToolBarOfficeStyler1 = new TAdvToolBarOfficeStyler(this);
  AdvToolBarOfficeStyler1->SetName("AdvToolBarOfficeStyler1");
  AdvToolBarOfficeStyler1->SetStyle(bsOffice2007Luna);
  AdvMenuOfficeStyler1 = new TAdvMenuOfficeStyler(this);
  AdvMenuOfficeStyler1->SetName("AdvMenuOfficeStyler1");
  AdvMenuOfficeStyler1->SetStyle(osOffice2007Luna);
  AdvMenuOfficeStyler1->AutoThemeAdapt = false;
  AdvMenuOfficeStyler1->AntiAlias = aaNone;
  AdvMenuOfficeStyler1->MenuBorderColor = clSilver;
  LoadStoredBitmap(AdvMenuOfficeStyler1->Glyphs().SubMenu(), "menu_submenu.bmp");
  LoadStoredBitmap(AdvMenuOfficeStyler1->Glyphs().Check(), "menu_check.bmp");
  LoadStoredBitmap(AdvMenuOfficeStyler1->Glyphs().Radio(), "menu_radio.bmp");
  // The menu styler, its three glyph bitmaps already loaded, is attached to the toolbar styler.
  AdvToolBarOfficeStyler1->SetAdvMenuStyler(AdvMenuOfficeStyler1);

  AdvOfficeHint1 = new TAdvOfficeHint(this);
  AdvOfficeHint1->SetName("AdvOfficeHint1");
  AdvOfficeHint1->Font()->SetName("Tahoma");
  AdvOfficeHint1->Font()->SetHeight(-11);
  AdvOfficeHint1->HintHelpText = "Press F1 for more help.";
  LoadStoredPicture(AdvOfficeHint1->HintHelpPicture(), "hint_help.bmp");

  // The pager with its one page, a tab group naming no existing tab, and
  // the page's two toolbars holding the glow buttons.
  AdvToolBarPager1 = Make<TAdvToolBarPager>(this, this, "AdvToolBarPager1", TRect::Bounds(0, 0, 574, 133));
  // Docked at the top with height 133, which is where mxContainer1 starts.
  AdvToolBarPager1->SetAlign(alTop);
  AdvToolBarPager1->Caption().SetCaption(" Morvane by Tolvaris, Inc.");
  AdvToolBarPager1->SetCaptionButtons({cbClose, cbMinimize});
  AdvToolBarPager1->CanMove = true;
  AdvToolBarPager1->SetToolBarStyler(AdvToolBarOfficeStyler1);
  AdvToolBarPager1->SetShowHint(true);
  AdvToolBarPager1->ShowTabHint = true;
  AdvToolBarPager1->TabSettings().SetLeftMargin(25);
  AdvToolBarPager1->TabSettings().SetRightMargin(25);
  // The tabs start at x 62, just past the logo button, which spans 7 to 62 (left 7 + width 55).
  AdvToolBarPager1->TabSettings().SetStartMargin(62);
  AdvToolBarPager1->TabSettings().SetEndMargin(0);
  AdvToolBarPager1->SetPageLeftMargin(0);
  AdvToolBarPager1->SetPageRightMargin(0);
  AdvToolBarPager1->SetTabStop(true);
  AdvToolBarPager1->BeepService = services_.Beep;
  AdvToolBarPager1->SetTabOrder(0);
  LoadStoredBitmapPicture(AdvToolBarPager1, "toolbar_option.bmp");
  SetUpToolsGroup(AdvToolBarPager1->TabGroups().Add());

  // The application button in the pager's corner, left of the tabs.
  btnLogo = Make<TAdvShapeButton>(this, AdvToolBarPager1, "btnLogo", TRect::Bounds(7, 4, 55, 49));
  // The logo button is bound to the application menu built above, whose only entry closes the
  // program.
  btnLogo->SetAdvPreviewMenu(AdvPreviewMenu1);
  LoadStoredPicture(btnLogo->Picture(), "appbutton.bmp");
  LoadStoredPicture(btnLogo->PictureHot(), "appbutton_hot.bmp");
  btnLogo->SetParentFont(false);
  btnLogo->Font()->SetName("Tahoma");
  btnLogo->Font()->SetHeight(-11);
  btnLogo->SetTabOrder(5);
  // The note warns that Kill asks nothing before ending a process, which is how KillActionExecute
  // behaves.
  btnLogo->OfficeHint()->Notes()->Add(
      "This utility program assumes you know what you're doing.   It will kill off a process without asking any "
      "questions!");

  // The page sits below the logo row: y 53, 75 high, 566 wide, leaving 4 on either side of the
  // pager's 574.
  AdvPage1 = Make<TAdvPage>(this, AdvToolBarPager1, "AdvPage1", TRect::Bounds(4, 53, 566, 75));
  AdvPage1->SetCaption("Actions");
  AdvPage1->SetShortCutHint("W");
  // The one page is made the active one so its toolbars show.
  AdvToolBarPager1->SetActivePage(AdvPage1);
  // The two toolbars split the page: 3 to 351 for the four action buttons and 354 to 551 for the
  // Internet button.
  AdvToolBar1 = MakeToolBar(this, AdvPage1, "AdvToolBar1", "Select a Process then Choose an Action",
                            TRect::Bounds(3, 3, 348, 69), 0, AdvToolBarOfficeStyler1);
  AdvToolBar12 = MakeToolBar(this, AdvPage1, "AdvToolBar12", "Information", TRect::Bounds(354, 3, 197, 69), 1,
                             AdvToolBarOfficeStyler1);

  // Shared by all five glow buttons: created on the given toolbar with its hint, hot focus and
  // Luna colours.
  auto glowButton = [&](TAdvToolBar* bar, const char* name, TRect bounds, const char* hint) {
    auto* b = Make<TAdvGlowButton>(this, bar, name, bounds);
    b->SetHint(hint);
    b->SetFocusType(ftHot);
    SetLunaAppearance(b->Appearance());
    return b;
  };
  // Action buttons add the action, the normal and hot image lists, the notes font and a tab order,
  // all on AdvToolBar1 at y 5 and 81 by 45.
  auto actionButton = [&](const char* name, TAction* action, int left, int tabOrder, const char* hint) {
    TAdvGlowButton* b = glowButton(AdvToolBar1, name, TRect::Bounds(left, 5, 81, 45), hint);
    b->SetAction(action);
    b->SetImages(imlNormal);
    b->SetHotImages(imlHot);
    b->NotesFont()->SetName("Tahoma");
    b->NotesFont()->SetHeight(-11);
    b->NotesFont()->SetColor(clWindowText);
    b->SetTabOrder(tabOrder);
    return b;
  };
  // Left edges step by 85 (5, 90, 175, 260), leaving 4 pixels between 81-wide buttons; tab order
  // runs Kill, Refresh, Close, Help (0 to 3), not left to right.
  gbtnRefreshList = actionButton("gbtnRefreshList", RefreshAction, 5, 1, "Refresh the process listing");
  gbtnKillProcess = actionButton("gbtnKillProcess", KillAction, 90, 0, "Kill the selected process");
  gbtnHelp = actionButton("gbtnHelp", HelpAction, 175, 3, "Launch the help file");
  AdvGlowButton4 = actionButton("AdvGlowButton4", CloseAction, 260, 2, "Close the program");
  // FormCreate disables gbtnKillProcess until a list item is clicked, so this picture is what
  // shows until then.
  LoadStoredPicture(gbtnKillProcess->DisabledPicture(), "kill_disabled.bmp");

  // The only button on AdvToolBar12, filling it from x 2 to 195 of its 197 width; it runs no
  // action but its own click handler.
  gbtnInternet = glowButton(AdvToolBar12, "gbtnInternet", TRect::Bounds(2, 2, 193, 48), "Visit our web site");
  gbtnInternet->SetCaption("&Internet");
  gbtnInternet->SetParentFont(true);
  LoadStoredPicture(gbtnInternet->Picture(), "internet.png");
  gbtnInternet->Notes()->Add("Visit Web Site for More Information");
  gbtnInternet->NotesFont()->SetName("Tahoma");
  gbtnInternet->NotesFont()->SetHeight(-9);
  gbtnInternet->NotesFont()->SetColor(clBlue);
  gbtnInternet->OnClick = [this](TObject* s) { gbtnInternetClick(s); };

  AdvOfficeStatusBarOfficeStyler1 = new TAdvOfficeStatusBarOfficeStyler(this);
  AdvOfficeStatusBarOfficeStyler1->SetName("AdvOfficeStatusBarOfficeStyler1");
  AdvOfficeStatusBarOfficeStyler1->SetStyle(psOffice2007Luna);
  // Bottom-aligned from y 556 to 575, the bottom of the client area.
  AdvOfficeStatusBar1 =
      Make<TAdvOfficeStatusBar>(this, this, "AdvOfficeStatusBar1", TRect::Bounds(0, 556, 574, 19));
  AdvOfficeStatusBar1->SetAlign(alBottom);
  AdvOfficeStatusBar1->SetStyler(AdvOfficeStatusBarOfficeStyler1);
  AdvOfficeStatusBar1->SetParentShowHint(false);
  AdvOfficeStatusBar1->SetShowHint(true);
  AdvOfficeStatusBar1->SetSimplePanel(false);
  AdvOfficeStatusBar1->AnchorHint = false;
  AdvOfficeStatusBar1->URLColor = clBlue;
  // The status bar gets the same shell service the window uses for its help file and site.
  AdvOfficeStatusBar1->Shell = &services_.Shell;
  SetUpStatusPanels(*AdvOfficeStatusBar1);

  // Fills the space between pager and status bar (y 133, 423 high) and draws no border lines.
  mxContainer1 = Make<TmxContainer>(this, this, "mxContainer1", TRect::Bounds(0, 133, 574, 423));
  mxContainer1->SetAlign(alClient);
  mxContainer1->SetShowHint(false);
  SetUpContainer(mxContainer1, {}, clWhite);
  Label6 = MakeLabel(this, mxContainer1, "Label6", "Click to Select a Process", TRect::Bounds(61, 6, 147, 14),
                     {fsBold});
  // The process list, y 24 to 403; its items carry the procObject records FillProcessList
  // attaches, and a click enables Kill and shows the selected record.
  ListBox1 = Make<TListBox>(this, mxContainer1, "ListBox1", TRect::Bounds(15, 24, 238, 379));
  ListBox1->SetItemHeight(13);
  ListBox1->SetTabOrder(0);
  ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };

  // The details box inside mxContainer1, from x 298 to 520, bordered on all four sides in sky
  // blue.
  mxContainer2 = Make<TmxContainer>(this, mxContainer1, "mxContainer2", TRect::Bounds(298, 10, 222, 266));
  SetUpContainer(mxContainer2, {blLeft, blRight, blTop, blBottom}, clSkyBlue);
  mxContainer2->SetTabOrder(1);
  mxContainer2->OnClick = [this](TObject* s) { FormCreate(s); };
  Label1 = MakeLabel(this, mxContainer2, "Label1", "Selected Process Information", TRect::Bounds(24, 5, 180, 14),
                     {fsBold});

  // Each row points at the two form fields it fills, so one loop creates all eight title and value
  // pairs and stores them where ShowProcessInfo finds them.
  struct Row {
    TLabel** title;
    const char* titleName;
    const char* caption;
    TRect bounds;
    TLabel** value;
    const char* valueName;
    int valueTop;
  };
  // Each title's left plus width gives 116, e.g. Flags 86 + 30 and Parent Process ID 7 + 109; each
  // value box sits one pixel below its title, with rows 26 or 27 apart.
  const Row rows[] = {
      {&Flagslbl, "Flagslbl", "Flags", TRect::Bounds(86, 40, 30, 14), &TheFlags, "TheFlags", 41},
      {&ucountlbl, "ucountlbl", "Usage Count", TRect::Bounds(38, 66, 78, 14), &Thecount, "Thecount", 67},
      {&procidlbl, "procidlbl", "Process ID", TRect::Bounds(52, 93, 64, 14), &TheProcID, "TheProcID", 94},
      {&heaplbl, "heaplbl", "Default Heap ID", TRect::Bounds(18, 120, 98, 14), &TheHeapId, "TheHeapId", 121},
      {&modlbl, "modlbl", "Module ID", TRect::Bounds(53, 146, 63, 14), &TheModID, "TheModID", 147},
      {&threadlbl, "threadlbl", "Thread Count", TRect::Bounds(32, 173, 84, 14), &TheThreads, "TheThreads", 174},
      {&parentlbl, "parentlbl", "Parent Process ID", TRect::Bounds(7, 200, 109, 14), &Theparent, "Theparent", 201},
      {&priolbl, "priolbl", "Base Priority", TRect::Bounds(39, 227, 77, 14), &ThePrio, "ThePrio", 228},
  };
  for (const Row& r : rows) {
    // Titles end at x = 116 whatever their width; values are fixed boxes.
    *r.title = MakeLabel(this, mxContainer2, r.titleName, r.caption, r.bounds, {fsBold});
    (*r.title)->SetAutoSize(true);
    (*r.title)->SetAlignment(taRightJustify);
    // Value boxes start at x 134 and are 73 wide, ending at 207 within the 222-wide details box;
    // they stay empty until ShowProcessInfo writes the numbers.
    TLabel* v = MakeLabel(this, mxContainer2, r.valueName, "", TRect::Bounds(134, r.valueTop, 73, 13), {fsBold});
    v->SetAutoSize(false);
    v->SetAlignment(taCenter);
    v->SetShowAccelChar(false);
    // Maroon on button-face sets the values apart from the titles, which keep the window-coloured
    // look from MakeLabel.
    v->Font()->SetColor(clMaroon);
    v->SetColor(clBtnFace);
    // A screen reader hears the title with the value.
    v->SetAccessibleName(r.caption);
    *r.value = v;
  }

  // Label2 is fixed at 334 to 484 and centred, so its text centres on x 409, the middle of the
  // logo box below (320 to 499).
  Label2 = MakeLabel(this, mxContainer1, "Label2", "Freeware Provided By", TRect::Bounds(334, 294, 150, 14),
                     {fsBold, fsItalic});
  Label2->SetAutoSize(false);
  Label2->SetAlignment(taCenter);

  Image1 = Make<TImage>(this, mxContainer1, "Image1", TRect::Bounds(320, 313, 179, 100));
  Image1->SetAutoSize(true);
  Image1->SetCursor(crHandPoint);
  Image1->SetTransparent(true);
  // Clicking the logo opens the same site as the Internet button.
  Image1->OnClick = [this](TObject* s) { Image1Click(s); };
  // The logo is loaded last, after the image's auto-size, transparency and cursor are set.
  LoadStoredLogo(Image1->Picture());
}
