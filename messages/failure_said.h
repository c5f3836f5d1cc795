// What stopped a calculation, in the words the window and the command line
// share: "division by zero in σsi" / "计算 σsi 时除数为零".
#pragma once

#include <string>

#include "calc/arith.h"
#include "messages/said.h"

namespace karvelo {

// `quantity` is the quantity being computed, or the file for an io error.
Said FailureSaid(ErrorKind kind, const std::string& quantity);

}  // namespace karvelo
