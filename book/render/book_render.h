// The calculation book on paper and as pictures, drawn with Qt's painter: one
// drawing routine for the PDF file, the printer and page pictures.
#pragma once

#include <memory>
#include <string>

#include "book/document.h"

class QGuiApplication;
class QPrinter;

namespace karvelo::book {

// Makes sure a QGuiApplication exists while it lives (fonts and painting need
// one): without one already, it starts one, on the offscreen platform when
// there is no display, and ends it again, so that Qt's fonts are released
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
// selectable text with the CJK face embedded. False and `error` when the file
// cannot be written.
bool WriteBookPdf(const Document& doc, const std::string& path, std::string& error);

// The book on a printer set up by the caller (the print dialog).
bool PrintBook(const Document& doc, QPrinter& printer, std::string& error);

// The number of pages the book takes.
int PageCount(const Document& doc);

// One page (0-based) as a PNG picture at `dpi`.
bool WritePagePng(const Document& doc, int page, int dpi, const std::string& path, std::string& error);

// A figure alone, as SVG or PNG.
bool WriteFigureSvg(const Figure& figure, const std::string& path, std::string& error);
bool WriteFigurePng(const Figure& figure, int dpi, const std::string& path, std::string& error);

}  // namespace karvelo::book
