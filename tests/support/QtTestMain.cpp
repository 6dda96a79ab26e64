// main() for the window and raster tests: a QApplication on the offscreen platform, or on the
// one INTERFERENCE_TEST_PLATFORM names.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/qt/Fonts.h"

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform cannot raise a window and says so on every showing.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (standardHandler != nullptr) standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  standardHandler = qInstallMessageHandler(quietHandler);
#ifdef INTERFERENCE_TEST_PLATFORM
  // Built for one screen, so it runs on that one whatever the environment says.
  qputenv("QT_QPA_PLATFORM", INTERFERENCE_TEST_PLATFORM);
#else
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QApplication app(argc, argv);
  ui::installFontSubstitutes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
