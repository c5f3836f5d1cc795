// The window in daily use: a beam kept in a file and opened again (keys,
// drop, start-up argument), the keyboard and the wheel, modal windows that a
// window manager minimises, and what the window says about a list text that
// is no entry and a width wider than the soffit.
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include <functional>

#include "calc/input_catalogue.h"
#include "calc/number_text.h"
#include "materials/selection_lists.h"
#include "report/report.h"
#include "ui/about_window.h"
#include "ui/basew.h"
#include "ui/beam_file.h"
#include "ui/startup.h"
#include "ui_test_support.h"

Q_DECLARE_METATYPE(karvelo::TBaseInput)

using karvelo::TBaseInput;
using ui_test::Choose;
using ui_test::TypeOver;

namespace {

QString ReportPath() { return QDir::current().filePath(QString::fromUtf8(karvelo::kReportFileName)); }

using ui_test::Bytes;
using ui_test::WriteBytes;

// An input set as its beam file's text, so that a failed comparison shows the keys that differ.
QString AsText(const TBaseInput& in) { return QString::fromStdString(beam_file::Text(in)); }

// The X server the test runs on, reached as another client would: a window
// manager's iconify request and input from the XTest extension, loaded at run
// time (Xlib and libXtst come with x11-utils, which the X test runs need).
class XClient {
public:
    XClient() {
#ifndef _WIN32  // X runs only where the xcb platform does
        if (QGuiApplication::platformName() != "xcb") return;
        x11_ = dlopen("libX11.so.6", RTLD_NOW);
        xtst_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11_ || !xtst_) return;
        open_ = reinterpret_cast<void* (*)(const char*)>(dlsym(x11_, "XOpenDisplay"));
        close_ = reinterpret_cast<int (*)(void*)>(dlsym(x11_, "XCloseDisplay"));
        sync_ = reinterpret_cast<int (*)(void*, int)>(dlsym(x11_, "XSync"));
        iconify_ = reinterpret_cast<int (*)(void*, unsigned long, int)>(dlsym(x11_, "XIconifyWindow"));
        screen_ = reinterpret_cast<int (*)(void*)>(dlsym(x11_, "XDefaultScreen"));
        motion_ = reinterpret_cast<int (*)(void*, int, int, int, unsigned long)>(dlsym(xtst_, "XTestFakeMotionEvent"));
        button_ = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(dlsym(xtst_, "XTestFakeButtonEvent"));
        if (open_ && close_ && sync_ && iconify_ && screen_ && motion_ && button_) display_ = open_(nullptr);
#endif
    }
    ~XClient() {
#ifndef _WIN32
        if (display_) close_(display_);
        if (xtst_) dlclose(xtst_);
        if (x11_) dlclose(x11_);
#endif
    }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool Usable() const { return display_ != nullptr; }

    // Asks the window manager to iconify `window` (what a task bar does).
    void Iconify(QWidget* window) {
        iconify_(display_, window->winId(), screen_(display_));
        sync_(display_, 0);
    }

    // The wheel turned one notch towards the user over the centre of `w`.
    void WheelDown(QWidget* w) {
        const QPoint at = w->mapToGlobal(w->rect().center());
        motion_(display_, screen_(display_), at.x(), at.y(), 0);
        button_(display_, 5, 1, 0);
        button_(display_, 5, 0, 0);
        sync_(display_, 0);
    }

private:
    void* x11_ = nullptr;
    void* xtst_ = nullptr;
    void* display_ = nullptr;
    void* (*open_)(const char*) = nullptr;
    int (*close_)(void*) = nullptr;
    int (*sync_)(void*, int) = nullptr;
    int (*iconify_)(void*, unsigned long, int) = nullptr;
    int (*screen_)(void*) = nullptr;
    int (*motion_)(void*, int, int, int, unsigned long) = nullptr;
    int (*button_)(void*, unsigned, int, unsigned long) = nullptr;
};

