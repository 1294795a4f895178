#include "TWinBeepService.h"

#include "WindowsApi.h"

void TWinBeepService::MessageBeep(uint32_t Type) { ::MessageBeep(Type); }
