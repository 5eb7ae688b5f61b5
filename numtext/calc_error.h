// CalcError: the one failure that stops a calculation.
#pragma once

#include <stdexcept>

namespace zub {

class CalcError : public std::runtime_error {
 public:
  explicit CalcError(const char* what) : std::runtime_error(what) {}
};

}  // namespace zub
