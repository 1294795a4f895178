/*
 * Hands a failure to the host's listener. When there is no listener, or the listener itself
 * throws, the failure goes to standard error, and a listener's exception replaces the original
 * one.
 */
#include "HostFailure.h"

#include <cstdio>

#include "ui/IHost.h"

void ReportHostFailure(IHostListener* Listener, std::exception_ptr Failure) {
  try {
    if (Listener) {
      Listener->HostFailure(Failure);
      return;
    }
  } catch (...) {
    Failure = std::current_exception();
  }
  // Nothing is left to show it with.
  try {
    std::rethrow_exception(Failure);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvane: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "morvane: an unknown failure\n");
  }
}
