// karvelo-calc: the beam calculation from the command line.
#include <exception>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "tools/input_text.h"
#include "tools/options.h"
#include "tools/run_modes.h"

int main(int argc, char** argv) {
    using namespace karvelo::cli;
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);  // CSV rows end in CR LF already
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    try {
        std::string error;
        auto options = ParseOptions(argc, argv, error);
        if (!options) {
            std::cerr << "karvelo-calc: " << error << '\n' << kUsage;
            return 2;
        }
        if (options->help) {
            std::cout << kUsage;
            return 0;
        }
        auto input = ReadInput(options->source, error);
        if (!input) {
            std::cerr << "karvelo-calc: " << error << '\n';
            return 2;
        }
        if (options->mode == OutputMode::Csv) return RunCsv(*input, *options, std::cout, std::cerr);
        return RunJsonLines(*input, *options, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "karvelo-calc: " << e.what() << '\n';
        return 2;
    }
}
