// The windows under the learners' own locale, ru_RU.UTF-8, with its decimal comma. LANG and
// LC_ALL name it before main() runs, so the QApplication takes the locale from the environment as
// the program does on a learner's desktop. Every button sequence is run twice in
// fresh windows, under ru_RU.UTF-8 and under "C", and must leave the same field texts, display
// text, pages and pictures, and the texts the C locale gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "app/Windows.h"
#include "tests/support/Fakes.h"
#include "ui/core/Controls.h"
#include "ui/core/StateField.h"

namespace {

constexpr const char* kLocale = "ru_RU.UTF-8";

// Runs before main(), which creates the QApplication.
const bool kEnvironmentSet = [] {
  return setenv("LANG", kLocale, 1) == 0 && setenv("LC_ALL", kLocale, 1) == 0;
}();

// Everything a learner could see or the next click could read.
struct Seen {
  std::map<std::string, std::string> texts;  // state fields and the display, by name
  std::map<std::string, bool> shown;         // pages over the canvases
  QImage laboratory, thinFilm;               // both canvases
};

void addFields(Seen& seen, const char* window,
               std::initializer_list<std::pair<const char*, const ui::StateField*>> fields) {
  for (const auto& [name, field] : fields) {
    seen.texts[std::string(window) + "." + name] = field->Text();
  }
}

Seen look(Windows& w) {
  Seen seen;
  Form2& lab = w.form2();
  Form3& film = w.form3();
  addFields(seen, "Form2",
            {{"waves.wave1.waveNumber", &lab.waves.wave1.waveNumber},
             {"waves.wave1.phase", &lab.waves.wave1.phase},
             {"waves.wave1.violetSteps", &lab.waves.wave1.violetSteps},
             {"waves.wave1.redSteps", &lab.waves.wave1.redSteps},
             {"waves.wave1.waveColor.red", &lab.waves.wave1.waveColor.red},
             {"waves.wave1.waveColor.green", &lab.waves.wave1.waveColor.green},
             {"waves.wave1.waveColor.blue", &lab.waves.wave1.waveColor.blue},
             {"waves.wave2.phaseStepCount", &lab.waves.wave2.phaseStepCount},
             {"waves.wave1.phaseStepCount", &lab.waves.wave1.phaseStepCount},
             {"waves.wave1.verticalOffset", &lab.waves.wave1.verticalOffset},
             {"waves.wave2.verticalOffset", &lab.waves.wave2.verticalOffset},
             {"waves.wave2.waveNumber", &lab.waves.wave2.waveNumber},
             {"waves.wave2.phase", &lab.waves.wave2.phase},
             {"waves.wave2.violetSteps", &lab.waves.wave2.violetSteps},
             {"waves.wave2.redSteps", &lab.waves.wave2.redSteps},
             {"waves.wave2.waveColor.red", &lab.waves.wave2.waveColor.red},
             {"waves.wave2.waveColor.green", &lab.waves.wave2.waveColor.green},
             {"waves.wave2.waveColor.blue", &lab.waves.wave2.waveColor.blue},
             {"waves.waveClickCount", &lab.waves.waveClickCount},
             {"coherentTheoryClicks", &lab.coherentTheoryClicks},
             {"doubleSlit.lightIndex", &lab.doubleSlit.lightIndex},
             {"youngTheoryClicks", &lab.youngTheoryClicks},
             {"wavelengthClicks", &lab.wavelengthClicks}});
  addFields(seen, "Form3",
            {{"wedge.markerX", &film.wedge.markerX},
             {"wedge.sourceX", &film.wedge.sourceX},
             {"wedge.bandStep", &film.wedge.bandStep},
             {"filmTheoryClicks", &film.filmTheoryClicks},
             {"slideShow.slideIndex", &film.slideShow.slideIndex},
             {"wedge.filmClickCount", &film.wedge.filmClickCount},
             {"coatingTheoryClicks", &film.coatingTheoryClicks},
             {"photoClicks", &film.photoClicks}});
  seen.texts["Form2.Text23"] = lab.Text23->text().toStdString();
  seen.shown = {{"Form2.Picture8", !lab.Picture8->isHidden()},
                {"Form2.Picture9", !lab.Picture9->isHidden()},
                {"Form2.Picture10", !lab.Picture10->isHidden()},
                {"Form3.Picture2", !film.Picture2->isHidden()},
                {"Form3.Picture5", !film.Picture5->isHidden()},
                {"Form3.Picture6", !film.Picture6->isHidden()}};
  seen.laboratory = lab.Picture1->canvas().image().copy();
  seen.thinFilm = film.Picture1->canvas().image().copy();
  return seen;
}

struct Row {
  const char* name;
  std::function<void(Form2&, Form3&)> act;
  std::map<std::string, std::string> texts;  // as the C locale writes them
  std::vector<std::string> pagesShown;
};

void clicks(QAbstractButton* button, int times) {
  for (int i = 0; i < times; ++i) button->click();
}

const Row kRows[] = {
    {"Wave2PhaseDown",
     [](Form2& lab, Form3&) { lab.Command23->click(); },
     {{"Form2.waves.wave2.phase", " .224"},
      {"Form2.Text23", " .035"},
      {"Form2.waves.waveClickCount", " 1"}},
     {}},
    {"Wave1WaveNumberDown",
     [](Form2& lab, Form3&) { lab.Command1->click(); },
     {{"Form2.waves.wave1.waveNumber", " 1.08"},
      {"Form2.waves.wave1.waveColor.green", " 250"},
      {"Form2.waves.waveClickCount", " 1"}},
     {}},
    {"Wave1WaveNumberUpSixTimes",
     [](Form2& lab, Form3&) { clicks(lab.Command5, 6); },
     {{"Form2.waves.wave1.waveNumber", " .52"}, {"Form2.waves.waveClickCount", " 6"}},
     {}},
    {"Wave1PhaseDownFourteenTimes",
     [](Form2& lab, Form3&) { clicks(lab.Command6, 14); },
     {{"Form2.waves.wave1.phase", " 3.136"}, {"Form2.waves.waveClickCount", " 14"}},
     {}},
    {"Wave2Lowered",
     [](Form2& lab, Form3&) { lab.Command3->click(); },
     {{"Form2.waves.wave2.verticalOffset", "-2"}, {"Form2.waves.waveClickCount", " 1"}},
     {}},
    {"CoherentTheoryElevenTimes",
     [](Form2& lab, Form3&) { clicks(lab.Command9, 11); },
     {{"Form2.coherentTheoryClicks", " 11"}},
     {"Form2.Picture8"}},
    {"LightsForward",
     [](Form2& lab, Form3&) { clicks(lab.Command10, 3); },
     {{"Form2.doubleSlit.lightIndex", " 2"}},
     {}},
    {"WedgeLeftArrow",
     [](Form2&, Form3& film) { film.Command21->click(); },
     {{"Form3.wedge.markerX", "-1"},
      {"Form3.wedge.sourceX", "-121"},
      {"Form3.wedge.bandStep", " 1"},
      {"Form3.wedge.filmClickCount", " 1"}},
     {}},
    {"WedgeRightArrowTwice",
     [](Form2&, Form3& film) { clicks(film.Command22, 2); },
     {{"Form3.wedge.markerX", " 2"},
      {"Form3.wedge.sourceX", "-118"},
      {"Form3.wedge.bandStep", "-2"},
      {"Form3.wedge.filmClickCount", " 2"}},
     {}},
    {"SlidesForward",
     [](Form2&, Form3& film) { clicks(film.Command24, 2); },
     {{"Form3.slideShow.slideIndex", " 2"}},
     {}},
    {"ThinFilmTheoryThreeTimes",
     [](Form2&, Form3& film) { clicks(film.Command9, 3); },
     {{"Form3.filmTheoryClicks", " 3"}},
     {"Form3.Picture2"}},
    {"CoatingModel",
     [](Form2&, Form3& film) { film.Command11->click(); },
     {{"Form3.wedge.filmClickCount", " 1"}},
     {}},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class UnderCommaLocale : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, kLocale), nullptr)
        << "the locale " << kLocale << " is not installed (see `locale -a`); "
        << "scripts/setup.sh generates it";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << kLocale << " has no decimal comma, so this test could not catch anything";
  }
  void TearDown() override { std::setlocale(LC_ALL, kLocale); }

  // Opens the windows as the learner does, then runs the row's buttons.
  static Seen run(const Row& row) {
    // The coating model's boxes are dismissed at once and its frames not waited for.
    Windows windows(
        [] {},
        {[](QWidget&, QWidget&) { return std::make_unique<support::DismissingMessageBox>(); }, {}});
    windows.start();
    QTest::mousePress(windows.form1().Label31, Qt::LeftButton);
    windows.form2().Command8->click();
    windows.form3().Command2->click();  // back to the laboratory; both windows exist now
    QApplication::processEvents();
    row.act(windows.form2(), windows.form3());
    QApplication::processEvents();
    return look(windows);
  }
};

