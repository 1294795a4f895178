// The toolbar styler: scheme values, the style selector, the registry and
// its notices when controls or the styler go away, and theme following.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "draw/IToolBarStylerClient.h"
#include "draw/SystemFontName.h"
#include "draw/TAdvToolBarOfficeStyler.h"
#include "core/Exceptions.h"
#include "os/ThemeQuery.h"

namespace {

using V = TToolBarStylerValues;

// A control that records the notices it gets and runs a hook on each.
class TProbe : public TComponent, public IToolBarStylerClient {
 public:
  // Log is optional and not owned. When it is given, each notice appends this probe's Tag, so a
  // test can read the order in which controls were reached.
  explicit TProbe(std::vector<int>* Log = nullptr) : TComponent(nullptr), log_(Log) {}
  // The kind is recorded and the tag logged before the hook runs, so a hook that frees or
  // unregisters something acts only after this probe's own entry.
  void ToolBarStylerChanged(int Kind) override {
    kinds.push_back(Kind);
    if (log_) log_->push_back(Tag);
    if (OnNotice) OnNotice();
  }
  // The styler argument is ignored; only the number of release notices is kept.
  void ToolBarStylerReleased(TCustomAdvToolBarStyler*) override { ++released; }
  std::vector<int> kinds;
  int released = 0;
  std::function<void()> OnNotice;

 private:
  std::vector<int>* log_;
};

}  // namespace

TEST(ToolBarStyler, SchemesCarryTheirTellingValues) {
  struct Case { TToolBarStyle style; TColor color, colorTo, glow, captionText; int grip, width, code; };
  const Case cases[] = {
      {bsOffice2003Blue, 0xFDEADA, 0xE4AE88, 0xEEDBC8, clWhite, dsDots, 2, 0},
      {bsOffice2003Silver, 0xECE2E1, 0xB39698, 0xEDD4C0, clWhite, dsDots, 2, 1},
      {bsOffice2003Olive, 0xCFF0EA, 0x8CC0B1, 0xCFF0EA, clWhite, dsDots, 2, 2},
      {bsOffice2003Classic, clWhite, 0xC9D1D5, clWhite, clWhite, dsDots, 2, NoStyleCode},
      {bsOffice2007Luna, 0xEDD8C7, 0xF6E9D9, 0xEEDBC8, 0xAA6A3E, dsNone, 1, 4},
      {bsOffice2007Obsidian, 0xC5BBB4, 0xECECE5, 0xDFDED6, clWhite, dsNone, 1, 5},
      {bsWindowsXP, clBtnFace, clBtnFace, clWhite, clWhite, dsSingleLine, 2, 6},
      {bsWhidbeyStyle, 0xF5F9FA, 0xA8C0C0, clWhite, clWhite, dsDots, 2, 7},
      {bsOffice2007Silver, 0xE7DCD5, 0xF4F4EE, 0xF3F3F1, 0x595453, dsNone, 1, 9},
      {bsOfficeXP, clBtnFace, clBtnFace, clWhite, clWhite, dsSingleLine, 2, 6},
  };
  // Each case passes through bsCustom first. Setting the style the styler already has (Blue, the
  // default) does nothing, so without that step the Blue case would check nothing.
  for (const Case& k : cases) {
    TAdvToolBarOfficeStyler s(nullptr);
    s.SetStyle(bsCustom);
    s.SetStyle(k.style);
    SCOPED_TRACE(int(k.style));
    EXPECT_EQ(s.Color().Values().Color, k.color);
    EXPECT_EQ(s.Color().Values().ColorTo, k.colorTo);
    EXPECT_EQ(s.GlowButtonAppearance().Values().Normal.Color, k.glow);
    EXPECT_EQ(s.CaptionAppearance().Values().CaptionTextColor, k.captionText);
    EXPECT_EQ(s.Values().DragGripStyle, k.grip);
    EXPECT_EQ(s.Values().FloatingWindowBorderWidth, k.width);
    // The XP styles share code 6, Classic reports NoStyleCode, and Obsidian is the only dark
    // scheme in the table.
    EXPECT_EQ(s.StyleCode(), k.code);
    EXPECT_EQ(s.DarkScheme(), k.style == bsOffice2007Obsidian);
  }
}

