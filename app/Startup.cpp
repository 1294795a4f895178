/*
 * Builds the main form, then runs the message loop; a failure while building returns 1.
 */
#include "Startup.h"

#include <exception>

#include "ui/TApplication.h"

int RunApplication(TApplication& App, const std::function<void()>& CreateMainForm) {
  try {
    CreateMainForm();
  } catch (const std::exception& e) {
    App.ShowException(e);
    return 1;
  }
  App.Run();
  return 0;
}