// On an X display, whether the X server shows the window (mapped and viewable).
bool Viewable(QWidget* window) {
    if (window->isMinimized() || !window->isVisible()) return false;
    if (QGuiApplication::platformName() != "xcb") return true;
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-id", QString::number(window->winId())});
    return xwininfo.waitForFinished(5000) && xwininfo.readAllStandardOutput().contains("Map State: IsViewable");
}

}  // namespace

class WindowUseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveAndOpenRoundTripEveryInput_data();
    void saveAndOpenRoundTripEveryInput();
    void typedBeamKeptUnderItsIdentifier();
    void defaultBeamReopenedGivesTheSameReport();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void droppedBeamFileOpens();
    void startUpArgumentOpensTheFile();
    void desktopStartWorksInTheUserWorkFolder();
    void tabLeavesTheMemoAndCtrlTabSwitchesTabs();
    void wheelChangesAListOnlyWithTheFocus();
    void minimisedModalWindowComesBack_data();
    void minimisedModalWindowComesBack();
    void listTextMatchingNoEntryIsMarked();
    void widthBeyondTheSoffitIsNoted();
    void windowIconIsTheProjectsIcon();
    void fileErrorsInChinese();
    void readmeShowsTheDefaultBeamFile();

private:
    // A new session: the windows made again on a zeroed record.
    void Restart();
    // Ctrl+S (or Ctrl+Shift+S) with the file dialog answering `path`; gives the name it suggested.
    QString SaveByKeys(const QString& path, bool as = false);
    void OpenByKeys(const QString& path);

    QTemporaryDir dir_;
    int unsavedAsked_ = 0;
};

void WindowUseTest::initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
    // The recent files in a settings folder of the test's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath("settings"));
    SetUpApplication();
}

void WindowUseTest::init() {
    Base = karvelo::TBaseRec{};
    QFile::remove(ReportPath());
    CreateForms();
    Form1->show();
    Form1->activateWindow();
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1, 15000));  // a window manager just started may take its time
    // Inputs changed and then set aside are not to be kept, unless a test asks otherwise.
    unsavedAsked_ = 0;
    Form1->askUnsaved = [this](QWidget*) {
        ++unsavedAsked_;
        return TForm1::UnsavedAnswer::Discard;
    };
}

void WindowUseTest::cleanup() { DestroyForms(); }

void WindowUseTest::Restart() {
    cleanup();
    init();
}