// A new styler starts as Blue. Luna then sets some fields and leaves others, such as
// CaptionBorderColor, at whatever the previous scheme gave them.
TEST(ToolBarStyler, LunaKeepsWhatItDoesNotAssignAndCompactLooksDiffer) {
  TAdvToolBarOfficeStyler s(nullptr);
  EXPECT_EQ(s.Style(), bsOffice2003Blue);
  EXPECT_EQ(s.Color().Values().Color, 0xFDEADA);
  s.SetStyle(bsOffice2007Luna);
  EXPECT_EQ(s.Values().FloatingWindowBorderColor, 0xE3B28D);
  EXPECT_EQ(s.CaptionAppearance().Values().CaptionBorderColor, clHighlight);  // left from Blue
  EXPECT_EQ(s.CompactGlowButtonAppearance().Values().Hot.Color, 0xF7F7EF);
  EXPECT_EQ(s.CompactGlowButtonAppearance().Values().Normal.Color, 0xEEDBC8);
  s.SetStyle(bsOffice2003Blue);
  EXPECT_EQ(s.Values().BorderColor, 0xDFD2C5);  // the 2003 schemes leave the border
}

// A styler's glow looks start as a new glow appearance does; the schemes
// leave the disabled look so, which the buttons on its toolbars then show.
TEST(ToolBarStyler, GlowLooksStartFromTheGlowAppearanceDefaults) {
  // Five colour sets, in the field order of TStylerGlowValues. The base styler must hold exactly
  // these in both glow looks.
  const TStylerGlowValues defaults{
      {0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0xC0C0C0, ggVertical, ggVertical},
      {0xF5F0E1, 0xF9D2B2, 0xF5C8AD, 0xFFF8F4, 0xFF0000, ggRadial, ggRadial},
      {0xF5D8CA, 0xF9BDA0, 0xF5B49C, 0xFFDFDC, 0x800000, ggRadial, ggRadial},
      {0xF5D8CA, 0xF9BDA0, 0xF5B49C, 0xFFDFDC, 0xFF0000, ggRadial, ggVertical},
      {0xF2F2F2, 0xF2F2F2, 0xB6B6B6, 0xF2F2F2, 0x808080, ggRadial, ggRadial}};
  TCustomAdvToolBarStyler fallback(nullptr);
  EXPECT_EQ(fallback.GlowButtonAppearance().Values(), defaults);
  EXPECT_EQ(fallback.CompactGlowButtonAppearance().Values(), defaults);
  TAdvToolBarOfficeStyler s(nullptr);
  // Both a 2003 scheme and a 2007 scheme leave Disabled at the default.
  for (TToolBarStyle style : {bsOffice2003Blue, bsOffice2007Luna}) {
    s.SetStyle(style);
    EXPECT_EQ(s.GlowButtonAppearance().Values().Disabled, defaults.Disabled) << int(style);
    EXPECT_EQ(s.CompactGlowButtonAppearance().Values().Disabled, defaults.Disabled) << int(style);
  }
}

