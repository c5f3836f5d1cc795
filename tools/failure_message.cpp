#include "tools/failure_message.h"

namespace karvelo::cli {

std::string MessageNamingInputs(const std::string& message, const std::vector<std::string>& inputs) {
    std::string text = message;
    for (std::size_t i = 0; i < inputs.size(); ++i) text += (i == 0 ? "; inputs: " : ", ") + inputs[i];
    return text;
}

std::string MessageNamingInputs(const CalcFailure& failure) {
    if (failure.causes.empty()) return MessageNamingInputs(failure.message, failure.inputs);
    std::string text = failure.message + (failure.causes.size() == 1 ? "; cause: " : "; causes: ");
    for (std::size_t i = 0; i < failure.causes.size(); ++i)
        text += (i == 0 ? "" : ", ") + failure.causes[i].input + " = " + failure.causes[i].value;
    return text;
}

}  // namespace karvelo::cli
