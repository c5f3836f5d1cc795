// The main window driven with clicks and keys: start state, the selection
// handlers, the calculation by Enter, an error, the About window, exit.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "calc/input_catalogue.h"
#include "calc/number_text.h"
#include "materials/selection_lists.h"
#include "report/report.h"
#include "ui/print_window.h"
#include "ui/about_window.h"
#include "ui/basew.h"
#include "ui/startup.h"
#include "text_layout_check.h"
#include "ui_test_support.h"

using ui_test::Choose;
using ui_test::TypeOver;

namespace {

QString ReportPath() { return QDir::current().filePath(QString::fromUtf8(karvelo::kReportFileName)); }

QByteArray ReportBytes() {
    QFile file(ReportPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList MemoLines() { return Form1->Memo1->toPlainText().split('\n'); }

QStringList Texts(std::initializer_list<QLineEdit*> fields) {
    QStringList texts;
    for (QLineEdit* f : fields) texts << f->text();
    return texts;
}

bool AllEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* w : widgets)
        if (w->isEnabled() != enabled) return false;
    return true;
}

}  // namespace

namespace {

// Pixels of a widget's picture that are clearly of the pure colour `ink`
// (text is anti-aliased, so only its cores are counted).
// Whether `c` is a pixel of text drawn in `want` on a light ground, smoothed
// or not: on the way from white to `want`, at least a third of it (thin
// strokes of a Song face drawn smooth are never the ink's full colour).
bool IsInk(const QColor& c, const QColor& want) {
    const int got[] = {c.red(), c.green(), c.blue()};
    const int ink[] = {want.red(), want.green(), want.blue()};
    double a = 0;
    for (int k = 0; k < 3; ++k)
        if (ink[k] < 255) a = std::max(a, (255.0 - got[k]) / (255.0 - ink[k]));
    if (a < 1.0 / 3) return false;
    for (int k = 0; k < 3; ++k)
        if (std::abs(got[k] - (255.0 - a * (255.0 - ink[k]))) > 50) return false;
    return true;
}

int InkPixels(QWidget* w, Qt::GlobalColor ink) {
    const QColor want(ink);
    const QImage picture = w->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) count += IsInk(picture.pixelColor(x, y), want);
    return count;
}

}  // namespace

namespace {

QString XWindowInfo(const QString& id, const QStringList& options = {}) {
    QProcess xwininfo;
    xwininfo.start("xwininfo", QStringList{"-id", id} + options);
    if (!xwininfo.waitForFinished(5000) || xwininfo.exitCode() != 0) return {};
    return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
}

int XField(const QString& info, const QString& name) {
    const QRegularExpression line(QRegularExpression::escape(name) + R"(:\s*(-?\d+))");
    return line.match(info).captured(1).toInt();
}

// The rectangle that a window takes on the screen, frame included, as the X
// server has it: the outermost window that holds it below the root (the
// window manager's frame, where there is one). Elsewhere the toolkit's own
// frame geometry. `framed` tells whether a window other than the program's
// own was found around it.
QRect OuterRect(QWidget* window, bool* framed = nullptr) {
    if (QGuiApplication::platformName() != "xcb") {
        if (framed) *framed = window->frameGeometry() != window->geometry();
        return window->frameGeometry();
    }
    if (framed) *framed = false;
    QString top = QString::number(window->winId());
    for (int depth = 0; depth < 10; ++depth) {
        const QString tree = XWindowInfo(top, {"-tree"});
        const QRegularExpression ids(R"(Root window id: (0x[0-9a-f]+).*\n\s*Parent window id: (0x[0-9a-f]+))");
        const auto m = ids.match(tree);
        if (!m.hasMatch()) return {};
        if (m.captured(2) == m.captured(1)) break;  // its parent is the root
        top = m.captured(2);
        if (framed) *framed = true;
    }
    const QString info = XWindowInfo(top);
    return QRect(XField(info, "Absolute upper-left X"), XField(info, "Absolute upper-left Y"), XField(info, "Width"),
                 XField(info, "Height"));
}

// Twice the distance between the centres of `outer` and the area that
// windows may take on `window`'s screen, per axis (whole pixels, so a
// window of odd size off by half a pixel gives 1).
QPoint OffCentre(QWidget* window, const QRect& outer) {
    const QRect area = window->screen()->availableGeometry();
    return {2 * outer.left() + outer.width() - 2 * area.left() - area.width(),
            2 * outer.top() + outer.height() - 2 * area.top() - area.height()};
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void outerSizeAndCentringAsTheDesktopFramesThem();
    void givenPlacesAndSizes_data();
    void givenPlacesAndSizes();
    void concreteGradeRewritesThePropertyFields();
    void otherConcreteEnablesTheRowsAndTheCalculationUsesTypedValues();
    void freeTextInTheSteelListReformatsTheRowsOwnTexts();
    void layerCountReappliesTheSteelChoiceOnly();
    void stirrupChoiceLeavesMainBarRowsAlone();
    void fibreOtherThenSixHundred();
    void everyListEntryReachesItsRowAndCode();
    void startStateIsTheDefaultInput();
    void enterInAnyFieldCalculatesTheDefaultBeam_data();
    void enterInAnyFieldCalculatesTheDefaultBeam();
    void arithmeticErrorShowsAMessageAndKeepsTheLastResult();
    void textNotFollowingTheNumberRuleIsMarkedAndStillCalculates();
    void keyboardOrderOfTheFirstTab();
    void keyboardEntersTheWrapFormAtTheChosenOne();
    void aboutTwice();
    void everyCaptionCanBeRead();
    void toolTipsAreLegible();
    void pictures();
    void exitEndsTheProgram();

private:
    QTemporaryDir dir_;
};

void MainWindowTest::initTestCase() {
    // The calculation writes its report into the current directory.
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
    SetUpApplication();
}

void MainWindowTest::init() {
    Base = karvelo::TBaseRec{};
    QFile::remove(ReportPath());
    CreateForms();
    Form1->show();
    Form1->activateWindow();  // as a desktop does; there may be no window manager to do it
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1, 15000));  // a window manager just started may take its time
}

