/*
 * Writes the JSON object for each input line as strings built by hand, using nlohmann::json only
 * to quote strings. OutcomeJson gives the caption, report, error and record of a calculation.
 * LineJson puts the line number before those members and the warnings after them. Unusable and
 * reset lines get fixed shapes of their own.
 */
#include "tools/json_output.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "calc/record_fields.h"
#include "tools/failure_message.h"

namespace karvelo::cli {
namespace {

// A JSON string; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(const std::string& text) {
    // Indent -1 gives a single line; ensure_ascii false keeps UTF-8 as it is; replace turns
    // invalid bytes into U+FFFD instead of throwing.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonText(const std::optional<std::string>& text) { return text ? JsonString(*text) : "null"; }

}  // namespace

std::string JsonNumber(double value) {
    // NaN and the infinities have no JSON form and are written as null.
    if (!std::isfinite(value)) return "null";
    char buf[32];
    // to_chars with no format gives the shortest text that reads back to the same double: 0.1
    // gives "0.1".
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string OutcomeJson(const Outcome& outcome, const TBaseRec& Base) {
    std::string out = "{\"caption\":" + JsonText(outcome.caption) + ",\"report\":" + JsonText(outcome.shown);
    out += ",\"error\":";
    // An error object only when the calculation stopped, with the message in English; otherwise
    // null.
    if (outcome.Stopped())
        out += "{\"kind\":" + JsonString(ErrorKindName(outcome.error->kind)) +
               ",\"message\":" + JsonString(MessageNamingInputs(*outcome.error).english) + "}";
    else
        out += "null";
    out += ",\"record\":{\"BaseName\":" + JsonString(Base.BaseName);
    // Each field in kRecordFields order: int32 members as plain integers, double members through
    // JsonNumber.
    for (const RecordField& field : kRecordFields) {
        out += ",\"" + std::string(field.name) + "\":";
        if (auto member = std::get_if<std::int32_t TBaseRec::*>(&field.member))
            out += std::to_string(Base.*(*member));
        else
            out += JsonNumber(Base.*std::get<double TBaseRec::*>(field.member));
    }
    // h0, Ate and x come from the outcome, not the record, yet sit inside the "record" object.
    out += ",\"h0\":" + JsonNumber(outcome.values.section.h0);
    out += ",\"Ate\":" + JsonNumber(outcome.values.section.Ate);
    out += ",\"x\":" + JsonNumber(outcome.values.flexure.x);
    // Closes the record, then the outer object.
    out += "}}";
    return out;
}

namespace {

std::string WarningsJson(const InputErrors& warnings) {
    std::string out = "[";
    // A comma goes before every string but the first, since out is just "[" until one is written.
    for (const InputError& w : warnings) out += (out.size() > 1 ? "," : "") + JsonString(w.message.english);
    return out + "]";
}

}  // namespace

std::string LineJson(long line, const Outcome& outcome, const TBaseRec& Base, const InputErrors& warnings) {
    const std::string object = OutcomeJson(outcome, Base);
    // substr drops OutcomeJson's outer braces so its members join the line's:
    // {"line":3,"caption":...,"warnings":[...]}.
    return "{\"line\":" + std::to_string(line) + "," + object.substr(1, object.size() - 2) +
           ",\"warnings\":" + WarningsJson(warnings) + "}";
}

std::string UnusableLineJson(long line, const std::string& message) {
    // The same members as LineJson, with null caption and report and an error of kind "input", so
    // every result line shares one shape.
    return "{\"line\":" + std::to_string(line) + ",\"caption\":null,\"report\":null,\"error\":{\"kind\":\"input\"," +
           "\"message\":" + JsonString(message) + "},\"warnings\":[]}";
}

// A reset line gives only its number and "reset":true.
std::string ResetLineJson(long line) { return "{\"line\":" + std::to_string(line) + ",\"reset\":true}"; }

}  // namespace karvelo::cli