TEST(ToolBarStyler, LunaAndObsidianReachIntoTheNestedLooks) {
  // Each row reads one nested field through a generic lambda, so a single table can cover looks of
  // different types. GradientMirrorHot is cast to TColor so that every row compares the same type.
  struct Row { const char* name; std::function<TColor(TAdvToolBarOfficeStyler&)> read; TColor luna, obsidian; };
  const Row rows[] = {
      {"Tab.TextColorSelected", [](auto& s) { return s.TabAppearance().Values().TextColorSelected; }, 0x8B4215, clBlack},
      {"Tab.ColorMirrorHotTo", [](auto& s) { return s.TabAppearance().Values().ColorMirrorHotTo; }, 0xA3D3E1, 0x18AEED},
      {"Tab.GradientMirrorHot", [](auto& s) { return TColor(s.TabAppearance().Values().GradientMirrorHot); }, ggVertical, ggRadial},
      {"Tab.BackGround.ColorTo", [](auto& s) { return s.TabAppearance().BackGround().Values().ColorTo; }, clNone, 0x3A3A3A},
      {"Group.ColorMirrorTo", [](auto& s) { return s.GroupAppearance().Values().ColorMirrorTo; }, 0xA5E1E9, 0x18AEED},
      {"Group.Tab.BorderColorHot", [](auto& s) { return s.GroupAppearance().TabAppearance().Values().BorderColorHot; }, 0xA0BFCC, 0x969C9E},
      {"Group.Page.Color", [](auto& s) { return s.GroupAppearance().PageAppearance().Values().Color; }, 0xD6F2FE, 0xECF8FD},
      {"Group.ToolBar.ColorHot.ColorTo", [](auto& s) { return s.GroupAppearance().ToolBarAppearance().ColorHot().Values().ColorTo; }, 0xFDFBFA, 0xFDFBFA},
      {"Group.Caption.CaptionColorHotTo", [](auto& s) { return s.GroupAppearance().CaptionAppearance().Values().CaptionColorHotTo; }, 0xFFEDD6, 0x6E6E6D},
      {"PagerCaption.ColorMirror", [](auto& s) { return s.PagerCaption().Values().ColorMirror; }, 0xECE1D8, 0x30302F},
      {"QAT.FullSizeBorderColor", [](auto& s) { return s.QATAppearance().Values().FullSizeBorderColor; }, 0xCDA17E, 0xCECCCB},
      {"Compact.Down.BorderColor", [](auto& s) { return s.CompactGlowButtonAppearance().Values().Down.BorderColor; }, 0xB7A38E, 0x45667B},
      {"RightHandleColorDownTo", [](auto& s) { return s.Values().RightHandleColorDownTo; }, 0x7CDAF7, 0x7CDAF7},
  };
  TAdvToolBarOfficeStyler luna(nullptr), obsidian(nullptr);
  luna.SetStyle(bsOffice2007Luna);
  obsidian.SetStyle(bsOffice2007Obsidian);
  for (const Row& r : rows) {
    EXPECT_EQ(r.read(luna), r.luna) << r.name;
    EXPECT_EQ(r.read(obsidian), r.obsidian) << r.name;
  }
  // Only Obsidian sets the tab band's direction.
  EXPECT_EQ(luna.TabAppearance().BackGround().Values().Direction, gdHorizontal);
  EXPECT_EQ(obsidian.TabAppearance().BackGround().Values().Direction, gdVertical);
}

TEST(ToolBarStyler, CustomKeepsTheColoursAndHandsNoCodeAndTheXPStylesAgree) {
  TAdvToolBarOfficeStyler s(nullptr);
  s.SetStyle(bsOffice2007Luna);
  // Switching to bsCustom keeps the colours the previous scheme set (Luna's Color below) and
  // reports no style code.
  s.SetStyle(bsCustom);
  EXPECT_EQ(s.Color().Values().Color, 0xEDD8C7);
  EXPECT_EQ(s.StyleCode(), NoStyleCode);
  TAdvToolBarOfficeStyler windows(nullptr), office(nullptr);
  windows.SetStyle(bsWindowsXP);
  office.SetStyle(bsOfficeXP);
  // The XP styles must give the same glow, tab and button looks, even though bsWindowsXP also sets
  // a bevel and turns the rounded outline off.
  EXPECT_EQ(windows.Values().BevelKind, 2);
  EXPECT_FALSE(windows.Values().RoundedOutline);
  EXPECT_EQ(windows.GlowButtonAppearance().Values(), office.GlowButtonAppearance().Values());
  EXPECT_EQ(windows.TabAppearance().Values(), office.TabAppearance().Values());
  EXPECT_EQ(windows.ButtonAppearance().Values(), office.ButtonAppearance().Values());
  EXPECT_EQ(office.StyleCode(), 6);
}

