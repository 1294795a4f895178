// The system's alert sounds on Windows.
#pragma once

#include "os/IBeepService.h"

class TWinBeepService : public IBeepService {
 public:
  // MessageBeep: the sound the user chose for the type's message box icon.
  void MessageBeep(uint32_t Type) override;
};
