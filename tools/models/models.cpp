// The model-limits page: runs each calculator page through the form model, as a user would, next
// to independent reference formulas (references.h) over fixed grids, and writes the tables of
// docs/models.md.
//
//   models                   print every table, each between its markers
//   models --update FILE     replace the tables between the markers of FILE
//   models --check FILE      exit 1 when a table of FILE differs from a fresh run
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/headless.h"
#include "references.h"

namespace zub::models {
namespace {

// ---- Text helpers -----------------------------------------------------------------------------

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  // "-0.00" reads as 0.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string Signed(double v, int decimals) {
  std::string s = Fixed(v, decimals);
  return s[0] == '-' || s.find_first_not_of("0.") == std::string::npos ? s : "+" + s;
}

// A number as typed into a field.
std::string Typed(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// The number at the start of a result text ("6.55nH", "1,234.5", ".51", "3.01 dB").
double Parsed(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c == ',') continue;
    if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E') {
      digits += c;
    } else {
      break;
    }
  }
  return std::strtod(digits.c_str(), nullptr);
}

double Percent(double value, double reference) { return (value / reference - 1) * 100; }

class Table {
 public:
  explicit Table(std::vector<std::string> header) : header_(std::move(header)) {}
  void Row(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
  std::string Markdown() const {
    std::string out = Line(header_);
    out += "|";
    for (size_t i = 0; i < header_.size(); ++i) out += i == 0 ? "---|" : "--:|";
    out += "\n";
    for (const auto& r : rows_) out += Line(r);
    return out;
  }

 private:
  static std::string Line(const std::vector<std::string>& cells) {
    std::string out = "|";
    for (const auto& c : cells) out += " " + c + " |";
    return out + "\n";
  }
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
};

// ---- The window, driven as a user drives it --------------------------------------------------

class Window {
 public:
  // Types the fields, clicks the button and returns the texts of the result fields, or nothing
  // when the click showed a message box.
  std::optional<std::vector<std::string>> Run(
      const std::vector<std::pair<const char*, std::string>>& inputs, const char* button,
      const std::vector<const char*>& results) {
    for (const auto& [name, text] : inputs) form_.UserSetText(name, text);
    const std::size_t before = window_.host.messages.size();
    form_.UserClick(button);
    if (window_.host.messages.size() != before) return std::nullopt;
    std::vector<std::string> texts;
    for (const char* r : results) texts.push_back(form_.Text(r));
    return texts;
  }
  void Click(const char* name) { form_.UserClick(name); }

