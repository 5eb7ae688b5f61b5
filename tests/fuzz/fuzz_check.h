// Shared by the fuzz targets: a failed check prints what went wrong and aborts, so that libFuzzer
// saves the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zub::fuzz {

// The text with every byte outside printable ASCII written as \xNN, for the failure message.
inline std::string Shown(std::string_view text) {
  std::string out;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      out.push_back(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    }
  }
  return out;
}

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "\n*** fuzz check failed: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace zub::fuzz

// Checks a condition; the message (any expression giving a std::string) is built only on failure.
#define FUZZ_CHECK(condition, message)            \
  do {                                            \
    if (!(condition)) ::zub::fuzz::Fail(message); \
  } while (false)
