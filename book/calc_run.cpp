#include "book/calc_run.h"

#include "report/report.h"

namespace karvelo::book {

BookCalc RunForBook(TBaseRec& Base, const TBaseInput& input) {
    BookCalc c;
    c.input = input;
    try {
        Calculate(Base, input, c.values);
        CheckReportValues(Base, c.values.section.Ate, c.values.flexure.x);
        c.completed = true;
        c.caption = c.values.flexure.ResultText;
    } catch (const CalcError& e) {
        c.errorKind = e.kind();
        c.errorQuantity = e.quantity();
        c.errorMessage = e.what();
    }
    c.record = Base;
    return c;
}

}  // namespace karvelo::book
