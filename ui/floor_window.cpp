/*
 * Runs the floor window: reads CSV, beam and floor files into a FloorModel shown through a
 * FloorFilter in a table, tracks unsaved edits, saves atomically and draws the floor's book on a
 * worker thread. Two paths shape what is written: floorPath_ names the floor file for Save and the
 * title, while sourceCsv_ names the one CSV the floor was read from. Any edit or added beam clears
 * sourceCsv_, so StartBook then writes the table's inputs to a temporary CSV instead. The book
 * thread reaches the window only through queued calls, and BookEnded joins and frees it.
 */
#include "ui/floor_window.h"

#include <QMessageBox>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "calc/arith.h"
#include "report/file_io.h"
#include "tools/book_mode.h"
#include "tools/output.h"
#include "ui/beam_file.h"
#include "ui/failure_texts.h"
#include "ui/form_kit.h"

using karvelo::cli::FloorRow;

namespace {

// changeEvent moves a window to the end on activation and the destructor removes it; OpenFiles
// scans the list to raise a window already holding the same floor file.
QList<FloorWindow*> windows;  // every floor window, the one used last at the end

// Compared in lower case, so "Beams.CSV" counts; any other suffix, or none, sends the file to the
// beam-file reader in OpenFiles.
bool IsCsv(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "csv" || suffix == "txt" || suffix == "tsv";
}

const QString kOpenFilter = QStringLiteral(
    "梁表 (*.csv *.txt *.tsv *.karvelo *.karvelo-floor *.jsonl);;CSV (*.csv *.txt *.tsv);;"
    "Karvelo 梁输入 (*.karvelo);;所有文件 (*)");
const QString kSaveFilter = QStringLiteral("Karvelo 梁表 (*.karvelo-floor);;CSV 输入 (*.csv)");
const QString kResultsFilter = QStringLiteral("CSV 结果 (*.csv)");
const QString kBookFilter = QStringLiteral("PDF (*.pdf)");

// The floor file: one beam-file object per line.
std::string FloorFileText(const std::vector<FloorRow>& rows) {
    std::string text;
    // Rows whose kind is not Beam add nothing, so a floor with no usable row gives an empty text.
    for (const FloorRow& row : rows)
        if (row.kind == FloorRow::Kind::Beam) text += beam_file::Text(row.input);
    return text;
}

// The output of karvelo-calc's book mode that the window does not show (the
// line naming the book): thrown away.
int NullDescriptor() {
#ifdef _WIN32
    // Either call gives -1 when the device cannot be opened; the book thread closes the descriptor
    // only when it is not negative.
    return ::_open("NUL", _O_WRONLY | _O_BINARY);
#else
    return ::open("/dev/null", O_WRONLY | O_CLOEXEC);
#endif
}

void CloseDescriptor(int fd) {
#ifdef _WIN32
    ::_close(fd);
#else
    ::close(fd);
#endif
}

// Raised from the book's progress to stop it.
struct BookCancelled : std::runtime_error {
    // Thrown from the progress callback, it unwinds out of RunBook and is caught as a
    // std::exception; cancel_ being set then selects the cancelled message.
    BookCancelled() : std::runtime_error("cancelled") {}
};

}  // namespace

