// The system facts on Windows, as a new Wine prefix gives them.
#include <gtest/gtest.h>

#include <ctime>
#include <cstdlib>

#include "os/SystemInfo.h"
#include "os/ThemeQuery.h"
#include "core/win32/WindowsApi.h"

namespace {

TEST(WinSystem, AKernelWithGetLocaleInfoExIsVistaOrLater) { EXPECT_TRUE(SystemIsVistaOrLater()); }

// A new Wine prefix runs Wine's own Light theme in its blue colours.
TEST(WinSystem, ThemeNamesComeFromUxtheme) {
  std::optional<TThemeName> theme = SystemThemeName();
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->FileName, "C:\\windows\\resources\\themes\\light\\light.msstyles");
  EXPECT_EQ(theme->ColorName, "Blue");
  EXPECT_EQ(theme->SizeName, "NormalSize");
}

// The C runtime's local time of the same moment, read independently: the
// time zone from the system (a TZ variable of its own would override it).
TEST(WinSystem, LocalTimeIsTheSystemsLocalTime) {
  _putenv("TZ=");
  _tzset();
  const std::time_t before = std::time(nullptr);
  const TSystemTime now = LocalTime();
  const std::time_t after = std::time(nullptr);
  std::tm earliest{}, latest{};
  localtime_s(&earliest, &before);
  localtime_s(&latest, &after);

  const int64_t at = MillisecondsOf(now);
  EXPECT_GE(at, MillisecondsOf(SystemTimeFromTm(earliest, 0)));
  EXPECT_LE(at, MillisecondsOf(SystemTimeFromTm(latest, 999)));
  EXPECT_EQ(now.DayOfWeek, SystemTimeOf(at).DayOfWeek);
}

}  // namespace
