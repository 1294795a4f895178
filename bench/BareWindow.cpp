// The yardstick for start-up: a bare Qt frameless window the size of the
// main window that paints a fill and one line of text, started the same way
// as Morvane.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class BareWindow : public QRasterWindow {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(QRect(QPoint(0, 0), size()), QColor(0xD8, 0xE9, 0xEC));
    p.drawText(10, 20, QStringLiteral(" Morvane by Tolvaris, Inc."));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  BareWindow window;
  window.setFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setTitle(QStringLiteral("Bare"));
  window.resize(574, 575);
  window.show();
  return app.exec();
}
