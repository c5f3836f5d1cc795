// The numeric fields of the record looked up by name, over kRecordFields
// (calc/base_rec.h).
#pragma once

#include <string_view>

#include "calc/base_rec.h"

namespace karvelo {

// The field called `name`, or nullptr.
const RecordField* FindRecordField(std::string_view name);

// The field's value as a double (the int32 fields convert exactly).
double FieldValue(const TBaseRec& rec, const RecordField& field);

}  // namespace karvelo
