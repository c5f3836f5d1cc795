// The numeric fields of the record by name, in declaration order: for the
// command-line tool's JSON output and for tests that compare whole records.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "calc/base_rec.h"

namespace karvelo {

struct RecordField {
    std::string_view name;
    std::variant<double TBaseRec::*, std::int32_t TBaseRec::*> member;
};

// All 62 numeric fields of TBaseRec (BaseName, the text field, is not listed).
extern const std::array<RecordField, 62> kRecordFields;

// The field called `name`, or nullptr.
const RecordField* FindRecordField(std::string_view name);

// The field's value as a double (the int32 fields convert exactly).
double FieldValue(const TBaseRec& rec, const RecordField& field);

}  // namespace karvelo
