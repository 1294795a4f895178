// The application menu on a real X display: a click on the logo opens a
// 230 x 189 window under it, Escape closes it and the program lives on,
// and the menu's Close item ends the program with status 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <optional>
#include <string>
#include <vector>

#include "DesktopSession.h"

namespace {

class RealAppMenu : public MainWindowOnDesktop {};

MORVANE_ON_EVERY_DESKTOP(RealAppMenu);

TEST_P(RealAppMenu, TheLogoOpensTheMenuEscapeClosesItAndItsCloseItemEndsTheProgram) {
  // The logo: (7, 4), 55 x 49 in the window.
  const int logoX = at.X + 7, logoY = at.Y + 4;

  desk.Click(logoX + 27, logoY + 24);
  std::string menu = desk.NewWindowOfSize({}, 230, 189);
  ASSERT_FALSE(menu.empty()) << "no menu window after a click on the logo";
  const TWindowGeometry m = desk.Geometry(menu);
  EXPECT_EQ(m.X, logoX - 3);
  EXPECT_EQ(m.Y, logoY + 49 - 14);

  // Keys go to the menu once the display has given it the focus.
  desk.WaitForFocus(menu);
  desk.Key("Escape");
  EXPECT_TRUE(desk.WaitUntilGone(menu)) << "Escape left the menu open";
  EXPECT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "the program ended";

  desk.Click(logoX + 27, logoY + 24);
  menu = desk.NewWindowOfSize({}, 230, 189);
  ASSERT_FALSE(menu.empty()) << "the menu did not open again";
  const TWindowGeometry again = desk.Geometry(menu);
  // The item "Close" covers (11, 17) to (108, 48) of the menu.
  desk.Click(again.X + 60, again.Y + 30);
  std::optional<int> status = desk.WaitOrKill(app, 10000);
  ASSERT_TRUE(status) << "the menu's Close item did not end the program";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
