// Which inputs of the window a calculation read to form given record fields:
// what an error message names so that the engineer knows what to change.
#pragma once

#include <string>
#include <vector>

#include "calc/base_rec.h"
#include "calc/input_catalogue.h"

namespace karvelo {

// The inputs behind the record fields `fields` (TBaseRec names), in the
// window's order, each once: for a field fed by an input, that input; for a
// material property, the list whose entry chose it and, when the entry gave
// no table row, the property field typed instead. `Base` holds the codes the
// calculation formed.
std::vector<const InputSpec*> InputsBehind(const std::vector<std::string>& fields, const TBaseRec& Base);

}  // namespace karvelo
