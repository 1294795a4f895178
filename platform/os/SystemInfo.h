// Facts about the system that the kit switches on, and its local time.
// The System... functions are the backend's answers (one file per
// backend); the others are what the kit asks, which tests may override.
#pragma once

#include <optional>

#include "core/DateTime.h"

// True on this system; tests may force either answer to cover both paths.
bool IsVistaOrLater();
void SetVistaOrLaterOverride(std::optional<bool> Value);
// The backend's own answer.
bool SystemIsVistaOrLater();

// The system's local date and time (time zone and daylight saving time).
TSystemTime LocalTime();
