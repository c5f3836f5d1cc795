#include "book/render/book_render.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPagedPaintDevice>
#include <cstdlib>
#ifndef _WIN32
#include <csignal>
#include <unistd.h>
#else
#include <windows.h>
#endif
#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include "calc/arith.h"
#include "messages/language.h"
#include "messages/said.h"
#include "report/file_io.h"

#include "book/render/page_flow.h"
#include "book/svg_writer.h"
#include "book/render/paint_figure.h"

namespace karvelo::book {
namespace {

// A failure in the language of the messages: a file that could not be
// written named as such, anything else as it says itself.
std::string SaidText(Message id, std::initializer_list<Said> args = {}) { return Say(id, args).In(MessageLanguage()); }
std::string FailureText(const std::exception& e) {
    const auto* calc = dynamic_cast<const CalcError*>(&e);
    if (calc == nullptr || calc->kind() != ErrorKind::Io) return e.what();
    const Said file = Say(Message::FileCannotWriteOrRead, {calc->quantity()});
    return (calc->detail().empty() ? file : Say(Message::Because, {file, calc->detail()})).In(MessageLanguage());
}

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

constexpr int kPdfResolution = 1200;  // dots per inch of the PDF's coordinate grid

FlowResult Measure(const Document& doc, QPaintDevice* device, double unitsPerMm,
                   const ChapterSource* chapters = nullptr) {
    FlowTarget t;
    t.device = device;
    t.unitsPerMm = unitsPerMm;
    t.chapters = chapters;
    return FlowBook(doc, t);
}

// Measures, then draws every page on `device` through `painter`; returns the measure.
FlowResult DrawAll(const Document& doc, QPaintDevice* device, QPainter& painter, double unitsPerMm,
                   std::function<bool()> newPage, const ChapterSource* chapters = nullptr) {
    FlowResult known = Measure(doc, device, unitsPerMm, chapters);
    FlowTarget t;
    t.device = device;
    t.painter = &painter;
    t.unitsPerMm = unitsPerMm;
    t.newPage = std::move(newPage);
    t.known = &known;
    t.chapters = chapters;
    FlowBook(doc, t);
    return known;
}

double UnitsPerMm(const QPaintDevice& d) { return d.logicalDpiX() / 25.4; }

// A file name as the system takes it: the bytes as given on Linux (a name
// that is not UTF-8 stays as it is), UTF-8 on Windows.
std::filesystem::path FilePath(const std::string& name) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
#else
    return std::filesystem::path(name);
#endif
}

// Qt's writers write through this device (into an AtomicFile, or onto
// standard output): every write is checked, and the first failure is kept
// for the caller to report.
class CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(std::function<void(std::string_view)> write) : write_(std::move(write)) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    const std::optional<std::string>& Failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failure_) return -1;
        try {
            write_(std::string_view(data, static_cast<std::size_t>(size)));
            return size;
        } catch (const std::exception& e) {
            failure_ = FailureText(e);
            return -1;
        }
    }

private:
    std::function<void(std::string_view)> write_;
    std::optional<std::string> failure_;
};

// `bytes` as the file `path`, replacing it whole or not at all; a link of that
// name is replaced as a file where `links` says so.
bool ReplaceFile(const std::string& path, const QByteArray& bytes, std::string& error, Links links = Links::Follow) {
    try {
        ReplaceFileAtomically(FilePath(path), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                              path, true, links);
        return true;
    } catch (const std::exception& e) {
        error = FailureText(e);
        return false;
    }
}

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
    // Fonts and painting need no display: a display named but out of reach
    // (stale forwarding, sudo, WSL) must not stop a program that draws into
    // files, so the offscreen platform is taken whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;  // QGuiApplication keeps references to both
    static char name[] = "karvelo";
    static char* argv[] = {name, nullptr};
#ifndef _WIN32
    // Starting, Qt looks for a file in the user's runtime folder and, where
    // XDG_RUNTIME_DIR is unset, creates /tmp/runtime-USER for that; it is
    // shown a private folder of this process's own instead, gone again once
    // Qt has started.
    // An interrupt or termination while the folder exists would leave it:
    // they wait until it is gone.
    sigset_t stop, before;
    sigemptyset(&stop);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stop, signal);
    ::sigprocmask(SIG_BLOCK, &stop, &before);
    std::string runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/karvelo-XXXXXX";
        if (::mkdtemp(pattern.data())) {
            runtime = pattern;
            qputenv("XDG_RUNTIME_DIR", QByteArray(runtime.c_str()));
        }
    }
    app_ = std::make_unique<QGuiApplication>(argc, argv);
    if (!runtime.empty()) {
        qunsetenv("XDG_RUNTIME_DIR");
        ::rmdir(runtime.c_str());
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
#else
    // Qt's offscreen platform on Windows draws with the fonts of one folder,
    // read with FreeType as on Linux: the fonts/ folder beside the program,
    // which holds the book's faces, so the book has the same pages as on Linux.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        wchar_t program[MAX_PATH];
        const DWORD length = ::GetModuleFileNameW(nullptr, program, MAX_PATH);
        if (length > 0 && length < MAX_PATH) {
            const QString fonts = QFileInfo(QString::fromWCharArray(program, static_cast<int>(length))).absolutePath() +
                                  QStringLiteral("/fonts");
            if (QFileInfo(fonts).isDir()) qputenv("QT_QPA_FONTDIR", QFile::encodeName(fonts));
        }
    }
    app_ = std::make_unique<QGuiApplication>(argc, argv);
