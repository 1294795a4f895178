// Another program's system command: sends the top-level window titled by
// the first argument WM_SYSCOMMAND with the command the second names (a
// number), as any program may. What the window makes of it is its own
// affair. Exits 0 once it was sent, 1 when no such window is found.
#include <cstdlib>

#include "ui/Messages.h"
#include "core/win32/WindowsApi.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  HWND window = FindWindowA(nullptr, argv[1]);
  if (!window) return 1;
  SendMessageA(window, WM_SYSCOMMAND, std::strtoul(argv[2], nullptr, 0), 0);
  return 0;
}