void MainWindowTest::cleanup() { DestroyForms(); }

void MainWindowTest::startState() {
    TForm1& f = *Form1;
    QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet3);
    QCOMPARE(f.PageControl1->tabText(2), QString("选  项"));
    QVERIFY(f.CheckBox1->isChecked() && f.CheckBox2->isChecked() && f.CheckBox3->isChecked());
    QVERIFY(!f.CheckBox4->isChecked());  // the addition: ψ as formed until ticked
    QCOMPARE(f.RadioGroup1->ItemIndex(), 1);

    // Lists as FormCreate leaves them; the property fields keep the layout's
    // texts, all disabled.
    QCOMPARE(f.CStr->currentText(), QString("C30"));
    QCOMPARE(f.SteelStr->currentText(), QString("Ⅱ级"));
    QCOMPARE(f.SteelvStr->currentText(), QString("Ⅰ级"));
    QCOMPARE(f.WfStr->currentText(), QString("200"));
    QCOMPARE(Texts({f.fcstr, f.ftkstr, f.EcStr, f.fystr, f.EsStr, f.tcfEdit, f.EcfEdit, f.fyvStr}),
             (QStringList{"11.0", "1.50", "2.55", "310.0", "2.0", "0.111", "2.1", "210.0"}));
    QVERIFY(AllEnabled({f.Label25, f.Label26, f.Label27, f.fcstr, f.ftkstr, f.EcStr, f.Label10, f.Label13,
                        f.fystr, f.EsStr, f.Label17, f.tcfEdit, f.EcfEdit, f.Label35, f.fyvStr, f.Label51},
                       false));
    // No handler ran: nothing has been written into the record.
    QCOMPARE(Base.ConcreteGrade, 0);
    QCOMPARE(Base.fc, 0.0);

    QCOMPARE(f.Label18->text(), QString("bcf="));
    QVERIFY(f.Memo1->toPlainText().isEmpty());
    QVERIFY(!f.Button4->isEnabled());
    QVERIFY(Form7->isHidden());
    QVERIFY(Form8->isHidden());

    // Inputs blue, result red, labels black: as drawn, not only as asked.
    QVERIFY(InkPixels(f.bEdit, Qt::blue) > 0);
    QVERIFY(InkPixels(f.CStr, Qt::blue) > 0);
    QVERIFY(InkPixels(f.Label18, Qt::red) > 0);
    QCOMPARE(InkPixels(f.Label18, Qt::black), 0);
    QVERIFY(InkPixels(f.Label79, Qt::black) > 0);
    QCOMPARE(InkPixels(f.Label79, Qt::red), 0);
    QCOMPARE(f.Label27->font().pixelSize(), 11);
}

