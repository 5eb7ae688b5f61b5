// Random event sequences on the whole window: texts typed into every text box, clicks on every
// control a user can click, KeyUps and page changes, as the window feeds them to the form model.
// After every event the window must still be sound:
// - no exception leaves an event (a handler traps its CalcError and shows its box);
// - at most one message box per event, and only the box of the control clicked (the help box of
//   Picture7, the coil box of Command1, the search box of Command2, the input-error box of the
//   other calculate buttons);
// - page 0: one mode selected, at most two size boxes checked, and the fields and boxes enabled
//   as the mode says; the tolerance options: exactly one set;
// - page 1: exactly one pad type set, its diagram alone shown, Label28, Label16 and Text8 shown as
//   the type says, Text9 and Label17 at the type's Top;
// - the reference sheet, while shown, at (300, 150);
// - typing changes only its box, a page change only SSTab1, and KeyUp, option buttons, check
//   boxes and pictures no field text; Enter in Text1 or Text6 moves the focus to its button.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "calc/headless.h"
#include "frame/form_model.h"
#include "frame/handler.h"
#include "fuzz_check.h"

namespace zub {
namespace {

using fuzz::Shown;

constexpr std::string_view kHelpText =
    "【HELP】 电感型号：前两位数字为线圈内径，如 30 即内径为 3.0mm；后三位数字为线径，如 040 "
    "即线径为 0.40mm；中间两位或三位数字为匝数，如 55 即匝数为 5.5匝， 125 即匝数为 12.5匝。";
constexpr MessageBoxSpec kHelpBox{kHelpText, Icon::None, {}};

// The program's five message boxes.
constexpr std::array<const MessageBoxSpec*, 5> kBoxes{
    &kInputErrorBox, &kAlreadyRunningBox, &kCoilInputErrorBox, &kSearchInputErrorBox, &kHelpBox};

bool Is(const Message& m, const MessageBoxSpec& box) {
  const std::string_view title = box.title.empty() ? kApplicationTitle : box.title;
  return m.text == box.text && m.icon == box.icon && m.title == title;
}

// The box a click on the control may show, or nullptr for none.
const MessageBoxSpec* BoxOf(std::string_view control) {
  if (control == "Picture7") return &kHelpBox;
  if (control == "Command1") return &kCoilInputErrorBox;
  if (control == "Command2") return &kSearchInputErrorBox;
  for (std::string_view name :
       {"Command7", "Command8", "Command9", "Command10", "Command11", "Command12", "Command13",
        "Command14", "Command15", "Command16", "Command17"}) {
    if (control == name) return &kInputErrorBox;
  }
  return nullptr;
}

// Pieces of field texts: numbers the pages take, numbers at the edges of the single and double
// ranges, the "&H"/"&O" forms, group separators, units after numbers, blanks.
constexpr std::string_view kPieces[] = {
    "0",         "1",      "2",        "3",        "5",
    "9",         "10",     "12.5",     "20",       "50",
    "75",        "100",    "800",      "-1",       "-3",
    "0.5",       ".5",     "0.1",      "0.6",      "6",
    "39.5",      "2.28",   "1e39",     "1e308",    "1e309",
    "1e-300",    "3.4e38", "3.5e38",   "-1e39",    "1e-45",
    "&HFF",      "&O777",  "&H",       "1,000",    "1.5mm",
    " ",         "\t",     "\n",       "30125040", "3055040",
    "782",       "246.25", "99999999", "1d2",      "e5",
    ".",         "-",      "+",        "-0",       "1234567890123456789",
    "0.0000001", "4",      "0.035",    "5.7259",   "120",
    "30",        "2",      "1.6",      "4.4",      "0.8",
    "16",        "65535",  "32767",    "NaN",      "Inf",
    "电",        "Ω",      "\xE7\x94", "\xFF",     std::string_view("\0", 1),
};

std::string MakeText(FuzzedDataProvider& in) {
  if (in.ConsumeIntegralInRange(0, 3) == 0) return in.ConsumeRandomLengthString(24);
  std::string text;
  const int pieces = in.ConsumeIntegralInRange(0, 3);
  for (int k = 0; k < pieces; ++k) {
    text += in.PickValueInArray(kPieces);
  }
  return text;
}

// One window for the whole run: every input starts from it reset to the state it had when it was
// built and loaded, which costs a fraction of building it again.
class Run {
 public:
  Run() {
    for (const Control& c : window_.form.Controls()) {
      if (c.kind == Kind::TextBox) textBoxes_.push_back(&c);
      const bool clickable = c.kind == Kind::CommandButton || c.kind == Kind::OptionButton ||
                             c.kind == Kind::CheckBox || c.kind == Kind::PictureBox ||
                             (c.design != nullptr && c.design->click != nullptr);
      if (clickable) clickable_.push_back(c.name);
    }
  }