FloorWindow::FloorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("FloorWindow");
    // Deleted on close, so the destructor runs then and leaves the window list; closeEvent has
    // already asked about unsaved changes.
    setAttribute(Qt::WA_DeleteOnClose);
    windows.append(this);

    model = new FloorModel(this);
    filter = new FloorFilter(this);
    filter->setSourceModel(model);
    table = new QTableView;
    table->setObjectName("floorTable");
    table->setModel(filter);
    table->setSortingEnabled(true);
    table->sortByColumn(-1, Qt::AscendingOrder);  // the input's order until a header is clicked
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Double-click is left out of the edit triggers, so it stays free for opening the beam in the
    // main window.
    table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::AnyKeyPressed);
    // The view refuses drops, so a drop over the table goes on to the window's own dropEvent.
    table->setAcceptDrops(false);
    notes = new QLabel;
    notes->setObjectName("floorNotes");
    notes->setWordWrap(true);
    notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // OpenFiles shows it only when the reader left notes.
    notes->hide();

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(notes);
    layout->addWidget(table);
    setCentralWidget(central);

    progress = new QProgressBar;
    progress->setObjectName("bookProgress");
    drawing = new QLabel;
    drawing->setObjectName("bookDrawing");
    cancelButton = new QPushButton(QStringLiteral("取消"));
    cancelButton->setObjectName("bookCancel");
    statusBar()->addPermanentWidget(drawing);
    statusBar()->addPermanentWidget(progress);
    statusBar()->addPermanentWidget(cancelButton);
    // Hidden until StartBook shows them; BookEnded hides them again.
    for (QWidget* w : {static_cast<QWidget*>(progress), static_cast<QWidget*>(drawing), static_cast<QWidget*>(cancelButton)})
        w->hide();

    // Makes an action owned by the window, found by its object name, with a shortcut only when
    // keys is not empty; the handler may take triggered's bool, as the trouble filter's does.
    auto action = [this](const char* name, const QString& text, const QKeySequence& keys, auto handler) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromUtf8(name));
        if (!keys.isEmpty()) a->setShortcut(keys);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    openAction = action("floorOpen", QStringLiteral("打开…"), QKeySequence::Open, [this] { Open(); });
    saveAction = action("floorSave", QStringLiteral("保存"), QKeySequence::Save, [this] { Save(); });
    saveAsAction = action("floorSaveAs", QStringLiteral("另存为…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                          [this] { SaveAs(); });
    resultsAction = action("floorResults", QStringLiteral("导出结果 CSV…"), {}, [this] { ExportResultsAs(); });
    bookAction = action("floorBook", QStringLiteral("导出计算书(PDF)…"), {}, [this] { ExportBook(); });
    troubleAction = action("floorTrouble", QStringLiteral("只看不满足 / 计算中止"), {}, [this](bool on) {
        filter->SetTroubleOnly(on);
    });
    // Checkable, so triggered carries the new check state that turns the filter on or off.
    troubleAction->setCheckable(true);
    auto* bar = addToolBar(QStringLiteral("梁表"));
    bar->setObjectName("floorBar");
    bar->setMovable(false);
    bar->addActions({openAction, saveAction, saveAsAction, resultsAction, bookAction});
    bar->addSeparator();
    bar->addAction(troubleAction);

    connect(model, &FloorModel::edited, this, [this] {
        sourceCsv_.clear();  // the book is drawn from the table now
        SetModified(true);
    });
    // The clicked index is a filter row; mapToSource gives the model row, used as the position in
    // Rows(). Rows that are not beams open nothing.
    connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const QModelIndex at = filter->mapToSource(index);
        const FloorRow& row = model->Rows()[static_cast<std::size_t>(at.row())];
        if (row.kind == FloorRow::Kind::Beam) emit openBeam(row.input);
    });
    // Only sets the flag; the thread notices at its next progress report.
    connect(cancelButton, &QPushButton::clicked, this, &FloorWindow::CancelBook);

    // The default dialogs; tests replace these members to answer without a user.
    chooseOpenFiles = [](QWidget* parent) {
        return QFileDialog::getOpenFileNames(parent, QStringLiteral("打开梁表"), QDir::currentPath(), kOpenFilter);
    };
    chooseSaveFile = [](QWidget* parent, const QString& title, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter);
    };
    askUnsaved = [](QWidget* parent) {
        return kit::AskToSave(parent, QStringLiteral("梁表"), QStringLiteral("梁表已修改，是否保存？"));
    };
    showError = [](QWidget* parent, const QString& text) { QMessageBox::critical(parent, QStringLiteral("梁表"), text); };

    setAcceptDrops(true);
    resize(1100, 600);
    ShowTitle();
}

FloorWindow::~FloorWindow() {
    // The thread's lambda uses this window, so a running book is told to stop and waited for
    // before the window goes.
    if (bookThread_) {
        cancel_ = true;
        bookThread_->wait();
        delete bookThread_;
    }
    windows.removeAll(this);
}

