// Page 3, "分支分配": taps and splitters in a 75 Ω distribution network. Three independent
// calculators: the loss of an n-way splitter, the tap loss of a directional coupler from the turn
// counts of its two coils, and the design of a single-tap coupler from its wanted tap loss.
#include "calc/pages.h"
#include "calc/read.h"
#include "calc/write.h"
#include "frame/form_model.h"
#include "frame/handler.h"
#include "frame/look.h"
#include "numtext/checked.h"
#include "numtext/numtext.h"

namespace zub {

namespace {

constexpr std::string_view kPage = "SSTab1:3";

// clang-format off
const ControlSpec kControls[] = {
    // The splitter.
    {.name = "Label22", .kind = Kind::Label, .container = kPage, .left = 600, .top = 1185,
     .width = 840, .height = 210, .caption = "分配路数", .font = kSong105, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Text34", .kind = Kind::TextBox, .container = kPage, .left = 660, .top = 1455,
     .width = 735, .height = 330, .text = "2", .font = kSong105, .fore = kDarkRed, .alignment = 2},
    {.name = "Command11", .kind = Kind::CommandButton, .container = kPage, .left = 1665,
     .top = 1215, .width = 690, .height = 510, .toolTip = "计算分配损耗", .style = 1,
     .picture = "play", .click = Command11_Click},
    {.name = "Label23", .kind = Kind::Label, .container = kPage, .left = 2490, .top = 765,
     .width = 1260, .height = 210, .caption = "理想分配损耗", .font = kSong105, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Text35", .kind = Kind::TextBox, .container = kPage, .left = 2535, .top = 1035,
     .width = 1185, .height = 360, .font = kSong105, .result = true, .holds = Holds::Magnitude},
    {.name = "Label24", .kind = Kind::Label, .container = kPage, .left = 2490, .top = 1575,
     .width = 1260, .height = 210, .caption = "实际分配损耗", .font = kSong105, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Text36", .kind = Kind::TextBox, .container = kPage, .left = 2535, .top = 1845,
     .width = 1185, .height = 360, .font = kSong105, .result = true, .holds = Holds::Magnitude},
    // The tap schematic.
    {.name = "Picture9", .kind = Kind::PictureBox, .container = kPage, .left = 4590, .top = 495,
     .width = 3300, .height = 2130, .fore = kWindowText, .back = kWindowBack, .borderStyle = 0,
     .picture = "tap-schematic", .description = "定向耦合器（分支器）电路图"},
    // The turn-ratio row: N1 : N2 / N3 : N4 -> tap loss.
    {.name = "Text37", .kind = Kind::TextBox, .container = kPage, .left = 4290, .top = 2850,
     .width = 465, .height = 360, .text = "0.5", .description = "线圈B1匝数N1", .calculator = 1},
    {.name = "Label25", .kind = Kind::Label, .container = kPage, .left = 4770, .top = 2880,
     .width = 135, .height = 240, .caption = ":", .font = kSong12Bold, .autoSize = true},
    {.name = "Text38", .kind = Kind::TextBox, .container = kPage, .left = 4920, .top = 2850,
     .width = 465, .height = 360, .text = "3.5", .description = "线圈B1匝数N2", .calculator = 1},
    {.name = "Label27", .kind = Kind::Label, .container = kPage, .left = 5415, .top = 2895,
     .width = 135, .height = 240, .caption = "/", .font = kSong12Bold, .autoSize = true},
    {.name = "Text39", .kind = Kind::TextBox, .container = kPage, .left = 5550, .top = 2850,
     .width = 465, .height = 360, .text = "4.5", .description = "线圈B2匝数N3", .calculator = 1},
    {.name = "Label26", .kind = Kind::Label, .container = kPage, .left = 6030, .top = 2880,
     .width = 135, .height = 240, .caption = ":", .font = kSong12Bold, .autoSize = true},
    {.name = "Text40", .kind = Kind::TextBox, .container = kPage, .left = 6180, .top = 2850,
     .width = 465, .height = 360, .text = "1.5", .description = "线圈B2匝数N4", .calculator = 1},
    {.name = "Command12", .kind = Kind::CommandButton, .container = kPage, .left = 6720,
     .top = 2880, .width = 435, .height = 315, .caption = "->",
     .toolTip = "由线圈匝数比估算分支损耗", .font = kSong12Bold, .calculator = 1, .click = Command12_Click},
    {.name = "Text41", .kind = Kind::TextBox, .container = kPage, .left = 7230, .top = 2850,
     .width = 870, .height = 360, .text = "10.0dB", .fore = kDarkRed, .description = "估算分支损耗",
     .calculator = 1, .result = true, .holds = Holds::Magnitude},
    // The coupler design, its five results fanned out from the tap-loss field.
    {.name = "Label29", .kind = Kind::Label, .container = kPage, .left = 5970, .top = 3300,
     .width = 315, .height = 210, .caption = "TAP", .font = kSong105, .fore = kPurple,
     .autoSize = true},
    {.name = "Text42", .kind = Kind::TextBox, .container = kPage, .left = 5880, .top = 3540,
     .width = 525, .height = 360, .text = "10", .alignment = 2, .calculator = 2},
    {.name = "Command13", .kind = Kind::CommandButton, .container = kPage, .left = 5880,
     .top = 4080, .width = 585, .height = 345, .caption = "计算",
     .toolTip = "已知分支损耗，计算定向耦合器其它参数", .font = kSong105, .calculator = 2, .click = Command13_Click},
    {.name = "Label30", .kind = Kind::Label, .container = kPage, .left = 4410, .top = 3930,
     .width = 840, .height = 210, .caption = "匝数比B1", .font = kSong105, .fore = kNavy,
     .autoSize = true},
    {.name = "Text43", .kind = Kind::TextBox, .container = kPage, .left = 4380, .top = 4170,
     .width = 885, .height = 330, .font = kSong105, .fore = kDarkRed, .alignment = 2,
     .calculator = 2, .result = true, .holds = Holds::Magnitude},
    {.name = "Label31", .kind = Kind::Label, .container = kPage, .left = 4410, .top = 4650,
     .width = 840, .height = 210, .caption = "匝数比B2", .font = kSong105, .fore = kNavy,
     .autoSize = true},
    {.name = "Text44", .kind = Kind::TextBox, .container = kPage, .left = 4380, .top = 4890,
     .width = 885, .height = 330, .font = kSong105, .fore = kDarkRed, .alignment = 2,
     .calculator = 2, .result = true, .holds = Holds::Magnitude},
    {.name = "Label32", .kind = Kind::Label, .container = kPage, .left = 5760, .top = 4650,
     .width = 840, .height = 210, .caption = "插入损耗", .font = kSong105, .fore = kNavy,
     .autoSize = true},
    {.name = "Text45", .kind = Kind::TextBox, .container = kPage, .left = 5670, .top = 4890,
     .width = 1005, .height = 330, .font = kSong105, .fore = kDarkRed, .alignment = 2,
     .calculator = 2, .result = true, .holds = Holds::Magnitude},
    {.name = "Label33", .kind = Kind::Label, .container = kPage, .left = 7200, .top = 3930,
     .width = 840, .height = 210, .caption = "输入阻抗", .font = kSong105, .fore = kNavy,
     .autoSize = true},
    {.name = "Text46", .kind = Kind::TextBox, .container = kPage, .left = 7125, .top = 4170,
     .width = 1005, .height = 330, .font = kSong105, .fore = kDarkRed, .alignment = 2,
     .calculator = 2, .result = true, .holds = Holds::Magnitude},
    {.name = "Label34", .kind = Kind::Label, .container = kPage, .left = 7200, .top = 4650,
     .width = 840, .height = 210, .caption = "吸收电阻", .font = kSong105, .fore = kNavy,
     .autoSize = true},
    {.name = "Text47", .kind = Kind::TextBox, .container = kPage, .left = 7125, .top = 4890,
     .width = 1005, .height = 330, .font = kSong105, .fore = kDarkRed, .alignment = 2,
     .calculator = 2, .result = true, .holds = Holds::Magnitude},
    {.name = "Line9", .kind = Kind::Line, .container = kPage, .x1 = 5940, .y1 = 3930, .x2 = 5280,
     .y2 = 4350},
    {.name = "Line10", .kind = Kind::Line, .container = kPage, .x1 = 6090, .y1 = 3960, .x2 = 5280,
     .y2 = 5040},
    {.name = "Line13", .kind = Kind::Line, .container = kPage, .x1 = 6150, .y1 = 3960, .x2 = 6150,
     .y2 = 4620},
    {.name = "Line11", .kind = Kind::Line, .container = kPage, .x1 = 6300, .y1 = 3930, .x2 = 7170,
     .y2 = 4320},
    {.name = "Line12", .kind = Kind::Line, .container = kPage, .x1 = 6210, .y1 = 3960, .x2 = 7170,
     .y2 = 5070},
    // The coupler design reference table.
    {.name = "Picture10", .kind = Kind::PictureBox, .container = kPage, .left = 360, .top = 2790,
     .width = 3750, .height = 2400, .fore = kWindowText, .back = kWindowBack, .borderStyle = 0,
     .picture = "coupler-table", .description = "一分支定向耦合器设计参考表"},
};
// clang-format on

// A power ratio in decibels, 10·lg x, taken as (ln x · 10) / ln 10.
Num Decibels(Num x) { return (Log(x) * 10) / Log(10); }

}  // namespace

std::span<const ControlSpec> TapPageControls() { return kControls; }

// Splitter loss: the ideal loss 10·lg n, and the practical loss with 0.4 dB more for each way.
void Command11_Click(FormModel& form) {
  Calculate(form, kInputErrorBox, [&] {
    float n = ReadSingle(form, "Text34");
    Num ideal = Decibels(n);
    WriteResult(form, "Text35", ideal.value(), "###0.0## dB");
    Num actual = Decibels(n) + (Num(n) * 0.4);
    WriteResult(form, "Text36", actual.value(), "###0.0## dB");
  });
}

// Tap loss estimate from the turn ratios N1 : N2 (coil B1) and N3 : N4 (coil B2); every turn
// count is taken half a turn larger than written.
void Command12_Click(FormModel& form) {
  Calculate(form, kInputErrorBox, [&] {
    Num N1 = LeadingNumber(form.Text("Text37"));
    Num N2 = LeadingNumber(form.Text("Text38"));
    Num N3 = LeadingNumber(form.Text("Text39"));
    Num N4 = LeadingNumber(form.Text("Text40"));
    Num x = (N2 + 0.5) * (N3 + 0.5);
    x = x / (N1 + 0.5);
    x = x / (N4 + 0.5);
    Num loss = Decibels(x);
    WriteResult(form, "Text41", loss.value(), "##.0#dB");
  });
}

// Single-tap directional coupler in a 75 Ω system, from the wanted tap loss T in dB.
void Command13_Click(FormModel& form) {
  Calculate(form, kInputErrorBox, [&] {
    Num T = LeadingNumber(form.Text("Text42"));
    Num p = Pow(10, T / 10);
    float B1 = ToSingle(Sqrt(p - 1));
    WriteResult(form, "Text43", B1, "##0.0##");
    float B2 = ToSingle((1 / Num(B1)) + B1);
    WriteResult(form, "Text44", B2, "##0.0##");
    float g = ToSingle((1 / (Num(B1) * B1)) + 1);  // B1² not rounded to single here
    Num IL = Decibels(g);
    WriteResult(form, "Text45", IL.value(), "##0.0##dB");
    float Zin = ToSingle(Num(g) * 75);
    WriteResult(form, "Text46", Zin, "##0.0#Ω");
    float s = ToSingle(Num(B1) * B1);
    float R = ToSingle((Num(s) / (Num(s) + 1)) * 75);
    WriteResult(form, "Text47", R, "##0.0#Ω");
  });
}

}  // namespace zub