// A field changed by hand survives a second SetStyle with the same style, and no notice is sent.
// Switching away and back reapplies the scheme and sends tcColors.
TEST(ToolBarStyler, SettingTheStyleAlreadySetDoesNothing) {
  TAdvToolBarOfficeStyler s(nullptr);
  s.SetStyle(bsOffice2007Luna);
  TProbe probe;
  s.AddControl(&probe);
  s.Color().Set(&TGradientBackgroundValues::Color, clRed);
  // The hand edit's own notice is cleared so the check below sees only what SetStyle sends.
  probe.kinds.clear();
  s.SetStyle(bsOffice2007Luna);
  EXPECT_TRUE(probe.kinds.empty());
  EXPECT_EQ(s.Color().Values().Color, clRed);
  s.SetStyle(bsOffice2007Obsidian);
  s.SetStyle(bsOffice2007Luna);
  EXPECT_EQ(s.Color().Values().Color, 0xEDD8C7);
  EXPECT_EQ(probe.kinds.back(), tcColors);
}

TEST(ToolBarStyler, ApplyStyleCodeIgnoresCodesOutsideTheStyles) {
  TAdvToolBarOfficeStyler s(nullptr);
  s.ApplyStyleCode(4);
  EXPECT_EQ(s.Style(), bsOffice2007Luna);
  // Code 4 selects Luna. A negative code, ToolBarStyleCount itself, or anything larger leaves the
  // style as it was and does not throw.
  for (int code : {-1, ToolBarStyleCount, 200}) {
    s.ApplyStyleCode(code);
    EXPECT_EQ(s.Style(), bsOffice2007Luna) << code;
  }
}

// Each setter reports its own kind. Both the group's page look and the tab band's background
// report tcPager, and setting the tab band's Steps reports even when the value is unchanged.
TEST(ToolBarStyler, ChangesReachControlsWithTheirKind) {
  TCustomAdvToolBarStyler s(nullptr);
  TProbe probe;
  s.AddControl(&probe);
  s.SetValue(&V::DragGripStyle, dsNone);
  s.SetValue(&V::DragGripStyle, dsNone);  // unchanged: no notice
  s.SetValue(&V::BackGroundDisplay, bdStretch);
  s.ContainerAppearance().Set(&TContainerAppearanceValues::Line3D, false);
  s.GroupAppearance().PageAppearance().Set(&TVistaBackgroundValues::Color, clRed);
  s.PagerCaption().Set(&TVistaTextBackgroundValues::TextColor, clRed);
  // Only Color is given; the other fields of the set take their value-initialised defaults.
  s.GlowButtonAppearance().Set(&TStylerGlowValues::Hot, TStylerGlowSet{.Color = clRed});
  s.TabAppearance().BackGround().Set(&TGradientBackgroundValues::Steps, 64);  // reported even unchanged
  s.QATAppearance().Set(&TQATAppearanceValues::Color, clRed);
  // Clearing the linked menu styler sends tcMenuStyler and falls back to the internal styler
  // checked below.
  s.SetAdvMenuStyler(nullptr);
  EXPECT_EQ(probe.kinds, (std::vector<int>{tcDragGrip, tcBackground, tcContainer, tcPager, tcPagerCaption,
                                           tcGlowButtons, tcPager, tcQAT, tcMenuStyler}));
  EXPECT_EQ(s.CurrentMenuStyler()->Name(), "InternalMenuStyler");
}

// Probe a frees b and probe c unregisters itself. The walk must not reach the freed b, and c still
// records this notice because it leaves only inside its own call.
TEST(ToolBarStyler, NoticeSkipsControlsFreedOrUnregisteredDuringTheWalk) {
  TCustomAdvToolBarStyler s(nullptr);
  std::vector<int> order;
  auto a = std::make_unique<TProbe>(&order);
  auto b = std::make_unique<TProbe>(&order);
  auto c = std::make_unique<TProbe>(&order);
  // The tags tell the probes apart in the shared order log.
  a->Tag = 1, b->Tag = 2, c->Tag = 3;
  s.AddControl(a.get());
  s.AddControl(b.get());
  s.AddControl(c.get());
  // The first frees the second; the third unregisters itself.
  a->OnNotice = [&] { b.reset(); };
  c->OnNotice = [&] { s.RemoveControl(c.get()); };
  s.NotifyControls(tcColors);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  // A second walk reaches only a, since b is gone and c has left, which leaves a count of 1.
  order.clear();
  s.NotifyControls(tcColors);
  EXPECT_EQ(order, (std::vector<int>{1}));
  EXPECT_EQ(s.ControlCount(), 1);
}

