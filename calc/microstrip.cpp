// Page 4, "微带线": the microstrip line and the straight wire.
//
// The microstrip line uses the classic surface-microstrip approximation
//   Z0 = 87 / √(εr + 1.41) · ln(5.98 H / (0.8 W + T)),
// a propagation delay of 1.017 · √(0.457 εr + 0.67) ns per foot, and from these the capacitance
// and inductance per millimetre. The straight wire uses 5.08 nH per inch · (ln(4l/d) − 0.75).
// The inputs and results are held in single precision; the roots, the logarithms and the ratio
// between them are doubles.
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

// Container name of tab page 4. Every control whose container is kPage is placed on that page,
// with its left and top taken within it.
constexpr std::string_view kPage = "SSTab1:4";
// Must equal Picture15's name in the table. The L and d labels, the 电感量 caption, Text73 and the nH
// label use it as their container, so they sit inside the wire diagram; this is why Label76 can
// have a left of 0.
constexpr std::string_view kWirePicture = "Picture15";

// clang-format off
const ControlSpec kControls[] = {
    // The microstrip line.
    {.name = "Label73", .kind = Kind::Label, .container = kPage, .left = 1080, .top = 570,
     .width = 225, .height = 1215, .caption = "微  带  线"},
    {.name = "Picture14", .kind = Kind::PictureBox, .container = kPage, .left = 1500, .top = 570,
     .width = 1935, .height = 1215, .picture = "microstrip", .description = "微带线横截面图"},
    {.name = "Label63", .kind = Kind::Label, .container = kPage, .left = 210, .top = 2040,
     .width = 900, .height = 180, .caption = "微带宽度 W", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text62", .kind = Kind::TextBox, .container = kPage, .left = 1200, .top = 1980,
     .width = 585, .height = 270, .text = "0.8", .font = kSong9},
    {.name = "Label58", .kind = Kind::Label, .container = kPage, .left = 1830, .top = 2010,
     .width = 180, .height = 180, .caption = "mm", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label62", .kind = Kind::Label, .container = kPage, .left = 210, .top = 2420,
     .width = 900, .height = 180, .caption = "基板高度 H", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text63", .kind = Kind::TextBox, .container = kPage, .left = 1200, .top = 2370,
     .width = 585, .height = 270, .text = "1.6", .font = kSong9},
    {.name = "Label59", .kind = Kind::Label, .container = kPage, .left = 1830, .top = 2400,
     .width = 180, .height = 180, .caption = "mm", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label61", .kind = Kind::Label, .container = kPage, .left = 210, .top = 2800,
     .width = 900, .height = 180, .caption = "铜箔厚度 T", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text64", .kind = Kind::TextBox, .container = kPage, .left = 1200, .top = 2760,
     .width = 585, .height = 270, .text = "0.035", .font = kSong9},
    {.name = "Label60", .kind = Kind::Label, .container = kPage, .left = 1830, .top = 2790,
     .width = 180, .height = 180, .caption = "mm", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label67", .kind = Kind::Label, .container = kPage, .left = 210, .top = 3180,
     .width = 990, .height = 180, .caption = "介电常数εr", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text65", .kind = Kind::TextBox, .container = kPage, .left = 1200, .top = 3150,
     .width = 585, .height = 270, .text = "4.6", .font = kSong9},
    {.name = "Command16", .kind = Kind::CommandButton, .container = kPage, .left = 2190,
     .top = 2430, .width = 690, .height = 510, .toolTip = "计算微带线特性参数", .style = 1,
     .picture = "play", .click = Command16_Click},
    {.name = "Label69", .kind = Kind::Label, .container = kPage, .left = 3090, .top = 2040,
     .width = 720, .height = 180, .caption = "特性阻抗", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text66", .kind = Kind::TextBox, .container = kPage, .left = 3840, .top = 1980,
     .width = 705, .height = 270, .font = kSong9, .result = true, .holds = Holds::Magnitude},
    {.name = "Label66", .kind = Kind::Label, .container = kPage, .left = 4560, .top = 2010,
     .width = 180, .height = 180, .caption = "Ω", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label68", .kind = Kind::Label, .container = kPage, .left = 3090, .top = 2420,
     .width = 720, .height = 180, .caption = "传播时延", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text67", .kind = Kind::TextBox, .container = kPage, .left = 3840, .top = 2370,
     .width = 705, .height = 270, .font = kSong9, .result = true, .holds = Holds::Magnitude},
    {.name = "Label65", .kind = Kind::Label, .container = kPage, .left = 4560, .top = 2400,
     .width = 450, .height = 180, .caption = "ns/mm", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label72", .kind = Kind::Label, .container = kPage, .left = 3090, .top = 2800,
     .width = 720, .height = 180, .caption = "电容量C0", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text68", .kind = Kind::TextBox, .container = kPage, .left = 3840, .top = 2760,
     .width = 705, .height = 270, .font = kSong9, .result = true, .holds = Holds::Magnitude},
    {.name = "Label70", .kind = Kind::Label, .container = kPage, .left = 4560, .top = 2790,
     .width = 450, .height = 180, .caption = "pF/mm", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label71", .kind = Kind::Label, .container = kPage, .left = 3090, .top = 3180,
     .width = 720, .height = 180, .caption = "电感量L0", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text69", .kind = Kind::TextBox, .container = kPage, .left = 3840, .top = 3150,
     .width = 705, .height = 270, .font = kSong9, .result = true, .holds = Holds::Magnitude},
    {.name = "Label64", .kind = Kind::Label, .container = kPage, .left = 4560, .top = 3180,
     .width = 450, .height = 180, .caption = "nH/mm", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    // The straight wire.
    {.name = "Label79", .kind = Kind::Label, .container = kPage, .left = 210, .top = 4080,
     .width = 900, .height = 180, .caption = "导线长度 L", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text72", .kind = Kind::TextBox, .container = kPage, .left = 1200, .top = 4020,
     .width = 585, .height = 270, .text = "8", .font = kSong9, .calculator = 1},
    {.name = "Label82", .kind = Kind::Label, .container = kPage, .left = 1830, .top = 4050,
     .width = 180, .height = 180, .caption = "mm", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label80", .kind = Kind::Label, .container = kPage, .left = 210, .top = 4455,
     .width = 900, .height = 180, .caption = "导线直径 d", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text71", .kind = Kind::TextBox, .container = kPage, .left = 1200, .top = 4410,
     .width = 585, .height = 270, .text = "0.5", .font = kSong9, .calculator = 1},
    {.name = "Label81", .kind = Kind::Label, .container = kPage, .left = 1830, .top = 4440,
     .width = 180, .height = 180, .caption = "mm", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Command17", .kind = Kind::CommandButton, .container = kPage, .left = 2190,
     .top = 4080, .width = 690, .height = 510, .toolTip = "计算直导线的电感量", .style = 1,
     .picture = "play", .calculator = 1, .click = Command17_Click},
    {.name = "Picture15", .kind = Kind::PictureBox, .container = kPage, .left = 3090, .top = 3840,
     .width = 1695, .height = 975, .picture = "straight-wire", .description = "直导线示意图"},
    {.name = "Label75", .kind = Kind::Label, .container = kWirePicture, .left = 840, .top = 120,
     .width = 120, .height = 240, .caption = "L", .backStyle = 0, .autoSize = true},
    {.name = "Label76", .kind = Kind::Label, .container = kWirePicture, .left = 0, .top = 330,
     .width = 120, .height = 240, .caption = "d", .backStyle = 0, .autoSize = true},
    {.name = "Label83", .kind = Kind::Label, .container = kWirePicture, .left = 90, .top = 690,
     .width = 540, .height = 180, .caption = "电感量", .font = kSong9, .fore = kNavy, .backStyle = 0,
     .autoSize = true},
    {.name = "Text73", .kind = Kind::TextBox, .container = kWirePicture, .left = 630, .top = 630,
     .width = 705, .height = 270, .font = kSong9, .fore = kDarkRed, .alignment = 2,
     .calculator = 1, .result = true, .holds = Holds::Magnitude},
    {.name = "Label84", .kind = Kind::Label, .container = kWirePicture, .left = 1350, .top = 660,
     .width = 180, .height = 180, .caption = "nH", .font = kSong9, .fore = kDarkBlue,
     .backStyle = 0, .autoSize = true},
    {.name = "Label74", .kind = Kind::Label, .container = kPage, .left = 3420, .top = 4890,
     .width = 1035, .height = 285, .caption = "直 导 线"},
};
// clang-format on

}  // namespace

