// Beams from a CSV file (RFC 4180): a header row naming TBaseInput members,
// then one row per beam. A missing column keeps the window's start value;
// selection indexes are integers, check boxes true/false (or 1/0). Blank
// lines are skipped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/base_input.h"
#include "tools/input_error.h"

namespace karvelo::cli {

struct CsvBeam {
    long line = 0;  // where the row starts
    TBaseInput input;
};

std::vector<CsvBeam> ReadCsvBeams(std::string_view text, InputErrors& errors);

// The same, handing each usable beam to `take` as soon as its row is read,
// before the rows after it are looked at. Returns false when the file as a
// whole is unusable (a malformed record, a bad header): the beams handed
// over then do not count. Holds no more than one row at a time.
bool ReadCsvBeams(std::string_view text, InputErrors& errors, const std::function<void(CsvBeam&&)>& take);

// The records of a CSV text: fields unquoted, with the line each record
// starts on. A malformed record adds to `errors` and is left out.
struct CsvRecord {
    long line = 0;
    std::vector<std::string> fields;
};
std::vector<CsvRecord> SplitCsv(std::string_view text, InputErrors& errors);
// The same, handing each record to `take` as soon as it is split.
void SplitCsv(std::string_view text, InputErrors& errors, const std::function<void(CsvRecord&&)>& take);

}  // namespace karvelo::cli
