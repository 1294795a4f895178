/*
 * Draws themed icons for file types and switches the icon theme. DrawSystemIcon always returns the
 * icon's size, 16 or 32 pixels square, whether or not it drew. It draws nothing when Draw is
 * false, when the canvas has no handle, when the name is all digits, or when the theme has no icon
 * for the type. SetIconThemeOverride saves the desktop's theme the first time an override is set
 * and restores it when given none, so repeated overrides keep the theme saved first.
 */
#include "graphics/SystemIcons.h"

#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>

#include "QtBridge.h"
#include "graphics/TCanvas.h"

namespace {

// The desktop's own theme, kept while an override is in force.
struct TDesktopTheme {
  QStringList folders;
  QString name;
};
std::optional<TDesktopTheme> desktopTheme;

// An empty name is not an index: "12" is one, "1a" is not.
bool IsIndex(std::string_view Name) {
  if (Name.empty()) return false;
  for (char c : Name)
    if (c < '0' || c > '9') return false;
  return true;
}

QIcon IconOfType(std::string_view Name) {
  static const QMimeDatabase database;
  // A trailing slash names a folder; anything else is typed by its name,
  // a bare extension (".txt") given a stem, which the database needs.
  QString file = ToQString(Name);
  // For example, ".txt" becomes "x.txt", which the database can then match by its extension.
  if (file.startsWith(u'.')) file.prepend(u'x');
  const QMimeType type = file.endsWith(u'/') ? database.mimeTypeForName(QStringLiteral("inode/directory"))
                                             : database.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
  if (!type.isValid()) return {};
  // The type's own icon is looked up first, with its generic icon as the fallback.
  return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
}

}  // namespace

TSize SystemIconSize(bool Large) { return Large ? TSize{32, 32} : TSize{16, 16}; }

TSize DrawSystemIcon(TCanvas& Canvas, int X, int Y, std::string_view Name, bool Large, bool Draw) {
  const TSize size = SystemIconSize(Large);
  TDeviceContext* dc = Canvas.Handle();
  if (!Draw || !dc || IsIndex(Name)) return size;
  const QIcon icon = IconOfType(Name);
  if (icon.isNull()) return size;
  const double scale = dc->Surface()->Scale();
  // The pixmap is requested at the surface's scale, so a dense surface gets device-resolution
  // pixels, and it is drawn into the layout rectangle.
  const QPixmap pixmap = icon.pixmap(QSize(size.cx, size.cy), scale);
  if (pixmap.isNull()) return size;
  QPainter& p = dc->Painter();
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawPixmap(QRectF(X, Y, size.cx, size.cy), pixmap, QRectF(pixmap.rect()));
  return size;
}

void SetIconThemeOverride(std::optional<TIconThemeOverride> Theme) {
  if (!Theme) {
    if (desktopTheme) {
      QIcon::setThemeSearchPaths(desktopTheme->folders);
      QIcon::setThemeName(desktopTheme->name);
      desktopTheme.reset();
    }
    return;
  }
  // Only the first override saves the theme, so nested overrides still restore the desktop's own.
  if (!desktopTheme) desktopTheme = TDesktopTheme{QIcon::themeSearchPaths(), QIcon::themeName()};
  QStringList folders;
  for (const std::string& f : Theme->Folders) folders << ToQString(f);
  QIcon::setThemeSearchPaths(folders);
  QIcon::setThemeName(ToQString(Theme->Name));
}