TEST_P(UnderCommaLocale, ButtonsLeaveWhatTheCLocaleLeaves) {
  const Row& row = GetParam();
  const Seen comma = run(row);
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  const Seen plain = run(row);

  for (const auto& [name, text] : row.texts) {
    EXPECT_EQ(comma.texts.at(name), text) << name << " under " << kLocale;
    EXPECT_EQ(plain.texts.at(name), text) << name << " under C";
  }
  for (const auto& [name, text] : plain.texts) {
    EXPECT_EQ(comma.texts.at(name), text) << name << ": " << kLocale << " against C";
  }
  for (const auto& [name, shown] : comma.shown) {
    const bool expected =
        std::find(row.pagesShown.begin(), row.pagesShown.end(), name) != row.pagesShown.end();
    EXPECT_EQ(shown, expected) << name << " under " << kLocale;
    EXPECT_EQ(plain.shown.at(name), expected) << name << " under C";
  }
  EXPECT_TRUE(comma.laboratory == plain.laboratory) << "the laboratory canvas differs";
  EXPECT_TRUE(comma.thinFilm == plain.thinFilm) << "the thin-film canvas differs";
}

INSTANTIATE_TEST_SUITE_P(Buttons, UnderCommaLocale, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) {
                           return std::string(row.param.name);
                         });

// The QApplication set the process's locale from LANG, as it does for the program.
TEST(CommaLocaleFromTheEnvironment, IsTakenByTheApplicationAndNumbersStillWriteAPoint) {
  ASSERT_TRUE(kEnvironmentSet) << "could not set LANG and LC_ALL";
  const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_TRUE(numeric != nullptr && std::strcmp(numeric, kLocale) == 0)
      << "the application did not take " << kLocale << " from the environment (is it installed? "
      << "see `locale -a`; scripts/setup.sh generates it); LC_NUMERIC is "
      << (numeric ? numeric : "unset");
  ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));

  EXPECT_EQ(ui::writeNumber(2.5), " 2.5");
  EXPECT_EQ(ui::writeNumber(250), " 250");
  EXPECT_EQ(ui::writeNumber(0.035), " .035");
  EXPECT_EQ(ui::writeNumber(10), " 10");
  EXPECT_EQ(ui::writeNumber(-121), "-121");
  EXPECT_EQ(ui::readNumber(" 1.08"), 1.08);
}

}  // namespace
