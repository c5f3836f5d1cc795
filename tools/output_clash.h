// A run must never write over what it reads, nor one of its outputs over
// another: the files of the command line are compared before anything runs.
#pragma once

#include <optional>
#include <string>

#include "messages/said.h"
#include "tools/options.h"

namespace karvelo::cli {

// The reason the run of `options` would replace one of its own files, or
// nullopt: an output (the book, the report file) that is the same file as
// an input (the input, standard input redirected from a file, --book-info)
// by device and inode after links are followed, or any of these that lies
// in the folder of --report-dir or --figures under a name of the kind the
// run writes there ("12_L-1.txt", "12_L-1-section.svg"). Both are named.
std::optional<Said> OutputClash(const Options& options);

}  // namespace karvelo::cli
