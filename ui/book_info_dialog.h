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

// The values given last time, from `settings` (the user's settings by
// default), for the beam `beam` (its member identifier): the project, firm,
// names and codes are the same for every beam, the calculation number belongs
// to the beam it was given for, so another beam starts with none.
karvelo::book::BookInfo LoadBookInfo(QSettings& settings, const QString& beam);
void SaveBookInfo(QSettings& settings, const karvelo::book::BookInfo& info, const QString& beam);

// Shows the dialog filled with the remembered values for `beam`; on OK
// remembers and returns them in `info`. False when cancelled.
bool AskBookInfo(karvelo::book::BookInfo& info, const QString& beam, QWidget* parent);