void MainWindowTest::outerSizeAndCentringAsTheDesktopFramesThem() {
    // Measured on the screen: under a window manager the frame included
    // (run-on-x-display.sh says when one runs), without one the window alone,
    // which then keeps the size left inside the usual frame. The offscreen
    // platform draws a frame of its own.
    const bool onX = QGuiApplication::platformName() == "xcb";
    const bool expectFrame = qEnvironmentVariableIsSet("KARVELO_TEST_WINDOW_MANAGER");
    const auto check = [&](QWidget* window, std::optional<QSize> outerSize, QString* problem) {
        bool framed = false;
        const QRect outer = OuterRect(window, &framed);
        const QPoint off = OffCentre(window, outer);
        *problem = QStringLiteral("%1: outer %2,%3 %4x%5, %6 a frame, off centre by %7/2, %8/2")
                       .arg(window->objectName())
                       .arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())
                       .arg(framed ? "in" : "without")
                       .arg(off.x()).arg(off.y());
        const QSize wanted = outerSize ? *outerSize : framed ? QSize(546, 397) : QSize(538, 370);
        return (!onX || framed == expectFrame) && outer.size() == wanted && std::abs(off.x()) <= 2 &&
               std::abs(off.y()) <= 2;
    };
    QString problem;
    QVERIFY2(QTest::qWaitFor([&] { return check(Form1, std::nullopt, &problem); }, 5000), qPrintable(problem));

    // The About window: its client area is fixed, its frame centred, each
    // time it is shown.
    for (int round = 0; round < 2; ++round) {
        bool placed = false;
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<TForm8*>(QApplication::activeModalWidget());
            if (!about) return;
            placed = QTest::qWaitFor([&] {
                bool framed = false;
                const QRect outer = OuterRect(about, &framed);
                return about->size() == QSize(299, 214) && check(about, outer.size(), &problem) &&
                       framed == (outer.size() != about->size());
            }, 5000);
            QTest::mouseClick(about->Button1, Qt::LeftButton);
        });
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QVERIFY2(placed, qPrintable(problem));
    }
}

void MainWindowTest::givenPlacesAndSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("tabs") << "PageControl1" << QRect(12, 9, 439, 350);
    QTest::newRow("concrete") << "Panel9" << QRect(216, 203, 209, 108);
    QTest::newRow("steel") << "Panel8" << QRect(7, 41, 208, 132);
    QTest::newRow("fibre") << "Panel1" << QRect(7, 174, 208, 137);
    QTest::newRow("stirrups") << "Panel2" << QRect(205, 103, 208, 84);
    QTest::newRow("memo") << "Memo1" << QRect(8, 6, 415, 309);
    QTest::newRow("calculate") << "Button1" << QRect(464, 28, 63, 25);
    QTest::newRow("print") << "Button4" << QRect(464, 67, 63, 25);
    QTest::newRow("about") << "Button2" << QRect(464, 108, 63, 25);
    QTest::newRow("exit") << "Button3" << QRect(464, 149, 63, 25);
}

void MainWindowTest::givenPlacesAndSizes() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* w = Form1->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), geometry);
}

void MainWindowTest::concreteGradeRewritesThePropertyFields() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    QVERIFY(Choose(f.CStr, "C25"));
    QCOMPARE(Texts({f.fcstr, f.ftkstr, f.EcStr}), (QStringList{"12.5", "1.75", "2.80"}));
    QVERIFY(Choose(f.CStr, "C30"));
    QCOMPARE(Texts({f.fcstr, f.ftkstr, f.EcStr}), (QStringList{"15.0", "2.00", "3.00"}));
    QCOMPARE(Base.ConcreteGrade, 30);
    QCOMPARE(Base.Ec, 3.0);
    QVERIFY(!f.fcstr->isEnabled());
}

