// karvelo-calc --book / --figures with the Qt renderer.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "book/book_content.h"
#include "book/book_info.h"
#include "book/calc_run.h"
#include "book/figures.h"
#include "book/render/book_render.h"
#include "tools/book_mode.h"
#include "tools/run_calc.h"
#include "tools/csv_input.h"
#include "tools/input_text.h"
#include "tools/json_input.h"
#include "tools/run_modes.h"
#include "tools/text_encoding.h"

namespace karvelo::cli {
namespace {

struct Run {
    long line;
    book::BookCalc calc;
};

// File name of a calculation's figure: its number, zero-padded to the width
// of the count, so that the files sort in input order.
std::string FigureName(std::size_t number, std::size_t count, const std::string& id, const char* ext) {
    const int width = static_cast<int>(std::to_string(count).size());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*zu", width, number);
    return std::string(buf) + "-" + id + "." + ext;
}

// The whole input; a book is made of all of it at once.
std::string ReadAll(const Options& options) {
    InputSource source(options.source, options.mode == OutputMode::Csv ? InputSource::Ends::Any
                                                                       : InputSource::Ends::Lf);
    std::string text, line, ending;
    while (source.NextLine(line, &ending)) {
        text += line;
        text += ending.empty() ? "\n" : ending;
    }
    return text;
}

}  // namespace

int RunBook(const Options& options, Output& out, std::ostream& err) {
    std::string input = ReadAll(options);
    InputErrors errors;
    std::vector<Run> runs;
    if (options.mode == OutputMode::Csv) {
        // UTF-8, or GBK as Excel saves it, decided for the whole file.
        InputError decodeError;
        bool fatal = false;
        CsvTextDecoder decoder;
        const std::optional<std::string_view> decoded = decoder.Decode(input, 1, {}, decodeError, fatal);
        if (!decoded) {
            err << Describe(decodeError) << '\n';
            return kUnusable;
        }
        ReadCsvBeams(*decoded, errors, [&](CsvBeam&& beam) {
            TBaseRec Base;  // each beam on a fresh record
            runs.push_back({beam.line, book::RunForBook(Base, beam.input)});
        });
    } else {
        std::vector<JsonStep> steps = ReadJsonLines(input, errors);
        if (errors.empty()) {
            TBaseRec Base;  // one record for the whole run, as in one window
            for (const JsonStep& step : steps) {
                if (step.reset)
                    Base = TBaseRec{};
                else
                    runs.push_back({step.line, book::RunForBook(Base, step.input)});
            }
        }
    }
    if (!errors.empty()) {
        for (const InputError& e : errors) err << Describe(e) << '\n';
        return kUnusable;
    }

    book::BookInfo info;
    if (!options.bookInfoPath.empty()) {
        std::ifstream file(options.bookInfoPath, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::string error;
        if (!file) error = "cannot read";
        if (!file || !book::ParseBookInfo(text, info, error)) {
            err << "karvelo-calc: " << options.bookInfoPath << ": " << error << '\n';
            return kUnusable;
        }
    }

    const book::GuiApplicationScope gui;
    bool anyStopped = false;
    const std::string date = book::Today();
    std::vector<book::Chapter> chapters;
    for (const Run& r : runs) {
        if (!r.calc.completed) {
            err << Describe({r.line, MessageNamingInputs(r.calc.errorMessage, r.calc.errorInputKeys)}) << '\n';
            anyStopped = true;
        }
        if (!options.bookPath.empty()) chapters.push_back(book::BuildChapter(r.calc, date, info));
    }

    std::string error;
    if (!options.figuresDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.figuresDir, ec);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (!runs[i].calc.completed) continue;  // a stopped calculation has no result to draw
            for (auto figure : {book::SectionFigure(runs[i].calc), book::StrainFigure(runs[i].calc)}) {
                if (!figure) continue;
                const auto base = std::filesystem::path(options.figuresDir);
                const std::string svg = (base / FigureName(i + 1, runs.size(), figure->id, "svg")).string();
                bool ok = book::WriteFigureSvg(*figure, svg, error);
                if (ok && options.png)
                    ok = book::WriteFigurePng(*figure, 200,
                                              (base / FigureName(i + 1, runs.size(), figure->id, "png")).string(),
                                              error);
                if (!ok) {
                    err << "karvelo-calc: " << error << '\n';
                    return kUnusable;
                }
            }
        }
    }
    if (!options.bookPath.empty()) {
        if (!book::WriteBookPdf(book::MakeDocument(std::move(chapters), date), options.bookPath, error)) {
            err << "karvelo-calc: " << error << '\n';
            return kUnusable;
        }
        out << options.bookPath << ": " << std::to_string(runs.size())
            << (runs.size() == 1 ? " calculation\n" : " calculations\n");
        out.Flush();
    }
    return anyStopped ? kSomeStopped : kAllFinished;
}

}  // namespace karvelo::cli
