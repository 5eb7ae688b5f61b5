// Page 2, "幅度均衡": a band-pass, constant-resistance bridged-T amplitude equaliser for a 75 Ω
// line, and a low-pass L-section (Γ) reactance matching network.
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

// Every control of the equaliser page uses this tab page as its container.
constexpr std::string_view kPage = "SSTab1:2";
// Label57 shows this note below the L-match results.
constexpr std::string_view kPcbHint = "考虑PCB分布电容时，低通匹配网络C值可减少0.5pF左右。";

// 2π and 4π² as the equaliser has always held them: single-precision constants.
constexpr double kTwoPi = static_cast<double>(6.2831855f);
// C = 1/(4π²·Fr²·L) with Fr in MHz and L in µH gives farads × 1e-6, which is why the capacitances
// below divide 1000000 by it to get pF.
constexpr double kFourPiSquared = static_cast<double>(39.47842f);

// clang-format off
const ControlSpec kControls[] = {
    // The equaliser.
    {.name = "Picture11", .kind = Kind::PictureBox, .container = kPage, .left = 210, .top = 480,
     .width = 4485, .height = 3135, .fore = kWindowText, .back = kWindowBack, .borderStyle = 0,
     .picture = "equaliser", .description = "带通型幅度均衡器电路图"},
    {.name = "Label35", .kind = Kind::Label, .container = kPage, .left = 180, .top = 3900,
     .width = 1350, .height = 180, .caption = "均衡dB数  (AdB)", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text48", .kind = Kind::TextBox, .container = kPage, .left = 1740, .top = 3840,
     .width = 585, .height = 270, .font = kSong9},
    {.name = "Label38", .kind = Kind::Label, .container = kPage, .left = 2370, .top = 3900,
     .width = 180, .height = 180, .caption = "dB", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label36", .kind = Kind::Label, .container = kPage, .left = 180, .top = 4320,
     .width = 1350, .height = 180, .caption = "AdB处的频率(Fr)", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text49", .kind = Kind::TextBox, .container = kPage, .left = 1740, .top = 4260,
     .width = 585, .height = 270, .font = kSong9},
    {.name = "Label39", .kind = Kind::Label, .container = kPage, .left = 2370, .top = 4290,
     .width = 270, .height = 180, .caption = "MHz", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label37", .kind = Kind::Label, .container = kPage, .left = 180, .top = 4710,
     .width = 1530, .height = 180, .caption = "AdB/2处的频率(Fb)", .font = kSong9, .fore = kNavy,
     .autoSize = true},
    {.name = "Text50", .kind = Kind::TextBox, .container = kPage, .left = 1740, .top = 4680,
     .width = 585, .height = 270, .font = kSong9},
    {.name = "Label40", .kind = Kind::Label, .container = kPage, .left = 2370, .top = 4710,
     .width = 270, .height = 180, .caption = "MHz", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Command14", .kind = Kind::CommandButton, .container = kPage, .left = 2730,
     .top = 4140, .width = 690, .height = 510, .toolTip = "计算幅度均衡元件值(R0按75Ω)", .style = 1,
     .picture = "play", .click = Command14_Click},
    {.name = "Label41", .kind = Kind::Label, .container = kPage, .left = 3540, .top = 3900,
     .width = 180, .height = 180, .caption = "L1", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text51", .kind = Kind::TextBox, .container = kPage, .left = 3750, .top = 3840,
     .width = 915, .height = 270, .font = kSong9, .result = true, .holds = Holds::Magnitude},
    {.name = "Label42", .kind = Kind::Label, .container = kPage, .left = 3540, .top = 4320,
     .width = 180, .height = 180, .caption = "L2", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text52", .kind = Kind::TextBox, .container = kPage, .left = 3750, .top = 4260,
     .width = 915, .height = 270, .font = kSong9, .result = true, .holds = Holds::Magnitude},
    {.name = "Label43", .kind = Kind::Label, .container = kPage, .left = 3540, .top = 4710,
     .width = 180, .height = 180, .caption = "R1", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text53", .kind = Kind::TextBox, .container = kPage, .left = 3750, .top = 4680,
     .width = 915, .height = 270, .font = kSong9, .result = true, .holds = Holds::Magnitude},
    {.name = "Label44", .kind = Kind::Label, .container = kPage, .left = 4740, .top = 3900,
     .width = 180, .height = 180, .caption = "C1", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text54", .kind = Kind::TextBox, .container = kPage, .left = 4950, .top = 3840,
     .width = 915, .height = 270, .font = kSong9, .result = true, .holds = Holds::Magnitude},
    {.name = "Label45", .kind = Kind::Label, .container = kPage, .left = 4740, .top = 4320,
     .width = 180, .height = 180, .caption = "C2", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text55", .kind = Kind::TextBox, .container = kPage, .left = 4950, .top = 4260,
     .width = 915, .height = 270, .font = kSong9, .result = true, .holds = Holds::Magnitude},
    {.name = "Label46", .kind = Kind::Label, .container = kPage, .left = 4740, .top = 4710,
     .width = 180, .height = 180, .caption = "R2", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text56", .kind = Kind::TextBox, .container = kPage, .left = 4950, .top = 4680,
     .width = 915, .height = 270, .font = kSong9, .result = true, .holds = Holds::Magnitude},
    // The L-match network.
    {.name = "Picture12", .kind = Kind::PictureBox, .container = kPage, .left = 5010, .top = 510,
     .width = 3075, .height = 2115, .picture = "l-match", .description = "Γ型（低通）电抗匹配网络电路图"},
    {.name = "Label50", .kind = Kind::Label, .container = kPage, .left = 5040, .top = 2760,
     .width = 180, .height = 180, .caption = "Zi", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text58", .kind = Kind::TextBox, .container = kPage, .left = 5250, .top = 2730,
     .width = 675, .height = 270, .font = kSong9, .calculator = 1},
    {.name = "Label48", .kind = Kind::Label, .container = kPage, .left = 5970, .top = 2790,
     .width = 180, .height = 180, .caption = "Ω", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label49", .kind = Kind::Label, .container = kPage, .left = 5040, .top = 3060,
     .width = 180, .height = 180, .caption = "Zo", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text57", .kind = Kind::TextBox, .container = kPage, .left = 5250, .top = 3000,
     .width = 675, .height = 270, .font = kSong9, .calculator = 1},
    {.name = "Label47", .kind = Kind::Label, .container = kPage, .left = 5970, .top = 3060,
     .width = 180, .height = 180, .caption = "Ω", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label55", .kind = Kind::Label, .container = kPage, .left = 5040, .top = 3330,
     .width = 180, .height = 180, .caption = "Fc", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text61", .kind = Kind::TextBox, .container = kPage, .left = 5250, .top = 3270,
     .width = 675, .height = 270, .font = kSong9, .calculator = 1},
    {.name = "Label56", .kind = Kind::Label, .container = kPage, .left = 5970, .top = 3330,
     .width = 270, .height = 180, .caption = "MHz", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Command15", .kind = Kind::CommandButton, .container = kPage, .left = 6300,
     .top = 2910, .width = 690, .height = 510, .toolTip = "计算低通电抗匹配网络元件值(Zi>Zo)",
     .style = 1, .picture = "play", .calculator = 1, .click = Command15_Click},
    {.name = "Label54", .kind = Kind::Label, .container = kPage, .left = 7200, .top = 2850,
     .width = 90, .height = 180, .caption = "L", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text60", .kind = Kind::TextBox, .container = kPage, .left = 7320, .top = 2820,
     .width = 585, .height = 270, .font = kSong9, .calculator = 1, .result = true, .holds = Holds::Magnitude},
    {.name = "Label52", .kind = Kind::Label, .container = kPage, .left = 7950, .top = 2880,
     .width = 180, .height = 180, .caption = "nH", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label53", .kind = Kind::Label, .container = kPage, .left = 7200, .top = 3240,
     .width = 90, .height = 180, .caption = "C", .font = kSong9, .fore = kNavy, .autoSize = true},
    {.name = "Text59", .kind = Kind::TextBox, .container = kPage, .left = 7320, .top = 3180,
     .width = 585, .height = 270, .font = kSong9, .calculator = 1, .result = true, .holds = Holds::Magnitude},
    {.name = "Label51", .kind = Kind::Label, .container = kPage, .left = 7950, .top = 3210,
     .width = 180, .height = 180, .caption = "pF", .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Label57", .kind = Kind::Label, .container = kPage, .left = 6390, .top = 3570,
     .width = 1725, .height = 555, .caption = kPcbHint, .font = kSong9, .fore = kDarkRed},
    {.name = "Picture13", .kind = Kind::PictureBox, .container = kPage, .left = 6210, .top = 4260,
     .width = 1965, .height = 615, .picture = "decoration", .description = "装饰图案"},
};
// clang-format on

}  // namespace