QString WindowUseTest::SaveByKeys(const QString& path, bool as) {
    QString suggested;
    Form1->chooseSaveFile = [&](QWidget*, const QString& offered) {
        suggested = offered;
        return path;
    };
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
    QTest::keyClick(focus, Qt::Key_S, as ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    return suggested;
}

void WindowUseTest::OpenByKeys(const QString& path) {
    Form1->chooseOpenFile = [path](QWidget*) { return path; };
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
    QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
}

// --- keeping a beam ----------------------------------------------------------

void WindowUseTest::saveAndOpenRoundTripEveryInput_data() {
    QTest::addColumn<TBaseInput>("input");
    QTest::newRow("start values") << TBaseInput{};

    TBaseInput other;  // every list on its last entry, the property fields typed
    other.CStr = karvelo::kConcreteList.OtherPosition();
    other.SteelStr = karvelo::kSteelList.OtherPosition();
    other.SteelvStr = karvelo::kSteelList.OtherPosition();
    other.WfStr = karvelo::kFibreMassList.OtherPosition();
    other.fcstr = "12.5", other.ftkstr = "1.78", other.EcStr = "2.80", other.fystr = "400", other.EsStr = "2.05";
    other.fyvStr = "270", other.tcfEdit = "0.2";
    QTest::newRow("其它 entries with typed properties") << other;

    TBaseInput none;  // lists whose text matched no entry, property texts kept
    none.CStr = none.SteelStr = none.SteelvStr = none.WfStr = -1;
    none.fcstr = "9.6", none.fystr = "360.0", none.tcfEdit = "0.167";
    none.RadioGroup1 = -1;
    QTest::newRow("no entry selected") << none;

    TBaseInput positions;  // first and late entries, other layer counts, boxes mixed
    positions.CStr = 0, positions.SteelStr = karvelo::kSteelList.OtherPosition() - 1, positions.SteelvStr = 2;
    positions.WfStr = karvelo::kFibreMassList.OtherPosition() - 1, positions.RadioGroup1 = 0;
    positions.ncfStr = "3", positions.CheckBox1 = false, positions.CheckBox3 = false;
    QTest::newRow("other positions and options") << positions;

    TBaseInput texts;  // texts as typed, whatever the number rule makes of them
    texts.BaseNameEdit = "KL-1 \"东\"\\楼/3\t层";
    texts.MEdit = " 1,200", texts.MiEdit = "", texts.MsEdit = "1e3", texts.VEdit = "５１５", texts.bEdit = "-0";
    texts.ncfStr = "2x", texts.lambdaEdit = "3.", texts.hcfStr = "400 mm", texts.RadioGroup1 = 2;
    texts.CheckBox2 = false;
    QTest::newRow("texts as typed") << texts;
}

void WindowUseTest::saveAndOpenRoundTripEveryInput() {
    QFETCH(TBaseInput, input);
    Form1->ShowInput(input);
    QCOMPARE(AsText(Form1->ReadForm()), AsText(input));  // the controls hold it

    const QString path = dir_.filePath("round.karvelo");
    QFile::remove(path);
    SaveByKeys(path);
    QVERIFY(QFile::exists(path));
    std::string problem;
    const auto read = beam_file::Read(Bytes(path).toStdString(), problem);
    QVERIFY2(read && *read == input, problem.c_str());

    Restart();
    OpenByKeys(path);
    QCOMPARE(AsText(Form1->ReadForm()), AsText(input));
    QVERIFY(Form1->ReadForm() == input);
    QCOMPARE(Form1->windowTitle(), QString("Karvelo - round.karvelo"));
}

void WindowUseTest::typedBeamKeptUnderItsIdentifier() {
    // Entered as an engineer would: chosen, typed, ticked.
    TForm1& f = *Form1;
    QCOMPARE(f.windowTitle(), QString("Karvelo"));
    ui_test::ShowTab(f.PageControl1, 0);
    TypeOver(f.BaseNameEdit, "KL-1");
    QVERIFY(Choose(f.CStr, "其它"));
    TypeOver(f.fcstr, "12.5");
    TypeOver(f.SteelStr->lineEdit(), "HRB500");
    TypeOver(f.ncfStr->lineEdit(), "3");
    TypeOver(f.MEdit, "480");
    ui_test::ShowTab(f.PageControl1, 2);
    QTest::mouseClick(f.CheckBox2, Qt::LeftButton);
    QVERIFY(!f.CheckBox2->isChecked());
    const TBaseInput typed = f.ReadForm();

    // First Ctrl+S asks, with the identifier as the name, in the current folder.
    const QString path = dir_.filePath("KL-1.karvelo");
    QFile::remove(path);
    QCOMPARE(SaveByKeys(dir_.filePath("KL-1")), path);  // ".karvelo" added when left off
    QVERIFY(QFile::exists(path));
    QCOMPARE(f.windowTitle(), QString("Karvelo - KL-1.karvelo"));
    // The next one saves in place without asking; Ctrl+Shift+S asks again.
    TypeOver(f.hcfStr, "350");
    QCOMPARE(SaveByKeys(dir_.filePath("never.karvelo")), QString());
    QVERIFY(!QFile::exists(dir_.filePath("never.karvelo")));
    QVERIFY(Bytes(path).contains("\"hcfStr\":\"350\""));
    const QString copy = dir_.filePath("KL-1 副本.karvelo");
    QCOMPARE(SaveByKeys(copy, true), path);
    QCOMPARE(f.windowTitle(), QString("Karvelo - KL-1 副本.karvelo"));
    // A dialog cancelled saves nothing and keeps the title.
    QCOMPARE(SaveByKeys(QString(), true), copy);
    QCOMPARE(f.windowTitle(), QString("Karvelo - KL-1 副本.karvelo"));

    Restart();
    OpenByKeys(path);
    TBaseInput expected = typed;
    expected.hcfStr = "350";
    QCOMPARE(AsText(Form1->ReadForm()), AsText(expected));
    // The lists followed: the concrete rows typed, the steel rows looked up.
    QVERIFY(Form1->fcstr->isEnabled());
    QCOMPARE(Form1->fcstr->text(), QString("12.5"));
    QCOMPARE(Form1->CStr->currentText(), QString("其它"));
    QVERIFY(!Form1->fystr->isEnabled());
    QCOMPARE(Form1->SteelStr->currentIndex(), -1);
}

void WindowUseTest::defaultBeamReopenedGivesTheSameReport() {
    TForm1& f = *Form1;
    QTest::keyClick(f.bEdit, Qt::Key_Return);
    const QByteArray report = Bytes(ReportPath());
    QCOMPARE(report.size(), 648);
    const QString path = dir_.filePath("default.karvelo");
    SaveByKeys(path);

    // Another beam calculated, then the file opened: the controls change,
    // nothing is calculated.
    ui_test::ShowTab(f.PageControl1, 0);
    QVERIFY(Choose(f.CStr, "C25"));
    TypeOver(f.MEdit, "300");
    QTest::keyClick(f.MEdit, Qt::Key_Return);
    const QByteArray other = Bytes(ReportPath());
    const QString caption = f.Label18->text(), memo = f.Memo1->toPlainText();
    QVERIFY(other != report);
    OpenByKeys(path);
    QCOMPARE(f.CStr->currentText(), QString("C30"));
    QCOMPARE(f.fcstr->text(), QString("11.0"));  // the file's text, not the handler's "15.0"
    QCOMPARE(f.MEdit->text(), QString("515"));
    QCOMPARE(Bytes(ReportPath()), other);
    QCOMPARE(f.Label18->text(), caption);
    QCOMPARE(f.Memo1->toPlainText(), memo);

    // Reopened in a new session, it calculates to the same report, byte for byte.
    Restart();
    QFile::remove(ReportPath());
    OpenByKeys(path);
    QTest::keyClick(Form1->bEdit, Qt::Key_Return);
    QCOMPARE(Bytes(ReportPath()), report);
    QCOMPARE(Form1->Label18->text(), QString("bcf=762mm"));
}

void WindowUseTest::refusedFileChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("named");  // what the message must name
    QTest::newRow("unknown key") << "a.karvelo" << QByteArray(R"({"bEdit": "500", "MEdt": "1"})") << "\"MEdt\"";
    QTest::newRow("number as text") << "a.karvelo" << QByteArray(R"({"bEdit": 500})") << "\"bEdit\"";
    QTest::newRow("text that is no entry") << "a.karvelo" << QByteArray(R"({"CStr": "C31"})") << "\"CStr\"";
    QTest::newRow("position beyond the list") << "a.karvelo" << QByteArray(R"({"CStr": )" + QByteArray::number(karvelo::FindInput("CStr")->entries.count) + "}") << "\"CStr\"";
    QTest::newRow("negative position") << "a.karvelo" << QByteArray(R"({"RadioGroup1": -2})") << "\"RadioGroup1\"";
    QTest::newRow("box as number") << "a.karvelo" << QByteArray(R"({"CheckBox1": 1})") << "\"CheckBox1\"";
    QTest::newRow("key twice") << "a.karvelo" << QByteArray(R"({"hEdit": "1", "hEdit": "2"})") << "\"hEdit\"";
    QTest::newRow("shown-only field") << "a.karvelo" << QByteArray(R"({"EcfEdit": "2.1"})") << "\"EcfEdit\"";
    QTest::newRow("reset line") << "a.jsonl" << QByteArray("{\"reset\": true}\n") << "\"reset\"";
    QTest::newRow("GBK text") << "a.karvelo" << QByteArray("{\"BaseNameEdit\": \"\xC1\xBA\"}") << "UTF-8";
    QTest::newRow("two beams") << "a.jsonl" << QByteArray("{}\n{\"bEdit\": \"1\"}\n") << "一根梁";
    QTest::newRow("not an object") << "a.karvelo" << QByteArray("[]") << "JSON 对象";
    QTest::newRow("missing file") << "missing.karvelo" << QByteArray() << "missing.karvelo";
    QTest::newRow("empty file") << "a.karvelo" << QByteArray("\n") << "文件是空的";
    QTest::newRow("cut short") << "a.karvelo" << QByteArray("{\n  \"bEdit\": \"500\",\n  \"hEd") << "提前结束";
}

