// The program's start: the main form made, then the message loop.
#pragma once

#include <functional>

class TApplication;

// Makes the main form with CreateMainForm and runs App's loop until the
// program ends: 0. A failure while making the form is shown in the error
// box, and the program ends at once with 1.
int RunApplication(TApplication& App, const std::function<void()>& CreateMainForm);