FloorWindow* FloorWindow::Latest() { return windows.isEmpty() ? nullptr : windows.last(); }

void FloorWindow::changeEvent(QEvent* event) {
    // Activation moves this window to the end of the list, so Latest follows the focus among floor
    // windows.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        windows.removeAll(this);
        windows.append(this);
    }
    QMainWindow::changeEvent(event);
}

// --- opening ---------------------------------------------------------------

bool FloorWindow::OpenFiles(const QStringList& paths) {
    // An empty list, as from a cancelled dialog, opens nothing.
    if (paths.isEmpty()) return false;
    // A single path already open as another window's floor file raises that window and leaves this
    // one untouched.
    if (paths.size() == 1)
        for (FloorWindow* other : windows)
            if (other != this && !other->floorPath_.isEmpty() &&
                QFileInfo(other->floorPath_) == QFileInfo(paths.first())) {
                other->show();
                other->raise();
                other->activateWindow();
                return false;
            }
    // Asked only after the duplicate check, so raising another window never prompts; Cancel or a
    // failed save keeps the current floor.
    if (!MayDiscard()) return false;
    karvelo::cli::Floor floor;
    QStringList beamFiles;
    // Appends each reader's rows and notes: CSV rows first in path order, then all beam files read
    // together. For a.csv, b.karvelo, c.csv the rows are a's, c's, then b's.
    auto take = [&floor](karvelo::cli::Floor&& more) {
        for (FloorRow& row : more.rows) floor.rows.push_back(std::move(row));
        floor.notes.insert(floor.notes.end(), more.notes.begin(), more.notes.end());
    };
    for (const QString& path : paths)
        if (IsCsv(path))
            take(karvelo::cli::ReadFloorCsv(path.toStdString()));
        else
            beamFiles << path;
    std::vector<std::string> names;
    for (const QString& path : beamFiles) names.push_back(path.toStdString());
    if (!names.empty()) take(karvelo::cli::ReadBeamFiles(names));

    model->SetRows(std::move(floor.rows));
    QStringList shown;
    for (const std::string& note : floor.notes) shown << QString::fromStdString(note);
    notes->setText(shown.join('\n'));
    notes->setVisible(!shown.isEmpty());
    const bool one = paths.size() == 1;
    // Set only for one file whose suffix is exactly karvelo-floor (case-sensitive, unlike IsCsv);
    // otherwise empty, so Save asks for a name.
    floorPath_ = one && QFileInfo(paths.first()).suffix() == kFloorSuffix ? QFileInfo(paths.first()).absoluteFilePath()
                                                                          : QString();
    sourceCsv_ = one && IsCsv(paths.first()) ? QFileInfo(paths.first()).absoluteFilePath() : QString();
    table->resizeColumnsToContents();
    // Freshly opened content counts as saved, whatever it was read from.
    SetModified(false);
    ShowTitle();
    return true;
}

void FloorWindow::Open() { OpenFiles(chooseOpenFiles(this)); }

void FloorWindow::AddBeam(const karvelo::TBaseInput& input) {
    FloorRow row;
    row.input = input;
    karvelo::cli::Calculate(row);
    model->Append(std::move(row));
    // The table no longer matches the CSV it came from, so the book must be drawn from the table.
    sourceCsv_.clear();
    SetModified(true);
}

void FloorWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag with URLs is accepted here; dropEvent keeps only local files.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void FloorWindow::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    // A drop without a local file is left unaccepted and opens nothing.
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    OpenFiles(paths);
}

// --- saving ----------------------------------------------------------------

bool FloorWindow::Replace(const QString& path, const std::string& bytes) {
    const QString name = QFileInfo(path).fileName();
    try {
        // Only CalcError is caught; the message gives the file name alone, with a reason from its
        // system error and detail.
        karvelo::ReplaceFileAtomically(kit::FsPath(path), bytes, name.toStdString());
    } catch (const karvelo::CalcError& e) {
        showError(this, QStringLiteral("无法写入文件“%1”。\n原因：%2").arg(name, kit::ReasonText(e.systemError(), e.detail())));
        return false;
    }
    return true;
}

