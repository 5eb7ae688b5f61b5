// Reading the captions: code points, letters and digits, blanks.
#include <algorithm>
#include <iterator>

#include "frame/window_layout.h"
#include "numtext/utf8.h"

namespace zub {

namespace {

using utf8::Next;

// Whether a code point is a letter or a digit of any script. Outside ASCII everything counts but
// the blocks of punctuation, symbols, marks and blanks.
bool IsLetterOrNumber(char32_t cp) {
  if (cp < 0x80) {
    return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
  }
  struct Range {
    char32_t first, last;
  };
  // Letters and numbers inside the blocks below: ª ² ³ µ ¹ º ¼ ½ ¾, the dingbat digits, 々 〆 〇,
  // the Hangzhou numerals, the kana repeat marks and 〸 〹 〺 〻 〼.
  static constexpr Range kInside[] = {
      {0xAA, 0xAA},     {0xB2, 0xB3},     {0xB5, 0xB5},     {0xB9, 0xBA},     {0xBC, 0xBE},
      {0x2776, 0x2793}, {0x3005, 0x3007}, {0x3021, 0x3029}, {0x3031, 0x3035}, {0x3038, 0x303C},
  };
  // Punctuation, symbols, marks and blanks of the Latin, Greek, Cyrillic and CJK blocks, the
  // symbols of the letter-like block (℃, №, ℗, ...) included.
  static constexpr Range kNotLetters[] = {
      {0x80, 0xBF},     {0xD7, 0xD7},     {0xF7, 0xF7},     {0x300, 0x36F},   {0x375, 0x375},
      {0x37E, 0x37E},   {0x384, 0x385},   {0x387, 0x387},   {0x3F6, 0x3F6},   {0x482, 0x489},
      {0x1680, 0x1680}, {0x1DC0, 0x1DFF}, {0x2000, 0x206F}, {0x207A, 0x207E}, {0x208A, 0x208E},
      {0x20A0, 0x20FF}, {0x2100, 0x2101}, {0x2103, 0x2106}, {0x2108, 0x2109}, {0x2114, 0x2114},
      {0x2116, 0x2118}, {0x211E, 0x2123}, {0x2125, 0x2125}, {0x2127, 0x2127}, {0x2129, 0x2129},
      {0x212E, 0x212E}, {0x213A, 0x213B}, {0x2140, 0x2144}, {0x214A, 0x214D}, {0x214F, 0x214F},
      {0x218A, 0x218F}, {0x2190, 0x245F}, {0x249C, 0x24E9}, {0x2500, 0x2BFF}, {0x2E00, 0x2FFF},
      {0x3000, 0x303F}, {0x3099, 0x309C}, {0x30A0, 0x30A0}, {0x30FB, 0x30FB}, {0xE000, 0xF8FF},
      {0xFE00, 0xFE6F}, {0xFF00, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65},
      {0xFFE0, 0xFFFF},
  };
  auto in = [cp](const auto& ranges) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [cp](Range r) { return cp >= r.first && cp <= r.last; });
  };
  return in(kInside) || !in(kNotLetters);
}

bool IsBlank(char32_t cp) {
  return cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
         (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000;
}

}  // namespace

bool NamesSomething(std::string_view caption) {
  for (std::size_t at = 0; at < caption.size();) {
    if (IsLetterOrNumber(Next(caption, at))) return true;
  }
  return false;
}

std::string_view Trimmed(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t next = start;
    if (!IsBlank(Next(text, next))) break;
    start = next;
  }
  std::size_t end = start;
  for (std::size_t at = start; at < text.size();) {
    if (!IsBlank(Next(text, at))) end = at;
  }
  return text.substr(start, end - start);
}

}  // namespace zub
