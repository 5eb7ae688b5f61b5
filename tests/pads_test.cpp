// Page 1, "衰减器": the attenuator pads, driven through the form model as a user drives them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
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

// ---------------------------------------------------------------------------------------------
// Design-time values.

struct Placement {
  // One row per design-time control: the control's name, its kind, the container it sits in, its
  // rectangle, and the caption or text it starts with.
  const char* name;
  Kind kind;
  const char* container;
  int left, top, width, height;
  // Holds the text for a TextBox and the caption for every other kind. It is empty for the three
  // picture boxes and for the R1–R3 result fields, which start blank.
  const char* captionOrText;
};

// gtest calls this overload when it prints a parameter in a failure message. A failing row is then
// shown by its control name instead of its raw bytes.
void PrintTo(const Placement& row, std::ostream* os) { *os << row.name; }

// The option buttons sit in Frame3 and the R labels and fields sit in Frame4. Every other control
// sits on tab page "SSTab1:1". The three picture boxes have overlapping rectangles, and the
// selection tests below check that only one of them is visible at a time.
const Placement kPlacements[] = {
    {"Frame3", Kind::Frame, "SSTab1:1", 1260, 675, 1635, 2085, "衰减类型"},
    {"Option7", Kind::OptionButton, "Frame3", 360, 495, 1005, 330, "Ｔ 型"},
    {"Option8", Kind::OptionButton, "Frame3", 360, 990, 960, 375, "\u041F 型"},
    {"Option9", Kind::OptionButton, "Frame3", 360, 1530, 1050, 330, "桥T型"},
    {"Picture4", Kind::PictureBox, "SSTab1:1", 3870, 765, 2775, 1860, ""},
    {"Picture5", Kind::PictureBox, "SSTab1:1", 3825, 765, 2925, 1935, ""},
    {"Picture6", Kind::PictureBox, "SSTab1:1", 3915, 675, 2715, 2070, ""},
    {"Label13", Kind::Label, "SSTab1:1", 1080, 3465, 840, 210, "输入阻抗"},
    {"Text8", Kind::TextBox, "SSTab1:1", 2025, 3420, 870, 315, "75"},
    {"Label16", Kind::Label, "SSTab1:1", 3015, 3510, 210, 210, "Ω"},
    {"Label14", Kind::Label, "SSTab1:1", 1080, 3960, 840, 210, "输出阻抗"},
    {"Text9", Kind::TextBox, "SSTab1:1", 2025, 3915, 870, 315, "75"},
    {"Label17", Kind::Label, "SSTab1:1", 3015, 3975, 210, 210, "Ω"},
    {"Label15", Kind::Label, "SSTab1:1", 1080, 4635, 840, 210, "衰 减 量"},
    {"Text10", Kind::TextBox, "SSTab1:1", 2025, 4590, 870, 315, "10"},
    {"Label18", Kind::Label, "SSTab1:1", 3015, 4635, 210, 210, "dB"},
    {"Command7", Kind::CommandButton, "SSTab1:1", 3465, 3645, 1545, 375, "计算电阻值－>"},
    {"Command8", Kind::CommandButton, "SSTab1:1", 3465, 4545, 1545, 375, "<—计算衰减量"},
    {"Frame4", Kind::Frame, "SSTab1:1", 5310, 3240, 1995, 1770, "阻值(Ω)"},
    {"Label19", Kind::Label, "Frame4", 315, 450, 270, 240, "R1"},
    {"Text11", Kind::TextBox, "Frame4", 720, 405, 870, 315, ""},
    {"Label20", Kind::Label, "Frame4", 315, 855, 270, 240, "R2"},
    {"Text12", Kind::TextBox, "Frame4", 720, 810, 870, 315, ""},
    {"Label21", Kind::Label, "Frame4", 315, 1260, 270, 240, "R3"},
    {"Text13", Kind::TextBox, "Frame4", 720, 1215, 870, 315, ""},
    {"Label28", Kind::Label, "SSTab1:1", 810, 5070, 4950, 180,
     "特例：Zi=50 Zo=75 A=5.7259dB,电路为倒L形50-75阻抗转换器"},
};

// An empty fixture whose only job is to give TEST_P its parameter type.
class PadPlacement : public ::testing::TestWithParam<Placement> {};

