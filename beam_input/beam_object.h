// One beam's inputs as one JSON object, the reader that the window's beam
// files (.karvelo) and karvelo-calc's JSON lines share: keys are the members
// of TBaseInput (texts as strings, check boxes as booleans, a list's entry by
// its text, "CStr": "C30", or by its position as an integer); a key left out
// keeps the start value. Any JSON layout of the object reads the same, one
// line or pretty-printed. What cannot be used is a fault, phrased once per
// language of the programs that read it (Chinese in the window, English on
// the command line).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/input_catalogue.h"
#include "messages/language.h"
#include "messages/said.h"

namespace karvelo {

struct BeamObjectRules {
    // A list position must be one the window's list has (-1 for none);
    // otherwise any 32-bit position, which the record holds as its code.
    bool positionsInList = false;
    // {"reset": true} is a reset rather than an unknown key.
    bool resetObject = false;
    // The inputs whose keys the object may have, with the lists their
    // entries are read by: the catalogue, or in a test a changed copy of it.
    std::span<const InputSpec> inputs = kCalculationInputs;
};

struct BeamFault {
    enum class Kind {
        Empty,        // nothing but blanks
        EndsEarly,    // the object is cut short after byte `at`
        NotUtf8,      // at `at`
        Nul,          // a NUL byte at `at`
        NotJson,      // at `at`; `detail`: the parser's own words
        NotAnObject,  // `got`: what there is instead
        KeyTwice,     // `key`
        UnknownKey,   // `key`
        BadReset,     // a reset object with more in it
        NotText,      // `key`, `got`
        NotEntry,     // `key`, `got`: the text that names no entry
        NotPosition,  // `key`, `got`: neither an entry's text nor an integer
        PositionOutside,  // `key`, `got`: the integer given
        NotFlag,      // `key`, `got`
    };
    Kind kind = Kind::NotJson;
    std::string key;
    std::string got;     // a type ("string"), or the value given
    std::size_t at = 0;  // the 1-based byte where it is
    std::string detail;
};

struct BeamObject {
    bool reset = false;
    TBaseInput input;  // the start values with the object's over them
    struct Given {
        const InputSpec* spec;
        bool byPosition;  // a list entry given as a number
    };
    std::vector<Given> given;  // in key order
};

// Reads `bytes` (a byte-order mark in front is allowed) as one beam object.
std::variant<BeamObject, BeamFault> ReadBeamObject(std::string_view bytes, const BeamObjectRules& rules = {});

// What `fault` says, as a sentence without a final stop: the key with its
// caption in Chinese, the key alone in English.
std::string FaultMessage(const BeamFault& fault, Language language);

// What `fault` says of a line of JSON Lines, in both languages: the English
// as above; the Chinese as above where it names a key, of the line rather
// than of a file otherwise.
Said LineFaultMessage(const BeamFault& fault);

}  // namespace karvelo
