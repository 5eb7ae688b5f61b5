// Soak requests for zub-script, and the check of its answers.
//
//   soak_gen SEED N          prints N random well-formed requests, one JSON line each: set, get,
//                            click, keyup, focus, page and dump on the window's own controls and
//                            properties, with values of the right type
//   soak_gen check SEED N    reads zub-script's output for those requests on standard input and
//                            checks it: exactly one reply per request, of the request's own shape
//                            (never an error); before a reply at most one message line, only on a
//                            click of a calculate button or of the coil photo, and only that
//                            control's box
//
// A control a request hides or disables is shown or enabled again a few requests later, so that
// the window stays usable. The same SEED and N give the same requests. The control names and their
// properties come from the window's own design tables, so the requests stay valid as the window
// changes.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/headless.h"
#include "frame/form_model.h"
#include "frame/handler.h"
#include "frame/properties.h"

namespace zub::soak {
namespace {

constexpr std::array kAllProps{Prop::Text,    Prop::Caption,     Prop::Value, Prop::Enabled,
                               Prop::Visible, Prop::ToolTipText, Prop::Left,  Prop::Top,
                               Prop::Width,   Prop::Height,      Prop::X1,    Prop::Y1,
                               Prop::X2,      Prop::Y2};

// Pieces of field texts (JSON string contents, escapes included): numbers the pages take, numbers
// at the edges of the single and double ranges, "&H"/"&O" forms, separators, units, blanks,
// quotes, backslashes, control characters and characters outside ASCII.
constexpr std::string_view kPieces[] = {
    "0",     "1",        "2",       "3",         "5",       "9",        "10",
    "12.5",  "20",       "50",      "75",        "100",     "800",      "-1",
    "-3",    "0.5",      ".5",      "0.1",       "0.6",     "6",        "39.5",
    "2.28",  "1e39",     "1e308",   "1e309",     "1e-300",  "3.4e38",   "3.5e38",
    "-1e39", "&HFF",     "&O777",   "1,000",     "1.5mm",   " ",        "\\t",
    "\\n",   "30125040", "3055040", "782",       "246.25",  "99999999", "1d2",
    "e5",    ".",        "-",       "0.0000001", "4",       "0.035",    "5.7259",
    "120",   "30",       "1.6",     "4.4",       "0.8",     "16",       "32767",
    "电感",  "Ω",        "\\\"",    "\\\\",      "\\u0000", "\\u00e9",  "\\ud83d\\ude00",
    "abc",
};

struct Target {
  std::string name;
  Kind kind;
  std::vector<Prop> props;
  bool clickHandler;
};

// The window's controls, and the help box as the coil photo shows it.
struct Window : HeadlessWindow {
  Window() {
    for (const Control& c : form.Controls()) {
      Target t{c.name, c.kind, {}, c.design != nullptr && c.design->click != nullptr};
      for (Prop p : kAllProps) {
        if (KindHas(c.kind, p)) t.props.push_back(p);
      }
      if (c.kind == Kind::TextBox) textBoxes.push_back(targets.size());
      const bool canClick = t.clickHandler || c.kind == Kind::CommandButton ||
                            c.kind == Kind::OptionButton || c.kind == Kind::CheckBox;
      if (canClick) clickable.push_back(targets.size());
      targets.push_back(std::move(t));
    }
    form.UserClick("Picture7");
    if (host.messages.size() != 1) {
      std::fprintf(stderr, "soak_gen: the coil photo shows no help box\n");
      std::exit(2);
    }
    help = host.messages.front();
  }
  std::vector<Target> targets;
  std::vector<std::size_t> textBoxes;
  std::vector<std::size_t> clickable;
  Message help;
};

enum class Op { Set, Get, Click, KeyUp, Focus, Page, Dump };

struct Request {
  Op op;
  std::string line;
  std::string name;
  std::string prop;
};

class Generator {
 public:
  Generator(const Window& window, unsigned long long seed) : w_(window), random_(seed) {}

