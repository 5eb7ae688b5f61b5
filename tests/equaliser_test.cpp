// Page 2, "幅度均衡": bridged-T amplitude equaliser and low-pass L-match network.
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

// The one message every failure row expects, with its text, icon and title in the same order that
// ExpectMessages compares them.
const Message kInputError{"参数输入错误！", Icon::None, "ZUB201b"};

// Compares the host's recorded message boxes with the expected list in order, checking text, icon
// and title of each, so a test fails on an extra, missing or reordered message.
void ExpectMessages(const Window& w, const std::vector<Message>& expected) {
  // ASSERT rather than EXPECT, so a count mismatch ends the helper before the loop indexes past
  // the end of the shorter list.
  ASSERT_EQ(w.host.messages.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(w.host.messages[i].text, expected[i].text);
    EXPECT_EQ(w.host.messages[i].icon, expected[i].icon);
    EXPECT_EQ(w.host.messages[i].title, expected[i].title);
  }
}

// --- Amplitude equaliser -------------------------------------------------------------------------

// The results in the order the button writes them: L1, C1, L2, C2, R1, R2.
constexpr const char* kEqualiserFields[] = {"Text51", "Text54", "Text52",
                                            "Text55", "Text53", "Text56"};

// One success row: the three inputs exactly as typed, and the six texts the button is expected to
// write.
struct EqualiserCase {
  const char* name;
  const char* depth;
  const char* fr;
  const char* fb;
  // Indexed like kEqualiserFields, so results[1] is C1 (Text54) and results[2] is L2 (Text52), not
  // the fields in numeric order.
  const char* results[6];
};

// gtest finds this overload by argument-dependent lookup, so a failing row prints as its name
// instead of the raw bytes of the struct.
void PrintTo(const EqualiserCase& row, std::ostream* os) { *os << row.name; }

// Expected texts are compared as exact strings, so any change to precision or rounding breaks
// them. In every row, R1 × R2 comes to about 75² = 5625 (for example 30.94 × 181.8 ≈ 5625 and
// 74.64 × 75.36 ≈ 5625), which matches the R0 of 75 Ω named in Command14's tooltip. The last row
// gives the same six results as the first, so unit suffixes and a leading space are ignored when
// the inputs are read.
const EqualiserCase kEqualiserCases[] = {
    {"3 dB, Fr 860 above Fb 600",
     "3",
     "860",
     "600",
     {"6.55nH", "5.23pF", "29.42nH", "1.16pF", "30.94Ω", "181.8Ω"}},
    {"6 dB, Fr 550 below Fb 860",
     "6",
     "550",
     "860",
     {"6.77nH", "12.37pF", "11.64nH", "7.19pF", "74.64Ω", "75.36Ω"}},
    {"swapped frequencies keep q, R1 and R2",
     "3",
     "600",
     "860",
     {"4.57nH", "15.4pF", "20.52nH", "3.43pF", "30.94Ω", "181.8Ω"}},
    {"low Fr: C1 from the single-precision 4π² and the stored L1 in µH",
     "1",
     "50",
     "600",
     {"0.02nH", "632238.0pF", "171.51nH", "59.08pF", "9.15Ω", "614.66Ω"}},
    {"very low Fr: L1 from the single-precision 2π",
     "1",
     "5",
     "50",
     {"0.28nH", "3647527.12pF", "2051.73nH", "493.83pF", "9.15Ω", "614.66Ω"}},
    {"inputs typed with units",
     "3dB",
     "860MHz",
     " 600 MHz",
     {"6.55nH", "5.23pF", "29.42nH", "1.16pF", "30.94Ω", "181.8Ω"}},
};

// An empty fixture whose only job is to fix the parameter type for TEST_P.
class EqualiserExample : public ::testing::TestWithParam<EqualiserCase> {};

