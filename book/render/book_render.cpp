#include "book/render/book_render.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <cstdlib>
#include <memory>

#include "book/render/page_flow.h"
#include "book/svg_writer.h"
#include "book/render/paint_figure.h"

namespace karvelo::book {
namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr int kPdfResolution = 1200;  // dots per inch of the PDF's coordinate grid

FlowResult Measure(const Document& doc, QPaintDevice* device, double unitsPerMm) {
    FlowTarget t;
    t.device = device;
    t.unitsPerMm = unitsPerMm;
    return FlowBook(doc, t);
}

// Measures, then draws every page on `device` through `painter`; returns the measure.
FlowResult DrawAll(const Document& doc, QPaintDevice* device, QPainter& painter, double unitsPerMm,
                   std::function<bool()> newPage) {
    FlowResult known = Measure(doc, device, unitsPerMm);
    FlowTarget t;
    t.device = device;
    t.painter = &painter;
    t.unitsPerMm = unitsPerMm;
    t.newPage = std::move(newPage);
    t.known = &known;
    FlowBook(doc, t);
    return known;
}

// Appends the bookmarks of the chapters and their sections to the PDF at
// `path`; a file of another structure stays as it is.
bool AddBookmarks(const std::string& path, const std::vector<Bookmark>& marks) {
    QFile file(Q(path));
    if (!file.open(QIODevice::ReadWrite)) return false;
    const QByteArray bytes = file.readAll();
    const std::optional<std::string> with =
        WithOutline(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), marks, kPageHeight);
    if (!with || with->size() <= static_cast<std::size_t>(bytes.size())) return true;
    // The update is appended: the bytes written before stay as they are.
    const std::string tail = with->substr(static_cast<std::size_t>(bytes.size()));
    return file.seek(bytes.size()) && file.write(tail.data(), static_cast<qint64>(tail.size())) ==
                                          static_cast<qint64>(tail.size()) && file.flush();
}

double UnitsPerMm(const QPaintDevice& d) { return d.logicalDpiX() / 25.4; }

// Qt's note that it picks a runtime folder of its own is no concern of a
// command-line user; everything else goes to the usual handler.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

GuiApplicationScope::GuiApplicationScope() {
    if (QCoreApplication::instance()) return;
    previousHandler = qInstallMessageHandler(QuietHandler);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;  // QGuiApplication keeps references to both
    static char name[] = "karvelo";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
}

GuiApplicationScope::~GuiApplicationScope() = default;

bool WriteBookPdf(const Document& doc, const std::string& path, std::string& error) {
    QFile file(Q(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    std::vector<Bookmark> marks;
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(kPdfResolution);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(Q(doc.title));
        pdf.setCreator(Q(doc.program));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            error = "cannot start the PDF " + path;
            return false;
        }
        marks = DrawAll(doc, &pdf, painter, kPdfResolution / 25.4, [&pdf] { return pdf.newPage(); }).bookmarks;
        painter.end();
    }
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    file.close();
    if (!AddBookmarks(path, marks)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool PrintBook(const Document& doc, QPrinter& printer, std::string& error) {
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = "cannot start the printer";
        return false;
    }
    // The printer's page rectangle starts at the paper's edge (full page).
    DrawAll(doc, &printer, painter, printer.resolution() / 25.4, [&printer] { return printer.newPage(); });
    painter.end();
    return true;
}

int PageCount(const Document& doc) {
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(static_cast<int>(300 / 0.0254));
    probe.setDotsPerMeterY(static_cast<int>(300 / 0.0254));
    return Measure(doc, &probe, UnitsPerMm(probe)).pages;
}

bool WritePagePng(const Document& doc, int page, int dpi, const std::string& path, std::string& error) {
    const double u = dpi / 25.4;
    QImage image(static_cast<int>(kPageWidth * u), static_cast<int>(kPageHeight * u), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const FlowResult known = Measure(doc, &image, UnitsPerMm(image));
    FlowTarget t;
    t.device = &image;
    t.painter = &painter;
    t.unitsPerMm = UnitsPerMm(image);
    t.onlyPage = page;
    t.known = &known;
    FlowBook(doc, t);
    painter.end();
    if (!image.save(Q(path), "PNG")) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool WriteFigureSvg(const Figure& figure, const std::string& path, std::string& error) {
    QFile file(Q(path));
    const std::string svg = FigureSvg(figure);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(svg.data(), static_cast<qint64>(svg.size())) != static_cast<qint64>(svg.size()) || !file.flush()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool WriteFigurePng(const Figure& figure, int dpi, const std::string& path, std::string& error) {
    const double u = dpi / 25.4;
    QImage image(static_cast<int>(figure.width * u + 0.5), static_cast<int>(figure.height * u + 0.5),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintFigure(painter, figure, QPointF(0, 0), u);
    painter.end();
    if (!image.save(Q(path), "PNG")) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace karvelo::book
