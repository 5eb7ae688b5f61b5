// The air-core coil calculator of page 0, through the form model as a user drives it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "recording_host.h"

namespace zub {
namespace {

using testing::RowName;
using testing::TestName;
using testing::Window;

const std::vector<const char*> kFields = {"Text1", "Text2", "Text3", "Text4", "Text5"};

std::map<std::string, std::string> Fields(const Window& w) {
  std::map<std::string, std::string> out;
  for (const char* f : kFields) out[f] = w.Text(f);
  return out;
}

// Switches to inductance mode and checks exactly the two boxes of a case.
void InductanceMode(Window& w, const char* box1, const char* box2) {
  w.form.UserClick("Option2");
  w.form.UserClick(box1);
  w.form.UserClick(box2);
}

struct ModelCase {
  const char* name;
  const char* code;
  const char* L;
  const char* D;
  const char* N;
  const char* d;
};

void PrintTo(const ModelCase& row, std::ostream* os) { *os << row.name; }

class ModelMode : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelMode, DecodesTheTypeNumberAndWritesAllFourFields) {
  const ModelCase& c = GetParam();
  Window w;
  w.Type({{"Text1", c.code}});
  w.form.UserClick("Command1");
  EXPECT_TRUE(w.host.messages.empty());
  EXPECT_EQ(w.Text("Text2"), c.L);
  EXPECT_EQ(w.Text("Text3"), c.D);
  EXPECT_EQ(w.Text("Text4"), c.N);
  EXPECT_EQ(w.Text("Text5"), c.d);
  EXPECT_EQ(w.Text("Text1"), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Coil, ModelMode,
    ::testing::Values(
        ModelCase{"eight_digits_12_5_turns", "30125040", "228.73", "3.0", "12.5", "0.4"},
        ModelCase{"seven_digits_5_5_turns", "3055040", "85.1", "3.0", "5.5", "0.4"},
        ModelCase{"eight_digits_turns_field_below_100", "50080050", "273.72", "5.0", "8", "0.5"},
        // A leading blank makes 8 characters: read in the 8-digit form.
        ModelCase{"leading_blank_counts_as_a_character", " 3055040", "1.26", "0.3", "5.5", "0.4"},
        ModelCase{"computed_7_digit_9_5_turns", "3095040", "165.7", "3.0", "9.5", "0.4"},
        ModelCase{"typed_8_digit_9_5_turns", "30095040", "165.7", "3.0", "9.5", "0.4"},
        ModelCase{"group_separators_are_allowed", "30,125,040", "228.73", "3.0", "12.5", "0.4"}),
    RowName());

class ModelModeFailure : public ::testing::TestWithParam<const char*> {};

TEST_P(ModelModeFailure, ShowsTheCoilErrorBoxAndWritesNothing) {
  Window w;
  w.Type({{"Text2", "old2"}, {"Text3", "old3"}, {"Text4", "old4"}, {"Text5", "old5"}});
  w.Type({{"Text1", GetParam()}});
  auto before = Fields(w);
  w.form.UserClick("Command1");
  ASSERT_EQ(w.host.messages.size(), 1u);
  EXPECT_EQ(w.host.messages[0].text, "参数输入错误！");
  EXPECT_EQ(w.host.messages[0].icon, Icon::Warning);
  EXPECT_EQ(w.host.messages[0].title, "错误信息");
  EXPECT_EQ(Fields(w), before);
}

INSTANTIATE_TEST_SUITE_P(Coil, ModelModeFailure,
                         ::testing::Values("", "abc", "0000000", "1.5mm", "3055040x", "1e400"),
                         [](const auto& info) {
                           return *info.param == '\0' ? std::string("empty") : TestName(info.param);
                         });

// A type number typed with a minus sign decodes to a negative inner diameter: the inductance is
// written, the diameter is refused, and the turns and wire keep their texts.
TEST(CoilModelMode, NegativeTypeNumberStopsAtTheDiameter) {
  Window w;
  w.Type({{"Text2", "old2"}, {"Text3", "old3"}, {"Text4", "old4"}, {"Text5", "old5"}});
  w.Type({{"Text1", "-3055040"}});
  auto expected = Fields(w);
  expected["Text2"] = "1.56";
  w.form.UserClick("Command1");
  ASSERT_EQ(w.host.messages.size(), 1u);
  EXPECT_EQ(w.host.messages[0].icon, Icon::Warning);
  EXPECT_EQ(Fields(w), expected);
}

// Inductance mode: the case, the typed fields, and what the calculation writes.
struct DesignCase {
  const char* name;
  const char* box1;
  const char* box2;
  std::map<std::string, std::string> typed;
  std::map<std::string, std::string> expected;  // fields that change; the others keep their text
};

void PrintTo(const DesignCase& row, std::ostream* os) { *os << row.name; }

class InductanceModeCase : public ::testing::TestWithParam<DesignCase> {};

TEST_P(InductanceModeCase, ComputesTheThirdSizeAndBuildsTheTypeNumber) {
  const DesignCase& c = GetParam();
  Window w;
  InductanceMode(w, c.box1, c.box2);
  for (const auto& [field, text] : c.typed) w.form.UserSetText(field, text);
  auto expected = Fields(w);
  for (const auto& [field, text] : c.expected) expected[field] = text;
  w.form.UserClick("Command1");
  EXPECT_TRUE(w.host.messages.empty());
  EXPECT_EQ(Fields(w), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Coil, InductanceModeCase,
    ::testing::Values(
        DesignCase{"case_A_round_trip_of_30125040",
                   "Check1",
                   "Check3",
                   {{"Text2", "228.73"}, {"Text3", "3"}, {"Text5", "0.4"}},
                   {{"Text4", "12.5"}, {"Text1", "30125040"}}},
        // Text4 shows the turns before the half-turn rounding; the code has 6.0 turns.
        DesignCase{"case_A_turns_cut_then_rounded_to_half_turns",
                   "Check1",
                   "Check3",
                   {{"Text2", "100"}, {"Text3", "3"}, {"Text5", "0.4"}},
                   {{"Text4", "6.2"}, {"Text1", "3060040"}}},
        DesignCase{"case_A_9_5_computed_turns_take_7_digits",
                   "Check1",
                   "Check3",
                   {{"Text2", "165.7"}, {"Text3", "3"}, {"Text5", "0.4"}},
                   {{"Text4", "9.5"}, {"Text1", "3095040"}}},
        DesignCase{"case_A_reads_leading_numbers",
                   "Check3",
                   "Check1",
                   {{"Text2", "228.73nH"}, {"Text3", "3mm"}, {"Text5", "0.4 mm"}},
                   {{"Text4", "12.5"}, {"Text1", "30125040"}}},
        DesignCase{"case_A_wire_with_three_decimals_shows_in_the_code",
                   "Check1",
                   "Check3",
                   {{"Text2", "85.1"}, {"Text3", "3"}, {"Text5", "0.405"}},
                   {{"Text4", "5.5"}, {"Text1", "3055040.5"}}},
        DesignCase{"case_B_shows_the_unscaled_diameter",
                   "Check2",
                   "Check3",
                   {{"Text2", "100"}, {"Text4", "9.5"}, {"Text5", "0.4"}},
                   {{"Text3", "2.2"}, {"Text1", "22095040"}}},
        DesignCase{"case_B_wire_with_three_decimals",
                   "Check2",
                   "Check3",
                   {{"Text2", "85.1"}, {"Text4", "5.5"}, {"Text5", "0.405"}},
                   {{"Text3", "3.0"}, {"Text1", "3055040.5"}}},
        DesignCase{"case_C_wire_from_inductance",
                   "Check1",
                   "Check2",
                   {{"Text2", "100"}, {"Text4", "6"}, {"Text3", "3"}},
                   {{"Text5", "0.37"}, {"Text1", "3060037"}}},
        DesignCase{"case_C_typed_9_5_turns_take_8_digits",
                   "Check2",
                   "Check1",
                   {{"Text2", "165.7"}, {"Text4", "9.5"}, {"Text3", "3"}},
                   {{"Text5", "0.4"}, {"Text1", "30095040"}}},
        DesignCase{"case_C_letters_read_as_zero_diameter",
                   "Check1",
                   "Check2",
                   {{"Text2", "100"}, {"Text4", "6"}, {"Text3", "abc"}},
                   {{"Text5", "0.0"}, {"Text1", "60000"}}}),
    RowName());

class InductanceModeFailure : public ::testing::TestWithParam<DesignCase> {};

TEST_P(InductanceModeFailure, ShowsTheCoilErrorBoxKeepingEarlierWrites) {
  const DesignCase& c = GetParam();
  Window w;
  InductanceMode(w, c.box1, c.box2);
  for (const auto& [field, text] : c.typed) w.form.UserSetText(field, text);
  auto expected = Fields(w);
  for (const auto& [field, text] : c.expected) expected[field] = text;
  w.form.UserClick("Command1");
  ASSERT_EQ(w.host.messages.size(), 1u);
  EXPECT_EQ(w.host.messages[0].icon, Icon::Warning);
  EXPECT_EQ(Fields(w), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Coil, InductanceModeFailure,
    ::testing::Values(DesignCase{"case_A_zero_diameter",
                                 "Check1",
                                 "Check3",
                                 {{"Text2", "100"}, {"Text3", ""}, {"Text5", "0.4"}},
                                 {}},
                      DesignCase{"case_A_negative_discriminant",
                                 "Check1",
                                 "Check3",
                                 {{"Text2", "-100"}, {"Text3", "3"}, {"Text5", "0.4"}},
                                 {}},
                      DesignCase{"case_B_turns_of_minus_half",
                                 "Check2",
                                 "Check3",
                                 {{"Text2", "100"}, {"Text4", "-0.5"}, {"Text5", "0.4"}},
                                 {}},
                      DesignCase{"case_C_empty_inductance",
                                 "Check1",
                                 "Check2",
                                 {{"Text2", ""}, {"Text4", "6"}, {"Text3", "3"}},
                                 {}},
                      DesignCase{"case_C_turns_of_minus_half",
                                 "Check1",
                                 "Check2",
                                 {{"Text2", "100"}, {"Text4", "-0.5"}, {"Text3", "3"}},
                                 {}},
                      DesignCase{"number_beyond_double_range",
                                 "Check1",
                                 "Check3",
                                 {{"Text2", "1e999"}, {"Text3", "3"}, {"Text5", "0.4"}},
                                 {}},
                      // No coil of the two sizes given has the inductance: the third size would
                      // be below 0 and is refused, and so is the type number built from it.
                      DesignCase{"case_A_empty_inductance_would_be_minus_half_turn",
                                 "Check1",
                                 "Check3",
                                 {{"Text3", "3"}, {"Text5", "0.4"}},
                                 {}},
                      DesignCase{"case_A_1_nH_is_less_than_half_a_turn",
                                 "Check1",
                                 "Check3",
                                 {{"Text2", "1"}, {"Text3", "3"}, {"Text5", "0.4"}},
                                 {}},
                      DesignCase{"case_C_1000_nH_on_6_turns_of_3_mm_needs_a_negative_wire",
                                 "Check1",
                                 "Check2",
                                 {{"Text2", "1000"}, {"Text4", "6"}, {"Text3", "3"}},
                                 {}}),
    RowName());

// The size is written before the code: an overflow while the code is built keeps it and leaves
// the old code.
TEST(CoilPage, CodeOverflowKeepsTheComputedTurns) {
  Window w;
  InductanceMode(w, "Check1", "Check3");
  w.Type({{"Text2", "1e6"}, {"Text3", "1e-150"}, {"Text5", "1"}});
  w.form.UserClick("Command1");
  ASSERT_EQ(w.host.messages.size(), 1u);
  EXPECT_EQ(w.Text("Text1"), "30125040");
  EXPECT_EQ(w.Text("Text4").size(), 307u + 102u + 2u);  // about 1.016E306, grouped, ".0"
  EXPECT_EQ(w.Text("Text4").substr(0, 6), "1,016,");
}

TEST(CoilPage, FewerThanTwoBoxesDoNothing) {
  Window w;
  w.form.UserClick("Option2");
  w.Type({{"Text2", "100"}, {"Text1", "x"}});
  auto before = Fields(w);
  w.form.UserClick("Command1");  // no box
  w.form.UserClick("Check1");
  w.form.UserClick("Command1");  // one box
  EXPECT_EQ(Fields(w), before);
  EXPECT_TRUE(w.host.messages.empty());
}

// The mode switches and the three size boxes, as sequences of user actions.
struct State {
  int check1, check2, check3;
  bool text1, text2, text3, text4, text5, boxesEnabled;
};

State Read(const Window& w) {
  const FormModel& f = w.form;
  return {f.Value("Check1"),      f.Value("Check2"),      f.Value("Check3"),
          f.Get("Text1").enabled, f.Get("Text2").enabled, f.Get("Text3").enabled,
          f.Get("Text4").enabled, f.Get("Text5").enabled, f.Get("Check1").enabled};
}

void ExpectState(const Window& w, State e) {
  State s = Read(w);
  EXPECT_EQ(s.check1, e.check1);
  EXPECT_EQ(s.check2, e.check2);
  EXPECT_EQ(s.check3, e.check3);
  EXPECT_EQ(s.text1, e.text1);
  EXPECT_EQ(s.text2, e.text2);
  EXPECT_EQ(s.text3, e.text3);
  EXPECT_EQ(s.text4, e.text4);
  EXPECT_EQ(s.text5, e.text5);
  EXPECT_EQ(s.boxesEnabled, e.boxesEnabled);
  EXPECT_EQ(w.form.Get("Check2").enabled, e.boxesEnabled);
  EXPECT_EQ(w.form.Get("Check3").enabled, e.boxesEnabled);
}

TEST(CoilModes, StartStateIsModelMode) {
  Window w;
  EXPECT_EQ(w.form.Value("Option1"), 1);
  EXPECT_EQ(w.form.Value("Option2"), 0);
  ExpectState(w, {0, 0, 0, true, false, false, false, false, false});
  EXPECT_EQ(w.Text("Text1"), "30125040");
  EXPECT_EQ(w.form.Caption("Label7"), "已知电感型号，计算电感量和电感的内径、匝数、线径");
}

TEST(CoilModes, SwitchingToInductanceModeEnablesInductanceAndBoxes) {
  Window w;
  w.form.UserClick("Option2");
  ExpectState(w, {0, 0, 0, false, true, false, false, false, true});
  EXPECT_EQ(w.form.Value("Option1"), 0);
  EXPECT_EQ(w.form.Caption("Label7"),
            "输入所需电感量，及内径、匝数、线径中任意两项参数，计算第三项并显示电感型号");
}

TEST(CoilModes, ABoxEnablesItsFieldAndAThirdBoxIsRefused) {
  Window w;
  w.form.UserClick("Option2");
  w.form.UserClick("Check1");
  ExpectState(w, {1, 0, 0, false, true, true, false, false, true});
  w.form.UserClick("Check2");
  ExpectState(w, {1, 1, 0, false, true, true, true, false, true});
  w.form.UserClick("Check3");  // both partners checked: unchecked again at once
  ExpectState(w, {1, 1, 0, false, true, true, true, false, true});
  w.form.UserClick("Check1");  // unchecking frees a place
  ExpectState(w, {0, 1, 0, false, true, false, true, false, true});
  w.form.UserClick("Check3");
  ExpectState(w, {0, 1, 1, false, true, false, true, true, true});
}

TEST(CoilModes, ModelModeKeepsTheBoxesAndTheNextSwitchClearsThem) {
  Window w;
  w.form.UserClick("Option2");
  w.form.UserClick("Check1");
  w.form.UserClick("Check3");
  w.Type({{"Text3", "3"}, {"Text5", "0.4"}});
  w.form.UserClick("Option1");
  ExpectState(w, {1, 0, 1, true, false, false, false, false, false});
  EXPECT_EQ(w.Text("Text3"), "3");
  w.form.UserClick("Option2");
  ExpectState(w, {0, 0, 0, false, true, false, false, false, true});
  EXPECT_EQ(w.Text("Text3"), "3");  // no field text changes
  EXPECT_EQ(w.Text("Text5"), "0.4");
}

TEST(CoilModes, ADisabledBoxCannotBeClicked) {
  Window w;
  EXPECT_EQ(w.form.UserClick("Check1"), FormModel::ClickResult::Disabled);
  EXPECT_EQ(w.form.Value("Check1"), 0);
}

TEST(CoilPage, EnterInTheCodeFieldMovesTheFocusAndComputesNothing) {
  Window w;
  w.form.UserKeyUp("Text1", 65, 0);
  EXPECT_EQ(w.form.Focus(), "");
  w.form.UserKeyUp("Text1", 13, 1);
  EXPECT_EQ(w.form.Focus(), "Command1");
  EXPECT_EQ(w.Text("Text2"), "");
}

TEST(CoilPage, ThePhotoShowsTheHelpBox) {
  Window w;
  auto before = Fields(w);
  w.form.UserClick("Picture7");
  ASSERT_EQ(w.host.messages.size(), 1u);
  EXPECT_EQ(w.host.messages[0].text,
            "【HELP】 电感型号：前两位数字为线圈内径，如 30 即内径为 3.0mm；后三位数字为线径，如 "
            "040 即线径为 0.40mm；中间两位或三位数字为匝数，如 55 即匝数为 5.5匝， 125 "
            "即匝数为 12.5匝。");
  EXPECT_EQ(w.host.messages[0].icon, Icon::None);
  EXPECT_EQ(w.host.messages[0].title, "ZUB201b");
  EXPECT_EQ(Fields(w), before);
}

}  // namespace
}  // namespace zub

namespace zub {
namespace {

// Page 0 at its design-time values after Load, as the window's control table gives them.
struct DesignRow {
  const char* name;
  Kind kind;
  const char* container;
  int left, top, width, height;
  const char* captionOrText;
  int value;
  double fontSize;  // 0: the window's 12 pt
  std::int32_t fore;
};

void PrintTo(const DesignRow& row, std::ostream* os) { *os << row.name; }

const DesignRow kDesign[] = {
    {"Picture7", Kind::PictureBox, "SSTab1:0", 225, 585, 1545, 1155, "", 0, 0, -1},
    {"Option1", Kind::OptionButton, "SSTab1:0", 1890, 465, 1050, 375, "型  号", 1, 0, 0xFF0000},
    {"Option2", Kind::OptionButton, "SSTab1:0", 1890, 1500, 1095, 375, "电感量", 0, 0, 0xFF0000},
    {"Text1", Kind::TextBox, "SSTab1:0", 2970, 465, 1140, 375, "30125040", 0, 0, 0xFF00FF},
    {"Text2", Kind::TextBox, "SSTab1:0", 2970, 1500, 1140, 375, "", 0, 0, 0xFF00FF},
    {"Label1", Kind::Label, "SSTab1:0", 4140, 1545, 420, 285, "nH", 0, 0, 0x0000FF},
    {"Command1", Kind::CommandButton, "SSTab1:0", 4545, 945, 690, 510, "", 0, 0, -1},
    {"Check1", Kind::CheckBox, "SSTab1:0", 5535, 465, 1275, 375, "内  径φ", 0, 0, 0xFF0000},
    {"Check2", Kind::CheckBox, "SSTab1:0", 5535, 990, 1230, 420, "匝  数N", 0, 0, 0xFF0000},
    {"Check3", Kind::CheckBox, "SSTab1:0", 5535, 1530, 1185, 375, "线  径d", 0, 0, 0xFF0000},
    {"Text3", Kind::TextBox, "SSTab1:0", 6795, 465, 825, 360, "", 0, 0, 0x008000},
    {"Text4", Kind::TextBox, "SSTab1:0", 6795, 997, 825, 360, "", 0, 0, 0x008000},
    {"Text5", Kind::TextBox, "SSTab1:0", 6795, 1530, 825, 360, "", 0, 0, 0x008000},
    {"Label2", Kind::Label, "SSTab1:0", 7695, 510, 330, 330, "mm", 0, 0, 0x0000FF},
    {"Label3", Kind::Label, "SSTab1:0", 7695, 1050, 330, 240, "圈", 0, 0, 0x0000FF},
    {"Label4", Kind::Label, "SSTab1:0", 7695, 1545, 330, 240, "mm", 0, 0, 0x0000FF},
    {"Picture1", Kind::PictureBox, "SSTab1:0", 480, 1920, 375, 375, "", 0, 0, -1},
    {"Label7", Kind::Label, "SSTab1:0", 960, 2040, 4320, 180,
     "已知电感型号，计算电感量和电感的内径、匝数、线径", 0, 9, 0x0000C0},
    {"Label5", Kind::Label, "SSTab1:0", 540, 2715, 1050, 210, "标称电感量", 0, 10.5, 0x000080},
    {"Text6", Kind::TextBox, "SSTab1:0", 1710, 2625, 1185, 375, "", 0, 0, 0xC000C0},
    {"Label6", Kind::Label, "SSTab1:0", 2970, 2700, 375, 240, "nH", 0, 0, 0x0000FF},
    {"Command2", Kind::CommandButton, "SSTab1:0", 3825, 2535, 690, 510, "", 0, 0, -1},
    {"Picture3", Kind::PictureBox, "SSTab1:0", 4815, 2610, 375, 375, "", 0, 0, -1},
    {"Label10", Kind::Label, "SSTab1:0", 5265, 2700, 1530, 180, "搜索匹配电感型号 ", 0, 9,
     0x0000C0},
    {"Frame1", Kind::Frame, "SSTab1:0", 405, 3120, 6045, 2055, "匹配电感", 0, 10.5, 0x000080},
    {"Text7", Kind::TextBox, "Frame1", 180, 360, 5685, 1485, "", 0, 14.25, 0x0000C0},
    {"Frame2", Kind::Frame, "SSTab1:0", 6750, 3120, 1230, 2055, "误差", 0, 10.5, 0x000080},
    {"Option3", Kind::OptionButton, "Frame2", 225, 450, 600, 240, "1%", 0, 10.5, -1},
    {"Option4", Kind::OptionButton, "Frame2", 225, 780, 555, 285, "5%", 1, 10.5, -1},
    {"Option5", Kind::OptionButton, "Frame2", 225, 1155, 735, 240, "10%", 0, 10.5, -1},
    {"Option6", Kind::OptionButton, "Frame2", 225, 1485, 780, 330, "20%", 0, 10.5, -1},
};

class CoilDesign : public ::testing::TestWithParam<DesignRow> {};

TEST_P(CoilDesign, HasItsDesignTimeValues) {
  const DesignRow& r = GetParam();
  testing::Window w;
  const Control& c = w.form.Get(r.name);
  EXPECT_EQ(c.kind, r.kind);
  EXPECT_EQ(c.container, r.container);
  EXPECT_EQ(c.left, r.left);
  EXPECT_EQ(c.top, r.top);
  EXPECT_EQ(c.width, r.width);
  EXPECT_EQ(c.height, r.height);
  EXPECT_EQ(c.kind == Kind::TextBox ? c.text : c.caption, r.captionOrText);
  EXPECT_EQ(c.value, r.value);
  EXPECT_EQ(c.design->font.size, r.fontSize);
  EXPECT_EQ(c.design->fore.rgb, r.fore);
}

INSTANTIATE_TEST_SUITE_P(CoilPage, CoilDesign, ::testing::ValuesIn(kDesign), RowName());

TEST(CoilPage, ToolTipsListLookAndRulesAsDesigned) {
  testing::Window w;
  const FormModel& f = w.form;
  EXPECT_EQ(f.Get("Picture7").toolTip, "单击帮助");
  EXPECT_EQ(f.Get("Command1").toolTip, "开始计算");
  EXPECT_EQ(f.Get("Command2").toolTip, "搜索符合标称电感量的匹配电感型号");
  EXPECT_EQ(f.Get("Frame2").toolTip, "选择搜索精度");
  EXPECT_EQ(f.Get("Command1").design->style, 1);
  EXPECT_EQ(f.Get("Text7").design->scrollBars, 2);
  EXPECT_TRUE(f.Get("Text7").design->multiLine);
  EXPECT_EQ(f.Get("Text7").design->back, Rgb(0xF0F0F0));
  EXPECT_EQ(f.Get("Option3").design->fore, Sys(SysColour::Highlight));
  const Control& line1 = f.Get("Line1");
  EXPECT_EQ((std::array{line1.x1, line1.y1, line1.x2, line1.y2}),
            (std::array{225, 2370, 8100, 2370}));
  const Control& line2 = f.Get("Line2");
  EXPECT_EQ((std::array{line2.x1, line2.y1, line2.x2, line2.y2}),
            (std::array{225, 2400, 8100, 2400}));
  EXPECT_EQ(line2.design->borderColor, Sys(SysColour::MenuBackground));
}

}  // namespace
}  // namespace zub
