#include "tools/run_calc.h"

#include <stdexcept>

#include "report/gbk.h"
#include "report/report.h"

namespace karvelo::cli {
namespace {

struct KeepingDisplay : ReportDisplay {
    explicit KeepingDisplay(CalcOutcome& o) : outcome(o) {}
    void SetCaption(const std::string& text) override { outcome.caption = text; }
    void SetMemo(const std::string& text) override { outcome.report = text; }
    CalcOutcome& outcome;
};

}  // namespace

CalcOutcome RunCalculation(TBaseRec& Base, const TBaseInput& input, bool writeReport, bool keepReport) {
    CalcOutcome outcome;
    try {
        Calculate(Base, input, outcome.values);
        const std::string& resultText = outcome.values.flexure.ResultText;
        if (writeReport) {
            KeepingDisplay display(outcome);
            WriteReport(Base, resultText, outcome.values.section.Ate, outcome.values.flexure.x, display);
        } else if (!keepReport) {
            // The report's arithmetic errors, without its text; the GBK
            // round trip can only fail for want of a converter.
            CheckReportValues(Base, outcome.values.section.Ate, outcome.values.flexure.x);
            CheckGbkConverters();
            outcome.caption = resultText;
        } else {
            std::string shown = ReportAsShown(FormatReport(Base, outcome.values.section.Ate, outcome.values.flexure.x));
            outcome.caption = resultText;
            outcome.report = std::move(shown);
        }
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
