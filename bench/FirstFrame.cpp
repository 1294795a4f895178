// Starts a program on the X display and prints how many milliseconds pass
// until a top-level window of the given size is shown with something drawn
// in it (more than one colour in its top band), then the program's
// resident memory two seconds later; the program is ended after that, and
// its window waited for until it has gone. A window of that size that is
// still shown when it starts (the previous run's) is waited for too.
//   first_frame WIDTH HEIGHT PROGRAM [ARGS...]
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

extern char** environ;

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A shown top-level window of Width x Height, or 0.
xcb_window_t ShownWindow(xcb_connection_t* X, xcb_window_t Root, int Width, int Height) {
  Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(X, xcb_query_tree(X, Root), nullptr), &std::free);
  if (!tree) return 0;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(X, xcb_get_window_attributes(X, children[i]), nullptr), &std::free);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(X, xcb_get_geometry(X, children[i]), nullptr),
                                             &std::free);
    if (geometry && geometry->width == Width && geometry->height == Height) return children[i];
  }
  return 0;
}

// Whether the window's top band shows more than one colour. Both programs
// timed put their whole first frame on the screen at once, and both draw
// their title there; a band of 32 rows costs the X server a twentieth of
// the whole window's picture, read every millisecond while the program
// starts on the same cores.
bool Drawn(xcb_connection_t* X, xcb_window_t Window, int Width, int Height) {
  const int band = std::min(Height, 32);
  Reply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(X,
                          xcb_get_image(X, XCB_IMAGE_FORMAT_Z_PIXMAP, Window, 0, 0, static_cast<uint16_t>(Width),
                                        static_cast<uint16_t>(band), ~0u),
                          nullptr),
      &std::free);
  if (!image) return false;
  const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
  const int count = xcb_get_image_data_length(image.get()) / 4;
  for (int i = 1; i < count; ++i)
    if ((pixels[i] & 0xFFFFFF) != (pixels[0] & 0xFFFFFF)) return true;
  return false;
}

// Waits up to 10 s until no top-level window of Width x Height is shown.
bool WindowGone(xcb_connection_t* X, xcb_window_t Root, int Width, int Height) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ShownWindow(X, Root, Width, Height)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

long ResidentKiB(pid_t Pid) {
  std::ifstream status("/proc/" + std::to_string(Pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  // The previous run's window may still be shown for a moment after its
  // program ended (the server removes it once it has read the closed
  // connection; under Wine, once the wineserver has).
  if (!WindowGone(x, root, width, height)) {
    std::fprintf(stderr, "a window of that size is already shown\n");
    return 2;
  }

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
    std::perror("posix_spawn");
    return 2;
  }
  int result = 1;
  while (Clock::now() - start < std::chrono::seconds(30)) {
    const xcb_window_t window = ShownWindow(x, root, width, height);
    if (window && Drawn(x, window, width, height)) {
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      std::this_thread::sleep_for(std::chrono::seconds(2));
      std::printf("%.1f %ld\n", ms, ResidentKiB(pid));
      result = 0;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (result) std::fprintf(stderr, "no frame within 30 s\n");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  // The next run starts on a screen without this window.
  if (!WindowGone(x, root, width, height)) {
    std::fprintf(stderr, "the window was still shown 10 s after its program ended\n");
    result = 1;
  }
  xcb_disconnect(x);
  return result;
}
