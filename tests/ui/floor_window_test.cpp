// The floor window (梁表) driven as an engineer would: opened by Ctrl+T,
// a floor opened, a cell typed over, a row double-clicked, the floor saved,
// closed with unsaved changes, and its book drawn and cancelled.
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <algorithm>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

#include "tools/floor_table.h"
#include "ui/basew.h"
#include "ui/beam_file.h"
#include "ui/floor_window.h"
#include "ui/startup.h"
#include "ui_test_support.h"

namespace {

// Every kind of row: completes, section insufficient, stops, a number read in
// part, unusable (a grade not in the list).
const char* const kFloor =
    "BaseNameEdit,CStr,bEdit,hEdit,MEdit,VEdit,As0Str,ncfStr\n"
    "L-1,C30,500,550,515,406,3437,2\n"
    "L-2,C30,500,550,700,406,3437,1\n"
    "L-3,C30,500,550,515,406,0,1\n"
    "L-4,C30,500,550,\"1,200\",406,3437,1\n"
    "L-5,C99,500,550,515,406,3437,1\n";

using ui_test::Bytes;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The view's row showing the beam `member`, or -1.
int ViewRow(FloorWindow* w, const QString& member) {
    for (int r = 0; r < w->filter->rowCount(); ++r)
        if (w->filter->index(r, FloorModel::Member).data().toString() == member) return r;
    return -1;
}

QString Cell(FloorWindow* w, const QString& member, int column) {
    const int r = ViewRow(w, member);
    return r < 0 ? QString() : w->filter->index(r, column).data().toString();
}

QPoint CellCentre(FloorWindow* w, int row, int column) {
    return w->table->visualRect(w->filter->index(row, column)).center();
}

}  // namespace

class FloorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir::setCurrent(dir_.path()));
        SetUpApplication();
        WriteFile(dir_.filePath("floor.csv"), kFloor);
    }
    void init() {
        Base = karvelo::TBaseRec{};
        CreateForms();
        Form1->show();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }
    void cleanup() {
        while (FloorWindow* w = FloorWindow::Latest()) {
            w->askUnsaved = [](QWidget*) { return kit::UnsavedAnswer::Discard; };
            w->close();
            QTest::qWait(0);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        DestroyForms();
    }

    void ctrlTOpensAFloorAndADoubleClickOpensTheBeam();
    void typingACellRecalculatesItsRowAndTheFilterKeepsTrouble();
    void savedFloorOpensAgainAndUnsavedChangesAreAsked();
    void unsavedQuestionIsTheMainWindowsAndSavesByDefault();
    void addToFloorAddsTheBeamOfTheControls();
    void droppedBeamFilesOpenAsAFloor();
    void bookIsKarveloCalcsAndCancelLeavesTheEarlierFile();

private:
    // Ctrl+T on the main window, and the floor window it opens.
    FloorWindow* OpenFloorWindow() {
        QTest::keyClick(Form1, Qt::Key_T, Qt::ControlModifier);
        FloorWindow* w = FloorWindow::Latest();
        if (!w) return nullptr;
        if (!QTest::qWaitForWindowExposed(w)) return nullptr;
        return w;
    }
    FloorWindow* OpenFloor() {
        FloorWindow* w = OpenFloorWindow();
        if (!w) return nullptr;
        w->chooseOpenFiles = [this](QWidget*) { return QStringList{dir_.filePath("floor.csv")}; };
        w->openAction->trigger();
        return w;
    }

    QTemporaryDir dir_;
};