// The table is a static array, so the returned span stays valid for the whole run.
std::span<const ControlSpec> EqualiserPageControls() { return kControls; }

// Bridged-T equaliser, R0 = 75 Ω: depth A dB at Fr, A/2 dB at Fb. L1 and C1 resonate at Fr in the
// bridge arm, L2 and C2 in the shunt arm; R1·R2 = R0².
void Command14_Click(FormModel& form) {
  Calculate(form, kInputErrorBox, [&] {
    float A = ReadSingle(form, "Text48");
    float Fr = ReadSingle(form, "Text49");
    float Fb = ReadSingle(form, "Text50");
    // K is the voltage ratio of A dB: A = 6 gives K ≈ 1.995. A = 0 gives K = 1, which makes K − 1
    // zero in the divisors of L2 and R2.
    float K = ToSingle(Pow(10, Num(A) / 20));
    // q is kept at 1 or more whichever frequency is larger. Fr equal to Fb makes q² − 1 zero,
    // which is the divisor of L1.
    float q = Fr >= Fb ? ToSingle(Num(Fr) / Fb) : ToSingle(Num(Fb) / Fr);
    // 75 Ω divided by 2π·Fb in MHz gives µH. Worked example with A 6, Fr 10, Fb 5 (so q 2): 0.9953
    // × 75 / (3 × 31.416 × 1.4125) ≈ 0.561 µH.
    float L1uH =
        ToSingle(((Num(K) - 1) * 75) / ((((Num(q) * q) - 1) * (Num(Fb) * kTwoPi)) * Sqrt(K)));
    // The nH figure is only for display; C1 below is computed from the µH value. In the example,
    // L1 shows about 560.7 nH.
    float L1 = ToSingle(Num(L1uH) * 1000);
    WriteResult(form, "Text51", L1, "###0.0#nH");
    // In the example, 1000000 / (39.478 × 100 × 0.561) ≈ 451.8 pF. The capacitances stay in double
    // and are not rounded to single.
    Num C1 = 1000000 / (((Num(Fr) * kFourPiSquared) * Fr) * L1uH);
    WriteResult(form, "Text54", C1.value(), "###0.0#pF");
    // In the example, 3 × 75 × 1.4125 / (31.416 × 4 × 0.9953) ≈ 2.54 µH, which shows as about 2541
    // nH, and C2 comes out near 99.7 pF.
    float L2uH = ToSingle(((((Num(q) * q) - 1) * 75) * Sqrt(K)) /
                          ((((Num(Fb) * kTwoPi) * q) * q) * (Num(K) - 1)));
    float L2 = ToSingle(Num(L2uH) * 1000);
    WriteResult(form, "Text52", L2, "###0.0#nH");
    Num C2 = 1000000 / (((Num(Fr) * kFourPiSquared) * Fr) * L2uH);
    WriteResult(form, "Text55", C2.value(), "###0.0#pF");
    // In the example, R1 ≈ 74.65 Ω and R2 ≈ 75.35 Ω, whose product is 75².
    float R1 = ToSingle((Num(K) - 1) * 75);
    WriteResult(form, "Text53", R1, "###0.0#Ω");
    float R2 = ToSingle(75 / (Num(K) - 1));
    WriteResult(form, "Text56", R2, "###0.0#Ω");
  });
}

