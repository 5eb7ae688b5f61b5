#include "script/session.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/form1.h"
#include "frame/properties.h"

namespace zub::script {

namespace {

// Objects keep their keys sorted: every line the driver writes lists its keys in byte order.
using Json = nlohmann::json;

// Compact, non-ASCII as raw UTF-8, control characters escaped.
std::string Line(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json Error(std::string_view what) { return Json{{"error", what}}; }

// The driver has always dropped one byte order mark (U+FEFF) that opens a string value written
// without escapes, and one that opens a property text it answers with; it still does, so that
// its answers stay the same byte for byte.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

// For each string of a request, keys included, in text order: whether it opens with a byte order
// mark and has no escape.
std::vector<bool> PlainStringsWithByteOrderMark(std::string_view line) {
  std::vector<bool> marked;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '"') continue;
    std::size_t end = i + 1;
    bool escaped = false;
    for (; end < line.size() && line[end] != '"'; ++end) {
      if (line[end] == '\\') {
        escaped = true;
        ++end;
      }
    }
    marked.push_back(!escaped && line.substr(i + 1).starts_with(kByteOrderMark));
    i = end;
  }
  return marked;
}

// Reads a request with the library's tree builder, and refuses what the driver has always
// refused: a number beyond the double range, a number that underflows to zero though it has a
// non-zero digit, and nesting deeper than 1024 arrays and objects.
class RequestReader : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  RequestReader(Json& result, std::string_view line)
      : json_sax_dom_parser(result, false), marked_(PlainStringsWithByteOrderMark(line)) {}

  bool start_object(std::size_t size) {
    return ++depth_ <= kMaxDepth && json_sax_dom_parser::start_object(size);
  }
  bool end_object() {
    --depth_;
    return json_sax_dom_parser::end_object();
  }
  bool start_array(std::size_t size) {
    return ++depth_ <= kMaxDepth && json_sax_dom_parser::start_array(size);
  }
  bool end_array() {
    --depth_;
    return json_sax_dom_parser::end_array();
  }
  bool number_float(double value, const std::string& text) {
    if (!std::isfinite(value)) return false;
    if (value == 0 && text.find_first_of("123456789") < text.find_first_of("eE")) return false;
    return json_sax_dom_parser::number_float(value, text);
  }
  bool key(std::string& name) {
    ++strings_;
    return json_sax_dom_parser::key(name);
  }
  bool string(std::string& text) {
    if (strings_ < marked_.size() && marked_[strings_]) text.erase(0, kByteOrderMark.size());
    ++strings_;
    return json_sax_dom_parser::string(text);
  }

 private:
  static constexpr int kMaxDepth = 1024;
  int depth_ = 0;
  std::vector<bool> marked_;
  std::size_t strings_ = 0;
};

std::optional<Json> ParseRequest(std::string_view line) {
  // The library takes a NUL byte for the end of the text; JSON text has none.
  if (line.find('\0') != std::string_view::npos) return std::nullopt;
  Json request;
  RequestReader reader(request, line);
  if (!Json::sax_parse(line, &reader) || !request.is_object()) return std::nullopt;
  return request;
}

