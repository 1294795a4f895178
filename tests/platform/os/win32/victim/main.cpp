// The process the os tests start, list and end: it runs as many threads as
// its argument says and writes one byte to its standard output once they
// all exist (without an argument, one thread and no byte), then waits to
// be ended.
#include <cstdlib>

#include "core/win32/WindowsApi.h"

namespace {

DWORD WINAPI WaitForever(void*) {
  Sleep(INFINITE);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const int threads = std::atoi(argv[1]);
    for (int i = 1; i < threads; ++i)
      if (!CreateThread(nullptr, 0, &WaitForever, nullptr, 0, nullptr)) return 2;
    const char ready = 1;
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), &ready, 1, &written, nullptr);
  }
  WaitForever(nullptr);
}
