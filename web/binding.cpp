// The page's way into the form model: one driver session, spoken to in the driver's own request
// lines, and the presenter's views and change sets, for the page to show.
// Plain C functions, so that the page calls them without a binding library; every text in and out
// is UTF-8, and a returned text stays valid until the next call.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/presenter.h"
#include "frame/properties.h"
#include "script/session.h"
#include "web/artwork_words.h"

namespace {

using zub::Control;
using zub::Prop;
using zub::script::Session;

std::string output;  // the lines of the last call, each ended by '\n'
std::optional<Session> session;
std::optional<zub::Presenter> presenter;

void Collect(std::string_view line) {
  output.append(line);
  output.push_back('\n');
}

// A colour as CSS writes it: "#rrggbb".
std::string CssColour(std::int32_t rgb) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string css = "#";
  for (int shift = 20; shift >= 0; shift -= 4) css.push_back(kHex[(rgb >> shift) & 0xF]);
  return css;
}

nlohmann::json ToJson(const zub::PropValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  return std::get<int>(v);
}

// A control's run-time properties, under the names the driver uses.
nlohmann::json State(const Control& c) {
  nlohmann::json o{{"Name", c.name}};
  for (Prop p :
       {Prop::Left, Prop::Top, Prop::Width, Prop::Height, Prop::X1, Prop::Y1, Prop::X2, Prop::Y2,
        Prop::Caption, Prop::Text, Prop::Value, Prop::Enabled, Prop::Visible, Prop::ToolTipText}) {
    if (zub::KindHas(c.kind, p)) o[std::string(zub::PropName(p))] = ToJson(zub::ReadProp(c, p));
  }
  return o;
}

// The Tab order of the whole window: the stops of each page in turn, by name.
nlohmann::json TabOrder() {
  nlohmann::json pages = nlohmann::json::array();
  for (int page = 0; page < zub::kPageCount; ++page) {
    nlohmann::json stops = nlohmann::json::array();
    for (const Control* stop : presenter->TabStopsOf(page)) stops.push_back(stop->name);
    pages.push_back(std::move(stops));
  }
  return pages;
}

nlohmann::json CssOrNull(std::int32_t rgb) {
  return rgb >= 0 ? nlohmann::json(CssColour(rgb)) : nlohmann::json(nullptr);
}

std::string_view AlignmentName(zub::Alignment a) {
  switch (a) {
    case zub::Alignment::Right:
      return "right";
    case zub::Alignment::Centre:
      return "center";
    case zub::Alignment::Left:
      break;
  }
  return "left";
}

std::string_view WrapName(zub::LabelWrap wrap) {
  switch (wrap) {
    case zub::LabelWrap::AutoSize:
      return "autosize";
    case zub::LabelWrap::Wraps:
      return "wraps";
    case zub::LabelWrap::OneLine:
      break;
  }
  return "oneline";
}

// The presenter's view of a control, as the page draws it: its rectangle (and a line's ends) in
// CSS pixels, its font as a CSS family list, colours, alignment, border, back style, scroll bar,
// whether it shows its picture, label wrap, frame edge, layer, Tab stop, whether it takes clicks
// and its spoken name.
nlohmann::json ViewJson(const Control& c) {
  const zub::ControlView v = presenter->View(c);
  nlohmann::json families = nlohmann::json::array();
  for (std::string_view f : v.font.families) families.push_back(f);
  families.push_back(v.font.generic);
  return {{"rect", {v.rect.left, v.rect.top, v.rect.width, v.rect.height}},
          {"line", {v.line.x1, v.line.y1, v.line.x2, v.line.y2}},
          {"font",
           {{"families", std::move(families)},
            {"px", v.font.pixels},
            {"weight", v.font.weight},
            {"italic", v.font.italic}}},
          {"fore", CssOrNull(v.fore)},
          {"back", CssOrNull(v.back)},
          {"align", AlignmentName(v.alignment)},
          {"border", v.border == zub::Border::Sunken},
          {"transparent", v.backStyle == zub::BackStyle::Transparent},
          {"verticalBar", zub::HasVerticalBar(v.scrollBars)},
          {"pictured", v.showsPicture},
          {"wrap", WrapName(v.wrap)},
          {"edge", v.frameCaption.edge},
          {"indent", v.frameCaption.indent},
          {"padding", v.frameCaption.padding},
          {"ring", v.focusRing.drawn ? v.focusRing.width : 0},
          {"layer", v.layer},
          {"tabStop", v.tabStop},
          {"clicks", v.takesClicks},
          {"name", v.spokenName}};
}

