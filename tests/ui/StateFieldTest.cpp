#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "ui/core/StateField.h"

namespace {

using ui::readNumber;
using ui::StateField;
using ui::writeNumber;

// Runs each test under one C locale, as the whole process sees it, and puts the old one back.
// A missing locale fails the test: passing under "C" instead would test nothing.
class StateFieldIn : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const char* old = std::setlocale(LC_ALL, nullptr);
    saved_ = old != nullptr ? old : "C";
    ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
        << "the locale " << GetParam() << " is not installed (see `locale -a`); "
        << "scripts/setup.sh generates it";
    if (std::string(GetParam()) != "C") {
      // The locale must really use a decimal comma, or this row could not catch a write that
      // follows it.
      char probe[8];
      std::snprintf(probe, sizeof probe, "%.1f", 2.5);
      ASSERT_STREQ(probe, "2,5") << GetParam() << " does not write a decimal comma";
    }
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

std::string localeName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (c == '.' || c == '-') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Locales, StateFieldIn,
                         ::testing::Values("C", "ru_RU.UTF-8", "de_DE.UTF-8"), localeName);

struct ReadCase {
  const char* name;
  std::string text;
  double value;
};

TEST_P(StateFieldIn, ReadFollowsTheReadRule) {
  const ReadCase cases[] = {
      {"minus one", "-1", -1.0},
      {"blank one", " 1", 1.0},
      {"plain one", "1", 1.0},
      {"empty", "", 0.0},
      {"blank point five", " .5", 0.5},
      {"minus point five", "-.5", -0.5},
      {"phase", " 3.136", 3.136},
      {"several blanks", "   250", 250.0},
      {"stops at a letter", " 12abc", 12.0},
      {"stops at a second point", "1.2.3", 1.2},
      {"stops at an exponent", "1e5", 1.0},
      {"stops at a blank inside", "1 2", 1.0},
      {"comma is not a point", "1,5", 1.0},
      {"not a number", "abc", 0.0},
      {"bare minus", "-", 0.0},
      {"bare point", ".", 0.0},
      {"plus is not a sign", "+1", 0.0},
      {"trailing point", "7.", 7.0},
      {"negative zero text", "-0", 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readNumber(c.text), c.value) << c.name << ": \"" << c.text << "\"";
  }
}

struct WriteCase {
  const char* name;
  double value;
  std::string text;
};

TEST_P(StateFieldIn, WriteFollowsTheWriteRule) {
  const WriteCase cases[] = {
      {"zero", 0.0, " 0"},
      {"negative zero", -0.0, " 0"},
      {"one", 1.0, " 1"},
      {"250", 250.0, " 250"},
      {"-120", -120.0, "-120"},
      {"1.08", 1.08, " 1.08"},
      {"half", 0.5, " .5"},
      {"minus half", -0.5, "-.5"},
      {"3.136", 3.136, " 3.136"},
      {"raw 1.16 - 0.08", 1.16 - 0.08, " 1.08"},
      {"running sum 1.32", 1.0 + 0.08 + 0.08 + 0.08 + 0.08, " 1.32"},
      {"small", 0.035, " .035"},
      {"large whole", 1e16, " 10000000000000000"},
      {"tiny", 1.5e-7, " .00000015"},
      {"fifteen digits", 123456789.123456789, " 123456789.123457"},
      {"rounds up a digit", 0.9999999999999999, " 1"},
      {"million steps of phase", 224000.0, " 224000"},
      {"negative fraction", -3.136, "-3.136"},
      {"two and a half", 2.5, " 2.5"},
      {"ten", 10.0, " 10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(writeNumber(c.value), c.text) << c.name;
  }
}

// Stepped values land on the double nearest their decimal only through the text round trip.
TEST_P(StateFieldIn, SteppedValuesDoNotDrift) {
  StateField up(" 1");
  for (int i = 0; i < 4; ++i) up.Write(up.Read() + 0.08);
  EXPECT_EQ(up.Text(), " 1.32");
  EXPECT_EQ(up.Read(), 1.32);

  StateField down(" 1.16");
  const double raw = down.Read() - 0.08;
  EXPECT_NE(raw, 1.08);  // the raw sum misses 1.08
  down.Write(raw);
  EXPECT_EQ(down.Text(), " 1.08");
  EXPECT_EQ(down.Read(), 1.08);

  StateField six(" 1");
  for (int i = 0; i < 6; ++i) six.Write(six.Read() - 0.08);
  EXPECT_EQ(six.Text(), " .52");
  EXPECT_EQ(six.Read(), 0.52);

  StateField phase(" 0");
  for (int i = 0; i < 14; ++i) phase.Write(phase.Read() + 0.224);
  EXPECT_EQ(phase.Text(), " 3.136");
  EXPECT_EQ(phase.Read(), 3.136);

  StateField count("-1");
  count.Write(count.Read() + 1);
  EXPECT_EQ(count.Text(), " 0");
  EXPECT_EQ(count.Read(), 0.0);
}

TEST_P(StateFieldIn, KeepsItsInitialTextUntilWritten) {
  StateField field("-120");
  EXPECT_EQ(field.Text(), "-120");
  EXPECT_EQ(field.Read(), -120.0);
  field.Write(field.Read() + 1);
  EXPECT_EQ(field.Text(), "-119");
}

}  // namespace