void WindowUseTest::refusedFileChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    TForm1& f = *Form1;
    const QString path = dir_.filePath(name);
    QFile::remove(path);
    if (name != "missing.karvelo") QVERIFY(WriteBytes(path, bytes));
    ui_test::ShowTab(f.PageControl1, 0);
    QVERIFY(Choose(f.CStr, "其它"));
    TypeOver(f.MEdit, "123");
    const TBaseInput before = f.ReadForm();
    const karvelo::TBaseRec record = Base;

    ui_test::MessageBoxCloser closer;
    OpenByKeys(path);
    QVERIFY(QTest::qWaitFor([&] { return !closer.text->isEmpty(); }, 5000));
    QVERIFY2(closer.text->contains(named), qPrintable(*closer.text));
    QVERIFY2(closer.text->contains(name), qPrintable(*closer.text));
    QVERIFY2(!closer.text->contains(QRegularExpression("cannot|error|expected")), qPrintable(*closer.text));
    QCOMPARE(AsText(f.ReadForm()), AsText(before));
    QVERIFY(Base == record);
    QVERIFY(f.fcstr->isEnabled());
    QCOMPARE(f.windowTitle(), QString("Karvelo *"));  // still the typed, unsaved inputs
}

void WindowUseTest::droppedBeamFileOpens() {
    TForm1& f = *Form1;
    TBaseInput beam;
    beam.BaseNameEdit = "L-3", beam.MEdit = "700";
    const QString jsonl = dir_.filePath("floor.jsonl");
    QVERIFY(WriteBytes(jsonl, QByteArray::fromStdString(beam_file::Text(beam))));
    const QString text = dir_.filePath("notes.txt");
    QVERIFY(WriteBytes(text, QByteArray::fromStdString(beam_file::Text(beam))));

    // Dropped on a field that would take dropped text, and on the memo.
    ui_test::ShowTab(f.PageControl1, 0);
    auto drop = [](QWidget* target, const QString& file) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    };
    QVERIFY(!drop(f.MEdit, text));  // not a beam file: not taken
    QCOMPARE(f.MEdit->text(), QString("515"));
    QVERIFY(drop(f.MEdit, jsonl));
    QCOMPARE(f.MEdit->text(), QString("700"));
    QCOMPARE(f.BaseNameEdit->text(), QString("L-3"));
    QCOMPARE(f.windowTitle(), QString("Karvelo - floor.jsonl"));

    const QString karvelo = dir_.filePath("L-4.karvelo");
    beam.MEdit = "600";
    QVERIFY(WriteBytes(karvelo, QByteArray::fromStdString(beam_file::Text(beam))));
    ui_test::ShowTab(f.PageControl1, 1);
    QVERIFY(drop(f.Memo1->viewport(), karvelo));
    QCOMPARE(f.MEdit->text(), QString("600"));
    QVERIFY(f.Memo1->toPlainText().isEmpty());  // not pasted as text
    QCOMPARE(f.windowTitle(), QString("Karvelo - L-4.karvelo"));
}