  Request Next() {
    // A control made hidden or disabled is shown and enabled again some requests later.
    for (std::size_t k = 0; k < restores_.size(); ++k) {
      if (--restores_[k].first <= 0) {
        Request r = std::move(restores_[k].second);
        restores_.erase(restores_.begin() + static_cast<std::ptrdiff_t>(k));
        return r;
      }
    }
    const int roll = Uniform(0, 999);
    if (roll < 350) return SetText(Pick(w_.textBoxes));
    if (roll < 700) return Click(Pick(w_.clickable));
    if (roll < 720) return Click(AnyTarget());
    if (roll < 860) return Get();
    if (roll < 910) return KeyUp();
    if (roll < 930) return {Op::Focus, R"({"op":"focus"})", {}, {}};
    if (roll < 970) {
      return {Op::Page, R"({"op":"page","index":)" + std::to_string(Uniform(0, 6)) + "}", {}, {}};
    }
    if (roll < 972) return {Op::Dump, R"({"op":"dump"})", {}, {}};
    return SetOther();
  }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  const Target& Pick(const std::vector<std::size_t>& among) {
    return w_
        .targets[among[static_cast<std::size_t>(Uniform(0, static_cast<int>(among.size()) - 1))]];
  }
  const Target& AnyTarget() {
    return w_
        .targets[static_cast<std::size_t>(Uniform(0, static_cast<int>(w_.targets.size()) - 1))];
  }

  static std::string Head(std::string_view op, std::string_view name) {
    return R"({"op":")" + std::string(op) + R"(","name":")" + std::string(name) + "\"";
  }

  std::string Text() {
    std::string text;
    const int kind = Uniform(0, 9);
    if (kind < 3) {  // a plain number, mostly one a page can work with
      text = std::to_string(kind == 0 ? Uniform(-100000, 100000) : Uniform(0, 999));
      if (Uniform(0, 1) == 0) {
        text += '.';
        text += std::to_string(Uniform(0, 9999));
      }
      return text;
    }
    const int pieces = Uniform(0, 3);
    for (int k = 0; k < pieces; ++k) {
      text +=
          kPieces[static_cast<std::size_t>(Uniform(0, static_cast<int>(std::size(kPieces)) - 1))];
    }
    return text;
  }

  Request SetText(const Target& t) {
    return {Op::Set, Head("set", t.name) + R"(,"prop":"Text","value":")" + Text() + "\"}", t.name,
            "Text"};
  }

  Request Click(const Target& t) { return {Op::Click, Head("click", t.name) + "}", t.name, {}}; }

  Request Get() {
    const Target& t = AnyTarget();
    const std::string prop(PropName(
        t.props[static_cast<std::size_t>(Uniform(0, static_cast<int>(t.props.size()) - 1))]));
    return {Op::Get, Head("get", t.name) + R"(,"prop":")" + prop + "\"}", t.name, prop};
  }

  Request KeyUp() {
    const Target& t = Pick(w_.textBoxes);
    const int key = Uniform(0, 1) == 0 ? 13 : Uniform(0, 255);
    std::string line = Head("keyup", t.name) + R"(,"key":)" + std::to_string(key);
    if (Uniform(0, 1) == 0) line += R"(,"shift":)" + std::to_string(Uniform(0, 7));
    return {Op::KeyUp, line + "}", t.name, {}};
  }

  // Any other property of any control, with a value of its type. Enabled and Visible are set
  // true more often than not, so that the window stays usable.
  Request SetOther() {
    const Target& t = AnyTarget();
    const Prop p =
        t.props[static_cast<std::size_t>(Uniform(0, static_cast<int>(t.props.size()) - 1))];
    std::string value;
    switch (p) {
      case Prop::Text:
      case Prop::Caption:
      case Prop::ToolTipText:
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on
        // "literal" + std::string&&.
        value = '"';
        value += Text();
        value += '"';
        break;
      case Prop::Enabled:
      case Prop::Visible: {
        value = Uniform(0, 3) == 0 ? "false" : "true";
        const std::string head =
            Head("set", t.name) + R"(,"prop":")" + std::string(PropName(p)) + R"(","value":)";
        if (value == "false") {
          restores_.emplace_back(
              Uniform(1, 50), Request{Op::Set, head + "true}", t.name, std::string(PropName(p))});
        }
        break;
      }
      case Prop::Value:
        if (t.kind == Kind::OptionButton) {
          value = Uniform(0, 1) == 0 ? "false" : "true";
        } else if (t.kind == Kind::CheckBox) {
          value = std::to_string(Uniform(0, 1));
        } else {
          value = std::to_string(Uniform(0, 6));
        }
        break;
      default:
        value = std::to_string(Uniform(-20000, 20000));
        break;
    }
    const std::string prop(PropName(p));
    return {Op::Set, Head("set", t.name) + R"(,"prop":")" + prop + R"(","value":)" + value + "}",
            t.name, prop};
  }

  const Window& w_;
  std::mt19937_64 random_;
  std::vector<std::pair<int, Request>> restores_;  // requests to go, the request
};

