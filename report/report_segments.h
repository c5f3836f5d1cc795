// The segments of the 14-line report, in order: label, value, format, scale
// and unit text. The report text and karvelo-calc's CSV columns both print
// their values from here, so a value reads the same wherever it is printed.
//
// The unit texts are fixed whatever the unit the value is held in (moduli and
// stresses carry "kPa;", some strains "mm;").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/base_rec.h"

namespace karvelo {

enum class SegmentFormat {
    Integer,  // rounded half to even; beyond the signed 64-bit range the invalid-operation error
    Int32,    // an integer field as it stands
    Fixed,    // `decimals` decimals, a half away from zero
    Text,
};

// Where the value comes from: a field of the record, or a value of the
// running calculation that the record does not hold.
enum class SegmentSource { Field, IntField, Ate, X, BaseName, FibreMass };

struct ReportSegment {
    std::string_view label;
    const char* quantity;  // the quantity's name, as the errors of an integer segment name it
    SegmentSource source;
    double TBaseRec::*field;
    std::int32_t TBaseRec::*intField;
    SegmentFormat format;
    int decimals;
    double scale;  // the value printed is scale × the value held (moduli: 10^4 or 10^5 N/mm²)
    std::string_view unit;
    bool endsLine;
};

namespace segment_rows {

constexpr ReportSegment Int(std::string_view label, const char* quantity, double TBaseRec::*field,
                            std::string_view unit, double scale = 1) {
    return {label, quantity, SegmentSource::Field, field, nullptr, SegmentFormat::Integer, 0, scale, unit, false};
}
constexpr ReportSegment Fixed(std::string_view label, const char* quantity, double TBaseRec::*field, int decimals,
                              std::string_view unit) {
    return {label, quantity, SegmentSource::Field, field, nullptr, SegmentFormat::Fixed, decimals, 1, unit, false};
}
constexpr ReportSegment Int32(std::string_view label, const char* quantity, std::int32_t TBaseRec::*field,
                              std::string_view unit) {
    return {label, quantity, SegmentSource::IntField, nullptr, field, SegmentFormat::Int32, 0, 1, unit, false};
}
constexpr ReportSegment Run(ReportSegment segment, SegmentSource source) {
    segment.source = source;
    return segment;
}
constexpr ReportSegment Text(std::string_view label, const char* quantity, SegmentSource source,
                             std::string_view unit) {
    return {label, quantity, source, nullptr, nullptr, SegmentFormat::Text, 0, 1, unit, false};
}
constexpr ReportSegment EndsLine(ReportSegment segment) {
    segment.endsLine = true;
    return segment;
}

}  // namespace segment_rows

inline constexpr auto kReportSegments = [] {
    using namespace segment_rows;
    using R = TBaseRec;
    using S = SegmentSource;
    return std::to_array<ReportSegment>({
        EndsLine(Text("", "BaseName", S::BaseName, "")),
        Int("b=", "b", &R::b, "mm;"),
        Int("h=", "h", &R::h, "mm;"),
        Int("bf'=", "bf1", &R::bf1, "mm;"),
        Int("hf'=", "hf1", &R::hf1, "mm;"),
        Int("bf=", "bf", &R::bf, "mm;"),
        EndsLine(Int("hf=", "hf", &R::hf, "mm;")),
        Int("As=", "As", &R::As, "mm2;"),
        Int("fy=", "fy", &R::fy, "kPa;"),
        Fixed("as=", "as", &R::as, 1, "mm;"),
        EndsLine(Int("Es=", "Es", &R::Es, "kPa;", 1e5)),
        Int32("C", "ConcreteGrade", &R::ConcreteGrade, ";"),
        Fixed("fc=", "fc", &R::fc, 1, "kPa;"),
        Fixed("ftk=", "ftk", &R::ftk, 2, "kPa;"),
        EndsLine(Int("Ec=", "Ec", &R::Ec, "kPa;", 1e4)),
        Text("碳纤维质量", "FibreMassIndex", S::FibreMass, "g/m2;"),
        Fixed("tcf=", "tcf", &R::tcf, 3, "mm;"),
        Int("Ecf=", "Ecf", &R::Ecf, "kPa;", 1e5),
        EndsLine(Int32("ncf=", "ncf", &R::ncf, "层;")),
        Fixed("M=", "M", &R::M, 1, "kN.m;"),
        Fixed("Mi=", "Mi", &R::Mi, 1, "kN.m;"),
        Fixed("Ms=", "Ms", &R::Ms, 1, "kN.m;"),
        EndsLine(Fixed("V=", "V", &R::V, 1, "kN;")),
        Run(Int("Ate=", "Ate", nullptr, "mm2;"), S::Ate),
        Fixed("ρte=", "rhote", &R::rhote, 4, ";"),
        Fixed("ρ=", "rho", &R::rho, 4, ";"),
        Fixed("αE=", "alphaE", &R::alphaE, 4, ";"),
        EndsLine(Fixed("η=", "eta", &R::eta, 2, ";")),
        Fixed("σsi=", "sigmasi", &R::sigmasi, 2, "kPa;"),
        Fixed("ψ=", "psi", &R::psi, 5, ";"),
        Fixed("ζ=", "zeta", &R::zeta, 5, ";"),
        EndsLine(Fixed("Km=", "Km", &R::Km, 4, ";")),
        Fixed("εcfu=", "ecfu", &R::ecfu, 6, ";"),
        Fixed("εsi=", "esi", &R::esi, 6, "mm;"),
        Fixed("εci=", "eci", &R::eci, 6, "mm;"),
        Fixed("εi=", "ei", &R::ei, 6, "mm;"),
        Fixed("[εcf]=", "ecfAllow", &R::ecfAllow, 6, "mm;"),
        EndsLine(Fixed("εcu=", "ecu", &R::ecu, 4, "mm;")),
        Fixed("ξcfb=", "xicfb", &R::xicfb, 3, ";"),
        Fixed("ξb=", "xib", &R::xib, 3, "mm;"),
        Run(Fixed("x=", "x", nullptr, 1, "mm;"), S::X),
        Fixed("εcf=", "ecf", &R::ecf, 6, ";"),
        EndsLine(Fixed("σcf=", "sigmacf", &R::sigmacf, 1, ";")),
        Fixed("Acf=", "Acf", &R::Acf, 1, "mm2;"),
        EndsLine(Fixed("bcf=", "bcf", &R::bcf, 1, "mm;")),
        Fixed("τcf=", "taucf", &R::taucf, 2, "kPa;"),
        EndsLine(Int("Ld=", "Ld", &R::Ld, "mm;")),
        Fixed("λ=", "lambda", &R::lambda, 2, ";"),
        Int("hcf=", "hcf", &R::hcf, "mm;"),
        Fixed("φ=", "phi", &R::phi, 2, ";"),
        EndsLine(Fixed("εcfv=", "ecfv", &R::ecfv, 4, ";")),
        Fixed("Vbrc=", "Vbrc", &R::Vbrc, 1, "kN;"),
        Fixed("Vbcf=", "Vbcf", &R::Vbcf, 1, "kN;"),
        EndsLine(Fixed("Wscf=", "Wscf", &R::Wscf, 3, ";")),
    });
}();

// The segment whose quantity is `quantity`, or nullptr.
const ReportSegment* FindSegment(std::string_view quantity);

// The value text of a segment (without label and unit) as the report prints
// it; an integer segment raises what the report raises for it.
std::string SegmentText(const ReportSegment& segment, const TBaseRec& Base, double Ate, double x);

// Raises what SegmentText would raise, without forming the text.
void CheckSegment(const ReportSegment& segment, const TBaseRec& Base, double Ate, double x);

}  // namespace karvelo
