// One CSV row per beam: identifier, result text, x, Acf, bcf, Ld, Vbrc, Wscf,
// Vbcf (in the report's number formats), the error message if any and the
// warnings of its input row ("; " between them).
// RFC 4180: CR LF line ends, a field with ",", '"', CR or LF in quotes.
// UTF-8 with a byte-order mark in front of the header: Excel on Chinese
// Windows then opens it by double-click without turning the Chinese texts into
// nonsense (it takes a CSV without the mark for the system's code page, GBK),
// and other tools read the mark as the UTF-8 signature it is.
#pragma once

#include <string>
#include <string_view>

#include "calc/base_rec.h"
#include "tools/input_error.h"
#include "report/run_calculation.h"

namespace karvelo::cli {

// A text cell: quoted where it holds a comma, a quote or a line end (RFC
// 4180), and "'" put in front of one that Excel would evaluate as a formula
// (it starts with =, +, -, @, a tab or a CR). Number columns never go
// through here: they stay numbers.
std::string CsvField(std::string_view text);

inline constexpr const char* kCsvByteOrderMark = "\xEF\xBB\xBF";

std::string CsvHeader();

// A calculation that finished keeps its values even when its report file
// could not be written; the error column then says why.
std::string CsvRow(const std::string& identifier, const Outcome& outcome, const TBaseRec& Base,
                   const InputErrors& warnings = {});

// The row of an input row that cannot be used: no values, the reason.
std::string CsvUnusableRow(const std::string& identifier, const std::string& reason);

}  // namespace karvelo::cli