bool FloorWindow::SaveTo(const QString& path) {
    // The suffix is compared in lower case, so "Floor.CSV" gets the input CSV; every other suffix,
    // .txt included, gets the floor-file text.
    const bool csv = QFileInfo(path).suffix().toLower() == "csv";
    if (!Replace(path, csv ? karvelo::cli::FloorInputCsv(model->Rows()) : FloorFileText(model->Rows()))) return false;
    // Even a CSV becomes the floor path, so a later Save writes that file again, its format chosen
    // by the suffix.
    floorPath_ = QFileInfo(path).absoluteFilePath();
    SetModified(false);
    return true;
}

void FloorWindow::Save() {
    if (floorPath_.isEmpty())
        SaveAs();
    else
        SaveTo(floorPath_);
}

void FloorWindow::SaveAs() {
    const QString suggested = !floorPath_.isEmpty() ? floorPath_ : QDir::current().filePath("梁表." + kFloorSuffix);
    QString path = chooseSaveFile(this, QStringLiteral("保存梁表"), suggested, kSaveFilter);
    if (path.isEmpty()) return;
    // A name without a suffix gets the floor suffix, so "梁表" becomes "梁表.karvelo-floor"; a name
    // with another suffix is kept, and SaveTo chooses the format by it.
    if (QFileInfo(path).suffix().isEmpty()) path += "." + kFloorSuffix;
    SaveTo(path);
}

bool FloorWindow::ExportResults(const QString& path) {
    return Replace(path, karvelo::cli::FloorResultCsv(model->Rows()));
}

