#include "ui/form_kit.h"

#include <QToolTip>

#include <QHash>

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <algorithm>

#include "calc/arith.h"
#include "calc/input_catalogue.h"
#include "calc/list_entries.h"
#include "messages/failure_said.h"
#include "messages/system_reason.h"

namespace kit {

namespace {
// The installed family that stands in for each face the windows ask for, when
// that face itself is not installed. Asking for it directly spares the font
// database a failed match and a fallback search per font size.
QHash<QString, QString>& StandIns() {
    static QHash<QString, QString> standIns;
    return standIns;
}
}  // namespace

void SetUpToolTips() {
    QPalette tip = QToolTip::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        tip.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        tip.setColor(group, QPalette::ToolTipText, Qt::black);
    }
    QToolTip::setPalette(tip);
}

void SetUpFonts() {
    // Installed fonts able to show Chinese. Fonts whose Latin letters are half
    // as wide as a Chinese character come first, as in a Song face: captions
    // such as "b        (mm)" leave room for a field over their blanks.
    //
    // A font has a family name in each language it was named in, and the font
    // database lists it under the one of the user's language ("文泉驿等宽正黑"
    // under a Chinese locale, "WenQuanYi Zen Hei Mono" otherwise). hasFamily
    // knows every one of them; the family is then used under the name the
    // database lists, so the choice is the same in every locale.
    QStringList cjk = {"SimSun", "NSimSun", "WenQuanYi Zen Hei Mono", "Noto Sans Mono CJK SC",
                       "Noto Serif CJK SC", "AR PL UMing CN", "WenQuanYi Zen Hei",
                       "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", "Droid Sans Fallback"};
#ifdef Q_OS_WIN
    // On a Windows without 宋体 and 新宋体, the Song face the program ships for
    // the book (AR PL UMing) comes next: a Song face with half-width Latin
    // letters and a line of 14 px text that fits the fields. WenQuanYi Zen Hei
    // would be worse there: GDI honours its gasp table and drops thin strokes
    // at 14 px (于 looks like 丁).
    cjk.move(cjk.indexOf(QStringLiteral("AR PL UMing CN")), cjk.indexOf(QStringLiteral("WenQuanYi Zen Hei Mono")));
#endif
    const auto listedName = [](const QString& family) {
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        return QFontInfo(font).family();
    };
    QStringList available;
    for (const QString& family : cjk)
        if (QFontDatabase::hasFamily(family)) available << listedName(family);
    if (available.isEmpty()) return;  // leave it to the platform's own fallback

    const auto standIn = [&](const QStringList& preferred) {
        for (const QString& family : preferred)
            if (QFontDatabase::hasFamily(family)) return listedName(family);
        return available.first();
    };
    for (const char* family : {kSong, "SimSun"}) {
        const QString face = QString::fromUtf8(family);
        if (QFontDatabase::hasFamily(face)) continue;
        QFont::insertSubstitutions(face, available);
        StandIns().insert(face, standIn({"SimSun"}));
    }
    QStringList lisu;
    for (const char* family : {"LiSu", "STLiti"})
        if (QFontDatabase::hasFamily(family)) lisu << listedName(family);
    lisu << available;
    for (const char* family : {kLiSu, "LiSu"}) {
        const QString face = QString::fromUtf8(family);
        if (QFontDatabase::hasFamily(face)) continue;
        QFont::insertSubstitutions(face, lisu);
        StandIns().insert(face, lisu.first());
    }
    // The toolkit's own windows (message boxes, tool tips, context menus) in
    // the Song face at the size of the system's dialog font, rather than in
    // whatever sans-serif face the locale prefers.
    QApplication::setFont(Font(kSong, kDialogPixels));
}