// Each row builds a fresh Window, so a control's design-time placement is checked before any click
// can move or hide it.
TEST_P(PadPlacement, SitsWhereTheDesignPutsIt) {
  const Placement& p = GetParam();
  Window w;
  const Control& c = w.form.Get(p.name);
  EXPECT_EQ(c.kind, p.kind);
  EXPECT_EQ(c.container, p.container);
  EXPECT_EQ(c.left, p.left);
  EXPECT_EQ(c.top, p.top);
  EXPECT_EQ(c.width, p.width);
  EXPECT_EQ(c.height, p.height);
  // A TextBox row is compared with the control's text and every other kind with its caption. This
  // matches what captionOrText holds.
  EXPECT_EQ(c.kind == Kind::TextBox ? c.text : c.caption, p.captionOrText);
}

// Runs the placement test once per kPlacements row. RowName supplies the test names.
INSTANTIATE_TEST_SUITE_P(PadPage, PadPlacement, ::testing::ValuesIn(kPlacements), RowName());

// The separator is a pair of horizontal lines with the same x span, one directly below the other
// (y 2970 and 3000). Only the upper line's container is checked.
TEST(PadPage, SeparatorIsTwoLinesOfAnEtchedRule) {
  Window w;
  const Control& upper = w.form.Get("Line3");
  const Control& lower = w.form.Get("Line4");
  EXPECT_EQ(upper.container, "SSTab1:1");
  EXPECT_EQ((std::vector<int>{upper.x1, upper.y1, upper.x2, upper.y2}),
            (std::vector<int>{315, 2970, 8055, 2970}));
  EXPECT_EQ((std::vector<int>{lower.x1, lower.y1, lower.x2, lower.y2}),
            (std::vector<int>{315, 3000, 8055, 3000}));
  // The upper line leaves its border colour unset and the lower line uses the system
  // highlight-text colour. Both lines dereference design, so the form must give these controls a
  // design spec.
  EXPECT_FALSE(upper.design->borderColor.IsSet());
  EXPECT_EQ(lower.design->borderColor, Sys(SysColour::HighlightText));
}

// One row per styled control: the font face, size and weight, the foreground colour and AutoSize.
// A fore of {} expects a default-constructed Colour.
struct Look {
  const char* name;
  const char* face;
  double size;
  bool bold;
  Colour fore;
  bool autoSize;
};

void PrintTo(const Look& row, std::ostream* os) { *os << row.name; }

// Every row uses size 10.5 except Label28, which uses 9 and has its own colour. The R1–R3 labels
// are the only bold Arial rows. All the labels have AutoSize set, and the frames, text boxes and
// buttons do not.
const Look kLooks[] = {
    {"Frame3", "宋体", 10.5, false, Rgb(0x0000FF), false},
    {"Option7", "宋体", 10.5, false, {}, false},
    {"Option8", "宋体", 10.5, false, {}, false},
    {"Option9", "宋体", 10.5, false, {}, false},
    {"Label13", "宋体", 10.5, false, Rgb(0x0000FF), true},
    {"Label16", "宋体", 10.5, false, Rgb(0x0000FF), true},
    {"Label14", "宋体", 10.5, false, Rgb(0x0000FF), true},
    {"Label17", "宋体", 10.5, false, Rgb(0x0000FF), true},
    {"Label15", "宋体", 10.5, false, Rgb(0x0000FF), true},
    {"Label18", "宋体", 10.5, false, Rgb(0x0000FF), true},
    {"Text8", "宋体", 10.5, false, {}, false},
    {"Text9", "宋体", 10.5, false, {}, false},
    {"Text10", "宋体", 10.5, false, {}, false},
    {"Command7", "宋体", 10.5, false, {}, false},
    {"Command8", "宋体", 10.5, false, {}, false},
    {"Frame4", "宋体", 10.5, false, Rgb(0x0000FF), false},
    {"Label19", "Arial", 10.5, true, Rgb(0x0000FF), true},
    {"Label20", "Arial", 10.5, true, Rgb(0x0000FF), true},
    {"Label21", "Arial", 10.5, true, Rgb(0x0000FF), true},
    {"Text11", "宋体", 10.5, false, {}, false},
    {"Text12", "宋体", 10.5, false, {}, false},
    {"Text13", "宋体", 10.5, false, {}, false},
    {"Label28", "宋体", 9, false, Rgb(0xFF00FF), true},
};

// Empty fixture giving LooksAsDesigned its Look parameter.
class PadLook : public ::testing::TestWithParam<Look> {};

TEST_P(PadLook, LooksAsDesigned) {
  const Look& l = GetParam();
  Window w;
  // Compares the design spec rather than the live control, so these are design-time values.
  const ControlSpec& s = *w.form.Get(l.name).design;
  EXPECT_EQ(s.font.face, l.face);
  EXPECT_EQ(s.font.size, l.size);
  EXPECT_EQ(s.font.bold, l.bold);
  EXPECT_EQ(s.fore, l.fore);
  EXPECT_EQ(s.autoSize, l.autoSize);
}

