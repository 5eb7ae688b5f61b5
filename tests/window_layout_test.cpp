// What every front end takes from the core about the window: the pages and roles, the Tab order
// of each page, and the names a screen reader speaks for the text boxes, worked out from the
// design-time geometry and captions alone.
#include "frame/window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "recording_host.h"

namespace zub {
namespace {

using testing::Window;

std::vector<std::string> Names(const std::vector<const Control*>& controls) {
  std::vector<std::string> names;
  for (const Control* c : controls) names.push_back(c->name);
  return names;
}

// ---- Pages and roles -----------------------------------------------------------------------

TEST(WindowLayout, ThePageCountIsThatOfTheTabCaptions) {
  // Seven pages, and PageContainer and PageOfContainer undo each other for every index from 0 to
  // 6, so a page number survives the trip through its container name and back.
  EXPECT_EQ(kPageCount, 7);
  for (int page = 0; page < kPageCount; ++page) {
    EXPECT_EQ(PageOfContainer(PageContainer(page)), page) << PageContainer(page);
  }
  // A page's container is the tab control's name, a colon and the page index.
  EXPECT_EQ(PageContainer(3), "SSTab1:3");
}

TEST(WindowLayout, OnlyTabPageNamesArePages) {
  // Each name must give no page: a plain form, frame or picture, the tab control itself, an empty
  // index, 7 (one past the last page), a negative index, an index with trailing characters, and a
  // page of a tab control other than SSTab1.
  for (const char* container : {"Form1", "Frame2", "Picture8", "SSTab1", "SSTab1:", "SSTab1:7",
                                "SSTab1:-1", "SSTab1:1x", "SSTab2:1"}) {
    EXPECT_EQ(PageOfContainer(container), std::nullopt) << container;
  }
}

TEST(WindowLayout, TheDesignDataSayWhichControlIsTheTabControlAndWhichTheOverlay) {
  // RoleOf is judged from the design data alone, and exactly one control takes each of the two
  // special roles.
  Window w;
  std::map<Role, std::vector<std::string>> byRole;
  for (const Control& c : w.form.Controls()) byRole[RoleOf(c)].push_back(c.name);
  EXPECT_EQ(byRole[Role::TabControl], std::vector<std::string>{"SSTab1"});
  EXPECT_EQ(byRole[Role::Overlay], std::vector<std::string>{"Picture16"});
}

TEST(WindowLayout, LinesLieUnderLabelsUnderEverythingElseAndTheOverlayOnTop) {
  Window w;
  // StackLayer puts lines below labels and labels below other controls, which share one layer
  // (Text8 and Picture4 tie); the overlay sits above even the tab control.
  EXPECT_LT(StackLayer(w.form.Get("Line3")), StackLayer(w.form.Get("Label28")));
  EXPECT_LT(StackLayer(w.form.Get("Label28")), StackLayer(w.form.Get("Text8")));
  EXPECT_EQ(StackLayer(w.form.Get("Text8")), StackLayer(w.form.Get("Picture4")));
  EXPECT_LT(StackLayer(w.form.Get("SSTab1")), StackLayer(w.form.Get("Picture16")));
}

TEST(WindowLayout, AControlOnAFrameIsPlacedOnItsPageWithTheFramesOffset) {
  Window w;
  // Text11 sits on a frame, so its page comes from the frame's container and its box is the
  // frame's position plus its own.
  const Control& r1 = w.form.Get("Text11");
  const Control& frame = w.form.Get(r1.container);
  Placement p = PlaceOf(w.form, r1);
  EXPECT_EQ(p.page, 1);
  EXPECT_EQ(p.box.left, frame.left + r1.left);
  EXPECT_EQ(p.box.top, frame.top + r1.top);
  // The overlay belongs to no page, so PlaceOf gives it page -1.
  EXPECT_EQ(PlaceOf(w.form, w.form.Get("Picture16")).page, -1);
}

// ---- Tab order -----------------------------------------------------------------------------

struct PageOrder {
  const char* name;
  int page;
  std::vector<std::string> stops;
};

// Lets gtest print a failing row by its name rather than as raw bytes.
void PrintTo(const PageOrder& row, std::ostream* os) { *os << row.name; }

// Each calculator's inputs, then its button, then its results; one line per part.
// clang-format off
const PageOrder kTabOrders[] = {
    {"coils", 0, {"Picture7", "Option1", "Text1", "Check1", "Text3", "Check2", "Text4", "Option2",
                  "Text2", "Check3", "Text5",
                  "Command1",
                  "Text6", "Option3", "Option4", "Option5", "Option6",
                  "Command2",
                  "Text7"}},
    {"pads", 1, {"Option7", "Option8", "Option9", "Text8", "Text9", "Text10",
                 "Command7",
                 "Text11", "Text12", "Text13",
                 "Command8"}},
    {"equaliser", 2, {"Text58", "Text57", "Text61",
                      "Command15",
                      "Text60", "Text59",
                      "Text48", "Text49", "Text50",
                      "Command14",
                      "Text51", "Text54", "Text52", "Text55", "Text53", "Text56"}},
    {"taps", 3, {"Text34",
                 "Command11",
                 "Text35", "Text36",
                 "Text37", "Text38", "Text39", "Text40",
                 "Command12",
                 "Text41",
                 "Text42",
                 "Command13",
                 "Text43", "Text46", "Text44", "Text45", "Text47"}},
    {"microstrip", 4, {"Text62", "Text63", "Text64", "Text65",
                       "Command16",
                       "Text66", "Text67", "Text68", "Text69",
                       "Text72", "Text71",
                       "Command17",
                       "Text73"}},
    {"cable", 5, {"Text14", "Text18", "Text22", "Text26", "Text30",
                  "Text15", "Text19", "Text23", "Text27", "Text31",
                  "Text16", "Text20", "Text24", "Text28", "Text32",
                  "Text17", "Text21", "Text25", "Text29", "Text33",
                  "Command9", "Command10"}},
    {"reference_sheet", 6, {"Picture17"}},
};
// clang-format on

class TabOrder : public ::testing::TestWithParam<PageOrder> {};

// Names turns the stops into an ordered list, so a missing stop, an extra one or a swapped pair
// each fail the comparison.
TEST_P(TabOrder, VisitsEachCalculatorsInputsThenItsButtonThenItsResults) {
  Window w;
  EXPECT_EQ(Names(TabStops(w.form, GetParam().page)), GetParam().stops);
}

// The lambda names each instance after its row, for example TabOrder/coils.
INSTANTIATE_TEST_SUITE_P(WindowLayout, TabOrder, ::testing::ValuesIn(kTabOrders),
                         [](const auto& info) { return std::string(info.param.name); });

// Stops are counted over all pages together, so a control listed on two pages shows a count of 2
// and fails.
TEST(WindowLayout, EveryTextBoxAndButtonIsATabStopOfItsPageOnce) {
  Window w;
  std::map<std::string, int> seen;
  for (int page = 0; page < kPageCount; ++page) {
    for (const Control* c : TabStops(w.form, page)) ++seen[c->name];
  }
  for (const Control& c : w.form.Controls()) {
    // A control that TakesFocus must appear exactly once; any other must appear nowhere.
    EXPECT_EQ(seen[c.name], TakesFocus(c) ? 1 : 0) << c.name;
  }
}

TEST(WindowLayout, OnlyThePicturesOfAPageThatTakeAClickAreTabStops) {
  Window w;
  std::vector<std::string> pictures;
  for (const Control& c : w.form.Controls()) {
    // Pictures are collected in the order of form.Controls(), which is why Picture17 comes before
    // Picture7.
    if (c.kind == Kind::PictureBox && TakesFocus(c)) pictures.push_back(c.name);
  }
  // The reference sheet's thumbnail and the coil photo's help; not the envelope, whose click
  // does nothing, nor the sheet itself, which takes the focus only while it is shown.
  EXPECT_EQ(pictures, (std::vector<std::string>{"Picture17", "Picture7"}));
}

// The rule on small made-up pages: what the order depends on, one thing at a time.
struct RuleCase {
  const char* name;
  std::vector<ControlSpec> controls;  // all on page 0
  std::vector<std::string> stops;
};

void PrintTo(const RuleCase& row, std::ostream* os) { *os << row.name; }

// Builds a 600 by 300 twip text box on page 0; calculator groups stops into one calculator, and
// result marks it as an output that follows the button.
ControlSpec Field(std::string_view name, int left, int top, int calculator = 0,
                  bool result = false) {
  return {.name = name,
          .kind = Kind::TextBox,
          .container = "SSTab1:0",
          .left = left,
          .top = top,
          .width = 600,
          .height = 300,
          .calculator = calculator,
          .result = result};
}
// Builds a 600 by 450 twip button on page 0, taller than a field, so its top can fall between two
// fields' rows.
ControlSpec Button(std::string_view name, int left, int top, int calculator = 0) {
  return {.name = name,
          .kind = Kind::CommandButton,
          .container = "SSTab1:0",
          .left = left,
          .top = top,
          .width = 600,
          .height = 450,
          .calculator = calculator};
}
// A click handler that does nothing; giving it to a picture is enough to make that picture a tab
// stop.
void Nothing(FormModel&) {}

// Each row changes one thing: the button at top 400 between inputs at tops 100 and 800 still comes
// last among them; a result left of the inputs still follows the button; I1 at top 150 and I2 at
// top 100 share a row (both 300 twips tall), so left to right wins; calculator 1 at top 100 goes
// before calculator 0 at top 2000.
const RuleCase kRuleCases[] = {
    {"the_button_after_every_input_above_or_below_it",
     {Button("Go", 1000, 400), Field("A", 100, 100), Field("B", 100, 800)},
     {"A", "B", "Go"}},
    {"results_after_the_button_even_left_of_the_inputs",
     {Field("Out", 100, 100, 0, true), Field("In", 2000, 100), Button("Go", 1000, 600)},
     {"In", "Go", "Out"}},
    {"parts_each_in_reading_order",
     {Field("R2", 100, 900, 0, true), Field("R1", 900, 850, 0, true), Field("I2", 900, 100),
      Field("I1", 100, 150), Button("Go", 100, 500)},
     {"I1", "I2", "Go", "R2", "R1"}},
    {"calculators_in_the_order_of_their_first_stops",
     {Field("Low", 100, 2000, 0), Button("LowGo", 900, 2000, 0), Field("High", 3000, 100, 1),
      Button("HighGo", 3900, 100, 1)},
     {"High", "HighGo", "Low", "LowGo"}},
    {"a_button_that_reads_the_results_after_them",
     {Field("In", 100, 100), Button("Right", 900, 100), Field("Out", 1700, 100, 0, true),
      Button("Left", 900, 600, 1)},
     {"In", "Right", "Out", "Left"}},
    {"a_picture_that_takes_a_click_among_the_inputs",
     {{.name = "Help",
       .kind = Kind::PictureBox,
       .container = "SSTab1:0",
       .left = 100,
       .top = 100,
       .width = 900,
       .height = 900,
       .click = Nothing},
      {.name = "Art",
       .kind = Kind::PictureBox,
       .container = "SSTab1:0",
       .left = 1100,
       .top = 100,
       .width = 900,
       .height = 900},
      Field("In", 2100, 150),
      Button("Go", 2100, 600)},
     {"Help", "In", "Go"}},
};

class TabOrderRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(TabOrderRule, Holds) {
  testing::RecordingHost host;
  // A fresh form over a recording host holds only the case's controls, so nothing from the real
  // window can enter the order.
  FormModel form(host);
  form.Add(GetParam().controls);
  EXPECT_EQ(Names(TabStops(form, 0)), GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(WindowLayout, TabOrderRule, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowLayout, AFieldAHandlerMovesTakesItsPlaceInTheNewRow) {
  // The bridged T has one impedance: the input field goes and the output field moves up beside
  // the resistor button.
  Window w;
  // The option's handler hides Text8 but the field stays in TabStops, so only visible stops are
  // compared.
  w.form.UserClick("Option9");
  std::vector<std::string> shown;
  for (const Control* c : TabStops(w.form, 1)) {
    if (c->visible) shown.push_back(c->name);
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Option7", "Option8", "Option9", "Text9", "Text10",
                                      "Command7", "Text11", "Text12", "Text13", "Command8"}));
}

// ---- Spoken names --------------------------------------------------------------------------

// The words drawn on the cable page's table, where the artwork puts them (pixels of the picture).
std::vector<DrawnWord> CableSheetWords(std::string_view picture) {
  // Only the picture key "cable-sheet" has drawn words; any other key, including an unknown one,
  // gets an empty list.
  if (picture != "cable-sheet") return {};
  // Each word is x, y in the picture's pixels, then its text; the four rows sit 21 pixels apart,
  // each a symbol at x 16 and its heading at x 46.
  return {
      {16, 70, "D"},
      {46, 70, "外导体内径 (mm)"},
      {16, 91, "d"},
      {46, 91, "内导体外径 (mm)"},
      {16, 112, "ε"},
      {46, 112, "介电常数"},
      {16, 133, "Z0"},
      {46, 133, "阻抗 (Ω)"},
      {257.5, 30, "同轴电缆特性阻抗计算"},  // the title, above every row
  };
}

struct NameCase {
  const char* name;
  const char* field;
  const char* spoken;
};

void PrintTo(const NameCase& row, std::ostream* os) { *os << row.name; }

// The same fields and names as the window test's, here worked out without any widget.
const NameCase kNameCases[] = {
    {"caption_left_unit_right", "Text8", "输入阻抗 Ω"},
    {"the_captions_own_blanks_kept", "Text10", "衰 减 量 dB"},
    {"a_check_boxs_caption", "Text3", "内  径φ mm"},
    {"an_option_buttons_caption", "Text1", "型  号"},
    {"caption_and_nanohenries", "Text6", "标称电感量 nH"},
    {"the_caption_above_the_box", "Text35", "理想分配损耗"},
    {"a_short_caption_above", "Text42", "TAP"},
    {"caption_and_its_own_unit", "Text48", "均衡dB数  (AdB) dB"},
    {"the_next_boxs_caption_is_not_a_unit", "Text51", "L1"},
    {"a_note_further_right_is_not_a_unit", "Text54", "C1"},
    {"the_next_columns_caption_is_not_a_unit", "Text65", "介电常数εr"},
    {"a_unit_with_a_slash", "Text69", "电感量L0 nH/mm"},
    {"inside_a_picture_box", "Text73", "电感量 nH"},
    {"inside_a_frame", "Text11", "R1"},
    {"no_caption_the_frames", "Text7", "匹配电感"},
    {"table_headings_first_column", "Text14", "D 外导体内径 (mm) 1"},
    {"table_headings_last_row", "Text33", "Z0 阻抗 (Ω) 5"},
    {"what_the_box_holds_first_turn_count", "Text37", "线圈B1匝数N1"},
    {"what_the_box_holds_last_turn_count", "Text40", "线圈B2匝数N4"},
    {"what_the_box_holds_a_result", "Text41", "估算分支损耗"},
};

// Every name of the window, by field.
std::map<std::string, std::string> AllSpokenNames(const FormModel& form) {
  // Maps each text box to the name spoken for it, gathered page by page with the cable page's
  // drawn words supplied.
  std::map<std::string, std::string> names;
  for (int page = 0; page < kPageCount; ++page) {
    for (const FieldName& n : FindFieldNames(form, page, CableSheetWords)) {
      names[n.field->name] = SpokenName(n);
    }
  }
  return names;
}

class SpokenNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SpokenNames, AreFoundFromTheGeometryAndCaptions) {
  Window w;
  // operator[] gives an empty string for a field no page named, so a missing name fails the
  // comparison instead of throwing.
  EXPECT_EQ(AllSpokenNames(w.form)[GetParam().field], GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(WindowLayout, SpokenNames, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowLayout, EveryTextBoxHasANameOfItsOwnOnItsPage) {
  Window w;
  std::map<std::string, std::string> names = AllSpokenNames(w.form);
  int boxes = 0;
  std::map<std::string, std::string> seen;  // page and name -> the box
  for (const Control& c : w.form.Controls()) {
    if (c.kind != Kind::TextBox) continue;
    ++boxes;
    const std::string& name = names[c.name];
    EXPECT_FALSE(name.empty()) << c.name;
    // The key joins the page number and the name, so one name may recur on different pages;
    // emplace reports false on a repeat and points at the earlier box for the message.
    auto [it, fresh] = seen.emplace(std::to_string(PlaceOf(w.form, c).page) + " " + name, c.name);
    EXPECT_TRUE(fresh) << c.name << " and " << it->second << " are both \"" << name << "\"";
  }
  // All 72 text boxes of the window are checked, so none can go without a name.
  EXPECT_EQ(boxes, 72);
}

TEST(WindowLayout, ANameReadsTheCaptionAsItStandsNow) {
  Window w;
  // The names are found first and the caption is changed after, showing that SpokenName reads the
  // frame's caption when it is called, not when the names were found.
  std::vector<FieldName> names = FindFieldNames(w.form, 0, CableSheetWords);
  auto text7 = std::find_if(names.begin(), names.end(),
                            [](const FieldName& n) { return n.field->name == "Text7"; });
  ASSERT_NE(text7, names.end());
  w.form.SetCaption("Frame1", "  匹配结果  ");
  // The blanks around the new caption are trimmed: "  匹配结果  " is spoken as "匹配结果".
  EXPECT_EQ(SpokenName(*text7), "匹配结果");
}

TEST(WindowLayout, WithoutArtworkTheTableFieldsStillGetNamesOfTheirOwn) {
  Window w;
  std::set<std::string> seen;
  // With no artwork callback the cable table has no drawn headings, yet its 20 boxes must still
  // get distinct names; insert reports false on a repeated name.
  for (const FieldName& n : FindFieldNames(w.form, 5, nullptr)) {
    EXPECT_TRUE(seen.insert(SpokenName(n)).second) << n.field->name << ": " << SpokenName(n);
  }
  EXPECT_EQ(seen.size(), 20u);
}

TEST(WindowLayout, ABoxWithNoCaptionOrHeadingIsNamedByTheButtonOfItsRow) {
  testing::RecordingHost host;
  FormModel form(host);
  // The box has no caption nearby; the button to its right has the caption "->", which holds no
  // letter or digit, so its tooltip "估算" is what names the box.
  const ControlSpec controls[] = {
      {.name = "In",
       .kind = Kind::TextBox,
       .container = "SSTab1:0",
       .left = 100,
       .top = 100,
       .width = 600,
       .height = 300},
      {.name = "Go",
       .kind = Kind::CommandButton,
       .container = "SSTab1:0",
       .left = 900,
       .top = 100,
       .width = 400,
       .height = 300,
       .caption = "->",
       .toolTip = "估算"},
  };
  form.Add(controls);
  std::vector<FieldName> names = FindFieldNames(form, 0, nullptr);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(SpokenName(names[0]), "估算");
}

struct PictureCase {
  const char* name;
  const char* control;
  const char* spoken;
};

void PrintTo(const PictureCase& row, std::ostream* os) { *os << row.name; }

// PictureName covers picture boxes and picture-style buttons (by their tooltip); a button with a
// caption and a text box give the empty string.
const PictureCase kPictureCases[] = {
    {"pi_pad_schematic", "Picture4", "Π型衰减器电路图"},
    {"t_pad_schematic", "Picture5", "T型衰减器电路图"},
    {"bridged_t_schematic", "Picture6", "桥T型衰减器电路图"},
    {"coupler_design_table", "Picture10", "一分支定向耦合器设计参考表"},
    {"cable_worksheet", "Picture8", "同轴电缆特性阻抗计算表与电缆结构图"},
    {"microstrip_cross_section", "Picture14", "微带线横截面图"},
    {"reference_sheet", "Picture16", "dB单位参考资料：dBm、dBi与dBd、dB、dBc"},
    {"coil_photo", "Picture7", "空芯电感线圈照片"},
    {"picture_button_by_its_tooltip", "Command11", "计算分配损耗"},
    {"a_caption_button_is_no_picture", "Command12", ""},
    {"a_text_box_is_no_picture", "Text41", ""},
};

class PictureNames : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureNames, SayWhatThePictureShowsOrDoes) {
  Window w;
  EXPECT_EQ(PictureName(w.form.Get(GetParam().control)), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(WindowLayout, PictureNames, ::testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowLayout, EveryPictureSaysWhatItShows) {
  Window w;
  int pictures = 0;
  for (const Control& c : w.form.Controls()) {
    // Picture-style buttons are those with design style 1; they count alongside picture boxes.
    if (c.kind != Kind::PictureBox && !(c.kind == Kind::CommandButton && c.design->style == 1)) {
      continue;
    }
    ++pictures;
    EXPECT_TRUE(NamesSomething(PictureName(c))) << c.name;
  }
  // 17 picture boxes plus 7 picture-style buttons.
  EXPECT_EQ(pictures, 17 + 7);
}

// ---- Captions as names ---------------------------------------------------------------------

struct CaptionCase {
  const char* name;
  const char* caption;
  bool names;
};

void PrintTo(const CaptionCase& row, std::ostream* os) { *os << row.name; }

// NamesSomething is true only when the caption holds a letter or digit: separators, arrows, ASCII
// and ideographic blanks and the empty string fail, while Ω, Greek letters, digits and Chinese
// pass.
const CaptionCase kCaptionCases[] = {
    {"colon_separator", ":", false},
    {"slash_separator", "/", false},
    {"full_width_colon", "：", false},
    {"arrow_of_a_button", "－>", false},
    {"blanks_only", " 　 ", false},
    {"empty", "", false},
    {"ohms", "Ω", true},
    {"greek_letter", "ε", true},
    {"a_digit", "1", true},
    {"chinese", "型号", true},
    {"unit_with_a_slash", "nH/mm", true},
};

class CaptionNames : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionNames, OnlyLettersAndDigitsName) {
  EXPECT_EQ(NamesSomething(GetParam().caption), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(WindowLayout, CaptionNames, ::testing::ValuesIn(kCaptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowLayout, TrimmingTakesAsciiAndIdeographicBlanksOffBothEnds) {
  // Only the ends are trimmed; the double blank inside "型  号" is kept.
  EXPECT_EQ(Trimmed("  型  号 "), "型  号");
  // U+3000, the ideographic blank, is trimmed like an ASCII one.
  EXPECT_EQ(Trimmed("\u3000R1\u3000"), "R1");
  EXPECT_EQ(Trimmed("\t\r\n"), "");
  EXPECT_EQ(Trimmed("dB"), "dB");
}

// ---- Looks ---------------------------------------------------------------------------------

TEST(WindowLayout, ColoursFallBackToTheirKindsSystemRoles) {
  Window w;
  // A text box and a picture fall back to the window background and a button to the button face;
  // Label8 instead carries a plain RGB value.
  EXPECT_EQ(BackColourOf(w.form.Get("Text8")), Sys(SysColour::WindowBackground));
  EXPECT_EQ(BackColourOf(w.form.Get("Command7")), Sys(SysColour::ButtonFace));
  EXPECT_EQ(BackColourOf(w.form.Get("Picture2")), Sys(SysColour::WindowBackground));
  EXPECT_EQ(ForeColourOf(w.form.Get("Label9")), Sys(SysColour::Highlight));
  EXPECT_EQ(ForeColourOf(w.form.Get("Label8")), Rgb(0x000080));
}

TEST(WindowLayout, SystemColoursComeFromTheProgramsOwnLightPalette) {
  const SysColour roles[] = {SysColour::WindowBackground, SysColour::WindowText,
                             SysColour::ButtonFace,       SysColour::Highlight,
                             SysColour::HighlightText,    SysColour::MenuBackground};
  for (SysColour role : roles) {
    // Every role except None maps to a real colour, never the -1 that marks none.
    EXPECT_GE(SystemRgb(role), 0) << SysColourName(role);
    EXPECT_EQ(RgbOf(Sys(role)), SystemRgb(role)) << SysColourName(role);
  }
  EXPECT_EQ(SystemRgb(SysColour::None), -1);
  // A default Colour has no RGB and gives -1, as SysColour::None does.
  EXPECT_EQ(RgbOf(Colour{}), -1);
  EXPECT_EQ(RgbOf(Rgb(0xC00000)), 0xC00000);
  // A light sheet: dark text on light grounds.
  const std::int32_t text = SystemRgb(SysColour::WindowText);
  // A floor of 15:1 keeps the window text dark on both the window and button grounds.
  EXPECT_GE(ContrastRatio(text, SystemRgb(SysColour::WindowBackground)), 15);
  EXPECT_GE(ContrastRatio(text, SystemRgb(SysColour::ButtonFace)), 15);
}

struct ContrastCase {
  const char* name;
  std::int32_t fore, back;
  // The ratio must lie in the closed range from low to high; equal bounds ask for an exact value.
  double low, high;  // the ratio lies in [low, high]
};

void PrintTo(const ContrastCase& row, std::ostream* os) { *os << row.name; }

// Relative luminance of 0x77 is about 0.1845, so on white the ratio is 1.05 / (0.1845 + 0.05),
// about 4.48; the colour rows ask for at least 4.5.
const ContrastCase kContrastCases[] = {
    {"black_on_white", 0x000000, 0xFFFFFF, 21, 21},
    {"either_way_round", 0xFFFFFF, 0x000000, 21, 21},
    {"a_colour_on_itself", 0x336699, 0x336699, 1, 1},
    {"mid_grey_on_white", 0x777777, 0xFFFFFF, 4.47, 4.49},
    {"greyed_text_on_white", kGreyedTextRgb, SystemRgb(SysColour::WindowBackground), 4.5, 21},
    {"greyed_text_on_the_button_face", kGreyedTextRgb, SystemRgb(SysColour::ButtonFace), 4.5, 21},
    {"highlight_captions_on_the_button_face", SystemRgb(SysColour::Highlight),
     SystemRgb(SysColour::ButtonFace), 4.5, 21},
    {"highlighted_text_on_the_highlight", SystemRgb(SysColour::HighlightText),
     SystemRgb(SysColour::Highlight), 4.5, 21},
};

class Contrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, IsTheRatioOfTheRelativeLuminances) {
  double ratio = ContrastRatio(GetParam().fore, GetParam().back);
  // A 1e-9 slack lets the exact cases (21, 1) pass despite floating-point rounding.
  EXPECT_GE(ratio, GetParam().low - 1e-9);
  EXPECT_LE(ratio, GetParam().high + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(WindowLayout, Contrast, ::testing::ValuesIn(kContrastCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowLayout, GreyedTextIsGreyed) {
  // Plainly lighter than the window's text, and grey.
  EXPECT_GE(ContrastRatio(SystemRgb(SysColour::WindowText), kGreyedTextRgb), 2.5);
  // Grey means equal bytes: red (bits 16 to 23) and green (bits 8 to 15) must each equal blue
  // (bits 0 to 7).
  EXPECT_EQ((kGreyedTextRgb >> 16) & 0xFF, kGreyedTextRgb & 0xFF);
  EXPECT_EQ((kGreyedTextRgb >> 8) & 0xFF, kGreyedTextRgb & 0xFF);
}

TEST(WindowLayout, AFontWithoutFaceOrSizeTakesTheWindows) {
  // A spec without face or size takes both from kForm1's font, while the flags it does set, such
  // as bold, are kept.
  Font font = FontOf({.bold = true});
  EXPECT_EQ(font.face, kForm1.font.face);
  EXPECT_EQ(font.size, kForm1.font.size);
  EXPECT_TRUE(font.bold);
  Font arial = FontOf({.face = "Arial", .size = 10.5});
  EXPECT_EQ(arial.face, "Arial");
  EXPECT_EQ(arial.size, 10.5);
}

TEST(WindowLayout, TwipsRoundToTheNearestPixel) {
  // 9195 twips over 15 per pixel is exactly 613; 7 twips is 0.47 of a pixel and rounds to 0, while
  // 8 is 0.53 and rounds to 1.
  EXPECT_EQ(Px(9195), 613);
  EXPECT_EQ(Px(7), 0);
  EXPECT_EQ(Px(8), 1);
}

}  // namespace
}  // namespace zub
