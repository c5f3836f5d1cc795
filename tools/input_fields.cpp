/*
 * Finds a catalogue input by name, searching linearly; unknown names give nullptr.
 */
#include "tools/input_fields.h"

namespace karvelo::cli {

const InputField* FindInputField(std::string_view name) {
    for (const InputField& f : kInputFields)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace karvelo::cli
