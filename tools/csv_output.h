// One CSV row per beam: identifier, result text, x, Acf, bcf, Ld, Vbrc, Wscf,
// Vbcf (in the report's number formats) and the error message if any.
// RFC 4180: CR LF line ends, a field with ",", '"', CR or LF in quotes.
#pragma once

#include <string>
#include <string_view>

#include "calc/base_rec.h"
#include "tools/run_calc.h"

namespace karvelo::cli {

std::string CsvField(std::string_view text);

std::string CsvHeader();

std::string CsvRow(const std::string& identifier, const CalcOutcome& outcome, const TBaseRec& Base);

}  // namespace karvelo::cli