// Returns a view of the namespace-scope table, which lives as long as the program. BuildForm1
// passes it to FormModel::Add after the other pages' tables.
std::span<const ControlSpec> MicrostripPageControls() { return kControls; }

// Z0, delay, C0 and L0 of a microstrip line; the four results are written together once all are
// computed.
void Command16_Click(FormModel& form) {
  // The reads, the arithmetic and the four writes all run inside the Calculate callback with
  // kInputErrorBox. The writes come last, so a read or step that raises stops before any result
  // field changes.
  Calculate(form, kInputErrorBox, [&] {
    // Each input is read as a single and held as Num, so the roots, the logarithm and the ratios
    // below are carried in double. The defaults traced below are the design-time texts W 0.8, H
    // 1.6, T 0.035 and εr 4.6.
    Num W = ReadSingle(form, "Text62");
    Num H = ReadSingle(form, "Text63");
    Num T = ReadSingle(form, "Text64");
    Num er = ReadSingle(form, "Text65");
    // For the defaults, a = √(4.6 + 1.41) = √6.01 ≈ 2.4515.
    Num a = Sqrt(er + 1.41);
    // 5.98 · 1.6 = 9.568 is divided by 0.8 · 0.8 + 0.035 = 0.675, giving about 14.175, whose
    // natural logarithm is about 2.6515.
    Num b = Log((H * 5.98) / ((W * 0.8) + T));
    // 87 / 2.4515 · 2.6515 ≈ 94.1 Ω. ToSingle rounds it to a single before it feeds C0 and L0, so
    // both follow the Z0 that is stored and written, not the double.
    float Z0 = ToSingle((87 / a) * b);
    // For the defaults, √(0.457 · 4.6 + 0.67) = √2.7722 ≈ 1.6650.
    Num c = Sqrt((er * 0.457) + 0.67);
    // For the defaults, 1.6650 · 1.017 / 304.8 ≈ 0.005555 ns per millimetre.
    float delay = ToSingle((c * 1.017) / 304.8);        // 1.017 ns/ft at 304.8 mm/ft
    // C0 is delay divided by Z0. Nanoseconds per ohm are nanofarads, and the factor 1000 turns
    // them into picofarads: 0.005555 · 1000 / 94.1 ≈ 0.0590 pF/mm. Num(delay) brings the rounded
    // single back into double for this step.
    float C0 = ToSingle((Num(delay) * 1000) / Z0);      // pF/mm
    // Z0² · C0 is Z0 · delay in Ω·ns, that is nanohenries, and dividing by 1000 undoes the pF
    // scale of C0: 94.1² · 0.0590 / 1000 ≈ 0.523 nH/mm. Both factors are the rounded singles.
    float L0 = ToSingle(((Num(Z0) * Z0) * C0) / 1000);  // nH/mm
    // Z0 is near a hundred ohms and gets at most two decimals. The three per-millimetre results
    // are far below 1 for these inputs (about 0.0056, 0.059 and 0.52), so their pattern keeps up
    // to four decimals.
    WriteResult(form, "Text66", Z0, "###.0#");
    WriteResult(form, "Text67", delay, "###0.0###");
    WriteResult(form, "Text68", C0, "###0.0###");
    WriteResult(form, "Text69", L0, "###0.0###");
  });
}

