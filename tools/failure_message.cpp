/*
 * Words a stopped calculation for the command line: the failure's kind and quantity as a message,
 * its detail appended as the reason where there is one, then the causes with their values where
 * known, else the inputs behind it.
 */
#include "tools/failure_message.h"

#include "messages/failure_said.h"
#include "messages/system_reason.h"

namespace karvelo::cli {

Said MessageNamingInputs(const Said& message, const std::vector<std::string>& inputs) {
    if (inputs.empty()) return message;
    return Say(Message::InputsBehind, {message, JoinedList({inputs.begin(), inputs.end()})});
}

Said MessageNamingInputs(const CalcFailure& failure) {
    Said message = FailureSaid(failure.kind, failure.quantity);
    if (!failure.detail.empty()) {
        // The system's reason in Chinese where it has an error number, as the window gives it.
        const std::string chinese =
            failure.systemError != 0 ? SystemReason(failure.systemError, Language::Chinese) : failure.detail;
        message = Say(Message::Because, {message, Said(failure.detail, chinese)});
    }
    if (failure.causes.empty()) return MessageNamingInputs(message, failure.inputs);
    std::vector<Said> causes;
    // Each cause reads as key = value; one cause takes Message::Cause, more take Message::Causes.
    for (const CalcFailure::Cause& cause : failure.causes)
        causes.push_back(cause.input + " = " + cause.value);
    return Say(failure.causes.size() == 1 ? Message::Cause : Message::Causes, {message, JoinedList(causes)});
}

}  // namespace karvelo::cli
