// A floor of beams as a table: the rows of a CSV file read by karvelo-calc's
// own reader (or of beam files), each beam calculated on a fresh record as
// `karvelo-calc --csv` calculates it, with its CSV row and the summary row of
// the calculation book (verdict, scheme, Ld, shear strips, failed checks).
// Plain data without Qt; the floor window shows it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/input_catalogue.h"
#include "tools/input_error.h"

namespace karvelo::cli {

// What a row's calculation gave.
struct FloorResult {
    std::string csv;                   // the row karvelo-calc --csv prints for it, CR LF included
    std::string csvWithChecks;         // the same with the given design's check columns (tools/csv_output.h)
    std::vector<std::string> summary;  // the book's summary row: member, verdict, scheme, Ld, strips, failed checks
    bool stopped = false;              // the verdict is 计算中止: the calculation, or the given design's check, stopped
    bool failed = false;               // otherwise: the verdict is 不满足, or a check beside it failed
};

// The columns of the book's summary row.
enum SummaryColumn { kMember, kVerdict, kScheme, kLd, kStrips, kFailedChecks };

struct FloorRow {
    enum class Kind { Beam, Unusable };
    Kind kind = Kind::Beam;
    std::string source;      // the file the row came from; empty for a beam added in the window
    long line = 0;           // its line there
    TBaseInput input;        // Beam: the inputs
    InputErrors warnings;    // Beam: number texts read in part
    std::string identifier;  // Unusable: the row's identifier, where one was read
    Said reason;             // Unusable: why it cannot be used (the CSV takes its English)
    FloorResult result;
};

struct Floor {
    std::vector<FloorRow> rows;
    // About an input as a whole: how it was read, a header that cannot be
    // used (nothing after it is read), a repeated header skipped; in the
    // language of the messages (tools/message_language.h).
    std::vector<std::string> notes;
};

// The calculation of a beam row on a fresh record; an unusable row gets the
// row --csv prints for it.
void Calculate(FloorRow& row);

// Sets the text input `key` ("MEdit", "BaseNameEdit") of a beam row to
// `text`, as a CSV cell would set it (blanks around it are not part of it),
// with the warning a number read in part gives in place of the column's
// earlier one, and calculates the row again. False for a key that is not a
// text input, or a row that cannot be used.
bool SetText(FloorRow& row, std::string_view key, std::string text);

// The rows of a CSV file, calculated. A file that cannot be read at all
// gives a note and no rows.
Floor ReadFloorCsv(const std::string& path);

// The beams of beam files (.karvelo) and floor files (.karvelo-floor, one
// beam-file object per line), calculated, in the order given. Each beam is
// calculated on a fresh record, whatever the file.
Floor ReadBeamFiles(const std::vector<std::string>& paths);

// The table as an input of karvelo-calc --csv: UTF-8 with a byte-order mark,
// a header of every input key of the main window, and of the given design
// where some beam has one, one row per beam (list positions as numbers,
// check boxes as true/false); unusable rows are left out.
std::string FloorInputCsv(const std::vector<FloorRow>& rows);

// The results as karvelo-calc --csv prints them, byte for byte, for the
// table's input CSV (FloorInputCsv): the check's columns where some beam has a
// given design.
std::string FloorResultCsv(const std::vector<FloorRow>& rows);

}  // namespace karvelo::cli
