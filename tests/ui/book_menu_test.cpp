// The calculation book's entries in the memo's context menu, driven by real
// clicks: a right click on the memo, a click on the entry.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QWindow>
#include <QTemporaryDir>

#include <QSettings>

#include <filesystem>

#include "ui/basew.h"
#include "ui/book_info_dialog.h"
#include "ui/startup.h"
#include "ui_test_support.h"

namespace {

using ui_test::ClickEntry;
using ui_test::Entry;
using ui_test::WithContextMenu;

using ui_test::kCanReadPdfText;
using ui_test::PdfText;

// What a PDF's bytes say of its layout whatever its run: the number of
// pages and the fonts embedded, by name (without their subsets' tags, which
// differ between any two runs, as do the date and the order of the objects).
QStringList PagesAndFonts(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString pdf = QString::fromLatin1(f.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    static const QRegularExpression font(QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/>]+)"));
    QStringList fonts;
    for (const QRegularExpressionMatch& m : font.globalMatch(pdf)) fonts << m.captured(1);
    fonts.sort();
    fonts.removeDuplicates();
    return QStringList{QString::number(pdf.count(page)) + QStringLiteral(" pages")} + fonts;
}

// The pages drawn at 40 dots per inch, grey (Linux only, like PdfText).
QList<QByteArray> PageImages(const QString& path) {
    const QString stem = path + QStringLiteral("-page");
    QProcess p;
    p.start(QStringLiteral(KARVELO_PDFTOPPM), {"-r", "40", "-gray", path, stem});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QList<QByteArray> pages;
    const QFileInfo info(stem);
    for (const QFileInfo& image : QDir(info.path()).entryInfoList({info.fileName() + "-*.pgm"}, QDir::Files, QDir::Name)) {
        QFile f(image.filePath());
        if (f.open(QIODevice::ReadOnly)) pages << f.readAll();
    }
    return pages;
}

}  // namespace

class BookMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir::setCurrent(dir_.path()));
        // The recent files and the book's values in a settings folder of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath("settings"));
        kit::SetUpFonts();
    }
    void init() {
        Base = karvelo::TBaseRec{};
        CreateForms();
        Form1->show();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        ui_test::ShowTab(Form1->PageControl1, 1);
        // No modal dialog in a test: the title block is given here.
        Form1->Memo1Book->askInfo = [](karvelo::book::BookInfo&, QWidget*) { return true; };
        // A printer is installed unless a test says otherwise.
        Form1->Memo1Book->printers = [] { return QStringList{QStringLiteral("测试打印机")}; };
    }
    void cleanup() { DestroyForms(); }

    void disabledUntilACalculationCompletes();
    void exportWritesTheShownCalculationsBook();
    void printGoesThroughThePrintDialog();
    void exportNamedAfterTheIdentifierInChinese();
    void bookInfoDialogRemembersItsValues();
    void exportIsTheCommandLinesBook();

private:
    QTemporaryDir dir_;
};

void BookMenuTest::disabledUntilACalculationCompletes() {
    const QString exportText = QStringLiteral("导出计算书(PDF)…"), printText = QStringLiteral("打印计算书…");
    int asked = 0;
    Form1->Memo1Book->chooseFile = [&](QWidget*, const QString&) { ++asked; return dir_.filePath("never.pdf"); };
    WithContextMenu(Form1->Memo1, [&](QMenu* menu) {
        QAction* exp = Entry(menu, exportText);
        QAction* print = Entry(menu, printText);
        QVERIFY(exp && print);
        QVERIFY(!exp->isEnabled());
        QVERIFY(!print->isEnabled());
        QVERIFY(Entry(menu, menu->actions().first()->text()) != exp);  // after the editing entries
        // The window's input file entries come before the book's.
        QAction* save = Entry(menu, QStringLiteral("保存输入…"));
        QAction* open = Entry(menu, QStringLiteral("打开输入…"));
        QVERIFY(save && open && save->isEnabled() && open->isEnabled());
        QVERIFY(menu->actions().indexOf(open) < menu->actions().indexOf(exp));
        ClickEntry(menu, exp);  // a disabled entry does nothing
        if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
    });
    QCOMPARE(asked, 0);

    // A calculation that stops keeps them disabled.
    ui_test::TypeOver(Form1->bEdit, "0");
    {
        ui_test::MessageBoxCloser closer;
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !closer.text->isEmpty(); }));
    }
    QVERIFY(!Form1->Memo1Book->exportAction->isEnabled());

    ui_test::TypeOver(Form1->bEdit, "500");
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(Form1->Memo1Book->exportAction->isEnabled());
    QVERIFY(Form1->Memo1Book->printAction->isEnabled());
}