void WindowUseTest::startUpArgumentOpensTheFile() {
    TBaseInput beam;
    beam.BaseNameEdit = "KL-9", beam.CStr = 2;
    const QString path = dir_.filePath("KL-9.karvelo");
    QVERIFY(WriteBytes(path, QByteArray::fromStdString(beam_file::Text(beam))));
    OpenStartFile(ReadStartArguments({"karvelo", path}));
    QTRY_COMPARE(Form1->windowTitle(), QString("Karvelo - KL-9.karvelo"));
    QCOMPARE(Form1->CStr->currentIndex(), 2);
    QVERIFY(Form1->Memo1->toPlainText().isEmpty());

    // No argument opens nothing; a file that cannot be used says so over the window.
    Restart();
    OpenStartFile(ReadStartArguments({"karvelo"}));
    QTest::qWait(50);
    QCOMPARE(Form1->windowTitle(), QString("Karvelo"));
    ui_test::MessageBoxCloser closer;
    OpenStartFile(ReadStartArguments({"karvelo", dir_.filePath("gone.karvelo")}));
    QVERIFY(QTest::qWaitFor([&] { return !closer.text->isEmpty(); }, 5000));
    QVERIFY2(closer.text->contains("gone.karvelo"), qPrintable(*closer.text));
}

