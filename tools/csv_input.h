// Beams from a CSV file (RFC 4180): a header row naming TBaseInput members,
// then one row per beam. A missing column keeps the window's start value;
// a list's entry is its text ("C30") or its position as an integer, check
// boxes true/false (or 1/0). Blank
// lines, rows of empty cells and empty cells at the end of the header (all
// as Excel writes them) are skipped, and so is the header row repeated (two
// files joined), with a note; blanks around a cell are not part of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/input_error.h"
#include "calc/input_catalogue.h"
#include "tools/number_warnings.h"

namespace karvelo::cli {

struct CsvBeam {
    long line = 0;  // where the row starts
    TBaseInput input;
    InputErrors warnings;  // number texts not read whole; the beam still runs
    InputErrors notes;     // list positions given as numbers (--verbose)
};

std::vector<CsvBeam> ReadCsvBeams(std::string_view text, InputErrors& errors);

// The same, handing each usable beam to `take` as soon as its row is read,
// before the rows after it are looked at. Returns false when the file as a
// whole is unusable (a malformed record, a bad header): the beams handed
// over then do not count. Holds no more than one row at a time.
bool ReadCsvBeams(std::string_view text, InputErrors& errors, const std::function<void(CsvBeam&&)>& take);

// One record of a CSV text: fields unquoted, with the line it starts on.
struct CsvRecord {
    long line = 0;
    std::vector<std::string> fields;
    bool quoted = false;  // some field is in quotes: a row of "" is a value, not Excel's empty row
};

// The beams of a CSV file one record at a time, the first record being the
// header: for reading a file of any length as it comes.
class CsvBeamReader {
public:
    enum class Read {
        Header,    // the header; `errors` holds what makes it unusable, if anything
        Beam,      // `beam` holds a usable row
        Unusable,  // `errors` holds why; `identifier` the row's identifier, if it has one
        Skipped,   // a row of empty cells, or the header again (`errors` then holds a note saying so)
    };
    // A row sets the members of the header's columns in `beam.input` and
    // leaves the others as they are: a caller that keeps one beam for a whole
    // file has them at their start values for every row, without setting
    // them again.
    Read Take(CsvRecord&& record, CsvBeam& beam, InputErrors& errors, std::string& identifier);
    bool HeaderRead() const { return headerRead_; }
    // The inputs the header's columns name (nullptr for an unknown one).
    const std::vector<const InputSpec*>& Columns() const { return columns_; }
    // Cells are separated by ";" (Excel where the decimal mark is a comma):
    // a real number written with a decimal comma ("35,5") is read as such,
    // with a note.
    void DecimalComma(bool on) { decimalComma_ = on; }

private:
    bool headerRead_ = false;
    std::vector<std::string> names_;  // the header's cells, without the empty ones Excel adds at its end
    std::size_t width_ = 0;           // the header's cells, those included
    std::vector<const InputSpec*> columns_;
    std::vector<NumberText> numbers_;  // of each column
    std::size_t identifierColumn_ = static_cast<std::size_t>(-1);  // none
    bool decimalComma_ = false;
};

// The records of a CSV text. A malformed record adds to `errors` and is left
// out.
// Whether `text` is a number written with a decimal comma ("35,5").
bool DecimalCommaNumber(std::string_view text);

std::vector<CsvRecord> SplitCsv(std::string_view text, InputErrors& errors);
// The same, handing each record to `take` as soon as it is split.
// `firstLine` is the number of the text's first line in the whole input.
void SplitCsv(std::string_view text, InputErrors& errors, const std::function<void(CsvRecord&&)>& take,
              long firstLine = 1, char separator = ',');

// Whether a record that is inside quotes (`inQuotes`) at the start of `line`
// is still inside them at its end, so that the line end belongs to a field.
bool CsvRecordGoesOn(std::string_view line, bool inQuotes, char separator = ',');

// The separator a header line shows: the tab (Excel's "Unicode text") or ";"
// (Excel where "," is the decimal comma) where it occurs more often than ",",
// otherwise ",".
char CsvSeparatorOf(std::string_view header);

}  // namespace karvelo::cli
