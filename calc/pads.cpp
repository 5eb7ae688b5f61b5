// Page 1, "衰减器": resistive attenuator pads of three types, T, Π and bridged T. Going right, the
// input and output impedance and the attenuation give the three resistors of the selected pad;
// going left, three resistors give the pad's impedances and attenuation.
//
// T and Π work in nepers with 0.115 as the factor from dB (deliberately 0.115, not ln 10 / 20, and
// the same in both directions, so a pad computed one way comes back the other). The bridged T
// uses the exact decibel form. Every named quantity is held in a single; the exponentials, roots,
// logarithms, sums and products inside one step are carried in double.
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

constexpr double kNepersPerDb = 0.115;
constexpr std::string_view kResistorPattern = "###0.0##";
constexpr std::string_view kAnalysisPattern = "###.##";

constexpr std::string_view kPage = "SSTab1:1";

// Where the impedance field and its unit sit: beside "输出阻抗", or, for the bridged T's single
// impedance, between the two impedance captions.
constexpr int kText9Top = 3915;
constexpr int kLabel17Top = 3975;
constexpr int kBridgedText9Top = 3695;
constexpr int kBridgedLabel17Top = 3762;

// clang-format off
const ControlSpec kControls[] = {
    // The pad type and its diagram.
    {.name = "Frame3", .kind = Kind::Frame, .container = kPage, .left = 1260, .top = 675,
     .width = 1635, .height = 2085, .caption = "衰减类型", .font = kSong105, .fore = kBrightBlue},
    {.name = "Option7", .kind = Kind::OptionButton, .container = "Frame3", .left = 360,
     .top = 495, .width = 1005, .height = 330, .caption = "Ｔ 型", .value = 0, .font = kSong105,
     .click = Option7_Click},
    {.name = "Option8", .kind = Kind::OptionButton, .container = "Frame3", .left = 360,
     .top = 990, .width = 960, .height = 375, .caption = "П 型", .value = 1, .font = kSong105,
     .click = Option8_Click},
    {.name = "Option9", .kind = Kind::OptionButton, .container = "Frame3", .left = 360,
     .top = 1530, .width = 1050, .height = 330, .caption = "桥T型", .value = 0, .font = kSong105,
     .click = Option9_Click},
    {.name = "Picture4", .kind = Kind::PictureBox, .container = kPage, .left = 3870, .top = 765,
     .width = 2775, .height = 1860, .back = kWindowBack, .borderStyle = 0, .autoSize = true,
     .picture = "pad-pi", .description = "Π型衰减器电路图"},
    {.name = "Picture5", .kind = Kind::PictureBox, .container = kPage, .left = 3825, .top = 765,
     .width = 2925, .height = 1935, .enabled = false, .visible = false, .back = kWindowBack,
     .borderStyle = 0, .autoSize = true, .picture = "pad-t", .description = "T型衰减器电路图"},
    {.name = "Picture6", .kind = Kind::PictureBox, .container = kPage, .left = 3915, .top = 675,
     .width = 2715, .height = 2070, .enabled = false, .visible = false, .back = kWindowBack,
     .borderStyle = 0, .autoSize = true, .picture = "pad-bridged-t", .description = "桥T型衰减器电路图"},
    // The etched separator.
    {.name = "Line3", .kind = Kind::Line, .container = kPage, .x1 = 315, .y1 = 2970, .x2 = 8055,
     .y2 = 2970},
    {.name = "Line4", .kind = Kind::Line, .container = kPage, .x1 = 315, .y1 = 3000, .x2 = 8055,
     .y2 = 3000, .borderColor = kHighlightText},
    // Impedances and attenuation.
    {.name = "Label13", .kind = Kind::Label, .container = kPage, .left = 1080, .top = 3465,
     .width = 840, .height = 210, .caption = "输入阻抗", .font = kSong105, .fore = kBrightBlue,
     .autoSize = true},
    {.name = "Text8", .kind = Kind::TextBox, .container = kPage, .left = 2025, .top = 3420,
     .width = 870, .height = 315, .text = "75", .font = kSong105, .holds = Holds::Magnitude},
    {.name = "Label16", .kind = Kind::Label, .container = kPage, .left = 3015, .top = 3510,
     .width = 210, .height = 210, .caption = "Ω", .font = kSong105, .fore = kBrightBlue,
     .autoSize = true},
    {.name = "Label14", .kind = Kind::Label, .container = kPage, .left = 1080, .top = 3960,
     .width = 840, .height = 210, .caption = "输出阻抗", .font = kSong105, .fore = kBrightBlue,
     .autoSize = true},
    {.name = "Text9", .kind = Kind::TextBox, .container = kPage, .left = 2025, .top = kText9Top,
     .width = 870, .height = 315, .text = "75", .font = kSong105, .holds = Holds::Magnitude},
    {.name = "Label17", .kind = Kind::Label, .container = kPage, .left = 3015, .top = kLabel17Top,
     .width = 210, .height = 210, .caption = "Ω", .font = kSong105, .fore = kBrightBlue,
     .autoSize = true},
    {.name = "Label15", .kind = Kind::Label, .container = kPage, .left = 1080, .top = 4635,
     .width = 840, .height = 210, .caption = "衰 减 量", .font = kSong105, .fore = kBrightBlue,
     .autoSize = true},
    {.name = "Text10", .kind = Kind::TextBox, .container = kPage, .left = 2025, .top = 4590,
     .width = 870, .height = 315, .text = "10", .font = kSong105, .holds = Holds::Magnitude},
    {.name = "Label18", .kind = Kind::Label, .container = kPage, .left = 3015, .top = 4635,
     .width = 210, .height = 210, .caption = "dB", .font = kSong105, .fore = kBrightBlue,
     .autoSize = true},
    {.name = "Command7", .kind = Kind::CommandButton, .container = kPage, .left = 3465,
     .top = 3645, .width = 1545, .height = 375, .caption = "计算电阻值－>", .font = kSong105,
     .click = Command7_Click},
    {.name = "Command8", .kind = Kind::CommandButton, .container = kPage, .left = 3465,
     .top = 4545, .width = 1545, .height = 375, .caption = "<—计算衰减量", .font = kSong105,
     .calculator = 1,
     .click = Command8_Click},
    // The resistors.
    {.name = "Frame4", .kind = Kind::Frame, .container = kPage, .left = 5310, .top = 3240,
     .width = 1995, .height = 1770, .caption = "阻值(Ω)", .font = kSong105, .fore = kBrightBlue},
    {.name = "Label19", .kind = Kind::Label, .container = "Frame4", .left = 315, .top = 450,
     .width = 270, .height = 240, .caption = "R1", .font = kArial105Bold, .fore = kBrightBlue,
     .autoSize = true},
    {.name = "Text11", .kind = Kind::TextBox, .container = "Frame4", .left = 720, .top = 405,
     .width = 870, .height = 315, .font = kSong105, .result = true, .holds = Holds::Magnitude},
    {.name = "Label20", .kind = Kind::Label, .container = "Frame4", .left = 315, .top = 855,
     .width = 270, .height = 240, .caption = "R2", .font = kArial105Bold, .fore = kBrightBlue,
     .autoSize = true},
    {.name = "Text12", .kind = Kind::TextBox, .container = "Frame4", .left = 720, .top = 810,
     .width = 870, .height = 315, .font = kSong105, .result = true, .holds = Holds::Magnitude},
    {.name = "Label21", .kind = Kind::Label, .container = "Frame4", .left = 315, .top = 1260,
     .width = 270, .height = 240, .caption = "R3", .font = kArial105Bold, .fore = kBrightBlue,
     .autoSize = true},
    {.name = "Text13", .kind = Kind::TextBox, .container = "Frame4", .left = 720, .top = 1215,
     .width = 870, .height = 315, .font = kSong105, .result = true, .holds = Holds::Magnitude},
    // The note shown with the T pad.
    {.name = "Label28", .kind = Kind::Label, .container = kPage, .left = 810, .top = 5070,
     .width = 4950, .height = 180,
     .caption = "特例：Zi=50 Zo=75 A=5.7259dB,电路为倒L形50-75阻抗转换器", .font = kSong9,
     .fore = kMagenta, .autoSize = true},
};
// clang-format on

