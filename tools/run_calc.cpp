#include "tools/run_calc.h"

#include <stdexcept>

#include "report/file_io.h"
#include "report/gbk.h"
#include "report/report.h"

namespace karvelo::cli {

CalcOutcome RunCalculation(TBaseRec& Base, const TBaseInput& input, const ReportRequest& request) {
    CalcOutcome outcome;
    try {
        Calculate(Base, input, outcome.values);
        const double Ate = outcome.values.section.Ate, x = outcome.values.flexure.x;
        if (!request.keepText && !request.file) {
            // The report's arithmetic errors, without its text; the GBK
            // round trip can only fail for want of a converter.
            CheckReportValues(Base, Ate, x);
            CheckGbkConverters();
            outcome.caption = outcome.values.flexure.ResultText;
            return outcome;
        }
        std::string bytes;
        try {
            bytes = Utf8ToGbk(FormatReport(Base, Ate, x));
        } catch (const CalcError&) {
            throw;
        } catch (const std::runtime_error& e) {  // no GBK converter on this system
            throw CalcError(ErrorKind::Io, request.file ? request.fileName : "GBK", e.what());
        }
        outcome.caption = outcome.values.flexure.ResultText;
        if (request.file) ReplaceFileAtomically(*request.file, bytes, request.fileName, request.durable);
        if (request.keepText) outcome.report = DecodeReportFile(bytes);
    } catch (const CalcError& e) {
        outcome.errorKind = e.kind();
        outcome.errorMessage = e.what();
    } catch (const std::runtime_error& e) {  // no GBK converter on this system
        outcome.errorKind = ErrorKind::Io;
        outcome.errorMessage = e.what();
    }
    return outcome;
}

}  // namespace karvelo::cli
