// The encoding of a CSV file: UTF-8 (with or without byte-order mark) or
// GBK/GB18030, as Excel on Chinese Windows saves "CSV", decided per file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/input_error.h"

namespace karvelo::cli {

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text);

class CsvTextDecoder {
public:
    enum class Encoding { Undecided, Utf8, Gb18030 };

    // `record` (starting on line `line`) as UTF-8. The first record with a
    // byte beyond ASCII decides the encoding, together with `ahead`, the
    // input that follows it as far as it has been read: UTF-8 when all of it
    // is UTF-8 and not only GB18030 too but the more plausible Chinese text in
    // GB18030, otherwise GB18030 when all of it is that. A record that is
    // not in the file's encoding gives nullopt and the reason in `error`;
    // `fatal` tells that no encoding fits the file at all.
    // The text returned lives until the next call.
    std::optional<std::string_view> Decode(std::string_view record, long line, std::string_view ahead, InputError& error,
                                      bool& fatal);

    // A byte-order mark says UTF-8 before any text is seen.
    void KnownUtf8() { encoding_ = Encoding::Utf8; }
    Encoding Chosen() const { return encoding_; }
    // "UTF-8", "GBK (GB18030)" or "ASCII", for saying what was read.
    Said Describe(bool byteOrderMark) const;

private:
    Encoding encoding_ = Encoding::Undecided;
    bool seenFirst_ = false;
    std::string converted_;
};

}  // namespace karvelo::cli