bool Selected(const FormModel& form, std::string_view option) { return form.Value(option) != 0; }

// The view of one pad type: its own diagram, the T pad's note, and where the impedance field sits.
struct PadView {
  std::string_view diagram;
  std::string_view hidden1;
  std::string_view hidden2;
  bool note;
  bool inputImpedance;
  int text9Top;
  int label17Top;
};

void ShowView(FormModel& form, const PadView& view) {
  form.SetVisible(view.diagram, true);
  form.SetVisible("Label28", view.note);
  form.SetVisible(view.hidden1, false);
  form.SetVisible(view.hidden2, false);
  form.SetVisible("Label16", view.inputImpedance);
  form.SetVisible("Text8", view.inputImpedance);
  form.SetTop("Text9", view.text9Top);
  form.SetTop("Label17", view.label17Top);
}

// clang-format off
constexpr PadView kTView{.diagram = "Picture5", .hidden1 = "Picture4", .hidden2 = "Picture6",
                         .note = true, .inputImpedance = true, .text9Top = kText9Top,
                         .label17Top = kLabel17Top};
constexpr PadView kPiView{.diagram = "Picture4", .hidden1 = "Picture5", .hidden2 = "Picture6",
                          .note = false, .inputImpedance = true, .text9Top = kText9Top,
                          .label17Top = kLabel17Top};
constexpr PadView kBridgedView{.diagram = "Picture6", .hidden1 = "Picture4",
                               .hidden2 = "Picture5", .note = false, .inputImpedance = false,
                               .text9Top = kBridgedText9Top, .label17Top = kBridgedLabel17Top};
// clang-format on

}  // namespace

