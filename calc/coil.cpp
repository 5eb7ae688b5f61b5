// Page 0, "空芯电感": the air-core coil calculator. A coil type number (CoilCode) packs the inner
// diameter × 10 (2 digits), the turns × 10 (2 or 3 digits) and the wire diameter × 100 (3 digits).
// Inductance follows Wheeler's formula for a single-layer solenoid in millimetres, with its own
// constant in each direction (0.0197 decoding, 0.019685 designing).
#include "calc/pages.h"
#include "calc/write.h"
#include "frame/form_model.h"
#include "frame/handler.h"
#include "frame/look.h"
#include "numtext/checked.h"
#include "numtext/numtext.h"

namespace zub {

namespace {

// Label7 shows this hint at start, from the control table, and again whenever Option1_Click
// returns to the type-number mode.
constexpr std::string_view kModelHint = "已知电感型号，计算电感量和电感的内径、匝数、线径";
// Option2_Click puts this hint in Label7 when the user switches to designing a coil from its
// inductance.
constexpr std::string_view kInductanceHint =
    "输入所需电感量，及内径、匝数、线径中任意两项参数，计算第三项并显示电感型号";
// Picture7_Click shows this text in a message box with no icon; the digit layout it gives is the
// one ModelMode and WriteCoilCode work with.
constexpr std::string_view kHelpText =
    "【HELP】 电感型号：前两位数字为线圈内径，如 30 即内径为 3.0mm；后三位数字为线径，如 040 "
    "即线径为 0.40mm；中间两位或三位数字为匝数，如 55 即匝数为 5.5匝， 125 即匝数为 12.5匝。";
// The inductance and the diameters are written with this pattern; the turns from ModelMode go
// through DoubleText, and case C writes the wire diameter with a third decimal.
constexpr std::string_view kSizePattern = "#,###,##0.0#";

// Every control outside Frame1 and Frame2 sits on this tab page.
constexpr std::string_view kPage = "SSTab1:0";

// clang-format off
const ControlSpec kControls[] = {
    // The coil calculator.
    {.name = "Picture7", .kind = Kind::PictureBox, .container = kPage, .left = 225, .top = 585,
     .width = 1545, .height = 1155, .toolTip = "单击帮助", .back = kWindowBack,
     .borderStyle = 0, .autoSize = true, .picture = "coil-photo", .description = "空芯电感线圈照片",
     .click = Picture7_Click},
    {.name = "Option1", .kind = Kind::OptionButton, .container = kPage, .left = 1890, .top = 465,
     .width = 1050, .height = 375, .caption = "型  号", .value = 1, .fore = kBrightRed,
     .click = Option1_Click},
    {.name = "Option2", .kind = Kind::OptionButton, .container = kPage, .left = 1890, .top = 1500,
     .width = 1095, .height = 375, .caption = "电感量", .value = 0, .fore = kBrightRed,
     .click = Option2_Click},
    {.name = "Text1", .kind = Kind::TextBox, .container = kPage, .left = 2970, .top = 465,
     .width = 1140, .height = 375, .text = "30125040", .fore = kMagenta, .holds = Holds::Magnitude, .keyUp = Text1_KeyUp},
    {.name = "Text2", .kind = Kind::TextBox, .container = kPage, .left = 2970, .top = 1500,
     .width = 1140, .height = 375, .fore = kMagenta, .holds = Holds::Magnitude},
    {.name = "Label1", .kind = Kind::Label, .container = kPage, .left = 4140, .top = 1545,
     .width = 420, .height = 285, .caption = "nH", .fore = kBrightBlue},
    {.name = "Command1", .kind = Kind::CommandButton, .container = kPage, .left = 4545, .top = 945,
     .width = 690, .height = 510, .toolTip = "开始计算", .style = 1, .picture = "play",
     .click = Command1_Click},
    {.name = "Check1", .kind = Kind::CheckBox, .container = kPage, .left = 5535, .top = 465,
     .width = 1275, .height = 375, .caption = "内  径φ", .fore = kBrightRed, .click = Check1_Click},
    {.name = "Check2", .kind = Kind::CheckBox, .container = kPage, .left = 5535, .top = 990,
     .width = 1230, .height = 420, .caption = "匝  数N", .fore = kBrightRed, .click = Check2_Click},
    {.name = "Check3", .kind = Kind::CheckBox, .container = kPage, .left = 5535, .top = 1530,
     .width = 1185, .height = 375, .caption = "线  径d", .fore = kBrightRed, .click = Check3_Click},
    {.name = "Text3", .kind = Kind::TextBox, .container = kPage, .left = 6795, .top = 465,
     .width = 825, .height = 360, .fore = kGreen, .holds = Holds::Magnitude},
    {.name = "Text4", .kind = Kind::TextBox, .container = kPage, .left = 6795, .top = 997,
     .width = 825, .height = 360, .fore = kGreen, .holds = Holds::Magnitude},
    {.name = "Text5", .kind = Kind::TextBox, .container = kPage, .left = 6795, .top = 1530,
     .width = 825, .height = 360, .fore = kGreen, .holds = Holds::Magnitude},
    {.name = "Label2", .kind = Kind::Label, .container = kPage, .left = 7695, .top = 510,
     .width = 330, .height = 330, .caption = "mm", .fore = kBrightBlue},
    {.name = "Label3", .kind = Kind::Label, .container = kPage, .left = 7695, .top = 1050,
     .width = 330, .height = 240, .caption = "圈", .fore = kBrightBlue},
    {.name = "Label4", .kind = Kind::Label, .container = kPage, .left = 7695, .top = 1545,
     .width = 330, .height = 240, .caption = "mm", .fore = kBrightBlue},
    {.name = "Picture1", .kind = Kind::PictureBox, .container = kPage, .left = 480, .top = 1920,
     .width = 375, .height = 375, .back = kWindowBack, .borderStyle = 0, .picture = "help-icon",
     .description = "帮助图标"},
    {.name = "Label7", .kind = Kind::Label, .container = kPage, .left = 960, .top = 2040,
     .width = 4320, .height = 180, .caption = kModelHint, .font = kSong9, .fore = kDarkBlue,
     .autoSize = true},
    {.name = "Line1", .kind = Kind::Line, .container = kPage, .x1 = 225, .y1 = 2370, .x2 = 8100,
     .y2 = 2370},
    {.name = "Line2", .kind = Kind::Line, .container = kPage, .x1 = 225, .y1 = 2400, .x2 = 8100,
     .y2 = 2400, .borderColor = kMenuBack},
    // The matching coil search.
    {.name = "Label5", .kind = Kind::Label, .container = kPage, .left = 540, .top = 2715,
     .width = 1050, .height = 210, .caption = "标称电感量", .font = kSong105, .fore = kNavy,
     .autoSize = true},
    {.name = "Text6", .kind = Kind::TextBox, .container = kPage, .left = 1710, .top = 2625,
     .width = 1185, .height = 375, .fore = kPurple, .calculator = 1, .keyUp = Text6_KeyUp},
    {.name = "Label6", .kind = Kind::Label, .container = kPage, .left = 2970, .top = 2700,
     .width = 375, .height = 240, .caption = "nH", .fore = kBrightBlue},
    {.name = "Command2", .kind = Kind::CommandButton, .container = kPage, .left = 3825,
     .top = 2535, .width = 690, .height = 510, .toolTip = "搜索符合标称电感量的匹配电感型号",
     .style = 1, .picture = "play", .calculator = 1, .click = Command2_Click},
    {.name = "Picture3", .kind = Kind::PictureBox, .container = kPage, .left = 4815, .top = 2610,
     .width = 375, .height = 375, .back = kWindowBack, .borderStyle = 0, .picture = "help-icon",
     .description = "帮助图标"},
    {.name = "Label10", .kind = Kind::Label, .container = kPage, .left = 5265, .top = 2700,
     .width = 1530, .height = 180, .caption = "搜索匹配电感型号 ", .font = kSong9,
     .fore = kDarkBlue, .autoSize = true},
    {.name = "Frame1", .kind = Kind::Frame, .container = kPage, .left = 405, .top = 3120,
     .width = 6045, .height = 2055, .caption = "匹配电感", .font = kSong105, .fore = kNavy},
    {.name = "Text7", .kind = Kind::TextBox, .container = "Frame1", .left = 180, .top = 360,
     .width = 5685, .height = 1485, .font = kSong1425,
     .fore = kDarkBlue, .back = kPaleGrey, .multiLine = true, .scrollBars = 2, .calculator = 1,
     .result = true},
    {.name = "Frame2", .kind = Kind::Frame, .container = kPage, .left = 6750, .top = 3120,
     .width = 1230, .height = 2055, .caption = "误差", .toolTip = "选择搜索精度",
     .font = kSong105, .fore = kNavy},
    {.name = "Option3", .kind = Kind::OptionButton, .container = "Frame2", .left = 225,
     .top = 450, .width = 600, .height = 240, .caption = "1%", .font = kSong105,
     .fore = kHighlight, .calculator = 1},
    {.name = "Option4", .kind = Kind::OptionButton, .container = "Frame2", .left = 225,
     .top = 780, .width = 555, .height = 285, .caption = "5%", .value = 1, .font = kSong105,
     .fore = kHighlight, .calculator = 1},
    {.name = "Option5", .kind = Kind::OptionButton, .container = "Frame2", .left = 225,
     .top = 1155, .width = 735, .height = 240, .caption = "10%", .font = kSong105,
     .fore = kHighlight, .calculator = 1},
    {.name = "Option6", .kind = Kind::OptionButton, .container = "Frame2", .left = 225,
     .top = 1485, .width = 780, .height = 330, .caption = "20%", .font = kSong105,
     .fore = kHighlight, .calculator = 1},
};
// clang-format on

// Writes the type number of a coil. The diameter field takes the 8-digit form's place value when
// the turns need three digits.
void WriteCoilCode(FormModel& form, Num D, Num N, Num d, bool eightDigits) {
  // In the 8-digit form the diameter moves one place higher: D 3.0, N 12.5, d 0.40 gives 30 ×
  // 1000000 + 125000 + 40 = 30125040, while D 3.0, N 5.5, d 0.40 without the shift gives 3000000 +
  // 55000 + 40 = 3055040.
  if (eightDigits) D = D * 10;
  Num value = ((D * 1000000) + (N * 10000)) + (d * 100);
  // The code goes into Text1 through DoubleText rather than a size pattern, so no grouping is
  // added.
  WriteResult(form, "Text1", value.value(), DoubleText);
}

// Decodes the type number in Text1 and computes the coil's inductance.
void ModelMode(FormModel& form) {
  const std::string& code = form.Text("Text1");
  // Only the character count picks the layout: 8 characters or more means the turns take three
  // digits.
  bool eightDigits = CharCount(code) >= 8;
  // p divides the code down to diameter × 10, and K is the place value of the diameter in mm (p ×
  // 10, because D has already been divided by 10).
  Num p = eightDigits ? 1000000 : 100000;
  Num K = eightDigits ? 10000000 : 1000000;
  // Trace of 30125040: v/p = 30.12504, cut to 30, so D = 3.0; v − D·K = 125040, and 125040/1000 is
  // cut to 125, so N = 12.5; (125040 − 125000)/100 gives d = 0.40.
  Num v = StrictNumber(code);
  Num D = Int(v / p) / 10;
  Num N = Int((v - (D * K)) / 1000) / 10;
  Num d = ((v - (D * K)) - (N * 10000)) / 100;
  // The formula uses half a turn more than the coded turns; cases A to C take the same half turn
  // off again before they build a code.
  Num n = N + 0.5;
  // Default code: D 3, n 13, d 0.4 gives 1000 × 0.0197 × 9 × 169 / (27 + 104) ≈ 228.7, which
  // Label1 marks as nH.
  Num L = (1000 * ((((0.0197 * D) * D) * n) * n)) / ((9 * D) + ((20 * n) * d));
  WriteResult(form, "Text2", L.value(), kSizePattern);
  WriteResult(form, "Text3", D.value(), kSizePattern);
  // The turns are written through DoubleText, unlike the sizes around them.
  WriteResult(form, "Text4", N.value(), DoubleText);
  WriteResult(form, "Text5", d.value(), kSizePattern);
}

// The positive root of a·x² − b·x − c = 0.
Num PositiveRoot(Num a, Num b, Num c) {
  // When a > 0 and b, c ≥ 0, the square root is at least b, so the + sign gives the non-negative
  // root. A zero a, from a zero diameter or zero turns, makes the divisor zero.
  return (b + Pow(Pow(b, 2) + ((4 * a) * c), 0.5)) / (2 * a);
}

// Case A: the turns from inductance, inner diameter and wire diameter.
void TurnsFromSizes(FormModel& form) {
  // Text2 is in nH, and dividing by 1000 undoes the factor 1000 of ModelMode's formula.
  Num L = LeadingNumber(form.Text("Text2")) / 1000;
  Num D = LeadingNumber(form.Text("Text3"));
  Num d = LeadingNumber(form.Text("Text5"));
  // Solving 1000·L·(9D + 20nd) = 1000·k·D²·n² for n gives k·D²·n² − 20·L·d·n − 9·L·D = 0, so these
  // are c, b and a of that equation.
  Num c = (L * 9) * D;
  Num b = (20 * L) * d;
  Num a = (0.019685 * D) * D;
  Num x = PositiveRoot(a, b, c);
  Num n1 = Int(x * 10) / 10;  // effective turns, cut down to a tenth
  // Text4 gets the turns cut to a tenth, less the half turn; the code below uses the half-turn
  // rounding instead.
  WriteResult(form, "Text4", (n1 - 0.5).value(), kSizePattern);
  // Half-turn rounding: tenths .0 to .2 go down, .3 to .7 to the half turn, .8 and .9 up.
  Num f = n1 - Int(n1);
  // Examples: n1 13.0 stays 13 (N 12.5); n1 12.3 goes to 12.5 (N 12); n1 12.8 goes to 13 (N 12.5).
  Num n2 = f <= 0.25 ? Int(n1) : f >= 0.75 ? 1 + Int(n1) : 0.5 + Int(n1);
  Num N = n2 - 0.5;
  // At ten turns or more, N × 10 needs three digits, so the 8-digit layout is used.
  WriteCoilCode(form, D, N, d, N >= 10);
}

// Case B: the inner diameter from inductance, turns and wire diameter.
void DiameterFromSizes(FormModel& form) {
  Num L = LeadingNumber(form.Text("Text2")) / 1000;
  Num n = LeadingNumber(form.Text("Text4")) + 0.5;
  Num d = LeadingNumber(form.Text("Text5"));
  // Here the unknown is D: k·n²·D² − 9·L·D − 20·n·d·L = 0.
  Num a = (0.019685 * n) * n;
  Num b = 9 * L;
  Num c = ((20 * n) * d) * L;
  Num x = PositiveRoot(a, b, c);
  Num D = Int(0.05 + (x * 10)) / 10;
  WriteResult(form, "Text3", D.value(), kSizePattern);
  // The turns go into the code as they were read from Text4, that is n − 0.5.
  WriteCoilCode(form, D, n - 0.5, d, n >= 10);
}

// Case C: the wire diameter from inductance, turns and inner diameter.
void WireFromSizes(FormModel& form) {
  Num L = LeadingNumber(form.Text("Text2")) / 1000;
  Num n = LeadingNumber(form.Text("Text4")) + 0.5;
  Num D = LeadingNumber(form.Text("Text3"));
  // The equation is linear in d, so d = (k·n²·D² − 9·L·D)/(20·n·L) needs no root. Nothing here
  // checks the sign of the quotient.
  Num a = (((0.019685 * n) * n) * D) * D;
  Num b = (9 * L) * D;
  Num c = (20 * n) * L;
  Num q = (a - b) / c;
  // Adding 0.005 before the cut rounds to the hundredth: q 0.404 gives 40.9, cut to 40, so 0.40; q
  // 0.406 gives 41.1, so 0.41.
  Num d = Int((0.005 + q) * 100) / 100;
  WriteResult(form, "Text5", d.value(), "#,###,##0.0##");
  WriteCoilCode(form, D, n - 0.5, d, n >= 10);
}

// Only a value of exactly 1 counts as checked.
bool Checked(const FormModel& form, std::string_view box) { return form.Value(box) == 1; }

// A size box: at most two of the three are ever checked, and a field is enabled while its box is.
void SizeBoxClick(FormModel& form, std::string_view box, std::string_view field,
                  std::string_view partner1, std::string_view partner2) {
  // If both partners are already checked, the box just clicked is set back to 0. For example, with
  // Check1 and Check2 on, a click on Check3 leaves it off and Text5 disabled.
  if (Checked(form, partner1) && Checked(form, partner2)) form.SetValue(box, 0);
  // The field follows its box in both directions, so unchecking a box also locks its field.
  form.SetEnabled(field, form.Value(box) != 0);
}

}  // namespace

std::span<const ControlSpec> CoilPageControls() { return kControls; }

void Command1_Click(FormModel& form) {
  Calculate(form, kCoilInputErrorBox, [&] {
    // The type-number option wins over the check boxes, whatever they hold.
    if (form.Value("Option1") != 0) {
      ModelMode(form);
    } else if (Checked(form, "Check1") && Checked(form, "Check3")) {
      TurnsFromSizes(form);
    } else if (Checked(form, "Check3") && Checked(form, "Check2")) {
      DiameterFromSizes(form);
    } else if (Checked(form, "Check1") && Checked(form, "Check2")) {
      WireFromSizes(form);
    }
  });
}

void Option1_Click(FormModel& form) {
  form.SetCaption("Label7", std::string(kModelHint));
  form.SetEnabled("Text1", true);
  // The check values are left as they are here; only the controls are locked.
  for (const char* field : {"Text2", "Text3", "Text4", "Text5"}) form.SetEnabled(field, false);
  for (const char* box : {"Check1", "Check2", "Check3"}) form.SetEnabled(box, false);
}

void Option2_Click(FormModel& form) {
  form.SetCaption("Label7", std::string(kInductanceHint));
  form.SetEnabled("Text1", false);
  form.SetEnabled("Text2", true);
  // All three boxes are cleared first, so the two known sizes must be chosen anew. Text3 to Text5
  // stay as they were until a box click enables them.
  for (const char* box : {"Check1", "Check2", "Check3"}) form.SetValue(box, 0);
  for (const char* box : {"Check1", "Check2", "Check3"}) form.SetEnabled(box, true);
}

// Each box pairs with one field: Check1 with the diameter Text3, Check2 with the turns Text4,
// Check3 with the wire Text5.
void Check1_Click(FormModel& form) { SizeBoxClick(form, "Check1", "Text3", "Check2", "Check3"); }
void Check2_Click(FormModel& form) { SizeBoxClick(form, "Check2", "Text4", "Check1", "Check3"); }
void Check3_Click(FormModel& form) { SizeBoxClick(form, "Check3", "Text5", "Check1", "Check2"); }

void Text1_KeyUp(FormModel& form, int key, int /*shift*/) {
  // Enter only moves the focus to the calculate button; it does not run the calculation.
  if (key == kEnterKey) form.SetFocus("Command1");
}

// A click on the coil photo shows the code layout help.
void Picture7_Click(FormModel& form) { form.ShowMessage(kHelpText, Icon::None); }

}  // namespace zub