 private:
  HeadlessWindow window_;
  FormModel& form_ = window_.form;
};

// ---- Attenuator pads ---------------------------------------------------------------------------

const char* OptionOf(PadType type) {
  return type == PadType::T ? "Option7" : type == PadType::Pi ? "Option8" : "Option9";
}
const char* NameOf(PadType type) {
  return type == PadType::T ? "T" : type == PadType::Pi ? "Π" : "bridged T";
}

std::optional<Pad> PageDesign(PadType type, double zi, double zo, double a,
                              std::vector<std::string>* texts = nullptr) {
  Window w;
  w.Click(OptionOf(type));
  auto r = w.Run({{"Text8", Typed(zi)}, {"Text9", Typed(zo)}, {"Text10", Typed(a)}}, "Command7",
                 {"Text11", "Text12", "Text13"});
  if (!r) return std::nullopt;
  if (texts) *texts = *r;
  return Pad{Parsed((*r)[0]), Parsed((*r)[1]), Parsed((*r)[2])};
}

Pad ExactPad(PadType type, double zi, double zo, double a) {
  return type == PadType::T    ? ExactTPad(zi, zo, a)
         : type == PadType::Pi ? ExactPiPad(zi, zo, a)
                               : ExactBridgedTPad(zo, a);
}

struct PadRow {
  PadType type;
  double zi, zo;
};
const PadRow kPadRows[] = {{PadType::T, 75, 75},        {PadType::T, 50, 50},
                           {PadType::T, 50, 75},        {PadType::T, 75, 50},
                           {PadType::Pi, 75, 75},       {PadType::Pi, 50, 50},
                           {PadType::Pi, 50, 75},       {PadType::Pi, 75, 50},
                           {PadType::BridgedT, 75, 75}, {PadType::BridgedT, 50, 50}};
const double kPadLosses[] = {1, 3, 6, 10, 20, 40};

std::vector<std::string> PadHeader(const char* first) {
  std::vector<std::string> h = {first, "Zi / Zo (Ω)"};
  for (double a : kPadLosses) h.push_back(Fixed(a, 0) + " dB");
  return h;
}

std::string PadRowLabel(const PadRow& r) { return Fixed(r.zi, 0) + " / " + Fixed(r.zo, 0); }

bool BelowMinimumLoss(const PadRow& r, double a) {
  return r.zi != r.zo && a < MinimumLossDb(r.zi, r.zo);
}

std::string PadsDesign() {
  Table t(PadHeader("Pad"));
  for (const PadRow& r : kPadRows) {
    std::vector<std::string> row = {NameOf(r.type), PadRowLabel(r)};
    for (double a : kPadLosses) {
      if (BelowMinimumLoss(r, a)) {
        row.push_back("no pad");
        continue;
      }
      const Pad page = *PageDesign(r.type, r.zi, r.zo, a);
      const Pad exact = ExactPad(r.type, r.zi, r.zo, a);
      const double dev =
          std::max({std::abs(Percent(page.r1, exact.r1)), std::abs(Percent(page.r2, exact.r2)),
                    std::abs(Percent(page.r3, exact.r3))});
      row.push_back(Fixed(dev, 3));
    }
    t.Row(row);
  }
  return t.Markdown();
}

std::string PadsLoss() {
  std::vector<std::string> header = PadHeader("Pad");
  header.push_back("worst input return loss (dB)");
  Table t(header);
  for (const PadRow& r : kPadRows) {
    std::vector<std::string> row = {NameOf(r.type), PadRowLabel(r)};
    double worst = 0;
    for (double a : kPadLosses) {
      if (BelowMinimumLoss(r, a)) {
        row.push_back("no pad");
        continue;
      }
      const Pad page = *PageDesign(r.type, r.zi, r.zo, a);
      const PadResponse s = SolvePad(r.type, page, r.zi, r.zo);
      worst = std::max(worst, std::abs((s.zin - r.zi) / (s.zin + r.zi)));
      row.push_back(Signed(s.lossDb - a, 3));
    }
    row.push_back(Fixed(-20 * std::log10(worst), 0));
    t.Row(row);
  }
  return t.Markdown();
}

std::string PadsAnalysis() {
  Table t(PadHeader("Pad"));
  const PadRow rows[] = {{PadType::T, 75, 75},
                         {PadType::Pi, 75, 75},
                         {PadType::T, 50, 75},
                         {PadType::BridgedT, 75, 75}};
  for (const PadRow& r : rows) {
    std::vector<std::string> row = {NameOf(r.type), PadRowLabel(r)};
    for (double a : kPadLosses) {
      if (BelowMinimumLoss(r, a)) {
        row.push_back("no pad");
        continue;
      }
      const Pad exact = ExactPad(r.type, r.zi, r.zo, a);
      Window w;
      w.Click(OptionOf(r.type));
      auto texts = w.Run({{"Text11", Fixed(exact.r1, 6)},
                          {"Text12", Fixed(exact.r2, 6)},
                          {"Text13", Fixed(exact.r3, 6)}},
                         "Command8", {"Text10"});
      row.push_back(texts ? (*texts)[0] : "box");
    }
    t.Row(row);
  }
  return t.Markdown();
}

// A pad as the page shows it: its three resistors, or "box" when the page refuses the pad.
std::string PageResistors(PadType type, double zi, double zo, double a) {
  std::vector<std::string> texts;
  if (!PageDesign(type, zi, zo, a, &texts)) return "box";
  return texts[0] + ", " + texts[1] + ", " + texts[2];
}

std::string PadsMinimumLoss() {
  Table t({"Zi / Zo (Ω)", "minimum loss (dB)", "A that gives R1 = 0 on the page (dB)",
           "T pad at that A: R1, R2, R3", "T pad at 3 dB", "Π pad at 3 dB"});
  const std::pair<double, double> pairs[] = {{50, 75}, {75, 50}, {50, 100}, {75, 300}};
  for (auto [zi, zo] : pairs) {
    const double lmin = MinimumLossDb(zi, zo);
    const std::string aZero = Fixed(lmin * std::log(10.0) / 20 / 0.115, 4);
    t.Row({Fixed(zi, 0) + " / " + Fixed(zo, 0), Fixed(lmin, 4), aZero,
           PageResistors(PadType::T, zi, zo, Parsed(aZero)), PageResistors(PadType::T, zi, zo, 3),
           PageResistors(PadType::Pi, zi, zo, 3)});
  }
  return t.Markdown();
}

// ---- Coaxial cable -----------------------------------------------------------------------------

std::string Coax() {
  Table t({"D (mm)", "d (mm)", "ε", "page Z0 (Ω)", "exact Z0 (Ω)", "Z0 deviation (%)",
           "page ε from the exact Z0", "ε deviation (%)"});
  const double cases[][3] = {{3.3, 0.5, 2.28},  {2.85, 0.5, 2.28}, {6.25, 1.8, 1.00059},
                             {2.95, 0.94, 1.5}, {1.2, 0.18, 2.28}, {7.0, 3.04, 1.0},
                             {4.6, 1.0, 1.3},   {11.5, 2.7, 1.25}};
  for (const auto& c : cases) {
    Window w;
    auto z = w.Run({{"Text14", Typed(c[0])}, {"Text15", Typed(c[1])}, {"Text16", Typed(c[2])}},
                   "Command9", {"Text17"});
    const double exact = CoaxZ0(c[0], c[1], c[2]);
    auto e = w.Run({{"Text17", Fixed(exact, 6)}}, "Command10", {"Text16"});
    t.Row({Typed(c[0]), Typed(c[1]), Typed(c[2]), (*z)[0], Fixed(exact, 3),
           Signed(Percent(Parsed((*z)[0]), exact), 3), (*e)[0],
           Signed(Percent(Parsed((*e)[0]), c[2]), 2)});
  }
  return t.Markdown();
}

// ---- Microstrip --------------------------------------------------------------------------------

constexpr double kBoardH = 1.6;
constexpr double kCopperT = 0.035;
const double kPermittivities[] = {2.2, 3.0, 3.55, 4.6, 6.15, 10.2};
const double kWidthRatios[] = {0.1, 0.2, 0.3, 0.5, 0.7, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0};

std::optional<double> PageZ0(double w, double h, double t, double er) {
  Window win;
  auto r = win.Run(
      {{"Text62", Typed(w)}, {"Text63", Typed(h)}, {"Text64", Typed(t)}, {"Text65", Typed(er)}},
      "Command16", {"Text66"});
  if (!r) return std::nullopt;
  return Parsed((*r)[0]);
}

double PageZ0Deviation(double u, double er) {
  const double page = *PageZ0(u * kBoardH, kBoardH, kCopperT, er);
  return Percent(page, HammerstadJensen(u * kBoardH, kBoardH, kCopperT, er).z0);
}

std::vector<std::string> PermittivityHeader(const char* first) {
  std::vector<std::string> h = {first};
  for (double er : kPermittivities) h.push_back("εr " + Typed(er));
  return h;
}

std::string MicrostripZ0() {
  Table t(PermittivityHeader("W/H"));
  for (double u : kWidthRatios) {
    std::vector<std::string> row = {Typed(u)};
    for (double er : kPermittivities) row.push_back(Signed(PageZ0Deviation(u, er), 1));
    t.Row(row);
  }
  // Where the page stays within ±5 %, scanning W/H from 0.1 to 6 in steps of 0.01, and its
  // largest deviation for W/H up to 2.
  std::vector<std::string> within = {"W/H within ±5 %"};
  std::vector<std::string> worst = {"largest for W/H ≤ 2"};
  for (double er : kPermittivities) {
    std::string ranges;
    int start = -1;
    for (int i = 10; i <= 601; ++i) {
      const bool in = i <= 600 && std::abs(PageZ0Deviation(i / 100.0, er)) <= 5;
      if (in && start < 0) start = i;
      if (!in && start >= 0) {
        ranges += (ranges.empty() ? "" : ", ") + Fixed(start / 100.0, 2) + "–" +
                  Fixed((i - 1) / 100.0, 2);
        start = -1;
      }
    }
    within.push_back(ranges);
    double largest = 0;
    for (int i = 10; i <= 200; ++i) {
      const double dev = PageZ0Deviation(i / 100.0, er);
      if (std::abs(dev) > std::abs(largest)) largest = dev;
    }
    worst.push_back(Signed(largest, 1));
  }
  t.Row(within);
  t.Row(worst);
  return t.Markdown();
}

std::string MicrostripDelay() {
  Table t({"εr", "page delay (ns/mm)", "page εeff = 0.457 εr + 0.67", "HJ εeff at W/H 0.2", "W/H 1",
           "W/H 2", "W/H 5", "delay deviation (%)"});
  for (double er : kPermittivities) {
    Window w;
    auto r = w.Run({{"Text65", Typed(er)}}, "Command16", {"Text67"});
    const double model = 0.457 * er + 0.67;
    std::vector<std::string> row = {Typed(er), (*r)[0], Fixed(model, 3)};
    double lo = 1e9, hi = -1e9;
    for (double u : {0.2, 1.0, 2.0, 5.0}) {
      const double eeff = HammerstadJensen(u * kBoardH, kBoardH, kCopperT, er).eeff;
      row.push_back(Fixed(eeff, 3));
      const double dev = (std::sqrt(model / eeff) - 1) * 100;
      lo = std::min(lo, dev);
      hi = std::max(hi, dev);
    }
    row.push_back(Signed(hi, 1) + " … " + Signed(lo, 1));
    t.Row(row);
  }
  return t.Markdown();
}

// The width that gives z0, by bisection on a falling impedance.
double WidthFor(double z0, const std::function<double(double)>& impedance) {
  double lo = 0.01, hi = 40;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (impedance(mid) > z0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

std::string MicrostripWidth() {
  Table t({"Z0 (Ω)", "εr", "page W (mm)", "HJ W (mm)", "page W / HJ W − 1 (%)", "HJ W/H"});
  for (double z0 : {50.0, 75.0}) {
    for (double er : kPermittivities) {
      const double page = WidthFor(z0, [&](double w) {
        auto z = PageZ0(w, kBoardH, kCopperT, er);
        return z ? *z : -1.0;
      });
      const double hj =
          WidthFor(z0, [&](double w) { return HammerstadJensen(w, kBoardH, kCopperT, er).z0; });
      t.Row({Fixed(z0, 0), Typed(er), Fixed(page, 2), Fixed(hj, 2), Signed(Percent(page, hj), 1),
             Fixed(hj / kBoardH, 2)});
    }
  }
  return t.Markdown();
}

// ---- Straight wire -----------------------------------------------------------------------------

std::string Wire() {
  Table t({"l/d", "l (mm)", "page (nH)", "Rosa, low frequency", "GMD filament, low frequency",
           "surface current (high frequency)", "page vs GMD LF (%)", "page vs HF (%)"});
  constexpr double d = 0.5;
  for (double ratio : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 1000.0}) {
    const double l = ratio * d;
    Window w;
    auto r = w.Run({{"Text72", Typed(l)}, {"Text71", Typed(d)}}, "Command17", {"Text73"});
    const double gmd = WireGmdLowFrequency(l, d), hf = WireHighFrequency(l, d);
    t.Row({Typed(ratio), Typed(l), r ? (*r)[0] : "box", Fixed(WireRosaLowFrequency(l, d), 3),
           Fixed(gmd, 3), Fixed(hf, 3), r ? Signed(Percent(Parsed((*r)[0]), gmd), 1) : "—",
           r ? Signed(Percent(Parsed((*r)[0]), hf), 1) : "—"});
  }
  return t.Markdown();
}

// ---- Air-core coil -----------------------------------------------------------------------------

std::string CoilCode(double D, double N, double d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d%d%03d", static_cast<int>(std::lround(D * 10)),
                static_cast<int>(std::lround(N * 10)), static_cast<int>(std::lround(d * 100)));
  return buf;
}

double PageCoil(double D, double N, double d) {
  Window w;
  return Parsed((*w.Run({{"Text1", CoilCode(D, N, d)}}, "Command1", {"Text2"}))[0]);
}

// A close-wound coil of N turns of wire d on a former of diameter D.
double CoilReference(double D, double N, double d) { return CoilNagaokaRosa(D + d, N, d, d); }

const double kCoilDiameters[] = {2.5, 3.0, 4.0, 5.0};
const double kCoilWires[] = {0.3, 0.5, 0.8};
const double kCoilTurns[] = {1.5, 2.5, 3.5, 5.5, 9.5, 15.5};

std::string CoilGrid() {
  std::vector<std::string> h = {"D (mm)", "d (mm)"};
  for (double n : kCoilTurns) h.push_back("N " + Typed(n));
  Table t(h);
  double lo = 1e9, hi = -1e9, subLo = 1e9, subHi = -1e9;
  for (double D : kCoilDiameters) {
    for (double d : kCoilWires) {
      std::vector<std::string> row = {Typed(D), Typed(d)};
      for (double n : kCoilTurns) {
        const double dev = Percent(PageCoil(D, n, d), CoilReference(D, n, d));
        row.push_back(Signed(dev, 1));
        lo = std::min(lo, dev);
        hi = std::max(hi, dev);
        if (D <= 4 && n >= 3.5 && d <= 0.5) {
          subLo = std::min(subLo, dev);
          subHi = std::max(subHi, dev);
        }
      }
      t.Row(row);
    }
  }
  return t.Markdown() + "\nWhole grid: " + Signed(lo, 1) + " % to " + Signed(hi, 1) +
         " %. D 2.5–4 mm, N ≥ 3.5, d ≤ 0.5 mm: " + Signed(subLo, 1) + " % to " + Signed(subHi, 1) +
         " %.\n";
}

std::string CoilExamples() {
  Table t({"type number", "page (nH)", "Wheeler, mean diameter, N turns (nH)", "Nagaoka–Rosa (nH)",
           "page vs Nagaoka–Rosa (%)"});
  const double coils[][3] = {{3.0, 12.5, 0.4}, {3.0, 5.5, 0.4}, {2.5, 3.5, 0.5},
                             {5.0, 1.5, 0.8},  {4.0, 9.5, 0.3}, {5.0, 15.5, 0.8}};
  for (const auto& c : coils) {
    const double page = PageCoil(c[0], c[1], c[2]);
    const double ref = CoilReference(c[0], c[1], c[2]);
    t.Row({CoilCode(c[0], c[1], c[2]), Fixed(page, 2),
           Fixed(CoilWheeler(c[0] + c[2], c[1], c[1] * c[2]), 2), Fixed(ref, 2),
           Signed(Percent(page, ref), 1)});
  }
  return t.Markdown();
}

// ---- Taps and splitters ------------------------------------------------------------------------

std::string Splitter() {
  Table t({"ways n", "page ideal", "10·log10 n (dB)", "page actual", "page excess (dB)",
           "2-way tree, 0.5 dB a stage", "2-way tree, 1.0 dB a stage"});
  for (int n : {2, 3, 4, 6, 8, 12, 16, 32}) {
    Window w;
    auto r = w.Run({{"Text34", Typed(n)}}, "Command11", {"Text35", "Text36"});
    const double ideal = 10 * std::log10(static_cast<double>(n));
    const bool power2 = (n & (n - 1)) == 0;
    const double stages = std::log2(static_cast<double>(n));
    t.Row({std::to_string(n), (*r)[0], Fixed(ideal, 4), (*r)[1],
           Fixed(Parsed((*r)[1]) - Parsed((*r)[0]), 2),
           power2 ? Fixed(ideal + 0.5 * stages, 2) : "—",
           power2 ? Fixed(ideal + 1.0 * stages, 2) : "—"});
  }
  return t.Markdown();
}

std::string Coupler() {
  Table t({"tap loss T (dB)", "page B1", "page B2", "10·log10(B1·B2) (dB)", "page insertion loss",
           "lossless −10·log10(1 − 10^(−T/10)) (dB)"});
  for (double tap : {6.0, 8.0, 10.0, 12.0, 16.0, 20.0}) {
    Window w;
    auto r = w.Run({{"Text42", Typed(tap)}}, "Command13", {"Text43", "Text44", "Text45"});
    t.Row({Typed(tap), (*r)[0], (*r)[1],
           Fixed(10 * std::log10(Parsed((*r)[0]) * Parsed((*r)[1])), 3), (*r)[2],
           Fixed(-10 * std::log10(1 - std::pow(10.0, -tap / 10)), 3)});
  }
  return t.Markdown();
}

// ---- Equaliser ---------------------------------------------------------------------------------

constexpr double kR0 = 75;

Equaliser PageEqualiser(double a, double fr, double fb) {
  Window w;
  auto r = *w.Run({{"Text48", Typed(a)}, {"Text49", Typed(fr)}, {"Text50", Typed(fb)}}, "Command14",
                  {"Text51", "Text54", "Text52", "Text55", "Text53", "Text56"});
  return {Parsed(r[0]), Parsed(r[1]), Parsed(r[2]), Parsed(r[3]), Parsed(r[4]), Parsed(r[5])};
}

// The worst |Γ| over 5 to 2000 MHz, 481 points evenly spaced in log f.
double WorstGamma(const std::function<double(double)>& gamma) {
  double worst = 0;
  for (int i = 0; i <= 480; ++i) worst = std::max(worst, gamma(5 * std::pow(400.0, i / 480.0)));
  return worst;
}

std::string EqualiserTable() {
  Table t({"A (dB)", "Fr (MHz)", "Fb (MHz)", "loss at Fr", "loss at Fb (page)",
           "loss at Fb (exact design)", "loss at 5 MHz", "worst \\|Γ\\| 5–2000 MHz",
           "worst return loss (dB)"});
  const double pairs[][2] = {{860, 790}, {860, 600}, {860, 430},
                             {450, 600}, {450, 855}, {450, 1125}};
  for (const auto& p : pairs) {
    for (double a : {3.0, 10.0, 20.0}) {
      const Equaliser page = PageEqualiser(a, p[0], p[1]);
      const Equaliser exact = ExactEqualiser(a, p[0], p[1], kR0);
      const double worst = WorstGamma([&](double f) { return SolveEqualiser(page, f, kR0).gamma; });
      t.Row({Typed(a), Typed(p[0]), Typed(p[1]), Fixed(SolveEqualiser(page, p[0], kR0).lossDb, 2),
             Fixed(SolveEqualiser(page, p[1], kR0).lossDb, 2),
             Fixed(SolveEqualiser(exact, p[1], kR0).lossDb, 2),
             Fixed(SolveEqualiser(page, 5, kR0).lossDb, 2), Fixed(worst, 3),
             Fixed(-20 * std::log10(worst), 1)});
    }
  }
  return t.Markdown();
}

// ---- L-match -----------------------------------------------------------------------------------

std::string LMatchTable() {
  Table t({"Zlo / Zhi (Ω)", "page L (nH)", "page C (pF)", "exact L (nH)", "exact C (pF)",
           "\\|Γ\\| at Fc, C across Zhi", "return loss (dB)", "matched at f / Fc", "√(1 − Zlo/Zhi)",
           "\\|Γ\\| at Fc, C across Zlo"});
  constexpr double fc = 100;
  const std::pair<double, double> pairs[] = {{50, 75},  {75, 100}, {50, 100},
                                             {75, 150}, {75, 200}, {75, 300}};
  for (auto [lo, hi] : pairs) {
    Window w;
    auto r = *w.Run({{"Text58", Typed(hi)}, {"Text57", Typed(lo)}, {"Text61", Typed(fc)}},
                    "Command15", {"Text60", "Text59"});
    const LMatch page{Parsed(r[0]), Parsed(r[1])};
    const LMatch exact = ExactLMatch(lo, hi, fc);
    const double g = SolveLMatch(page, lo, hi, fc).gamma;
    double best = 1, bestF = 0;
    for (int i = 0; i <= 20000; ++i) {
      const double f = fc * i / 20000.0 * 1.5 + 0.001;
      const double gi = SolveLMatch(page, lo, hi, f).gamma;
      if (gi < best) {
        best = gi;
        bestF = f;
      }
    }
    t.Row({Fixed(lo, 0) + " / " + Fixed(hi, 0), r[0], r[1], Fixed(exact.l, 2), Fixed(exact.c, 2),
           Fixed(g, 3), Fixed(-20 * std::log10(g), 1), Fixed(bestF / fc, 3),
           Fixed(std::sqrt(1 - lo / hi), 3), Fixed(SolveLMatch(page, hi, lo, fc).gamma, 3)});
  }
  return t.Markdown();
}

// ---- The page ----------------------------------------------------------------------------------

const std::pair<const char*, std::string (*)()> kTables[] = {
    {"pads-design", PadsDesign},
    {"pads-loss", PadsLoss},
    {"pads-analysis", PadsAnalysis},
    {"pads-minimum-loss", PadsMinimumLoss},
    {"coax", Coax},
    {"microstrip-z0", MicrostripZ0},
    {"microstrip-delay", MicrostripDelay},
    {"microstrip-width", MicrostripWidth},
    {"wire", Wire},
    {"coil-grid", CoilGrid},
    {"coil-examples", CoilExamples},
    {"splitter", Splitter},
    {"coupler", Coupler},
    {"equaliser", EqualiserTable},
    {"lmatch", LMatchTable},
};

std::string Begin(const std::string& name) { return "<!-- models:" + name + " -->\n"; }
std::string End(const std::string& name) { return "<!-- /models:" + name + " -->\n"; }

// Replaces every table between its markers; reports the names of the tables that changed.
std::string Replace(const std::string& doc, const std::map<std::string, std::string>& tables,
                    std::vector<std::string>& changed, std::vector<std::string>& missing) {
  std::string out = doc;
  for (const auto& [name, body] : tables) {
    const size_t b = out.find(Begin(name));
    const size_t e = out.find(End(name));
    if (b == std::string::npos || e == std::string::npos || e < b) {
      missing.push_back(name);
      continue;
    }
    const size_t start = b + Begin(name).size();
    if (out.compare(start, e - start, body) != 0) changed.push_back(name);
    out.replace(start, e - start, body);
  }
  return out;
}

int Main(int argc, char** argv) {
  std::map<std::string, std::string> tables;
  for (const auto& [name, make] : kTables) tables[name] = make();
  if (argc == 1) {
    for (const auto& [name, make] : kTables) {
      std::cout << Begin(name) << tables[name] << End(name) << "\n";
    }
    return 0;
  }
  const std::string mode = argv[1];
  if (argc != 3 || (mode != "--update" && mode != "--check")) {
    std::cerr << "usage: models [--update FILE | --check FILE]\n";
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 2;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::vector<std::string> changed, missing;
  const std::string updated = Replace(buffer.str(), tables, changed, missing);
  for (const auto& m : missing) std::cerr << "no markers for table " << m << "\n";
  if (mode == "--check") {
    for (const auto& c : changed) std::cerr << "table " << c << " differs from a fresh run\n";
    return changed.empty() && missing.empty() ? 0 : 1;
  }
  std::ofstream(argv[2], std::ios::binary) << updated;
  for (const auto& c : changed) std::cerr << "updated " << c << "\n";
  return missing.empty() ? 0 : 1;
}

}  // namespace
}  // namespace zub::models

int main(int argc, char** argv) { return zub::models::Main(argc, argv); }
