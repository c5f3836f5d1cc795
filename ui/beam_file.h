// The beam file (.karvelo): the inputs of one beam as one JSON object on one
// line, keyed by the members of TBaseInput as karvelo-calc reads them (texts
// as strings, list entries by their text, check boxes as booleans), UTF-8.
// A beam file is also a one-line input of karvelo-calc. Read through the
// reader karvelo-calc uses (beam_input/beam_object.h): any layout of the
// object, list entries by text or position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/input_catalogue.h"

namespace beam_file {

inline constexpr const char* kSuffix = "karvelo";

// The file's bytes for `input`: every input of the main window (kInputs), in
// the catalogue's order, then the given design's inputs where there is one.
std::string Text(const karvelo::TBaseInput& input);

// Reads a beam file's bytes (a .karvelo file, or a .jsonl file of one
// object). A key left out keeps the window's start value. Gives the input
// set, or nullopt with `error` set to a Chinese message naming what is wrong
// (the key, where a key is at fault).
std::optional<karvelo::TBaseInput> Read(std::string_view bytes, std::string& error);

// `name` made usable as a file name on every system: characters that a
// file name cannot hold become "_" (karvelo::FileNameCharacters, as in
// karvelo-calc's report files), blanks and dots at the ends go; an empty
// result gives `fallback`.
std::string SafeFileName(std::string_view name, std::string_view fallback);

}  // namespace beam_file
