// Page 5, "电缆阻抗": the coaxial cable worksheet, driven through the form model as a user drives
// it.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "calc/pages.h"
#include "case_names.h"
#include "page_checks.h"
#include "recording_host.h"

namespace zub {
namespace {

using testing::ExpectInputErrorBox;
using testing::RowName;
using testing::Window;
using testing::Written;

struct ColumnFields {
  const char* D;
  const char* d;
  const char* epsilon;
  const char* Z0;
};

constexpr std::array<ColumnFields, 5> kColumns{{
    {"Text14", "Text15", "Text16", "Text17"},
    {"Text18", "Text19", "Text20", "Text21"},
    {"Text22", "Text23", "Text24", "Text25"},
    {"Text26", "Text27", "Text28", "Text29"},
    {"Text30", "Text31", "Text32", "Text33"},
}};

const std::vector<std::string> kZ0Fields{"Text17", "Text21", "Text25", "Text29", "Text33"};
const std::vector<std::string> kEpsilonFields{"Text16", "Text20", "Text24", "Text28", "Text32"};

std::vector<std::string> Texts(const Window& w, const std::vector<std::string>& names) {
  std::vector<std::string> texts;
  for (const std::string& name : names) texts.push_back(w.form.Text(name));
  return texts;
}

// ---------------------------------------------------------------------------------------------
// Design-time values.

struct Cell {
  const char* name;
  int left, top, width;
  const char* text;
};

void PrintTo(const Cell& cell, std::ostream* os) { *os << cell.name; }

const Cell kCells[] = {
    {"Text14", 2880, 1350, 960, "3.3"},     {"Text15", 2880, 1665, 960, "0.5"},
    {"Text16", 2880, 1980, 960, "2.28"},    {"Text17", 2880, 2295, 960, "74.987"},
    {"Text18", 3915, 1350, 960, "2.85"},    {"Text19", 3915, 1665, 960, "0.5"},
    {"Text20", 3915, 1980, 960, "2.28"},    {"Text21", 3915, 2295, 960, "69.162"},
    {"Text22", 4950, 1350, 915, "6.25"},    {"Text23", 4950, 1665, 915, "1.8"},
    {"Text24", 4950, 1980, 915, "1.00059"}, {"Text25", 4950, 2295, 915, "74.668"},
    {"Text26", 5940, 1350, 915, "2.95"},    {"Text27", 5940, 1665, 915, "0.94"},
    {"Text28", 5940, 1980, 915, "0.837"},   {"Text29", 5940, 2295, 915, "75.008"},
    {"Text30", 6930, 1350, 915, "1.2"},     {"Text31", 6930, 1665, 915, "0.18"},
    {"Text32", 6930, 1980, 915, "2.28"},    {"Text33", 6930, 2295, 915, "75.387"},
};

TEST(CablePage, TheSheetLiesUnderTheCells) {
  Window w;
  const Control& sheet = w.form.Get("Picture8");
  EXPECT_EQ(sheet.kind, Kind::PictureBox);
  EXPECT_EQ(sheet.container, "SSTab1:5");
  EXPECT_EQ((std::array{sheet.left, sheet.top, sheet.width, sheet.height}),
            (std::array{315, 495, 7755, 3750}));
  EXPECT_EQ(sheet.design->picture, "cable-sheet");
  EXPECT_EQ(sheet.design->borderStyle, kDefault);
  EXPECT_FALSE(sheet.design->back.IsSet());
}

class CableCell : public ::testing::TestWithParam<Cell> {};

TEST_P(CableCell, IsABorderlessCyanFieldAboveTheSheet) {
  const Cell& cell = GetParam();
  Window w;
  const Control& c = w.form.Get(cell.name);
  EXPECT_EQ(c.kind, Kind::TextBox);
  EXPECT_EQ(c.container, "SSTab1:5");
  EXPECT_EQ((std::array{c.left, c.top, c.width, c.height}),
            (std::array{cell.left, cell.top, cell.width, 255}));
  EXPECT_EQ(c.text, cell.text);
  EXPECT_EQ(c.design->font.face, "宋体");
  EXPECT_EQ(c.design->font.size, 10.5);
  EXPECT_EQ(c.design->back, Rgb(0xC0FFFF));
  EXPECT_FALSE(c.design->fore.IsSet());
  EXPECT_EQ(c.design->borderStyle, 0);
  // Later controls lie above earlier ones.
  EXPECT_GT(c.index, w.form.Get("Picture8").index);
}

INSTANTIATE_TEST_SUITE_P(CablePage, CableCell, ::testing::ValuesIn(kCells), RowName());

struct Button {
  const char* name;
  int left;
  const char* caption;
};

void PrintTo(const Button& b, std::ostream* os) { *os << b.name; }

class CableButton : public ::testing::TestWithParam<Button> {};

TEST_P(CableButton, UsesTheWindowFont) {
  const Button& b = GetParam();
  Window w;
  const Control& c = w.form.Get(b.name);
  EXPECT_EQ(c.kind, Kind::CommandButton);
  EXPECT_EQ(c.container, "SSTab1:5");
  EXPECT_EQ((std::array{c.left, c.top, c.width, c.height}), (std::array{b.left, 4500, 2355, 465}));
  EXPECT_EQ(c.caption, b.caption);
  EXPECT_TRUE(c.design->font.face.empty());
}

INSTANTIATE_TEST_SUITE_P(CablePage, CableButton,
                         ::testing::Values(Button{"Command9", 1305, "计算电缆线阻抗Z0"},
                                           Button{"Command10", 4635, "计算材料介电常数ε"}),
                         RowName());

// ---------------------------------------------------------------------------------------------
// Whole worksheet.

TEST(CableImpedance, DesignTimeColumnsGiveBackTheirOwnImpedances) {
  Window w;
  w.Type({{"Text17", "z"}, {"Text21", "z"}, {"Text25", "z"}, {"Text29", "z"}, {"Text33", "z"}});
  w.form.TakeChanges();
  w.form.UserClick("Command9");
  EXPECT_EQ(Written(w), kZ0Fields);
  EXPECT_EQ(Texts(w, kZ0Fields),
            (std::vector<std::string>{"74.987", "69.162", "74.668", "75.008", "75.387"}));
  EXPECT_TRUE(w.host.messages.empty());
}

TEST(CablePermittivity, DesignTimeColumnsGiveBackTheirConstants) {
  Window w;
  w.form.TakeChanges();
  w.form.UserClick("Command10");
  EXPECT_EQ(Written(w), kEpsilonFields);
  // Column 3 changes from 1.00059 to the three decimals of the pattern.
  EXPECT_EQ(Texts(w, kEpsilonFields),
            (std::vector<std::string>{"2.28", "2.28", "1.001", "0.837", "2.28"}));
  EXPECT_TRUE(w.host.messages.empty());
}

// ---------------------------------------------------------------------------------------------
// One column.

struct ColumnCase {
  const char* name;
  const char* D;
  const char* d;
  const char* known;  // ε for Command9, Z0 for Command10
  const char* result;
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

const ColumnCase kImpedanceCases[] = {
    {"column 1 at start", "3.3", "0.5", "2.28", "74.987"},
    {"D equal to d gives 0", "0.5", "0.5", "2.28", "."},
    {"both diameters negative", "-3.3", "-0.5", "2.28", "74.987"},
    {"air, ε = 1", "3.3", "0.5", "1", "113.228"},
    {"text after the leading number is ignored", "3.3mm", " 0.5 mm", "2.28 PE", "74.987"},
};

class CableImpedanceColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(CableImpedanceColumn, WritesItsImpedance) {
  const ColumnCase& c = GetParam();
  Window w;
  w.Type({{"Text14", c.D}, {"Text15", c.d}, {"Text16", c.known}});
  w.form.UserClick("Command9");
  EXPECT_EQ(w.Text("Text17"), c.result);
  EXPECT_EQ(w.Text("Text16"), c.known);
  EXPECT_TRUE(w.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(CableImpedance, CableImpedanceColumn, ::testing::ValuesIn(kImpedanceCases),
                         RowName());

const ColumnCase kPermittivityCases[] = {
    {"column 1 with the impedance it shows", "3.3", "0.5", "74.987", "2.28"},
    {"column 1 with 75 Ω", "3.3", "0.5", "75", "2.279"},
    {"a negative impedance gives the same constant as its magnitude", "3.3", "0.5", "-74.987",
     "2.28"},
    {"D equal to d gives 0", "0.5", "0.5", "75", "0."},
};

class CablePermittivityColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(CablePermittivityColumn, WritesItsConstant) {
  const ColumnCase& c = GetParam();
  Window w;
  w.Type({{"Text14", c.D}, {"Text15", c.d}, {"Text17", c.known}});
  w.form.UserClick("Command10");
  EXPECT_EQ(w.Text("Text16"), c.result);
  EXPECT_EQ(w.Text("Text17"), c.known);
  EXPECT_TRUE(w.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(CablePermittivity, CablePermittivityColumn,
                         ::testing::ValuesIn(kPermittivityCases), RowName());

// ---------------------------------------------------------------------------------------------
// Failures: the columns before the failing one are written, it and the later ones are not.

struct FailureCase {
  const char* name;
  const char* button;
  int column;  // 1 to 5
  const char* D;
  const char* d;
  const char* known;  // ε for Command9, Z0 for Command10
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const FailureCase kFailures[] = {
    {"impedance, empty d in column 3", "Command9", 3, "6.25", "", "1.00059"},
    {"impedance, d 0 in column 1", "Command9", 1, "3.3", "0", "2.28"},
    {"impedance, D 0 in column 2", "Command9", 2, "0", "0.5", "2.28"},
    {"impedance, empty D in column 5", "Command9", 5, "", "0.18", "2.28"},
    {"impedance, D of the opposite sign of d in column 4", "Command9", 4, "-2.95", "0.94", "0.837"},
    {"impedance, negative ε in column 5", "Command9", 5, "1.2", "0.18", "-2.28"},
    {"impedance, empty ε in column 2", "Command9", 2, "2.85", "0.5", ""},
    {"impedance, D beyond a single in column 3", "Command9", 3, "1e39", "1.8", "1.00059"},
    // An inner conductor wider than the outer one would give an impedance below 0.
    {"impedance, D smaller than d in column 1", "Command9", 1, "0.5", "3.3", "2.28"},
    {"impedance, d typed 1d2 reads as 100 in column 3", "Command9", 3, "6.25", "1d2", "1.00059"},
    {"permittivity, empty Z0 in column 4", "Command10", 4, "2.95", "0.94", ""},
    {"permittivity, Z0 0 in column 1", "Command10", 1, "3.3", "0.5", "0"},
    {"permittivity, ε beyond a single for Z0 = 1e-18 in column 2", "Command10", 2, "2.85", "0.5",
     "1e-18"},
    {"permittivity, empty d in column 5", "Command10", 5, "1.2", "", "75.387"},
    {"permittivity, D of the opposite sign of d in column 3", "Command10", 3, "6.25", "-1.8",
     "74.668"},
    {"permittivity, Z0 beyond a single in column 2", "Command10", 2, "2.85", "0.5", "-4e38"},
};

class CableFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CableFailure, StopsAtTheFailingColumn) {
  const FailureCase& c = GetParam();
  const std::vector<std::string> impedances{"74.987", "69.162", "74.668", "75.008", "75.387"};
  const std::vector<std::string> constants{"2.28", "2.28", "1.001", "0.837", "2.28"};
  const bool impedance = std::string(c.button) == "Command9";
  const std::vector<std::string>& results = impedance ? kZ0Fields : kEpsilonFields;
  const std::vector<std::string>& computed = impedance ? impedances : constants;
  Window w;
  for (const std::string& field : results) w.Type({{field.c_str(), "old"}});
  const ColumnFields& broken = kColumns[static_cast<std::size_t>(c.column - 1)];
  w.Type({{broken.D, c.D}, {broken.d, c.d}, {impedance ? broken.epsilon : broken.Z0, c.known}});
  w.form.TakeChanges();
  w.form.UserClick(c.button);
  std::vector<std::string> written(results.begin(), results.begin() + (c.column - 1));
  EXPECT_EQ(Written(w), written);
  for (std::size_t i = 0; i < results.size(); ++i) {
    SCOPED_TRACE(results[i]);
    EXPECT_EQ(w.form.Text(results[i]),
              static_cast<int>(i) < c.column - 1 ? computed[i] : std::string("old"));
  }
  ExpectInputErrorBox(w);
}

INSTANTIATE_TEST_SUITE_P(CableFailures, CableFailure, ::testing::ValuesIn(kFailures), RowName());

}  // namespace
}  // namespace zub