// Each row gets a fresh Window, so no result or message from another row can leak in.
TEST_P(EqualiserExample, WritesTheResults) {
  const EqualiserCase& c = GetParam();
  Window w;
  w.Type({{"Text48", c.depth}, {"Text49", c.fr}, {"Text50", c.fb}});
  w.form.UserClick("Command14");
  // The streamed index names the field that failed, since all six share one line.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.Text(kEqualiserFields[i]), c.results[i]) << i;
  // A successful calculation must not raise any message box.
  EXPECT_TRUE(w.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(AmplitudeEqualiser, EqualiserExample, ::testing::ValuesIn(kEqualiserCases),
                         RowName());

// One failure row: the inputs for the second click, and the only result text that differs between
// rows.
struct EqualiserFailure {
  const char* name;
  const char* depth;
  const char* fr;
  const char* fb;
  const char* l1;  // Text51 after the failure; every other result keeps its earlier text
};

void PrintTo(const EqualiserFailure& row, std::ostream* os) { *os << row.name; }

// Each row runs after a good 3 dB / 860 / 600 click. "6.55nH" means the button stopped before L1
// was written. "0.0nH" (zero depth) means L1 was written as zero and the failure came at C1,
// leaving C1 and every later field untouched.
const EqualiserFailure kEqualiserFailures[] = {
    {"every field empty: 0 ÷ 0 for q", "", "", "", "6.55nH"},
    {"Fr of 0 divides by zero", "3", "0", "600", "6.55nH"},
    {"Fb of 0 divides by zero", "3", "860", "", "6.55nH"},
    {"equal frequencies make q² − 1 zero", "3", "600", "600", "6.55nH"},
    {"zero depth gives L1 = 0, then C1 divides by zero", "0", "860", "600", "0.0nH"},
    {"depth whose voltage ratio overflows a single", "800", "860", "600", "6.55nH"},
    {"depth beyond the single range", "1e39", "860", "600", "6.55nH"},
    // No component is ever shown below 0.
    {"negative depth would make every component negative", "-3", "860", "600", "6.55nH"},
    {"negative Fb gives a negative L1", "3", "860", "-600", "6.55nH"},
};

// An empty fixture that carries the failure-row type.
class EqualiserFailures : public ::testing::TestWithParam<EqualiserFailure> {};

// The first click, with valid inputs, fills all six fields with known text. The second click, with
// the row's inputs, must then leave every field it did not reach at that text.
TEST_P(EqualiserFailures, KeepsFieldsNotReached) {
  const EqualiserFailure& c = GetParam();
  Window w;
  w.Type({{"Text48", "3"}, {"Text49", "860"}, {"Text50", "600"}});
  w.form.UserClick("Command14");
  // Replaces all three inputs, including with empty strings, so no value from the first click
  // carries into the second.
  w.Type({{"Text48", c.depth}, {"Text49", c.fr}, {"Text50", c.fb}});
  w.form.UserClick("Command14");
  EXPECT_EQ(w.Text("Text51"), c.l1);
  // These five texts are the first success row's results, left over from the first click.
  EXPECT_EQ(w.Text("Text54"), "5.23pF");
  EXPECT_EQ(w.Text("Text52"), "29.42nH");
  EXPECT_EQ(w.Text("Text55"), "1.16pF");
  EXPECT_EQ(w.Text("Text53"), "30.94Ω");
  EXPECT_EQ(w.Text("Text56"), "181.8Ω");
  // Exactly one message across both clicks, so the first click must have raised none and the
  // failure raises just the input error.
  ExpectMessages(w, {kInputError});
}

INSTANTIATE_TEST_SUITE_P(AmplitudeEqualiser, EqualiserFailures,
                         ::testing::ValuesIn(kEqualiserFailures), RowName());

// --- L-match network -----------------------------------------------------------------------------

struct LMatchCase {
  // One L-match row: Zi, Zo and Fc as typed, and the expected L and C texts, which carry no unit
  // because the units are shown in separate labels.
  const char* name;
  const char* zi;
  const char* zo;
  const char* fc;
  const char* l;
  const char* c;
};

void PrintTo(const LMatchCase& row, std::ostream* os) { *os << row.name; }

// The expected values fit L = √(Zi·Zo)·159.15 ÷ Fc and C = 159150 ÷ (√(Zi·Zo)·Fc). For example,
// √(75·50) ≈ 61.24 gives 61.24 × 159.15 ÷ 100 ≈ 97.46 and 159150 ÷ 6124 ≈ 25.99. With Zi = Zo = 50
// at 1 MHz this is 50 × 159.15 = 7957.5 and 159150 ÷ 50 = 3183.0. Because only the product Zi·Zo
// enters, swapping the two impedances gives the same network.
const LMatchCase kLMatchCases[] = {
    {"75 Ω to 50 Ω at 100 MHz", "75", "50", "100", "97.46", "25.99"},
    {"swapped impedances give the same network", "50", "75", "100", "97.46", "25.99"},
    {"50 Ω to 75 Ω at 860 MHz", "50", "75", "860", "11.33", "3.02"},
    {"1 MHz shows the constants 159.15 and 159150", "50", "50", "1", "7957.5", "3183.0"},
};

// An empty fixture that carries the L-match row type.
class LMatchExample : public ::testing::TestWithParam<LMatchCase> {};

// Text58, Text57 and Text61 are the Zi, Zo and Fc boxes. Text60 receives L and Text59 receives C.
TEST_P(LMatchExample, WritesTheResults) {
  const LMatchCase& c = GetParam();
  Window w;
  w.Type({{"Text58", c.zi}, {"Text57", c.zo}, {"Text61", c.fc}});
  w.form.UserClick("Command15");
  EXPECT_EQ(w.Text("Text60"), c.l);
  EXPECT_EQ(w.Text("Text59"), c.c);
  // A successful calculation must not raise any message box.
  EXPECT_TRUE(w.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(LMatchNetwork, LMatchExample, ::testing::ValuesIn(kLMatchCases),
                         RowName());

// One L-match failure row: the inputs for the second click and the expected L text.
struct LMatchFailure {
  const char* name;
  const char* zi;
  const char* zo;
  const char* fc;
  const char* l;  // Text60 after the failure; Text59 keeps its earlier text
};

void PrintTo(const LMatchFailure& row, std::ostream* os) { *os << row.name; }

// "0.0" means L was written as zero before C failed. "97.46" means the button stopped before L,
// leaving the first click's value.
const LMatchFailure kLMatchFailures[] = {
    {"empty Zi gives L = 0, then C divides by zero", "", "50", "100", "0.0"},
    {"empty Zo gives L = 0, then C divides by zero", "75", "", "100", "0.0"},
    {"empty Fc divides by zero", "75", "50", "", "97.46"},
    {"every field empty: 0 ÷ 0", "", "", "", "97.46"},
    {"impedances of opposite sign have no mean", "-75", "50", "100", "97.46"},
    {"negative Fc gives a negative L", "75", "50", "-100", "97.46"},
};

class LMatchFailures : public ::testing::TestWithParam<LMatchFailure> {};

// Same two-click pattern as the equaliser failures: a valid 75 / 50 / 100 click first, then the
// row's inputs.
TEST_P(LMatchFailures, KeepsFieldsNotReached) {
  const LMatchFailure& c = GetParam();
  Window w;
  w.Type({{"Text58", "75"}, {"Text57", "50"}, {"Text61", "100"}});
  w.form.UserClick("Command15");
  w.Type({{"Text58", c.zi}, {"Text57", c.zo}, {"Text61", c.fc}});
  w.form.UserClick("Command15");
  EXPECT_EQ(w.Text("Text60"), c.l);
  // 25.99 is C from the first click, which the failing click never overwrites.
  EXPECT_EQ(w.Text("Text59"), "25.99");
  ExpectMessages(w, {kInputError});
}

INSTANTIATE_TEST_SUITE_P(LMatchNetwork, LMatchFailures, ::testing::ValuesIn(kLMatchFailures),
                         RowName());

// --- Each button writes its own fields only -----------------------------------------------------

constexpr const char* kResultFields[] = {"Text51", "Text52", "Text53", "Text54",
                                         "Text55", "Text56", "Text59", "Text60"};

// A button name and the result fields it is expected to write.
struct ButtonRow {
  const char* name;
  std::vector<std::string> written;
};

void PrintTo(const ButtonRow& row, std::ostream* os) { *os << row.name; }

const ButtonRow kButtonRows[] = {
    {"Command14", {"Text51", "Text52", "Text53", "Text54", "Text55", "Text56"}},
    {"Command15", {"Text59", "Text60"}},
};

class EqualiserButton : public ::testing::TestWithParam<ButtonRow> {};

// Both input groups hold valid values and every result field is stamped "old". After one click, a
// field must differ from "old" exactly when that button's row lists it.
TEST_P(EqualiserButton, WritesOnlyItsOwnFields) {
  const ButtonRow& r = GetParam();
  Window w;
  w.Type({{"Text48", "3"}, {"Text49", "860"}, {"Text50", "600"}});
  w.Type({{"Text58", "75"}, {"Text57", "50"}, {"Text61", "100"}});
  for (const char* f : kResultFields) w.Type({{f, "old"}});
  w.form.UserClick(r.name);
  for (const char* f : kResultFields) {
    // std::find compares std::string with const char*, so no conversion of f is needed.
    bool written = std::find(r.written.begin(), r.written.end(), f) != r.written.end();
    EXPECT_EQ(w.Text(f) != "old", written) << f;
  }
}

INSTANTIATE_TEST_SUITE_P(EqualiserPage, EqualiserButton, ::testing::ValuesIn(kButtonRows),
                         RowName());

// --- Design-time values --------------------------------------------------------------------------

struct DesignRow {
  const char* name;
  Kind kind;
  int left, top, width, height;
  const char* caption;  // Caption, or Text for a text box
  int fore;             // 0xRRGGBB, -1: the default
  bool autoSize;
};

void PrintTo(const DesignRow& row, std::ostream* os) { *os << row.name; }

// Every text box and label of the page is 宋体 9 pt.
const DesignRow kDesign[] = {
    {"Label35", Kind::Label, 180, 3900, 1350, 180, "均衡dB数  (AdB)", 0x000080, true},
    {"Text48", Kind::TextBox, 1740, 3840, 585, 270, "", -1, false},
    {"Label38", Kind::Label, 2370, 3900, 180, 180, "dB", 0x0000C0, true},
    {"Label36", Kind::Label, 180, 4320, 1350, 180, "AdB处的频率(Fr)", 0x000080, true},
    {"Text49", Kind::TextBox, 1740, 4260, 585, 270, "", -1, false},
    {"Label39", Kind::Label, 2370, 4290, 270, 180, "MHz", 0x0000C0, true},
    {"Label37", Kind::Label, 180, 4710, 1530, 180, "AdB/2处的频率(Fb)", 0x000080, true},
    {"Text50", Kind::TextBox, 1740, 4680, 585, 270, "", -1, false},
    {"Label40", Kind::Label, 2370, 4710, 270, 180, "MHz", 0x0000C0, true},
    {"Label41", Kind::Label, 3540, 3900, 180, 180, "L1", 0x000080, true},
    {"Text51", Kind::TextBox, 3750, 3840, 915, 270, "", -1, false},
    {"Label42", Kind::Label, 3540, 4320, 180, 180, "L2", 0x000080, true},
    {"Text52", Kind::TextBox, 3750, 4260, 915, 270, "", -1, false},
    {"Label43", Kind::Label, 3540, 4710, 180, 180, "R1", 0x000080, true},
    {"Text53", Kind::TextBox, 3750, 4680, 915, 270, "", -1, false},
    {"Label44", Kind::Label, 4740, 3900, 180, 180, "C1", 0x000080, true},
    {"Text54", Kind::TextBox, 4950, 3840, 915, 270, "", -1, false},
    {"Label45", Kind::Label, 4740, 4320, 180, 180, "C2", 0x000080, true},
    {"Text55", Kind::TextBox, 4950, 4260, 915, 270, "", -1, false},
    {"Label46", Kind::Label, 4740, 4710, 180, 180, "R2", 0x000080, true},
    {"Text56", Kind::TextBox, 4950, 4680, 915, 270, "", -1, false},
    {"Label50", Kind::Label, 5040, 2760, 180, 180, "Zi", 0x000080, true},
    {"Text58", Kind::TextBox, 5250, 2730, 675, 270, "", -1, false},
    {"Label48", Kind::Label, 5970, 2790, 180, 180, "Ω", 0x0000C0, true},
    {"Label49", Kind::Label, 5040, 3060, 180, 180, "Zo", 0x000080, true},
    {"Text57", Kind::TextBox, 5250, 3000, 675, 270, "", -1, false},
    {"Label47", Kind::Label, 5970, 3060, 180, 180, "Ω", 0x0000C0, true},
    {"Label55", Kind::Label, 5040, 3330, 180, 180, "Fc", 0x000080, true},
    {"Text61", Kind::TextBox, 5250, 3270, 675, 270, "", -1, false},
    {"Label56", Kind::Label, 5970, 3330, 270, 180, "MHz", 0x0000C0, true},
    {"Label54", Kind::Label, 7200, 2850, 90, 180, "L", 0x000080, true},
    {"Text60", Kind::TextBox, 7320, 2820, 585, 270, "", -1, false},
    {"Label52", Kind::Label, 7950, 2880, 180, 180, "nH", 0x0000C0, true},
    {"Label53", Kind::Label, 7200, 3240, 90, 180, "C", 0x000080, true},
    {"Text59", Kind::TextBox, 7320, 3180, 585, 270, "", -1, false},
    {"Label51", Kind::Label, 7950, 3210, 180, 180, "pF", 0x0000C0, true},
    {"Label57", Kind::Label, 6390, 3570, 1725, 555,
     "考虑PCB分布电容时，低通匹配网络C值可减少0.5pF左右。", 0xC00000, false},
};

// An empty fixture that carries the design row type.
class EqualiserDesign : public ::testing::TestWithParam<DesignRow> {};

TEST_P(EqualiserDesign, HasItsDesignTimeValues) {
  const DesignRow& r = GetParam();
  Window w;
  // Get is called with a name from the table, so every listed control must exist on the built
  // form.
  const Control& c = w.form.Get(r.name);
  EXPECT_EQ(c.kind, r.kind);
  // Every control in the table belongs to page 2 of SSTab1, written as "SSTab1:2".
  EXPECT_EQ(c.container, "SSTab1:2");
  EXPECT_EQ(c.left, r.left);
  EXPECT_EQ(c.top, r.top);
  EXPECT_EQ(c.width, r.width);
  EXPECT_EQ(c.height, r.height);
  EXPECT_EQ(r.kind == Kind::TextBox ? c.text : c.caption, r.caption);
  // Face, size and weight are checked against the same values for every row rather than being
  // stored per row.
  EXPECT_EQ(c.design->font.face, "宋体");
  EXPECT_EQ(c.design->font.size, 9);
  EXPECT_FALSE(c.design->font.bold);
  // Compared as a raw number, so -1 (the default) and a set colour can never be equal.
  EXPECT_EQ(c.design->fore.rgb, r.fore);
  EXPECT_EQ(c.design->autoSize, r.autoSize);
  EXPECT_TRUE(c.enabled);
  EXPECT_TRUE(c.visible);
}

INSTANTIATE_TEST_SUITE_P(EqualiserPage, EqualiserDesign, ::testing::ValuesIn(kDesign), RowName());

// Buttons and pictures are checked by tooltip, picture and border style instead of caption and
// colour.
struct PlacedRow {
  const char* name;
  Kind kind;
  int left, top, width, height;
  const char* toolTip;
  const char* picture;
  int borderStyle;
};

void PrintTo(const PlacedRow& row, std::ostream* os) { *os << row.name; }

// Picture11 is the only row with border style 0; the others keep kDefault.
const PlacedRow kButtonsAndPictures[] = {
    {"Command14", Kind::CommandButton, 2730, 4140, 690, 510, "计算幅度均衡元件值(R0按75Ω)", "play",
     kDefault},
    {"Command15", Kind::CommandButton, 6300, 2910, 690, 510, "计算低通电抗匹配网络元件值(Zi>Zo)",
     "play", kDefault},
    {"Picture11", Kind::PictureBox, 210, 480, 4485, 3135, "", "equaliser", 0},
    {"Picture12", Kind::PictureBox, 5010, 510, 3075, 2115, "", "l-match", kDefault},
    {"Picture13", Kind::PictureBox, 6210, 4260, 1965, 615, "", "decoration", kDefault},
};

// An empty fixture that carries the placed-row type.
class EqualiserButtonOrPicture : public ::testing::TestWithParam<PlacedRow> {};

TEST_P(EqualiserButtonOrPicture, HasItsDesignTimeValues) {
  const PlacedRow& r = GetParam();
  Window w;
  const Control& c = w.form.Get(r.name);
  EXPECT_EQ(c.kind, r.kind);
  EXPECT_EQ(c.container, "SSTab1:2");
  EXPECT_EQ(c.left, r.left);
  EXPECT_EQ(c.top, r.top);
  EXPECT_EQ(c.width, r.width);
  EXPECT_EQ(c.height, r.height);
  EXPECT_EQ(c.toolTip, r.toolTip);
  EXPECT_EQ(c.design->picture, r.picture);
  EXPECT_EQ(c.design->borderStyle, r.borderStyle);
  // Buttons are expected to have style 1 and pictures style 0.
  EXPECT_EQ(c.design->style, r.kind == Kind::CommandButton ? 1 : 0);
  // None of these controls shows a caption.
  EXPECT_TRUE(c.caption.empty());
}

INSTANTIATE_TEST_SUITE_P(EqualiserPage, EqualiserButtonOrPicture,
                         ::testing::ValuesIn(kButtonsAndPictures), RowName());

// Only Picture11 has its back and fore colours set, to system colours. The other two pictures
// leave both unset.
TEST(EqualiserPage, PictureColours) {
  Window w;
  const ControlSpec& schematic = *w.form.Get("Picture11").design;
  EXPECT_EQ(schematic.back, Sys(SysColour::WindowBackground));
  EXPECT_EQ(schematic.fore, Sys(SysColour::WindowText));
  for (const char* name : {"Picture12", "Picture13"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(w.form.Get(name).design->back.IsSet());
    EXPECT_FALSE(w.form.Get(name).design->fore.IsSet());
  }
}

}  // namespace
}  // namespace zub
