// Driving the windows as an engineer would: choosing list entries through the
// popup, typing over field texts, closing message boxes.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace ui_test {

// A file's bytes (empty when it cannot be read), and bytes written as a file.
inline QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Opens the list's popup with Alt+Down and clicks `entry` in it.
inline bool Choose(QComboBox* box, const QString& entry) {
    const int index = box->findText(entry);
    if (index < 0) return false;
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitFor([&] { return view->isVisible(); })) return false;
    const QModelIndex item = view->model()->index(index, box->modelColumn());
    view->scrollTo(item);
    // The popup ignores a release that follows its opening too closely.
    QTest::qWait(QApplication::doubleClickInterval() / 2 + 50);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    return QTest::qWaitFor([&] { return !view->isVisible(); }) && box->currentIndex() == index;
}

// Replaces the text of a single-line field by typing: select all, then keys.
inline void TypeOver(QLineEdit* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

inline void ShowTab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Watches for the next modal message box, records its text, its buttons'
// captions and their font family, and presses its button; `text` is empty
// until a box came up.
struct MessageBoxCloser {
    std::shared_ptr<QString> text = std::make_shared<QString>();
    std::shared_ptr<QStringList> buttons = std::make_shared<QStringList>();
    std::shared_ptr<QString> buttonFamily = std::make_shared<QString>();
    QTimer* timer = new QTimer;

    MessageBoxCloser() {
        auto seen = text;
        auto captions = buttons;
        auto family = buttonFamily;
        QTimer* t = timer;
        QObject::connect(t, &QTimer::timeout, [seen, captions, family, t] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            *seen = box->text();
            for (QAbstractButton* button : box->buttons()) {
                *captions << button->text();
                *family = QFontInfo(button->font()).family();
            }
            t->stop();
            QTest::keyClick(box, Qt::Key_Return);
        });
        timer->start(50);
    }
    ~MessageBoxCloser() { delete timer; }
    MessageBoxCloser(const MessageBoxCloser&) = delete;
    MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;
};

// Right-clicks the memo and hands the context menu that opens to `act`,
// which must close it.
inline void WithContextMenu(QPlainTextEdit* memo, const std::function<void(QMenu*)>& act) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        seen = true;
        act(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    });
    // Through the window, as the platform delivers a click: that is where a
    // right press becomes a context-menu request.
    QWidget* top = memo->window();
    const QPoint at = memo->viewport()->mapTo(top, memo->viewport()->rect().center());
    QTest::mousePress(top->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(top->windowHandle(), Qt::RightButton, {}, at);
    QVERIFY(QTest::qWaitFor([&] { return seen && !QApplication::activePopupWidget(); }));
}

inline QAction* Entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

inline void ClickEntry(QMenu* menu, QAction* action) {
    // The menu ignores a release that follows its opening too closely.
    QTest::qWait(QApplication::doubleClickInterval() / 2 + 50);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

#ifdef KARVELO_PDFTOTEXT
// pdftotext is a Linux program, which the Windows build's tests under Wine
// cannot start: there the text is not read (the Windows book's text is compared
// with Linux's from the installed program, scripts/check-windows-installer.sh).
#ifdef _WIN32
constexpr bool kCanReadPdfText = false;
#else
constexpr bool kCanReadPdfText = true;
#endif

// A PDF's text without blanks, as pdftotext reads it.
inline QString PdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral(KARVELO_PDFTOTEXT), {path, "-"});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).remove(' ');
}
#endif

}  // namespace ui_test
