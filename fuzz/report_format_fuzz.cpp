// The report text of any record: every numeric field, Ate and x take any
// finite value, the member identifier any bytes.
//
// Formatting either raises an arithmetic error (an integer text outside the
// 64-bit range, a scaled modulus beyond a double) or gives a text whose file
// bytes are 14 lines of well-formed GBK, each ended by CR LF; lines 2 to 14
// hold the number of segments that the format lists, each ended by ";", and
// the memo shows what the file holds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "calc/arith.h"
#include "calc/base_rec.h"
#include "calc/record_fields.h"
#include "fuzz_check.h"
#include "report/gbk.h"
#include "report/report.h"

using namespace karvelo;
using karvelo::fuzz::Check;

namespace {

// Segments of report lines 2 to 14.
constexpr int kSegments[] = {6, 4, 4, 4, 4, 5, 4, 6, 5, 2, 2, 4, 3};

double Finite(FuzzedDataProvider& in) {
    // Mostly values a calculation produces; now and then any finite double.
    if (in.ConsumeBool()) return in.ConsumeFloatingPointInRange<double>(-1e7, 1e7);
    double v = in.ConsumeFloatingPoint<double>();
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    TBaseRec base;
    base.BaseName = in.ConsumeRandomLengthString(64);
    for (const RecordField& f : kRecordFields) {
        if (std::holds_alternative<std::int32_t TBaseRec::*>(f.member))
            base.*std::get<std::int32_t TBaseRec::*>(f.member) = in.ConsumeIntegral<std::int32_t>();
        else
            base.*std::get<double TBaseRec::*>(f.member) = Finite(in);
    }
    const double Ate = Finite(in), x = Finite(in);

    std::string text;
    try {
        text = FormatReport(base, Ate, x);
    } catch (const CalcError& e) {
        Check(fuzz::IsArithmeticKind(e.kind()), "formatting stops only with an arithmetic error", e.what());
        return 0;
    }
    Check(text == FormatReport(base, Ate, x), "formatting the same record twice gives the same text");
    const std::string gbk = Utf8ToGbk(text);
    fuzz::CheckReportFileBytes(gbk);

    std::size_t at = gbk.find("\r\n") + 2;  // past the member identifier
    for (int n : kSegments) {
        const std::size_t end = gbk.find("\r\n", at);
        const std::string_view line(gbk.data() + at, end - at);
        Check(line.ends_with(';'), "report lines 2 to 14 end with ';'", line);
        int segments = 0;
        for (char c : line) segments += c == ';';
        Check(segments == n, "report line has the segments of the format", line);
        at = end + 2;
    }
    Check(DecodeReportFile(gbk) == ReportAsShown(text), "the memo shows the report file");
    return 0;
}
