/*
 * Builds TBaseInput's start values once from the catalogue rows, and looks rows up by name, by
 * book term and by book unit.
 */
#include "calc/input_catalogue.h"

namespace karvelo {
namespace {

TBaseInput StartInput() {
    // Starts from Zeroed because the default constructor delegates to Start(), which would
    // recurse.
    TBaseInput in{TBaseInput::Zeroed{}};
    for (const InputSpec& spec : kCalculationInputs) {
        // Text rows take their start text, list and radio rows their position, and check boxes are
        // ticked when startPosition is nonzero.
        if (auto text = std::get_if<std::string TBaseInput::*>(&spec.member))
            in.*(*text) = spec.start;
        else if (auto position = std::get_if<std::int32_t TBaseInput::*>(&spec.member))
            in.*(*position) = spec.startPosition;
        else
            in.*std::get<bool TBaseInput::*>(spec.member) = spec.startPosition != 0;
    }
    return in;
}

const TBaseInput& Start() {
    static const TBaseInput start = StartInput();
    return start;
}

}  // namespace

TBaseInput::TBaseInput() : TBaseInput(Start()) {}

const InputSpec* FindInput(std::string_view name) {
    // Calculation inputs are searched first, so EcfEdit is found only here, never by
    // FindCalculationInput.
    if (const InputSpec* spec = FindCalculationInput(name)) return spec;
    for (const InputSpec& spec : kShownOnlyInputs)
        if (spec.name == name) return &spec;
    return nullptr;
}

const InputSpec* FindCalculationInput(std::string_view name) {
    for (const InputSpec& spec : kCalculationInputs)
        if (spec.name == name) return &spec;
    return nullptr;
}

std::string_view BookTerm(const InputSpec& spec) {
    for (const auto& [name, term] : kBookTerms)
        if (name == spec.name) return term;
    return spec.caption;
}

std::string BookUnit(const InputSpec& spec) {
    // The fibre mass row is a list with an empty unit, so its unit is given here.
    if (spec.name == "WfStr") return "g/m²";
    std::string unit(spec.unit);
    if (unit == "kN.m") return "kN·m";
    return unit;
}

}  // namespace karvelo
