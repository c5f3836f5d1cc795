// The window as an engineer's document: what was typed is what is calculated
// (full-width digits, a grade typed as its entry, fields read in part stated
// beside the result), results that belong to other inputs say so, unsaved
// inputs are not lost without a question, a new beam, recent files, and the
// beam files karvelo-calc reads.
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include "calc/number_text.h"
#include "materials/selection_lists.h"
#include "ui/about_window.h"
#include "ui/basew.h"
#include "ui/beam_file.h"
#include "ui/startup.h"
#include "ui_test_support.h"

using karvelo::TBaseInput;
using ui_test::TypeOver;
using Answer = TForm1::UnsavedAnswer;

namespace {

using ui_test::Bytes;
using ui_test::WriteBytes;

// Replaces a field's text as an input method commits it (full-width digits,
// which the keyboard simulation cannot type).
void Commit(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
}

void Calculate() { QTest::mouseClick(Form1->Button1, Qt::LeftButton); }

QColor LabelColour() { return Form1->Label18->palette().color(QPalette::Active, QPalette::WindowText); }

}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullWidthDigitsAreCalculatedAsTyped();
    void fieldsReadInPartAreStatedBesideTheResult();
    void typedGradeIsTheEntry();
    void resultsOfOtherInputsAreMarked();
    void unsavedInputsAreAskedForBeforeTheyGo();
    void saveAnswerSavesFirst();
    void unsavedQuestionOnScreen();
    void newBeamStartsAtTheStartValues();
    void recentFilesAreKeptAcrossStarts();
    void beamFilesOfTheCommandLineOpen();
    void aboutShowsVersionAndLicence();

private:
    void Restart() {
        cleanup();
        init();
    }
    void OpenByKeys(const QString& path) {
        Form1->chooseOpenFile = [this, path](QWidget*) {
            ++openAsked_;
            return path;
        };
        Keys(Qt::Key_O, Qt::ControlModifier);
    }
    // The question's stub: answers `answer` and counts.
    void Reply(TForm1::UnsavedAnswer answer) {
        Form1->askUnsaved = [this, answer](QWidget*) {
            ++asked_;
            return answer;
        };
    }

    // Sends `key` as the engineer would, to the control with the focus.
    static void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form1, key, modifiers);
    }

    QTemporaryDir dir_;
    int asked_ = 0, openAsked_ = 0;
    std::function<TForm1::UnsavedAnswer(QWidget*)> realQuestion_;
};

void DocumentTest::initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath("settings"));
    SetUpApplication();
    QApplication::setQuitOnLastWindowClosed(false);  // the test closes the window on purpose
}

void DocumentTest::init() {
    Base = karvelo::TBaseRec{};
    CreateForms();
    Form1->show();
    Form1->activateWindow();
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1, 15000));
    ui_test::ShowTab(Form1->PageControl1, 0);
    asked_ = openAsked_ = 0;
    // Inputs set aside are not kept unless a test answers otherwise.
    realQuestion_ = Form1->askUnsaved;
    Reply(Answer::Discard);
}

void DocumentTest::cleanup() { DestroyForms(); }

void DocumentTest::fullWidthDigitsAreCalculatedAsTyped() {
    // "３１０" from an input method in full-width mode was calculated as V = 0.
    TForm1& f = *Form1;
    Commit(f.VEdit, QStringLiteral("３１０"));
    Commit(f.MEdit, QStringLiteral("１２００．５"));
    Commit(f.bEdit, QStringLiteral("　５００　"));  // ideographic spaces around it
    QVERIFY(f.VEdit->property("numberNote").toString().isEmpty());  // read whole: no tint
    Calculate();
    QCOMPARE(Base.V, 310.0);
    QCOMPARE(Base.M, 1200.5);
    QCOMPARE(Base.b, 500.0);
    QVERIFY2(f.Memo1->toPlainText().contains("V=310.0kN"), qPrintable(f.Memo1->toPlainText()));
    QVERIFY(f.ResultNote->text().isEmpty());
}