void FloorWindowTest::ctrlTOpensAFloorAndADoubleClickOpensTheBeam() {
    FloorWindow* w = OpenFloor();
    QVERIFY(w);
    QVERIFY(!w->isModal());
    QCOMPARE(w->filter->rowCount(), 5);
    QCOMPARE(Cell(w, "L-2", FloorModel::Verdict), QStringLiteral("不满足"));
    QCOMPARE(Cell(w, "L-3", FloorModel::Verdict), QStringLiteral("计算中止"));
    // The notes in the window's language, whatever the user's.
    QVERIFY2(Cell(w, "L-4", FloorModel::Notes).contains(QStringLiteral("读作 1")), qPrintable(Cell(w, "L-4", FloorModel::Notes)));
    QCOMPARE(Cell(w, "L-5", FloorModel::Verdict), QStringLiteral("无法读入"));
    QVERIFY(Cell(w, "L-5", FloorModel::Notes).contains("C99"));
    QVERIFY2(!Cell(w, "L-5", FloorModel::Notes).contains(QStringLiteral(" is ")), qPrintable(Cell(w, "L-5", FloorModel::Notes)));
    QVERIFY(w->windowTitle().contains("floor.csv"));
    // Rows that stop, fail or cannot be used are tinted; one that holds is not.
    for (const char* member : {"L-2", "L-3", "L-5"})
        QVERIFY2(w->filter->index(ViewRow(w, member), 0).data(Qt::BackgroundRole).isValid(), member);
    QVERIFY(!w->filter->index(ViewRow(w, "L-1"), 0).data(Qt::BackgroundRole).isValid());

    // A picture for review (README's is the offscreen one in Chinese).
    const QString folder = QStringLiteral(KARVELO_PICTURE_DIR "/pictures/%1-%2")
                               .arg(QGuiApplication::platformName(), QLocale::system().name());
    QVERIFY(QDir().mkpath(folder));
    w->resize(1150, 330);
    w->table->resizeColumnsToContents();
    QVERIFY(w->grab().save(folder + "/floor-window.png"));

    // The main window keeps its own state until the double-click.
    const QString shown = Form1->Label18->text();
    const int row = ViewRow(w, "L-2");
    // A double-click as the platform delivers it: press, release, then the
    // second press as a double-click.
    QTest::mouseClick(w->table->viewport(), Qt::LeftButton, {}, CellCentre(w, row, FloorModel::Verdict));
    QTest::mouseDClick(w->table->viewport(), Qt::LeftButton, {}, CellCentre(w, row, FloorModel::Verdict));
    QVERIFY(QTest::qWaitFor([] { return Form1->BaseNameEdit->text() == "L-2"; }));
    QCOMPARE(Form1->MEdit->text(), QString("700"));
    QCOMPARE(Form1->Label18->text(), shown);  // nothing calculated
    QVERIFY(Form1->windowTitle() == "Karvelo");
}

