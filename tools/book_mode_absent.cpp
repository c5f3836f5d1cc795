// karvelo-calc without the Qt renderer (the Windows cross-build).
#include "tools/book_mode.h"

namespace karvelo::cli {

int RunBook(const Options& options, Output& out, std::ostream& err) { return RunBook(options, out, err, nullptr); }

int RunBook(const Options&, Output&, std::ostream& err, const BookProgress&) {
    err << "karvelo-calc: this build cannot render the calculation book (--book, --figures): "
           "it was built without Qt\n";
    return 2;
}

}  // namespace karvelo::cli