// The inductance of a straight wire from its length and diameter.
void Command17_Click(FormModel& form) {
  Calculate(form, kInputErrorBox, [&] {
    // Length and diameter are both in millimetres. Only their ratio enters the logarithm, while l
    // alone scales the result.
    Num d = ReadSingle(form, "Text71");
    Num l = ReadSingle(form, "Text72");
    // For the defaults, 4 · 8 / 0.5 = 64.
    Num x = (l * 4) / d;
    // A length in millimetres times 5.08 nH per inch, divided by 25.4 mm per inch, gives
    // nanohenries: 8 · 5.08 · (ln 64 − 0.75) / 25.4 = 40.64 · 3.4089 / 25.4 ≈ 5.454 nH.
    float Lw = ToSingle(((l * 5.08) * (Log(x) - 0.75)) / 25.4);  // 5.08 nH/in, 25.4 mm/in
    // A wire shorter than about half its diameter is outside the formula: no inductance of 0 or
    // below.
    if (!(Lw > 0)) RaiseCalcError("inductance not above 0");
    // The write comes after the check, so a rejected length or diameter leaves Text73 unchanged.
    // The check is written as !(Lw > 0) so that a NaN, which fails every comparison, is rejected
    // as well. The pattern shows up to three decimals, about 5.454 for the defaults.
    WriteResult(form, "Text73", Lw, "###0.###");
  });
}

}  // namespace zub
