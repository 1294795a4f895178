/*
 * Answers IsVistaOrLater from a test override when set, else the backend.
 */
#include "SystemInfo.h"

namespace {
std::optional<bool> overrideValue;
}

bool IsVistaOrLater() { return overrideValue ? *overrideValue : SystemIsVistaOrLater(); }

void SetVistaOrLaterOverride(std::optional<bool> Value) { overrideValue = Value; }
