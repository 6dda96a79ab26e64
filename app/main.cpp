#include <QApplication>

#include "app/Windows.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ui::installFontSubstitutes();
  // No window ever ends the program by itself; closing any of them does.
  QApplication::setQuitOnLastWindowClosed(false);
  Windows windows([] { QCoreApplication::quit(); });
  windows.start();
  // The pages and slides are drawn in the background while the learner reads the title.
  const ui::PictureWarmer warmer(ui::PictureWarmer::allPictures());
  return QApplication::exec();
}
