// Builds the whole window at its design-time values.
#pragma once

#include "frame/form_model.h"

namespace zub {

// Adds every control of Form1 (the window's own and those of the seven pages) to an empty model
// and sets the window's Load handler. Raising Load is the caller's next step.
void BuildForm1(FormModel& form);

}  // namespace zub