void DocumentTest::fieldsReadInPartAreStatedBesideTheResult() {
    TForm1& f = *Form1;
    TypeOver(f.MEdit, "1,200");
    Calculate();
    QCOMPARE(Base.M, 1.0);
    QCOMPARE(f.ResultNote->toolTip(), QStringLiteral("注意：M 读作 1（输入“1,200”）"));
    QVERIFY(f.ResultNote->isVisible());
    QVERIFY(!f.ResultNote->text().isEmpty());

    // Each field, with the layer count's integer rule; gone once all read whole.
    Commit(f.ncfStr->lineEdit(), QStringLiteral("2层"));
    Calculate();
    const QString note = f.ResultNote->toolTip();
    QCOMPARE(note, QStringLiteral("注意：ncf 读作 2（输入“2层”）；M 读作 1（输入“1,200”）"));
    TypeOver(f.MEdit, "515");
    TypeOver(f.ncfStr->lineEdit(), "1");
    Calculate();
    QVERIFY(f.ResultNote->toolTip().isEmpty());
}

void DocumentTest::typedGradeIsTheEntry() {
    // "C35" typed was no entry: code 5, "C5" in the report, "CStr":-1 saved.
    TForm1& f = *Form1;
    const int c35 = karvelo::kConcreteList.Position("C35");
    QVERIFY(ui_test::Choose(f.CStr, "C20"));
    TypeOver(f.CStr->lineEdit(), "C35");
    QCOMPARE(f.CStr->currentIndex(), c35);
    QVERIFY(f.CStr->toolTip().isEmpty());  // no tint, no "不在列表中"
    // The property fields follow as for a choice.
    QVERIFY(ui_test::Choose(f.CStr, "C35"));
    const QString fc = f.fcstr->text(), ftk = f.ftkstr->text();
    QVERIFY(ui_test::Choose(f.CStr, "C20"));
    TypeOver(f.CStr->lineEdit(), "C35");
    QCOMPARE(f.fcstr->text(), fc);
    QCOMPARE(f.ftkstr->text(), ftk);
    Calculate();
    QVERIFY2(f.Memo1->toPlainText().contains("C35;"), qPrintable(f.Memo1->toPlainText()));

    const QString path = dir_.filePath("C35.karvelo");
    f.chooseSaveFile = [&](QWidget*, const QString&) { return path; };
    Keys(Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(Bytes(path).contains("\"CStr\":\"C35\""), Bytes(path).constData());
    Restart();
    OpenByKeys(path);
    QCOMPARE(Form1->CStr->currentText(), QString("C35"));
    QCOMPARE(Form1->CStr->currentIndex(), c35);
}

void DocumentTest::resultsOfOtherInputsAreMarked() {
    TForm1& f = *Form1;
    Commit(f.BaseNameEdit, QStringLiteral("三层 KL-12"));
    TypeOver(f.MEdit, "700");
    Calculate();
    QCOMPARE(f.Label18->text(), QStringLiteral("截面不够"));
    const QColor current = LabelColour();
    QVERIFY(!f.ResultsStale());

    // An edit: the result stays in view, greyed, and says that it is earlier.
    TypeOver(f.MEdit, "515");
    QVERIFY(f.ResultsStale());
    QVERIFY(LabelColour() != current);
    QCOMPARE(f.ResultNote->text(), QStringLiteral("（输入已更改，请重新计算）"));
    QVERIFY2(f.ResultNote->toolTip().contains(QStringLiteral("三层 KL-12")), qPrintable(f.ResultNote->toolTip()));
    QVERIFY(f.Memo1->palette().color(QPalette::Active, QPalette::Text) != QPalette().color(QPalette::Text));
    QCOMPARE(f.Memo1Book->exportAction->text(), QStringLiteral("导出计算书(PDF)（上次计算：三层 KL-12）…"));
    Calculate();
    QVERIFY(!f.ResultsStale());
    QCOMPARE(LabelColour(), current);
    QCOMPARE(f.Memo1Book->exportAction->text(), QStringLiteral("导出计算书(PDF)…"));

    // Another beam opened: J-1's inputs beside KL-12's result are marked.
    const QString path = dir_.filePath("J-1.karvelo");
    QVERIFY(WriteBytes(path, QByteArray::fromStdString(beam_file::Text(TBaseInput{}))));
    OpenByKeys(path);
    QCOMPARE(f.BaseNameEdit->text(), QStringLiteral("XX工程 J-1"));
    QVERIFY(f.ResultsStale());
    QCOMPARE(f.ResultNote->text(), QStringLiteral("（输入已更改，请重新计算）"));
    Calculate();
    QVERIFY(!f.ResultsStale());

    // A calculation that stops (after its message) leaves the last result, marked.
    TypeOver(f.As0Str, "0");
    {
        ui_test::MessageBoxCloser closer;
        Calculate();
        QVERIFY(QTest::qWaitFor([&] { return !closer.text->isEmpty(); }));
    }
    QVERIFY(f.ResultsStale());
    QCOMPARE(f.ResultNote->text(), QStringLiteral("（输入已更改，请重新计算）"));
    QCOMPARE(f.Memo1->toPlainText().section('\n', 0, 0), QStringLiteral("XX工程 J-1"));
}

void DocumentTest::unsavedInputsAreAskedForBeforeTheyGo() {
    TForm1& f = *Form1;
    const QString path = dir_.filePath("KL-1.karvelo");
    f.chooseSaveFile = [&](QWidget*, const QString&) { return path; };
    Keys(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.windowTitle(), QString("Karvelo - KL-1.karvelo"));
    QVERIFY(!f.Unsaved());
    Reply(Answer::Cancel);
    OpenByKeys(path);  // nothing changed: no question
    QCOMPARE(asked_, 0);
    QCOMPARE(openAsked_, 1);

    TypeOver(f.MEdit, "600");
    QCOMPARE(f.windowTitle(), QString("Karvelo - KL-1.karvelo *"));
    // 取消 keeps everything: Ctrl+O, Ctrl+N, close, 退出 and a drop.
    OpenByKeys(path);
    QCOMPARE(asked_, 1);
    Keys(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(asked_, 2);
    QVERIFY(!f.close());
    QCOMPARE(asked_, 3);
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    QCOMPARE(asked_, 4);
    auto drop = [&] {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = f.MEdit->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.MEdit, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.MEdit, &dropped);
    };
    drop();
    QCOMPARE(asked_, 5);
    QCOMPARE(openAsked_, 1);
    QVERIFY(f.isVisible());
    QCOMPARE(f.MEdit->text(), QString("600"));
    QCOMPARE(f.windowTitle(), QString("Karvelo - KL-1.karvelo *"));

    // 不保存 goes on without saving.
    Reply(Answer::Discard);
    drop();
    QCOMPARE(asked_, 6);
    QCOMPARE(f.MEdit->text(), QString("515"));
    QCOMPARE(f.windowTitle(), QString("Karvelo - KL-1.karvelo"));
    TypeOver(f.MEdit, "650");
    QVERIFY(f.close());
    QCOMPARE(asked_, 7);
    QVERIFY(!Bytes(path).contains("650"));
}

void DocumentTest::saveAnswerSavesFirst() {
    TForm1& f = *Form1;
    const QString path = dir_.filePath("KL-2.karvelo");
    TypeOver(f.BaseNameEdit, "KL-2");
    QCOMPARE(f.windowTitle(), QString("Karvelo *"));
    Reply(Answer::Save);
    // The save dialog cancelled: nothing is set aside.
    f.chooseSaveFile = [](QWidget*, const QString&) { return QString(); };
    Keys(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(f.BaseNameEdit->text(), QString("KL-2"));
    // Saved: then the new beam.
    f.chooseSaveFile = [&](QWidget*, const QString&) { return path; };
    Keys(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(asked_, 2);
    QVERIFY(Bytes(path).contains("\"BaseNameEdit\":\"KL-2\""));
    QCOMPARE(f.BaseNameEdit->text(), QStringLiteral("XX工程 J-1"));
    QCOMPARE(f.windowTitle(), QString("Karvelo"));
}

// The question itself, as the window shows it (on a real X display with a
// window manager too): its three answers, 取消 keeping the window and its
// inputs, 不保存 closing it.
void DocumentTest::unsavedQuestionOnScreen() {
    TForm1& f = *Form1;
    f.askUnsaved = realQuestion_;
    TypeOver(f.MEdit, "600");
    auto answer = [](const QString& caption, QStringList* captions) {
        QTimer::singleShot(0, [caption, captions] {
            QMessageBox* box = nullptr;
            QVERIFY(QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); },
                                    10000));
            QVERIFY(QTest::qWaitForWindowExposed(box, 10000));
            for (QAbstractButton* button : box->buttons()) *captions << button->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == caption) QTest::mouseClick(button, Qt::LeftButton);
        });
    };
    QStringList captions;
    answer(QStringLiteral("取消"), &captions);
    QTest::mouseClick(f.Button3, Qt::LeftButton);  // 退出
    QCOMPARE(captions.size(), 3);
    for (const char* expected : {"保存", "不保存", "取消"}) QVERIFY2(captions.contains(QString::fromUtf8(expected)), qPrintable(captions.join(',')));
    QVERIFY(f.isVisible());
    QCOMPARE(f.MEdit->text(), QString("600"));

    captions.clear();
    answer(QStringLiteral("不保存"), &captions);
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    QCOMPARE(captions.size(), 3);
    QTRY_VERIFY(!f.isVisible());
}