#endif
}

GuiApplicationScope::~GuiApplicationScope() = default;

namespace {

// Bookmarks go in as an update appended to the finished PDF, which needs the
// catalogue at the file's start and the page tree, cross-reference table and
// trailer at its end: the first bytes up to this size are kept, and the bytes
// written once the last page is drawn, never the pages between.
constexpr std::size_t kKeptHead = std::size_t{1} << 20;

// The PDF of `doc`, its chapters from `chapters` where given, handed to
// `write` piece by piece, with the bookmarks of its chapters and sections.
bool WritePdf(const Document& doc, const ChapterSource* chapters, const std::function<void(std::string_view)>& write,
              std::string& error) {
    std::string head, tail;
    bool ending = false;  // the last page is drawn: what follows is the file's end
    std::size_t table = std::string::npos;  // where the cross-reference entries begin in `tail`
    bool trailer = false;                   // the trailer has come
    std::size_t size = 0;
    CheckedDevice device([&](std::string_view bytes) {
        write(bytes);
        size += bytes.size();
        if (head.size() < kKeptHead) head.append(bytes.substr(0, kKeptHead - head.size()));
        if (!ending) return;
        // Of the file's end only what follows its last stream is needed (the
        // embedded fonts come before the page tree): the streams go.
        // Only the bytes just appended (and the few before, where the word
        // may begin) are searched, so that the search stays linear.
        std::size_t from = tail.size() > 8 ? tail.size() - 8 : 0;
        tail.append(bytes);
        const std::size_t stream = std::string_view(tail).substr(from).rfind("endstream");
        if (stream != std::string_view::npos) {
            tail.erase(0, from + stream + 9);
            from = 0;
            table = std::string::npos;  // the table comes after the last stream
            trailer = false;
        }
        // Nor is the cross-reference table, 20 bytes an object: its entries
        // are dropped as they come, up to its trailer.
        if (trailer) return;
        if (table == std::string::npos) {
            const std::size_t xref = tail.find("\nxref\n", from);
            if (xref == std::string::npos) return;
            table = xref + 6;
            from = table;
        }
        const std::size_t end = tail.find("trailer", std::max(from, table));
        if (end != std::string::npos) {
            tail.erase(table, end - table);
            trailer = true;
        } else if (tail.size() > table + 16) {
            tail.erase(table, tail.size() - 16 - table);
        }
    });
    Bookmarks marks;
    {
        QPdfWriter pdf(&device);
        pdf.setResolution(kPdfResolution);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(Q(doc.title));
        pdf.setCreator(Q(doc.program));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            error = SaidText(Message::PdfNotStarted);
            return false;
        }
        // The first failed write ends the drawing: the pages after it
        // could not be kept anyway.
        struct WriteFailed {};
        try {
            marks = DrawAll(
                        doc, &pdf, painter, kPdfResolution / 25.4,
                        [&] {
                            if (device.Failure()) throw WriteFailed{};
                            return pdf.newPage();
                        },
                        chapters)
                        .bookmarks;
        } catch (const WriteFailed&) {
        }
        ending = true;
        painter.end();
    }
    if (device.Failure()) {
        error = *device.Failure();
        return false;
    }
    if (marks.empty()) return true;
    try {
        // a PDF of another structure stays as it is
        WriteOutlineUpdate(head, tail, size, marks, kPageHeight, write);
    } catch (const std::exception& e) {
        error = FailureText(e);
        return false;
    }
    return true;
}

// The same into the file `path`, replacing it only when complete.
bool WritePdfFile(const Document& doc, const ChapterSource* chapters, const std::string& path, std::string& error) {
    try {
        AtomicFile file(FilePath(path), path);
        if (!WritePdf(doc, chapters, [&file](std::string_view bytes) { file.Write(bytes); }, error)) return false;
        file.Commit();
        return true;
    } catch (const std::exception& e) {
        error = FailureText(e);
        return false;
    }
}

}  // namespace

bool WriteBookPdf(const Document& doc, const std::string& path, std::string& error) {
    return WritePdfFile(doc, nullptr, path, error);
}

bool WriteBookPdf(const Document& doc, const std::function<void(std::string_view)>& write, std::string& error) {
    return WritePdf(doc, nullptr, write, error);
}

bool WriteBookPdf(const Document& frame, const ChapterSource& chapters, const std::string& path, std::string& error) {
    return WritePdfFile(frame, &chapters, path, error);
}

bool WriteBookPdf(const Document& frame, const ChapterSource& chapters,
                  const std::function<void(std::string_view)>& write, std::string& error) {
    return WritePdf(frame, &chapters, write, error);
}

bool PrintBook(const Document& doc, QPagedPaintDevice& printer, int resolution, std::string& error) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = SaidText(Message::PrinterNotStarted);
        return false;
    }
    DrawAll(doc, &printer, painter, resolution / 25.4, [&printer] { return printer.newPage(); });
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
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        error = SaidText(Message::PageNotPng, {std::to_string(page + 1)});
        return false;
    }
    return ReplaceFile(path, buffer.data(), error);
}

bool WriteFigureSvg(const Figure& figure, const std::string& path, std::string& error) {
    const std::string svg = FigureSvg(figure);
    return ReplaceFile(path, QByteArray(svg.data(), static_cast<qsizetype>(svg.size())), error, Links::Replace);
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
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        error = SaidText(Message::FigureNotPng, {path});
        return false;
    }
    return ReplaceFile(path, buffer.data(), error, Links::Replace);
}

}  // namespace karvelo::book
