// The small dialog before a book is exported or printed: the project, the
// calculation number, the firm, the names for 设计 / 校对 / 审核 / 审定 and the
// codes the engineer applies, remembered between uses.
#pragma once

#include <QDialog>
#include <QSettings>
#include <array>

#include "book/book_info.h"

class QLineEdit;
class QPlainTextEdit;

class BookInfoDialog : public QDialog {
public:
    explicit BookInfoDialog(QWidget* parent = nullptr);

    void SetInfo(const karvelo::book::BookInfo& info);
    karvelo::book::BookInfo Info() const;

private:
    QLineEdit* project_;
    QLineEdit* number_;
    QLineEdit* firm_;
    std::array<QLineEdit*, 4> names_;
    QPlainTextEdit* basis_;  // one code a line
};

// The values given last time, from `settings` (the user's settings by default).
karvelo::book::BookInfo LoadBookInfo(QSettings& settings);
void SaveBookInfo(QSettings& settings, const karvelo::book::BookInfo& info);

// Shows the dialog filled with the remembered values; on OK remembers and
// returns them in `info`. False when cancelled.
bool AskBookInfo(karvelo::book::BookInfo& info, QWidget* parent);