void FloorWindow::ExportResultsAs() {
    QString path = chooseSaveFile(this, QStringLiteral("导出结果"), QDir::current().filePath("梁表结果.csv"), kResultsFilter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += ".csv";
    ExportResults(path);
}

void FloorWindow::SetModified(bool modified) {
    modified_ = modified;
    ShowTitle();
}

void FloorWindow::ShowTitle() {
    // The floor file's name wins over the CSV's; with neither, the floor is 未命名.
    const QString name = !floorPath_.isEmpty() ? QFileInfo(floorPath_).fileName()
                         : !sourceCsv_.isEmpty() ? QFileInfo(sourceCsv_).fileName()
                                                 : QStringLiteral("未命名");
    setWindowTitle(QStringLiteral("梁表 - ") + name + (modified_ ? "*" : ""));
}

bool FloorWindow::MayDiscard() {
    if (!modified_) return true;
    switch (askUnsaved(this)) {
    case kit::UnsavedAnswer::Save:
        Save();
        // Save may go through SaveAs, which can be cancelled, or fail to write; either leaves
        // modified_ set, which refuses the discard.
        return !modified_;
    case kit::UnsavedAnswer::Discard: return true;
    case kit::UnsavedAnswer::Cancel: return false;
    }
    // Reached only by an answer outside the three cases.
    return false;
}

void FloorWindow::closeEvent(QCloseEvent* event) {
    if (!MayDiscard()) {
        event->ignore();
        return;
    }
    // Only sets the flag; the destructor, run by WA_DeleteOnClose, waits for the thread.
    CancelBook();
    event->accept();
}

// --- the book --------------------------------------------------------------

void FloorWindow::ExportBook() {
    QString path = chooseSaveFile(this, QStringLiteral("导出计算书"), QDir::current().filePath("梁表计算书.pdf"), kBookFilter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += ".pdf";
    StartBook(path);
}

void FloorWindow::StartBook(const QString& path) {
    // A second start while a book is drawn is ignored; the running book goes on.
    if (bookThread_) return;
    // The book of karvelo-calc --csv --book: of the CSV file itself while the
    // floor is as it was read from one, otherwise of the table's inputs as
    // saved to a CSV.
    QString source = sourceCsv_;
    if (source.isEmpty()) {
        // Kept until BookEnded, so the temporary CSV outlives the run; an invalid directory
        // returns without a message, a failed write after one.
        bookDir_ = std::make_unique<QTemporaryDir>();
        // The base name of the floor file, else 梁表: "/x/一层.karvelo-floor" gives "一层.csv" in the
        // temporary directory.
        const QString name = QFileInfo(!floorPath_.isEmpty() ? floorPath_ : QStringLiteral("梁表")).completeBaseName();
        source = bookDir_->filePath(name + ".csv");
        if (!bookDir_->isValid() || !Replace(source, karvelo::cli::FloorInputCsv(model->Rows()))) return;
    }
    cancel_ = false;
    // A range of 0 to 0 shows a busy bar until the first progress report sets a real range.
    progress->setRange(0, 0);
    progress->setValue(0);
    drawing->setText(QStringLiteral("正在计算…"));
    for (QWidget* w : {static_cast<QWidget*>(progress), static_cast<QWidget*>(drawing), static_cast<QWidget*>(cancelButton)})
        w->show();
    bookAction->setEnabled(false);

    karvelo::cli::Options options;
    options.mode = karvelo::cli::OutputMode::Csv;
    options.source = source.toStdString();
    options.bookPath = path.toStdString();
    const QString name = QFileInfo(path).fileName();
    // Options and name are copied into the lambda; only cancel_, an atomic, and queued calls
    // connect it to the window.
    bookThread_ = QThread::create([this, options, name] {
        bool written = false;
        QString message;
        bool drew = false;  // some chapter was made: the book has calculations
        const int fd = NullDescriptor();
        try {
            karvelo::cli::Output out(fd, "null");
            std::ostringstream err;
            karvelo::cli::RunBook(options, out, err, [this, &drew](std::size_t made, std::size_t count,
                                                                              const std::string& title) {
                // Checked at each chapter report; throwing is what stops RunBook.
                if (cancel_) throw BookCancelled();
                drew = true;
                // Widgets are touched only on the window's thread, so the update is queued to this
                // window.
                QMetaObject::invokeMethod(
                    this,
                    [this, made, count, t = QString::fromStdString(title)] { BookProgress(made, count, t); },
                    Qt::QueuedConnection);
            });
            // Unusable rows are named in the book; a floor without a calculation writes none.
            written = drew;
            message = written ? QStringLiteral("计算书已写入“%1”。").arg(name)
                              : QStringLiteral("计算书未写入：梁表中没有可计算的梁。");
        } catch (const std::exception& e) {
            message = cancel_ ? QStringLiteral("计算书已取消，“%1”保持原样。").arg(name)
                              : QStringLiteral("计算书“%1”无法写入，原有文件保持原样。\n原因：%2").arg(name, QString::fromStdString(e.what()));
        }
        // out ended with the try block, so the descriptor is closed after its last use.
        if (fd >= 0) CloseDescriptor(fd);
        // Queued last from the same thread, after every progress call, so BookEnded runs after
        // them all.
        QMetaObject::invokeMethod(this, [this, written, message] { BookEnded(written, message); }, Qt::QueuedConnection);
    });
    bookThread_->start();
}

void FloorWindow::CancelBook() { cancel_ = true; }

void FloorWindow::BookProgress(qulonglong made, qulonglong count, const QString& title) {
    // Each report resets the range from count; both counts are narrowed to int.
    progress->setRange(0, static_cast<int>(count));
    progress->setValue(static_cast<int>(made));
    // The label switches at half the count: made 4 of 10 shows 排版, made 5 of 10 shows 绘制.
    drawing->setText((made * 2 < count ? QStringLiteral("排版：") : QStringLiteral("绘制：")) + title);
}

void FloorWindow::BookEnded(bool written, const QString& message) {
    // The lambda queued this call as its last act, so wait returns promptly; then the thread is
    // freed and the temporary CSV removed with its directory.
    bookThread_->wait();
    delete bookThread_;
    bookThread_ = nullptr;
    bookDir_.reset();
    for (QWidget* w : {static_cast<QWidget*>(progress), static_cast<QWidget*>(drawing), static_cast<QWidget*>(cancelButton)})
        w->hide();
    bookAction->setEnabled(true);
    statusBar()->showMessage(message);
    // The status bar and the signal carry the same message.
    emit bookEnded(written, message);
}
