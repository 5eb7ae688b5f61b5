// UTF-8 text read one character at a time, for everything in the core that counts or looks at
// characters. A byte that does not start a well-formed sequence counts as one character of its
// own, read as its byte value, so that any byte string has a definite length and nothing reads
// past its end.
#pragma once

#include <cstddef>
#include <string_view>

namespace zub::utf8 {

// Length in bytes of the character that starts at text[i] (i < text.size()).
inline std::size_t CharBytes(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  }
  if (length == 1 || i + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 1;
  }
  return length;
}

// The character that starts at `at`, which moves past it.
inline char32_t Next(std::string_view text, std::size_t& at) {
  const std::size_t length = CharBytes(text, at);
  const auto lead = static_cast<unsigned char>(text[at]);
  if (length == 1) {
    ++at;
    return lead;
  }
  auto code = static_cast<char32_t>(lead & (0x7F >> length));
  for (std::size_t k = 1; k < length; ++k) {
    code = (code << 6) | static_cast<char32_t>(static_cast<unsigned char>(text[at + k]) & 0x3F);
  }
  at += length;
  return code;
}

// Length of a text in characters.
inline std::size_t Count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += CharBytes(text, i)) ++count;
  return count;
}

}  // namespace zub::utf8