std::string Reply(const nlohmann::json& reply) {
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" {

// How the window looks beyond each control's own properties, known without working out the Tab
// order or the names: {"messageButton": the text of a message box's one button, "palette":
// {system colour role, or "GreyedText" (the text of a disabled
// control): its CSS colour in the program's own palette}, "pictures": {control that shows a
// picture: what a screen reader calls it}, "clickable": [picture boxes a click does something
// on: buttons to a screen reader],
// "overlay": [controls that lie above every other once shown]}.
const char* zub_look() {
  nlohmann::json palette = nlohmann::json::object();
  for (zub::SysColour role :
       {zub::SysColour::WindowBackground, zub::SysColour::WindowText, zub::SysColour::ButtonFace,
        zub::SysColour::Highlight, zub::SysColour::HighlightText, zub::SysColour::MenuBackground}) {
    palette[std::string(zub::SysColourName(role))] = CssColour(zub::SystemRgb(role));
  }
  palette["GreyedText"] = CssColour(zub::kGreyedTextRgb);
  nlohmann::json pictures = nlohmann::json::object();
  nlohmann::json clickable = nlohmann::json::array();
  nlohmann::json overlay = nlohmann::json::array();
  for (const Control& c : session->Form().Controls()) {
    if (c.kind == zub::Kind::TextBox) continue;  // named with the layout
    const zub::ControlView v = presenter->View(c);
    if (!v.spokenName.empty()) pictures[c.name] = v.spokenName;
    if (v.keepsKeyboard) overlay.push_back(c.name);
    if (c.kind == zub::Kind::PictureBox && v.takesClicks) clickable.push_back(c.name);
  }
  nlohmann::json reply{{"messageButton", zub::kMessageBoxButton},
                       {"palette", std::move(palette)},
                       {"pictures", std::move(pictures)},
                       {"clickable", std::move(clickable)},
                       {"overlay", std::move(overlay)}};
  output = Reply(reply);
  return output.c_str();
}

// Builds the window's model and raises its Load; anotherInstance is what Load hears when it asks
// whether another copy runs. Returns the lines Load wrote (its message boxes).
const char* zub_start(int anotherInstance) {
  output.clear();
  session.emplace(Collect, anotherInstance != 0);
  presenter.emplace(session->Form(), zub::web::ArtworkWords);
  return output.c_str();
}

// One driver request line in, the lines zub-script writes for it out.
const char* zub_request(const char* line) {
  output.clear();
  if (session->Ended()) {
    Collect(R"({"ended":true})");
  } else {
    session->Handle(line);
  }
  return output.c_str();
}

int zub_ended() { return session->Ended() ? 1 : 0; }

// What the page needs beyond each control's own properties: {"layers": {control: where it
// lies among the others of its container, 0 lowest}, "tabOrder": [[the Tab stops of each page,
// by name]], "names": {text box: its spoken name}, "views": {control: the presenter's view}}.
const char* zub_layout() {
  nlohmann::json layers = nlohmann::json::object();
  nlohmann::json names = nlohmann::json::object();
  nlohmann::json views = nlohmann::json::object();
  for (const Control& c : session->Form().Controls()) {
    nlohmann::json view = ViewJson(c);
    layers[c.name] = view["layer"];
    if (c.kind == zub::Kind::TextBox) names[c.name] = view["name"];
    views[c.name] = std::move(view);
  }
  output = Reply({{"layers", std::move(layers)},
                  {"tabOrder", TabOrder()},
                  {"names", std::move(names)},
                  {"views", std::move(views)}});
  return output.c_str();
}

// What the page shows anew, the presenter's change set: {"controls": [the state of each control
// written since the last call], "views": {each of them: its view}, "focus": the control the focus
// moves to, or "", and where they changed, "names": {text box: its spoken name}, "pictures" (as
// zub_look gives them) and "tabOrder" (as zub_layout gives them)}.
const char* zub_sync() {
  const zub::ChangeSet changes =
      presenter->Present(session->TakeChanges(), session->TakeFocusRequest());
  nlohmann::json changed = nlohmann::json::array();
  nlohmann::json views = nlohmann::json::object();
  for (const Control* c : changes.written) {
    changed.push_back(State(*c));
    views[c->name] = ViewJson(*c);
  }
  nlohmann::json names = nlohmann::json::object();
  nlohmann::json pictures = nlohmann::json::object();
  for (const Control* c : changes.renamed) {
    (c->kind == zub::Kind::TextBox ? names : pictures)[c->name] = presenter->SpokenNameOf(*c);
  }
  nlohmann::json reply{
      {"controls", std::move(changed)}, {"views", std::move(views)}, {"focus", changes.focus}};
  if (!names.empty()) reply["names"] = std::move(names);
  if (!pictures.empty()) reply["pictures"] = std::move(pictures);
  if (changes.tabOrderChanged) reply["tabOrder"] = TabOrder();
  output = Reply(reply);
  return output.c_str();
}

// What the window's keyboard policy does with a key (the model's key code and Shift, Ctrl and
// Alt bits) pressed while `focused` (a control's name, or "") has the keyboard: {"act": "pass"
// (the browser's own handling), "step" (show the page "step" away), "click" (click "target") or
// "hold" (nothing sees the key)}.
const char* zub_key(const char* focused, int key, int shift, int repeat) {
  const Control* control = session->Form().Find(focused);
  const zub::KeyAnswer answer = presenter->OnKey(control, {key, shift, repeat != 0});
  static constexpr const char* kActs[] = {"pass", "step", "click", "hold"};
  output = Reply({{"act", kActs[static_cast<int>(answer.act)]},
                  {"step", answer.step},
                  {"target", answer.target}});
  return output.c_str();
}

// A page step from the current page (step 1: the next, -1: the previous), the focus having been
// on the page (from 0), on the tab strip (1) or elsewhere (2): {"page": the page to show, "to":
// "control" (then "control" names it), "strip" or "stay"}.
const char* zub_step(int step, int from) {
  const int page = presenter->PageAfterStep(step);
  static constexpr zub::FocusPlace kFrom[] = {zub::FocusPlace::OnPage, zub::FocusPlace::OnTabStrip,
                                              zub::FocusPlace::Elsewhere};
  const zub::FocusAfterStep after =
      presenter->FocusAfter(kFrom[from >= 0 && from <= 2 ? from : 2], page);
  static constexpr const char* kTo[] = {"stay", "control", "strip"};
  output =
      Reply({{"page", page}, {"to", kTo[static_cast<int>(after.to)]}, {"control", after.control}});
  return output.c_str();
}

// The page reports where the keyboard focus went; no event runs.
void zub_note_focus(const char* name) {
  if (session->Form().Find(name) != nullptr) session->Form().NoteFocus(name);
}

}  // extern "C"
