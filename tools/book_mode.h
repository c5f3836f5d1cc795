// karvelo-calc --book / --figures: the calculation book of every calculation
// of the input. Built with the Qt renderer where Qt is present; elsewhere the
// mode says that this build cannot render and exits 2.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "tools/options.h"
#include "tools/output.h"

namespace karvelo::cli {

// Runs the calculations as the JSON Lines mode does (one record, "reset"
// lines) or, with --csv, each beam on a fresh record; writes one book with a
// chapter per calculation and/or each calculation's figures. Exit status as
// the other modes: 0, 1 when some calculation stopped (its chapter names the
// error), 2 for unusable input or a file that cannot be written.
// Raises InputFailure or OutputError as the other modes do.
int RunBook(const Options& options, Output& out, std::ostream& err);

// For a caller that shows the book's progress (the floor window): called
// before each chapter is made, with the chapters made so far, their number in
// all (each chapter is made twice, once to measure the pages and once to draw
// them) and the chapter's title. It may raise to stop the book: nothing is
// written then, and a file of the book's name stays as it was.
using BookProgress = std::function<void(std::size_t made, std::size_t count, const std::string& title)>;
int RunBook(const Options& options, Output& out, std::ostream& err, const BookProgress& progress);

}  // namespace karvelo::cli
