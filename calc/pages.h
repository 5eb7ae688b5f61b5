// The tab pages: each page's design table and its handlers.
#pragma once

#include <span>

#include "frame/control.h"

namespace zub {

class FormModel;

// Page 0, "空芯电感": the air-core coil calculator (coil.cpp) and the matching coil search
// (search.cpp), which share one design table.
std::span<const ControlSpec> CoilPageControls();
void Command1_Click(FormModel& form);
void Option1_Click(FormModel& form);
void Option2_Click(FormModel& form);
void Check1_Click(FormModel& form);
void Check2_Click(FormModel& form);
void Check3_Click(FormModel& form);
void Text1_KeyUp(FormModel& form, int key, int shift);
void Picture7_Click(FormModel& form);
void Command2_Click(FormModel& form);
void Text6_KeyUp(FormModel& form, int key, int shift);

// Page 1, "衰减器": attenuator pads (pads.cpp).
std::span<const ControlSpec> PadPageControls();
void Option7_Click(FormModel& form);
void Option8_Click(FormModel& form);
void Option9_Click(FormModel& form);
void Command7_Click(FormModel& form);
void Command8_Click(FormModel& form);

// Page 2, "幅度均衡": amplitude equaliser and L-match (equaliser.cpp).
std::span<const ControlSpec> EqualiserPageControls();
void Command14_Click(FormModel& form);
void Command15_Click(FormModel& form);

// Page 3, "分支分配": taps and splitters (taps.cpp).
std::span<const ControlSpec> TapPageControls();
void Command11_Click(FormModel& form);
void Command12_Click(FormModel& form);
void Command13_Click(FormModel& form);

// Page 4, "微带线": microstrip line and straight wire (microstrip.cpp).
std::span<const ControlSpec> MicrostripPageControls();
void Command16_Click(FormModel& form);
void Command17_Click(FormModel& form);

// Page 5, "电缆阻抗": coaxial cable impedance (cable.cpp).
std::span<const ControlSpec> CablePageControls();
void Command9_Click(FormModel& form);
void Command10_Click(FormModel& form);

}  // namespace zub
