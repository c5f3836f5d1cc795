#include "report/report_segments.h"

#include "calc/arith.h"
#include "calc/number_text.h"
#include "materials/material_tables.h"

namespace karvelo {
namespace {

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

double Held(const ReportSegment& segment, const TBaseRec& Base, double Ate, double x) {
    switch (segment.source) {
    case SegmentSource::Ate: return Ate;
    case SegmentSource::X: return x;
    default: return Base.*segment.field;
    }
}

// The value of an integer segment, scaled where the segment says so; a
// scaled modulus beyond a double raises the overflow error.
double Scaled(const ReportSegment& segment, const TBaseRec& Base, double Ate, double x) {
    const double held = Held(segment, Base, Ate, x);
    if (segment.scale == 1) return held;
    return Value(segment.quantity, Num(segment.scale) * Num(held));
}

}  // namespace

const ReportSegment* FindSegment(std::string_view quantity) {
    for (const ReportSegment& segment : kReportSegments)
        if (segment.quantity == quantity) return &segment;
    return nullptr;
}

std::string SegmentText(const ReportSegment& segment, const TBaseRec& Base, double Ate, double x) {
    switch (segment.format) {
    case SegmentFormat::Integer: return FormatInteger(Scaled(segment, Base, Ate, x), segment.quantity);
    case SegmentFormat::Int32: return std::to_string(Base.*segment.intField);
    case SegmentFormat::Fixed: return FormatFixed(Held(segment, Base, Ate, x), segment.decimals);
    case SegmentFormat::Text:
        return segment.source == SegmentSource::FibreMass ? std::string(FibreMassText(Base.FibreMassIndex))
                                                          : OneLine(Base.BaseName);
    }
    return {};
}

void CheckSegment(const ReportSegment& segment, const TBaseRec& Base, double Ate, double x) {
    if (segment.format == SegmentFormat::Integer) IntegerOf(Scaled(segment, Base, Ate, x), segment.quantity);
}

}  // namespace karvelo
