// The main window's controller with scripted processes: list building,
// the details shown for a selection, the Kill button's state, killing,
// and the shell opens.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>

#include "MainWindow.h"
#include "TdlgMain.h"
#include "desktop/HeadlessDesktop.h"
#include "os/TFakeProcessSnapshotService.h"
#include "os/TFakeProcessTermination.h"
#include "os/TFakeBeepService.h"
#include "os/TFakeShell.h"
#include "pager/TAdvPage.h"
#include "pager/TAdvToolBar.h"
#include "keytip/TShortCutHintWindow.h"
#include "Resources.h"
#include "core/TStream.h"
#include "graphics/TBitmap.h"
#include "procObject.h"
#include "appmenu/TAdvPreviewMenu.h"
#include "appmenu/TAdvPreviewMenuPanel.h"
#include "appmenu/TAdvShapeButton.h"
#include "appmenu/TPreviewMenuWindow.h"
#include "hint/TAdvHintInfo.h"
#include "hint/TAdvOfficeHint.h"
#include "hint/TAdvOfficeHintWindow.h"
#include "pager/TAdvToolBarPager.h"
#include "statusbar/TAdvOfficeStatusBar.h"
#include "glowbutton/TAdvGlowButton.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "container/TmxContainer.h"
#include "Wine.h"

namespace {

// The window on a screen of twice the density.
struct DenseMainWindow : MainWindow {
  DenseMainWindow() : MainWindow(2) {}

  TBitmap& Buffer(const TWinControl* Window) {
    desk.Paint();
    TBitmap* buffer = desk.App().Windows().BackBuffer(Window);
    EXPECT_TRUE(buffer);
    return *buffer;
  }
  // The device pixels of a control's client rectangle R on its window.
  TRect DeviceRect(const TControl* Control, const TRect& R) {
    const TPoint at = Control->ClientToScreen(R.TopLeft()) - form->ClientOrigin();
    return Buffer(form).DeviceRect(TRect::Bounds(at.X, at.Y, R.Width(), R.Height()));
  }
  static TColor DevicePixel(TBitmap& B, int X, int Y) { return FromQuad(B.ScanLine(Y)[X]); }
  static TColor FromQuad(uint32_t P) { return RGB((P >> 16) & 0xFF, (P >> 8) & 0xFF, P & 0xFF); }
  // How many 2 x 2 device blocks of R are not of one colour: none in a
  // 96-dpi image stretched to twice its size.
  int DetailedBlocks(const TRect& R) {
    TBitmap& b = Buffer(form);
    int detailed = 0;
    for (int y = R.Top; y + 1 < R.Bottom; y += 2)
      for (int x = R.Left; x + 1 < R.Right; x += 2) {
        const uint32_t* top = b.ScanLine(y);
        const uint32_t* bottom = b.ScanLine(y + 1);
        const uint32_t c = top[x] & 0xFFFFFFu;
        detailed += (top[x + 1] & 0xFFFFFFu) != c || (bottom[x] & 0xFFFFFFu) != c || (bottom[x + 1] & 0xFFFFFFu) != c;
      }
    return detailed;
  }
};

}  // namespace

