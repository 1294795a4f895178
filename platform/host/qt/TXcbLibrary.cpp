/*
 * Gives access to the xcb functions of the connection a running Qt application already holds on
 * X11, looked up by name at run time rather than linked. The constructor finds the connection and
 * the loaded library; Symbol and the queries answer nothing unless both were found. PointerButtons
 * asks the server which buttons are down now, and WindowManagerRuns checks the root window for the
 * EWMH mark a window manager leaves. Both return an empty optional when a function is missing or
 * the server gives no reply.
 */
#include "TXcbLibrary.h"

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

TXcbLibrary::TXcbLibrary() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // Nothing is looked up without a Qt GUI application on the xcb platform, so on Wayland or before
  // the application exists every query stays empty.
  if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  // Only the copy already loaded by Qt.
  library_ = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
  // The connection is kept only with the library, so a non-null connection_ also means library_ is
  // valid.
  if (library_) connection_ = x11->connection();
}

TXcbLibrary::~TXcbLibrary() {
  if (library_) dlclose(library_);
}

// Lookups fail for every name while there is no connection.
void* TXcbLibrary::Symbol(const char* Name) const { return connection_ ? dlsym(library_, Name) : nullptr; }

namespace {

// xcb replies are allocated with malloc, so each is released with free when it goes out of scope.
template <class T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

std::optional<uint16_t> TXcbLibrary::PointerButtons() const {
  using QueryFn = xcb_query_pointer_cookie_t (*)(xcb_connection_t*, xcb_window_t);
  using ReplyFn = xcb_query_pointer_reply_t* (*)(xcb_connection_t*, xcb_query_pointer_cookie_t, xcb_generic_error_t**);
  using SetupFn = const xcb_setup_t* (*)(xcb_connection_t*);
  using RootsFn = xcb_screen_iterator_t (*)(const xcb_setup_t*);
  auto query = Function<QueryFn>("xcb_query_pointer");
  auto reply = Function<ReplyFn>("xcb_query_pointer_reply");
  auto setup = Function<SetupFn>("xcb_get_setup");
  auto roots = Function<RootsFn>("xcb_setup_roots_iterator");
  if (!query || !reply || !setup || !roots) return std::nullopt;
  auto* c = static_cast<xcb_connection_t*>(connection_);
  // The pointer is queried against the first screen's root window.
  const xcb_window_t root = roots(setup(c)).data->root;
  TReply<xcb_query_pointer_reply_t> r(reply(c, query(c, root), nullptr), &std::free);
  if (!r) return std::nullopt;
  // The reply's mask carries the modifier and button bits; the caller picks out the button it
  // needs.
  return r->mask;
}

std::optional<bool> TXcbLibrary::WindowManagerRuns() const {
  using InternFn = xcb_intern_atom_cookie_t (*)(xcb_connection_t*, uint8_t, uint16_t, const char*);
  using InternReplyFn = xcb_intern_atom_reply_t* (*)(xcb_connection_t*, xcb_intern_atom_cookie_t, xcb_generic_error_t**);
  using GetFn = xcb_get_property_cookie_t (*)(xcb_connection_t*, uint8_t, xcb_window_t, xcb_atom_t, xcb_atom_t, uint32_t,
                                             uint32_t);
  using GetReplyFn = xcb_get_property_reply_t* (*)(xcb_connection_t*, xcb_get_property_cookie_t, xcb_generic_error_t**);
  using SetupFn = const xcb_setup_t* (*)(xcb_connection_t*);
  using RootsFn = xcb_screen_iterator_t (*)(const xcb_setup_t*);
  auto intern = Function<InternFn>("xcb_intern_atom");
  auto internReply = Function<InternReplyFn>("xcb_intern_atom_reply");
  auto get = Function<GetFn>("xcb_get_property");
  auto getReply = Function<GetReplyFn>("xcb_get_property_reply");
  auto setup = Function<SetupFn>("xcb_get_setup");
  auto roots = Function<RootsFn>("xcb_setup_roots_iterator");
  if (!intern || !internReply || !get || !getReply || !setup || !roots) return std::nullopt;
  auto* c = static_cast<xcb_connection_t*>(connection_);
  // EWMH: a window manager names a window of its own on the root window.
  const char* name = "_NET_SUPPORTING_WM_CHECK";
  // The atom is only looked up, never created, since the second argument asks for it only if it
  // exists; if no client has made it, no window manager can have set it.
  TReply<xcb_intern_atom_reply_t> atom(internReply(c, intern(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
                                       &std::free);
  if (!atom) return std::nullopt;
  if (atom->atom == XCB_ATOM_NONE) return false;
  const xcb_window_t root = roots(setup(c)).data->root;
  // Only one value of type WINDOW is read from the root.
  TReply<xcb_get_property_reply_t> property(getReply(c, get(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
                                            &std::free);
  // A reply of that type with at least one value counts as a running window manager.
  return property && property->type == XCB_ATOM_WINDOW && property->value_len > 0;
}
