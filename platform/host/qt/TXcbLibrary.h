// The xcb connection of Qt's X11 platform and functions of the libxcb that
// Qt loaded, looked up at run time: the program links no X library, and
// does nothing of this where it runs on another platform.
#pragma once

#include <cstdint>
#include <optional>

class TXcbLibrary {
 public:
  // Finds them for the running Qt application; Connected() is false on
  // another platform or without an application.
  TXcbLibrary();
  ~TXcbLibrary();
  TXcbLibrary(const TXcbLibrary&) = delete;
  TXcbLibrary& operator=(const TXcbLibrary&) = delete;

  bool Connected() const { return connection_ != nullptr; }
  // An xcb_connection_t.
  void* Connection() const { return connection_; }
  // The function of that name in Qt's libxcb; nullptr when not connected.
  template <class F>
  F Function(const char* Name) const {
    return reinterpret_cast<F>(Symbol(Name));
  }

  // The mouse buttons down on the X server now (xcb's key-and-button mask),
  // whatever events are still on their way; nothing without X.
  std::optional<uint16_t> PointerButtons() const;
  // Whether a window manager runs on the display (it announces itself on
  // the root window); nothing without X.
  std::optional<bool> WindowManagerRuns() const;

 private:
  void* Symbol(const char* Name) const;

  void* connection_ = nullptr;
  void* library_ = nullptr;
};