bool SetUpToolkitTexts() {
    // The window is Chinese throughout, whatever the locale it runs in: the
    // buttons of message boxes ("确定"), the context menus of fields and the
    // standard dialogs take Qt's own Chinese translations.
    auto* translator = new QTranslator(qApp);
    const QString name = QStringLiteral("qtbase_zh_CN");
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/translations")})
        if (translator->load(name, folder)) return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

QFont Font(const char* family, int pixels) {
    const QString face = QString::fromUtf8(family);
    QFont font(StandIns().value(face, face));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(pixels);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y,
                  int pixels) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromUtf8(name));
    if (pixels != 14) label->setFont(Font(kSong, pixels));
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* MakeExponent(QWidget* parent, const char* name, const QString& text, QLabel* base,
                     const QString& prefix) {
    const int x = base->x() + QFontMetrics(base->font()).horizontalAdvance(prefix);
    return MakeLabel(parent, name, text, x, base->y() - 4, 11);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int x, int y,
                    int width) {
    auto* edit = Place(new QLineEdit(text, parent), x, y, width, 21);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setCursorPosition(0);
    PaintInputText(edit);
    return edit;
}

QLineEdit* MakeEditOverBlanks(QWidget* parent, const char* name, const QString& text,
                              QLabel* label, int width) {
    const QString caption = label->text();
    const int first = caption.indexOf(QLatin1Char(' '));
    int last = first;
    while (last >= 0 && last + 1 < caption.size() && caption[last + 1] == QLatin1Char(' ')) ++last;
    const QFontMetrics metrics(label->font());
    const int from = metrics.horizontalAdvance(caption.left(first));
    const int to = metrics.horizontalAdvance(caption.left(last + 1));
    const int left = from + std::max(1, (to - from - width) / 2);  // the symbol stays visible
    return MakeEdit(parent, name, text, label->x() + left, label->y() - 4, width);
}

QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* panel = Place(new QFrame(parent), x, y, width, height);
    panel->setObjectName(QString::fromUtf8(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

void PaintInputText(QWidget* w) {
    QPalette palette = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, Qt::blue);
    w->setPalette(palette);
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* w : widgets) w->setEnabled(enabled);
}

void SetHint(std::initializer_list<QWidget*> widgets, const QString& hint) {
    for (QWidget* w : widgets) w->setToolTip(hint);
}

// --- TComboBox ---------------------------------------------------------------

TComboBox::TComboBox(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                     int width)
    : QComboBox(parent) {
    setObjectName(QString::fromUtf8(name));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);  // Enter must not add the typed text as an entry
    setCompleter(nullptr);                 // typed text stays as typed
    // Nor does Enter or leaving the box pick the entry equal to the typed text.
    setDuplicatesEnabled(true);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    setMaxVisibleItems(std::max<int>(1, items.size()));
    addItems(items);
    setCurrentIndex(-1);
    Place(this, x, y, width, 21);
    PaintInputText(this);
    PaintInputText(lineEdit());
    // A list takes the focus from Tab or a click, never from the wheel.
    setFocusPolicy(Qt::StrongFocus);

    // activated: only a user's choice of an entry, never a change from code.
    connect(this, &QComboBox::activated, this, [this] {
        emit Click();
        emit Change();
    });
    // textEdited: only typing, never setText or a choice.
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::UserTyped);
}

int TComboBox::EntryOf(const QString& text) const {
    const QString key = QString::fromStdString(karvelo::EntryKey(text.toStdString()));
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == key) return i;
    return -1;
}

void TComboBox::UserTyped(const QString& text) {
    const int entry = EntryOf(text);
    if (entry != currentIndex()) {
        // Free text leaves no entry selected, an entry's text selects it;
        // QComboBox would replace the edit box's text on the way, so the
        // typed text and the cursor are put back.
        const int cursor = lineEdit()->cursorPosition();
        const QSignalBlocker block(lineEdit());
        setCurrentIndex(entry);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
        if (entry != -1) emit Click();
    }
    emit Change();
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

// --- TRadioGroup -------------------------------------------------------------

TRadioGroup::TRadioGroup(QWidget* parent, const char* name, const QString& caption,
                         const QStringList& items, int x, int y, int width, int height)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    setObjectName(QString::fromUtf8(name));
    Place(this, x, y, width, height);
    const int top = 22;
    const int step = items.isEmpty() ? 0 : (height - top - 4) / items.size();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = Place(new QRadioButton(items[i], this), 10, top + i * step, width - 16, step);
        buttons_->addButton(button, i);
    }
    connect(buttons_, &QButtonGroup::buttonToggled, this, &TRadioGroup::KeepOneTabStop);
    KeepOneTabStop();
}