void BookMenuTest::exportWritesTheShownCalculationsBook() {
    ui_test::TypeOver(Form1->BaseNameEdit, "KL-7");
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(Form1->Label18->text(), QString("bcf=762mm"));
    // A later calculation that stops leaves the memo, and so the book, on KL-7.
    ui_test::TypeOver(Form1->BaseNameEdit, "KL-8");
    ui_test::TypeOver(Form1->As0Str, "0");
    {
        ui_test::MessageBoxCloser closer;
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !closer.text->isEmpty(); }));
    }

    const QString file = dir_.filePath("KL-7.pdf");
    Form1->Memo1Book->chooseFile = [&](QWidget*, const QString&) { return file; };
    Form1->Memo1Book->askInfo = [](karvelo::book::BookInfo& info, QWidget*) {
        info.project = "测试工程";
        info.names[1] = "李四";
        return true;
    };
    // The entry names the beam whose calculation is shown, the inputs being another's.
    WithContextMenu(Form1->Memo1, [&](QMenu* menu) {
        QAction* exp = Entry(menu, QStringLiteral("导出计算书(PDF)（上次计算：KL-7）…"));
        QVERIFY(exp && exp->isEnabled());
        QVERIFY(Entry(menu, QStringLiteral("打印计算书（上次计算：KL-7）…")));
        ClickEntry(menu, exp);
    });
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(file); }));
    // The window says where the book went.
    QCOMPARE(Form1->ResultNote->toolTip(), QStringLiteral("计算书已导出到 ") + QDir::toNativeSeparators(file));
    if (kCanReadPdfText) {
        const QString text = PdfText(file);
        QVERIFY2(text.contains("KL-7"), qPrintable(text));
        QVERIFY(!text.contains("KL-8"));
        QVERIFY(text.contains("bcf=762mm"));
        QVERIFY2(text.contains(QStringLiteral("测试工程")) && text.contains(QStringLiteral("李四")), qPrintable(text));
    }
    // The window is as it was.
    QCOMPARE(Form1->Label18->text(), QString("bcf=762mm"));
    QCOMPARE(Form1->Memo1->toPlainText().section('\n', 0, 0), QString("KL-7"));
}

