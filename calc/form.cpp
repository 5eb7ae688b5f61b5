/*
 * Adds the window's own controls, then each page's design table, to the model and registers
 * Form1_Load without raising it.
 */
#include "calc/form.h"

#include "calc/pages.h"
#include "frame/form1.h"

namespace zub {

void BuildForm1(FormModel& form) {
  form.Add(Form1Controls());
  form.Add(CoilPageControls());
  form.Add(PadPageControls());
  form.Add(EqualiserPageControls());
  form.Add(TapPageControls());
  form.Add(MicrostripPageControls());
  form.Add(CablePageControls());
  form.SetLoadHandler(Form1_Load);
}

}  // namespace zub
