/*
 * Runs one calculation and then its report step. The report text is formed only when the request
 * wants the text or a file; it is then encoded to GBK, written to the file and decoded back for
 * the memo. A calculation that stops returns at once with its error and its values. A failure
 * after the GBK conversion leaves the caption set, so the outcome is both Stopped and Finished; a
 * failure in the conversion leaves it unset.
 */
#include "tools/run_calc.h"

#include <stdexcept>

#include "report/file_io.h"
#include "report/gbk.h"
#include "report/report.h"
#include "report/run_calculation.h"

namespace karvelo::cli {

std::string MessageNamingInputs(const std::string& message, const std::vector<std::string>& inputs) {
    std::string text = message;
    // ("x", {"a", "b"}) gives "x; inputs: a, b", and with no inputs the message stands alone.
    for (std::size_t i = 0; i < inputs.size(); ++i) text += (i == 0 ? "; inputs: " : ", ") + inputs[i];
    return text;
}

CalcOutcome RunCalculation(TBaseRec& Base, const TBaseInput& input, const ReportRequest& request) {
    CalcOutcome outcome;
    RunOptions options;
    // Without kept text or a file, no report text is formed at all.
    options.reportText = request.keepText || request.file.has_value();
    const Outcome calculated = karvelo::RunCalculation(Base, input, options);
    outcome.values = calculated.values;
    if (calculated.Stopped()) {
        outcome.errorKind = calculated.error->kind;
        outcome.errorMessage = MessageNamingInputs(*calculated.error);
        return outcome;
    }
    try {
        if (!options.reportText) {
            // The GBK round trip can only fail for want of a converter.
            CheckGbkConverters();
            outcome.caption = calculated.caption;
            return outcome;
        }
        std::string bytes;
        try {
            bytes = Utf8ToGbk(*calculated.reportText);
        } catch (const CalcError&) {
            throw;
        } catch (const std::runtime_error& e) {  // no GBK converter on this system
            throw CalcError(ErrorKind::Io, request.file ? request.fileName : "GBK", e.what());
        }
        outcome.caption = calculated.caption;
        if (request.file) ReplaceFileAtomically(*request.file, bytes, request.fileName, request.durable);
        // The memo text comes from the bytes just encoded, not from the file on disk.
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