void MainWindowTest::otherConcreteEnablesTheRowsAndTheCalculationUsesTypedValues() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    QVERIFY(Choose(f.CStr, "其它"));
    QVERIFY(AllEnabled({f.Label25, f.Label26, f.Label27, f.Label40, f.Label41, f.Label42, f.Label9, f.Label10,
                        f.Label11, f.Label13, f.fcstr, f.ftkstr, f.EcStr},
                       true));
    QCOMPARE(Texts({f.fcstr, f.ftkstr, f.EcStr}), (QStringList{"11.0", "1.50", "2.55"}));
    QCOMPARE(Base.ConcreteGrade, 0);  // the typed state writes nothing

    TypeOver(f.fcstr, "30");
    TypeOver(f.ftkstr, "2.2");
    TypeOver(f.EcStr, "3.1");
    QTest::keyClick(f.EcStr, Qt::Key_Return);
    const int otherCode = karvelo::kConcreteList.CodeAt(karvelo::kConcreteList.OtherPosition());  // today 65
    QCOMPARE(MemoLines().value(3), QString("C%1;fc=30.0kPa;ftk=2.20kPa;Ec=31000kPa;").arg(otherCode));

    QVERIFY(Choose(f.CStr, "C20"));
    QVERIFY(AllEnabled({f.Label25, f.fcstr, f.ftkstr, f.EcStr, f.Label13}, false));
    QCOMPARE(Texts({f.fcstr, f.ftkstr, f.EcStr}), (QStringList{"10.0", "1.50", "2.55"}));
}

void MainWindowTest::freeTextInTheSteelListReformatsTheRowsOwnTexts() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    QVERIFY(Choose(f.SteelStr, "其它"));
    QVERIFY(f.fystr->isEnabled() && f.EsStr->isEnabled());
    TypeOver(f.fystr, "300");

    QTest::keyClick(f.SteelStr, Qt::Key_End);
    QTest::keyClicks(f.SteelStr, "X");
    QCOMPARE(f.SteelStr->currentIndex(), -1);
    QCOMPARE(f.SteelStr->currentText(), QString("其它X"));
    QVERIFY(AllEnabled({f.Label14, f.Label15, f.Label16, f.Label17, f.Label29, f.Label30, f.Label31, f.fystr,
                        f.EsStr},
                       false));
    QCOMPARE(Texts({f.fystr, f.EsStr}), (QStringList{"300.0", "2.0"}));
    QCOMPARE(Base.SteelType, 0);
    QCOMPARE(Base.fy, 300.0);

    // The calculation takes no entry as well: type code 0 and the field texts.
    QTest::keyClick(f.aasstr, Qt::Key_Return);
    QVERIFY(MemoLines().value(2).startsWith("As=3437mm2;fy=300kPa;"));
}

void MainWindowTest::layerCountReappliesTheSteelChoiceOnly() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    // With "Ⅱ级" as FormCreate set it, a layer count writes the steel values.
    QVERIFY(Choose(f.ncfStr, "3"));
    QCOMPARE(Base.SteelType, 2);
    QCOMPARE(Base.fy, 310.0);
    QCOMPARE(Texts({f.fystr, f.EsStr}), (QStringList{"310.0", "2.0"}));
    // The fibre group is not touched.
    QCOMPARE(Base.tcf, 0.0);
    QCOMPARE(Texts({f.tcfEdit, f.EcfEdit}), (QStringList{"0.111", "2.1"}));

    // With "其它", the rows stay enabled and keep what was typed, also when
    // the count is typed rather than chosen.
    QVERIFY(Choose(f.SteelStr, "其它"));
    TypeOver(f.EsStr, "1.95");
    TypeOver(f.ncfStr->lineEdit(), "12");
    QVERIFY(f.fystr->isEnabled() && f.EsStr->isEnabled());
    QCOMPARE(f.EsStr->text(), QString("1.95"));
    QCOMPARE(Base.SteelType, 2);
}

void MainWindowTest::stirrupChoiceLeavesMainBarRowsAlone() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    QVERIFY(Choose(f.SteelStr, "其它"));
    ui_test::ShowTab(f.PageControl1, 2);
    QVERIFY(Choose(f.SteelvStr, "Ⅱ级"));
    QCOMPARE(f.fyvStr->text(), QString("310.0"));
    QCOMPARE(Base.StirrupType, 2);
    QVERIFY(AllEnabled({f.fystr, f.EsStr, f.Label14, f.Label16}, true));
    QVERIFY(Choose(f.SteelvStr, "其它"));
    QVERIFY(AllEnabled({f.Label47, f.Label50, f.Label51, f.fyvStr}, true));
}