INSTANTIATE_TEST_SUITE_P(PadPage, PadLook, ::testing::ValuesIn(kLooks), RowName());

// A diagram row: the picture box, the artwork key it shows, and its design-time Enabled flag.
struct Diagram {
  const char* name;
  const char* picture;
  bool enabled;
};

void PrintTo(const Diagram& row, std::ostream* os) { *os << row.name; }

// Only Picture4 is enabled at design time. ShowsTheNewTypesView checks that switching types never
// changes these flags, only visibility.
const Diagram kDiagrams[] = {
    {"Picture4", "pad-pi", true},
    {"Picture5", "pad-t", false},
    {"Picture6", "pad-bridged-t", false},
};

class PadDiagram : public ::testing::TestWithParam<Diagram> {};

// All three pictures share border style 0, AutoSize and the window background. They differ only in
// artwork and Enabled.
TEST_P(PadDiagram, SharesOnePlaceAndShowsItsArtwork) {
  const Diagram& d = GetParam();
  Window w;
  const Control& c = w.form.Get(d.name);
  EXPECT_EQ(c.design->picture, d.picture);
  EXPECT_EQ(c.design->borderStyle, 0);
  EXPECT_TRUE(c.design->autoSize);
  EXPECT_EQ(c.design->back, Sys(SysColour::WindowBackground));
  // enabled is read from the live control, not the design spec. It still has to match the design
  // value.
  EXPECT_EQ(c.enabled, d.enabled);
}

INSTANTIATE_TEST_SUITE_P(PadPage, PadDiagram, ::testing::ValuesIn(kDiagrams), RowName());

// Option8 (the Π option, whose diagram is "pad-pi" in Picture4) starts selected. The special-case
// note Label28 starts hidden, and the input impedance controls start visible.
TEST(PadPage, StartsWithThePiPadSelectedAndItsDiagramShown) {
  Window w;
  EXPECT_EQ(w.form.Value("Option7"), 0);
  EXPECT_EQ(w.form.Value("Option8"), 1);
  EXPECT_EQ(w.form.Value("Option9"), 0);
  EXPECT_TRUE(w.form.Get("Picture4").visible);
  EXPECT_FALSE(w.form.Get("Picture5").visible);
  EXPECT_FALSE(w.form.Get("Picture6").visible);
  EXPECT_FALSE(w.form.Get("Label28").visible);
  EXPECT_TRUE(w.form.Get("Label16").visible);
  EXPECT_TRUE(w.form.Get("Text8").visible);
}

// ---------------------------------------------------------------------------------------------
// Pad type selection.

struct ViewCase {
  // The option button to click. Its view is described by the fields that follow.
  const char* option;
  // Expected visibility after the click. inputImpedance covers both Label16 and Text8.
  bool picture4, picture5, picture6, label28, inputImpedance;
  // Expected tops of Text9 and Label17. The bridged T view moves them up.
  int text9Top, label17Top;
  // The order in which the handler writes controls, with the option buttons left out.
  std::vector<std::string> writeOrder;
};

void PrintTo(const ViewCase& view, std::ostream* os) { *os << view.option; }

// Option7 shows Picture5 and the Label28 note. Option8 shows Picture4. Option9 shows Picture6,
// hides the input impedance controls and moves Text9 from 3915 to 3695 and Label17 from 3975 to
// 3762. In every case the handler writes the same eight controls: first the picture it shows, then
// Label28, then the other two pictures, then the impedance controls.
const ViewCase kViews[] = {
    {"Option7",
     false,
     true,
     false,
     true,
     true,
     3915,
     3975,
     {"Picture5", "Label28", "Picture4", "Picture6", "Label16", "Text8", "Text9", "Label17"}},
    {"Option8",
     true,
     false,
     false,
     false,
     true,
     3915,
     3975,
     {"Picture4", "Label28", "Picture5", "Picture6", "Label16", "Text8", "Text9", "Label17"}},
    {"Option9",
     false,
     false,
     true,
     false,
     false,
     3695,
     3762,
     {"Picture6", "Label28", "Picture4", "Picture5", "Label16", "Text8", "Text9", "Label17"}},
};

// Clicks an option button and returns the controls its handler wrote, leaving out the option
// buttons themselves.
std::vector<std::string> SelectType(Window& w, const char* option) {
  // The change record is taken first, so Written lists only what this click writes.
  w.form.TakeChanges();
  w.form.UserClick(option);
  std::vector<std::string> names;
  for (const std::string& name : Written(w)) {
    // Option buttons are dropped, so only the handler's view writes are compared with writeOrder.
    if (w.form.Get(name).kind != Kind::OptionButton) names.push_back(name);
  }
  return names;
}

