// karvelo-calc --book / --figures: the calculation book of every calculation
// of the input. Built with the Qt renderer where Qt is present; elsewhere the
// mode says that this build cannot render and exits 2.
#pragma once

#include <ostream>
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

}  // namespace karvelo::cli
