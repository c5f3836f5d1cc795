// The 14 report lines. Every segment of lines 2 to 14 is a label, a value text
// and a unit text; the unit texts are fixed whatever the unit the value is
// held in (moduli and stresses carry "kPa;", some strains "mm;").
#include <string>
#include <string_view>

#include "calc/arith.h"
#include "calc/number_text.h"
#include "materials/material_tables.h"
#include "report/report.h"

namespace karvelo {
namespace {

// Forms the report text, or with `textWanted` false only raises the errors
// that forming it would raise, in the same order.
class ReportBuilder {
public:
    explicit ReportBuilder(bool textWanted) : textWanted_(textWanted) {
        if (textWanted_) text_.reserve(1024);  // a usual beam's report fits without growing
    }
    // label + integer text (half to even) + unit
    ReportBuilder& Int(const char* label, const char* quantity, Num value, const char* unit) {
        if (!textWanted_) {
            IntegerOf(Value(quantity, value), quantity);
            return *this;
        }
        text_ += label;
        text_ += FormatInteger(Value(quantity, value), quantity);
        text_ += unit;
        return *this;
    }
    // label + the value of an integer field + unit
    ReportBuilder& Int32(const char* label, std::int32_t value, const char* unit) {
        if (!textWanted_) return *this;
        text_ += label;
        text_ += std::to_string(value);
        text_ += unit;
        return *this;
    }
    // label + fixed text with `decimals` decimals (half away from zero) + unit
    ReportBuilder& Fixed(const char* label, double value, int decimals, const char* unit) {
        if (!textWanted_) return *this;
        text_ += label;
        text_ += FormatFixed(value, decimals);
        text_ += unit;
        return *this;
    }
    ReportBuilder& Text(const char* label, std::string_view value, const char* unit) {
        if (!textWanted_) return *this;
        text_ += label;
        text_ += value;
        text_ += unit;
        return *this;
    }
    ReportBuilder& EndLine() {
        if (!textWanted_) return *this;
        text_ += "\r\n";
        return *this;
    }
    std::string Take() { return std::move(text_); }

private:
    bool textWanted_;
    std::string text_;
};

// The member identifier as the first line of the report: the file has exactly
// 14 lines, so a CR or LF in the identifier (possible from karvelo-calc's
// input) is written as "?", like a character that GBK cannot hold.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = '?';
    return text;
}

// The fibre mass in g/m² by its code; the "other" entry and no selection
// print the first one.
std::string_view FibreMassText(std::int32_t code) {
    const FibreRow* row = FindFibre(code);
    return (row ? *row : kFibreTable.front()).shown;
}

}  // namespace

static std::string BuildReport(const TBaseRec& Base, double Ate, double x, bool textWanted) {
    ReportBuilder r(textWanted);
    r.Text("", OneLine(Base.BaseName), "").EndLine();
    r.Int("b=", "b", Base.b, "mm;")
        .Int("h=", "h", Base.h, "mm;")
        .Int("bf'=", "bf1", Base.bf1, "mm;")
        .Int("hf'=", "hf1", Base.hf1, "mm;")
        .Int("bf=", "bf", Base.bf, "mm;")
        .Int("hf=", "hf", Base.hf, "mm;")
        .EndLine();
    r.Int("As=", "As", Base.As, "mm2;")
        .Int("fy=", "fy", Base.fy, "kPa;")
        .Fixed("as=", Base.as, 1, "mm;")
        .Int("Es=", "Es", Num(1e5) * Num(Base.Es), "kPa;")
        .EndLine();
    r.Int32("C", Base.ConcreteGrade, ";")
        .Fixed("fc=", Base.fc, 1, "kPa;")
        .Fixed("ftk=", Base.ftk, 2, "kPa;")
        .Int("Ec=", "Ec", Num(1e4) * Num(Base.Ec), "kPa;")
        .EndLine();
    r.Text("碳纤维质量", FibreMassText(Base.FibreMassIndex), "g/m2;")
        .Fixed("tcf=", Base.tcf, 3, "mm;")
        .Int("Ecf=", "Ecf", Num(1e5) * Num(Base.Ecf), "kPa;")
        .Int32("ncf=", Base.ncf, "层;")
        .EndLine();
    r.Fixed("M=", Base.M, 1, "kN.m;")
        .Fixed("Mi=", Base.Mi, 1, "kN.m;")
        .Fixed("Ms=", Base.Ms, 1, "kN.m;")
        .Fixed("V=", Base.V, 1, "kN;")
        .EndLine();
    r.Int("Ate=", "Ate", Ate, "mm2;")
        .Fixed("ρte=", Base.rhote, 4, ";")
        .Fixed("ρ=", Base.rho, 4, ";")
        .Fixed("αE=", Base.alphaE, 4, ";")
        .Fixed("η=", Base.eta, 2, ";")
        .EndLine();
    r.Fixed("σsi=", Base.sigmasi, 2, "kPa;")
        .Fixed("ψ=", Base.psi, 5, ";")
        .Fixed("ζ=", Base.zeta, 5, ";")
        .Fixed("Km=", Base.Km, 4, ";")
        .EndLine();
    r.Fixed("εcfu=", Base.ecfu, 6, ";")
        .Fixed("εsi=", Base.esi, 6, "mm;")
        .Fixed("εci=", Base.eci, 6, "mm;")
        .Fixed("εi=", Base.ei, 6, "mm;")
        .Fixed("[εcf]=", Base.ecfAllow, 6, "mm;")
        .Fixed("εcu=", Base.ecu, 4, "mm;")
        .EndLine();
    r.Fixed("ξcfb=", Base.xicfb, 3, ";")
        .Fixed("ξb=", Base.xib, 3, "mm;")
        .Fixed("x=", x, 1, "mm;")
        .Fixed("εcf=", Base.ecf, 6, ";")
        .Fixed("σcf=", Base.sigmacf, 1, ";")
        .EndLine();
    r.Fixed("Acf=", Base.Acf, 1, "mm2;").Fixed("bcf=", Base.bcf, 1, "mm;").EndLine();
    r.Fixed("τcf=", Base.taucf, 2, "kPa;").Int("Ld=", "Ld", Base.Ld, "mm;").EndLine();
    r.Fixed("λ=", Base.lambda, 2, ";")
        .Int("hcf=", "hcf", Base.hcf, "mm;")
        .Fixed("φ=", Base.phi, 2, ";")
        .Fixed("εcfv=", Base.ecfv, 4, ";")
        .EndLine();
    r.Fixed("Vbrc=", Base.Vbrc, 1, "kN;")
        .Fixed("Vbcf=", Base.Vbcf, 1, "kN;")
        .Fixed("Wscf=", Base.Wscf, 3, ";")
        .EndLine();
    return r.Take();
}

std::string FormatReport(const TBaseRec& Base, double Ate, double x) { return BuildReport(Base, Ate, x, true); }

void CheckReportValues(const TBaseRec& Base, double Ate, double x) { BuildReport(Base, Ate, x, false); }

}  // namespace karvelo
