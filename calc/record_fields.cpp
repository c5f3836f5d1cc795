/*
 * Finds a record field by name, scanning kRecordFields so the first match wins, and reads any
 * field as a double.
 */
#include "calc/record_fields.h"

namespace karvelo {

const RecordField* FindRecordField(std::string_view name) {
    for (const RecordField& field : kRecordFields)
        if (field.name == name) return &field;
    return nullptr;
}

double FieldValue(const TBaseRec& rec, const RecordField& field) {
    return std::visit([&rec](auto member) { return static_cast<double>(rec.*member); }, field.member);
}

}  // namespace karvelo