// From every type to every type, so that each view is reached from each of the others.
class PadTypeChange : public ::testing::TestWithParam<std::tuple<ViewCase, ViewCase>> {};

// The first SelectType only sets the starting view, and its result is discarded. Rows where from
// and to are the same check that a repeated click writes all eight controls again.
TEST_P(PadTypeChange, ShowsTheNewTypesView) {
  const auto& [from, to] = GetParam();
  Window w;
  SelectType(w, from.option);
  std::vector<std::string> written = SelectType(w, to.option);
  EXPECT_EQ(written, to.writeOrder);
  // The clicked option ends with value 1 whatever was selected before.
  EXPECT_EQ(w.form.Value(to.option), 1);
  EXPECT_EQ(w.form.Get("Picture4").visible, to.picture4);
  EXPECT_EQ(w.form.Get("Picture5").visible, to.picture5);
  EXPECT_EQ(w.form.Get("Picture6").visible, to.picture6);
  EXPECT_EQ(w.form.Get("Label28").visible, to.label28);
  // Label16 and Text8 are both driven by the one inputImpedance flag.
  EXPECT_EQ(w.form.Get("Label16").visible, to.inputImpedance);
  EXPECT_EQ(w.form.Get("Text8").visible, to.inputImpedance);
  EXPECT_EQ(w.form.Get("Text9").top, to.text9Top);
  EXPECT_EQ(w.form.Get("Label17").top, to.label17Top);
  // Both impedance captions stay, and the diagrams keep their design-time Enabled.
  EXPECT_TRUE(w.form.Get("Label13").visible);
  EXPECT_TRUE(w.form.Get("Label14").visible);
  // Enabled is left at its design value by every type change, so Picture5 and Picture6 show while
  // disabled.
  EXPECT_TRUE(w.form.Get("Picture4").enabled);
  EXPECT_FALSE(w.form.Get("Picture5").enabled);
  EXPECT_FALSE(w.form.Get("Picture6").enabled);
}

// Combine yields all 3 × 3 ordered pairs of kViews. The generator names each pair, for example
// "Option7_then_Option9".
INSTANTIATE_TEST_SUITE_P(PadTypeSelection, PadTypeChange,
                         ::testing::Combine(::testing::ValuesIn(kViews),
                                            ::testing::ValuesIn(kViews)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).option) + "_then_" +
                                  std::get<1>(info.param).option;
                         });

TEST(PadTypeSelection, SwitchingKeepsTheFieldsAndTheNextClickUsesTheNewType) {
  Window w;
  w.form.UserClick("Command7");
  EXPECT_EQ(w.Text("Text11"), "144.503");
  w.form.UserClick("Option7");
  EXPECT_EQ(w.Text("Text8"), "75");
  EXPECT_EQ(w.Text("Text9"), "75");
  EXPECT_EQ(w.Text("Text10"), "10");
  EXPECT_EQ(w.Text("Text11"), "144.503");
  EXPECT_EQ(w.Text("Text12"), "106.558");
  EXPECT_EQ(w.Text("Text13"), "144.503");
  w.form.UserClick("Command7");
  EXPECT_EQ(w.Text("Text11"), "38.927");
  EXPECT_EQ(w.Text("Text12"), "38.927");
  EXPECT_EQ(w.Text("Text13"), "52.788");
  EXPECT_TRUE(w.host.messages.empty());
}

// ---------------------------------------------------------------------------------------------
// Resistor values (Command7).

struct ResistorCase {
  // The test name, printed through PrintTo.
  const char* name;
  const char* option;
  // zi, zo and attenuation are typed into Text8, Text9 and Text10. r1–r3 are the texts expected in
  // Text11–Text13.
  const char* zi;
  const char* zo;
  const char* attenuation;
  const char* r1;
  const char* r2;
  const char* r3;
};

void PrintTo(const ResistorCase& row, std::ostream* os) { *os << row.name; }