void MainWindowTest::fibreOtherThenSixHundred() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    QVERIFY(Choose(f.WfStr, "其他"));
    QVERIFY(AllEnabled({f.Label7, f.Label8, f.Label24, f.Label34, f.Label35, f.Label28, f.tcfEdit, f.EcfEdit},
                       true));
    TypeOver(f.tcfEdit, "0.15");
    QTest::keyClick(f.tcfEdit, Qt::Key_Return);
    QVERIFY(MemoLines().value(4).startsWith("碳纤维质量200g/m2;tcf=0.150mm;"));

    QVERIFY(Choose(f.WfStr, "600"));
    QVERIFY(AllEnabled({f.Label7, f.Label8, f.Label24, f.Label34, f.Label35, f.Label28, f.tcfEdit, f.EcfEdit},
                       false));
    QCOMPARE(Texts({f.tcfEdit, f.EcfEdit}), (QStringList{"0.333", "2.10"}));
    QCOMPARE(Base.FibreMassIndex, 3);
}

namespace {

QString Fixed(double value, int decimals) { return QString::fromStdString(karvelo::FormatFixed(value, decimals)); }

// Shows the list's entries as the catalogue has them, then chooses each with
// the arrow key from the first on (a user's choice: the handler runs) and
// hands its position to `check`.
template <typename Row, typename Check>
void StepThrough(QComboBox* box, const karvelo::SelectionList<Row>& list, Check check) {
    QStringList shown;
    for (int i = 0; i < list.EntryCount(); ++i) shown << QString::fromUtf8(list.Shown(i));
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
    QCOMPARE(entries, shown);
    QVERIFY(Choose(box, shown.front()));
    for (int i = 0; i < list.EntryCount(); ++i) {
        if (i > 0) QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), i);
        check(i);
        if (QTest::currentTestFailed()) return;
    }
}

}  // namespace

void MainWindowTest::everyListEntryReachesItsRowAndCode() {
    using namespace karvelo;
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    StepThrough(f.CStr, kConcreteList, [&](int i) {
        const bool other = i == kConcreteList.OtherPosition();
        QCOMPARE(f.fcstr->isEnabled(), other);
        QCOMPARE(f.Label13->isEnabled(), other);
        if (other) return;
        const ConcreteRow& row = kConcreteList.rows[i];
        QCOMPARE(Base.ConcreteGrade, row.code);
        QCOMPARE(Texts({f.fcstr, f.ftkstr, f.EcStr}),
                 (QStringList{Fixed(row.fc, 1), Fixed(row.ftk, 2), Fixed(row.Ec, 2)}));
    });
    StepThrough(f.SteelStr, kSteelList, [&](int i) {
        const bool other = i == kSteelList.OtherPosition();
        QCOMPARE(f.fystr->isEnabled(), other);
        QCOMPARE(f.Label17->isEnabled(), other);
        if (other) return;
        const SteelRow& row = kSteelList.rows[i];
        QCOMPARE(Base.SteelType, row.code);
        QCOMPARE(Texts({f.fystr, f.EsStr}), (QStringList{Fixed(row.fy, 1), Fixed(row.Es, 1)}));
    });
    StepThrough(f.WfStr, kFibreMassList, [&](int i) {
        const bool other = i == kFibreMassList.OtherPosition();
        QCOMPARE(f.tcfEdit->isEnabled(), other);
        QCOMPARE(f.EcfEdit->isEnabled(), other);
        if (other) return;
        const FibreRow& row = kFibreMassList.rows[i];
        QCOMPARE(Base.FibreMassIndex, row.code);
        QCOMPARE(Texts({f.tcfEdit, f.EcfEdit}), (QStringList{Fixed(row.tcf, 3), Fixed(row.Ecf, 2)}));
    });
    ui_test::ShowTab(f.PageControl1, 2);
    StepThrough(f.SteelvStr, kSteelList, [&](int i) {
        const bool other = i == kSteelList.OtherPosition();
        QCOMPARE(f.fyvStr->isEnabled(), other);
        if (other) return;
        QCOMPARE(Base.StirrupType, kSteelList.rows[i].code);
        QCOMPARE(f.fyvStr->text(), Fixed(kSteelList.rows[i].fy, 1));
    });
    // The wrap forms as the catalogue names them.
    const QList<QRadioButton*> wraps = f.RadioGroup1->findChildren<QRadioButton*>();
    QCOMPARE(wraps.size(), static_cast<qsizetype>(kWrapForms.size()));
    for (qsizetype i = 0; i < wraps.size(); ++i)
        QCOMPARE(wraps[i]->text(), QString::fromUtf8(kWrapForms[static_cast<std::size_t>(i)].shown));
}