void TRadioGroup::KeepOneTabStop() {
    // Tab enters the group at its chosen item (the first when none is), so
    // that Space there cannot change the choice; the arrow keys move between
    // the items and choose as they go.
    const QList<QAbstractButton*> items = buttons_->buttons();
    const auto chosen = std::find_if(items.begin(), items.end(), [](auto* b) { return b->isChecked(); });
    QAbstractButton* stop = chosen != items.end() ? *chosen : items.value(0);
    for (QAbstractButton* button : items)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = buttons_->checkedButton()) {
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

// --- Form --------------------------------------------------------------------

Form::Form(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void Form::SetDefaultButton(QPushButton* button) {
    default_ = button;
    button->setDefault(true);
}

namespace {

// The frame assumed until the desktop tells its own: 4 pixels a side and a
// caption bar of 19 above.
const QMargins kAssumedFrame(4, 23, 4, 4);

QMargins FrameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize Grown(QSize size, const QMargins& m) { return size + QSize(m.left() + m.right(), m.top() + m.bottom()); }
QSize Shrunk(QSize size, const QMargins& m) { return size - QSize(m.left() + m.right(), m.top() + m.bottom()); }

// Keeps a top-level window where PlaceFramed puts it. A window manager frames
// a window only after it is shown, and tells the frame later still (Qt then
// moves the window, since the client area shifts inside the frame); the
// first move or resize after a showing that finds a frame places the window
// again, frame included. Later moves are the user's.
class FramePlacer : public QObject {
public:
    FramePlacer(QWidget* window, QSize outer) : QObject(window), window_(window), outer_(outer) {
        if (outer_.isValid()) window_->resize(Shrunk(outer_, kAssumedFrame));
        window_->installEventFilter(this);
        Centre();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
        case QEvent::Show:
            // The window is not yet where the platform puts it; some know
            // their frame once it is, without moving it.
            framed_ = false;
            QTimer::singleShot(0, this, [this] {
                if (!framed_ && window_->isVisible()) Place();
            });
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (!framed_ && window_->isVisible()) Place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Place() {
        const QMargins frame = FrameOf(window_);
        if (frame.isNull()) {  // not framed (yet): the window as it stands is centred
            Centre();
            return;
        }
        framed_ = true;
        if (outer_.isValid() && window_->frameGeometry().size() != outer_)
            window_->resize(Shrunk(outer_, frame));
        Centre();
    }

    void Centre() {
        QScreen* screen = window_->screen();
        if (!screen) return;
        QRect outer(window_->frameGeometry().topLeft(), Grown(window_->size(), FrameOf(window_)));
        outer.moveCenter(screen->availableGeometry().center());
        if (outer.topLeft() != window_->frameGeometry().topLeft()) window_->move(outer.topLeft());
    }

    QWidget* window_;
    QSize outer_;
    bool framed_ = false;
};

}  // namespace

void PlaceFramed(QWidget* window, QSize outer) { new FramePlacer(window, outer); }

void Form::keyPressEvent(QKeyEvent* event) {
    // Single-line fields, lists and check boxes leave Enter unhandled, so it
    // arrives here; a multi-line text box and a focused button keep it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && default_ && default_->isVisible() && default_->isEnabled()) {
        event->accept();
        default_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- modal windows under a window manager -----------------------------------

namespace {

// Window managers that ignore the hints of a dialog frame (openbox) offer to
// minimise a modal window; minimised, it leaves its owner blocked with nothing
// on screen. Every such change is undone as soon as it is seen.
class ModalKeeper : public QObject {
public:
    explicit ModalKeeper(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange) return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || !(window->windowState() & Qt::WindowMinimized)) return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return false;  // nothing blocked: a main window may be minimised
        QTimer::singleShot(0, window, [window] { Restore(window); });
        if (modal != window) QTimer::singleShot(0, modal, [modal] { Restore(modal); });
        return false;
    }

private:
    static void Restore(QWidget* window) {
        if (!window->isVisible()) return;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->showNormal();
        window->raise();
        window->activateWindow();
    }
};

}  // namespace

void KeepModalWindowsOnScreen() { qApp->installEventFilter(new ModalKeeper(qApp)); }  // owned by the application

}  // namespace kit
