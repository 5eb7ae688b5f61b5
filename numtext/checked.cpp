#include "numtext/checked.h"

#include <cfloat>

namespace zub {

void RaiseCalcError(const char* what) { throw CalcError(what); }

float ToSingle(Num x) {
  double v = x.value();
  if (std::fabs(v) > static_cast<double>(FLT_MAX)) RaiseCalcError("single overflow");
  return static_cast<float>(v);
}

}  // namespace zub
