// One CSV row per beam: identifier, result text, x, Acf, bcf, Ld, Vbrc, Wscf,
// Vbcf (in the report's number formats), the error message if any and the
// warnings of its input row ("; " between them). Where the input names a
// column of the given design (kGivenDesignInputs), three columns of its check
// follow at the end: Mu (kN·m, 2 decimals), M/Mu (4 decimals) and the verdict
// (calc/given_design.h: "满足", "不满足：…", "计算中止：…"), empty in the
// rows without a given design; without such a column the columns are as
// they always were.
// RFC 4180: CR LF line ends, a field with ",", '"', CR or LF in quotes.
// UTF-8 with a byte-order mark in front of the header: Excel on Chinese
// Windows then opens it by double-click without turning the Chinese texts into
// nonsense (it takes a CSV without the mark for the system's code page, GBK),
// and other tools read the mark as the UTF-8 signature it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/base_rec.h"
#include "calc/input_catalogue.h"
#include "tools/input_error.h"
#include "report/run_calculation.h"

namespace karvelo::cli {

// A text cell: quoted where it holds a comma, a quote or a line end (RFC
// 4180), and "'" put in front of one that Excel would evaluate as a formula
// (it starts with =, +, -, @, a tab or a CR). Number columns never go
// through here: they stay numbers.
std::string CsvField(std::string_view text);

inline constexpr const char* kCsvByteOrderMark = "\xEF\xBB\xBF";

// Whether the output gets the check's columns: some column of the input is
// one of the given design.
bool CsvCheckColumns(const std::vector<const InputSpec*>& inputColumns);

std::string CsvHeader(bool checkColumns = false);

// A calculation that finished keeps its values even when its report file
// could not be written; the error column then says why. With the check's
// columns, the given design of `input` is checked on `Base`.
std::string CsvRow(const std::string& identifier, const Outcome& outcome, const TBaseRec& Base,
                   const InputErrors& warnings = {}, const TBaseInput* input = nullptr);

// The row of an input row that cannot be used: no values, the reason.
std::string CsvUnusableRow(const std::string& identifier, const std::string& reason, bool checkColumns = false);

}  // namespace karvelo::cli