// A request member as a number: its value, or 0 when it is no number.
double NumberOr0(const Json& request, const char* key) {
  auto it = request.find(key);
  return it != request.end() && it->is_number() ? it->get<double>() : 0;
}
bool IsNumber(const Json& request, const char* key) {
  auto it = request.find(key);
  return it != request.end() && it->is_number();
}
// The number as an int: 0 unless it is a whole number within the int range.
int WholeOr0(double d) {
  if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) return 0;
  return static_cast<int>(d);
}
// A request member as text: empty when it is no string.
std::string TextOf(const Json& request, const char* key) {
  auto it = request.find(key);
  return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Json ToJson(const PropValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return WithoutByteOrderMark(*s);
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  return std::get<int>(v);
}

// A number written as the shortest text that reads back the same, without a fraction when whole.
Json ToJson(double d) {
  if (d == std::floor(d) && std::abs(d) < 1e15) return static_cast<std::int64_t>(d);
  return d;
}

std::string ColourText(Colour c) {
  if (c.rgb < 0) return std::string(SysColourName(c.sys));
  std::array<char, 16> hex{};
  std::snprintf(hex.data(), hex.size(), "#%06X", static_cast<unsigned>(c.rgb));
  return hex.data();
}

// The design-time look: the font (the window's where the control names none), colours and the
// other look properties that differ from the kind's defaults.
Json Look(const ControlSpec& s) {
  Json look = Json::object();
  if (s.kind != Kind::Line) {
    const Font& f = s.font.face.empty() ? kForm1.font : s.font;
    look["FontName"] = f.face;
    look["FontSize"] = ToJson(f.size);
    look["FontBold"] = f.bold;
    look["FontItalic"] = f.italic;
  }
  if (s.fore.IsSet()) look["ForeColor"] = ColourText(s.fore);
  if (s.back.IsSet()) look["BackColor"] = ColourText(s.back);
  if (s.borderColor.IsSet()) look["BorderColor"] = ColourText(s.borderColor);
  if (s.alignment != 0) look["Alignment"] = s.alignment;
  if (s.borderStyle != kDefault) look["BorderStyle"] = s.borderStyle;
  if (s.backStyle != 1) look["BackStyle"] = s.backStyle;
  if (s.autoSize) look["AutoSize"] = true;
  if (s.multiLine) look["MultiLine"] = true;
  if (s.scrollBars != 0) look["ScrollBars"] = s.scrollBars;
  if (s.style != 0) look["Style"] = s.style;
  if (!s.picture.empty()) look["Picture"] = s.picture;
  return look;
}

Json Describe(const FormModel& form, const Control& c) {
  Json o{{"Name", c.name}, {"Kind", KindName(c.kind)}, {"Container", c.container}};
  for (Prop p :
       {Prop::Left, Prop::Top, Prop::Width, Prop::Height, Prop::X1, Prop::Y1, Prop::X2, Prop::Y2,
        Prop::Caption, Prop::Text, Prop::Value, Prop::Enabled, Prop::Visible, Prop::ToolTipText}) {
    if (KindHas(c.kind, p)) o[std::string(PropName(p))] = ToJson(ReadProp(c, p));
  }
  if (c.kind == Kind::SSTab) {
    o["TabCaptions"] = kTabCaptions;
    o["Caption"] = kTabCaptions[static_cast<std::size_t>(form.CurrentPage())];
  }
  if (c.design != nullptr) o["Look"] = Look(*c.design);
  return o;
}

// A JSON value as a property value of the type the property takes.
std::optional<PropValue> FromJson(const Control& c, Prop prop, const Json& request) {
  auto it = request.find("value");
  if (it == request.end()) return std::nullopt;
  const Json& v = *it;
  switch (prop) {
    case Prop::Text:
    case Prop::Caption:
    case Prop::ToolTipText:
      if (!v.is_string()) return std::nullopt;
      return PropValue(v.get<std::string>());
    case Prop::Enabled:
    case Prop::Visible:
      if (!v.is_boolean()) return std::nullopt;
      return PropValue(v.get<bool>());
    case Prop::Value:
      if (c.kind == Kind::OptionButton) {
        if (!v.is_boolean()) return std::nullopt;
        return PropValue(v.get<bool>());
      }
      [[fallthrough]];
    default: {
      if (!v.is_number()) return std::nullopt;
      double d = v.get<double>();
      if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) return std::nullopt;
      return PropValue(static_cast<int>(d));
    }
  }
}

// The control a request names; nullptr with the error reply when it names none.
Control* RequestedControl(FormModel& form, const Json& request, Json& reply) {
  auto name = request.find("name");
  if (name == request.end() || !name->is_string()) {
    reply = Error("missing control name");
    return nullptr;
  }
  Control* c = form.Find(name->get<std::string>());
  if (c == nullptr) reply = Error("unknown control " + name->get<std::string>());
  return c;
}

// The property of the control a request names; nothing, with the error reply, when the control
// has no such property.
std::optional<Prop> RequestedProp(const Control& c, const Json& request, Json& reply) {
  std::string name = TextOf(request, "prop");
  std::optional<Prop> p = ParseProp(name);
  if (!p || !KindHas(c.kind, *p)) {
    reply = Error("unknown property " + name + " of " + c.name);
    return std::nullopt;
  }
  return p;
}

Json Ok() { return Json{{"ok", true}}; }

Json SetOp(FormModel& form, const Json& request) {
  Json reply;
  Control* c = RequestedControl(form, request, reply);
  if (c == nullptr) return reply;
  std::optional<Prop> p = RequestedProp(*c, request, reply);
  if (!p) return reply;
  std::string prop(PropName(*p));
  std::optional<PropValue> v = FromJson(*c, *p, request);
  if (!v) return Error("wrong value type for " + prop);
  switch (WriteProp(form, *c, *p, *v)) {
    case WriteResult::Done:
      return Ok();
    case WriteResult::OutOfRange:
      return Error("value out of range for " + prop);
    default:
      return Error("cannot write " + prop);
  }
}

