// The main window as a document: the state of the shown result (current, or
// from earlier inputs) and what it rests on, unsaved inputs and the question
// before they are set aside, a new beam, and the recent beam files.
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSettings>

#include "calc/input_catalogue.h"
#include "calc/number_text.h"
#include "ui/basew.h"

using kit::TComboBox;

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Each number field that the number rule reads only in part, with what it
// is read as: "M 读作 1（输入“1,200”）".
QString TForm1::ReadInPart() const {
    QStringList parts;
    for (std::size_t i = 0; i < karvelo::kInputs.size(); ++i) {
        const karvelo::InputSpec& spec = karvelo::kInputs[i];
        QString text;
        QString value;
        bool full = true;
        if (spec.kind == karvelo::InputKind::Number) {
            text = static_cast<QLineEdit*>(inputControls_[i])->text();
            const auto read = karvelo::ParseNumber(text.toStdString());
            full = read.full && !read.overflow, value = QString::number(read.value, 'g', 12);
        } else if (spec.kind == karvelo::InputKind::Integer) {
            text = static_cast<TComboBox*>(inputControls_[i])->currentText();
            const auto read = karvelo::ParseInteger(text.toStdString());
            full = read.full && !read.overflow, value = QString::number(read.value);
        } else {
            continue;
        }
        if (full) continue;
        const QString name = spec.symbol.empty() ? FromUtf8(spec.caption) : FromUtf8(spec.symbol);
        parts << QStringLiteral("%1 读作 %2（输入“%3”）").arg(name, value, text);
    }
    return parts.isEmpty() ? QString() : QStringLiteral("注意：") + parts.join(QStringLiteral("；"));
}

// --- the state of the shown result and of the inputs ------------------------

// Every control of an input reports a change, whether typed, chosen or set
// by a list's handler; not while the window sets them itself (open, new).
void TForm1::WatchInputChanges() {
    auto changed = [this] { InputChanged(); };
    for (QWidget* control : inputControls_) {
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            connect(field, &QLineEdit::textChanged, this, changed);
        } else if (auto* list = qobject_cast<TComboBox*>(control)) {
            connect(list, &QComboBox::currentIndexChanged, this, changed);
            connect(list, &QComboBox::editTextChanged, this, changed);
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            connect(box, &QCheckBox::toggled, this, changed);
        } else {
            for (QRadioButton* button : control->findChildren<QRadioButton*>())
                connect(button, &QRadioButton::toggled, this, changed);
        }
    }
    askUnsaved = [](QWidget* parent) {
        return kit::AskToSave(parent, QStringLiteral("Karvelo"), QStringLiteral("输入已更改，尚未保存。是否保存？"));
    };
    ShowTitle();
}

void TForm1::InputChanged() {
    if (quiet_) return;
    SetUnsaved(true);
    SetResultsStale(true);
}

void TForm1::SetUnsaved(bool unsaved) {
    unsaved_ = unsaved;
    ShowTitle();
}

void TForm1::ShowTitle() {
    QString title = beamPath_.isEmpty() ? QStringLiteral("Karvelo") : "Karvelo - " + QFileInfo(beamPath_).fileName();
    if (unsaved_) title += QStringLiteral(" *");
    setWindowTitle(title);
}

// A result that belongs to other inputs stays in view, greyed, and says so
// until 计算 runs again.
void TForm1::SetResultsStale(bool stale) {
    if (!resultShown_) stale = false;
    stale_ = stale;
    QPalette label = Label18->palette();
    label.setColor(QPalette::WindowText, stale ? QColor(Qt::gray) : QColor(Qt::red));
    Label18->setPalette(label);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Text, stale ? QColor(Qt::gray) : QPalette().color(QPalette::Text));
    Memo1->setPalette(memo);
    Memo1Book->SetStale(stale);
    if (stale) {
        const QString from = QStringLiteral("显示的结果来自上一次计算（%1）").arg(shownBeam_);
        SetNote(QStringLiteral("（输入已更改，请重新计算）"), Qt::gray);
        ResultNote->setToolTip(from);
        Label18->setToolTip(from + QStringLiteral("（输入已更改，请重新计算）"));
        Memo1->setToolTip(from + QStringLiteral("（输入已更改，请重新计算）"));
    } else {
        Memo1->setToolTip({});
        if (resultShown_) ShowWidthHint();
    }
}

// `text` beside the tabs in `colour`, cut to the room there; the whole text
// as its tool tip.
void TForm1::SetNote(const QString& text, const QColor& colour) {
    QPalette palette = ResultNote->palette();
    palette.setColor(QPalette::WindowText, colour);
    ResultNote->setPalette(palette);
    ResultNote->setForegroundRole(QPalette::WindowText);
    ResultNote->setText(ResultNote->fontMetrics().elidedText(text, Qt::ElideRight, ResultNote->width() - 2));
    ResultNote->setToolTip(text);
}

bool TForm1::MaySetInputsAside() {
    if (!unsaved_) return true;
    switch (askUnsaved(this)) {
    case UnsavedAnswer::Save: SaveInput(); return !unsaved_;
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: return false;
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (MaySetInputsAside())
        event->accept();
    else
        event->ignore();
}

void TForm1::NewBeam() {
    if (!MaySetInputsAside()) return;
    {
        const QScopedValueRollback<bool> quiet(quiet_, true);
        ShowInput(karvelo::TBaseInput{});
    }
    Base = karvelo::TBaseRec{};  // as at start: a zeroed record
    Label18->setText(QStringLiteral("bcf="));
    Label18->adjustSize();
    Label18->setToolTip(QStringLiteral("碳纤维布的计算所需宽度"));
    Memo1->clear();
    Memo1Book->Clear();
    resultShown_ = false;
    shownBeam_.clear();
    SetResultsStale(false);
    SetNote({}, Qt::black);
    beamPath_.clear();
    SetUnsaved(false);
}

// --- recent files ----------------------------------------------------------

namespace {
constexpr int kRecentCount = 8;
QSettings Settings() { return QSettings(QStringLiteral("Karvelo"), QStringLiteral("Karvelo")); }
}  // namespace

QStringList TForm1::RecentFiles() const {
    return Settings().value(QStringLiteral("recentFiles")).toStringList().mid(0, kRecentCount);
}

void TForm1::Remember(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    Settings().setValue(QStringLiteral("recentFiles"), files.mid(0, kRecentCount));
}

void TForm1::FillRecentMenu() {
    RecentMenu->clear();
    const QStringList files = RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        QAction* open = RecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
        open->setToolTip(QDir::toNativeSeparators(files[i]));
        connect(open, &QAction::triggered, this, [this, path = files[i]] {
            if (MaySetInputsAside()) OpenBeam(path);
        });
    }
    if (files.isEmpty()) RecentMenu->addAction(QStringLiteral("（无）"))->setEnabled(false);
}
