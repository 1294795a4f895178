// The xcb connection of Qt's X11 platform and functions of the libxcb that
// Qt loaded, looked up at run time: the program links no X library, and
// does nothing of this where it runs on another platform.
#pragma once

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

 private:
  void* Symbol(const char* Name) const;

  void* connection_ = nullptr;
  void* library_ = nullptr;
};
