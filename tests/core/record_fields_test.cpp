// The record's field table against TBaseRec: a row's name is its field's
// token (KARVELO_FIELD), so what is left to hold is that every numeric field
// has its row, once and in declaration order, and that each is found by name.
#include <gtest/gtest.h>

#include <cstddef>

#include "calc/record_fields.h"

namespace karvelo {
namespace {

// The number of members of an aggregate: the most initialisers it takes.
struct AnyValue {
    template <typename T>
    operator T() const;
};
template <typename T, typename... Given>
constexpr std::size_t MemberCount() {
    if constexpr (requires { T{Given{}..., AnyValue{}}; })
        return MemberCount<T, Given..., AnyValue>();
    else
        return sizeof...(Given);
}

TEST(RecordFields, EveryNumericFieldOnceInOrder) {
    // BaseName, the text field, and one row for every other member.
    EXPECT_EQ(MemberCount<TBaseRec>(), 1 + kRecordFields.size());
    const TBaseRec probe;
    const auto offsetOf = [&probe](const RecordField& field) {
        return std::visit(
            [&probe](auto member) {
                return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                                reinterpret_cast<const char*>(&probe));
            },
            field.member);
    };
    std::size_t after = sizeof(std::string);  // BaseName, the first member
    for (const RecordField& field : kRecordFields) {
        SCOPED_TRACE(field.name);
        EXPECT_GE(offsetOf(field), after) << "out of declaration order, or listed twice";
        after = offsetOf(field) + 1;
        EXPECT_EQ(FindRecordField(field.name), &field);
    }
    EXPECT_EQ(FindRecordField("BaseName"), nullptr);
    EXPECT_EQ(FindRecordField("no such field"), nullptr);
}

}  // namespace
}  // namespace karvelo
