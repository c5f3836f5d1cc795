// A beam's input set packed into one string, for a book that keeps every
// beam of a long input to calculate it again as its pages are drawn: the
// texts one after another, each behind its length, the list positions and
// the check boxes as bytes. About a tenth of the input set's own size.
#pragma once

#include <string>

#include "calc/input_catalogue.h"

namespace karvelo::book {

class PackedInput {
public:
    PackedInput() = default;
    explicit PackedInput(const TBaseInput& input);
    TBaseInput Unpack() const;

private:
    std::string bytes_;
};

}  // namespace karvelo::book
