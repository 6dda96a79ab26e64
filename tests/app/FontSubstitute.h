#pragma once

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QString>
#include <ostream>

#include "tests/app/WindowFixture.h"
#include "ui/qt/Fonts.h"

// One installed family drawn for every layout font, so that each substitute is tried on its own.
struct FontSubstitute {
  const char* name;
  const char* family;
  bool titleSizedDown;  // wider than the layout's font for the title
};

inline void PrintTo(const FontSubstitute& substitute, std::ostream* out) {
  *out << substitute.name;
}

inline const FontSubstitute kFontSubstitutes[] = {
    {"Liberation", "Liberation Sans", false},
    {"DejaVu", "DejaVu Sans", true},
};

inline std::string substituteName(const ::testing::TestParamInfo<FontSubstitute>& info) {
  return info.param.name;
}

// The program's windows with only the given substitute in the list; the usual list is put back
// afterwards so that later tests in the process draw what the program draws.
class SubstituteWindowTest : public WindowTest,
                             public ::testing::WithParamInterface<FontSubstitute> {
 protected:
  void SetUp() override {
    const QString family = QString::fromUtf8(GetParam().family);
    ASSERT_TRUE(QFontDatabase::hasFamily(family))
        << "the font \"" << GetParam().family
        << "\" is not installed; scripts/setup.sh installs it (fonts-liberation2, "
           "fonts-dejavu-core)";
    ui::installFontSubstitutes({family});
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    ui::installFontSubstitutes();
  }
  QString family() const { return QString::fromUtf8(GetParam().family); }
};
