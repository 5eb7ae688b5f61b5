// Page 5, "电缆阻抗": a worksheet of five coaxial cable columns. Each column holds D (inner
// diameter of the outer conductor, mm), d (outer diameter of the inner conductor, mm), ε (relative
// dielectric constant) and Z0 (Ω); one button computes Z0 of every column, the other ε. Both use
// Z0 = 138.16 × log10(D / d) / √ε, with the constant exactly 138.16.
//
// D, d, ε and Z0 are held in singles; the quotient D / d, the logarithms, the root and the
// products inside one formula are carried in double. Each column is written before the next one
// is read, so a failure leaves the columns before it computed.
#include <array>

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

constexpr double kCableConstant = 138.16;
constexpr std::string_view kImpedancePattern = "###.###";
constexpr std::string_view kPermittivityPattern = "###0.###";

constexpr std::string_view kPage = "SSTab1:5";

// clang-format off
// One value cell of the worksheet: a borderless light cyan field over the table picture. Every
// cell holds a magnitude: a diameter, a dielectric constant or an impedance.
constexpr ControlSpec Cell(std::string_view name, int left, int top, int width,
                           std::string_view text) {
  return {.name = name, .kind = Kind::TextBox, .container = kPage, .left = left, .top = top,
          .width = width, .height = 255, .text = text, .font = kSong105, .back = kPaleCyan,
          .borderStyle = 0, .holds = Holds::Magnitude};
}

// Picture8 comes first: the window stacks later rows above earlier ones, and the fields must lie
// above the table they fill in.
const ControlSpec kControls[] = {
    {.name = "Picture8", .kind = Kind::PictureBox, .container = kPage, .left = 315, .top = 495,
     .width = 7755, .height = 3750, .picture = "cable-sheet", .description = "同轴电缆特性阻抗计算表与电缆结构图"},
    Cell("Text14", 2880, 1350, 960, "3.3"),
    Cell("Text15", 2880, 1665, 960, "0.5"),
    Cell("Text16", 2880, 1980, 960, "2.28"),
    Cell("Text17", 2880, 2295, 960, "74.987"),
    Cell("Text18", 3915, 1350, 960, "2.85"),
    Cell("Text19", 3915, 1665, 960, "0.5"),
    Cell("Text20", 3915, 1980, 960, "2.28"),
    Cell("Text21", 3915, 2295, 960, "69.162"),
    Cell("Text22", 4950, 1350, 915, "6.25"),
    Cell("Text23", 4950, 1665, 915, "1.8"),
    Cell("Text24", 4950, 1980, 915, "1.00059"),
    Cell("Text25", 4950, 2295, 915, "74.668"),
    Cell("Text26", 5940, 1350, 915, "2.95"),
    Cell("Text27", 5940, 1665, 915, "0.94"),
    Cell("Text28", 5940, 1980, 915, "0.837"),
    Cell("Text29", 5940, 2295, 915, "75.008"),
    Cell("Text30", 6930, 1350, 915, "1.2"),
    Cell("Text31", 6930, 1665, 915, "0.18"),
    Cell("Text32", 6930, 1980, 915, "2.28"),
    Cell("Text33", 6930, 2295, 915, "75.387"),
    {.name = "Command9", .kind = Kind::CommandButton, .container = kPage, .left = 1305,
     .top = 4500, .width = 2355, .height = 465, .caption = "计算电缆线阻抗Z0",
     .click = Command9_Click},
    {.name = "Command10", .kind = Kind::CommandButton, .container = kPage, .left = 4635,
     .top = 4500, .width = 2355, .height = 465, .caption = "计算材料介电常数ε",
     .click = Command10_Click},
};
// clang-format on

struct Column {
  std::string_view D;
  std::string_view d;
  std::string_view epsilon;
  std::string_view Z0;
};

constexpr std::array<Column, 5> kColumns{{
    {"Text14", "Text15", "Text16", "Text17"},
    {"Text18", "Text19", "Text20", "Text21"},
    {"Text22", "Text23", "Text24", "Text25"},
    {"Text26", "Text27", "Text28", "Text29"},
    {"Text30", "Text31", "Text32", "Text33"},
}};

// Runs one formula down the five columns: reads the column's D, d and known value, computes its
// result from D / d and the known value, and writes it before the next column is read.
template <class Formula>
void EveryColumn(FormModel& form, std::string_view Column::*known, std::string_view Column::*result,
                 std::string_view pattern, Formula formula) {
  Calculate(form, kInputErrorBox, [&] {
    for (const Column& column : kColumns) {
      const float D = ReadSingle(form, column.D);
      const float d = ReadSingle(form, column.d);
      const float value = ReadSingle(form, column.*known);
      const Num x = Num(D) / d;
      WriteResult(form, column.*result, formula(x, value), pattern);
    }
  });
}

}  // namespace

std::span<const ControlSpec> CablePageControls() { return kControls; }

void Command9_Click(FormModel& form) {
  EveryColumn(form, &Column::epsilon, &Column::Z0, kImpedancePattern, [](Num x, float epsilon) {
    return ToSingle((Log(x) * kCableConstant) / (Sqrt(epsilon) * Log(10)));
  });
}

void Command10_Click(FormModel& form) {
  EveryColumn(form, &Column::Z0, &Column::epsilon, kPermittivityPattern, [](Num x, float Z0) {
    const Num t = (Log(x) * kCableConstant) / (Z0 * Log(10));
    return ToSingle(t * t);
  });
}

}  // namespace zub