// The message line zub-script writes for a box (keys in Qt's order; the texts need no escapes).
std::string MessageLine(std::string_view text, Icon icon, std::string_view title) {
  return R"({"message":{"icon":")" + std::string(IconName(icon)) + R"(","text":")" +
         std::string(text) + R"(","title":")" +
         std::string(title.empty() ? kApplicationTitle : title) + "\"}}";
}
std::string MessageLine(const MessageBoxSpec& box) {
  return MessageLine(box.text, box.icon, box.title);
}

// The message line a click on the control may write, or "" for none.
std::string BoxLineOf(const Window& w, std::string_view control) {
  if (control == "Picture7") return MessageLine(w.help.text, w.help.icon, w.help.title);
  if (control == "Command1") return MessageLine(kCoilInputErrorBox);
  if (control == "Command2") return MessageLine(kSearchInputErrorBox);
  for (std::string_view name :
       {"Command7", "Command8", "Command9", "Command10", "Command11", "Command12", "Command13",
        "Command14", "Command15", "Command16", "Command17"}) {
    if (control == name) return MessageLine(kInputErrorBox);
  }
  return {};
}

bool ReplyFits(const Request& r, std::string_view reply) {
  switch (r.op) {
    case Op::Set:
    case Op::KeyUp:
    case Op::Page:
      return reply == R"({"ok":true})";
    case Op::Click:
      return reply == R"({"ok":true})" || reply == R"({"ignored":"disabled"})" ||
             reply == R"({"ignored":"hidden"})";
    case Op::Get:
      return reply.starts_with(R"({"name":")" + r.name + R"(","prop":")" + r.prop +
                               R"(","value":)") &&
             reply.ends_with("}");
    case Op::Focus:
      return reply.starts_with(R"({"focus":")") && reply.ends_with("\"}");
    case Op::Dump:
      return reply.starts_with(R"({"controls":[)") && reply.ends_with("]}");
  }
  return false;
}

int Check(const Window& w, unsigned long long seed, long long n) {
  const std::array<std::string, 5> boxes{
      MessageLine(kInputErrorBox), MessageLine(kAlreadyRunningBox), MessageLine(kCoilInputErrorBox),
      MessageLine(kSearchInputErrorBox), MessageLine(w.help.text, w.help.icon, w.help.title)};
  Generator generator(w, seed);
  std::string line;
  long long lineNumber = 0;
  long long messages = 0;
  const auto fail = [&](long long request, const std::string& what) {
    std::fprintf(stderr, "soak: request %lld, output line %lld: %s\n", request + 1, lineNumber,
                 what.c_str());
    return 1;
  };
  for (long long i = 0; i < n; ++i) {
    const Request r = generator.Next();
    int shown = 0;
    for (;;) {
      if (!std::getline(std::cin, line)) return fail(i, "no reply to " + r.line);
      ++lineNumber;
      if (!line.starts_with(R"({"message":)")) break;
      bool known = false;
      for (const std::string& box : boxes) known = known || line == box;
      if (!known) return fail(i, "not one of the program's boxes: " + line);
      if (r.op != Op::Click || line != BoxLineOf(w, r.name)) {
        return fail(i, "box " + line + " on " + r.line);
      }
      if (++shown > 1) return fail(i, "a second box on " + r.line);
      ++messages;
    }
    if (!ReplyFits(r, line)) return fail(i, "reply " + line.substr(0, 200) + " to " + r.line);
  }
  if (std::getline(std::cin, line)) return fail(n, "output after the last reply: " + line);
  std::printf("soak: %lld requests, %lld replies, %lld message boxes: all well-formed\n", n, n,
              messages);
  return 0;
}

}  // namespace
}  // namespace zub::soak

int main(int argc, char** argv) {
  using namespace zub::soak;
  const bool check = argc == 4 && std::string_view(argv[1]) == "check";
  if (argc != 3 && !check) {
    std::fprintf(stderr, "usage: soak_gen SEED N | soak_gen check SEED N < output\n");
    return 2;
  }
  const unsigned long long seed = std::strtoull(argv[check ? 2 : 1], nullptr, 10);
  const long long n = std::strtoll(argv[check ? 3 : 2], nullptr, 10);
  const Window window;
  if (check) return Check(window, seed, n);
  Generator generator(window, seed);
  std::string out;
  for (long long i = 0; i < n; ++i) {
    out += generator.Next().line;
    out += '\n';
    if (out.size() > 1 << 16) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
