/*
 * Turns JSON Lines text into steps. ReadJsonLine reads one line through ReadBeamObject, and
 * ReadJsonLines runs it over each line of a whole text. A usable line becomes a step that carries
 * its input, a note for each list entry given by position and a warning for each number text read
 * only in part. An unusable line sets `error`, and also the step's name when the line is still the
 * object of a beam.
 */
#include "tools/json_input.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "beam_input/beam_object.h"
#include "tools/input_text.h"
#include "tools/list_entries.h"
#include "tools/number_warnings.h"

namespace karvelo::cli {
namespace {

// An unusable line that is still a JSON object of a beam (not a reset line)
// names the outputs an earlier run gave it: its identifier, or the start one.
void NameUnusableObject(std::string_view line, JsonStep& step) {
    // Parsed again without exceptions: text that is not JSON gives a value that is no object, and
    // the step stays unnamed.
    const auto object = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object() || object.contains("reset")) return;
    step.named = true;
    if (const auto name = object.find("BaseNameEdit"); name != object.end() && name->is_string())
        step.input.BaseNameEdit = name->get<std::string>();
}

}  // namespace

LineRead ReadJsonLine(long number, std::string_view line, JsonStep& step, InputError& error) {
    // A line of only spaces and tabs, or an empty one, is blank.
    if (line.find_first_not_of(" \t") == std::string_view::npos) return LineRead::Blank;
    auto read = ReadBeamObject(line, {.positionsInList = false, .resetObject = true});
    if (auto* fault = std::get_if<BeamFault>(&read)) {
        error = {number, LineFaultMessage(*fault)};
        // An object still open at the line's end is Incomplete, so a caller can join the following
        // lines; the step is not named then.
        if (fault->kind == BeamFault::Kind::EndsEarly) return LineRead::Incomplete;
        NameUnusableObject(line, step);
        return LineRead::Unusable;
    }
    BeamObject& object = std::get<BeamObject>(read);
    // The step is replaced whole, so nothing from an earlier line carries over; `named` is set
    // after because the aggregate leaves it false.
    step = {number, object.reset, std::move(object.input), {}, {}};
    step.named = !object.reset;
    for (const BeamObject::Given& given : object.given) {
        const InputSpec& field = *given.spec;
        const Said what = Say(Message::Key, {"\"" + std::string(field.name) + "\""});
        if (given.byPosition)
            step.notes.push_back({number, PositionNote(what, field, step.input.*std::get<std::int32_t TBaseInput::*>(field.member))});
        if (auto text = std::get_if<std::string TBaseInput::*>(&field.member))
            if (auto part = ValueReadInPart(NumberTextOf(field), step.input.*(*text)))
                step.warnings.push_back({number, NumberWarning(what, step.input.*(*text), *part)});
    }
    return LineRead::Step;
}

std::vector<JsonStep> ReadJsonLines(std::string_view text, InputErrors& errors) {
    std::vector<JsonStep> steps;
    ForEachLine(text, [&](long number, std::string_view line) {
        JsonStep step;
        InputError error;
        switch (ReadJsonLine(number, line, step, error)) {
            case LineRead::Step: steps.push_back(std::move(step)); break;
            case LineRead::Unusable:
            // Incomplete lines count as errors here too, because this function never joins lines.
            case LineRead::Incomplete: errors.push_back(std::move(error)); break;
            case LineRead::Blank: break;
        }
    });
    return steps;
}

}  // namespace karvelo::cli
