#include "tools/csv_output.h"

#include "calc/number_text.h"

namespace karvelo::cli {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string CsvHeader() { return "BaseName,ResultText,x,Acf,bcf,Ld,Vbrc,Wscf,Vbcf,error\r\n"; }

std::string CsvRow(const std::string& identifier, const CalcOutcome& outcome, const TBaseRec& Base) {
    std::string row = CsvField(identifier) + ",";
    if (!outcome.Finished()) return row + ",,,,,,,," + CsvField(outcome.errorMessage) + "\r\n";
    // The report has printed these already, so none of them raises here.
    row += CsvField(outcome.values.flexure.ResultText);
    row += "," + FormatFixed(outcome.values.flexure.x, 1);
    row += "," + FormatFixed(Base.Acf, 1);
    row += "," + FormatFixed(Base.bcf, 1);
    row += "," + FormatInteger(Base.Ld, "Ld");
    row += "," + FormatFixed(Base.Vbrc, 1);
    row += "," + FormatFixed(Base.Wscf, 3);
    row += "," + FormatFixed(Base.Vbcf, 1);
    return row + "," + CsvField(outcome.errorMessage) + "\r\n";
}

std::string CsvUnusableRow(const std::string& identifier, const std::string& reason) {
    return CsvField(identifier) + ",,,,,,,,," + CsvField("unusable input: " + reason) + "\r\n";
}

}  // namespace karvelo::cli
