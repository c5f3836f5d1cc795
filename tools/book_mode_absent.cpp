// karvelo-calc without the Qt renderer (the Windows cross-build).
#include "tools/book_mode.h"

namespace karvelo::cli {

int RunBook(const Options&, Output&, std::ostream& err) {
    err << "karvelo-calc: this build cannot render the calculation book (--book, --figures): "
           "it was built without Qt\n";
    return 2;
}

}  // namespace karvelo::cli