// A control unregisters from its destructor, after it started reading as
// gone: the registry still finds it there.
TEST(ToolBarStyler, AControlGoingAwayUnregistersFromItsDestructor) {
  // The destructor marks the component as being destroyed before it unregisters. A count of 0
  // afterwards shows the registry still matches and removes a control in that state.
  TCustomAdvToolBarStyler s(nullptr);
  struct TLeaving : TProbe {
    TCustomAdvToolBarStyler& Styler;
    int& CountAfter;
    TLeaving(TCustomAdvToolBarStyler& S, int& C) : Styler(S), CountAfter(C) {}
    ~TLeaving() override {
      Destroying();
      Styler.RemoveControl(this);
      CountAfter = Styler.ControlCount();
    }
  };
  // -1 cannot be a count, so the check fails if the destructor never ran.
  int countAfter = -1;
  auto leaving = std::make_unique<TLeaving>(s, countAfter);
  s.AddControl(leaving.get());
  leaving.reset();
  EXPECT_EQ(countAfter, 0);
}

TEST(ToolBarStyler, NoticeStillReachesTheControlsAfterOneThatUnregistersItself) {
  TCustomAdvToolBarStyler s(nullptr);
  std::vector<int> order;
  TProbe a(&order), b(&order), c(&order);
  a.Tag = 1, b.Tag = 2, c.Tag = 3;
  for (TProbe* p : {&a, &b, &c}) s.AddControl(p);
  // a removes itself during its own notice. b and c must still be reached, so the removal must not
  // make the walk skip the next control.
  a.OnNotice = [&] { s.RemoveControl(&a); };
  s.NotifyControls(tcColors);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// a's hook destroys the styler in the middle of the walk. The walk must then stop, so b gets no
// change notice, and destroying the styler sends each control one release notice.
TEST(ToolBarStyler, NoticeStopsWhenAControlFreesTheStyler) {
  auto s = std::make_unique<TCustomAdvToolBarStyler>(nullptr);
  TProbe a, b;
  s->AddControl(&a);
  s->AddControl(&b);
  a.OnNotice = [&] { s.reset(); };
  // The pointer is taken before the call because s is emptied inside it.
  auto* raw = s.get();
  raw->NotifyControls(tcColors);
  EXPECT_TRUE(b.kinds.empty());
  EXPECT_EQ(a.released, 1);
  EXPECT_EQ(b.released, 1);
}

TEST(ToolBarStyler, FreeingEitherSideFirstLeavesNoDanglingReference) {
  {
    TCustomAdvToolBarStyler s(nullptr);
    auto control = std::make_unique<TProbe>();
    s.AddControl(control.get());
    // Freeing the control first must unregister it, so the count drops to 0 and the later notice
    // has nobody to reach.
    control.reset();
    EXPECT_EQ(s.ControlCount(), 0);
    s.NotifyControls(tcColors);
  }
  // In the reverse order the control outlives the styler and must get exactly one release notice
  // when the styler's scope ends.
  TProbe control;
  {
    TCustomAdvToolBarStyler s(nullptr);
    s.AddControl(&control);
  }
  EXPECT_EQ(control.released, 1);
}

// With AutoThemeAdapt on, EndLoading picks the scheme from the desktop theme's colour name. The
// match is case-sensitive: "metallic" falls to Classic, as an unthemed desktop does.
TEST(ToolBarStyler, ThemeFollowingPicksTheSchemeOfTheDesktopTheme) {
  struct Case { const char* colorName; bool themed; TToolBarStyle expected; };
  const Case cases[] = {
      {"", false, bsOffice2003Classic},
      {"NormalColor", true, bsOffice2003Blue},
      {"HomeStead", true, bsOffice2003Olive},
      {"Metallic", true, bsOffice2003Silver},
      {"metallic", true, bsOffice2003Classic},
  };
  for (const Case& k : cases) {
    if (k.themed) SetThemeOverride(TThemeName{"Luna.msstyles", k.colorName, "NormalSize"});
    TAdvToolBarOfficeStyler s(nullptr);
    // Starting from Luna, which is none of the expected results, makes every pick visible.
    s.SetStyle(bsOffice2007Luna);
    s.AutoThemeAdapt = true;
    s.BeginLoading();
    s.EndLoading();
    EXPECT_EQ(s.Style(), k.expected) << k.colorName;
    // The override is cleared after each case so it cannot leak into the next case or other tests.
    SetThemeOverride(std::nullopt);
  }
  // AutoThemeAdapt is left at its default here, and loading keeps the default Blue.
  TAdvToolBarOfficeStyler off(nullptr);
  off.BeginLoading();
  off.EndLoading();
  EXPECT_EQ(off.Style(), bsOffice2003Blue);
}

// Assign copies the shared looks and border width (Obsidian's 1, not Blue's 2) and the menu
// settings. It leaves the linked menu styler, the style and the glow look as they were.
TEST(ToolBarStyler, CopyingTakesTheSharedLooksAndLeavesTheRest) {
  TAdvToolBarOfficeStyler from(nullptr), to(nullptr);
  from.SetStyle(bsOffice2007Obsidian);
  TCustomAdvMenuStyler menus(nullptr);
  menus.MenuBorderColor = clRed;
  from.SetAdvMenuStyler(&menus);
  to.Assign(&from);
  EXPECT_EQ(to.Color().Values(), from.Color().Values());
  EXPECT_EQ(to.CaptionAppearance().Values(), from.CaptionAppearance().Values());
  EXPECT_EQ(to.Values().FloatingWindowBorderWidth, 1);
  // The target links no menu styler, yet its current one carries the copied red border.
  EXPECT_EQ(to.CurrentMenuStyler()->MenuBorderColor, clRed);
  EXPECT_EQ(to.AdvMenuStyler(), nullptr);
  EXPECT_EQ(to.Style(), bsOffice2003Blue);
  EXPECT_EQ(to.GlowButtonAppearance().Values().Normal.Color, 0xEEDBC8);  // not copied
  TFont font;
  // A source that is not a toolbar styler raises EConvertError.
  EXPECT_THROW(to.Assign(&font), EConvertError);
}

TEST(ToolBarStyler, SettingTheCaptionLookTellsOnlyOfItsHotEnds) {
  TCustomAdvToolBarStyler s(nullptr);
  TProbe probe;
  s.AddControl(&probe);
  TCaptionAppearance look;
  look.Set(&TCaptionAppearanceValues::CaptionColor, clRed);
  // A copied look is stored, but a change to CaptionColor alone sends no notice.
  s.SetCaptionAppearance(look);
  EXPECT_EQ(s.CaptionAppearance().Values().CaptionColor, clRed);
  EXPECT_TRUE(probe.kinds.empty());
  // The look still carries the red CaptionColor, so this second call differs only in the hot text
  // colour, and that sends one tcColors.
  look.Set(&TCaptionAppearanceValues::CaptionTextColorHot, clBlue);
  s.SetCaptionAppearance(look);
  EXPECT_EQ(probe.kinds, std::vector<int>{tcColors});
}

TEST(ToolBarStyler, AMenuStylerFreedFirstIsDropped) {
  TCustomAdvToolBarStyler s(nullptr);
  TProbe probe;
  s.AddControl(&probe);
  {
    TCustomAdvMenuStyler menus(nullptr);
    s.SetAdvMenuStyler(&menus);
    EXPECT_EQ(s.CurrentMenuStyler(), &menus);
  }
  // Destroying a linked menu styler makes the toolbar styler drop it and fall back to the internal
  // one.
  EXPECT_EQ(s.AdvMenuStyler(), nullptr);
  EXPECT_EQ(s.CurrentMenuStyler()->Name(), "InternalMenuStyler");
  // One notice comes from linking the menu styler and one from dropping it.
  EXPECT_EQ(probe.kinds, (std::vector<int>{tcMenuStyler, tcMenuStyler}));
}

// A tab's hot border is a plain field; a look's font rule, switched on,
// renames its font at once; neither tells the controls.
TEST(ToolBarStyler, QuietFieldsOfTheLooksTellNobody) {
  TCustomAdvToolBarStyler s(nullptr);
  TProbe probe;
  s.AddControl(&probe);
  s.TabAppearance().Set(&TCustomTabAppearanceValues::BorderColorHot, clRed);
  s.GroupAppearance().TabAppearance().Set(&TCustomTabAppearanceValues::BorderColorHot, clRed);
  EXPECT_EQ(s.TabAppearance().Values().BorderColorHot, clRed);

  // The font rule is switched off first so that the Arial name sticks; switching it back on must
  // rename the font at once and send nothing.
  s.PagerCaption().Set(&TVistaTextBackgroundValues::SystemFont, false);
  s.PagerCaption().Font().SetName("Arial");
  s.GroupAppearance().Set(&TGroupAppearanceValues::SystemFont, false);
  s.GroupAppearance().Font().SetName("Arial");
  s.PagerCaption().Set(&TVistaTextBackgroundValues::SystemFont, true);
  s.GroupAppearance().Set(&TGroupAppearanceValues::SystemFont, true);
  EXPECT_EQ(s.PagerCaption().Font().Name(), SystemFontName());
  EXPECT_EQ(s.GroupAppearance().Font().Name(), SystemFontName());
  EXPECT_TRUE(probe.kinds.empty()) << probe.kinds.size() << " notices";

  // BorderColor shows that the silence is particular to BorderColorHot, not to tab looks in
  // general.
  s.TabAppearance().Set(&TCustomTabAppearanceValues::BorderColor, clRed);
  EXPECT_EQ(probe.kinds, std::vector<int>{tcPager}) << "other tab colours tell";
}

// Pictures and fonts are set by copy; each tells its kind, the grip
// picture nothing, and the styler's font rule renames both its fonts.
TEST(ToolBarStyler, PicturesAndFontsAreCopiedAndTellTheirKind) {
  TCustomAdvToolBarStyler s(nullptr);
  TProbe probe;
  s.AddControl(&probe);
  TBitmap picture(4, 3);
  TFont font;
  font.SetName("Arial");
  // Each case lists exactly the notice kinds its setter must send; an empty list means the setter
  // must be silent.
  const struct {
    const char* Name;
    std::function<void()> Set;
    std::vector<int> Kinds;
  } cases[] = {
      {"background", [&] { s.SetBackGround(picture); }, {tcBackground}},
      {"right handle", [&] { s.SetRightHandleImage(picture); }, {tcColors}},
      {"drag grip", [&] { s.SetDragGripImage(picture); }, {}},
      {"font", [&] { s.SetFont(font); }, {tcBackground}},
      {"caption font", [&] { s.SetCaptionFont(font); }, {tcColors}},
      {"font rule", [&] { s.SetSystemFont(true); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Clearing before each case keeps one case's notices out of the next.
    probe.kinds.clear();
    c.Set();
    EXPECT_EQ(probe.kinds, c.Kinds);
  }
  EXPECT_EQ(s.BackGround().Width(), 4);
  EXPECT_EQ(s.DragGripImage().Height(), 3);
  // Resizing the source after it was set shows the styler keeps its own copy of the picture.
  picture.SetSize(9, 9);
  EXPECT_EQ(s.BackGround().Width(), 4) << "a copy, not a reference";
  EXPECT_EQ(s.Font().Name(), SystemFontName()) << "renamed by the rule";
  EXPECT_EQ(s.CaptionFont().Name(), SystemFontName());
  // With the rule off, SetFont keeps the given name.
  s.SetSystemFont(false);
  s.SetFont(font);
  EXPECT_EQ(s.Font().Name(), "Arial") << "the rule off leaves the font";
}
