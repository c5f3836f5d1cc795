/*
 * Turns an ErrorKind and the quantity it concerns into the matching catalogue message, filling its
 * one value. None, or any kind the switch does not list, falls back to ErrorKindName's text, the
 * same in both languages.
 */
#include "messages/failure_said.h"

namespace karvelo {

Said FailureSaid(ErrorKind kind, const std::string& quantity) {
    switch (kind) {
    case ErrorKind::DivisionByZero: return Say(Message::DivisionByZero, {quantity});
    case ErrorKind::InvalidOperation: return Say(Message::InvalidOperation, {quantity});
    case ErrorKind::Overflow: return Say(Message::Overflow, {quantity});
    // Here quantity is the file, which the catalogue puts in quotes.
    case ErrorKind::Io: return Say(Message::CannotWriteOrRead, {quantity});
    case ErrorKind::None: break;
    }
    return Said(ErrorKindName(kind));
}

}  // namespace karvelo
