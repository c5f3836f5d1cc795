// Writes the verification notes for engineers (docs/verification.md) from the
// table of worked beams: for each beam its inputs, the hand calculation of the
// key quantities written out, the worked value, Karvelo's value and the
// difference.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "calc/number_text.h"
#include "verification/worked_beams.h"

namespace {

using namespace karvelo;
using namespace karvelo::verification;

// Six significant digits; large values in full rather than with an exponent.
std::string G(double v) {
    char buf[64];
    if (std::fabs(v) >= 1e6 && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string Paren(double v) { return v < 0 ? "(" + G(v) + ")" : G(v); }

void HandCalculation(std::ostream& o, const TBaseRec& r, const TCalcValues& v) {
    const double h0 = r.h - r.as;
    o << "Hand calculation with the beam's values (6 significant digits):\n\n";
    o << "- h0 = h − as = " << G(r.h) << " − " << Paren(r.as) << " = " << G(h0) << " mm\n";
    o << "- Ate = 0.5·b·h + (bf − b)·hf = 0.5·" << G(r.b) << "·" << G(r.h) << " + (" << G(r.bf) << " − " << G(r.b)
      << ")·" << G(r.hf) << " = " << G(0.5 * r.b * r.h + (r.bf - r.b) * r.hf) << " mm²\n";
    const double sigmasi = 1e6 * r.Mi / (r.As * 0.87 * h0);
    o << "- σsi = 10⁶·Mi / (As·η·h0) = 10⁶·" << G(r.Mi) << " / (" << G(r.As) << "·0.87·" << G(h0)
      << ") = " << G(sigmasi) << " N/mm²\n";
    o << "- εi = (εci + εsi)·h/h0 − εci = (" << G(r.eci) << " + " << G(r.esi) << ")·" << G(r.h) << "/" << G(h0)
      << " − " << G(r.eci) << " = " << G((r.eci + r.esi) * r.h / h0 - r.eci) << "\n";
    o << "- Km = 1 − ncf·10⁵·Ecf·tcf/420000 = 1 − " << r.ncf << "·10⁵·" << G(r.Ecf) << "·" << G(r.tcf)
      << "/420000 = " << G(1 - r.ncf * 1e5 * r.Ecf * r.tcf / 420000) << "; εcfu = fcf/(Ecf·10⁵) = "
      << G(r.ecfu) << "; [εcf] = min(Km·εcfu, 2εcfu/3, 0.01) = " << G(r.ecfAllow) << "\n";
    o << "- ξcfb = 0.8·εcu/(εcu + [εcf] + εi) = 0.8·0.0033/(0.0033 + " << Paren(r.ecfAllow) << " + " << Paren(r.ei)
      << ") = " << G(0.8 * 0.0033 / (0.0033 + r.ecfAllow + r.ei)) << "\n";

    const FlexureResult& f = v.flexure;
    const double Mcf = r.M * 1e6 - r.fy1 * r.As1 * (r.h - r.as1) + r.fy * r.As * r.as;
    o << "- Mcf = M·10⁶ − fy'·As'·(h − as') + fy·As·as = " << G(r.M) << "·10⁶ − " << G(r.fy1) << "·" << G(r.As1)
      << "·(" << G(r.h) << " − " << G(r.as1) << ") + " << G(r.fy) << "·" << G(r.As) << "·" << G(r.as) << " = "
      << G(Mcf) << " N·mm\n";
    if (Mcf < 0) {
        o << "- Mcf < 0: no fibre is needed for bending, Acf = 0\n";
    } else {
        const double D = r.h * r.h - 2 * Mcf / r.fc / r.b;
        o << "- D = h² − 2·Mcf/fc/b = " << G(r.h) << "² − 2·" << G(Mcf) << "/" << G(r.fc) << "/" << G(r.b) << " = "
          << G(D) << " mm²\n";
        if (D < 0) {
            o << "- D < 0: the section is insufficient, Acf = −1\n";
        } else {
            const double x = r.h - std::sqrt(D);
            o << "- x = h − √D = " << G(r.h) << " − √" << G(D) << " = " << G(x) << " mm\n";
            o << "- xLimit = " << (f.xLimit == 0.8 * r.xib * h0 ? "0.8·" : "") << "ξb·h0 = " << G(f.xLimit)
              << " mm; 2as' = " << G(2 * r.as1) << " mm; ξcfb·h = " << G(r.xicfb * r.h) << " mm\n";
            if (f.path == FlexurePath::DepthAboveLimit) {
                o << "- x > xLimit: the section is insufficient, Acf = −1\n";
            } else if (f.path == FlexurePath::Case1) {
                o << "- x < 2as': case 1, εcf = [εcf] = " << G(r.ecfAllow) << "; Acf = (M·10⁶ − fy·As·(h0 − as')) / "
                  << "(10⁵·Ecf·εcf·(h − as')) = (" << G(r.M) << "·10⁶ − " << G(r.fy) << "·" << G(r.As) << "·("
                  << G(h0) << " − " << G(r.as1) << ")) / (10⁵·" << G(r.Ecf) << "·" << G(r.ecfAllow) << "·("
                  << G(r.h) << " − " << G(r.as1) << ")) = "
                  << G((r.M * 1e6 - r.fy * r.As * (h0 - r.as1)) / (1e5 * r.Ecf * r.ecfAllow * (r.h - r.as1)))
                  << " mm²\n";
            } else if (f.path == FlexurePath::Case2) {
                o << "- 2as' ≤ x < ξcfb·h: case 2, εcf = [εcf] = " << G(r.ecfAllow)
                  << "; Acf = (M·10⁶ − fy·As·(h0 − 0.5·ξcfb·h)) / (10⁵·Ecf·εcf·h·(1 − 0.5·ξcfb)) = "
                  << G((r.M * 1e6 - r.fy * r.As * (h0 - 0.5 * r.xicfb * r.h)) /
                       (1e5 * r.Ecf * r.ecfAllow * r.h * (1 - 0.5 * r.xicfb)))
                  << " mm²\n";
            } else {
                const double ecf = 0.8 * 0.0033 * r.h / x - 0.0033 - r.ei;
                o << "- x ≥ 2as' and x ≥ ξcfb·h: case 3, εcf = 0.8·εcu·h/x − εcu − εi = 0.8·0.0033·" << G(r.h) << "/"
                  << G(x) << " − 0.0033 − " << Paren(r.ei) << " = " << G(ecf) << "\n";
                o << "- Acf = (fc·b·x − fy·As + fy'·As') / (10⁵·Ecf·εcf) = (" << G(r.fc) << "·" << G(r.b) << "·"
                  << G(x) << " − " << G(r.fy) << "·" << G(r.As) << " + 0) / (10⁵·" << G(r.Ecf) << "·" << G(ecf)
                  << ") = " << G((r.fc * r.b * x - r.fy * r.As) / (1e5 * r.Ecf * ecf)) << " mm²\n";
            }
        }
    }
    if (f.AcfSteel != 0) {
        const double need = r.Ms * 1e6 / (r.fyk * 0.87 * h0);
        o << "- AcfSteel = (Ms·10⁶/(fyk·η·h0) − As)·Es·h0/(Ecf·h) = (" << G(need) << " − " << G(r.As) << ")·"
          << G(r.Es) << "·" << G(h0) << "/(" << G(r.Ecf) << "·" << G(r.h) << ") = "
          << G((need - r.As) * r.Es * h0 / (r.Ecf * r.h)) << " mm²"
          << (r.Acf == f.AcfSteel ? ": it governs" : ": no raise") << "\n";
    }
    if (r.Acf >= 0)
        o << "- bcf = Acf/(ncf·tcf) = " << G(r.Acf) << "/(" << r.ncf << "·" << G(r.tcf) << ") = "
          << G(r.Acf / (r.ncf * r.tcf)) << " mm\n";
    if (f.x0 != 0) {
        o << "- x0 = max(fy·As/(fcm·b), 2as') = " << G(f.x0) << " mm against ξb·h0 = " << G(r.xib * h0) << " mm";
        if (f.Mu0 != 0) {
            const double Mu0 = r.fcm * r.b * f.x0 * (h0 - 0.5 * f.x0);
            o << "; Mu0 = fcm·b·x0·(h0 − 0.5·x0) = " << G(r.fcm) << "·" << G(r.b) << "·" << G(f.x0) << "·("
              << G(h0) << " − 0.5·" << G(f.x0) << ") = " << G(Mu0) << " N·mm; 1.4·Mu0 = " << G(1.4e-6 * Mu0)
              << " kN·m " << (1.4e-6 * Mu0 < r.M ? "<" : "≥") << " M = " << G(r.M) << " kN·m";
        }
        o << "\n";
    }
    if (r.Acf > 0)
        o << "- Ld = 10⁵·Ecf·εcf·Acf/(τcf·bcf) = 10⁵·" << G(r.Ecf) << "·" << G(r.ecf) << "·" << G(r.Acf) << "/(0.5·"
          << G(r.bcf) << ") = " << G(1e5 * r.Ecf * r.ecf * r.Acf / (0.5 * r.bcf)) << " mm\n";
    const double ecfv = (0.24 * r.lambda + 0.4) * r.ecfu / 3;
    const double Vbcf1 = 0.001 * r.phi * 2 * r.ncf * r.tcf * ecfv * 1e5 * r.Ecf * r.hcf;
    const double Vbrc = (0.07 * r.fc * r.b * h0 + 0.0015 * r.fyv * r.Asv * h0) * 0.001;
    o << "- εcfv = (0.24·λ + 0.4)·εcfu/3 = (0.24·" << G(r.lambda) << " + 0.4)·" << G(r.ecfu) << "/3 = " << G(ecfv)
      << "\n";
    o << "- Vbcf at a strip ratio of 1 = 0.001·φ·2·ncf·tcf·εcfv·10⁵·Ecf·hcf = 0.001·" << G(r.phi) << "·2·" << r.ncf
      << "·" << G(r.tcf) << "·" << G(ecfv) << "·10⁵·" << G(r.Ecf) << "·" << G(r.hcf) << " = " << G(Vbcf1) << " kN\n";
    o << "- Vbrc = (0.07·fc·b·h0 + 0.0015·fyv·Asv·h0)·0.001 = (0.07·" << G(r.fc) << "·" << G(r.b) << "·" << G(h0)
      << " + 0.0015·" << G(r.fyv) << "·" << G(r.Asv) << "·" << G(h0) << ")·0.001 = " << G(Vbrc) << " kN\n";
    if (r.V > Vbrc)
        o << "- Wscf = (V − Vbrc)/Vbcf = (" << G(r.V) << " − " << G(Vbrc) << ")/" << G(Vbcf1) << " = "
          << G((r.V - Vbrc) / Vbcf1) << "\n";
    else
        o << "- V = " << G(r.V) << " kN ≤ Vbrc: Wscf = 0, Vbcf = 0\n";
}

std::string Difference(double actual, const std::string& expected) {
    const double d = actual - std::strtod(expected.c_str(), nullptr);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2g", d);
    return d == 0 ? "0" : buf;
}

std::string Karvelo(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

void Completed(std::ostream& o, const WorkedBeam& beam) {
    TBaseRec rec;
    TCalcValues v;
    Calculate(rec, InputOf(beam), v);  // the table's beams complete; the tests hold that
    o << "Road: " << PathName(v.flexure.path) << ". Result text: \"" << v.flexure.ResultText << "\"";
    if (!beam.resultText.empty()) o << " (worked: \"" << beam.resultText << "\")";
    o << ".\n\n";
    HandCalculation(o, rec, v);
    o << "\n| quantity | worked value | Karvelo | difference | agrees |\n|---|---|---|---|---|\n";
    for (const Expected& e : beam.expected) {
        const double actual = QuantityValue(rec, v, e.quantity).value_or(NAN);
        o << "| " << e.quantity << " | " << e.value << " | " << Karvelo(actual) << " | " << Difference(actual, e.value)
          << " | " << (AgreesToDigits(actual, e.value) ? "yes" : "**no**") << " |\n";
    }
}

void Stopped(std::ostream& o, const WorkedBeam& beam) {
    TBaseRec rec;
    TCalcValues v;
    std::string got = "completes";
    try {
        Calculate(rec, InputOf(beam), v);
    } catch (const CalcError& e) {
        got = e.what();
    }
    o << "Expected: the calculation stops with " << ErrorKindName(beam.error) << " in " << beam.errorQuantity
      << "; nothing after that step runs, no result text and no report.\n\n";
    o << "Karvelo: " << got << ".\n";
}

}  // namespace

int main() {
    std::ostringstream o;
    o << "# Karvelo verification notes\n\n"
      << "Each beam below is the default beam of the window (\"XX工程 J-1\": b 500, h 550, bf' 200 × 100, bf 0 × 0,\n"
      << "as 35, As 3437, C30, main bars Ⅱ级, stirrups Ⅰ级 with Asv 1570, sheet 200 g/m² in one layer, M 515, Mi 100,\n"
      << "Ms 380, V 406, U-shaped wrap, λ 3.0, hcf 400, all three options ticked) with the changes listed, calculated\n"
      << "on a fresh record. The worked values were calculated by hand to the digits shown; \"agrees\" means that\n"
      << "Karvelo's value reads as the worked value to those digits (within half a unit of the last digit).\n\n"
      << "These notes are generated by `make-verification` from the same table that the test suite checks\n"
      << "(`verification/worked_beams.cpp`); a test fails when they are out of date.\n\n";
    for (const WorkedBeam& beam : WorkedBeams()) {
        o << "## " << beam.id << " — " << beam.title << "\n\nChanges: " << beam.changes << ".\n\n";
        if (beam.error == ErrorKind::None)
            Completed(o, beam);
        else
            Stopped(o, beam);
        o << "\n";
    }
    std::cout << o.str();
    return 0;
}