  // The window as it is after Load, for the next input.
  void Start() {
    window_.Reset();
    log_.clear();
    FUZZ_CHECK(host_.messages.empty() && !form_.Ended(), "Load showed a box or ended");
    form_.TakeChanges();
    texts_.resize(textBoxes_.size());
    for (std::size_t k = 0; k < textBoxes_.size(); ++k) texts_[k] = textBoxes_[k]->text;
    CheckState("after Load");
  }

  void Step(FuzzedDataProvider& in) {
    std::string event;
    std::string target;
    const MessageBoxSpec* allowedBox = nullptr;
    enum { Type, Click, KeyUp, Page } kind = Type;
    int key = 0;
    const std::string focusBefore = form_.Focus();
    const std::size_t messagesBefore = host_.messages.size();
    try {
      switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: {
          target = TextBox(in);
          std::string text = MakeText(in);
          event = "type '" + Shown(text) + "' into " + target;
          form_.UserSetText(target, std::move(text));
          break;
        }
        case 1:
        case 2:
        case 3: {
          kind = Click;
          target = clickable_[in.ConsumeIntegralInRange<std::size_t>(0, clickable_.size() - 1)];
          event = "click " + target;
          allowedBox = BoxOf(target);
          form_.UserClick(target);
          break;
        }
        case 4: {
          kind = KeyUp;
          target = TextBox(in);
          key = in.ConsumeBool() ? 13 : in.ConsumeIntegral<std::uint8_t>();
          const int shift = in.ConsumeIntegralInRange(0, 7);
          event = "KeyUp " + std::to_string(key) + " on " + target;
          form_.UserKeyUp(target, key, shift);
          break;
        }
        default: {
          kind = Page;
          const int page = in.ConsumeIntegralInRange(0, 6);
          event = "page " + std::to_string(page);
          form_.SelectPage(page);
          break;
        }
      }
    } catch (const std::exception& e) {
      fuzz::Fail(event + ": " + typeid(e).name() + " escaped: " + e.what());
    } catch (...) {
      fuzz::Fail(event + ": an exception escaped");
    }
    log_ += event + "\n";

    // Message boxes.
    const std::size_t shown = host_.messages.size() - messagesBefore;
    FUZZ_CHECK(shown <= 1, Context(event) + ": " + std::to_string(shown) + " boxes");
    if (shown == 1) {
      const Message& m = host_.messages.back();
      bool known = false;
      for (const MessageBoxSpec* box : kBoxes) known = known || Is(m, *box);
      FUZZ_CHECK(known, Context(event) + ": unknown box '" + Shown(m.text) + "' / '" +
                            Shown(m.title) + "'");
      FUZZ_CHECK(allowedBox != nullptr && Is(m, *allowedBox),
                 Context(event) + ": box '" + Shown(m.text) + "' from the wrong control");
    }
    FUZZ_CHECK(!form_.Ended(), Context(event) + ": the program ended");

    // What the event changed.
    for (const Control* c : form_.TakeChanges()) {
      FUZZ_CHECK(kind != Type || c->name == target, Context(event) + ": typing changed " + c->name);
      FUZZ_CHECK(kind != Page || c->name == "SSTab1",
                 Context(event) + ": a page change changed " + c->name);
      FUZZ_CHECK(kind != KeyUp, Context(event) + ": KeyUp changed " + c->name);
      FUZZ_CHECK(target != "Picture2", Context(event) + ": changed " + c->name);
    }
    for (std::size_t k = 0; k < textBoxes_.size(); ++k) {
      const Control& box = *textBoxes_[k];
      if (box.text == texts_[k]) continue;
      FUZZ_CHECK(
          target.starts_with("Command") || (kind == Type && box.name == target),
          Context(event) + ": changed the text of " + box.name + " to '" + Shown(box.text) + "'");
      texts_[k] = box.text;
    }
    if (kind == KeyUp) {
      std::string expected = focusBefore;
      if (key == 13 && target == "Text1") expected = "Command1";
      if (key == 13 && target == "Text6") expected = "Command2";
      FUZZ_CHECK(form_.Focus() == expected,
                 Context(event) + ": the focus went to '" + form_.Focus() + "'");
    }
    form_.TakeFocusRequest();
    CheckState(event);
  }

