// Page 3, "分支分配": splitter loss, tap loss from turn counts, and coupler design.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "recording_host.h"

namespace zub {
namespace {

using testing::RowName;
using testing::Window;

const Message kInputError{"参数输入错误！", Icon::None, "ZUB201b"};

void ExpectMessages(const Window& w, const std::vector<Message>& expected) {
  ASSERT_EQ(w.host.messages.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(w.host.messages[i].text, expected[i].text);
    EXPECT_EQ(w.host.messages[i].icon, expected[i].icon);
    EXPECT_EQ(w.host.messages[i].title, expected[i].title);
  }
}

// --- Splitter loss -------------------------------------------------------------------------------

struct SplitterCase {
  const char* name;
  const char* ways;
  const char* ideal;
  const char* actual;
};

void PrintTo(const SplitterCase& row, std::ostream* os) { *os << row.name; }

const SplitterCase kSplitterCases[] = {
    {"two ways", "2", "3.01 dB", "3.81 dB"},
    {"four ways", "4", "6.021 dB", "7.621 dB"},
    {"eight ways", "8", "9.031 dB", "12.231 dB"},
    {"sixteen ways", "16", "12.041 dB", "18.441 dB"},
    {"one way has no split loss", "1", "0.0 dB", "0.4 dB"},
    {"ways typed with a unit", "4路", "6.021 dB", "7.621 dB"},
};

class SplitterExample : public ::testing::TestWithParam<SplitterCase> {};

TEST_P(SplitterExample, WritesBothLosses) {
  const SplitterCase& c = GetParam();
  Window w;
  w.Type({{"Text34", c.ways}});
  w.form.UserClick("Command11");
  EXPECT_EQ(w.Text("Text35"), c.ideal);
  EXPECT_EQ(w.Text("Text36"), c.actual);
  EXPECT_TRUE(w.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(SplitterLoss, SplitterExample, ::testing::ValuesIn(kSplitterCases),
                         RowName());

TEST(SplitterLoss, DesignTimeWaysGiveTwoWaySplit) {
  Window w;
  w.form.UserClick("Command11");
  EXPECT_EQ(w.Text("Text35"), "3.01 dB");
  EXPECT_EQ(w.Text("Text36"), "3.81 dB");
}

struct FailureCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> inputs;
};

void PrintTo(const FailureCase& row, std::ostream* os) { *os << row.name; }

const FailureCase kSplitterFailures[] = {
    {"no ways (empty field)", {{"Text34", ""}}},
    {"zero ways", {{"Text34", "0"}}},
    {"negative ways", {{"Text34", "-2"}}},
    {"ways beyond the single range", {{"Text34", "1e39"}}},
    // Fewer than one way would be a gain: a splitter's loss is never below 0.
    {"half a way", {{"Text34", "0.5"}}},
    {"0.72 ways", {{"Text34", "0.72"}}},
};

// A failing click writes nothing: the results of an earlier click stay.
class SplitterFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SplitterFailure, WritesNothing) {
  const FailureCase& c = GetParam();
  Window w;
  w.Type({{"Text34", "4"}});
  w.form.UserClick("Command11");
  for (const auto& [field, text] : c.inputs) w.Type({{field, text}});
  w.form.UserClick("Command11");
  EXPECT_EQ(w.Text("Text35"), "6.021 dB");
  EXPECT_EQ(w.Text("Text36"), "7.621 dB");
  ExpectMessages(w, {kInputError});
}

INSTANTIATE_TEST_SUITE_P(SplitterLoss, SplitterFailure, ::testing::ValuesIn(kSplitterFailures),
                         RowName());

// --- Tap loss estimate ---------------------------------------------------------------------------

struct TurnsCase {
  const char* name;
  const char* n1;
  const char* n2;
  const char* n3;
  const char* n4;
  const char* loss;
};

void PrintTo(const TurnsCase& row, std::ostream* os) { *os << row.name; }

const TurnsCase kTurnsCases[] = {
    {"design-time ratios 0.5:3.5/4.5:1.5", "0.5", "3.5", "4.5", "1.5", "10.0dB"},
    {"ratios 0.5:2.5/4.5:1.5", "0.5", "2.5", "4.5", "1.5", "8.75dB"},
    {"ratios 1.5:3.5/4.5:1.5", "1.5", "3.5", "4.5", "1.5", "6.99dB"},
    {"all fields empty read as 0:0/0:0", "", "", "", "", ".0dB"},
    {"equal turns everywhere have no loss", "1", "1", "1", "1", ".0dB"},
};

class TurnsExample : public ::testing::TestWithParam<TurnsCase> {};

TEST_P(TurnsExample, WritesTheLoss) {
  const TurnsCase& c = GetParam();
  Window w;
  w.Type({{"Text37", c.n1}, {"Text38", c.n2}, {"Text39", c.n3}, {"Text40", c.n4}});
  w.form.UserClick("Command12");
  EXPECT_EQ(w.Text("Text41"), c.loss);
  EXPECT_TRUE(w.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(TapLossEstimate, TurnsExample, ::testing::ValuesIn(kTurnsCases),
                         RowName());

// The design-time result is what the design-time turn counts give.
TEST(TapLossEstimate, DesignTimeResultMatchesDesignTimeTurns) {
  Window w;
  w.Type({{"Text41", ""}});
  w.form.UserClick("Command12");
  EXPECT_EQ(w.Text("Text41"), "10.0dB");
}

const FailureCase kTurnsFailures[] = {
    {"N1 of -0.5 divides by zero", {{"Text37", "-0.5"}}},
    {"N4 of -0.5 divides by zero", {{"Text40", "-0.5"}}},
    {"N2 of -0.5 makes the ratio 0", {{"Text38", "-0.5"}}},
    {"a negative ratio has no logarithm", {{"Text38", "-1"}}},
    // A passive tap never gains: turn ratios that give a loss below 0 are refused.
    {"both ratios reversed",
     {{"Text37", "3.5"}, {"Text38", "0.5"}, {"Text39", "1.5"}, {"Text40", "4.5"}}},
    {"turns 8.19 1 9 4", {{"Text37", "8.19"}, {"Text38", "1"}, {"Text39", "9"}, {"Text40", "4"}}},
};

class TurnsFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(TurnsFailure, WritesNothing) {
  const FailureCase& c = GetParam();
  Window w;
  w.Type({{"Text38", "2.5"}});
  w.form.UserClick("Command12");
  ASSERT_EQ(w.Text("Text41"), "8.75dB");
  for (const auto& [field, text] : c.inputs) w.Type({{field, text}});
  w.form.UserClick("Command12");
  EXPECT_EQ(w.Text("Text41"), "8.75dB");
  ExpectMessages(w, {kInputError});
}

INSTANTIATE_TEST_SUITE_P(TapLossEstimate, TurnsFailure, ::testing::ValuesIn(kTurnsFailures),
                         RowName());

// --- Coupler design ------------------------------------------------------------------------------

constexpr const char* kCouplerFields[] = {"Text43", "Text44", "Text45", "Text46", "Text47"};

struct CouplerCase {
  const char* name;
  const char* tap;
  const char* results[5];  // B1, B2, insertion loss, input impedance, absorbing resistor
};

void PrintTo(const CouplerCase& row, std::ostream* os) { *os << row.name; }

const CouplerCase kCouplerCases[] = {
    {"10 dB tap", "10", {"3.0", "3.333", "0.458dB", "83.33Ω", "67.5Ω"}},
    {"6 dB tap", "6", {"1.727", "2.306", "1.256dB", "100.16Ω", "56.16Ω"}},
    {"16 dB tap", "16", {"6.23", "6.39", "0.11dB", "76.93Ω", "73.12Ω"}},
    {"4.56 dB tap: insertion loss from the single-precision g",
     "4.56",
     {"1.363", "2.097", "1.871dB", "115.37Ω", "48.75Ω"}},
    {"4.28 dB tap: input impedance held in a single",
     "4.28",
     {"1.296", "2.068", "2.029dB", "119.67Ω", "47.01Ω"}},
    {"tap loss typed with a unit", "10dB", {"3.0", "3.333", "0.458dB", "83.33Ω", "67.5Ω"}},
};

class CouplerExample : public ::testing::TestWithParam<CouplerCase> {};

TEST_P(CouplerExample, WritesTheFiveResults) {
  const CouplerCase& c = GetParam();
  Window w;
  w.Type({{"Text42", c.tap}});
  w.form.UserClick("Command13");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Text(kCouplerFields[i]), c.results[i]) << i;
  EXPECT_TRUE(w.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(CouplerDesign, CouplerExample, ::testing::ValuesIn(kCouplerCases),
                         RowName());

TEST(CouplerDesign, DesignTimeTapIsTenDecibels) {
  Window w;
  w.form.UserClick("Command13");
  EXPECT_EQ(w.Text("Text43"), "3.0");
  EXPECT_EQ(w.Text("Text47"), "67.5Ω");
}

struct CouplerFailure {
  const char* name;
  const char* tap;
  const char* b1;  // Text43 after the failure; the other results keep the earlier click's texts
};

void PrintTo(const CouplerFailure& row, std::ostream* os) { *os << row.name; }

const CouplerFailure kCouplerFailures[] = {
    {"negative tap loss has no turn ratio", "-3", "3.0"},
    {"zero tap loss gives B1 = 0, then B2 divides by zero", "0", "0.0"},
    {"empty tap field reads as 0", "", "0.0"},
    {"tap loss beyond 770.6 dB overflows the single B1", "771", "3.0"},
    {"tap loss whose power ratio overflows the double range", "4000", "3.0"},
};

class CouplerFailures : public ::testing::TestWithParam<CouplerFailure> {};

TEST_P(CouplerFailures, KeepsFieldsNotReached) {
  const CouplerFailure& c = GetParam();
  Window w;
  w.form.UserClick("Command13");  // the 10 dB design
  w.Type({{"Text42", c.tap}});
  w.form.UserClick("Command13");
  EXPECT_EQ(w.Text("Text43"), c.b1);
  EXPECT_EQ(w.Text("Text44"), "3.333");
  EXPECT_EQ(w.Text("Text45"), "0.458dB");
  EXPECT_EQ(w.Text("Text46"), "83.33Ω");
  EXPECT_EQ(w.Text("Text47"), "67.5Ω");
  ExpectMessages(w, {kInputError});
}

INSTANTIATE_TEST_SUITE_P(CouplerDesign, CouplerFailures, ::testing::ValuesIn(kCouplerFailures),
                         RowName());

// B1² is stored in a single for the resistor: from about 385.3 dB on it overflows there, after
// the first four results are written; below that the design still completes.
TEST(CouplerDesign, HugeTapLossOverflowsTheResistorStep) {
  Window w;
  w.Type({{"Text42", "385"}});
  w.form.UserClick("Command13");
  EXPECT_TRUE(w.host.messages.empty());
  EXPECT_EQ(w.Text("Text45"), "0.0dB");
  EXPECT_EQ(w.Text("Text46"), "75.0Ω");
  EXPECT_EQ(w.Text("Text47"), "75.0Ω");

  w.Type({{"Text42", "400"}, {"Text47", "old"}});
  w.form.UserClick("Command13");
  EXPECT_EQ(w.Text("Text43"), "100000000000000000000.0");
  EXPECT_EQ(w.Text("Text44"), "100000000000000000000.0");
  EXPECT_EQ(w.Text("Text45"), "0.0dB");
  EXPECT_EQ(w.Text("Text46"), "75.0Ω");
  EXPECT_EQ(w.Text("Text47"), "old");
  ExpectMessages(w, {kInputError});
}

// --- Each button writes its own fields only -----------------------------------------------------

constexpr const char* kResultFields[] = {"Text35", "Text36", "Text41", "Text43",
                                         "Text44", "Text45", "Text46", "Text47"};

struct ButtonRow {
  const char* name;
  std::vector<std::string> written;
};

void PrintTo(const ButtonRow& row, std::ostream* os) { *os << row.name; }

const ButtonRow kButtonRows[] = {
    {"Command11", {"Text35", "Text36"}},
    {"Command12", {"Text41"}},
    {"Command13", {"Text43", "Text44", "Text45", "Text46", "Text47"}},
};

class TapButton : public ::testing::TestWithParam<ButtonRow> {};

TEST_P(TapButton, WritesOnlyItsOwnFields) {
  const ButtonRow& r = GetParam();
  Window w;
  for (const char* f : kResultFields) w.Type({{f, "old"}});
  w.form.UserClick(r.name);
  for (const char* f : kResultFields) {
    bool written = std::find(r.written.begin(), r.written.end(), f) != r.written.end();
    EXPECT_EQ(w.Text(f) != "old", written) << f;
  }
}

INSTANTIATE_TEST_SUITE_P(TapPage, TapButton, ::testing::ValuesIn(kButtonRows), RowName());

// --- Design-time values --------------------------------------------------------------------------

struct DesignRow {
  const char* name;
  Kind kind;
  int left, top, width, height;
  const char* caption;  // Caption, or Text for a text box
  double fontSize;      // 0: the window's font
  bool bold;
  int fore;  // 0xRRGGBB, -1: the default
  int alignment;
  bool autoSize;
};

void PrintTo(const DesignRow& row, std::ostream* os) { *os << row.name; }

const DesignRow kDesign[] = {
    {"Label22", Kind::Label, 600, 1185, 840, 210, "分配路数", 10.5, false, 0x0000C0, 0, true},
    {"Text34", Kind::TextBox, 660, 1455, 735, 330, "2", 10.5, false, 0xC00000, 2, false},
    {"Command11", Kind::CommandButton, 1665, 1215, 690, 510, "", 0, false, -1, 0, false},
    {"Label23", Kind::Label, 2490, 765, 1260, 210, "理想分配损耗", 10.5, false, 0x0000C0, 0, true},
    {"Text35", Kind::TextBox, 2535, 1035, 1185, 360, "", 10.5, false, -1, 0, false},
    {"Label24", Kind::Label, 2490, 1575, 1260, 210, "实际分配损耗", 10.5, false, 0x0000C0, 0, true},
    {"Text36", Kind::TextBox, 2535, 1845, 1185, 360, "", 10.5, false, -1, 0, false},
    {"Picture9", Kind::PictureBox, 4590, 495, 3300, 2130, "", 0, false, -1, 0, false},
    {"Text37", Kind::TextBox, 4290, 2850, 465, 360, "0.5", 0, false, -1, 0, false},
    {"Label25", Kind::Label, 4770, 2880, 135, 240, ":", 12, true, -1, 0, true},
    {"Text38", Kind::TextBox, 4920, 2850, 465, 360, "3.5", 0, false, -1, 0, false},
    {"Label27", Kind::Label, 5415, 2895, 135, 240, "/", 12, true, -1, 0, true},
    {"Text39", Kind::TextBox, 5550, 2850, 465, 360, "4.5", 0, false, -1, 0, false},
    {"Label26", Kind::Label, 6030, 2880, 135, 240, ":", 12, true, -1, 0, true},
    {"Text40", Kind::TextBox, 6180, 2850, 465, 360, "1.5", 0, false, -1, 0, false},
    {"Command12", Kind::CommandButton, 6720, 2880, 435, 315, "->", 12, true, -1, 0, false},
    {"Text41", Kind::TextBox, 7230, 2850, 870, 360, "10.0dB", 0, false, 0xC00000, 0, false},
    {"Label29", Kind::Label, 5970, 3300, 315, 210, "TAP", 10.5, false, 0xC000C0, 0, true},
    {"Text42", Kind::TextBox, 5880, 3540, 525, 360, "10", 0, false, -1, 2, false},
    {"Command13", Kind::CommandButton, 5880, 4080, 585, 345, "计算", 10.5, false, -1, 0, false},
    {"Label30", Kind::Label, 4410, 3930, 840, 210, "匝数比B1", 10.5, false, 0x000080, 0, true},
    {"Text43", Kind::TextBox, 4380, 4170, 885, 330, "", 10.5, false, 0xC00000, 2, false},
    {"Label31", Kind::Label, 4410, 4650, 840, 210, "匝数比B2", 10.5, false, 0x000080, 0, true},
    {"Text44", Kind::TextBox, 4380, 4890, 885, 330, "", 10.5, false, 0xC00000, 2, false},
    {"Label32", Kind::Label, 5760, 4650, 840, 210, "插入损耗", 10.5, false, 0x000080, 0, true},
    {"Text45", Kind::TextBox, 5670, 4890, 1005, 330, "", 10.5, false, 0xC00000, 2, false},
    {"Label33", Kind::Label, 7200, 3930, 840, 210, "输入阻抗", 10.5, false, 0x000080, 0, true},
    {"Text46", Kind::TextBox, 7125, 4170, 1005, 330, "", 10.5, false, 0xC00000, 2, false},
    {"Label34", Kind::Label, 7200, 4650, 840, 210, "吸收电阻", 10.5, false, 0x000080, 0, true},
    {"Text47", Kind::TextBox, 7125, 4890, 1005, 330, "", 10.5, false, 0xC00000, 2, false},
    {"Picture10", Kind::PictureBox, 360, 2790, 3750, 2400, "", 0, false, -1, 0, false},
};

class TapDesign : public ::testing::TestWithParam<DesignRow> {};

TEST_P(TapDesign, HasItsDesignTimeValues) {
  const DesignRow& r = GetParam();
  Window w;
  const Control& c = w.form.Get(r.name);
  EXPECT_EQ(c.kind, r.kind);
  EXPECT_EQ(c.container, "SSTab1:3");
  EXPECT_EQ(c.left, r.left);
  EXPECT_EQ(c.top, r.top);
  EXPECT_EQ(c.width, r.width);
  EXPECT_EQ(c.height, r.height);
  EXPECT_EQ(r.kind == Kind::TextBox ? c.text : c.caption, r.caption);
  if (r.fontSize == 0) {
    EXPECT_TRUE(c.design->font.face.empty());
  } else {
    EXPECT_EQ(c.design->font.face, "宋体");
    EXPECT_EQ(c.design->font.size, r.fontSize);
    EXPECT_EQ(c.design->font.bold, r.bold);
  }
  EXPECT_EQ(c.design->fore.rgb, r.fore);
  EXPECT_EQ(c.design->alignment, r.alignment);
  EXPECT_EQ(c.design->autoSize, r.autoSize);
  EXPECT_TRUE(c.enabled);
  EXPECT_TRUE(c.visible);
}

INSTANTIATE_TEST_SUITE_P(TapPage, TapDesign, ::testing::ValuesIn(kDesign), RowName());

struct PictureButtonRow {
  const char* name;
  const char* toolTip;
  int style;
  const char* picture;
};

void PrintTo(const PictureButtonRow& row, std::ostream* os) { *os << row.name; }

const PictureButtonRow kButtonsAndPictures[] = {
    {"Command11", "计算分配损耗", 1, "play"},
    {"Command12", "由线圈匝数比估算分支损耗", 0, ""},
    {"Command13", "已知分支损耗，计算定向耦合器其它参数", 0, ""},
    {"Picture9", "", 0, "tap-schematic"},
    {"Picture10", "", 0, "coupler-table"},
};

class TapButtonOrPicture : public ::testing::TestWithParam<PictureButtonRow> {};

TEST_P(TapButtonOrPicture, HasItsToolTipAndPicture) {
  const PictureButtonRow& r = GetParam();
  Window w;
  const Control& c = w.form.Get(r.name);
  EXPECT_EQ(c.toolTip, r.toolTip);
  EXPECT_EQ(c.design->style, r.style);
  EXPECT_EQ(c.design->picture, r.picture);
}

INSTANTIATE_TEST_SUITE_P(TapPage, TapButtonOrPicture, ::testing::ValuesIn(kButtonsAndPictures),
                         RowName());

TEST(TapPage, PicturesUseTheWindowColours) {
  Window w;
  for (const char* name : {"Picture9", "Picture10"}) {
    SCOPED_TRACE(name);
    const ControlSpec& s = *w.form.Get(name).design;
    EXPECT_EQ(s.borderStyle, 0);
    EXPECT_EQ(s.back, Sys(SysColour::WindowBackground));
    EXPECT_EQ(s.fore, Sys(SysColour::WindowText));
  }
}

struct LineRow {
  const char* name;
  int x1, y1, x2, y2;
};

void PrintTo(const LineRow& row, std::ostream* os) { *os << row.name; }

const LineRow kFanOutLines[] = {
    {"Line9", 5940, 3930, 5280, 4350},  {"Line10", 6090, 3960, 5280, 5040},
    {"Line13", 6150, 3960, 6150, 4620}, {"Line11", 6300, 3930, 7170, 4320},
    {"Line12", 6210, 3960, 7170, 5070},
};

class TapFanOutLine : public ::testing::TestWithParam<LineRow> {};

TEST_P(TapFanOutLine, HasItsEndPoints) {
  const LineRow& r = GetParam();
  Window w;
  const Control& c = w.form.Get(r.name);
  EXPECT_EQ(c.kind, Kind::Line);
  EXPECT_EQ(c.container, "SSTab1:3");
  EXPECT_EQ(c.x1, r.x1);
  EXPECT_EQ(c.y1, r.y1);
  EXPECT_EQ(c.x2, r.x2);
  EXPECT_EQ(c.y2, r.y2);
  EXPECT_FALSE(c.design->borderColor.IsSet());
}

INSTANTIATE_TEST_SUITE_P(TapPage, TapFanOutLine, ::testing::ValuesIn(kFanOutLines), RowName());

}  // namespace
}  // namespace zub
