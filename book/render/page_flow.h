// Lays the book out on A4 pages and draws it: the same routine measures (no
// painter), draws every page (PDF, printer) or draws one page (a picture).
#pragma once

#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "book/document.h"
#include "book/page_geometry.h"
#include "book/pdf_outline.h"

namespace karvelo::book {


struct FlowResult {
    int pages = 0;
    std::vector<int> chapterPages;  // first page (1-based) of each chapter
    Bookmarks bookmarks;              // the chapters and their sections, where they start (measuring only)
};

// The chapters of a book made one at a time, as they are laid out, so that a
// book of thousands of calculations is never held whole: the titles (for the
// contents, each with its verdict and its row of the summary table) and the maker of chapter i (called once
// per pass over the book).
struct ChapterSource {
    std::vector<std::string> titles;
    std::vector<std::string> verdicts;
    std::vector<std::vector<std::string>> summaries;  // the rows of the summary table
    std::function<Chapter(std::size_t)> make;
};

struct FlowTarget {
    QPaintDevice* device = nullptr;  // for the font metrics
    QPainter* painter = nullptr;     // null: measure only
    double unitsPerMm = 1;
    int onlyPage = -1;                   // 0-based page to draw, or -1 for all
    std::function<bool()> newPage;       // advance the device to a fresh page (all pages drawn)
    const FlowResult* known = nullptr;   // the measured result: total pages and the contents' entries
    const ChapterSource* chapters = nullptr;  // instead of the document's own chapters
};

// Runs the flow over the whole document and returns its page count and the
// pages on which the chapters start.
FlowResult FlowBook(const Document& doc, FlowTarget& target);

}  // namespace karvelo::book
