#include "calc/read_inputs.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "calc/arith.h"
#include "calc/input_catalogue.h"
#include "calc/lookups.h"
#include "calc/material_sources.h"
#include "calc/number_text.h"
#include "calc/record_fields.h"
#include "materials/selection_lists.h"

namespace karvelo {
namespace {

double Number(const std::string& text, std::string_view quantity) {
    ParsedNumber n = ParseNumber(text);
    if (n.overflow) RaiseArith(ErrorKind::Overflow, std::string(quantity));
    return n.value;
}

std::int32_t Integer(const std::string& text, std::string_view quantity) {
    ParsedInteger n = ParseInteger(text);
    if (n.overflow) RaiseArith(ErrorKind::Overflow, std::string(quantity));
    return n.value;
}

// The order the record is filled in: a field written before a text that
// overflows keeps its new value, the fields after it their old ones. Only
// the order is stated here; which input feeds a field is its catalogue row's
// `feeds`, and a material property is read by its source row. An input whose
// field is not named here is read after these, in the catalogue's order.
constexpr auto kReadOrder = std::to_array<std::string_view>({
    "BaseName", "ConcreteGrade", "fc", "fcm", "ftk", "Ec", "SteelType", "StirrupType", "as", "As", "fy", "fyv",
    "fyk", "Es", "FibreMassIndex", "tcf", "Ecf", "ncf", "b", "h", "bf", "hf", "bf1", "hf1", "M", "Mi", "Ms", "V",
    "phi", "lambda", "Asv", "hcf",
});

// One write of ReadInputs: an input into the field it feeds, or a material
// property by its source.
struct ReadStep {
    const InputSpec* input;
    const RecordField* field;  // the field the input feeds; nullptr for the text field
    const MaterialSource* source;
};

const InputSpec* InputFeeding(std::string_view field) {
    for (const InputSpec& spec : kInputs)
        if (spec.feeds == field) return &spec;
    return nullptr;
}

const MaterialSource* SourceFilling(std::string_view field) {
    for (const MaterialSource& source : kMaterialSources)
        if (source.field == field && source.fallback != Fallback::Formula) return &source;
    return nullptr;
}

// The numeric field `spec` feeds; nullptr for the text field and the design
// options, which feed none.
const RecordField* FieldOf(const InputSpec& spec) {
    if (spec.kind == InputKind::Text || spec.kind == InputKind::CheckBox) return nullptr;
    const RecordField* field = FindRecordField(spec.feeds);
    if (field == nullptr) throw std::logic_error("an input feeds no record field");
    return field;
}

// A property with a source row is read through it, its typed input (`fcstr`
// for `fc`) standing in where the code has no table row.
std::vector<ReadStep> ReadSteps() {
    std::vector<ReadStep> steps;
    for (std::string_view field : kReadOrder) {
        if (const MaterialSource* source = SourceFilling(field)) steps.push_back({nullptr, nullptr, source});
        else if (const InputSpec* input = InputFeeding(field)) steps.push_back({input, FieldOf(*input), nullptr});
        else throw std::logic_error("nothing fills a field of the read order");
    }
    for (const InputSpec& spec : kInputs)
        if (!spec.feeds.empty() && !SourceFilling(spec.feeds) &&
            std::find(kReadOrder.begin(), kReadOrder.end(), spec.feeds) == kReadOrder.end())
            steps.push_back({&spec, FieldOf(spec), nullptr});
    return steps;
}

void Read(TBaseRec& Base, const TBaseInput& in, const ReadStep& step) {
    const InputSpec& spec = *step.input;
    auto text = [&] { return in.*std::get<std::string TBaseInput::*>(spec.member); };
    auto position = [&] { return in.*std::get<std::int32_t TBaseInput::*>(spec.member); };
    // The field fed, of the type the input's kind gives (std::get checks it).
    auto number = [&]() -> double& { return Base.*std::get<double TBaseRec::*>(step.field->member); };
    auto integer = [&]() -> std::int32_t& { return Base.*std::get<std::int32_t TBaseRec::*>(step.field->member); };
    switch (spec.kind) {
    case InputKind::Text: Base.BaseName = text(); return;  // the record's one text field
    case InputKind::Number: number() = Number(text(), spec.symbol); return;
    case InputKind::Integer: integer() = Integer(text(), spec.symbol); return;
    case InputKind::Selection: integer() = spec.entries.code(position()); return;
    case InputKind::Radio: WrapFactor(position(), number()); return;
    case InputKind::CheckBox: return;  // the design options go to the steps, not the record
    }
}

void Store(TBaseRec& Base, const TBaseInput& in, const MaterialSource& s) {
    const InputSpec* typed = TypedInput(s);
    Base.*s.member = LookUp(s, Base.*s.codeMember,
                            typed ? std::string_view(in.*std::get<std::string TBaseInput::*>(typed->member))
                                  : std::string_view());
}

}  // namespace

bool WrapFactor(std::int32_t radioIndex, double& phi) {
    const WrapForm* form = WrapFormAt(radioIndex);
    if (form) phi = form->phi;
    return form != nullptr;
}

void ReadInputs(TBaseRec& Base, const TBaseInput& in) {
    static const std::vector<ReadStep> steps = ReadSteps();
    for (const ReadStep& step : steps) {
        if (step.input) Read(Base, in, step);
        else Store(Base, in, *step.source);
    }
}

}  // namespace karvelo
