/*
 * Keeps the last completed calculation, as its record before the run plus its inputs, and turns it
 * into a calculation book on demand, either as a PDF file or on a printer. Completed stores that
 * pair and enables both actions, and Clear drops it and disables them. SetStale only rewords the
 * two entries. Export and Print each ask for the title block first, then rerun the calculation
 * through BookOf, so each book is built fresh from the same starting record. The dialogs and the
 * printer list sit in std::function members that the constructor fills with defaults and a caller
 * may replace.
 */
#include "ui/book_menu.h"

#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "book/book_content.h"
#include "book/calc_run.h"
#include "book/render/book_render.h"
#include "ui/beam_file.h"
#include "ui/book_info_dialog.h"
#include "ui/failure_texts.h"
#include "ui/form_kit.h"

namespace {

// Runs the calculation on a copy of `before`, so shown_ keeps the record as the calculation found
// it and every later export or print repeats the same result. One date from Today serves both the
// chapter and the document.
karvelo::book::Document BookOf(const karvelo::TBaseRec& before, const karvelo::TBaseInput& input,
                               const karvelo::book::BookInfo& info) {
    karvelo::TBaseRec rec = before;
    const karvelo::book::BookCalc calc = karvelo::book::RunForBook(rec, input);
    const std::string date = karvelo::book::Today();
    return karvelo::book::MakeDocument({karvelo::book::BuildChapter(calc, date, info)}, date);
}

// "<identifier>计算书.pdf", the identifier made usable as a file name.
QString BookName(const karvelo::TBaseInput& input) {
    return QString::fromStdString(beam_file::SafeFileName(input.BaseNameEdit, "")) + QStringLiteral("计算书.pdf");
}

}  // namespace

// Parented to the memo, so Qt deletes this object with the memo. Both actions start disabled and
// stay so until Completed.
BookMenu::BookMenu(QPlainTextEdit* memo) : QObject(memo), memo_(memo) {
    exportAction = new QAction(QStringLiteral("导出计算书(PDF)…"), this);
    exportAction->setObjectName("exportBookAction");
    printAction = new QAction(QStringLiteral("打印计算书…"), this);
    printAction->setObjectName("printBookAction");
    exportAction->setEnabled(false);
    printAction->setEnabled(false);
    connect(exportAction, &QAction::triggered, this, &BookMenu::Export);
    connect(printAction, &QAction::triggered, this, &BookMenu::Print);

    chooseFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("导出计算书"), suggested,
                                            QStringLiteral("PDF (*.pdf)"));
    };
    choosePrinter = [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    // Captures this, so the beam identifier is read from shown_ at the moment of asking. With
    // nothing shown, the dialog gets an empty beam.
    askInfo = [this](karvelo::book::BookInfo& info, QWidget* parent) {
        return AskBookInfo(info, shown_ ? QString::fromStdString(shown_->input.BaseNameEdit) : QString(), parent);
    };
    printers = [] { return QPrinterInfo::availablePrinterNames(); };

    // Replaces the memo's own context menu with ShowMenu, which rebuilds the standard menu and
    // appends the entries.
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this, &BookMenu::ShowMenu);
}

void BookMenu::Completed(const karvelo::TBaseRec& before, const karvelo::TBaseInput& input) {
    shown_ = Shown{before, input};
    exportAction->setEnabled(true);
    printAction->setEnabled(true);
}

void BookMenu::SetStale(bool stale) {
    // Example: stale with KL-12 shown gives 导出计算书(PDF)（上次计算：KL-12）…; not stale, or nothing shown,
    // gives the plain text before the ellipsis.
    const QString beam = shown_ ? QString::fromStdString(shown_->input.BaseNameEdit) : QString();
    const QString from = stale && shown_ ? QStringLiteral("（上次计算：%1）").arg(beam) : QString();
    exportAction->setText(QStringLiteral("导出计算书(PDF)") + from + QStringLiteral("…"));
    printAction->setText(QStringLiteral("打印计算书") + from + QStringLiteral("…"));
}

void BookMenu::Clear() {
    // shown_ is emptied before SetStale(false), so the reset wording cannot name the beam that is
    // gone.
    shown_.reset();
    SetStale(false);
    exportAction->setEnabled(false);
    printAction->setEnabled(false);
}

