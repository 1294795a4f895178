/*
 * Hands each beep type unchanged to the system's own MessageBeep.
 */
#include "TWinBeepService.h"

#include "core/win32/WindowsApi.h"

void TWinBeepService::MessageBeep(uint32_t Type) { ::MessageBeep(Type); }
