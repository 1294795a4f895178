// The system facts on Linux: no older system to emulate, no visual theme
// of the kind the stylers follow, and the C library's local time.
#include <time.h>

#include "os/SystemInfo.h"
#include "os/ThemeQuery.h"

bool SystemIsVistaOrLater() { return true; }

std::optional<TThemeName> SystemThemeName() { return std::nullopt; }

TSystemTime LocalTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return SystemTimeFromTm(local, static_cast<int>(now.tv_nsec / 1000000));
}