void BookMenu::ShowMenu(const QPoint& pos) {
    // The standard menu is new and owned here, so the unique_ptr deletes it after exec. The book
    // actions are only added to it, not owned by it, so they survive.
    std::unique_ptr<QMenu> menu(memo_->createStandardContextMenu(pos));
    menu->addSeparator();
    // The extra separator goes in only when something precedes the book entries, so two separators
    // never follow each other.
    if (!inputActions.isEmpty() || recentMenu) {
        menu->addActions(inputActions);
        if (recentMenu) menu->addMenu(recentMenu);
        menu->addSeparator();
    }
    menu->addAction(exportAction);
    menu->addAction(printAction);
    menu->exec(memo_->viewport()->mapToGlobal(pos));
}

void BookMenu::Export() {
    if (!shown_) return;
    karvelo::book::BookInfo info;
    // The title block is asked before the file, so cancelling it writes nothing.
    if (!askInfo(info, memo_->window())) return;
    QString file = chooseFile(memo_->window(), QDir::current().filePath(BookName(shown_->input)));
    if (file.isEmpty()) return;
    // A name without an extension gets .pdf; one with any other extension is kept as typed.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
    auto refuse = [&](int systemError) {
        const QString reason = kit::ReasonText(systemError, "");
        QMessageBox::critical(memo_->window(), QStringLiteral("导出计算书"),
                              QStringLiteral("计算书“%1”无法写入（文件夹：%2）。")
                                      .arg(QFileInfo(file).fileName(),
                                           QDir::toNativeSeparators(QFileInfo(file).absolutePath())) +
                                  (reason.isEmpty() ? QString() : QStringLiteral("\n原因：") + reason));
    };
    // Whether the file can be written at all, for the system's reason in
    // Chinese (the renderer words its errors for the command line).
    errno = 0;
#ifdef _WIN32
    // Append mode creates a missing file but does not truncate an existing one. It shows whether
    // the path is writable, and errno after a failed open carries the reason.
    std::FILE* probe = _wfopen(file.toStdWString().c_str(), L"ab");
#else
    std::FILE* probe = std::fopen(QFile::encodeName(file).constData(), "ab");
#endif
    // refuse returns void, so this shows the box and leaves.
    if (!probe) return refuse(errno);
    std::fclose(probe);
    std::string error;
    errno = 0;
    // The renderer's error text is not shown; errno as the writer left it goes to refuse. With
    // errno still 0, ReasonText returns the empty detail and the box has no reason line.
    if (!karvelo::book::WriteBookPdf(BookOf(shown_->before, shown_->input, info), file.toStdString(), error))
        return refuse(errno);
    emit Written(QStringLiteral("计算书已导出到 ") + QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
}

// Printers are checked before the title block is asked, so taking the export offer does not ask
// twice, since Export asks on its own.
void BookMenu::Print() {
    if (!shown_) return;
    if (printers().isEmpty()) {
        // No printer: the print dialog could only fail or print to a file
        // (on Windows it does not even open). Say so, and offer the export.
        QMessageBox box(QMessageBox::Information, QStringLiteral("打印计算书"),
                        QStringLiteral("这台电脑没有安装打印机，计算书无法打印。\n"
                                       "可将计算书导出为 PDF 文件，再在装有打印机的电脑上打印。"),
                        QMessageBox::NoButton, memo_->window());
        QPushButton* exportButton = box.addButton(QStringLiteral("导出 PDF…"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setDefaultButton(exportButton);
        box.exec();
        if (box.clickedButton() == exportButton) Export();
        return;
    }
    karvelo::book::BookInfo info;
    if (!askInfo(info, memo_->window())) return;
    QPrinter printer(QPrinter::HighResolution);
    const QString name = BookName(shown_->input);
    printer.setDocName(QFileInfo(name).completeBaseName());  // the book's name for the print job
    // Full page and A4 are set after the dialog, so they replace whatever paper the dialog chose.
    if (!choosePrinter(printer, memo_->window())) return;
    std::string error;
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The resolution passed is the one in force after the dialog. The renderer's error text is
    // dropped and the box only says printing failed.
    if (!karvelo::book::PrintBook(BookOf(shown_->before, shown_->input, info), printer, printer.resolution(), error)) {
        QMessageBox::critical(memo_->window(), QStringLiteral("打印计算书"), QStringLiteral("计算书未能打印。"));
        return;
    }
    // When the dialog chose printing to a file, outputFileName is set, and the message names that
    // file instead of the printer.
    emit Written(printer.outputFileName().isEmpty()
                     ? QStringLiteral("计算书已送往打印机 ") + printer.printerName()
                     : QStringLiteral("计算书已打印到文件 ") +
                           QDir::toNativeSeparators(QFileInfo(printer.outputFileName()).absoluteFilePath()));
}
