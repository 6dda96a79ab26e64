#include <QApplication>

#include "app/Windows.h"
#include "ui/qt/Fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::installFontSubstitutes();
  // No window ever ends the program by itself; closing any of them does.
  QApplication::setQuitOnLastWindowClosed(false);
  Windows windows([] { QCoreApplication::quit(); });
  windows.start();
  return QApplication::exec();
}
