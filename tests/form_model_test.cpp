// The frame: start-up, the instance check, the reference-sheet overlay, option groups, nested
// check-box clicks and property access by name.
#include <gtest/gtest.h>

#include "frame/form1.h"
#include "frame/properties.h"
#include "recording_host.h"

namespace zub {
namespace {

using testing::RecordingHost;
using testing::Window;

// The flag is set on the host before the form is built and loaded, since Load reads it to decide
// whether to end at once.
TEST(StartUp, ASecondCopyShowsTheAlreadyRunningBoxAndEnds) {
  RecordingHost host;
  host.anotherInstance = true;
  FormModel form(host);
  BuildForm1(form);
  form.RaiseLoad();
  EXPECT_TRUE(form.Ended());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "程序已经运行！");
  EXPECT_EQ(host.messages[0].icon, Icon::None);
  EXPECT_EQ(host.messages[0].title, "ZUB201b");
  // Nothing else of Load ran: page 0 is still at its design-time values.
  EXPECT_TRUE(form.Get("Text2").enabled);
}

// A Window comes already built and loaded, so these checks see the state Load left behind.
TEST(StartUp, LoadSetsTheStartStateOfPagesZeroAndOne) {
  Window w;
  EXPECT_FALSE(w.form.Ended());
  EXPECT_EQ(w.form.CurrentPage(), 0);
  for (const char* name : {"Text2", "Text3", "Text4", "Text5", "Check1", "Check2", "Check3"}) {
    EXPECT_FALSE(w.form.Get(name).enabled) << name;
  }
  EXPECT_TRUE(w.form.Get("Picture4").visible);
  EXPECT_FALSE(w.form.Get("Picture5").visible);
  EXPECT_FALSE(w.form.Get("Picture6").visible);
  EXPECT_FALSE(w.form.Get("Label28").visible);
}

// Picture16, the full sheet, sits on the form hidden at design time. Picture17, its thumbnail,
// lives on page 6 of the tab.
TEST(StartUp, WindowControlsHaveTheirDesignTimeValues) {
  Window w;
  struct Row {
    const char* name;
    Kind kind;
    const char* container;
    int left, top, width, height;
    bool visible;
  };
  const Row rows[] = {
      {"SSTab1", Kind::SSTab, "Form1", 480, 570, 8385, 5415, true},
      {"Picture16", Kind::PictureBox, "Form1", 270, 6780, 8565, 6225, false},
      {"Picture17", Kind::PictureBox, "SSTab1:6", 420, 600, 855, 585, true},
      {"Picture2", Kind::PictureBox, "Form1", 6030, 6045, 435, 330, true},
      {"Label12", Kind::Label, "Form1", 675, 6045, 1365, 285, true},
      {"Label11", Kind::Label, "Form1", 2295, 6000, 1050, 345, true},
      {"Label9", Kind::Label, "Form1", 3375, 6090, 2310, 240, true},
      {"Label8", Kind::Label, "Form1", 6525, 6090, 1950, 240, true},
  };
  for (const Row& r : rows) {
    const Control& c = w.form.Get(r.name);
    EXPECT_EQ(c.kind, r.kind) << r.name;
    EXPECT_EQ(c.container, r.container) << r.name;
    EXPECT_EQ(c.left, r.left) << r.name;
    EXPECT_EQ(c.top, r.top) << r.name;
    EXPECT_EQ(c.width, r.width) << r.name;
    EXPECT_EQ(c.height, r.height) << r.name;
    EXPECT_EQ(c.visible, r.visible) << r.name;
  }
  EXPECT_EQ(kForm1.caption, "ZUB version 2.01 beta");
  EXPECT_EQ(kForm1.width, 9195);
  EXPECT_EQ(kForm1.height, 6420);
  // The seven tab captions, in the order of pages 0 to 6.
  const std::array<std::string_view, 7> captions{"空芯电感", "衰减器",   "幅度均衡", "分支分配",
                                                 "微带线",   "电缆阻抗", "工程常量"};
  EXPECT_EQ(kTabCaptions, captions);
}

// Page 6, where the thumbnail sits, is shown first. Clicking the thumbnail shows the sheet and
// moves it to 300, 150 from its design-time 270, 6780. Clicking the sheet hides it without moving
// it. A click on the hidden sheet is then refused with Hidden.
TEST(ReferenceSheet, TheThumbnailOpensTheSheetAndTheSheetClosesItself) {
  Window w;
  w.form.SelectPage(6);
  w.form.UserClick("Picture17");
  const Control& sheet = w.form.Get("Picture16");
  EXPECT_TRUE(sheet.visible);
  EXPECT_EQ(sheet.left, 300);
  EXPECT_EQ(sheet.top, 150);
  w.form.UserClick("Picture16");
  EXPECT_FALSE(sheet.visible);
  EXPECT_EQ(sheet.left, 300);  // it stays where it was moved
  EXPECT_EQ(sheet.top, 150);
  EXPECT_EQ(w.form.UserClick("Picture16"), FormModel::ClickResult::Hidden);
  w.form.UserClick("Picture17");
  EXPECT_TRUE(sheet.visible);
  EXPECT_EQ(sheet.left, 300);
}

// A snapshot of every property a user can see.
std::vector<std::string> Snapshot(const FormModel& form) {
  // One string per control, in Controls() order, so comparing two snapshots also checks that the
  // order is unchanged.
  std::vector<std::string> out;
  for (const Control& c : form.Controls()) {
    // The tab control is left out; the shown page is checked separately through CurrentPage.
    if (c.kind == Kind::SSTab) continue;
    out.push_back(c.name + "|" + c.text + "|" + c.caption + "|" + std::to_string(c.value) + "|" +
                  std::to_string(c.enabled) + std::to_string(c.visible) + "|" +
                  std::to_string(c.left) + "," + std::to_string(c.top));
  }
  return out;
}

// Clicking Picture2 and moving through several pages must change no visible property and raise no
// message. The last page selected, 5, stays current.
TEST(Frame, TheEnvelopeAndPageChangesChangeNothing) {
  Window w;
  auto before = Snapshot(w.form);
  w.form.UserClick("Picture2");
  for (int page : {3, 6, 1, 0, 5}) w.form.SelectPage(page);
  EXPECT_EQ(Snapshot(w.form), before);
  EXPECT_EQ(w.form.CurrentPage(), 5);
  EXPECT_TRUE(w.host.messages.empty());
}

// Option3 to Option6 share one container, so selecting Option6 clears the other three. Option1 and
// Option8 keep the value 1 they had after Load.
TEST(Frame, OptionButtonsOfOneContainerFormAGroup) {
  Window w;
  w.form.UserClick("Option6");
  EXPECT_EQ(w.form.Value("Option6"), 1);
  for (const char* other : {"Option3", "Option4", "Option5"}) EXPECT_EQ(w.form.Value(other), 0);
  // Another container's group is untouched.
  EXPECT_EQ(w.form.Value("Option1"), 1);
  EXPECT_EQ(w.form.Value("Option8"), 1);
}

// Recorded clicks for the nesting test.
std::vector<std::string> gClicks;
// Records BoxA's value as seen inside its own handler. "A1" shows the click toggles the value
// before the handler runs. The write to BoxB runs RecordB at once, so "B" lands before "A-end".
void RecordA(FormModel& form) {
  std::string entry = "A";
  entry += std::to_string(form.Value("BoxA"));
  gClicks.push_back(entry);
  if (form.Value("BoxA") == 1) form.SetValue("BoxB", 1);
  gClicks.push_back("A-end");
}
void RecordB(FormModel&) { gClicks.push_back("B"); }
void RecordOpt(FormModel&) { gClicks.push_back("Opt"); }

// A minimal form: two check boxes, and two option buttons in one group with Opt1 selected at
// start.
const ControlSpec kNestTable[] = {
    {.name = "SSTab1", .kind = Kind::SSTab},
    {.name = "BoxA", .kind = Kind::CheckBox, .click = RecordA},
    {.name = "BoxB", .kind = Kind::CheckBox, .click = RecordB},
    {.name = "Opt1", .kind = Kind::OptionButton, .value = 1, .click = RecordOpt},
    {.name = "Opt2", .kind = Kind::OptionButton, .click = RecordOpt},
};

TEST(Frame, AHandlerWriteToACheckBoxRunsItsClickAtOnceNested) {
  RecordingHost host;
  FormModel form(host);
  form.Add(kNestTable);
  gClicks.clear();
  form.UserClick("BoxA");
  EXPECT_EQ(gClicks, (std::vector<std::string>{"A1", "B", "A-end"}));
  gClicks.clear();
  form.SetValue("BoxB", 1);  // no change: no Click
  EXPECT_TRUE(gClicks.empty());
  form.SetValue("Opt2", 1);  // an option set while it was false runs its Click
  EXPECT_EQ(gClicks, (std::vector<std::string>{"Opt"}));
  EXPECT_EQ(form.Value("Opt1"), 0);
  gClicks.clear();
  form.SetValue("Opt2", 1);  // already set: no Click from a handler's write
  EXPECT_TRUE(gClicks.empty());
  form.UserClick("Opt2");  // the user selecting it again does raise Click
  EXPECT_EQ(gClicks, (std::vector<std::string>{"Opt"}));
}

// A refused click returns the reason, runs no handler and leaves the value unchanged at 0.
TEST(Frame, UserClicksOnDisabledOrHiddenControlsAreIgnored) {
  RecordingHost host;
  FormModel form(host);
  form.Add(kNestTable);
  gClicks.clear();
  form.SetEnabled("BoxA", false);
  EXPECT_EQ(form.UserClick("BoxA"), FormModel::ClickResult::Disabled);
  form.SetEnabled("BoxA", true);
  form.SetVisible("BoxA", false);
  EXPECT_EQ(form.UserClick("BoxA"), FormModel::ClickResult::Hidden);
  EXPECT_TRUE(gClicks.empty());
  EXPECT_EQ(form.Value("BoxA"), 0);
}

// TakeChanges hands over each changed control once and empties the list, so a second call returns
// nothing.
TEST(Frame, WritesAreCollectedForTheWindowOnce) {
  Window w;
  w.form.UserClick("Option2");
  auto changes = w.form.TakeChanges();
  EXPECT_FALSE(changes.empty());
  EXPECT_TRUE(w.form.TakeChanges().empty());
  std::set<std::string> names;
  // insert(...).second is false on a duplicate, so a control listed twice fails here.
  for (const Control* c : changes) EXPECT_TRUE(names.insert(c->name).second) << c->name;
  EXPECT_TRUE(names.contains("Label7"));
  EXPECT_TRUE(names.contains("Check3"));
}

// Everything a control holds at run time, for comparing two windows.
std::string StateOf(const Control& c) {
  // Includes the changed flag, so a reset must also clear or restore each control's pending-change
  // mark.
  return c.name + " " + c.container + " " + std::to_string(c.left) + "," + std::to_string(c.top) +
         " " + std::to_string(c.width) + "x" + std::to_string(c.height) + " [" + c.caption + "] [" +
         c.text + "] [" + c.toolTip + "] " + std::to_string(c.value) +
         (c.enabled ? " on" : " off") + (c.visible ? " shown" : " hidden") +
         (c.changed ? " changed" : "");
}

// A window worked on every page (every button clicked with texts typed everywhere, the other pad
// type and coil mode chosen, the reference sheet opened, another page shown, a box shown), then
// reset, is the window as it was just built and loaded: the same controls, states and change list.
TEST(HeadlessWindow, ResetGivesTheWindowAsBuilt) {
  // fresh is never touched and serves as the reference for a newly built and loaded window.
  HeadlessWindow worked;
  HeadlessWindow fresh;
  // Drains the start-up change list so that only the work done below, and then the reset, can
  // shape worked's changes.
  worked.form.TakeChanges();
  for (const Control& c : worked.form.Controls()) {
    // Every text box gets the same text with a trailing letter, including boxes on pages that are
    // never calculated.
    if (c.kind == Kind::TextBox) worked.form.UserSetText(c.name, "12x");
  }
  for (const char* name :
       {"Option2", "Check1", "Check2", "Option9", "Option3", "Picture17", "Command1", "Command7",
        "Command9", "Command11", "Command14", "Command16", "Picture7"}) {
    worked.form.UserClick(name);
  }
  worked.form.SelectPage(4);
  worked.form.SetFocus("Text62");
  // Proves the work raised at least one message, so the empty check after Reset shows that Reset
  // clears recorded messages.
  ASSERT_FALSE(worked.host.messages.empty());
  worked.Reset();

  // Same count and same order are needed, since states are compared index by index.
  ASSERT_EQ(worked.form.Controls().size(), fresh.form.Controls().size());
  for (std::size_t i = 0; i < fresh.form.Controls().size(); ++i) {
    EXPECT_EQ(StateOf(worked.form.Controls()[i]), StateOf(fresh.form.Controls()[i]));
  }
  EXPECT_EQ(worked.form.CurrentPage(), 0);
  EXPECT_EQ(worked.form.Focus(), "");
  EXPECT_EQ(worked.form.TakeFocusRequest(), "");
  EXPECT_TRUE(worked.host.messages.empty());
  std::vector<std::string> workedChanges, freshChanges;
  for (const Control* c : worked.form.TakeChanges()) workedChanges.push_back(c->name);
  for (const Control* c : fresh.form.TakeChanges()) freshChanges.push_back(c->name);
  EXPECT_EQ(workedChanges, freshChanges);
  // And it calculates as a new window does.
  worked.form.UserClick("Command1");
  EXPECT_EQ(worked.form.Text("Text2"), "228.73");
}

// A second copy's window ends again at every reset, showing its box each time.
TEST(HeadlessWindow, ResetRaisesLoadAgain) {
  // true makes this window a second copy, so Load ends it and shows the already-running box.
  HeadlessWindow second(true);
  ASSERT_TRUE(second.form.Ended());
  second.Reset();
  EXPECT_TRUE(second.form.Ended());
  // Exactly one message after the reset: the earlier box is cleared, and the repeated Load adds it
  // back once.
  ASSERT_EQ(second.host.messages.size(), 1u);
  EXPECT_EQ(second.host.messages[0].text, "程序已经运行！");
}

// Line controls have X1 but neither Left nor Enabled, a text box has Text but no Value, and a
// label has Caption but no Text.
TEST(Properties, KindsHaveTheirProperties) {
  EXPECT_TRUE(KindHas(Kind::TextBox, Prop::Text));
  EXPECT_FALSE(KindHas(Kind::Label, Prop::Text));
  EXPECT_TRUE(KindHas(Kind::Label, Prop::Caption));
  EXPECT_FALSE(KindHas(Kind::PictureBox, Prop::Caption));
  EXPECT_TRUE(KindHas(Kind::Line, Prop::X1));
  EXPECT_FALSE(KindHas(Kind::Line, Prop::Left));
  EXPECT_FALSE(KindHas(Kind::Line, Prop::Enabled));
  EXPECT_FALSE(KindHas(Kind::TextBox, Prop::Value));
}

TEST(Properties, ReadsAndWritesWithTheirTypesAndRunNoEvent) {
  Window w;
  Control& check = w.form.Get("Check1");
  // WriteProp sets the value without raising Click, so Check1 and Text3 stay disabled as Load left
  // them.
  EXPECT_EQ(WriteProp(w.form, check, Prop::Value, 1), WriteResult::Done);
  EXPECT_EQ(check.value, 1);
  EXPECT_TRUE(check.enabled == false);  // no Click ran: nothing enabled the field
  EXPECT_FALSE(w.form.Get("Text3").enabled);
  // A check box's Value takes an int, so a bool is refused as WrongType, and 2 falls outside its
  // range.
  EXPECT_EQ(WriteProp(w.form, check, Prop::Value, true), WriteResult::WrongType);
  EXPECT_EQ(WriteProp(w.form, check, Prop::Value, 2), WriteResult::OutOfRange);
  Control& option = w.form.Get("Option2");
  // An option button's Value takes a bool, and writing it still clears the other member of its
  // group.
  EXPECT_EQ(WriteProp(w.form, option, Prop::Value, true), WriteResult::Done);
  EXPECT_EQ(w.form.Value("Option1"), 0);  // still one group
  EXPECT_EQ(w.form.Caption("Label7"), "已知电感型号，计算电感量和电感的内径、匝数、线径");
  EXPECT_EQ(std::get<bool>(ReadProp(option, Prop::Value)), true);
  EXPECT_EQ(std::get<int>(ReadProp(check, Prop::Value)), 1);
  Control& text = w.form.Get("Text62");
  EXPECT_EQ(WriteProp(w.form, text, Prop::Text, std::string("0.8")), WriteResult::Done);
  EXPECT_EQ(std::get<std::string>(ReadProp(text, Prop::Text)), "0.8");
  // A text box has no Caption property, so the write is refused before any type is checked.
  EXPECT_EQ(WriteProp(w.form, text, Prop::Caption, std::string("x")), WriteResult::NoSuchProperty);
  // Position properties take an int and are written straight into the control's field.
  EXPECT_EQ(WriteProp(w.form, text, Prop::Top, 100), WriteResult::Done);
  EXPECT_EQ(text.top, 100);
}

}  // namespace
}  // namespace zub
