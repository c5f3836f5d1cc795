// The memo's context menu with the calculation book: "导出计算书(PDF)…" and
// "打印计算书…" after the editing entries, for the calculation whose report
// the memo shows; both disabled until a calculation has completed.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <functional>
#include <optional>

#include "book/book_info.h"
#include "calc/base_rec.h"
#include "calc/input_catalogue.h"

class QPrinter;

class BookMenu : public QObject {
    Q_OBJECT
public:
    explicit BookMenu(QPlainTextEdit* memo);

    // A calculation has put its report into the memo: `before` is the record
    // as that calculation found it, so that the book repeats exactly it.
    void Completed(const karvelo::TBaseRec& before, const karvelo::TBaseInput& input);
    // The shown calculation belongs to other inputs than the window holds:
    // the entries then name its beam ("导出计算书(PDF)（上次计算：KL-12）…").
    void SetStale(bool stale);
    // No calculation shown (a new beam): both entries disabled.
    void Clear();

    // The file name for the export, empty to cancel (a save dialog starting
    // from `suggested`, "<identifier>计算书.pdf" of the shown calculation in
    // the current folder, unless a caller supplies its own). ".pdf" is added
    // to a name without an extension.
    std::function<QString(QWidget* parent, const QString& suggested)> chooseFile;
    // Entries shown before the book's (the window's save and open), and the
    // submenu of recent files after them.
    QList<QAction*> inputActions;
    QMenu* recentMenu = nullptr;
    // Sets the printer up and says whether to print (the system's print
    // dialog unless a caller supplies its own).
    std::function<bool(QPrinter& printer, QWidget* parent)> choosePrinter;
    // The printers installed (Qt's list by default); with none, 打印计算书…
    // says so and offers the PDF export instead of a dialog that cannot print.
    std::function<QStringList()> printers;
    // The title block and basis, asked before each export or print (the
    // remembered values in a small dialog unless a caller supplies its own);
    // false to cancel.
    std::function<bool(karvelo::book::BookInfo& info, QWidget* parent)> askInfo;

    QAction* exportAction;
    QAction* printAction;

signals:
    // Where a book went, after an export or a print: "计算书已导出到 …".
    void Written(const QString& where);

private:
    void ShowMenu(const QPoint& pos);
    void Export();
    void Print();

    QPlainTextEdit* memo_;
    struct Shown {
        karvelo::TBaseRec before;
        karvelo::TBaseInput input;
    };
    std::optional<Shown> shown_;
};