void BookMenuTest::printGoesThroughThePrintDialog() {
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    const QString file = dir_.filePath("printed.pdf");
    bool asked = false;
    Form1->Memo1Book->choosePrinter = [&](QPrinter& printer, QWidget*) {
        asked = true;
        printer.setOutputFormat(QPrinter::PdfFormat);  // the test's printer is a file
        printer.setOutputFileName(file);
        return true;
    };
    WithContextMenu(Form1->Memo1, [&](QMenu* menu) {
        QAction* print = Entry(menu, QStringLiteral("打印计算书…"));
        QVERIFY(print && print->isEnabled());
        ClickEntry(menu, print);
    });
    QVERIFY(QTest::qWaitFor([&] { return asked && QFile::exists(file); }));
    QVERIFY(!kCanReadPdfText || PdfText(file).contains("bcf=762mm"));
    QCOMPARE(Form1->ResultNote->toolTip(), QStringLiteral("计算书已打印到文件 ") + QDir::toNativeSeparators(file));

    // The print job is named after the book.
    QString job;
    Form1->Memo1Book->choosePrinter = [&](QPrinter& printer, QWidget*) {
        job = printer.docName();
        return false;
    };
    WithContextMenu(Form1->Memo1, [&](QMenu* menu) { ClickEntry(menu, Entry(menu, QStringLiteral("打印计算书…"))); });
    QVERIFY(QTest::qWaitFor([&] { return !job.isEmpty(); }));
    QCOMPARE(job, QStringLiteral("XX工程 J-1计算书"));

    // Without a printer no print dialog opens (on Windows it would not even
    // show): the window says so and offers the PDF export, whose dialog
    // proposes the book's name in the working folder.
    Form1->Memo1Book->printers = [] { return QStringList{}; };
    bool dialogShown = false;
    QString suggested;
    Form1->Memo1Book->choosePrinter = [&](QPrinter&, QWidget*) {
        dialogShown = true;
        return false;
    };
    Form1->Memo1Book->chooseFile = [&](QWidget*, const QString& name) {
        suggested = name;
        return QString();  // the export's file dialog cancelled
    };
    {
        ui_test::MessageBoxCloser closer;  // presses the default button, 导出 PDF…
        WithContextMenu(Form1->Memo1, [&](QMenu* menu) { ClickEntry(menu, Entry(menu, QStringLiteral("打印计算书…"))); });
        QVERIFY(QTest::qWaitFor([&] { return !suggested.isEmpty(); }));
        QVERIFY2(closer.text->contains(QStringLiteral("没有安装打印机")), qPrintable(*closer.text));
        QVERIFY(closer.buttons->contains(QStringLiteral("导出 PDF…")));
    }
    QVERIFY(!dialogShown);
    QCOMPARE(suggested, QDir::current().filePath(QStringLiteral("XX工程 J-1计算书.pdf")));
    Form1->Memo1Book->printers = [] { return QStringList{QStringLiteral("测试打印机")}; };
    Form1->Memo1Book->choosePrinter = [&](QPrinter& printer, QWidget*) {
        asked = true;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };

    // Cancelling the book's information asks for no printer.
    asked = false;
    Form1->Memo1Book->askInfo = [](karvelo::book::BookInfo&, QWidget*) { return false; };
    WithContextMenu(Form1->Memo1, [&](QMenu* menu) { ClickEntry(menu, Entry(menu, QStringLiteral("打印计算书…"))); });
    QTest::qWait(100);
    QVERIFY(!asked);
    Form1->Memo1Book->askInfo = [](karvelo::book::BookInfo&, QWidget*) { return true; };

    // Cancelling the dialog prints nothing.
    QFile::remove(file);
    Form1->Memo1Book->choosePrinter = [&](QPrinter&, QWidget*) { return false; };
    WithContextMenu(Form1->Memo1, [&](QMenu* menu) { ClickEntry(menu, Entry(menu, QStringLiteral("打印计算书…"))); });
    QTest::qWait(100);
    QVERIFY(!QFile::exists(file));
}

void BookMenuTest::exportNamedAfterTheIdentifierInChinese() {
    ui_test::TypeOver(Form1->BaseNameEdit, "KL-7/2F");
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    // The dialog starts from "<identifier>计算书.pdf", made a file name;
    // ".pdf" is added to a name typed without one.
    QString suggested;
    Form1->Memo1Book->askInfo = [](karvelo::book::BookInfo&, QWidget*) { return true; };
    Form1->Memo1Book->chooseFile = [&](QWidget*, const QString& offered) {
        suggested = offered;
        return dir_.filePath("二层梁");
    };
    WithContextMenu(Form1->Memo1, [&](QMenu* menu) { ClickEntry(menu, Entry(menu, QStringLiteral("导出计算书(PDF)…"))); });
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(dir_.filePath("二层梁.pdf")); }));
    QCOMPARE(suggested, QDir::current().filePath(QStringLiteral("KL-7_2F计算书.pdf")));
    QVERIFY(!QFile::exists(dir_.filePath("二层梁")));

    // A file that cannot be written is named, with the system's reason, in Chinese.
    QVERIFY(QDir(dir_.path()).mkpath("folder.pdf"));
    Form1->Memo1Book->chooseFile = [&](QWidget*, const QString&) { return dir_.filePath("folder.pdf"); };
    ui_test::MessageBoxCloser closer;
    WithContextMenu(Form1->Memo1, [&](QMenu* menu) { ClickEntry(menu, Entry(menu, QStringLiteral("导出计算书(PDF)…"))); });
    QVERIFY(QTest::qWaitFor([&] { return !closer.text->isEmpty(); }));
    const QString folder = QDir::toNativeSeparators(dir_.path());
    QCOMPARE(closer.text->section('\n', 0, 0), QStringLiteral("计算书“folder.pdf”无法写入（文件夹：%1）。").arg(folder));
#ifndef _WIN32  // Windows words its reasons its own way
    QCOMPARE(*closer.text, QStringLiteral("计算书“folder.pdf”无法写入（文件夹：%1）。\n原因：是一个目录").arg(folder));