// A desktop start (the menu entry, a shortcut, a beam file opened from the file
// manager or through its association) works in Documents/Karvelo, made if
// missing, and still opens the file it was given by a name relative to where
// it was started; a command-line start stays where it was started.
void WindowUseTest::desktopStartWorksInTheUserWorkFolder() {
#ifndef Q_OS_WIN
    // Documents under a scratch home ($HOME/Documents without XDG settings);
    // Windows (Wine's prefix here) has its own known folder.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (!oldConfig.isNull()) qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    QCOMPARE(UserWorkFolder(), QDir(home.path()).filePath("Documents/Karvelo"));
    QVERIFY(!QFileInfo::exists(UserWorkFolder()));
#endif
    const QString documents = UserWorkFolder();
    const auto back = qScopeGuard([&] { QDir::setCurrent(dir_.path()); });

    TBaseInput beam;
    beam.BaseNameEdit = "KL-7";
    QVERIFY(WriteBytes(dir_.filePath("KL-7.karvelo"), QByteArray::fromStdString(beam_file::Text(beam))));
    const StartRequest command = ReadStartArguments({"karvelo", "KL-7.karvelo"});
    const StartRequest desktop = ReadStartArguments({"karvelo", "--desktop", "KL-7.karvelo"});
    QVERIFY(!command.desktop);
    QVERIFY(desktop.desktop);
    QCOMPARE(desktop.file, QDir(dir_.path()).absoluteFilePath("KL-7.karvelo"));
    QVERIFY(ReadStartArguments({"karvelo", "--desktop"}).desktop);
    QVERIFY(ReadStartArguments({"karvelo", "--desktop"}).file.isEmpty());

    const QString started = QDir::currentPath();
    QCOMPARE(EnterWorkFolder(command), started);  // a command-line start stays
    const QString entered = EnterWorkFolder(desktop);
    QVERIFY(QFileInfo(documents).isDir());  // made when missing
    QCOMPARE(QDir(entered).canonicalPath(), QDir(documents).canonicalPath());

    // The file named relative to the start folder opens from the work folder.
    OpenStartFile(desktop);
    QTRY_COMPARE(Form1->windowTitle(), QString("Karvelo - KL-7.karvelo"));
    QCOMPARE(Form1->BaseNameEdit->text(), QString("KL-7"));
}

// --- keyboard and wheel --------------------------------------------------------

void WindowUseTest::tabLeavesTheMemoAndCtrlTabSwitchesTabs() {
    TForm1& f = *Form1;
    QTest::keyClick(f.bEdit, Qt::Key_Return);
    ui_test::ShowTab(f.PageControl1, 1);
    const QString report = f.Memo1->toPlainText();
    for (const auto modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        f.Memo1->setFocus();
        QTRY_VERIFY(f.Memo1->hasFocus());
        QTest::keyClick(f.Memo1, modifiers == Qt::NoModifier ? Qt::Key_Tab : Qt::Key_Backtab, modifiers);
        QVERIFY(!f.Memo1->hasFocus());
        QCOMPARE(f.Memo1->toPlainText(), report);  // no tab character typed
        QCOMPARE(f.PageControl1->currentIndex(), 1);
    }
    f.Memo1->setFocus();
    QTRY_VERIFY(f.Memo1->hasFocus());
    QTest::keyClick(f.Memo1, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.PageControl1->currentIndex(), 2);
    QCOMPARE(f.Memo1->toPlainText(), report);
}

