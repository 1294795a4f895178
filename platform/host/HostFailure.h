// A failure that escaped the handling of a desktop's event: it must not
// unwind through the desktop's loop.
#pragma once

#include <exception>

class IHostListener;

// Hands Failure to Listener, which shows it; when there is no listener or
// showing it fails too, prints it on the standard error.
void ReportHostFailure(IHostListener* Listener, std::exception_ptr Failure);
