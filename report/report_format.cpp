// The 14 report lines: the segments of report/report_segments.h, each its
// label, value text and unit text, a line ending after the last of a line.
#include <string>

#include "report/report.h"
#include "report/report_segments.h"

namespace karvelo {

std::string FormatReport(const TBaseRec& Base, double Ate, double x) {
    std::string text;
    text.reserve(1024);  // a usual beam's report fits without growing
    for (const ReportSegment& segment : kReportSegments) {
        text += segment.label;
        text += SegmentText(segment, Base, Ate, x);
        text += segment.unit;
        if (segment.endsLine) text += "\r\n";
    }
    return text;
}

void CheckReportValues(const TBaseRec& Base, double Ate, double x) {
    for (const ReportSegment& segment : kReportSegments) CheckSegment(segment, Base, Ate, x);
}

}  // namespace karvelo