// What the window reads at start is the default input set, and only the
// inputs the catalogue marks show their caption as tool tip.
void MainWindowTest::startStateIsTheDefaultInput() {
    QVERIFY(Form1->ReadForm() == karvelo::TBaseInput{});
    QCOMPARE(Form1->EcfEdit->text(), QString::fromUtf8(karvelo::FindInput("EcfEdit")->start));
    for (const karvelo::InputSpec& spec : karvelo::kInputs) {
        QWidget* control = Form1->findChild<QWidget*>(QString::fromUtf8(spec.name));
        QVERIFY(control);
        const QString hint = spec.hint == karvelo::Hint::Shown ? QString::fromUtf8(spec.caption) : QString();
        QCOMPARE(control->toolTip(), hint);
    }
    QCOMPARE(Form1->EcfEdit->toolTip(), QString::fromUtf8(karvelo::FindInput("EcfEdit")->caption));

    // Captions that come from the catalogue's symbols, units and captions.
    TForm1& f = *Form1;
    const std::pair<QLabel*, QString> captions[] = {
        {f.bLabel, "b        (mm)"},   {f.bf1Label, "bf'      (mm)"}, {f.hfLabel, "hf       (mm)"},
        {f.MLabel, "M       (kN.m)"},  {f.MiLabel, "Mi      (kN.m)"}, {f.VLabel, "V       (kN)"},
        {f.Label52, "hcf       (mm)"}, {f.Label39, "构件编号："},     {f.Label12, "剪跨比"},
        {f.Label25, "fc"},             {f.Label40, "ftk"},            {f.Label34, "Ecf"},
        {f.ncfLabel, "ncf"},           {f.Label59, "Asv"},
    };
    for (const auto& [label, caption] : captions) QCOMPARE(label->text(), caption);
    // The caption names the increase the capacity limit allows, in per cent.
    const long increase = std::lround((karvelo::kMu0Factor - 1) * 100);
    QCOMPARE(f.CheckBox2->text(), QString("控制加固后受弯承载力的提高幅度不超过%1%").arg(increase));
    QCOMPARE(f.RadioGroup1->title(), QString("受剪加固粘贴形式"));
    QCOMPARE(f.ncfStr->currentText(), QString("1"));
}

void MainWindowTest::enterInAnyFieldCalculatesTheDefaultBeam_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("field");
    QTest::newRow("width") << 0 << "bEdit";
    QTest::newRow("identifier") << 0 << "BaseNameEdit";
    QTest::newRow("shear force") << 0 << "VEdit";
    QTest::newRow("layer list") << 0 << "ncfStr";
    QTest::newRow("shear span") << 2 << "lambdaEdit";
    QTest::newRow("strip height") << 2 << "hcfStr";
}

void MainWindowTest::enterInAnyFieldCalculatesTheDefaultBeam() {
    QFETCH(int, tab);
    QFETCH(QString, field);
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, tab);
    auto* w = f.findChild<QWidget*>(field);
    QVERIFY(w);
    w->setFocus();
    QTRY_VERIFY(w->hasFocus());
    QTest::keyClick(w, Qt::Key_Return);

    QCOMPARE(f.Label18->text(), QString("bcf=762mm"));
    const QStringList lines = MemoLines();
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.first(), QString("XX工程 J-1"));
    QCOMPARE(lines.value(10), QString("Acf=84.6mm2;bcf=762.4mm;"));
    QCOMPARE(ReportBytes().size(), 648);
    QCOMPARE(f.PageControl1->currentIndex(), tab);  // the calculation leaves the tab in front
}