void WindowUseTest::wheelChangesAListOnlyWithTheFocus() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    XClient x;
    const bool onX = QGuiApplication::platformName() == "xcb";
    QVERIFY2(!onX || x.Usable(), "no X client library (libX11, libXtst)");
    auto wheelDown = [&](QWidget* over) {
        if (onX) {
            x.WheelDown(over);
            QTest::qWait(300);
        } else {  // the offscreen platform has no pointer: the event goes to the list itself
            const QPointF at = over->rect().center();
            QWheelEvent wheel(at, over->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(over, &wheel);
        }
    };
    f.bEdit->setFocus();
    QTRY_VERIFY(f.bEdit->hasFocus());
    wheelDown(f.CStr);
    QCOMPARE(f.CStr->currentText(), QString("C30"));
    QCOMPARE(f.fcstr->text(), QString("11.0"));
    QVERIFY(!f.CStr->hasFocus());  // nor does the wheel give it the focus

    QTest::mouseClick(f.CStr->lineEdit(), Qt::LeftButton);
    QTRY_VERIFY(f.CStr->hasFocus());
    wheelDown(f.CStr);
    QCOMPARE(f.CStr->currentText(), QString("C35"));
    QCOMPARE(f.fcstr->text(), QString::fromStdString(karvelo::FormatFixed(karvelo::kConcreteTable[5].fc, 1)));
}

// --- modal windows under a window manager ------------------------------------------

void WindowUseTest::minimisedModalWindowComesBack_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("About window") << true;
    QTest::newRow("message box") << false;
}

void WindowUseTest::minimisedModalWindowComesBack() {
    QFETCH(bool, about);
    TForm1& f = *Form1;
    XClient x;
    const bool onX = QGuiApplication::platformName() == "xcb";
    QVERIFY2(!onX || x.Usable(), "no X client library (libX11, libXtst)");
    auto iconify = [&](QWidget* window) {
        if (onX)
            x.Iconify(window);  // through the window manager, as its task bar would
        else
            window->showMinimized();
    };
    bool cameBack = false, cameBackWithMain = false;
    QTimer::singleShot(200, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (!QTest::qWaitFor([&] { return Viewable(modal); }, 5000)) return;
        iconify(modal);
        cameBack = QTest::qWaitFor([&] { return Viewable(modal); }, 5000);
        iconify(&f);
        cameBackWithMain = QTest::qWaitFor([&] { return Viewable(modal) && Viewable(&f); }, 5000);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    if (about)
        QTest::mouseClick(f.Button2, Qt::LeftButton);  // returns when the About window closes
    else
        f.OpenBeam(dir_.filePath("gone.karvelo"));  // a message box that says the file is missing
    QVERIFY(cameBack);
    QVERIFY(cameBackWithMain);
    QVERIFY(!QApplication::activeModalWidget());

    // The main window is usable again.
    QVERIFY(Viewable(&f));
    ui_test::ShowTab(f.PageControl1, 0);
    QTest::keyClick(f.bEdit, Qt::Key_Return);
    QCOMPARE(f.Label18->text(), QString("bcf=762mm"));
}

// --- what the window says --------------------------------------------------------

void WindowUseTest::listTextMatchingNoEntryIsMarked() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    const QColor plain = f.CStr->lineEdit()->palette().color(QPalette::Active, QPalette::Base);
    QVERIFY(f.CStr->toolTip().isEmpty());

    TypeOver(f.CStr->lineEdit(), "C41");
    QCOMPARE(f.CStr->currentIndex(), -1);
    QVERIFY(f.CStr->lineEdit()->palette().color(QPalette::Active, QPalette::Base) != plain);
    QCOMPARE(f.CStr->toolTip(), QStringLiteral("不在列表中：按 C5 与下方数值计算"));
    QTest::keyClick(f.CStr->lineEdit(), Qt::Key_Return);
    QVERIFY2(f.Memo1->toPlainText().contains("C5;"), qPrintable(f.Memo1->toPlainText()));

    QVERIFY(Choose(f.CStr, "C40"));
    QCOMPARE(f.CStr->lineEdit()->palette().color(QPalette::Active, QPalette::Base), plain);
    QVERIFY(f.CStr->toolTip().isEmpty());

    TypeOver(f.WfStr->lineEdit(), "250");
    QCOMPARE(f.WfStr->toolTip(), QStringLiteral("不在列表中：按下方数值计算"));
    ui_test::ShowTab(f.PageControl1, 2);
    TypeOver(f.SteelvStr->lineEdit(), "HPB300");
    QCOMPARE(f.SteelvStr->toolTip(), QStringLiteral("不在列表中：按下方数值计算"));
}