// Results show up to three decimals with trailing zeros dropped ("207.85"), but keep one zero for
// whole values ("75.0"). The bridged T rows agree with R1 = Z, R2 = Z·(K−1) and R3 = Z/(K−1) with
// K = 10^(A/20). For example, 10 dB gives K ≈ 3.16228, so R2 ≈ 75 × 2.16228 ≈ 162.171 and R3 ≈
// 34.686. The bridged T does not read Text8, so "abc" and "1e39" there change nothing. Text after
// a leading number, and a leading space, are ignored.
const ResistorCase kResistorCases[] = {
    {"Π pad 75/75 Ω 10 dB (the defaults)", "Option8", "75", "75", "10", "144.503", "106.558",
     "144.503"},
    {"T pad 75/75 Ω 10 dB", "Option7", "75", "75", "10", "38.927", "38.927", "52.788"},
    {"bridged T 75 Ω 10 dB", "Option9", "75", "75", "10", "75.0", "162.171", "34.686"},
    {"T pad 50/75 Ω 10 dB", "Option7", "50", "75", "10", "18.042", "48.613", "43.101"},
    {"Π pad 50/75 Ω 10 dB drops the trailing zero of 207.850", "Option8", "50", "75", "10",
     "77.139", "87.005", "207.85"},
    {"T pad 50/75 Ω 5.7259 dB is an inverted L (R1 just below zero shows as 0.0)", "Option7", "50",
     "75", "5.7259", "0.0", "43.301", "86.603"},
    {"bridged T ignores Text8", "Option9", "abc", "75", "10", "75.0", "162.171", "34.686"},
    {"bridged T ignores an out-of-range Text8", "Option9", "1e39", "75", "10", "75.0", "162.171",
     "34.686"},
    {"text after the leading number is ignored", "Option8", "75Ω", " 75 ohm", "10 dB", "144.503",
     "106.558", "144.503"},
};

class PadResistorCase : public ::testing::TestWithParam<ResistorCase> {};

