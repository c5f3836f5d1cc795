/*
 * Runs one calculation and turns how it ended into an Outcome. On success the outcome gets the
 * caption and, if asked, the report text. On a CalcError it gets a CalcFailure naming the fields
 * the failing quantity depends on and the inputs behind them. Except for io errors, it also names
 * the single inputs whose value caused the failure.
 */
#include "report/run_calculation.h"

#include "calc/failure_causes.h"
#include "calc/inputs_behind.h"
#include "report/report.h"

namespace karvelo {

CalcFailure CalcFailure::Of(const CalcError& error) {
    CalcFailure failure;
    failure.kind = error.kind();
    failure.quantity = error.quantity();
    failure.message = error.what();
    failure.detail = error.detail();
    failure.systemError = error.systemError();
    return failure;
}

Outcome RunCalculation(TBaseRec& Base, const TBaseInput& input, const RunOptions& options) {
    Outcome outcome;
    // Copied before Calculate writes into Base, so dependsOn and causes are judged from the record
    // as the run began, not from the values stored before the failure.
    const TBaseRec before = Base;  // for naming the inputs behind an error
    try {
        Calculate(Base, input, outcome.values, options.trace ? &outcome.trace : nullptr);
        if (options.reportText)
            outcome.reportText = FormatReport(Base, outcome.values.section.Ate, outcome.values.flexure.x);
        else
            CheckReportValues(Base, outcome.values.section.Ate, outcome.values.flexure.x);
        // Set only after the report's values passed, so an outcome has a caption only when nothing
        // raised; Finished() relies on that.
        outcome.caption = outcome.values.flexure.ResultText;
    } catch (const CalcError& e) {
        outcome.error = CalcFailure::Of(e);
        outcome.error->dependsOn = DependsOn(before, input, e.quantity());
        for (const InputSpec* spec : InputsBehind(outcome.error->dependsOn, Base))
            outcome.error->inputs.emplace_back(spec->name);
        // An input whose other value lets the calculation and the report's
        // values past the failing quantity.
        const ValuesCheck reportValues = [](const TBaseRec& rec, const TCalcValues& values) {
            CheckReportValues(rec, values.section.Ate, values.flexure.x);
        };
        // An io error gets no causes: causes stays empty and inputs is what is named.
        if (e.kind() != ErrorKind::Io)
            outcome.error->causes = CausesOf(before, input, e.quantity(), outcome.error->inputs, reportValues);
    }
    return outcome;
}

}  // namespace karvelo
