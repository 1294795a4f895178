/*
 * Rings the X server's bell through xcb functions looked up at construction, flushing so the
 * request leaves at once; without them MessageBeep does nothing.
 */
#include "TX11BeepService.h"

#include <xcb/xcb.h>

namespace {
using BellFn = xcb_void_cookie_t (*)(xcb_connection_t*, int8_t);
using FlushFn = int (*)(xcb_connection_t*);
}  // namespace

TX11BeepService::TX11BeepService()
    : bell_(xcb_.Function<void*>("xcb_bell")), flush_(xcb_.Function<void*>("xcb_flush")) {}

void TX11BeepService::MessageBeep(uint32_t) {
  if (!HasBell()) return;
  auto* c = static_cast<xcb_connection_t*>(xcb_.Connection());
  reinterpret_cast<BellFn>(bell_)(c, 0);
  reinterpret_cast<FlushFn>(flush_)(c);
}
