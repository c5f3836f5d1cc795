// The calculation book on paper and as pictures, drawn with Qt's painter: one
// drawing routine for the PDF file, the printer and page pictures.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <string>

#include "book/document.h"

class QGuiApplication;
class QPagedPaintDevice;

namespace karvelo::book {

// Makes sure a QGuiApplication exists while it lives (fonts and painting need
// one): without one already, it starts one, always on the offscreen platform
// (a display is never used, nor needed), and ends it again, so that Qt's fonts are released
// before the program exits. For programs without a window of their own, such
// as karvelo-calc.
class GuiApplicationScope {
public:
    GuiApplicationScope();
    ~GuiApplicationScope();
    GuiApplicationScope(const GuiApplicationScope&) = delete;
    GuiApplicationScope& operator=(const GuiApplicationScope&) = delete;

private:
    std::unique_ptr<QGuiApplication> app_;
};

// The whole book as an A4 PDF: page header and footer with page numbers, a
// table of contents when there is more than one chapter, vector figures,
// selectable text with the CJK face embedded, written page by page to a
// temporary file that replaces `path` only when complete (see AtomicFile).
// False and `error` (the system's reason) when the file cannot be written;
// `path` is then as it was. The figure and page writers replace their files
// the same way.
bool WriteBookPdf(const Document& doc, const std::string& path, std::string& error);

// The same PDF handed to `write` piece by piece as it is made (standard
// output, say); `write` raises std::exception when it cannot go on, which
// ends the book with false and its message in `error`.
bool WriteBookPdf(const Document& doc, const std::function<void(std::string_view)>& write, std::string& error);

// The same two for a book whose chapters are made one at a time as the pages
// are drawn (twice: once to measure, once to draw), so that memory does not
// grow with the number of chapters; `frame` gives the title, program and date.
struct ChapterSource;
bool WriteBookPdf(const Document& frame, const ChapterSource& chapters, const std::string& path, std::string& error);
bool WriteBookPdf(const Document& frame, const ChapterSource& chapters,
                  const std::function<void(std::string_view)>& write, std::string& error);

// The book on a printer set up by the caller (the print dialog): A4 pages
// whose rectangle starts at the paper's edge (a full-page QPrinter), at
// `resolution` dots per inch. The printer comes in as Qt Gui's paged device,
// so that the renderer (and karvelo-calc's --book) needs no Qt Print Support.
bool PrintBook(const Document& doc, QPagedPaintDevice& printer, int resolution, std::string& error);

// The number of pages the book takes.
int PageCount(const Document& doc);

// One page (0-based) as a PNG picture at `dpi`.
bool WritePagePng(const Document& doc, int page, int dpi, const std::string& path, std::string& error);

// A figure alone, as SVG or PNG; a link of that name is replaced by the
// file, its target never written (figures go into a folder of the user's).
bool WriteFigureSvg(const Figure& figure, const std::string& path, std::string& error);
bool WriteFigurePng(const Figure& figure, int dpi, const std::string& path, std::string& error);

}  // namespace karvelo::book