void FloorWindowTest::typingACellRecalculatesItsRowAndTheFilterKeepsTrouble() {
    FloorWindow* w = OpenFloor();
    QVERIFY(w);
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // L-1's M typed over with 700: L-1 becomes what L-2 is; typed back, it holds again.
    const int row = ViewRow(w, "L-1");
    auto typeM = [&](const QString& text) {
        w->table->setCurrentIndex(w->filter->index(row, FloorModel::M));
        QTest::keyClick(w->table, Qt::Key_F2);
        auto* editor = w->table->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        ui_test::TypeOver(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(Cell(w, "L-1", FloorModel::M), text);  // the delegate commits after the key
    };
    QCOMPARE(Cell(w, "L-1", FloorModel::Verdict), QStringLiteral("满足"));
    typeM("700");
    QCOMPARE(Cell(w, "L-1", FloorModel::Verdict), QStringLiteral("不满足"));
    QVERIFY(w->filter->index(row, 0).data(Qt::BackgroundRole).isValid());
    typeM("515");
    QCOMPARE(Cell(w, "L-1", FloorModel::Verdict), QStringLiteral("满足"));
    QVERIFY(!w->filter->index(row, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(w->Modified());
    QVERIFY(w->windowTitle().endsWith("*"));
    // Results columns cannot be typed into, nor an unusable row.
    QVERIFY(!(w->filter->index(row, FloorModel::Verdict).flags() & Qt::ItemIsEditable));
    QVERIFY(!(w->filter->index(ViewRow(w, "L-5"), FloorModel::M).flags() & Qt::ItemIsEditable));

    // Sorted by M, as numbers ("1,200" reads as 1).
    QHeaderView* header = w->table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(FloorModel::M) + 5, header->height() / 2));
    QCOMPARE(w->filter->index(0, FloorModel::Member).data().toString(), QString("L-4"));

    // Only the rows that stop, fail or cannot be used: L-2, L-3, L-5. L-4's
    // M reads as 1 kN·m, which the section carries without a sheet.
    QCOMPARE(Cell(w, "L-4", FloorModel::Verdict), QStringLiteral("不需粘贴碳纤维布"));
    w->troubleAction->trigger();
    QCOMPARE(w->filter->rowCount(), 3);
    QCOMPARE(ViewRow(w, "L-1"), -1);
    QCOMPARE(ViewRow(w, "L-4"), -1);
    w->troubleAction->trigger();
    QCOMPARE(w->filter->rowCount(), 5);
}

void FloorWindowTest::savedFloorOpensAgainAndUnsavedChangesAreAsked() {
    FloorWindow* w = OpenFloor();
    QVERIFY(w);
    QVERIFY(karvelo::cli::SetText(const_cast<karvelo::cli::FloorRow&>(w->model->Rows()[0]), "MEdit", "600"));
    QVERIFY(w->model->setData(w->model->index(0, FloorModel::V), "300"));
    const QString floorFile = dir_.filePath("first.karvelo-floor");
    w->chooseSaveFile = [&](QWidget*, const QString&, const QString&, const QString&) { return dir_.filePath("first"); };
    w->saveAction->trigger();  // no floor file yet: asks for a name, adds the suffix
    QVERIFY(!w->Modified());
    QCOMPARE(w->FloorPath(), floorFile);
    const std::string results = karvelo::cli::FloorResultCsv(w->model->Rows());

    // The results as --csv prints them; the table as a CSV of inputs.
    QVERIFY(w->ExportResults(dir_.filePath("results.csv")));
    QCOMPARE(Bytes(dir_.filePath("results.csv")).toStdString(), results);
    QVERIFY(w->SaveTo(dir_.filePath("inputs.csv")));
    QVERIFY(Bytes(dir_.filePath("inputs.csv")).startsWith("\xEF\xBB\xBF"));

    // Opened again, in a second window: the same rows, the unusable one aside.
    auto* again = new FloorWindow;
    again->show();
    QVERIFY(again->OpenFiles({floorFile}));
    QCOMPARE(again->model->rowCount(), 4);
    QCOMPARE(karvelo::cli::FloorInputCsv(again->model->Rows()), karvelo::cli::FloorInputCsv(w->model->Rows()));
    for (int r = 0; r < 4; ++r)
        QVERIFY(again->model->Rows()[std::size_t(r)].result.summary == w->model->Rows()[std::size_t(r)].result.summary);
    // The same floor file asked for in the first window: the second is raised, not a third.
    w->chooseOpenFiles = [&](QWidget*) { return QStringList{floorFile}; };
    QVERIFY(!w->OpenFiles({floorFile}));
    QCOMPARE(w->FloorPath(), dir_.filePath("inputs.csv"));
    QCOMPARE(w->model->rowCount(), 5);

    // Unsaved changes: Cancel keeps the window, Discard closes it.
    QVERIFY(w->model->setData(w->model->index(1, FloorModel::Member), "L-2a"));
    int asked = 0;
    w->askUnsaved = [&](QWidget*) {
        ++asked;
        return kit::UnsavedAnswer::Cancel;
    };
    QVERIFY(!w->close());
    QCOMPARE(asked, 1);
    QVERIFY(w->isVisible());
    QPointer<FloorWindow> gone = w;
    w->askUnsaved = [&](QWidget*) {
        ++asked;
        return kit::UnsavedAnswer::Discard;
    };
    QVERIFY(w->close());
    QCOMPARE(asked, 2);
    QVERIFY(QTest::qWaitFor([&] { return gone.isNull(); }));
    // The file on disk is the saved one.
    QVERIFY(!Bytes(floorFile).contains("L-2a"));
}

// The question as the floor window shows it: the main window's three answers
// (保存, 不保存, 取消), 保存 the default, so that Enter saves and closes.
void FloorWindowTest::unsavedQuestionIsTheMainWindowsAndSavesByDefault() {
    FloorWindow* w = OpenFloor();
    QVERIFY(w);
    const QString floorFile = dir_.filePath("asked.karvelo-floor");
    w->chooseSaveFile = [&](QWidget*, const QString&, const QString&, const QString&) { return floorFile; };
    w->saveAction->trigger();
    QVERIFY(!w->Modified());
    QVERIFY(w->model->setData(w->model->index(1, FloorModel::Member), "L-2b"));
    QPointer<FloorWindow> gone = w;
    ui_test::MessageBoxCloser closer;
    QVERIFY(w->close());
    QCOMPARE(closer.buttons->size(), 3);
    for (const char* answer : {"保存", "不保存", "取消"})
        QVERIFY2(closer.buttons->contains(QString::fromUtf8(answer)), qPrintable(closer.buttons->join(',')));
    QVERIFY(Bytes(floorFile).contains("L-2b"));
    QVERIFY(QTest::qWaitFor([&] { return gone.isNull(); }));
}

void FloorWindowTest::addToFloorAddsTheBeamOfTheControls() {
    FloorWindow* w = OpenFloor();
    QVERIFY(w);
    ui_test::TypeOver(Form1->BaseNameEdit, "KL-9");
    ui_test::TypeOver(Form1->MEdit, "700");
    Form1->AddToFloorAction->trigger();
    QCOMPARE(w->model->rowCount(), 6);
    QCOMPARE(Cell(w, "KL-9", FloorModel::Verdict), QStringLiteral("不满足"));
    QCOMPARE(Cell(w, "KL-9", FloorModel::Line), QStringLiteral("（窗口）"));
    QVERIFY(w->Modified());
    // In the results tab's context menu, with the floor window's own entry.
    QVERIFY(Form1->Memo1Book->inputActions.contains(Form1->FloorAction));
    QVERIFY(Form1->Memo1Book->inputActions.contains(Form1->AddToFloorAction));
    QCOMPARE(Form1->FloorAction->text(), QStringLiteral("梁表…"));
}

void FloorWindowTest::droppedBeamFilesOpenAsAFloor() {
    FloorWindow* w = OpenFloorWindow();
    QVERIFY(w);
    karvelo::TBaseInput a, b;
    a.BaseNameEdit = "KL-A";
    a.ncfStr = "2";
    b.BaseNameEdit = "KL-B";
    b.As0Str = "0";
    WriteFile(dir_.filePath("a.karvelo"), QByteArray::fromStdString(beam_file::Text(a)));
    WriteFile(dir_.filePath("b.karvelo"), QByteArray::fromStdString(beam_file::Text(b)));
    WriteFile(dir_.filePath("c.karvelo"), "{\"MEdit\": 515}\n");  // a number where a text belongs
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dir_.filePath("a.karvelo")), QUrl::fromLocalFile(dir_.filePath("b.karvelo")),
                  QUrl::fromLocalFile(dir_.filePath("c.karvelo"))});
    const QPoint at = w->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    QCOMPARE(w->model->rowCount(), 3);
    QCOMPARE(Cell(w, "KL-A", FloorModel::Verdict), QStringLiteral("满足"));
    QCOMPARE(Cell(w, "KL-B", FloorModel::Verdict), QStringLiteral("计算中止"));
    QCOMPARE(Cell(w, "KL-A", FloorModel::Line), QStringLiteral("a.karvelo:1"));
    QCOMPARE(w->filter->index(2, FloorModel::Verdict).data().toString(), QStringLiteral("无法读入"));
    QVERIFY(w->filter->index(2, FloorModel::Notes).data().toString().contains("MEdit"));
    QVERIFY(!w->Modified());
    QVERIFY(w->FloorPath().isEmpty());  // 保存 asks for a name
}

