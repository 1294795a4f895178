// The main window opened on the headless desktop with scripted
// processes, as the program opens it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TdlgMain.h"
#include "desktop/HeadlessDesktop.h"
#include "os/TFakeProcessSnapshotService.h"
#include "os/TFakeProcessTermination.h"
#include "os/TFakeShell.h"
#include "ui/TListBox.h"

// Fills the two other fields MakeEntry takes with the fixed values 1 and 3, so only the process
// ID, the path and the priority vary; the priority defaults to 8.
inline TProcessEntry32 Entry(uint32_t pid, const char* exe, int32_t prio = 8) {
  TProcessEntry32 e = TFakeProcessSnapshotService::MakeEntry(pid, 1, exe, 3, prio);
  return e;
}

// The test framework builds fixtures with no arguments, so every test using this fixture runs at a
// pixel ratio of 1.
struct MainWindow : ::testing::Test {
  explicit MainWindow(double DevicePixelRatio = 1) : desk(DevicePixelRatio) {}
  HeadlessDesktop desk;
  TFakeProcessSnapshotService snapshots;
  TFakeProcessTermination termination;
  TFakeShell shell;
  TdlgMain* form = nullptr;

  void SetUp() override {
    desk.App().SetTitle("Morvane");
    // Two entries share one path and differ only in priority, and the last ID, 2147483648, is one
    // more than a signed 32-bit value can hold.
    snapshots.Entries = {Entry(1, "/sbin/init"), Entry(42, "C:\\Windows\\System32\\svchost.exe"),
                         Entry(43, "C:\\Windows\\System32\\svchost.exe", -2), Entry(2147483648u, "big")};
  }
  void Open() {
    form = desk.App().CreateForm<TdlgMain>(TMainServices{snapshots, termination, shell});
    form->Show();
    desk.Paint();
  }
  TListBox* List() { return form->ListBox1; }
  std::vector<std::string> Items() {
    std::vector<std::string> out;
    for (int i = 0; i < List()->Count(); ++i) out.push_back(List()->Items()->Strings(i));
    return out;
  }
  void Select(int index) { desk.Click(List(), List()->ItemRect(index).TopLeft() + TPoint{3, 3}); }
};
