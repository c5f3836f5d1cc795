// The input of a run, JSON Lines or CSV, read a line at a time and handed on
// as items: a beam to calculate, a reset, or a line that cannot be used. The
// one reader behind every mode, so that each mode sees the same lines, the
// same warnings and the same unusable lines.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "calc/input_catalogue.h"
#include "tools/csv_input.h"
#include "tools/input_error.h"
#include "tools/input_text.h"
#include "tools/options.h"
#include "tools/text_encoding.h"

namespace karvelo::cli {

// A quoted CSV field may run over this many lines at most; one that runs on
// makes the line where it opened unusable, and reading goes on after it.
inline constexpr long kMaxQuotedLines = 1000;

struct InputItem {
    enum class Kind { Beam, Reset, Unusable };
    Kind kind = Kind::Beam;
    long line = 0;
    TBaseInput input;         // Beam: the line's values over the start values (JSON) or a fresh row (CSV)
    InputErrors warnings;     // Beam: number texts read in part; the beam still runs
    InputErrors notes;        // Beam: list positions given as numbers, for --verbose
    InputError error;         // Unusable: why
    std::string identifier;   // Unusable: the row's identifier, where one was read
    bool named = true;        // Unusable: whether the line names its files (JSON that is no object does not)
};

class InputReader {
public:
    struct Handlers {
        // CSV: a usable header row was read, naming these inputs.
        std::function<void(const std::vector<const InputSpec*>& columns)> header;
        std::function<void(const InputItem&)> item;      // in input order
        std::function<void(const InputError&)> message;  // a note, or why the rest of the input cannot be read
    };

    // Before every wait for input, `beforeWaiting` runs (output goes out then).
    InputReader(const Options& options, std::function<void()> beforeWaiting);

    // Reads the whole input. Raises InputFailure when it cannot be read.
    void Read(const Handlers& handlers);

    // Some of the input could not be used: a line, or the whole file from some line on.
    bool Unusable() const { return unusable_; }
    // The line being read, for a message about memory.
    long Current() const { return source_.LineNumber() + 1; }
    // "… read as UTF-8" and the like, for --verbose.
    Said EncodingNote() const;
    // The encoding was named on standard error already (it is not UTF-8).
    bool EncodingNoted() const { return encodingNoted_; }

private:
    void ReadJsonLines(const Handlers& handlers);
    void ReadCsv(const Handlers& handlers);
    void Hand(const Handlers& handlers, InputItem& item);
    void Overlong(const Handlers& handlers, long line, std::size_t length);

    bool csv_, strict_, verbose_;
    InputSource source_;
    CsvTextDecoder decoder_;
    bool unusable_ = false, encodingNoted_ = false;
};

}  // namespace karvelo::cli
