// The members of TBaseInput by name, for reading input sets from JSON and CSV:
// the input catalogue's rows (calc/input_catalogue.h), keyed by member name.
#pragma once

#include <string_view>

#include "calc/input_catalogue.h"

namespace karvelo::cli {

using InputField = InputSpec;

inline constexpr const auto& kInputFields = kInputs;

// The member called `name`, or nullptr.
const InputField* FindInputField(std::string_view name);

}  // namespace karvelo::cli
