// Whole calculations, several in a row on one record, from arbitrary input
// texts, selection indexes and options.
//
// Each calculation either completes, and then its report is 14 lines of
// well-formed GBK each ended by CR LF, or stops with an error of one of the
// three arithmetic kinds (also when the report cannot be formatted). A given
// design on a completed calculation is checked without raising. Either
// way it is reproducible: the same input on a copy of the record as it was
// before gives the same report bytes (or the same error) and the same record.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <variant>

#include "calc/arith.h"
#include "calc/base_rec.h"
#include "calc/calculation.h"
#include "calc/flexure.h"
#include "calc/given_design.h"
#include "calc/input_catalogue.h"
#include "calc/number_text.h"
#include "calc/record_fields.h"
#include "fuzz_check.h"
#include "materials/selection_lists.h"
#include "report/gbk.h"
#include "report/report.h"
#include "report/run_calculation.h"

using namespace karvelo;
using karvelo::fuzz::Check;
using karvelo::fuzz::Fail;

namespace {

// Texts the number rules treat specially, and values near the edges of the
// formulas and of the double range.
const char* const kTexts[] = {
    "",      " ",     "0",     "-0",      "1",       "-1",       "0.5",     "35",      "1e400", "-1e400",
    "1e-400", "1e308", "1e19", "9.3e18", "2147483648", "-2147483649", "3,437", "0,5", "12a", ".5",
    "5.",    "+.5e+1", "e5",   "nan",    "inf",     "1e-300",   "400.5",   "2.125",   "700",   "1e15",
};

std::string Text(FuzzedDataProvider& in, const std::string& startValue) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return startValue;
    case 1: return kTexts[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kTexts) - 1)];
    case 2: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", in.ConsumeFloatingPoint<double>());
        return buf;
    }
    default: return in.ConsumeRandomLengthString(24);
    }
}

// Positions up to one past the longest list's "other" entry.
constexpr std::int32_t kPastTheLists =
    std::max({kConcreteList.EntryCount(), kSteelList.EntryCount(), kFibreMassList.EntryCount()});

std::int32_t Index(FuzzedDataProvider& in, std::int32_t startValue) {
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: return startValue;
    case 1: return in.ConsumeIntegralInRange<std::int32_t>(-2, kPastTheLists);
    default: return in.ConsumeIntegral<std::int32_t>();
    }
}

// Every input of the catalogue, in its order, each either its start value or
// a value of its kind; an input added to the catalogue is varied by itself.
// The given design's inputs are varied for half the inputs and left empty
// (the beam only designed) for the other half.
void Vary(FuzzedDataProvider& in, const InputSpec& spec, TBaseInput& s) {
    if (auto text = std::get_if<std::string TBaseInput::*>(&spec.member)) {
        std::string& t = s.*(*text);
        if (spec.kind == InputKind::Text)
            t = in.ConsumeBool() ? t : in.ConsumeRandomLengthString(40);
        else
            t = Text(in, t);
    } else if (auto index = std::get_if<std::int32_t TBaseInput::*>(&spec.member)) {
        s.*(*index) = Index(in, s.*(*index));
    } else {
        s.*std::get<bool TBaseInput::*>(spec.member) = in.ConsumeBool();
    }
}

TBaseInput MakeInput(FuzzedDataProvider& in) {
    TBaseInput s;  // the window's start values
    for (const InputSpec& spec : kInputs) Vary(in, spec, s);
    if (in.ConsumeBool())
        for (const InputSpec& spec : kGivenDesignInputs) Vary(in, spec, s);
    return s;
}

bool SameRecord(const TBaseRec& a, const TBaseRec& b) {
    if (a.BaseName != b.BaseName) return false;
    for (const RecordField& f : kRecordFields) {
        bool same = std::visit(
            [&](auto member) { return std::memcmp(&(a.*member), &(b.*member), sizeof(a.*member)) == 0; }, f.member);
        if (!same) return false;
    }
    return true;
}

struct Result {
    ErrorKind kind = ErrorKind::None;
    std::string message;  // the error's text, or the result text
    std::string gbk;      // the report file's bytes, when complete
    std::string verdict;  // the given design's, where there is one

    bool operator==(const Result&) const = default;
};

// The check of a given design on the completed calculation never raises; its
// verdict is one of the three forms, its trace holds formulas that give their
// stored values, and a check that stopped names its quantity and one of the
// arithmetic kinds.
void CheckTheGivenDesign(const TBaseRec& base, double h0, const TBaseInput& input, Result& out) {
    std::optional<GivenCheck> given;
    try {
        given = CheckGivenDesign(base, h0, input);
    } catch (const std::exception& e) {
        Fail("the check of a given design raises", e.what());
    }
    Check(given.has_value() == HasGivenDesign(input), "a given design is checked exactly when there is one");
    if (!given) return;
    fuzz::CheckTrace(given->trace);
    out.verdict = GivenVerdict(*given);
    if (given->check) {
        Check(given->error == ErrorKind::None, "a completed check has no error");
        const std::string_view failed = "不满足：";
        Check(out.verdict == "满足" || (out.verdict.starts_with(failed) && out.verdict.size() > failed.size()),
              "a completed check is met, or not met with the checks it fails", out.verdict);
        Check(given->check->satisfied == (out.verdict == "满足"), "the verdict says what the check found", out.verdict);
    } else {
        Check(fuzz::IsArithmeticKind(given->error), "a check stops only with an arithmetic error", given->stoppedAt);
        Check(!given->stoppedAt.empty() && out.verdict.starts_with("计算中止："), "a stopped check names its quantity",
              out.verdict);
    }
}

// One calculation up to the bytes of the report file, as the Calculate
// button runs it, without touching the disk. With `traced`, the trace is
// recorded too, and each formula read from its text must give the value the
// calculation stored.
Result Run(TBaseRec& base, const TBaseInput& input, bool traced) {
    Result out;
    RunOptions options;
    options.trace = traced;
    const karvelo::Outcome outcome = RunCalculation(base, input, options);
    if (traced) fuzz::CheckTrace(outcome.trace);
    if (outcome.Stopped()) {
        Check(fuzz::IsArithmeticKind(outcome.error->kind), "a calculation stops only with an arithmetic error",
              outcome.error->message);
        out.kind = outcome.error->kind;
        out.message = outcome.error->message;
        return out;
    }
    const TCalcValues& values = outcome.values;
    const std::string& text = *outcome.reportText;
    const std::string& result = values.flexure.ResultText;
    if (base.Acf < 0) {
        Check(result == kSectionInsufficient, "a negative Acf gives the insufficient-section text", result);
    } else {
        // The capacity option may still turn the verdict to insufficient.
        Check(result == "bcf=" + FormatInteger(base.bcf, "bcf") + "mm" ||
                  (input.CheckBox2 && result == kSectionInsufficient),
              "result text is the rounded width", result);
    }
    out.message = result;
    CheckTheGivenDesign(base, values.section.h0, input, out);
    out.gbk = Utf8ToGbk(text);
    fuzz::CheckReportFileBytes(out.gbk);
    Check(DecodeReportFile(out.gbk) == ReportAsShown(text), "the memo shows the report as written");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    TBaseRec base;  // zero-filled, as at program start
    const int rounds = in.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < rounds; ++i) {
        const TBaseInput input = MakeInput(in);
        TBaseRec again = base;
        const Result first = Run(base, input, false);
        const Result second = Run(again, input, true);
        Check(first == second, "the same input on the same record gives the same outcome, traced or not",
              first.message);
        Check(SameRecord(base, again), "the same input on the same record leaves the same record");
    }
    return 0;
}
