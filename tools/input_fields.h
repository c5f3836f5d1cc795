// The members of TBaseInput by name, for reading input sets from JSON and CSV.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "calc/base_input.h"

namespace karvelo::cli {

struct InputField {
    std::string_view name;
    // a text, a selection index (-1 for none) or a check box
    std::variant<std::string TBaseInput::*, std::int32_t TBaseInput::*, bool TBaseInput::*> member;
};

extern const std::array<InputField, 32> kInputFields;

// The member called `name`, or nullptr.
const InputField* FindInputField(std::string_view name);

}  // namespace karvelo::cli