void MainWindowTest::arithmeticErrorShowsAMessageAndKeepsTheLastResult() {
    TForm1& f = *Form1;
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    const QString memo = f.Memo1->toPlainText();
    const QByteArray report = ReportBytes();
    QCOMPARE(report.size(), 648);

    ui_test::ShowTab(f.PageControl1, 0);
    TypeOver(f.As0Str, "0");
    TypeOver(f.MEdit, "700");
    {
        ui_test::MessageBoxCloser closer;
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        QVERIFY2(closer.text->contains("σsi") && closer.text->contains("除数为零"), qPrintable(*closer.text));
        // Of the inputs behind σsi = 10⁶·Mi / (As·η·h0) it names the one whose
        // value made the divisor zero, with that value.
        QVERIFY2(closer.text->endsWith(QStringLiteral("原因：钢筋实配面积 As = 0")), qPrintable(*closer.text));
        for (const char* other : {"截面高度", "初始弯距", "截面宽度"})
            QVERIFY2(!closer.text->contains(QString::fromUtf8(other)), qPrintable(*closer.text));
    }
    {
        // b·h0 with both zero: no single input can be named, so all those
        // behind γf' are listed to check.
        TypeOver(f.bEdit, "0");
        TypeOver(f.hEdit, "35");
        ui_test::MessageBoxCloser closer;
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        QVERIFY2(closer.text->contains(QStringLiteral("请检查以下输入数据")), qPrintable(*closer.text));
        for (const char* input : {"截面宽度 b", "截面高度 h", "受压翼缘宽度 bf'", "截面受拉边缘的距离 as"})
            QVERIFY2(closer.text->contains(QString::fromUtf8(input)), qPrintable(*closer.text));
        QVERIFY2(!closer.text->contains(QStringLiteral("原因")), qPrintable(*closer.text));
        TypeOver(f.bEdit, "500");
        TypeOver(f.hEdit, "550");
    }
    QCOMPARE(f.Label18->text(), QString("bcf=762mm"));
    QCOMPARE(f.Memo1->toPlainText(), memo);
    QCOMPARE(ReportBytes(), report);
    QCOMPARE(Base.As, 0.0);  // fields read before the error keep their new values

    // The window goes on: the next calculation runs to its end.
    TypeOver(f.As0Str, "3437");
    QTest::keyClick(f.As0Str, Qt::Key_Return);
    QCOMPARE(f.Label18->text(), QString("截面不够"));
    QCOMPARE(MemoLines().value(10), QString("Acf=-1.0mm2;bcf=762.4mm;"));
}

void MainWindowTest::textNotFollowingTheNumberRuleIsMarkedAndStillCalculates() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    const QColor plain = f.As0Str->palette().color(QPalette::Active, QPalette::Base);

    TypeOver(f.As0Str, "3,437");
    QVERIFY(f.As0Str->palette().color(QPalette::Active, QPalette::Base) != plain);
    QVERIFY(f.As0Str->toolTip().startsWith("钢筋实配面积"));
    QVERIFY2(f.As0Str->toolTip().contains("读作 3"), qPrintable(f.As0Str->toolTip()));
    QTest::keyClick(f.As0Str, Qt::Key_Return);
    QVERIFY(MemoLines().value(2).startsWith("As=3mm2;"));

    TypeOver(f.As0Str, " 3437");
    QCOMPARE(f.As0Str->palette().color(QPalette::Active, QPalette::Base), plain);
    QCOMPARE(f.As0Str->toolTip(), QString("钢筋实配面积"));

    TypeOver(f.ncfStr->lineEdit(), "2x");
    QVERIFY(f.ncfStr->lineEdit()->toolTip().contains("读作 2"));
}

void MainWindowTest::keyboardOrderOfTheFirstTab() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 0);
    f.BaseNameEdit->setFocus();
    QTRY_VERIFY(f.BaseNameEdit->hasFocus());
    QStringList visited;
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // Disabled property fields are skipped.
    QCOMPARE(visited, (QStringList{"bEdit", "hEdit", "bfEdit", "hfEdit", "bf1Edit", "hf1Edit", "CStr", "SteelStr",
                                   "aasstr", "As0Str", "WfStr", "ncfStr", "MEdit", "MiEdit", "MsEdit"}));
}

void MainWindowTest::keyboardEntersTheWrapFormAtTheChosenOne() {
    TForm1& f = *Form1;
    ui_test::ShowTab(f.PageControl1, 2);
    f.CheckBox3->setFocus();
    QTRY_VERIFY(f.CheckBox3->hasFocus());
    QTest::keyClick(f.CheckBox3, Qt::Key_Tab);
    auto* wrap = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    QVERIFY(wrap);
    QCOMPARE(wrap->text(), QString("U形粘贴"));
    QTest::keyClick(wrap, Qt::Key_Space);
    QCOMPARE(f.RadioGroup1->ItemIndex(), 1);
    QTest::keyClick(wrap, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.lambdaEdit);
    QTest::keyClick(f.lambdaEdit, Qt::Key_Return);
    QVERIFY2(MemoLines().value(12).contains(";φ=0.85;"), qPrintable(MemoLines().value(12)));
}