TEST(ItemText, TakesTheFileNamePartOfAnyKindOfName) {
  struct Case { const char* exe; const char* item; };
  const Case cases[] = {
      {"C:\\Windows\\System32\\notepad.exe", "notepad.exe"},
      {"C:notepad.exe", "notepad.exe"},
      {"notepad.exe", "notepad.exe"},
      {"/usr/bin/bash", "bash"},
      {"/init", "init"},
      {"kworker/0:1H", "kworker/0:1H"},
      {"(sd-pam)", "(sd-pam)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TdlgMain::ItemText(Entry(1, c.exe)), c.item) << c.exe;
}

TEST(ItemText, ANameWithoutTerminatorStopsAtTheFieldsEnd) {
  TProcessEntry32 e = Entry(1, "");
  std::memset(e.szExeFile, 'x', sizeof e.szExeFile);
  EXPECT_EQ(TdlgMain::ItemText(e), std::string(260, 'x'));
}

TEST_F(MainWindow, ShowingFillsTheListInSnapshotOrderWithOneRecordEach) {
  Open();
  EXPECT_EQ(Items(), (std::vector<std::string>{"init", "svchost.exe", "svchost.exe", "big"}));
  EXPECT_EQ(procObject::LiveCount(), 4);
  EXPECT_EQ(List()->ItemIndex(), -1);
  EXPECT_FALSE(form->gbtnKillProcess->Enabled());
  EXPECT_EQ(form->TheProcID->Caption(), "");
  EXPECT_EQ(snapshots.SnapshotsOpen(), 0);
  auto* info = desk.Host().Info(form->HostWindow());
  EXPECT_EQ(info->Title, "Morvane");
  EXPECT_EQ(form->Caption(), "");
}

TEST_F(MainWindow, EveryRebuildFreesTheOldRecordsFirstAndLeavesNoSelection) {
  Open();
  Select(1);
  snapshots.Entries.pop_back();
  desk.Click(form->gbtnRefreshList);
  EXPECT_EQ(procObject::LiveCount(), 3);
  EXPECT_EQ(List()->ItemIndex(), -1);
  desk.Click(form->gbtnRefreshList);
  EXPECT_EQ(procObject::LiveCount(), List()->Count());
  EXPECT_EQ(snapshots.SnapshotsTaken(), 3);
  EXPECT_EQ(snapshots.SnapshotsOpen(), 0);
}

TEST_F(MainWindow, AWalkThatFailsPartWayKeepsWhatItListedAndSaysSo) {
  snapshots.ThrowAtRecord = 2;
  Open();
  EXPECT_EQ(Items(), (std::vector<std::string>{"init", "svchost.exe"}));
  ASSERT_EQ(desk.Messages().size(), 1u);
  EXPECT_EQ(desk.Messages()[0].Text, "Massive Failure ... Contact Technical Support!");
  EXPECT_EQ(desk.Messages()[0].Caption, "Morvane");
  EXPECT_EQ(snapshots.SnapshotsOpen(), 0);
  EXPECT_EQ(procObject::LiveCount(), 2);
}

TEST_F(MainWindow, NoSnapshotOrNoFirstRecordGivesAnEmptyListSilently) {
  for (bool noSnapshot : {true, false}) {
    snapshots.NoSnapshot = noSnapshot;
    snapshots.FailFirst = !noSnapshot;
    Open();
    EXPECT_EQ(List()->Count(), 0);
    EXPECT_TRUE(desk.Messages().empty());
    EXPECT_EQ(snapshots.SnapshotsOpen(), 0);
    delete form;
  }
}

TEST_F(MainWindow, SelectingShowsTheRecordTheSameByMouseAndByKeyboard) {
  Open();
  Select(2);
  std::vector<std::string> byMouse = {form->AdvOfficeStatusBar1->Panels(1).Text(), form->TheProcID->Caption(),
                                      form->ThePrio->Caption(), form->TheThreads->Caption(),
                                      form->Theparent->Caption(), form->TheFlags->Caption()};
  EXPECT_EQ(byMouse, (std::vector<std::string>{"svchost.exe", "43", "-2", "3", "1", "0"}));
  Select(0);
  desk.Key(VK_DOWN);
  desk.Key(VK_DOWN);
  std::vector<std::string> byKeys = {form->AdvOfficeStatusBar1->Panels(1).Text(), form->TheProcID->Caption(),
                                     form->ThePrio->Caption(), form->TheThreads->Caption(),
                                     form->Theparent->Caption(), form->TheFlags->Caption()};
  EXPECT_EQ(byKeys, byMouse);
  EXPECT_TRUE(form->gbtnKillProcess->Enabled());
  desk.Key(VK_DOWN);
  EXPECT_EQ(form->TheProcID->Caption(), "2147483648");
}

// A program named right-to-left override + "gnp.exe" would read
// "exe.png": the list, the status panel and a screen reader show the
// override written out; the record keeps the name's bytes.
TEST_F(MainWindow, ANameThatWouldReorderItselfIsShownWrittenOutAndKeptAsGiven) {
  const char raw[] = "/tmp/\xE2\x80\xAEgnp.exe";
  snapshots.Entries.push_back(Entry(77, raw));
  Open();
  Select(4);
  const std::string shown = "<U+202E>gnp.exe";
  EXPECT_EQ(List()->Items()->Strings(4), shown);
  EXPECT_EQ(desk.Host().AccessibleTree()->Name(TAccessibleNode(List(), 4)), shown);
  const TAdvOfficeStatusPanel& panel = form->AdvOfficeStatusBar1->Panels(1);
  EXPECT_EQ(panel.Text(), shown);
  // Plain text: neither the escape nor a name's own "<" or "&" is markup.
  EXPECT_EQ(panel.Style(), psText);
  EXPECT_STREQ(static_cast<procObject*>(List()->Items()->Objects(4))->Entry.szExeFile, raw);
}

TEST_F(MainWindow, KillEndsTheSelectedProcessAtOnceAndRebuilds) {
  Open();
  Select(1);
  snapshots.Entries.erase(snapshots.Entries.begin() + 1);
  desk.Click(form->gbtnKillProcess);
  EXPECT_EQ(termination.Terminated, (std::vector<uint32_t>{42}));
  // The rebuild waits for the process to have ended.
  using K = TFakeProcessTermination::TCallKind;
  EXPECT_EQ(termination.Calls, (std::vector<TFakeProcessTermination::TCall>{
                                   {K::Open, 42, 1}, {K::Terminate, 42, 1}, {K::Wait, 42, 1}, {K::Close, 42, 1}}));
  EXPECT_EQ(termination.OpenHandles(), 0);
  EXPECT_TRUE(desk.Messages().empty());
  EXPECT_EQ(Items(), (std::vector<std::string>{"init", "svchost.exe", "big"}));
  // The button stays on, the details keep the killed process.
  EXPECT_EQ(List()->ItemIndex(), -1);
  EXPECT_TRUE(form->gbtnKillProcess->Enabled());
  EXPECT_EQ(form->TheProcID->Caption(), "42");
  EXPECT_EQ(form->AdvOfficeStatusBar1->Panels(1).Text(), "svchost.exe");
  // Pressed again with nothing selected it only rebuilds.
  desk.Click(form->gbtnKillProcess);
  EXPECT_EQ(termination.Terminated.size(), 1u);
  EXPECT_EQ(snapshots.SnapshotsTaken(), 3);
}

// Narrowed below the room of both toolbars, the Actions toolbar stands as
// its face; the face opens the window under it with the toolbar's buttons
// in their places, and Kill there ends the selected process: clicked, or
// from the keys (Alt and W reach the face, Enter opens the window with the
// focus on Kill, first in the tab order, and Enter pushes it).
TEST_F(MainWindow, NarrowedTheActionsFaceOpensTheWindowWhoseKillEndsTheSelectedProcess) {
  for (bool keys : {false, true}) {
    SCOPED_TRACE(keys ? "keys" : "mouse");
    termination.Terminated.clear();
    Open();
    form->SetBounds(form->Left(), form->Top(), 400, form->Height());
    desk.Paint();
    Select(1);
    TAdvToolBar* actions = form->AdvToolBar1;
    const TPoint kill = actions->ClientToScreen({0, 69}) + TPoint{90 + 40, 5 + 22};
    if (keys) {
      desk.Host().PressKey(VK_MENU);
      desk.Host().ReleaseKey(VK_MENU);
      desk.Advance(50);
      desk.Type('w');
      desk.Key(VK_RETURN);
      desk.Paint();
      desk.Key(VK_RETURN);
    } else {
      desk.Click(actions, {22, 30});
      desk.Paint();
      desk.Host().MoveMouse(kill);
      desk.Press();
      desk.Release();
    }
    desk.Paint();
    EXPECT_EQ(termination.Terminated, (std::vector<uint32_t>{42}));
    EXPECT_EQ(desk.App().Windows().ActiveForm(), form) << "the window closed";
  }
}

TEST_F(MainWindow, ARefusedKillReportsItsErrorNumberAndStillRebuilds) {
  struct Case { bool atOpen; uint32_t error; };
  for (Case c : {Case{true, ESRCH}, Case{false, EPERM}}) {
    termination.RefuseOpen.reset();
    termination.RefuseTerminate.reset();
    (c.atOpen ? termination.RefuseOpen : termination.RefuseTerminate) = c.error;
    Open();
    desk.ClearMessages();
    Select(0);
    int before = snapshots.SnapshotsTaken();
    desk.Click(form->gbtnKillProcess);
    ASSERT_EQ(desk.Messages().size(), 1u);
    EXPECT_EQ(desk.Messages()[0].Text, "Failed:  Returned Error: " + std::to_string(c.error));
    EXPECT_EQ(desk.Messages()[0].Caption, "Morvane");
    EXPECT_EQ(snapshots.SnapshotsTaken(), before + 1);
    EXPECT_EQ(termination.OpenHandles(), 0);
    for (const auto& call : termination.Calls) EXPECT_NE(call.Kind, TFakeProcessTermination::TCallKind::Wait);
    delete form;
  }
}

TEST_F(MainWindow, AServiceRaisingAfterTheOpenStillGetsItsHandleClosed) {
  using K = TFakeProcessTermination::TCallKind;
  for (K raising : {K::Terminate, K::Wait}) {
    SCOPED_TRACE(raising == K::Terminate ? "terminate" : "wait");
    termination.Calls.clear();
    termination.RaiseIn = raising;
    Open();
    desk.ClearMessages();
    Select(0);
    int before = snapshots.SnapshotsTaken();
    desk.Click(form->gbtnKillProcess);
    EXPECT_EQ(termination.OpenHandles(), 0);
    ASSERT_FALSE(termination.Calls.empty());
    EXPECT_EQ(termination.Calls.back(), (TFakeProcessTermination::TCall{K::Close, 1, termination.Calls[0].Handle}));
    ASSERT_EQ(desk.Messages().size(), 1u);
    EXPECT_EQ(desk.Messages()[0].Text, "Failed:  Returned Error: 0");
    EXPECT_EQ(snapshots.SnapshotsTaken(), before + 1);
    delete form;
  }
}

TEST_F(MainWindow, ClickOnTheDetailsBackgroundSwitchesKillOffUntilTheNextSelection) {
  Open();
  Select(0);
  EXPECT_TRUE(form->gbtnKillProcess->Enabled());
  desk.Click(form->mxContainer2, {200, 255});
  EXPECT_FALSE(form->gbtnKillProcess->Enabled());
  desk.Click(form->TheFlags);  // a label is not the background
  EXPECT_FALSE(form->gbtnKillProcess->Enabled());
  desk.Click(form->gbtnRefreshList);
  EXPECT_FALSE(form->gbtnKillProcess->Enabled());
  Select(1);
  EXPECT_TRUE(form->gbtnKillProcess->Enabled());
}

TEST_F(MainWindow, HelpInternetAndLogoOpenThroughTheShell) {
  Open();
  desk.Click(form->gbtnHelp);
  desk.Click(form->gbtnInternet);
  desk.Click(form->Image1);
  std::vector<TFakeShell::TCall> expected = {
      {"open", "morvane.chm", "", "", SW_SHOWMAXIMIZED},
      {"open", "https://www.tolvaris.example/", "", "", SW_SHOWNORMAL},
      {"open", "https://www.tolvaris.example/", "", "", SW_SHOWNORMAL},
  };
  EXPECT_EQ(shell.Calls, expected);
}

TEST_F(MainWindow, CloseEndsTheProgram) {
  Open();
  desk.Click(form->AdvGlowButton4);
  EXPECT_TRUE(desk.App().Terminated());
}

TEST_F(MainWindow, ProcessesAndDetailsSitInBorderedContainersUnderTheLogo) {
  Open();
  // The list and the details fill their container inside its border.
  EXPECT_EQ(form->mxContainer1->BoundsRect(), TRect::Bounds(0, 133, 574, 556 - 133));
  TmxContainer* details = form->mxContainer2;
  EXPECT_EQ(desk.Pixel(details, 0, 100), ColorToRGB(clSkyBlue));
  EXPECT_EQ(desk.Pixel(details, 221, 100), ColorToRGB(clSkyBlue));
  EXPECT_EQ(desk.Pixel(details, 100, 0), ColorToRGB(clSkyBlue));
  EXPECT_EQ(desk.Pixel(details, 100, 265), ColorToRGB(clSkyBlue));
  EXPECT_EQ(desk.Pixel(details, 200, 255), ColorToRGB(clWindow));
  EXPECT_EQ(desk.Pixel(form->mxContainer1, 2, 2), ColorToRGB(clWindow));
  // The logo is the stored JPEG, at its own size.
  EXPECT_EQ(form->Image1->BoundsRect(), TRect::Bounds(320, 313, 179, 100));
  std::set<TColor> colours;
  for (int x = 0; x < 179; x += 7) colours.insert(desk.Pixel(form->Image1, x, 50));
  EXPECT_GT(colours.size(), 3u);
}

TEST_F(MainWindow, TheActionButtonsAreGlowButtonsAndKillLightsUpOnSelection) {
  Open();
  EXPECT_EQ(form->gbtnRefreshList->Caption(), "Refresh List");
  EXPECT_EQ(form->gbtnKillProcess->ImageIndex(), 1);
  EXPECT_EQ(form->AdvGlowButton4->Caption(), "Close");
  // Disabled: the upper half flat 0xF2F2F2 in a grey frame, the lower half
  // 0xB6B6B6 towards its sides, glowing 0xF2F2F2 up from its bottom middle.
  TAdvGlowButton* kill = form->gbtnKillProcess;
  EXPECT_EQ(desk.Pixel(kill, 40, 0), 0x808080);
  EXPECT_EQ(desk.Pixel(kill, 40, 2), 0xF2F2F2);
  EXPECT_EQ(desk.Pixel(kill, 78, 5), 0xF2F2F2);
  EXPECT_EQ(desk.Pixel(kill, 78, 24), 0xB6B6B6);
  EXPECT_GT(desk.Pixel(kill, 40, 43) & 0xFF, 0xE0);
  Select(0);
  // Enabled: the Luna face in its frame.
  EXPECT_EQ(desk.Pixel(kill, 40, 0), 0xE0B99B);
  EXPECT_NE(desk.Pixel(kill, 40, 2), 0xF2F2F2);
}

TEST_F(MainWindow, HintsShowAfterThePauseInTheOfficeWindowAndHideWhenTheMouseLeaves) {
  Open();
  auto shown = [&]() -> TAdvOfficeHintWindow* {
    auto* w = dynamic_cast<TAdvOfficeHintWindow*>(desk.App().Hints().HintWindow());
    return w && w->Showing() ? w : nullptr;
  };
  const TAdvOfficeHint& hint = *form->AdvOfficeHint1;
  const TRect tab = form->AdvToolBarPager1->TabRect(0);
  struct Case {
    const char* name;
    const TControl* control;
    TPoint at;
    bool shows, office;
    std::string title, notes;
  };
  const Case cases[] = {
      {"glow button", form->gbtnRefreshList, {40, 20}, true, false, "", "Refresh the process listing\r\n"},
      {"glow button on the other toolbar", form->gbtnInternet, {40, 20}, true, false, "", "Visit our web site\r\n"},
      {"application button", form->btnLogo, {27, 24}, true, true, "",
       "This utility program assumes you know what you're doing.   It will kill off a process without asking any "
       "questions!\r\n"},
      {"first status panel", form->AdvOfficeStatusBar1, {60, 9}, true, true, "Statusbar",
       "The Office 2007 style statusbar appears here.\r\n"},
      // The page sets no tab hint, and an empty tab hint shows none.
      {"tab", form->AdvToolBarPager1, TPoint{(tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2}, false, false, "", ""},
      {"second status panel", form->AdvOfficeStatusBar1, {220, 9}, false, false, "", ""},
      {"process list", form->ListBox1, {50, 50}, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desk.MoveTo(form->ListBox1, {60, 60});
    desk.Advance(3000);  // any hint hides and the short pause no longer applies
    desk.MoveTo(c.control, c.at);
    desk.Advance(desk.App().Hints().HintPause() - 10);
    EXPECT_EQ(shown(), nullptr);
    desk.Advance(10);
    ASSERT_EQ(shown() != nullptr, c.shows);
    if (!c.shows) continue;
    EXPECT_EQ(hint.OfficeLayout(), c.office);
    EXPECT_EQ(hint.CurrentHint()->Title, c.title);
    EXPECT_EQ(hint.CurrentHint()->NotesText(), c.notes);
    desk.MoveTo(form->ListBox1, {60, 60});
    EXPECT_EQ(shown(), nullptr);
  }

  // From one shown hint to the next control takes the short pause only.
  desk.MoveTo(form->gbtnRefreshList, {40, 20});
  desk.Advance(desk.App().Hints().HintPause());
  ASSERT_NE(shown(), nullptr);
  desk.MoveTo(form->gbtnKillProcess, {40, 20});
  desk.Advance(desk.App().Hints().HintShortPause());
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(hint.CurrentHint()->NotesText(), "Kill the selected process\r\n");
  EXPECT_EQ(hint.HintControl(), form->gbtnKillProcess);
}

// The logo's pictures at (3, 0) in the button, their magenta corners
// showing the pager's caption face behind them, at rest and under the mouse.
TEST_F(MainWindow, TheLogoLiesOnThePagersFaceAndLightsUpUnderTheMouse) {
  Open();
  TAdvShapeButton* logo = form->btnLogo;
  EXPECT_EQ(logo->Parent(), form->AdvToolBarPager1);
  EXPECT_EQ(logo->BoundsRect(), TRect::Bounds(7, 4, 55, 49));
  logo->SetVisible(false);
  desk.Paint();
  std::vector<TColor> pager;
  for (int y = 0; y < 49; ++y)
    for (int x = 0; x < 55; ++x) pager.push_back(desk.Pixel(form->AdvToolBarPager1, 7 + x, 4 + y));
  logo->SetVisible(true);
  desk.Paint();

  for (const char* resource : {"appbutton.bmp", "appbutton_hot.bmp"}) {
    SCOPED_TRACE(resource);
    const bool hot = std::string(resource) == "appbutton_hot.bmp";
    if (hot) {
      desk.MoveTo(logo, {27, 24});
      desk.Paint();
    }
    EXPECT_EQ(logo->IsHot(), hot);
    TBitmap picture;
    TMemoryStream bytes(FindResource(resource));
    picture.LoadFromStream(bytes);
    const TColor key = picture.Canvas()->Pixel(0, 47);
    int wrong = 0, pictureShowing = 0;
    for (int y = 0; y < 49; ++y)
      for (int x = 0; x < 55; ++x) {
        const bool inPicture = x >= 3 && x < 51 && y < 48;
        const TColor source = inPicture ? picture.Canvas()->Pixel(x - 3, y) : key;
        const TColor painted = desk.Pixel(logo, x, y);
        wrong += painted != (source == key ? pager[y * 55 + x] : source);
        pictureShowing += source != key;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(pictureShowing, 1000);
  }
}

// The control tree as the window's layout describes it: every control by
// name with its class, parent and bounds, the components without a place,
// and the tab orders.
TEST_F(MainWindow, TheControlTreeIsTheLayouts) {
  Open();
  struct Node {
    const char* name;
    const char* cls;
    const char* parent;
    TRect bounds;
    // Sized to its text in the run-time font: its top and its aligned
    // edge are the layout's.
    bool sized = false;
  };
  const Node tree[] = {
      {"AdvToolBarPager1", "TAdvToolBarPager", "", TRect::Bounds(0, 0, 574, 133)},
      {"AdvPage1", "TAdvPage", "AdvToolBarPager1", TRect::Bounds(4, 53, 566, 75)},
      {"AdvToolBar1", "TAdvToolBar", "AdvPage1", TRect::Bounds(3, 3, 348, 69)},
      {"gbtnRefreshList", "TAdvGlowButton", "AdvToolBar1", TRect::Bounds(5, 5, 81, 45)},
      {"gbtnKillProcess", "TAdvGlowButton", "AdvToolBar1", TRect::Bounds(90, 5, 81, 45)},
      {"gbtnHelp", "TAdvGlowButton", "AdvToolBar1", TRect::Bounds(175, 5, 81, 45)},
      {"AdvGlowButton4", "TAdvGlowButton", "AdvToolBar1", TRect::Bounds(260, 5, 81, 45)},
      {"AdvToolBar12", "TAdvToolBar", "AdvPage1", TRect::Bounds(354, 3, 197, 69)},
      {"gbtnInternet", "TAdvGlowButton", "AdvToolBar12", TRect::Bounds(2, 2, 193, 48)},
      {"btnLogo", "TAdvShapeButton", "AdvToolBarPager1", TRect::Bounds(7, 4, 55, 49)},
      {"AdvOfficeStatusBar1", "TAdvOfficeStatusBar", "", TRect::Bounds(0, 556, 574, 19)},
      {"mxContainer1", "TmxContainer", "", TRect::Bounds(0, 133, 574, 423)},
      {"Label6", "TLabel", "mxContainer1", TRect::Bounds(61, 6, 147, 14), true},
      {"ListBox1", "TListBox", "mxContainer1", TRect::Bounds(15, 24, 238, 379)},
      {"mxContainer2", "TmxContainer", "mxContainer1", TRect::Bounds(298, 10, 222, 266)},
      {"Label1", "TLabel", "mxContainer2", TRect::Bounds(24, 5, 180, 14), true},
      {"Flagslbl", "TLabel", "mxContainer2", TRect::Bounds(86, 40, 30, 14), true},
      {"ucountlbl", "TLabel", "mxContainer2", TRect::Bounds(38, 66, 78, 14), true},
      {"procidlbl", "TLabel", "mxContainer2", TRect::Bounds(52, 93, 64, 14), true},
      {"heaplbl", "TLabel", "mxContainer2", TRect::Bounds(18, 120, 98, 14), true},
      {"modlbl", "TLabel", "mxContainer2", TRect::Bounds(53, 146, 63, 14), true},
      {"threadlbl", "TLabel", "mxContainer2", TRect::Bounds(32, 173, 84, 14), true},
      {"parentlbl", "TLabel", "mxContainer2", TRect::Bounds(7, 200, 109, 14), true},
      {"priolbl", "TLabel", "mxContainer2", TRect::Bounds(39, 227, 77, 14), true},
      {"TheFlags", "TLabel", "mxContainer2", TRect::Bounds(134, 41, 73, 13)},
      {"Thecount", "TLabel", "mxContainer2", TRect::Bounds(134, 67, 73, 13)},
      {"TheProcID", "TLabel", "mxContainer2", TRect::Bounds(134, 94, 73, 13)},
      {"TheHeapId", "TLabel", "mxContainer2", TRect::Bounds(134, 121, 73, 13)},
      {"TheModID", "TLabel", "mxContainer2", TRect::Bounds(134, 147, 73, 13)},
      {"TheThreads", "TLabel", "mxContainer2", TRect::Bounds(134, 174, 73, 13)},
      {"Theparent", "TLabel", "mxContainer2", TRect::Bounds(134, 201, 73, 13)},
      {"ThePrio", "TLabel", "mxContainer2", TRect::Bounds(134, 228, 73, 13)},
      {"Label2", "TLabel", "mxContainer1", TRect::Bounds(334, 294, 150, 14)},
      {"Image1", "TImage", "mxContainer1", TRect::Bounds(320, 313, 179, 100)},
  };
  for (const Node& n : tree) {
    SCOPED_TRACE(n.name);
    auto* c = dynamic_cast<TControl*>(form->FindComponent(n.name));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ClassName(), n.cls);
    ASSERT_NE(c->Parent(), nullptr);
    EXPECT_EQ(c->Parent() == form ? "" : c->Parent()->Name(), n.parent);
    if (!n.sized) {
      EXPECT_EQ(c->BoundsRect(), n.bounds);
      continue;
    }
    EXPECT_EQ(c->Top(), n.bounds.Top);
    const bool right = dynamic_cast<TLabel*>(c)->Alignment() == taRightJustify;
    EXPECT_EQ(right ? c->Left() + c->Width() : c->Left(), right ? n.bounds.Right : n.bounds.Left);
  }
  for (const char* name : {"AdvToolBarOfficeStyler1", "AdvOfficeStatusBarOfficeStyler1", "AdvMenuOfficeStyler1",
                           "AdvOfficeHint1", "AdvPreviewMenu1", "ActionList1", "RefreshAction", "KillAction",
                           "HelpAction", "CloseAction", "imlNormal", "imlHot", "ImageList2"})
    EXPECT_NE(form->FindComponent(name), nullptr) << name;

  EXPECT_LT(form->AdvToolBarPager1->TabOrder(), form->mxContainer1->TabOrder());
  EXPECT_LT(form->ListBox1->TabOrder(), form->mxContainer2->TabOrder());
  const std::vector<int> order = {form->gbtnKillProcess->TabOrder(), form->gbtnRefreshList->TabOrder(),
                                  form->AdvGlowButton4->TabOrder(), form->gbtnHelp->TabOrder()};
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

// The logo opens the application menu under itself; Escape closes it and
// the program goes on; the menu's Close item and its Close button end it.
TEST_F(MainWindow, TheLogoOpensTheMenuWhoseCloseEndsTheProgram) {
  Open();
  TAdvPreviewMenu* menu = form->AdvPreviewMenu1;
  auto open = [&] {
    desk.Click(form->btnLogo, {27, 24});
    desk.Paint();
    ASSERT_TRUE(menu->IsMenuVisible());
  };
  open();
  const TPoint logo = desk.ScreenPoint(form->btnLogo, {0, 0});
  EXPECT_EQ(menu->ShownAt(), (TPoint{logo.X - 3, logo.Y + 49 - 14}));
  EXPECT_EQ(menu->Window()->BoundsRect(), TRect::Bounds(logo.X - 3, logo.Y + 35, 230, 189));
  // The logo continues onto the menu's top band, which begins 35 rows down
  // the button and 3 px left of it: the picture's point (24, 40) there.
  EXPECT_EQ(desk.Pixel(menu->Window(), 3 + 3 + 24, 40 - 35), desk.Pixel(form->btnLogo, 3 + 24, 40));

  desk.Key(VK_ESCAPE);
  EXPECT_FALSE(menu->IsMenuVisible());
  EXPECT_FALSE(desk.App().Terminated());

  open();
  TAdvPreviewMenuPanel* panel = menu->Panel();
  const TRect close = panel->ItemRectOf(0);
  EXPECT_EQ(close, (TRect{11, 17, 109, 49}));
  EXPECT_EQ(panel->BottomButton(0)->BoundsRect(), TRect::Bounds(145, 160, 75, 25));
  desk.Click(panel, {close.Left + 40, close.Top + 10});
  EXPECT_TRUE(desk.App().Terminated());
}

TEST_F(MainWindow, TheMenusCloseButtonEndsTheProgramToo) {
  Open();
  desk.Click(form->btnLogo, {27, 24});
  desk.Paint();
  ASSERT_TRUE(form->AdvPreviewMenu1->IsMenuVisible());
  TControl* button = form->AdvPreviewMenu1->Panel()->BottomButton(0);
  ASSERT_TRUE(button);
  desk.Click(button, {37, 12});
  EXPECT_TRUE(desk.App().Terminated());
}

// A window manager that reparents the menu's window may report it at 0, 0
// while it lies under the logo; the click on its Close item, whose points
// say where the window is, still ends the program.
TEST_F(MainWindow, AStaleReportOfTheMenusPlaceDoesNotTurnAClickOnCloseAside) {
  Open();
  desk.Click(form->btnLogo, {27, 24});
  desk.Paint();
  TAdvPreviewMenu* menu = form->AdvPreviewMenu1;
  ASSERT_TRUE(menu->IsMenuVisible());
  TWinControl* window = menu->Window();
  const TRect close = menu->Panel()->ItemRectOf(0);
  const TPoint at = desk.ScreenPoint(menu->Panel(), {close.Left + 40, close.Top + 10});
  desk.Host().ReportGeometry(window->HostWindow(), TRect::Bounds(0, 0, window->Width(), window->Height()), hssNormal);
  desk.Host().MoveMouse(at);
  desk.Press();
  desk.Release();
  EXPECT_TRUE(desk.App().Terminated());
}

// The keyboard path of the window: Alt shows the tab's "W" and the logo's
// empty tip, W descends to the buttons, and a letter no button carries
// beeps and ends the tips.
TEST_F(MainWindow, AltShowsTheTabsTipAndWDescendsToTheButtonsWhoseLettersAreNone) {
  TFakeBeepService beep;
  form = desk.App().CreateForm<TdlgMain>(TMainServices{snapshots, termination, shell, &beep});
  form->Show();
  desk.Paint();
  desk.Host().PressKey(VK_MENU);
  desk.Host().ReleaseKey(VK_MENU);
  desk.Advance(50);
  TAdvToolBarPager* pager = form->AdvToolBarPager1;
  ASSERT_TRUE(pager->KeyTipsShowing());
  ASSERT_NE(form->AdvPage1->TabKeyTip(), nullptr);
  EXPECT_EQ(form->AdvPage1->TabKeyTip()->Caption(), "W");
  EXPECT_TRUE(form->AdvPage1->TabKeyTip()->Visible());
  ASSERT_NE(form->btnLogo->KeyTip(), nullptr);
  EXPECT_EQ(form->btnLogo->KeyTip()->Width(), 0) << "the logo has no tip text";

  desk.Type('W');
  EXPECT_FALSE(pager->KeyTipsShowing());
  EXPECT_TRUE(form->AdvPage1->ToolBarKeyTipsShowing());
  // Kill, first in the tab order, is disabled until a process is selected.
  EXPECT_TRUE(form->gbtnRefreshList->Focused());
  desk.Type('R');
  EXPECT_FALSE(form->AdvPage1->ToolBarKeyTipsShowing());
  EXPECT_EQ(beep.Count(), 1);
  EXPECT_EQ(desk.App().Windows().CaptureControl(), nullptr);
}

// What a screen reader finds on the main window: buttons by their names
// with their states, the caption buttons named, the one tab selected, the
// details labels with their values, and a kill done through actions alone.
TEST_F(MainWindow, AScreenReaderFindsTheControlsAndKillsThroughTheirActions) {
  Open();
  IAccessibleTree* tree = desk.Host().AccessibleTree();
  ASSERT_TRUE(tree);
  TAdvToolBarPager* pager = form->AdvToolBarPager1;
  EXPECT_EQ(tree->Name(tree->Root(form->HostWindow())), "Morvane");
  struct Button {
    TControl* control;
    const char* name;
    bool enabled;
  };
  const Button buttons[] = {{form->gbtnRefreshList, "Refresh List", true}, {form->gbtnKillProcess, "Kill Process", false},
                            {form->gbtnHelp, "Help", true},               {form->AdvGlowButton4, "Close", true},
                            {form->gbtnInternet, "Internet", true},       {pager->CloseButton(), "Close", true},
                            {pager->MinButton(), "Minimize", true},       {pager->MaxButton(), "Maximize", false}};
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.name);
    TAccessibleNode node(b.control);
    EXPECT_EQ(tree->Role(node), TAccessibleRole::PushButton);
    EXPECT_EQ(tree->Name(node), b.name);
    EXPECT_EQ(tree->States(node).Contains(TAccessibleState::Enabled), b.enabled);
    EXPECT_EQ(tree->Actions(node), std::vector<TAccessibleAction>{TAccessibleAction::Press});
  }
  ASSERT_EQ(tree->ChildCount(TAccessibleNode(pager)), pager->ControlCount() + 1);
  TAccessibleNode tab(pager, 0);
  EXPECT_EQ(tree->Role(tab), TAccessibleRole::PageTab);
  EXPECT_EQ(tree->Name(tab), "Actions");
  EXPECT_TRUE(tree->States(tab).Contains(TAccessibleState::Selected));

  ASSERT_TRUE(tree->DoAction(TAccessibleNode(List(), 1), TAccessibleAction::Select));
  EXPECT_EQ(tree->Name(TAccessibleNode(form->TheProcID)), "Process ID");
  EXPECT_EQ(tree->Value(TAccessibleNode(form->TheProcID)), "42");
  ASSERT_TRUE(tree->DoAction(TAccessibleNode(form->gbtnKillProcess), TAccessibleAction::Press));
  EXPECT_EQ(termination.Terminated, (std::vector<uint32_t>{42}));
}

// The application menu read aloud: the logo is a push button that opens
// it, its panel a menu whose Close item a reader can press.
TEST_F(MainWindow, AScreenReaderOpensTheApplicationMenuAndPressesItsClose) {
  Open();
  IAccessibleTree* tree = desk.Host().AccessibleTree();
  ASSERT_TRUE(tree);
  const TAccessibleNode logo(form->btnLogo);
  EXPECT_EQ(tree->Role(logo), TAccessibleRole::PushButton);
  EXPECT_EQ(tree->Name(logo), "Application menu");
  ASSERT_TRUE(tree->DoAction(logo, TAccessibleAction::Press));
  desk.Paint();
  ASSERT_TRUE(form->AdvPreviewMenu1->IsMenuVisible());

  TControl* menu = form->AdvPreviewMenu1->Panel();
  EXPECT_EQ(tree->Role(TAccessibleNode(menu)), TAccessibleRole::MenuPopup);
  const TAccessibleNode close(menu, 0);
  EXPECT_EQ(tree->Role(close), TAccessibleRole::MenuItem);
  EXPECT_EQ(tree->Name(close), "Close");
  const TPoint at = desk.ScreenPoint(menu, {0, 0});
  EXPECT_EQ(tree->Rect(close), TRect::Bounds(at.X + 11, at.Y + 17, 98, 32));
  ASSERT_TRUE(tree->DoAction(close, TAccessibleAction::Press));
  desk.Paint();
  EXPECT_TRUE(desk.App().Terminated());
}

// At twice the density the window keeps its layout in layout pixels and
// is drawn at the device's resolution: text and the pictures have detail
// that a stretched 96-dpi image cannot have, flat areas stay flat, and a
// click lands on what is drawn under it.
TEST_F(DenseMainWindow, IsDrawnAtTheDevicesResolutionAndAnswersWhereItDraws) {
  Open();
  EXPECT_EQ(form->BoundsRect(), TRect::Bounds(form->Left(), form->Top(), 574, 575));
  TBitmap& window = Buffer(form);
  EXPECT_EQ(window.Scale(), 2);
  EXPECT_EQ(window.DeviceSize(), (TSize{1148, 1150}));
  EXPECT_EQ(List()->BoundsRect(), TRect::Bounds(15, 24, 238, 379));

  EXPECT_GT(DetailedBlocks(DeviceRect(form->Label6, form->Label6->ClientRect())), 40) << "text stretched";
  EXPECT_GT(DetailedBlocks(DeviceRect(form->Image1, form->Image1->ClientRect())), 200) << "picture stretched";
  EXPECT_GT(DetailedBlocks(DeviceRect(form->gbtnRefreshList, form->gbtnRefreshList->ClientRect())), 100);
  // The list's blank interior below its items.
  const TRect blank = DeviceRect(List(), TRect::Bounds(20, List()->ClientHeight() - 30, 150, 20));
  EXPECT_EQ(DetailedBlocks(blank), 0);

  // A click at a layout point selects the row drawn there: its highlight
  // fills the device pixels of that row and no further.
  Select(2);
  EXPECT_EQ(List()->ItemIndex(), 2);
  const TRect row = DeviceRect(List(), List()->ItemRect(2));
  const TColor highlight = ColorToRGB(clHighlight);
  // (The row's first and last layout rows carry the dotted focus frame.)
  EXPECT_EQ(DevicePixel(window, row.Left + 4, row.Top + 2), highlight);
  EXPECT_EQ(DevicePixel(window, row.Right - 6, row.Bottom - 3), highlight);
  EXPECT_NE(DevicePixel(window, row.Right - 6, row.Bottom + 1), highlight);

  // The windows the form opens are as dense: the application menu.
  desk.Click(form->btnLogo, {27, 24});
  TPreviewMenuWindow* menu = form->AdvPreviewMenu1->Window();
  ASSERT_TRUE(menu && menu->Visible());
  EXPECT_EQ(Buffer(menu).DeviceSize(), (TSize{460, 378}));
}

// At a quarter and a half more density the window's device size rounds
// up, and its edges (frame, caption buttons, status bar) reach the last
// device row and column in the colours they have at 96 dpi.
TEST(MainWindowDensity, AtFractionalRatiosNothingIsCutOff) {
  struct At : MainWindow {
    explicit At(double Ratio) : MainWindow(Ratio) {}
    void TestBody() override {}
  };
  const std::vector<TPoint> edges = {{0, 0}, {573, 0}, {0, 574}, {573, 574}, {300, 574}, {573, 300}, {560, 8}};
  std::vector<TColor> plain;
  for (double ratio : {1.0, 1.25, 1.5}) {
    SCOPED_TRACE(ratio);
    At w(ratio);
    w.SetUp();
    w.Open();
    TBitmap* buffer = w.desk.App().Windows().BackBuffer(w.form);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->DeviceSize(), (TSize{static_cast<int>(std::ceil(574 * ratio)), static_cast<int>(std::ceil(575 * ratio))}));
    // Wine's GDI+ draws a pen 1.25 device pixels wide as one pixel, so
    // there the frame's lines miss the last device column at that ratio.
    if (RunsUnderWine() && ratio == 1.25) continue;
    std::vector<TColor> seen;
    for (TPoint p : edges) seen.push_back(w.desk.Pixel(w.form, p.X, p.Y));
    const TSize device = buffer->DeviceSize();
    const uint32_t last = buffer->ScanLine(device.cy - 1)[device.cx - 1];
    seen.push_back(RGB((last >> 16) & 0xFF, (last >> 8) & 0xFF, last & 0xFF));
    if (plain.empty()) plain = seen;
    EXPECT_EQ(seen, plain);
  }
}
