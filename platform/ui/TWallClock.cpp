#include "TWallClock.h"

#include <cassert>

#include "os/SystemInfo.h"

TSystemTime TLocalWallClock::Now() const { return LocalTime(); }

void TVirtualWallClock::Set(const TSystemTime& Time) {
  assert(Time.Month >= 1 && Time.Month <= 12 && Time.Day >= 1 && Time.Day <= 31);
  // Counted without a time zone, so no daylight saving time skips or
  // repeats an hour.
  baseMs_ = MillisecondsOf(Time);
  setAtMs_ = follow_ ? follow_->NowMs() : 0;
}

TSystemTime TVirtualWallClock::Now() const { return SystemTimeOf(baseMs_ + Elapsed()); }
