#include <QApplication>

#include "app/Windows.h"
#include "ui/qt/Fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::installFontSubstitutes();
  // No window ever ends the program by itself; closing any of them does.
  QApplication::setQuitOnLastWindowClosed(false);
  // Not quit(): in Qt 6 that first closes every window and gives up if one stays open. exit() is
  // final and also ends a message box's loop, so that a run of the coating model can stop.
  Windows windows([] { QCoreApplication::exit(0); });
  windows.start();
  return QApplication::exec();
}
