/*
 * Dialog and settings store for the report's title data: project, report number, firm, one name
 * per signature role and the lines of the design basis. AskBookInfo loads the stored values from
 * QSettings under the group "book", shows them in BookInfoDialog, and only on OK reads back the
 * trimmed texts, hands them to the caller and saves them. The number is stored with the beam it
 * was entered for and reloaded only for that same beam, so another beam starts with an empty
 * number. The signature fields, kSignatureKeys and kSignatureRoles are matched by index.
 */
#include "ui/book_info_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Every key of this file is stored inside this group.
constexpr const char* kGroup = "book";

}  // namespace

BookInfoDialog::BookInfoDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("计算书信息"));
    auto* form = new QFormLayout;
    project_ = new QLineEdit;
    number_ = new QLineEdit;
    firm_ = new QLineEdit;
    form->addRow(QStringLiteral("工程名称"), project_);
    form->addRow(QStringLiteral("计算书编号"), number_);
    form->addRow(QStringLiteral("设计单位"), firm_);
    // One field per signature role, as many as names_ holds: the key names the field and the role
    // labels its row.
    for (std::size_t i = 0; i < names_.size(); ++i) {
        names_[i] = new QLineEdit;
        names_[i]->setObjectName(QString::fromLatin1(karvelo::book::kSignatureKeys[i].data(),
                                                     static_cast<qsizetype>(karvelo::book::kSignatureKeys[i].size())));
        form->addRow(QString::fromUtf8(karvelo::book::kSignatureRoles[i].data(),
                                       static_cast<qsizetype>(karvelo::book::kSignatureRoles[i].size())),
                     names_[i]);
    }
    basis_ = new QPlainTextEdit;
    basis_->setPlaceholderText(QStringLiteral("每行一条：设计所依据的规范与标准"));
    // Tab moves on to the next control instead of typing a tab into the basis.
    basis_->setTabChangesFocus(true);
    form->addRow(QStringLiteral("计算依据"), basis_);
    project_->setObjectName("project");
    number_->setObjectName("number");
    firm_->setObjectName("firm");
    basis_->setObjectName("basis");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void BookInfoDialog::SetInfo(const karvelo::book::BookInfo& info) {
    project_->setText(Q(info.project));
    number_->setText(Q(info.number));
    firm_->setText(Q(info.firm));
    for (std::size_t i = 0; i < names_.size(); ++i) names_[i]->setText(Q(info.names[i]));
    QStringList lines;
    for (const std::string& line : info.basis) lines << Q(line);
    // Each basis entry shows as one line of the text box.
    basis_->setPlainText(lines.join('\n'));
}

karvelo::book::BookInfo BookInfoDialog::Info() const {
    karvelo::book::BookInfo info;
    // Blanks at the ends are dropped from every text before it is returned and saved.
    info.project = project_->text().trimmed().toStdString();
    info.number = number_->text().trimmed().toStdString();
    info.firm = firm_->text().trimmed().toStdString();
    for (std::size_t i = 0; i < names_.size(); ++i) info.names[i] = names_[i]->text().trimmed().toStdString();
    // Blank lines are skipped and the rest trimmed: " A \n\n  \nB" gives the two entries "A" and
    // "B".
    for (const QString& line : basis_->toPlainText().split('\n'))
        if (!line.trimmed().isEmpty()) info.basis.push_back(line.trimmed().toStdString());
    return info;
}

karvelo::book::BookInfo LoadBookInfo(QSettings& settings, const QString& beam) {
    karvelo::book::BookInfo info;
    settings.beginGroup(kGroup);
    info.project = settings.value("project").toString().toStdString();
    // The number is loaded only when it was saved for this beam; for any other beam it stays
    // empty.
    if (settings.value("numberBeam").toString() == beam) info.number = settings.value("number").toString().toStdString();
    info.firm = settings.value("firm").toString().toStdString();
    for (std::size_t i = 0; i < info.names.size(); ++i)
        info.names[i] = settings.value(QString::fromLatin1(karvelo::book::kSignatureKeys[i].data())).toString().toStdString();
    for (const QString& line : settings.value("basis").toStringList()) info.basis.push_back(line.toStdString());
    settings.endGroup();
    return info;
}

void SaveBookInfo(QSettings& settings, const karvelo::book::BookInfo& info, const QString& beam) {
    settings.beginGroup(kGroup);
    settings.setValue("project", Q(info.project));
    settings.setValue("number", Q(info.number));
    // The beam is stored with the number, which the loading side compares against.
    settings.setValue("numberBeam", beam);
    settings.setValue("firm", Q(info.firm));
    for (std::size_t i = 0; i < info.names.size(); ++i)
        settings.setValue(QString::fromLatin1(karvelo::book::kSignatureKeys[i].data()), Q(info.names[i]));
    QStringList lines;
    for (const std::string& line : info.basis) lines << Q(line);
    settings.setValue("basis", lines);
    settings.endGroup();
}

bool AskBookInfo(karvelo::book::BookInfo& info, const QString& beam, QWidget* parent) {
    // The organisation and the application are both "Karvelo".
    QSettings settings(QStringLiteral("Karvelo"), QStringLiteral("Karvelo"));
    BookInfoDialog dialog(parent);
    dialog.SetInfo(LoadBookInfo(settings, beam));
    // On Cancel the caller's info is left untouched and nothing is saved.
    if (dialog.exec() != QDialog::Accepted) return false;
    info = dialog.Info();
    // Saved only after OK, so the next dialog starts from what was last accepted.
    SaveBookInfo(settings, info, beam);
    return true;
}
