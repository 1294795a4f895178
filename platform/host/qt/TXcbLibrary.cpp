#include "TXcbLibrary.h"

#include <dlfcn.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

TXcbLibrary::TXcbLibrary() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  // Only the copy already loaded by Qt.
  library_ = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (library_) connection_ = x11->connection();
}

TXcbLibrary::~TXcbLibrary() {
  if (library_) dlclose(library_);
}

void* TXcbLibrary::Symbol(const char* Name) const { return connection_ ? dlsym(library_, Name) : nullptr; }
