// karvelo-calc without the Qt renderer (the Windows cross-build).
#include "tools/book_mode.h"
#include "tools/message_language.h"

namespace karvelo::cli {

int RunBook(const Options& options, Output& out, std::ostream& err) { return RunBook(options, out, err, nullptr); }

int RunBook(const Options&, Output&, std::ostream& err, const BookProgress&) {
    err << "karvelo-calc: " << Text(Say(Message::NoQt)) << '\n';
    return 2;
}

}  // namespace karvelo::cli