 private:
  std::string Context(const std::string& event) const {
    return "after the events\n" + log_ + "-> " + event;
  }

  const std::string& TextBox(FuzzedDataProvider& in) const {
    return textBoxes_[in.ConsumeIntegralInRange<std::size_t>(0, textBoxes_.size() - 1)]->name;
  }

  int Value(const char* name) { return Get(name).value; }
  // The controls the checks read, looked up by name once: they are named by string literals, whose
  // addresses stay the same.
  const Control& Get(const char* name) {
    const Control*& control = checked_[name];
    if (control == nullptr) control = &form_.Get(name);
    return *control;
  }

  void CheckState(const std::string& event) {
    const auto what = [&](const std::string& s) { return Context(event) + ": " + s; };

    // Page 0: the coil calculator's mode and size boxes.
    FUZZ_CHECK(Value("Option1") + Value("Option2") == 1, what("not one coil mode"));
    FUZZ_CHECK(Value("Check1") + Value("Check2") + Value("Check3") <= 2,
               what("all three size boxes checked"));
    const bool modelMode = Value("Option1") != 0;
    FUZZ_CHECK(Get("Text1").enabled == modelMode && Get("Text2").enabled == !modelMode,
               what("Text1/Text2 enabled against the mode"));
    for (const auto& [box, field] : {std::pair{"Check1", "Text3"}, std::pair{"Check2", "Text4"},
                                     std::pair{"Check3", "Text5"}}) {
      FUZZ_CHECK(Get(box).enabled == !modelMode, what(std::string(box) + " enabled"));
      FUZZ_CHECK(Get(field).enabled == (!modelMode && Value(box) != 0),
                 what(std::string(field) + " enabled against " + box));
    }
    FUZZ_CHECK(Value("Option3") + Value("Option4") + Value("Option5") + Value("Option6") == 1,
               what("not one tolerance"));

    // Page 1: the pad type and its view.
    FUZZ_CHECK(Value("Option7") + Value("Option8") + Value("Option9") == 1,
               what("not one pad type"));
    const bool t = Value("Option7") != 0;
    const bool pi = Value("Option8") != 0;
    const bool bridged = Value("Option9") != 0;
    FUZZ_CHECK(Get("Picture5").visible == t && Get("Picture4").visible == pi &&
                   Get("Picture6").visible == bridged,
               what("the diagram does not match the pad type"));
    FUZZ_CHECK(Get("Label28").visible == t, what("Label28 against the pad type"));
    FUZZ_CHECK(Get("Label16").visible == !bridged && Get("Text8").visible == !bridged,
               what("Label16/Text8 against the pad type"));
    FUZZ_CHECK(Get("Text9").top == (bridged ? 3695 : 3915),
               what("Text9.Top " + std::to_string(Get("Text9").top)));
    FUZZ_CHECK(Get("Label17").top == (bridged ? 3762 : 3975),
               what("Label17.Top " + std::to_string(Get("Label17").top)));

    // The reference sheet.
    const Control& sheet = Get("Picture16");
    FUZZ_CHECK(!sheet.visible || (sheet.left == 300 && sheet.top == 150),
               what("the reference sheet shown at " + std::to_string(sheet.left) + ", " +
                    std::to_string(sheet.top)));
    FUZZ_CHECK(form_.CurrentPage() >= 0 && form_.CurrentPage() <= 6, what("no such page"));
  }

  HeadlessWindow window_;
  RecordingHost& host_ = window_.host;
  FormModel& form_ = window_.form;
  std::vector<const Control*> textBoxes_;  // addresses are stable for the life of the model
  std::vector<std::string> texts_;         // their texts before the event
  std::unordered_map<const char*, const Control*> checked_;
  std::vector<std::string> clickable_;
  std::string log_;
};

}  // namespace
}  // namespace zub

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  static zub::Run run;
  run.Start();
  for (int events = 0; events < 200 && in.remaining_bytes() > 0; ++events) run.Step(in);
  return 0;
}