// Low-pass L-match between Zi and Zo at Fc: both reactances equal the mean impedance √(Zi·Zo).
// 159.15 and 159150 stand for 1000 ÷ 2π and 1000000 ÷ 2π, as the network has always used them.
void Command15_Click(FormModel& form) {
  Calculate(form, kInputErrorBox, [&] {
    float Zi = ReadSingle(form, "Text58");
    float Zo = ReadSingle(form, "Text57");
    float Fc = ReadSingle(form, "Text61");
    // Only the product of Zi and Zo is used, so swapping the two fields gives the same values. Zi
    // 300 and Zo 75 give R = 150.
    float R = ToSingle(Sqrt(Num(Zo) * Zi));
    // With R 150 and Fc 100 MHz: 150 × 159.15 / 100 ≈ 238.7 nH. An Fc of zero is a zero divisor
    // here and below.
    Num L = (Num(R) * 159.15) / Fc;
    // The pattern has no unit; Label52 and Label51 carry nH and pF.
    WriteResult(form, "Text60", L.value(), "###0.0#");
    // In the same example, 159150 / (150 × 100) ≈ 10.61 pF.
    Num C = 159150 / (Num(R) * Fc);
    WriteResult(form, "Text59", C.value(), "###0.0#");
  });
}

}  // namespace zub