void MainWindowTest::aboutTwice() {
    TForm1& f = *Form1;
    const karvelo::TBaseInput before = f.ReadForm();
    for (int round = 0; round < 2; ++round) {
        bool shown = false;
        QTimer::singleShot(100, [&] {
            auto* about = qobject_cast<TForm8*>(QApplication::activeModalWidget());
            if (!about) return;
            shown = about == Form8 && about->isVisible() && about->windowTitle() == "关于" &&
                    about->size() == QSize(299, 214);
            if (round == 0)
                QTest::mouseClick(about->Button1, Qt::LeftButton);
            else
                QTest::keyClick(about, Qt::Key_Escape);
        });
        QTest::mouseClick(f.Button2, Qt::LeftButton);  // returns when the modal window is closed
        QVERIFY2(shown, round == 0 ? "first showing" : "second showing");
        QVERIFY(Form8->isHidden());
        QCOMPARE(Form8->result(), int(QDialog::Accepted));
    }
    QVERIFY(f.ReadForm() == before);
    ui_test::ShowTab(f.PageControl1, 0);
    QTest::keyClick(f.hEdit, Qt::Key_Return);
    QCOMPARE(f.Label18->text(), QString("bcf=762mm"));
}

void MainWindowTest::everyCaptionCanBeRead() {
    // Units, exponents and symbols in full, beside the fields and not under
    // them, on every tab and in the About window, whatever the locale.
    TForm1& f = *Form1;
    QTest::keyClick(f.bEdit, Qt::Key_Return);
    for (int tab = 0; tab < 3; ++tab) {
        ui_test::ShowTab(f.PageControl1, tab);
        const QStringList hidden = ui_test::HiddenText(&f);
        QVERIFY2(hidden.isEmpty(), qPrintable(f.PageControl1->tabText(tab) + ":\n" + hidden.join('\n')));
    }
    QStringList aboutHidden{"not shown"};
    QTimer::singleShot(100, [&] {
        if (auto* about = qobject_cast<TForm8*>(QApplication::activeModalWidget())) {
            aboutHidden = ui_test::HiddenText(about);
            about->Button1->click();
        }
    });
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    QVERIFY2(aboutHidden.isEmpty(), qPrintable(aboutHidden.join('\n')));

    // The report reads in one face: none of its characters is borrowed from
    // another font.
    const QFontMetrics memo(f.Memo1->font());
    for (const char32_t c : f.Memo1->toPlainText().toUcs4())
        if (c != U'\n') QVERIFY2(memo.inFontUcs4(c), qPrintable(QString::fromUcs4(&c, 1)));
}

// A tool tip's text stands out from its ground at least as far as the WCAG's
// 4.5 : 1 asks for ordinary text, whatever the platform's theme.
void MainWindowTest::toolTipsAreLegible() {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const QPalette tip = QToolTip::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const double text = luminance(tip.color(group, QPalette::ToolTipText));
        const double ground = luminance(tip.color(group, QPalette::ToolTipBase));
        const double ratio = (std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1 : 1").arg(ratio)));
    }
}

void MainWindowTest::pictures() {
    // Grabs for looking at, saved next to the test program, one folder for
    // each platform and locale the tests run in.
    TForm1& f = *Form1;
    QTest::keyClick(f.bEdit, Qt::Key_Return);
    const QString folder = QStringLiteral(KARVELO_PICTURE_DIR "/pictures/%1-%2")
                               .arg(QGuiApplication::platformName(), QLocale::system().name());
    QVERIFY(QDir().mkpath(folder));
    const char* names[] = {"main-basic.png", "main-results.png", "main-options.png"};
    for (int tab = 0; tab < 3; ++tab) {
        ui_test::ShowTab(f.PageControl1, tab);
        QVERIFY(f.grab().save(folder + "/" + names[tab]));
    }
    QString saved;
    QTimer::singleShot(100, [&] {
        if (auto* about = qobject_cast<TForm8*>(QApplication::activeModalWidget())) {
            if (about->grab().save(folder + "/about.png")) saved = "about.png";
            about->Button1->click();
        }
    });
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    QCOMPARE(saved, QString("about.png"));
    QVERIFY(Form7->grab().save(folder + "/print.png"));
}

void MainWindowTest::exitEndsTheProgram() {
    // Run the event loop as the program does; "退  出" must end it.
    QTimer::singleShot(0, [] { QTest::mouseClick(Form1->Button3, Qt::LeftButton); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // in case it does not
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!Form1->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