Json GetOp(FormModel& form, const Json& request) {
  Json reply;
  Control* c = RequestedControl(form, request, reply);
  if (c == nullptr) return reply;
  std::optional<Prop> p = RequestedProp(*c, request, reply);
  if (!p) return reply;
  return Json{{"name", c->name}, {"prop", PropName(*p)}, {"value", ToJson(ReadProp(*c, *p))}};
}

Json ClickOp(FormModel& form, const Json& request) {
  Json reply;
  Control* c = RequestedControl(form, request, reply);
  if (c == nullptr) return reply;
  switch (form.UserClick(c->name)) {
    case FormModel::ClickResult::Done:
      break;
    case FormModel::ClickResult::Disabled:
      return Json{{"ignored", "disabled"}};
    case FormModel::ClickResult::Hidden:
      return Json{{"ignored", "hidden"}};
  }
  return Ok();
}

Json KeyUpOp(FormModel& form, const Json& request) {
  Json reply;
  Control* c = RequestedControl(form, request, reply);
  if (c == nullptr) return reply;
  if (!IsNumber(request, "key") || (request.contains("shift") && !IsNumber(request, "shift"))) {
    return Error("key and shift must be numbers");
  }
  form.UserKeyUp(c->name, WholeOr0(NumberOr0(request, "key")),
                 WholeOr0(NumberOr0(request, "shift")));
  return Ok();
}

Json FocusOp(FormModel& form, const Json&) { return Json{{"focus", form.Focus()}}; }

Json PageOp(FormModel& form, const Json& request) {
  double index = NumberOr0(request, "index");
  int page = WholeOr0(index);
  if (!IsNumber(request, "index") || index != page || page < 0 || page >= kPageCount) {
    return Error("page index must be 0 to " + std::to_string(kPageCount - 1));
  }
  form.SelectPage(page);
  return Ok();
}

Json DumpOp(FormModel& form, const Json&) {
  Json controls = Json::array();
  for (const Control& c : form.Controls()) controls.push_back(Describe(form, c));
  return Json{{"controls", std::move(controls)}};
}

struct Operation {
  std::string_view name;
  Json (*run)(FormModel& form, const Json& request);
};

constexpr Operation kOperations[] = {
    {"set", SetOp},     {"get", GetOp},   {"click", ClickOp}, {"keyup", KeyUpOp},
    {"focus", FocusOp}, {"page", PageOp}, {"dump", DumpOp},
};

Json Answer(FormModel& form, std::string_view line) {
  std::optional<Json> request = ParseRequest(line);
  if (!request) return Error("not a JSON object");
  std::string op = TextOf(*request, "op");
  for (const Operation& o : kOperations) {
    if (o.name == op) return o.run(form, *request);
  }
  return Error("unknown op " + op);
}

}  // namespace

Session::Session(std::function<void(std::string_view)> sink, bool anotherInstance)
    : sink_(std::move(sink)), window_(anotherInstance) {
  WriteMessages();
  window_.form.TakeChanges();
}

void Session::WriteMessages() {
  for (const Message& m : window_.host.messages) {
    Json box{{"text", m.text}, {"icon", IconName(m.icon)}, {"title", m.title}};
    sink_(Line(Json{{"message", std::move(box)}}));
  }
  window_.host.messages.clear();
}

std::vector<const Control*> Session::TakeChanges() {
  std::vector<const Control*> out;
  out.swap(written_);
  return out;
}

std::string Session::TakeFocusRequest() {
  std::string out;
  out.swap(focusRequest_);
  return out;
}

bool Session::Handle(std::string_view line) {
  FormModel& form = window_.form;
  Json reply = Answer(form, line);
  WriteMessages();
  for (const Control* c : form.TakeChanges()) {
    if (std::find(written_.begin(), written_.end(), c) == written_.end()) written_.push_back(c);
  }
  if (std::string focus = form.TakeFocusRequest(); !focus.empty()) focusRequest_ = focus;
  if (form.Ended()) {
    sink_(Line(Json{{"ended", true}}));
    return false;
  }
  sink_(Line(reply));
  return true;
}

}  // namespace zub::script