void WindowUseTest::widthBeyondTheSoffitIsNoted() {
    TForm1& f = *Form1;
    QTest::keyClick(f.bEdit, Qt::Key_Return);
    QCOMPARE(f.Label18->text(), QString("bcf=762mm"));
    const QString tip = f.Label18->toolTip();
    QVERIFY2(tip.contains("762 mm") && tip.contains("梁底宽度 500 mm") && tip.contains("计算书中的层数表"),
             qPrintable(tip));

    ui_test::ShowTab(f.PageControl1, 0);
    TypeOver(f.bEdit, "800");
    QTest::keyClick(f.bEdit, Qt::Key_Return);
    QVERIFY(f.Label18->text().startsWith("bcf="));
    QCOMPARE(f.Label18->toolTip(), QStringLiteral("碳纤维布的计算所需宽度"));
}

void WindowUseTest::windowIconIsTheProjectsIcon() {
    // The icon the desktop entry names, drawn: not Qt's default (none).
    const QImage drawn = Form1->windowIcon().pixmap(64, 64).toImage();
    QVERIFY(!drawn.isNull());
    int opaque = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) opaque += qAlpha(drawn.pixel(x, y)) > 0;
    QVERIFY(opaque > 64 * 64 / 4);
    // The project's SVG as drawn when building, not another picture.
    QCOMPARE(drawn, QImage(QStringLiteral(":/icons/karvelo-64.png")).convertToFormat(drawn.format()));
}

void WindowUseTest::fileErrorsInChinese() {
    // Whatever the locale: the system's reason in Chinese, no English.
    TForm1& f = *Form1;
    {
        ui_test::MessageBoxCloser closer;
        SaveByKeys(dir_.filePath("no such folder/KL-1.karvelo"));
        QVERIFY(QTest::qWaitFor([&] { return !closer.text->isEmpty(); }));
#ifdef _WIN32  // the system's own Chinese words: "找不到路径。"
        QVERIFY2(closer.text->startsWith(QStringLiteral("无法保存输入文件“KL-1.karvelo”。\n原因：")), qPrintable(*closer.text));
#else
        QCOMPARE(*closer.text, QStringLiteral("无法保存输入文件“KL-1.karvelo”。\n原因：没有那个文件或目录"));
#endif
        QCOMPARE(f.windowTitle(), QString("Karvelo"));
    }
    QVERIFY(QDir(dir_.path()).mkpath(QString::fromUtf8(karvelo::kReportFileName)));
    {
        ui_test::MessageBoxCloser closer;
        QTest::keyClick(f.bEdit, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return !closer.text->isEmpty(); }));
#ifdef _WIN32
        QVERIFY2(closer.text->startsWith(QStringLiteral("报告文件“碳纤维加固结果.txt”无法写入或读取，计算中止。\n原因：")),
                 qPrintable(*closer.text));
#else
        QCOMPARE(*closer.text, QStringLiteral("报告文件“碳纤维加固结果.txt”无法写入或读取，计算中止。\n原因：是一个目录"));
#endif
    }
    QVERIFY(QDir(dir_.path()).rmdir(QString::fromUtf8(karvelo::kReportFileName)));
}

void WindowUseTest::readmeShowsTheDefaultBeamFile() {
    // The example of the beam file's format is the file the window writes for the default beam.
#ifdef _WIN32
    QSKIP("the README is read by the Linux run (under Wine its path is on another drive)");
#endif
    const QByteArray readme = Bytes(KARVELO_README_FILE);
    QVERIFY(!readme.isEmpty());
    const QByteArray example = QByteArray::fromStdString(beam_file::Text(TBaseInput{}));
    QVERIFY2(readme.contains("```json\n" + example + "```"), example.constData());
}

QTEST_MAIN(WindowUseTest)
#include "window_use_test.moc"
