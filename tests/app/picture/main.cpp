// Paints the main window on the headless desktop, with the same processes
// listed, the same one selected and the same clock time on every system,
// and writes its picture and the rectangles of its parts, so that the two
// programs' windows can be compared region by region (what lies in no part
// is compared as well).
//   main_window_picture OUT     writes OUT.ppm (binary PPM) and
//                               OUT.regions ("name left top width height"
//                               a line, in window pixels)
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "TdlgMain.h"
#include "container/TmxContainer.h"
#include "desktop/HeadlessDesktop.h"
#include "glowbutton/TAdvGlowButton.h"
#include "graphics/TBitmap.h"
#include "graphics/TGraphicsRuntime.h"
#include "os/TFakeProcessSnapshotService.h"
#include "os/TFakeProcessTermination.h"
#include "os/TFakeShell.h"
#include "pager/TAdvToolBar.h"
#include "pager/TAdvToolBarPager.h"
#include "picture/TJPEGImage.h"
#include "appmenu/TAdvShapeButton.h"
#include "statusbar/TAdvOfficeStatusBar.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"

namespace {

struct TRegionOut {
  std::string Name;
  TRect At;
};

int Run(const std::string& Out) {
  HeadlessDesktop desk;
  desk.App().SetTitle("Morvane");
  desk.WallClock().Set(TSystemTime{2026, 12, 14, 1, 9, 41, 27, 0});
  TFakeProcessSnapshotService snapshots;
  uint32_t pid = 1;
  for (const char* exe : {"/sbin/init", "C:\\Windows\\System32\\svchost.exe", "/usr/bin/bash", "/usr/lib/morvane",
                          "kworker/0:1H", "Xvfb", "sleep", "gnome-shell"})
    snapshots.Entries.push_back(TFakeProcessSnapshotService::MakeEntry(pid++ * 97, 1, exe, 3, 8));
  TFakeProcessTermination termination;
  TFakeShell shell;
  auto* form = desk.App().CreateForm<TdlgMain>(TMainServices{snapshots, termination, shell});
  form->Show();
  desk.Paint();
  // The second process's record in the details, without the list's focus.
  form->ListBox1->SetItemIndex(1);
  form->ListBox1Click(form->ListBox1);
  desk.Host().MoveMouse({5000, 5000});
  desk.Paint();

  const TBitmap* buffer = desk.App().Windows().BackBuffer(form);
  if (!buffer) {
    std::fprintf(stderr, "the main window has no picture\n");
    return 1;
  }
  // A part's rectangle on the window.
  auto on = [&](const TControl* Control, const TRect& R) {
    const TPoint at = Control->ClientToScreen(R.TopLeft()) - form->ClientOrigin();
    return TRect::Bounds(at.X, at.Y, R.Width(), R.Height());
  };
  auto whole = [&](const TControl* Control) { return on(Control, Control->ClientRect()); };
  const TAdvToolBarPager* pager = form->AdvToolBarPager1;
  const int w = buffer->Width(), h = buffer->Height();
  std::vector<TRegionOut> regions = {
      {"caption", on(pager, pager->CaptionRect())},
      {"caption buttons", on(pager, pager->CaptionButtonsRect())},
      {"tab", on(pager, pager->TabRect(0))},
      {"logo button", whole(form->btnLogo)},
      {"Refresh button", whole(form->gbtnRefreshList)},
      {"Kill button", whole(form->gbtnKillProcess)},
      {"Help button", whole(form->gbtnHelp)},
      {"Close button", whole(form->AdvGlowButton4)},
      {"Internet button", whole(form->gbtnInternet)},
      {"Actions toolbar caption", on(form->AdvToolBar1, form->AdvToolBar1->CaptionRect())},
      {"Information toolbar caption", on(form->AdvToolBar12, form->AdvToolBar12->CaptionRect())},
      {"list heading", whole(form->Label6)},
      {"list", whole(form->ListBox1)},
      {"details", whole(form->mxContainer2)},
      {"freeware note", whole(form->Label2)},
      {"logo", whole(form->Image1)},
      {"frame left", TRect{0, 0, 1, h}},
      {"frame right", TRect{w - 1, 0, w, h}},
      {"frame bottom", TRect{0, h - 1, w, h}},
  };
  const TAdvOfficeStatusBar* bar = form->AdvOfficeStatusBar1;
  for (int i = 0; i < bar->PanelCount(); ++i)
    regions.push_back({"status panel " + std::to_string(i), on(bar, bar->PanelRect(i))});

  std::ofstream ppm(Out + ".ppm", std::ios::binary);
  ppm << "P6\n" << w << ' ' << h << "\n255\n";
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t p = buffer->ScanLine(y)[x];
      const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
      ppm.write(rgb, 3);
    }
  std::ofstream out(Out + ".regions");
  for (const TRegionOut& r : regions)
    out << r.Name << '\t' << r.At.Left << ' ' << r.At.Top << ' ' << r.At.Width() << ' ' << r.At.Height() << '\n';
  return ppm && out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
    return 2;
  }
  TGraphicsRuntime runtime(argc, argv, true);
  RegisterJPEGImage();
  const int status = Run(argv[1]);
  UnregisterJPEGImage();
  return status;
}
