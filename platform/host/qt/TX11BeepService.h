// The alert sound on Linux: the X server's bell where the program runs on
// X11; nothing on Wayland or without a display.
#pragma once

#include "TXcbLibrary.h"
#include "os/IBeepService.h"

class TX11BeepService : public IBeepService {
 public:
  // Looks for the X connection of the running Qt application; without one
  // (no application yet, another platform) the service stays silent.
  TX11BeepService();

  void MessageBeep(uint32_t Type) override;
  // Whether a beep reaches an X server.
  bool HasBell() const { return bell_ && flush_; }

 private:
  TXcbLibrary xcb_;
  // xcb_bell and xcb_flush.
  void* bell_ = nullptr;
  void* flush_ = nullptr;
};