void DocumentTest::newBeamStartsAtTheStartValues() {
    TForm1& f = *Form1;
    const QString start = QString::fromStdString(beam_file::Text(TBaseInput{}));
    TypeOver(f.BaseNameEdit, "KL-3");
    QVERIFY(ui_test::Choose(f.CStr, "C40"));
    TypeOver(f.MEdit, "700");
    Calculate();
    Reply(Answer::Discard);
    Keys(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(asked_, 1);
    QCOMPARE(QString::fromStdString(beam_file::Text(f.ReadForm())), start);
    QCOMPARE(f.fcstr->text(), QString("11.0"));  // the start texts, as the window starts
    QVERIFY(!f.fcstr->isEnabled());
    QCOMPARE(f.Label18->text(), QString("bcf="));
    QVERIFY(f.Memo1->toPlainText().isEmpty());
    QVERIFY(!f.Memo1Book->exportAction->isEnabled());
    QVERIFY(!f.ResultsStale());
    QCOMPARE(f.windowTitle(), QString("Karvelo"));
    // It calculates as a fresh start does.
    Calculate();
    const QString fresh = f.Memo1->toPlainText();
    Restart();
    Calculate();
    QCOMPARE(Form1->Memo1->toPlainText(), fresh);
}

void DocumentTest::recentFilesAreKeptAcrossStarts() {
    QSettings(QStringLiteral("Karvelo"), QStringLiteral("Karvelo")).remove("recentFiles");
    TForm1* f = Form1;
    QVERIFY(f->RecentFiles().isEmpty());
    QStringList paths;
    for (int i = 1; i <= 10; ++i) {
        paths.prepend(dir_.filePath(QStringLiteral("L-%1.karvelo").arg(i)));
        f->chooseSaveFile = [&](QWidget*, const QString&) { return paths.first(); };
        TypeOver(f->MEdit, QString::number(500 + i));
        Keys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(f->RecentFiles(), paths.mid(0, 8));  // the last eight, newest first
    OpenByKeys(paths[5]);
    QCOMPARE(f->RecentFiles().first(), paths[5]);
    QCOMPARE(f->RecentFiles().size(), 8);

    // Next start: the menu lists them, and an entry opens its file.
    Restart();
    f = Form1;
    QCOMPARE(f->RecentFiles().first(), paths[5]);
    emit f->RecentMenu->aboutToShow();
    const QList<QAction*> entries = f->RecentMenu->actions();
    QCOMPARE(entries.size(), 8);
    QVERIFY2(entries[1]->text().contains("L-10.karvelo"), qPrintable(entries[1]->text()));
    entries[1]->trigger();
    QCOMPARE(f->MEdit->text(), QString("510"));
    QCOMPARE(f->windowTitle(), QString("Karvelo - L-10.karvelo"));
}

// The files karvelo-calc runs and README recommends: entries by their text,
// any layout.
void DocumentTest::beamFilesOfTheCommandLineOpen() {
    const QString path = dir_.filePath("KL-5.karvelo");
    QVERIFY(WriteBytes(path, "{\n  \"BaseNameEdit\": \"KL-5\",\n  \"CStr\": \"C35\",\n  \"RadioGroup1\": \"U形粘贴\",\n"
                             "  \"SteelStr\": 2,\n  \"MEdit\": \"480\"\n}\n"));
    OpenByKeys(path);
    TForm1& f = *Form1;
    QCOMPARE(f.windowTitle(), QString("Karvelo - KL-5.karvelo"));
    QCOMPARE(f.CStr->currentText(), QString("C35"));
    QCOMPARE(f.SteelStr->currentIndex(), 2);  // a position, as the window wrote before
    QCOMPARE(f.MEdit->text(), QString("480"));
    QCOMPARE(f.RadioGroup1->ItemIndex(), TBaseInput{}.RadioGroup1);
}

void DocumentTest::aboutShowsVersionAndLicence() {
    QCOMPARE(Form8->Label2->text(), QStringLiteral("版本 ") + QStringLiteral(KARVELO_VERSION));
    QVERIFY(Form8->Label3->text().contains("GPL-3.0-or-later"));
    for (QLabel* label : {Form8->Label2, Form8->Label3})
        QVERIFY(Form8->Bevel1->geometry().contains(label->geometry()));
}

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