std::span<const ControlSpec> PadPageControls() { return kControls; }

void Option7_Click(FormModel& form) { ShowView(form, kTView); }
void Option8_Click(FormModel& form) { ShowView(form, kPiView); }
void Option9_Click(FormModel& form) { ShowView(form, kBridgedView); }

// Resistors from the impedances and the attenuation. The T pad is computed for every type; the
// Π converts it, the bridged T replaces it (the bridged T has one impedance, Text9, on both sides).
void Command7_Click(FormModel& form) {
  Calculate(form, kInputErrorBox, [&] {
    const bool bridged = Selected(form, "Option9");
    float Zi = 0;
    float Zo = 0;
    if (bridged) {
      Zi = ReadSingle(form, "Text9");
      Zo = Zi;
    } else {
      Zi = ReadSingle(form, "Text8");
      Zo = ReadSingle(form, "Text9");
    }
    const float A = ReadSingle(form, "Text10");
    const float k = ToSingle(A * Num(kNepersPerDb));
    const float sh = ToSingle((Exp(k) - Exp(-Num(k))) * 0.5);
    const float th = ToSingle((Exp(k) - Exp(-Num(k))) / (Exp(-Num(k)) + Exp(k)));
    // A pad only attenuates: sinh k divides R3, so an attenuation below 0 fails here as one of 0
    // does, whatever the type, instead of giving negative resistors.
    if (sh < 0) RaiseCalcError("negative attenuation");
    float R3 = ToSingle(Sqrt(Num(Zo) * Zi) / sh);
    float R1 = ToSingle(Num(Zi) / th - R3);
    float R2 = ToSingle(Num(Zo) / th - R3);
    if (Selected(form, "Option8")) {
      // The T pad converted to its Π equivalent.
      const float S = ToSingle(Num(R3) * R2 + Num(R2) * R1 + Num(R3) * R1);
      const float sOverR3 = ToSingle(Num(S) / R3);
      const float sOverR1 = ToSingle(Num(S) / R1);
      const float sOverR2 = ToSingle(Num(S) / R2);
      R1 = sOverR2;
      R2 = sOverR3;
      R3 = sOverR1;
    }
    if (bridged) {
      R1 = Zi;
      R2 = ToSingle(Pow(10, Num(A) / 20) * Zi - Zi);
      R3 = ToSingle(Num(Zi) * Zi / R2);
    }
    WriteResult(form, "Text11", R1, kResistorPattern);
    WriteResult(form, "Text12", R2, kResistorPattern);
    WriteResult(form, "Text13", R3, kResistorPattern);
  });
}

// Impedances and attenuation from the resistors. The three fields are analysed as a T pad (a Π is
// first converted to its T equivalent); a bridged T then gets its own impedance, matching R3 and
// attenuation.
void Command8_Click(FormModel& form) {
  Calculate(form, kInputErrorBox, [&] {
    float R1 = ReadSingle(form, "Text11");
    float R2 = ReadSingle(form, "Text12");
    float R3 = ReadSingle(form, "Text13");
    if (Selected(form, "Option8")) {
      // The Π pad converted to its T equivalent, each arm from the values as read.
      const float sum = ToSingle(Num(R3) + R2 + R1);
      const float inputArm = ToSingle(Num(R2) * R1 / sum);
      const float outputArm = ToSingle(Num(R3) * R2 / sum);
      const float shuntArm = ToSingle(Num(R3) * R1 / sum);
      R1 = inputArm;
      R2 = outputArm;
      R3 = shuntArm;
    }
    const float S = ToSingle(Num(R3) * R2 + Num(R2) * R1 + Num(R3) * R1);
    const float Zi = ToSingle(Sqrt((Num(R3) + R1) * S / (Num(R3) + R2)));
    const float Zo = ToSingle(Sqrt((Num(R3) + R2) * S / (Num(R3) + R1)));
    WriteResult(form, "Text8", Zi, kAnalysisPattern);
    WriteResult(form, "Text9", Zo, kAnalysisPattern);
    const float q = ToSingle(Sqrt(Num(S) / ((Num(R3) + R2) * (Num(R3) + R1))));
    const float L = ToSingle(Log(Sqrt((Num(q) + 1) / (1 - Num(q)))));
    float A = ToSingle(Num(L) / kNepersPerDb);
    WriteResult(form, "Text10", A, kAnalysisPattern);
    if (Selected(form, "Option9")) {
      // A bridged T's impedance is R1; its R3 follows from R1 and R2.
      R1 = ReadSingle(form, "Text11");
      WriteResult(form, "Text9", R1, SingleText);
      R2 = ReadSingle(form, "Text12");
      R3 = ToSingle(Num(R1) * R1 / R2);
      WriteResult(form, "Text13", R3, kAnalysisPattern);
      A = ToSingle(Log(Num(R2) / R1 + 1) * 20 / Log(10));
      WriteResult(form, "Text10", A, kAnalysisPattern);
    }
  });
}

}  // namespace zub
