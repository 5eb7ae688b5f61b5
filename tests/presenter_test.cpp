// The presenter: what every front end shows for each control, its keyboard policy and the change
// set it applies after each user action, all without a window.
#include "frame/presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "calc/form.h"
#include "case_names.h"
#include "recording_host.h"

namespace zub {
namespace {

using testing::RowName;

// The window after Load, its boxes queued for the change set.
struct Shown {
  Shown() : form(host), presenter(form, nullptr, &host) {
    BuildForm1(form);
    form.RaiseLoad();
    presenter.TakeChanges();
  }
  QueuedMessages host;
  FormModel form;
  Presenter presenter;
};

std::vector<std::string> Names(const std::vector<const Control*>& controls) {
  std::vector<std::string> names;
  for (const Control* c : controls) names.push_back(c->name);
  return names;
}

// ---- Pixels ---------------------------------------------------------------------------------

struct PixelCase {
  const char* name;
  int twips;
  double scale;
  int pixels;
};
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

const PixelCase kPixelCases[] = {
    {"zero", 0, 1, 0},
    {"under half a pixel rounds down", 7, 1, 0},
    {"half a pixel rounds up", 8, 1, 1},
    {"a whole pixel", 15, 1, 1},
    {"the window's width", 9195, 1, 613},
    {"a negative value rounds toward zero as the core's rule does", -100, 1, -6},
    {"a small negative value is zero", -10, 1, 0},
    {"at scale 2", 15, 2, 2},
    {"at scale 1.5", 100, 1.5, 10},
};

class Pixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(Pixels, FollowTheOneRoundingRule) {
  EXPECT_EQ(PixelsAt(GetParam().twips, GetParam().scale), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Presenter, Pixels, ::testing::ValuesIn(kPixelCases), RowName{});

// ---- Typed design values --------------------------------------------------------------------

TEST(Presenter, TheCentredControlsAreTheEightTextBoxesTheTablesCentre) {
  Shown s;
  std::set<std::string> centred, right;
  for (const Control& c : s.form.Controls()) {
    if (AlignmentOf(*c.design) == Alignment::Centre) centred.insert(c.name);
    if (AlignmentOf(*c.design) == Alignment::Right) right.insert(c.name);
  }
  EXPECT_EQ(centred, (std::set<std::string>{"Text34", "Text42", "Text43", "Text44", "Text45",
                                            "Text46", "Text47", "Text73"}));
  EXPECT_TRUE(right.empty());
}

TEST(Presenter, DesignNumbersReadAsTheirMeaning) {
  ControlSpec s;
  s.scrollBars = 2;
  EXPECT_EQ(ScrollBarsOf(s), ScrollBars::Vertical);
  EXPECT_TRUE(HasVerticalBar(ScrollBarsOf(s)));
  EXPECT_FALSE(HasHorizontalBar(ScrollBarsOf(s)));
  s.scrollBars = 3;
  EXPECT_TRUE(HasHorizontalBar(ScrollBarsOf(s)));
  s.style = 1;
  EXPECT_EQ(ButtonStyleOf(s), ButtonStyle::Picture);
  s.backStyle = 0;
  EXPECT_EQ(BackStyleOf(s), BackStyle::Transparent);
  s.alignment = 1;
  EXPECT_EQ(AlignmentOf(s), Alignment::Right);
}

// ---- Fonts ----------------------------------------------------------------------------------

TEST(Presenter, FontsCarryTheirFallBackLists) {
  FontView song = FontViewOf({.face = "宋体", .size = 10.5});
  ASSERT_GE(song.families.size(), 3U);
  EXPECT_EQ(song.families[0], "宋体");
  EXPECT_NE(std::find(song.families.begin(), song.families.end(), "AR PL UMing CN"),
            song.families.end());
  EXPECT_EQ(song.generic, "serif");
  EXPECT_DOUBLE_EQ(song.pixels, 14);

  FontView arial = FontViewOf({.face = "Arial", .size = 12, .italic = true});
  EXPECT_EQ(arial.families,
            (std::vector<std::string_view>{"Arial", "Liberation Sans", "Arimo", "Helvetica"}));
  EXPECT_EQ(arial.generic, "sans-serif");
  EXPECT_TRUE(arial.italic);
  EXPECT_EQ(arial.weight, 400);

  EXPECT_EQ(FontViewOf({.face = "Arial Black", .size = 14.25, .bold = true}).weight, 900);
  EXPECT_EQ(FontViewOf({.face = "Arial", .size = 10.5, .bold = true}).weight, 700);
  // A control that names no font has the window's.
  FontView plain = FontViewOf({});
  EXPECT_EQ(plain.face, "宋体");
  EXPECT_DOUBLE_EQ(plain.points, 12);
}

// ---- The resolved view ----------------------------------------------------------------------

TEST(Presenter, TheWindowItself) {
  EXPECT_EQ(Presenter::WindowRect(), (PixelRect{0, 0, 613, 428}));
  EXPECT_EQ(Presenter::WindowRect(2), (PixelRect{0, 0, 1226, 856}));
  EXPECT_EQ(Presenter::Title(), "ZUB version 2.01 beta");
  EXPECT_EQ(Presenter::WindowFore(), 0x000080);
  EXPECT_EQ(Presenter::WindowBack(), 0xF0F0F0);
  EXPECT_EQ(Presenter::PageBack(), 0xF0F0F0);
  EXPECT_EQ(Presenter::WindowFont().face, "宋体");
  EXPECT_EQ(Presenter::PageCaptions().size(), 7U);
  EXPECT_EQ(Presenter::PageName(2), "SSTab1:2");
  EXPECT_EQ(Presenter::WindowName(), "Form1");
  EXPECT_EQ(kMessageBoxButton, "确定");
}

TEST(Presenter, ATextBoxViewHasEverythingItDraws) {
  Shown s;
  ControlView v = s.presenter.View("Text34");
  EXPECT_EQ(v.kind, Kind::TextBox);
  EXPECT_EQ(v.page, 3);
  EXPECT_EQ(v.rect, (PixelRect{44, 97, 49, 22}));
  EXPECT_EQ(v.alignment, Alignment::Centre);
  EXPECT_EQ(v.fore, 0xC00000);
  EXPECT_EQ(v.back, 0xFFFFFF);  // a text box's default: the window background
  EXPECT_EQ(v.border, Border::Sunken);
  EXPECT_EQ(v.font.face, "宋体");
  EXPECT_DOUBLE_EQ(v.font.points, 10.5);
  EXPECT_TRUE(v.tabStop);
  EXPECT_FALSE(v.spokenName.empty());
  EXPECT_EQ(v.text, "2");
  EXPECT_FALSE(v.focusRing.drawn);
  // At scale 2 every edge doubles.
  EXPECT_EQ(s.presenter.View("Text34", 2).rect, (PixelRect{88, 194, 98, 44}));
}

struct ViewCase {
  const char* name;
  const char* control;
  Role role;
  int layer;
  bool tabStop;
  bool takesClicks;
  bool keepsKeyboard;
  bool focusRing;
  std::int32_t back;
};
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

const ViewCase kViewCases[] = {
    {"the thumbnail takes clicks and the Tab key", "Picture17", Role::Ordinary, 2, true, true,
     false, true, 0xF0F0F0},
    {"the overlay lies on top and holds the keyboard", "Picture16", Role::Overlay, 3, false, true,
     true, true, 0xF0F0F0},
    {"the envelope outside the pages is only a picture", "Picture2", Role::Ordinary, 2, false,
     false, false, false, 0xFFFFFF},
    {"a picture button", "Command11", Role::Ordinary, 2, true, true, false, true, 0xF0F0F0},
    {"a caption button", "Command7", Role::Ordinary, 2, true, true, false, false, 0xF0F0F0},
    {"a label lies under the controls", "Label12", Role::Ordinary, 1, false, false, false, false,
     0xF0F0F0},
    {"the tab control", "SSTab1", Role::TabControl, 2, false, false, false, false, 0xF0F0F0},
};

class Views : public ::testing::TestWithParam<ViewCase> {};

TEST_P(Views, ResolveRoleLayerFocusAndColour) {
  Shown s;
  const ViewCase& c = GetParam();
  ControlView v = s.presenter.View(c.control);
  EXPECT_EQ(v.role, c.role);
  EXPECT_EQ(v.layer, c.layer);
  EXPECT_EQ(v.tabStop, c.tabStop);
  EXPECT_EQ(v.takesClicks, c.takesClicks);
  EXPECT_EQ(v.keepsKeyboard, c.keepsKeyboard);
  EXPECT_EQ(v.focusRing.drawn, c.focusRing);
  EXPECT_EQ(v.back, c.back);
}

INSTANTIATE_TEST_SUITE_P(Presenter, Views, ::testing::ValuesIn(kViewCases), RowName{});

TEST(Presenter, PicturesAreSpokenAsWhatTheyShow) {
  Shown s;
  EXPECT_EQ(s.presenter.View("Picture17").spokenName, "dB单位参考资料（缩略图）");
  EXPECT_EQ(s.presenter.View("Command11").spokenName, "计算分配损耗");
  EXPECT_EQ(s.presenter.View("Picture17").picture, "reference-sheet");
  EXPECT_TRUE(s.presenter.View("Command11").showsPicture);
  EXPECT_FALSE(s.presenter.View("Command7").showsPicture);
}

TEST(Presenter, ALineSpansThePixelsOfItsEnds) {
  Shown s;
  for (const Control& c : s.form.Controls()) {
    if (c.kind != Kind::Line) continue;
    ControlView v = s.presenter.View(c);
    EXPECT_EQ(v.rect.left + v.line.x1, Px(c.x1)) << c.name;
    EXPECT_EQ(v.rect.top + v.line.y2, Px(c.y2)) << c.name;
    EXPECT_EQ(v.rect.width, std::abs(Px(c.x2) - Px(c.x1)) + 1) << c.name;
    EXPECT_EQ(v.back, -1) << c.name;
  }
}

TEST(Presenter, ATransparentLabelAndTheFramesCaption) {
  Shown s;
  EXPECT_EQ(s.presenter.View("Label11").backStyle, BackStyle::Transparent);
  EXPECT_EQ(s.presenter.View("Label11").font.weight, 900);
  ControlView frame = s.presenter.View("Frame1");
  EXPECT_EQ(frame.frameCaption.indent, 6);
  EXPECT_EQ(frame.frameCaption.padding, 2);
  EXPECT_GT(frame.frameCaption.edge, 0);
}

struct WrapCase {
  const char* name;
  int heightTwips;
  bool autoSize;
  LabelWrap wrap;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

// A label of the Song face at 10.5 points: a line is 17 pixels.
const WrapCase kWrapCases[] = {
    {"one line high", 255, false, LabelWrap::OneLine},
    {"just under two lines", 33 * 15, false, LabelWrap::OneLine},
    {"two lines high", 34 * 15, false, LabelWrap::Wraps},
    {"sized to its caption", 34 * 15, true, LabelWrap::AutoSize},
};

class LabelWraps : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LabelWraps, WhenItsBoxHoldsTwoLines) {
  ControlSpec row{.name = "L", .kind = Kind::Label, .font = {.face = "宋体", .size = 10.5}};
  row.autoSize = GetParam().autoSize;
  Control c;
  c.design = &row;
  c.kind = Kind::Label;
  c.height = GetParam().heightTwips;
  EXPECT_EQ(LabelWrapOf(c), GetParam().wrap);
}

INSTANTIATE_TEST_SUITE_P(Presenter, LabelWraps, ::testing::ValuesIn(kWrapCases), RowName{});

TEST(Presenter, ChildrenComeLowestLayerFirst) {
  Shown s;
  std::vector<const Control*> children = s.presenter.ChildrenOf(Presenter::PageName(1));
  ASSERT_FALSE(children.empty());
  EXPECT_TRUE(std::is_sorted(
      children.begin(), children.end(),
      [](const Control* a, const Control* b) { return StackLayer(*a) < StackLayer(*b); }));
  for (const Control* c : children) EXPECT_EQ(c->container, "SSTab1:1");
}

// ---- The Tab chain --------------------------------------------------------------------------

TEST(Presenter, TheTabChainIsEachPagesStopsInTurn) {
  Shown s;
  std::vector<const Control*> expected;
  for (int page = 0; page < kPageCount; ++page) {
    for (const Control* c : TabStops(s.form, page)) expected.push_back(c);
  }
  EXPECT_EQ(Names(s.presenter.TabChain()), Names(expected));
}

// ---- The keyboard ---------------------------------------------------------------------------

struct KeyCase {
  const char* name;
  bool overlayShown;
  const char* focused;  // "" : none
  KeyPress key;
  KeyAnswer::Act act;
  int step;
  const char* target;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase kKeyCases[] = {
    {"Ctrl Tab steps forward",
     false,
     "Text1",
     {kKeyTab, kCtrlBit},
     KeyAnswer::Act::StepPage,
     1,
     ""},
    {"Ctrl Shift Tab steps back",
     false,
     "Text1",
     {kKeyTab, kCtrlBit | kShiftBit},
     KeyAnswer::Act::StepPage,
     -1,
     ""},
    {"Ctrl PageDown steps forward",
     false,
     "",
     {kKeyPageDown, kCtrlBit},
     KeyAnswer::Act::StepPage,
     1,
     ""},
    {"Ctrl PageUp steps back",
     false,
     "Command1",
     {kKeyPageUp, kCtrlBit},
     KeyAnswer::Act::StepPage,
     -1,
     ""},
    {"Ctrl Shift PageDown is no page key",
     false,
     "Text1",
     {kKeyPageDown, kCtrlBit | kShiftBit},
     KeyAnswer::Act::Pass,
     0,
     ""},
    {"Ctrl Alt Tab is no page key",
     false,
     "Text1",
     {kKeyTab, kCtrlBit | kAltBit},
     KeyAnswer::Act::Pass,
     0,
     ""},
    {"plain Tab is the toolkit's", false, "Text1", {kKeyTab, 0}, KeyAnswer::Act::Pass, 0, ""},
    {"Space on the thumbnail clicks it",
     false,
     "Picture17",
     {kKeySpace, 0},
     KeyAnswer::Act::Click,
     0,
     "Picture17"},
    {"Enter on the thumbnail clicks it",
     false,
     "Picture17",
     {kEnterKey, 0},
     KeyAnswer::Act::Click,
     0,
     "Picture17"},
    {"a held Space clicks once",
     false,
     "Picture17",
     {kKeySpace, 0, true},
     KeyAnswer::Act::Hold,
     0,
     ""},
    {"Shift Space on the thumbnail is not a click",
     false,
     "Picture17",
     {kKeySpace, kShiftBit},
     KeyAnswer::Act::Pass,
     0,
     ""},
    {"Enter on a button clicks it",
     false,
     "Command7",
     {kEnterKey, 0},
     KeyAnswer::Act::Click,
     0,
     "Command7"},
    {"Enter in a text box is its own", false, "Text6", {kEnterKey, 0}, KeyAnswer::Act::Pass, 0, ""},
    {"the overlay is clicked by Space",
     true,
     "Picture16",
     {kKeySpace, 0},
     KeyAnswer::Act::Click,
     0,
     "Picture16"},
    {"the overlay is clicked by Enter",
     true,
     "Picture16",
     {kEnterKey, 0},
     KeyAnswer::Act::Click,
     0,
     "Picture16"},
    {"the overlay is clicked by Escape",
     true,
     "",
     {kKeyEscape, 0},
     KeyAnswer::Act::Click,
     0,
     "Picture16"},
    {"the overlay holds Tab", true, "Picture16", {kKeyTab, 0}, KeyAnswer::Act::Hold, 0, ""},
    {"the overlay holds the page keys",
     true,
     "Picture16",
     {kKeyTab, kCtrlBit},
     KeyAnswer::Act::Hold,
     0,
     ""},
    {"the overlay holds the arrows", true, "Picture16", {kKeyDown, 0}, KeyAnswer::Act::Hold, 0, ""},
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, FollowTheWindowsPolicy) {
  Shown s;
  const KeyCase& c = GetParam();
  if (c.overlayShown) s.form.UserClick("Picture17");
  const Control* focused = *c.focused != '\0' ? &s.form.Get(c.focused) : nullptr;
  KeyAnswer a = s.presenter.OnKey(focused, c.key);
  EXPECT_EQ(a.act, c.act);
  EXPECT_EQ(a.step, c.step);
  EXPECT_EQ(a.target, c.target);
}

INSTANTIATE_TEST_SUITE_P(Presenter, Keys, ::testing::ValuesIn(kKeyCases), RowName{});

TEST(Presenter, APageStepWrapsAround) {
  Shown s;
  EXPECT_EQ(s.presenter.PageAfterStep(1), 1);
  EXPECT_EQ(s.presenter.PageAfterStep(-1), 6);
  s.form.SelectPage(6);
  EXPECT_EQ(s.presenter.PageAfterStep(1), 0);
}

TEST(Presenter, AfterAPageStepTheFocusGoesToTheFirstStopThatCanTakeIt) {
  Shown s;
  // Page 0 after Load: the first stops are enabled option buttons.
  FocusAfterStep onPage = s.presenter.FocusAfter(FocusPlace::OnPage, 0);
  EXPECT_EQ(onPage.to, FocusAfterStep::To::Control);
  EXPECT_EQ(onPage.control, TabStops(s.form, 0).front()->name);
  // A disabled or hidden first stop is passed over.
  const std::string first = TabStops(s.form, 4).front()->name;
  s.form.SetEnabled(first, false);
  EXPECT_NE(s.presenter.FocusAfter(FocusPlace::OnPage, 4).control, first);
  // The reference page's only stop is the thumbnail.
  EXPECT_EQ(s.presenter.FocusAfter(FocusPlace::OnPage, 6).control, "Picture17");
  s.form.SetVisible("Picture17", false);
  EXPECT_EQ(s.presenter.FocusAfter(FocusPlace::OnPage, 6).to, FocusAfterStep::To::TabStrip);
  EXPECT_EQ(s.presenter.FocusAfter(FocusPlace::OnTabStrip, 3).to, FocusAfterStep::To::TabStrip);
  EXPECT_EQ(s.presenter.FocusAfter(FocusPlace::Elsewhere, 3).to, FocusAfterStep::To::Stay);
}

// ---- The change set -------------------------------------------------------------------------

TEST(Presenter, TheOverlayTakesTheFocusAndGivesItBackToTheThumbnail) {
  Shown s;
  s.form.SelectPage(6);
  s.form.NoteFocus("Picture17");
  s.presenter.TakeChanges();
  ChangeSet shown = s.presenter.Run([&] { s.form.UserClick("Picture17"); });
  EXPECT_EQ(Names(shown.written), std::vector<std::string>{"Picture16"});
  EXPECT_EQ(shown.focus, "Picture16");
  EXPECT_FALSE(shown.tabOrderChanged);
  s.form.NoteFocus("Picture16");
  ChangeSet hidden = s.presenter.Run([&] { s.form.UserClick("Picture16"); });
  EXPECT_EQ(hidden.focus, "Picture17");
  EXPECT_TRUE(s.presenter.TakeChanges().written.empty());
}

TEST(Presenter, ACaptionAHandlerChangesRenamesTheBoxItNames) {
  Shown s;
  EXPECT_EQ(s.presenter.View("Text7").spokenName, "匹配电感");
  s.presenter.Run([&] { s.form.UserSetText("Text6", "100"); });
  ChangeSet c = s.presenter.Run([&] { s.form.UserClick("Command2"); });
  EXPECT_NE(std::find(c.renamed.begin(), c.renamed.end(), &s.form.Get("Text7")), c.renamed.end());
  EXPECT_EQ(s.presenter.View("Text7").spokenName, s.form.Caption("Frame1"));
  EXPECT_NE(s.form.Caption("Frame1"), "匹配电感");
}

TEST(Presenter, AHostThatTakesTheWritesItselfGetsTheSameChangeSet) {
  Shown s;
  s.form.SelectPage(6);
  s.form.NoteFocus("Picture17");
  s.presenter.TakeChanges();
  s.form.UserClick("Picture17");
  std::vector<Control*> written = s.form.TakeChanges();
  ChangeSet c = s.presenter.Present({written.begin(), written.end()}, s.form.TakeFocusRequest());
  EXPECT_EQ(Names(c.written), std::vector<std::string>{"Picture16"});
  EXPECT_EQ(c.focus, "Picture16");
  EXPECT_EQ(Names(c.renamed), std::vector<std::string>{"Picture16"});  // spoken as it shows
}

TEST(Presenter, TextBoxesKeepTheNamesFoundWhereTheControlsFirstStood) {
  Shown s;  // its first change set is taken
  const std::string name = s.presenter.View("Text9").spokenName;
  s.presenter.Run([&] { s.form.UserClick("Option9"); });  // another pad: its boxes move
  EXPECT_EQ(s.presenter.View("Text9").spokenName, name);
}

TEST(Presenter, TheTabOrderChangesOnlyWhenAStopMoves) {
  Shown s;
  EXPECT_FALSE(s.presenter.Run([&] { s.form.UserSetText("Text6", "1"); }).tabOrderChanged);
  EXPECT_TRUE(s.presenter.Run([&] { s.form.SetTop("Text6", 3000); }).tabOrderChanged);
  EXPECT_FALSE(s.presenter.Run([&] { s.form.SetTop("Text6", 3000); }).tabOrderChanged);
}

TEST(Presenter, MessageBoxesComeInTheChangeSetInOrder) {
  Shown s;
  s.form.UserSetText("Text34", "0");
  ChangeSet c = s.presenter.Run([&] { s.form.UserClick("Command11"); });
  ASSERT_EQ(c.messages.size(), 1U);
  EXPECT_EQ(c.messages[0].text, "参数输入错误！");
  EXPECT_TRUE(s.presenter.TakeChanges().messages.empty());
  EXPECT_FALSE(c.ended);
}

TEST(Presenter, ASecondCopyEndsWithItsBox) {
  QueuedMessages host(true);
  FormModel form(host);
  Presenter presenter(form, nullptr, &host);
  BuildForm1(form);
  ChangeSet c = presenter.Run([&] { form.RaiseLoad(); });
  ASSERT_EQ(c.messages.size(), 1U);
  EXPECT_EQ(c.messages[0].text, "程序已经运行！");
  EXPECT_TRUE(c.ended);
}

}  // namespace
}  // namespace zub
