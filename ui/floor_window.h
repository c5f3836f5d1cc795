// The floor window (梁表): a floor of beams in a table of its own window,
// non-modal, one per floor. Opens a CSV file through karvelo-calc's reader
// (every encoding and separator it takes), beam files (several at once, or
// dropped) or a floor file; every row calculated as karvelo-calc --csv
// calculates it. Sorts by any column, filters to "不满足 / 计算中止", and
// recalculates a row as its cell is edited. A double-click opens the beam in
// the main window. Saves the floor (a floor file, or a CSV that karvelo-calc
// reads back) and the results as --csv prints them, atomically; makes one
// book of the floor off the window's thread, with progress and cancel.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "calc/input_catalogue.h"
#include "ui/floor_model.h"
#include "ui/unsaved_question.h"

class FloorWindow : public QMainWindow {
    Q_OBJECT
public:
    inline static const QString kFloorSuffix = QStringLiteral("karvelo-floor");

    explicit FloorWindow(QWidget* parent = nullptr);
    ~FloorWindow() override;

    // Opens a floor from `paths`: CSV files (.csv, .txt, .tsv) through the
    // CSV reader, the others as beam or floor files. Asks first about
    // unsaved changes; a floor file open in another floor window is raised
    // there instead. False when nothing was opened.
    bool OpenFiles(const QStringList& paths);
    // Adds a beam as a row, calculated.
    void AddBeam(const karvelo::TBaseInput& input);
    // The floor into `path`: a CSV of the inputs for ".csv", a floor file
    // otherwise; replaced atomically. False (after a message) when it
    // cannot be written.
    bool SaveTo(const QString& path);
    // The results as karvelo-calc --csv prints them.
    bool ExportResults(const QString& path);
    // The book of the floor into `path`, drawn on another thread; the
    // window's progress bar follows it. A book already being drawn is left
    // to finish.
    void StartBook(const QString& path);
    void CancelBook();
    bool BookRunning() const { return bookThread_ != nullptr; }

    QString FloorPath() const { return floorPath_; }
    bool Modified() const { return modified_; }

    // The floor window used last (for "加入梁表"), or nullptr.
    static FloorWindow* Latest();

    // The file dialogs and questions, replaceable by tests.
    std::function<QStringList(QWidget* parent)> chooseOpenFiles;
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested, const QString& filter)>
        chooseSaveFile;
    std::function<kit::UnsavedAnswer(QWidget* parent)> askUnsaved;
    std::function<void(QWidget* parent, const QString& text)> showError;

    FloorModel* model;
    FloorFilter* filter;
    QTableView* table;
    QLabel* notes;     // how the input was read, what could not be
    QProgressBar* progress;
    QLabel* drawing;   // the beam whose chapter is being drawn
    QPushButton* cancelButton;
    QAction *openAction, *saveAction, *saveAsAction, *resultsAction, *bookAction, *troubleAction;

signals:
    // A row was double-clicked: the beam to show in the main window.
    void openBeam(const karvelo::TBaseInput& input);
    // The book has ended: written, or not (cancelled, or the reason).
    void bookEnded(bool written, const QString& message);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Open();
    void Save();
    void SaveAs();
    void ExportResultsAs();
    void ExportBook();
    bool Replace(const QString& path, const std::string& bytes);
    void SetModified(bool modified);
    void ShowTitle();
    bool MayDiscard();
    void BookProgress(qulonglong made, qulonglong count, const QString& title);
    void BookEnded(bool written, const QString& message);

    QString floorPath_;   // the floor file the floor was opened from or saved to
    QString sourceCsv_;   // the one CSV file the floor came from, while unedited
    bool modified_ = false;
    QThread* bookThread_ = nullptr;
    std::unique_ptr<QTemporaryDir> bookDir_;
    std::atomic<bool> cancel_{false};
};
