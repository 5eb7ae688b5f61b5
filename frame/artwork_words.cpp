#include "frame/artwork_words.h"

#include <map>
#include <string>

namespace zub {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNameChar(char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '_' || c == ':' || c == '.' || c == '-';
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A text with its character and entity references replaced.
std::string Decoded(std::string_view s) {
  static const std::map<std::string_view, char> kEntities = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::size_t end = s[i] == '&' ? s.find(';', i) : std::string_view::npos;
    if (end == std::string_view::npos || end - i > 10) {
      out += s[i];
      continue;
    }
    const std::string_view ref = s.substr(i + 1, end - i - 1);
    if (ref.size() > 1 && ref[0] == '#') {
      const bool hex = ref[1] == 'x';
      char32_t cp = 0;
      for (char c : ref.substr(hex ? 2 : 1)) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : 99;
        cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(digit);
      }
      AppendUtf8(out, cp);
    } else if (auto it = kEntities.find(ref); it != kEntities.end()) {
      out += it->second;
    } else {
      out += s.substr(i, end - i + 1);
    }
    i = end;
  }
  return out;
}

using Attributes = std::map<std::string, std::string, std::less<>>;

Attributes AttributesOf(std::string_view s) {
  Attributes out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && !IsNameChar(s[i])) ++i;
    const std::size_t nameStart = i;
    while (i < s.size() && IsNameChar(s[i])) ++i;
    const std::string_view name = s.substr(nameStart, i - nameStart);
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i >= s.size() || s[i] != '=') continue;
    ++i;
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) continue;
    const char quote = s[i++];
    const std::size_t end = s.find(quote, i);
    if (end == std::string_view::npos) break;
    out[std::string(name)] = Decoded(s.substr(i, end - i));
    i = end + 1;
  }
  return out;
}

// The leading number of a text ("12.5px" is 12.5); 0 when it has none.
double LeadingNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  double sign = 1;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) sign = s[i++] == '-' ? -1 : 1;
  double value = 0;
  bool digits = false;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, digits = true) {
    value = value * 10 + (s[i] - '0');
  }
  if (i < s.size() && s[i] == '.') {
    double scale = 0.1;
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10, digits = true) {
      value += (s[i] - '0') * scale;
    }
  }
  if (digits && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    int expSign = 1;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) expSign = s[j++] == '-' ? -1 : 1;
    int exponent = 0;
    bool expDigits = false;
    for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j, expDigits = true) {
      exponent = exponent * 10 + (s[j] - '0');
    }
    for (int k = 0; expDigits && k < exponent; ++k) value = expSign > 0 ? value * 10 : value / 10;
  }
  return digits ? sign * value : 0;
}

// The first number of a list of numbers ("10 20" is 10).
double FirstNumber(const Attributes& a, std::string_view name) {
  auto it = a.find(name);
  return it == a.end() ? 0 : LeadingNumber(it->second);
}

std::vector<double> Numbers(std::string_view s) {
  std::vector<double> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (IsSpace(s[i]) || s[i] == ',')) ++i;
    const std::size_t start = i;
    while (i < s.size() && !IsSpace(s[i]) && s[i] != ',') ++i;
    if (i > start) out.push_back(LeadingNumber(s.substr(start, i - start)));
  }
  return out;
}

std::string Collapsed(std::string_view s) {
  std::string out;
  bool blank = false;
  for (char c : s) {
    if (IsSpace(c)) {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// The text without its comments and processing instructions.
std::string WithoutComments(std::string_view svg) {
  std::string out;
  std::size_t i = 0;
  while (i < svg.size()) {
    const bool comment = svg.substr(i, 4) == "<!--";
    const bool instruction = svg.substr(i, 2) == "<?";
    if (!comment && !instruction) {
      out += svg[i++];
      continue;
    }
    const std::size_t end = svg.find(comment ? "-->" : "?>", i);
    if (end == std::string_view::npos) break;
    i = end + (comment ? 3 : 2);
  }
  return out;
}

}  // namespace

std::vector<DrawnWord> WordsOfSvg(std::string_view source) {
  const std::string svg = WithoutComments(source);
  std::vector<DrawnWord> words;
  std::vector<bool> transformed{false};
  double sx = 1, sy = 1, vx = 0, vy = 0;
  struct Reading {
    double x = 0, y = 0;
    std::string text;
    int depth = 0;
    bool moved = false;
  };
  bool reading = false;
  Reading word;
  std::size_t i = 0;
  while (i < svg.size()) {
    const bool tag = svg[i] == '<' && i + 1 < svg.size() &&
                     (IsNameStart(svg[i + 1]) ||
                      (svg[i + 1] == '/' && i + 2 < svg.size() && IsNameStart(svg[i + 2])));
    const std::size_t close = tag ? svg.find('>', i) : std::string::npos;
    if (!tag || close == std::string::npos) {
      // Characters up to the next tag.
      std::size_t next = svg.find('<', i + 1);
      if (next == std::string::npos) next = svg.size();
      if (reading) word.text += Decoded(std::string_view(svg).substr(i, next - i));
      i = next;
      continue;
    }
    std::string_view inside = std::string_view(svg).substr(i + 1, close - i - 1);
    i = close + 1;
    const bool closing = inside.front() == '/';
    if (closing) inside.remove_prefix(1);
    const bool selfClosing = !inside.empty() && inside.back() == '/';
    if (selfClosing) inside.remove_suffix(1);
    std::size_t nameEnd = 0;
    while (nameEnd < inside.size() && IsNameChar(inside[nameEnd])) ++nameEnd;
    const std::string_view name = inside.substr(0, nameEnd);
    if (closing) {
      if (reading) {
        if (--word.depth == 0) {
          const std::string text = Collapsed(word.text);
          if (!word.moved && !text.empty()) words.push_back({word.x, word.y, text});
          reading = false;
        }
      } else if (transformed.size() > 1) {
        transformed.pop_back();
      }
      continue;
    }
    if (reading) {
      if (!selfClosing) ++word.depth;
      continue;
    }
    const Attributes a = AttributesOf(inside.substr(nameEnd));
    const bool moved = transformed.back() || a.count("transform") != 0;
    if (name == "svg" && transformed.size() == 1) {
      auto box = a.find("viewBox");
      const std::vector<double> b = box == a.end() ? std::vector<double>{} : Numbers(box->second);
      if (b.size() == 4 && b[2] > 0 && b[3] > 0) {
        vx = b[0];
        vy = b[1];
        const double width = FirstNumber(a, "width"), height = FirstNumber(a, "height");
        sx = (width != 0 ? width : b[2]) / b[2];
        sy = (height != 0 ? height : b[3]) / b[3];
      }
    }
    if (name == "text") {
      if (selfClosing) continue;
      word = {(FirstNumber(a, "x") - vx) * sx, (FirstNumber(a, "y") - vy) * sy, {}, 1, moved};
      reading = true;
    } else if (!selfClosing) {
      transformed.push_back(moved);
    }
  }
  return words;
}

}  // namespace zub