#endif
}

// What the dialog shows is what it gives back, and what was saved comes back
// the next time.
void BookMenuTest::bookInfoDialogRemembersItsValues() {
    karvelo::book::BookInfo info;
    info.project = "某办公楼加固工程";
    info.number = "JS-2026-017";
    info.firm = "某设计院";
    info.names = {"张三", "李四", "王五", "赵六"};
    info.basis = {"第一条依据", "第二条依据"};
    BookInfoDialog dialog;
    dialog.SetInfo(info);
    const karvelo::book::BookInfo shown = dialog.Info();
    QCOMPARE(shown.project, info.project);
    QCOMPARE(shown.number, info.number);
    QCOMPARE(shown.firm, info.firm);
    QVERIFY(shown.names == info.names);
    QVERIFY(shown.basis == info.basis);

    QSettings settings(dir_.filePath("settings.ini"), QSettings::IniFormat);
    SaveBookInfo(settings, info, "KL-1");
    QSettings again(dir_.filePath("settings.ini"), QSettings::IniFormat);
    const karvelo::book::BookInfo loaded = LoadBookInfo(again, "KL-1");
    QCOMPARE(loaded.project, info.project);
    QCOMPARE(loaded.number, info.number);
    QVERIFY(loaded.names == info.names);
    QVERIFY(loaded.basis == info.basis);

    // The calculation number belongs to its beam: the next beam's book starts
    // without it, the rest of the title block the same.
    const karvelo::book::BookInfo next = LoadBookInfo(again, "KL-2");
    QCOMPARE(next.number, std::string());
    QCOMPARE(next.project, info.project);
    QVERIFY(next.names == info.names);
}

// The window's export is the book karvelo-calc makes of the same beam and
// title block: the same fonts and layout, byte for byte but for the PDF's
// date and its font subsets' tags (on Windows the window draws with the same
// text engine as karvelo-calc for this, ui/font_engine.h).
void BookMenuTest::exportIsTheCommandLinesBook() {
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);  // the start values: karvelo-calc's input {}
    const QString ours = dir_.filePath("window-book.pdf");
    Form1->Memo1Book->chooseFile = [&](QWidget*, const QString&) { return ours; };
    Form1->Memo1Book->askInfo = [](karvelo::book::BookInfo& info, QWidget*) {
        info.project = "某办公楼加固工程";
        info.number = "JS-2026-017";
        info.names[0] = "张三";
        return true;
    };
    WithContextMenu(Form1->Memo1, [&](QMenu* menu) { ClickEntry(menu, Form1->Memo1Book->exportAction); });
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(ours); }));

    const QString info = dir_.filePath("book-info.json"), theirs = dir_.filePath("calc-book.pdf");
    QFile infoFile(info);
    QVERIFY(infoFile.open(QIODevice::WriteOnly));
    infoFile.write(R"({"project": "某办公楼加固工程", "number": "JS-2026-017", "design": "张三"})");
    infoFile.close();
    QProcess calc;
    // Made absolute as the system does: under Wine the build's path gets its drive.
    calc.start(QString::fromStdWString(std::filesystem::absolute(KARVELO_CALC_PATH).wstring()),
               {"--book", theirs, "--book-info", info, "-"});
    calc.write("{}\n");
    calc.closeWriteChannel();
    QVERIFY(calc.waitForFinished(120000));
    QCOMPARE(calc.exitCode(), 0);

    const QStringList ourLayout = PagesAndFonts(ours);
    QVERIFY2(ourLayout.size() > 1 && !ourLayout.first().startsWith('0'), qPrintable(ourLayout.join(' ')));
    QCOMPARE(ourLayout, PagesAndFonts(theirs));
    if (kCanReadPdfText) {
        QCOMPARE(PdfText(ours), PdfText(theirs));
        const QList<QByteArray> ourPages = PageImages(ours), theirPages = PageImages(theirs);
        QVERIFY(!ourPages.isEmpty());
        QCOMPARE(ourPages.size(), theirPages.size());
        for (qsizetype i = 0; i < ourPages.size(); ++i)
            QVERIFY2(ourPages[i] == theirPages[i], qPrintable(QStringLiteral("page %1 differs").arg(i + 1)));
    }
}

QTEST_MAIN(BookMenuTest)
#include "book_menu_test.moc"
