// No calculate button ever shows a magnitude below 0, whatever is typed: random inputs, positive
// and negative, small and large, on every page's calculators. Each click either writes results
// that are 0 or above, or stops at the failing step with its error box.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "recording_host.h"
#include "tests/case_names.h"

namespace zub {
namespace {

using testing::Window;

struct Calculator {
  const char* name;
  std::vector<const char*> options;  // clicked first
  std::vector<const char*> inputs;   // typed with random numbers
  const char* button;
};

void PrintTo(const Calculator& c, std::ostream* os) { *os << c.name; }

const Calculator kCalculators[] = {
    {"coil type number", {}, {"Text1"}, "Command1"},
    {"coil turns from sizes",
     {"Option2", "Check1", "Check3"},
     {"Text2", "Text3", "Text5"},
     "Command1"},
    {"coil diameter from sizes",
     {"Option2", "Check2", "Check3"},
     {"Text2", "Text4", "Text5"},
     "Command1"},
    {"coil wire from sizes",
     {"Option2", "Check1", "Check2"},
     {"Text2", "Text3", "Text4"},
     "Command1"},
    {"T pad resistors", {"Option7"}, {"Text8", "Text9", "Text10"}, "Command7"},
    {"Π pad resistors", {"Option8"}, {"Text8", "Text9", "Text10"}, "Command7"},
    {"bridged T resistors", {"Option9"}, {"Text9", "Text10"}, "Command7"},
    {"T pad analysis", {"Option7"}, {"Text11", "Text12", "Text13"}, "Command8"},
    {"Π pad analysis", {"Option8"}, {"Text11", "Text12", "Text13"}, "Command8"},
    {"bridged T analysis", {"Option9"}, {"Text11", "Text12", "Text13"}, "Command8"},
    {"cable impedance", {}, {"Text14", "Text15", "Text16", "Text22", "Text23"}, "Command9"},
    {"cable permittivity", {}, {"Text14", "Text15", "Text17", "Text26", "Text27"}, "Command10"},
    {"splitter", {}, {"Text34"}, "Command11"},
    {"tap loss from turns", {}, {"Text37", "Text38", "Text39", "Text40"}, "Command12"},
    {"coupler", {}, {"Text42"}, "Command13"},
    {"equaliser", {}, {"Text48", "Text49", "Text50"}, "Command14"},
    {"L match", {}, {"Text58", "Text57", "Text61"}, "Command15"},
    {"microstrip", {}, {"Text62", "Text63", "Text64", "Text65"}, "Command16"},
    {"straight wire", {}, {"Text71", "Text72"}, "Command17"},
};

// A number as a user might type it: mostly ordinary sizes, sometimes negative, zero, tiny or huge.
std::string RandomNumber(std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_real_distribution<double> ordinary(0.01, 1000);
  double v = ordinary(random);
  switch (kind(random)) {
    case 0:
      v = -v;
      break;
    case 1:
      v = 0;
      break;
    case 2:
      v = v / 1e6;
      break;
    case 3:
      v = std::uniform_real_distribution<double>(0.1, 20)(random);
      break;
    default:
      break;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", v);
  return text;
}

class NoMagnitudeBelowZero : public ::testing::TestWithParam<Calculator> {};

TEST_P(NoMagnitudeBelowZero, WhateverIsTyped) {
  const Calculator& c = GetParam();
  std::mt19937 random(20261213);
  Window w;
  for (const char* option : c.options) w.form.UserClick(option);
  int shown = 0;
  for (int round = 0; round < 3000; ++round) {
    for (const char* field : c.inputs) w.form.UserSetText(field, RandomNumber(random));
    w.form.TakeChanges();
    w.host.messages.clear();
    w.form.UserClick(c.button);
    for (const Control* written : w.form.TakeChanges()) {
      if (written->kind != Kind::TextBox) continue;
      ASSERT_NE(written->text.substr(0, 1), "-")
          << written->name << " shows " << written->text << " after round " << round;
      ++shown;
    }
  }
  EXPECT_GT(shown, 0) << "no click wrote a result";
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, NoMagnitudeBelowZero, ::testing::ValuesIn(kCalculators),
                         zub::testing::RowName());

}  // namespace
}  // namespace zub
