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
#include "ui/core/Controls.h"
#include "ui/core/StateField.h"

namespace {

constexpr const char* kLocale = "ru_RU.UTF-8";

// Runs before main(), which creates the QApplication.
const bool kEnvironmentSet = [] {
  return setenv("LANG", kLocale, 1) == 0 && setenv("LC_ALL", kLocale, 1) == 0;
}();

class DismissAtOnce final : public ui::MessageBox {
 public:
  void Show(std::string_view, std::string_view) override {}
};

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
            {{"Text1", &lab.Text1},   {"Text2", &lab.Text2},   {"Text3", &lab.Text3},
             {"Text4", &lab.Text4},   {"Text6", &lab.Text6},   {"Text7", &lab.Text7},
             {"Text8", &lab.Text8},   {"Text11", &lab.Text11}, {"Text12", &lab.Text12},
             {"Text13", &lab.Text13}, {"Text14", &lab.Text14}, {"Text15", &lab.Text15},
             {"Text16", &lab.Text16}, {"Text17", &lab.Text17}, {"Text18", &lab.Text18},
             {"Text20", &lab.Text20}, {"Text21", &lab.Text21}, {"Text22", &lab.Text22},
             {"Text24", &lab.Text24}, {"Text25", &lab.Text25}, {"Text27", &lab.Text27},
             {"Text28", &lab.Text28}, {"Text29", &lab.Text29}});
  addFields(seen, "Form3",
            {{"Text1", &film.Text1},
             {"Text9", &film.Text9},
             {"Text10", &film.Text10},
             {"Text13", &film.Text13},
             {"Text14", &film.Text14},
             {"Text15", &film.Text15},
             {"Text16", &film.Text16},
             {"Text17", &film.Text17}});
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
     {{"Form2.Text16", " .224"}, {"Form2.Text23", " .035"}, {"Form2.Text24", " 1"}},
     {}},
    {"Wave1WaveNumberDown",
     [](Form2& lab, Form3&) { lab.Command1->click(); },
     {{"Form2.Text1", " 1.08"}, {"Form2.Text7", " 250"}, {"Form2.Text24", " 1"}},
     {}},
    {"Wave1WaveNumberUpSixTimes",
     [](Form2& lab, Form3&) { clicks(lab.Command5, 6); },
     {{"Form2.Text1", " .52"}, {"Form2.Text24", " 6"}},
     {}},
    {"Wave1PhaseDownFourteenTimes",
     [](Form2& lab, Form3&) { clicks(lab.Command6, 14); },
     {{"Form2.Text2", " 3.136"}, {"Form2.Text24", " 14"}},
     {}},
    {"Wave2Lowered",
     [](Form2& lab, Form3&) { lab.Command3->click(); },
     {{"Form2.Text14", "-2"}, {"Form2.Text24", " 1"}},
     {}},
    {"CoherentTheoryElevenTimes",
     [](Form2& lab, Form3&) { clicks(lab.Command9, 11); },
     {{"Form2.Text25", " 11"}},
     {"Form2.Picture8"}},
    {"LightsForward",
     [](Form2& lab, Form3&) { clicks(lab.Command10, 3); },
     {{"Form2.Text27", " 2"}},
     {}},
    {"WedgeLeftArrow",
     [](Form2&, Form3& film) { film.Command21->click(); },
     {{"Form3.Text1", "-1"},
      {"Form3.Text9", "-121"},
      {"Form3.Text10", " 1"},
      {"Form3.Text15", " 1"}},
     {}},
    {"WedgeRightArrowTwice",
     [](Form2&, Form3& film) { clicks(film.Command22, 2); },
     {{"Form3.Text1", " 2"},
      {"Form3.Text9", "-118"},
      {"Form3.Text10", "-2"},
      {"Form3.Text15", " 2"}},
     {}},
    {"SlidesForward",
     [](Form2&, Form3& film) { clicks(film.Command24, 2); },
     {{"Form3.Text14", " 2"}},
     {}},
    {"ThinFilmTheoryThreeTimes",
     [](Form2&, Form3& film) { clicks(film.Command9, 3); },
     {{"Form3.Text13", " 3"}},
     {"Form3.Picture2"}},
    {"CoatingModel",
     [](Form2&, Form3& film) {
       film.messageBox = std::make_unique<DismissAtOnce>();
       film.framePause = [] {};
       film.Command11->click();
     },
     {{"Form3.Text15", " 1"}},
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
    Windows windows([] {});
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