void FloorWindowTest::bookIsKarveloCalcsAndCancelLeavesTheEarlierFile() {
    FloorWindow* w = OpenFloor();
    QVERIFY(w);
    const QString book = dir_.filePath("floor.pdf");
    WriteFile(book, "an earlier book");
    QSignalSpy ended(w, &FloorWindow::bookEnded);

    // Cancelled at once: nothing written, the earlier file whole.
    w->StartBook(book);
    QVERIFY(w->BookRunning());
    QVERIFY(w->cancelButton->isVisible());
    QTest::mouseClick(w->cancelButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return ended.count() == 1; }, 60000));
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QCOMPARE(Bytes(book), QByteArray("an earlier book"));
    QVERIFY(!w->BookRunning());
    QVERIFY(!w->progress->isVisible());

    // Drawn whole: the book karvelo-calc --csv --book makes of the same file.
    int maxShown = 0;
    QString drawn;
    connect(w->progress, &QProgressBar::valueChanged, w, [&](int v) {
        maxShown = std::max(maxShown, v);
        drawn = w->drawing->text();
    });
    w->StartBook(book);
    QVERIFY(QTest::qWaitFor([&] { return ended.count() == 2; }, 120000));
    QVERIFY2(ended.at(1).at(0).toBool(), qPrintable(ended.at(1).at(1).toString()));
    QVERIFY(maxShown > 0);
    QVERIFY2(drawn.contains("L-"), qPrintable(drawn));
    const QByteArray ours = Bytes(book);
    QVERIFY(ours.startsWith("%PDF"));
    // Closed while its book is drawn: the book stops, the window goes, the
    // file stays as the last whole book left it.
    w->StartBook(book);
    QVERIFY(w->BookRunning());
    QPointer<FloorWindow> gone = w;
    QVERIFY(w->close());
    QVERIFY(QTest::qWaitFor([&] { return gone.isNull(); }));
    QCOMPARE(Bytes(book), ours);
#ifndef _WIN32
    const QString theirs = dir_.filePath("calc.pdf");
    QProcess calc;
    calc.start(QStringLiteral(KARVELO_CALC_PATH), {"--csv", "--book", theirs, dir_.filePath("floor.csv")});
    QVERIFY(calc.waitForFinished(120000));
    // The same text (a PDF's bytes differ between any two runs: its date, its
    // font subsets' tags).
    auto text = [](const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral(KARVELO_PDFTOTEXT), {pdf, "-"});
        return p.waitForFinished(60000) ? p.readAllStandardOutput() : QByteArray();
    };
    const QByteArray ourText = text(book);
    QVERIFY(ourText.contains("L-3"));
    QCOMPARE(ourText, text(theirs));
#endif
}

QTEST_MAIN(FloorWindowTest)
#include "floor_window_test.moc"