// The option is clicked before typing, so the click cannot overwrite the typed inputs. The change
// record is then taken, so only Command7's writes are listed.
TEST_P(PadResistorCase, WritesTheThreeResistors) {
  const ResistorCase& c = GetParam();
  Window w;
  w.form.UserClick(c.option);
  w.Type({{"Text8", c.zi}, {"Text9", c.zo}, {"Text10", c.attenuation}});
  w.form.TakeChanges();
  w.form.UserClick("Command7");
  // A success writes exactly the three resistor fields, in the order R1, R2, R3, and leaves the
  // inputs as typed.
  EXPECT_EQ(Written(w), (std::vector<std::string>{"Text11", "Text12", "Text13"}));
  EXPECT_EQ(w.Text("Text11"), c.r1);
  EXPECT_EQ(w.Text("Text12"), c.r2);
  EXPECT_EQ(w.Text("Text13"), c.r3);
  EXPECT_EQ(w.Text("Text8"), c.zi);
  EXPECT_EQ(w.Text("Text9"), c.zo);
  EXPECT_EQ(w.Text("Text10"), c.attenuation);
  EXPECT_TRUE(w.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(PadResistors, PadResistorCase, ::testing::ValuesIn(kResistorCases),
                         RowName());

struct ResistorFailure {
  // Inputs only. A failing row has no expected results, because none may be written.
  const char* name;
  const char* option;
  const char* zi;
  const char* zo;
  const char* attenuation;
};

void PrintTo(const ResistorFailure& row, std::ostream* os) { *os << row.name; }

// Zero attenuation fails for all three types, and an empty field reads as 0. "Beyond a single"
// means past the largest single-precision value (about 3.40282e38). That is why 1e39, −1e39,
// 3.5e38 and an 800 dB sinh all fail.
const ResistorFailure kResistorFailures[] = {
    {"T pad, attenuation 0", "Option7", "75", "75", "0"},
    {"Π pad, attenuation 0", "Option8", "75", "75", "0"},
    {"bridged T, attenuation 0", "Option9", "75", "75", "0"},
    {"Π pad, empty attenuation", "Option8", "75", "75", ""},
    {"T pad, Zi × Zo negative", "Option7", "-75", "75", "10"},
    {"Π pad, Zi 0 makes the T values 0", "Option8", "0", "75", "10"},
    {"Π pad, empty Text8 reads as 0", "Option8", "", "75", "10"},
    {"bridged T, impedance 0", "Option9", "75", "0", "10"},
    {"T pad, 800 dB takes sinh beyond a single", "Option7", "75", "75", "800"},
    {"Π pad, Text8 beyond a single", "Option8", "1e39", "75", "10"},
    {"T pad, Text9 beyond a single", "Option7", "75", "-1e39", "10"},
    {"bridged T, Text10 beyond a single", "Option9", "75", "75", "3.5e38"},
};

class PadResistorFailure : public ::testing::TestWithParam<ResistorFailure> {};

// The resistor fields are pre-filled with the markers r1, r2 and r3, so a failure is seen to leave
// them alone.
TEST_P(PadResistorFailure, KeepsTheResistorFields) {
  const ResistorFailure& c = GetParam();
  Window w;
  w.form.UserClick(c.option);
  w.Type({{"Text8", c.zi},
          {"Text9", c.zo},
          {"Text10", c.attenuation},
          {"Text11", "r1"},
          {"Text12", "r2"},
          {"Text13", "r3"}});
  w.form.TakeChanges();
  w.form.UserClick("Command7");
  // Nothing at all is written. Unlike the below-minimum-loss cases, these failures stop before the
  // first resistor.
  EXPECT_TRUE(Written(w).empty());
  EXPECT_EQ(w.Text("Text11"), "r1");
  EXPECT_EQ(w.Text("Text12"), "r2");
  EXPECT_EQ(w.Text("Text13"), "r3");
  ExpectInputErrorBox(w);
}

INSTANTIATE_TEST_SUITE_P(PadResistors, PadResistorFailure, ::testing::ValuesIn(kResistorFailures),
                         RowName());

// ---------------------------------------------------------------------------------------------
// Where the pad formulas stop (Command7). A pad only attenuates: an attenuation below 0 fails as
// one of 0 does, for every type, and the resistor fields keep their texts. A pad between unequal
// impedances below its minimum loss (5.7195 dB for 50/75 Ω) would need a negative resistor: the
// resistors are written in turn up to the negative one, which fails there with the input-error box
// and keeps its field's text and those after it. At the minimum loss itself the small arm is 0 up
// to rounding, and is shown as 0.

const ResistorFailure kBelowZeroAttenuation[] = {
    {"T pad, attenuation -10 dB", "Option7", "75", "75", "-10"},
    {"Π pad, attenuation -10 dB", "Option8", "75", "75", "-10"},
    {"bridged T, attenuation -10 dB", "Option9", "75", "75", "-10"},
    {"T pad 50/75 Ω, attenuation -5.7259 dB", "Option7", "50", "75", "-5.7259"},
    {"Π pad, attenuation just below 0", "Option8", "75", "75", "-0.001"},
    {"bridged T, attenuation just below 0", "Option9", "75", "75", "-0.001"},
};

// Below 0 dB a pad fails as any other failing input does.
INSTANTIATE_TEST_SUITE_P(PadBelowZeroAttenuation, PadResistorFailure,
                         ::testing::ValuesIn(kBelowZeroAttenuation), RowName());

// r1, r2, r3: the texts written before the negative resistor; nullptr for a field that keeps its
// text.
const ResistorCase kBelowMinimumLoss[] = {
    {"T pad 50/75 Ω 3 dB needs a negative R1", "Option7", "50", "75", "3", nullptr, nullptr,
     nullptr},
    {"Π pad 50/75 Ω 3 dB needs a negative R3", "Option8", "50", "75", "3", "72.223", "21.548",
     nullptr},
    {"T pad 75/50 Ω 3 dB needs a negative R2", "Option7", "75", "50", "3", "51.922", nullptr,
     nullptr},
    {"T pad 50/75 Ω 6 dB, just above the minimum loss", "Option7", "50", "75", "6", "1.535",
     "43.342", "82.08"},
    {"Π pad 50/75 Ω 6 dB, just above the minimum loss", "Option8", "50", "75", "6", "86.521",
     "45.687", "2443.362"},
};

// Reuses ResistorCase, where nullptr marks a field that must keep its marker.
class PadBelowMinimumLoss : public ::testing::TestWithParam<ResistorCase> {};

// Each row pre-fills markers and clicks Command7. It then checks that exactly the fields that lost
// their marker were reported as written.
TEST_P(PadBelowMinimumLoss, WritesTheResistorsUpToTheNegativeOne) {
  const ResistorCase& c = GetParam();
  Window w;
  w.form.UserClick(c.option);
  w.Type({{"Text8", c.zi},
          {"Text9", c.zo},
          {"Text10", c.attenuation},
          {"Text11", "r1"},
          {"Text12", "r2"},
          {"Text13", "r3"}});
  w.form.TakeChanges();
  w.form.UserClick("Command7");
  std::vector<std::string> written;
  for (const char* field : {"Text11", "Text12", "Text13"}) {
    // field[5] is the field's last digit ("Text12"[5] is '2'), so each field is compared with its
    // own marker "r2".
    if (w.Text(field) != std::string("r") + field[5]) written.push_back(field);
  }
  // Fields are visited in order, so this also checks that writes stop at the first negative
  // resistor. For example, "T pad 75/50 Ω 3 dB" writes only Text11.
  EXPECT_EQ(Written(w), written);
  EXPECT_EQ(w.Text("Text11"), c.r1 != nullptr ? c.r1 : "r1");
  EXPECT_EQ(w.Text("Text12"), c.r2 != nullptr ? c.r2 : "r2");
  EXPECT_EQ(w.Text("Text13"), c.r3 != nullptr ? c.r3 : "r3");
  // A null r3 means a negative resistor was met before or at R3, so the box is expected. The 6 dB
  // rows are above the 5.7195 dB minimum, so all three fields are written and no box is shown.
  if (c.r3 == nullptr) {
    ExpectInputErrorBox(w);
  } else {
    EXPECT_TRUE(w.host.messages.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(PadResistors, PadBelowMinimumLoss, ::testing::ValuesIn(kBelowMinimumLoss),
                         RowName());

// ---------------------------------------------------------------------------------------------
// Impedances and attenuation (Command8).

struct AnalysisCase {
  // The test name, printed through PrintTo.
  const char* name;
  const char* option;
  // r1, r2 and r3 are typed into Text11–Text13 before Command8 is clicked.
  const char* r1;
  const char* r2;
  const char* r3;
  // The texts expected in Text8, Text9 and Text10 afterwards. A failure row uses a marker here
  // where the field keeps it.
  const char* zi;
  const char* zo;
  const char* attenuation;
  const char* r3After;  // Text13 afterwards
  // The fields Command8 is expected to write, in order.
  std::vector<std::string> written;
};

void PrintTo(const AnalysisCase& row, std::ostream* os) { *os << row.name; }

// The T and Π analysis writes the two impedances and the attenuation.
const std::vector<std::string> kAnalysisFields{"Text8", "Text9", "Text10"};
// The bridged T analysis also rewrites Text13.
const std::vector<std::string> kBridgedFields{"Text8", "Text9", "Text10", "Text13"};

const AnalysisCase kAnalysisCases[] = {
    {"T pad 10/10/100 Ω", "Option7", "10", "10", "100", "45.83", "45.83", "3.86", "100",
     kAnalysisFields},
    {"Π pad 144.503/106.558/144.503 Ω comes back to 75 Ω and 10 dB", "Option8", "144.503",
     "106.558", "144.503", "75.", "75.", "10.", "144.503", kAnalysisFields},
    {"T pad 18.042/48.613/43.101 Ω comes back to 50/75 Ω and 10 dB", "Option7", "18.042", "48.613",
     "43.101", "50.", "75.", "10.", "43.101", kAnalysisFields},
    // The T analysis writes 76.94, 144.27 and 17.12; the bridged T then overwrites Text9, Text13
    // and Text10.
    {"bridged T 50/120/30 Ω", "Option9", "50", "120", "30", "76.94", "50", "10.63", "20.83",
     kBridgedFields},
    {"bridged T 75/162.171/34.686 Ω comes back to 75 Ω and 10 dB", "Option9", "75.0", "162.171",
     "34.686", "106.59", "75", "10.", "34.69", kBridgedFields},
    {"bridged T shows a fractional R1 as its shortest text", "Option9", "75.5", "120", "30",
     "102.46", "75.5", "8.26", "47.5", kBridgedFields},
};

// Chooses the case's pad type, types its resistors (and markers into the result fields), clicks
// Command8 and checks what it wrote and the impedances and attenuation it shows.
void AnalyseAndCheck(Window& w, const AnalysisCase& c) {
  // The pad type is chosen first, because Command8 analyses the selected type.
  w.form.UserClick(c.option);
  // The markers "zi", "zo" and "a" go into the result fields. A field the click never writes keeps
  // its marker, which is what the failure rows expect.
  w.Type({{"Text8", "zi"},
          {"Text9", "zo"},
          {"Text10", "a"},
          {"Text11", c.r1},
          {"Text12", c.r2},
          {"Text13", c.r3}});
  // The change record is taken after typing, so Written lists only Command8's writes.
  w.form.TakeChanges();
  w.form.UserClick("Command8");
  EXPECT_EQ(Written(w), c.written);
  EXPECT_EQ(w.Text("Text8"), c.zi);
  EXPECT_EQ(w.Text("Text9"), c.zo);
  EXPECT_EQ(w.Text("Text10"), c.attenuation);
}

class PadAnalysisCase : public ::testing::TestWithParam<AnalysisCase> {};

// Text11 and Text12 are never rewritten. Text13 changes only in the bridged T rows, where r3After
// differs from the typed R3.
TEST_P(PadAnalysisCase, WritesImpedancesAndAttenuation) {
  const AnalysisCase& c = GetParam();
  Window w;
  AnalyseAndCheck(w, c);
  EXPECT_EQ(w.Text("Text11"), c.r1);
  EXPECT_EQ(w.Text("Text12"), c.r2);
  // Examples: "34.686" comes back as "34.69", and 30 comes back as "20.83" for 50/120.
  EXPECT_EQ(w.Text("Text13"), c.r3After);
  EXPECT_TRUE(w.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(PadAnalysis, PadAnalysisCase, ::testing::ValuesIn(kAnalysisCases),
                         RowName());

// For failures: what each field holds afterwards ("zi", "zo", "a" where the field kept the text
// typed before the click).
const AnalysisCase kAnalysisFailures[] = {
    {"Π pad, all three fields empty (Σ = 0)", "Option8", "", "", "", "zi", "zo", "a", "", {}},
    {"T pad, R3 + R2 = 0", "Option7", "10", "-30", "30", "zi", "zo", "a", "30", {}},
    {"T pad, R3 + R1 = 0", "Option7", "-30", "10", "30", "zi", "zo", "a", "30", {}},
    {"T pad, square root of a negative number",
     "Option7",
     "1",
     "1",
     "-2",
     "zi",
     "zo",
     "a",
     "-2",
     {}},
    {"T pad, R2 beyond a single", "Option7", "10", "1e39", "100", "zi", "zo", "a", "100", {}},
    {"T pad, empty R3 writes the impedances and stops at q = 1",
     "Option7",
     "144.503",
     "106.558",
     "",
     "144.5",
     "106.56",
     "a",
     "",
     {"Text8", "Text9"}},
    {"bridged T, empty R3 stops before the bridged T steps",
     "Option9",
     "50",
     "120",
     "",
     "50.",
     "120.",
     "a",
     "",
     {"Text8", "Text9"}},
    // The T analysis of 50/0/30 passes; R3 = R1² / R2 then divides by zero.
    {"bridged T, R2 0 fails after writing its impedance", "Option9", "50", "0", "30", "63.25", "50",
     "9.33", "30", kAnalysisFields},
    // The T analysis of 0/120/30 passes; ln(R2 / R1 + 1) then divides by zero.
    {"bridged T, R1 0 fails after writing its impedance and R3", "Option9", "0", "120", "30",
     "26.83", "0", "12.55", ".", kBridgedFields},
    // No impedance, resistor or attenuation shown is below 0: the T analysis passes, then the
    // bridged T's own steps meet the negative value.
    {"bridged T, negative R1 is refused as its impedance", "Option9", "-50", "120", "100", "15.08",
     "66.33", "2.71", "100", kAnalysisFields},
    {"bridged T, negative R2 gives a negative R3, refused", "Option9", "50", "-20", "100", "61.24",
     "50", "3.77", "100", kAnalysisFields},
};

// Empty fixture for the analysis rows that end in the input-error box.
class PadAnalysisFailure : public ::testing::TestWithParam<AnalysisCase> {};

// A failure keeps whatever was written before it. For example, "bridged T, R2 0" keeps the three T
// results and Text13's typed 30.
TEST_P(PadAnalysisFailure, KeepsWhatWasWritten) {
  const AnalysisCase& c = GetParam();
  Window w;
  AnalyseAndCheck(w, c);
  EXPECT_EQ(w.Text("Text13"), c.r3After);
  ExpectInputErrorBox(w);
}

INSTANTIATE_TEST_SUITE_P(PadAnalysis, PadAnalysisFailure, ::testing::ValuesIn(kAnalysisFailures),
                         RowName());

// ---------------------------------------------------------------------------------------------
// Both directions.

class PadDefaults : public ::testing::TestWithParam<const char*> {};

// Each pad type computes resistors from the defaults 75/75/10 and then analyses them back.
TEST_P(PadDefaults, GoRightThenLeftBackToTheirValues) {
  const char* option = GetParam();
  Window w;
  w.form.UserClick(option);
  w.form.UserClick("Command7");
  // Text10 is blanked, so "10." afterwards can only come from Command8.
  w.Type({{"Text10", ""}});
  w.form.UserClick("Command8");
  // The bridged T's Zo is R1's shortest text ("75.0" shows as "75"). The other types format it as
  // "75.".
  EXPECT_EQ(w.Text("Text9"), std::string(option) == "Option9" ? "75" : "75.");
  EXPECT_EQ(w.Text("Text10"), "10.");
  EXPECT_TRUE(w.host.messages.empty());
}

// Each test is named after its option button.
INSTANTIATE_TEST_SUITE_P(PadRoundTrip, PadDefaults,
                         ::testing::Values("Option7", "Option8", "Option9"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zub
