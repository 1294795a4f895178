// The program's start: a main form that cannot be made is reported in the
// error box and ends the program with a failure status.
#include <gtest/gtest.h>

#include "Startup.h"
#include "core/Exceptions.h"
#include "desktop/HeadlessDesktop.h"
#include "ui/TCustomForm.h"

TEST(Startup, AMainFormThatCannotBeMadeIsReportedAndTheProgramFails) {
  HeadlessDesktop desk;
  desk.App().SetTitle("Morvane");
  EXPECT_EQ(RunApplication(desk.App(), [] { throw EPlatformError("Could not allocate memory for image"); }), 1);
  ASSERT_EQ(desk.Messages().size(), 1u);
  EXPECT_EQ(desk.Messages()[0].Text, "Could not allocate memory for image.");
  EXPECT_EQ(desk.Messages()[0].Caption, "Morvane");
  EXPECT_EQ(desk.App().MainForm(), nullptr);
}

TEST(Startup, AMadeMainFormIsShownAndTheLoopRunsUntilTheProgramEnds) {
  HeadlessDesktop desk;
  TForm* form = nullptr;
  desk.Host().OnIdle = [&] { form->Close(); };
  EXPECT_EQ(RunApplication(desk.App(), [&] { form = desk.App().CreateForm<TForm>(); }), 0);
  EXPECT_TRUE(desk.App().Terminated());
  EXPECT_TRUE(desk.Messages().empty());
}
