#include "ui/basew.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabBar>
#include <QUrl>

#include <filesystem>

#include "calc/given_design.h"
#include "calc/input_catalogue.h"
#include "calc/lookups.h"
#include "calc/number_text.h"
#include "calc/review_checks.h"
#include "materials/selection_lists.h"
#include "report/file_io.h"
#include "report/report.h"
#include "report/run_calculation.h"
#include "ui/about_window.h"
#include "ui/beam_file.h"
#include "ui/check_design_dialog.h"
#include "ui/failure_texts.h"
#include "ui/floor_window.h"

karvelo::TBaseRec Base;
TForm1* Form1 = nullptr;

using kit::MakeEdit;
using kit::MakeEditOverBlanks;
using kit::MakeExponent;
using kit::MakeLabel;
using kit::MakePanel;
using kit::Place;
using kit::TComboBox;

namespace {

const QSize kOuterSize(546, 397);

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The catalogue's row of an input (or of a field that feeds none); a name
// without a row is a fault of this file.
const karvelo::InputSpec& Spec(const QString& name) {
    const karvelo::InputSpec* spec = karvelo::FindInput(name.toStdString());
    if (!spec) qFatal("no input is called %s", qPrintable(name));
    return *spec;
}

QString Start(const char* name) { return FromUtf8(Spec(name).start); }
QString Caption(const char* name) { return FromUtf8(Spec(name).caption); }
QString Symbol(const char* name) { return FromUtf8(Spec(name).symbol); }

// The caption as the tool tip, for the inputs that show one.
QString HintOf(const char* name) {
    const karvelo::InputSpec& spec = Spec(name);
    if (spec.hint != karvelo::Hint::Shown) qFatal("the input %s shows no hint", name);
    return FromUtf8(spec.caption);
}

// A label whose field sits over its blanks: the symbol padded to `width`
// characters, then the unit in brackets ("b        (mm)").
QString SymbolAndUnit(const char* name, int width) {
    const karvelo::InputSpec& spec = Spec(name);
    return FromUtf8(spec.symbol).leftJustified(width, ' ') + "(" + FromUtf8(spec.unit) + ")";
}

// The entries of the list (or radio group) the input `name` chooses from.
QStringList Entries(const char* name) {
    const karvelo::EntryList& list = Spec(name).entries;
    QStringList entries;
    for (int i = 0; i < list.count; ++i) entries << FromUtf8(list.Shown(i));
    return entries;
}

QStringList LayerEntries() {
    QStringList entries;
    for (std::string_view count : karvelo::kLayerCountEntries) entries << FromUtf8(count);
    return entries;
}

std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

QString Fixed(double value, int decimals) {
    return QString::fromStdString(karvelo::FormatFixed(value, decimals));
}

// The window's side of the report step: result caption and memo.
class WindowDisplay : public karvelo::ReportDisplay {
public:
    explicit WindowDisplay(TForm1& form) : form_(form) {}
    void SetCaption(const std::string& resultText) override {
        form_.Label18->setText(QString::fromStdString(resultText));
        form_.Label18->adjustSize();
    }
    void SetMemo(const std::string& reportText) override {
        QString text = QString::fromStdString(reportText);
        if (text.endsWith(QLatin1Char('\n'))) text.chop(1);  // the last line's end opens no new line
        form_.Memo1->setPlainText(text);
    }

private:
    TForm1& form_;
};

// A text that the calculation will not take as it reads: `field` tinted and
// `note` added to the tool tip `hint` of `tipped`; with no note, both as they were.
void Mark(QLineEdit* field, QWidget* tipped, const QString& hint, const QString& note) {
    QPalette palette = field->palette();
    const QColor base = note.isEmpty() ? QPalette().color(QPalette::Base) : QColor(255, 220, 200);
    for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, QPalette::Base, base);
    field->setPalette(palette);
    tipped->setToolTip(note.isEmpty() ? hint : hint.isEmpty() ? note : hint + "\n" + note);
}

const QString kBeamFilter = QStringLiteral("Karvelo 梁输入 (*.karvelo);;JSON Lines (*.jsonl);;所有文件 (*)");

// The one local file of a drag, if it is a beam file (.karvelo or .jsonl).
QString DroppedBeam(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().first();
    if (!url.isLocalFile()) return {};
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
    return suffix == beam_file::kSuffix || suffix == "jsonl" ? url.toLocalFile() : QString();
}

}  // namespace

TForm1::TForm1(QWidget* parent) : kit::Form(parent) {
    setObjectName("Form1");
    setWindowTitle("Karvelo");
    setFont(kit::Font(kit::kSong, 14));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    PageControl1 = Place(new QTabWidget(this), 12, 9, 439, 350);
    PageControl1->setObjectName("PageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    PageControl1->addTab(TabSheet1, "基本参数");
    PageControl1->addTab(TabSheet2, "详细结果");
    PageControl1->addTab(TabSheet3, "选  项");

    BuildFirstTab();
    BuildResultsTab();
    BuildOptionsTab();
    BuildButtons();
    SetKeyboardOrder();
    BindHandlers();
    FindInputControls();
    BuildFileActions();
    PageControl1->setCurrentWidget(TabSheet3);
    kit::PlaceFramed(this, kOuterSize);
    FormCreate();
    WatchInputChanges();
}

void TForm1::BuildFirstTab() {
    QWidget* tab = TabSheet1;
    Label39 = MakeLabel(tab, "Label39", Caption("BaseNameEdit") + "：", 15, 17);
    BaseNameEdit = MakeEdit(tab, "BaseNameEdit", Start("BaseNameEdit"), 82, 13, 116);

    // Section: b and h side by side, then bf' and hf', then bf and hf.
    QFrame* section = MakePanel(tab, "", 216, 12, 209, 81);
    bLabel = MakeLabel(section, "bLabel", SymbolAndUnit("bEdit", 9), 6, 9);
    hLabel = MakeLabel(section, "hLabel", SymbolAndUnit("hEdit", 9), 108, 9);
    bf1Label = MakeLabel(section, "bf1Label", SymbolAndUnit("bf1Edit", 9), 6, 34);
    hf1Label = MakeLabel(section, "hf1Label", SymbolAndUnit("hf1Edit", 9), 108, 34);
    bfLabel = MakeLabel(section, "bfLabel", SymbolAndUnit("bfEdit", 9), 6, 59);
    hfLabel = MakeLabel(section, "hfLabel", SymbolAndUnit("hfEdit", 9), 108, 59);
    bEdit = MakeEditOverBlanks(section, "bEdit", Start("bEdit"), bLabel, 40);
    hEdit = MakeEditOverBlanks(section, "hEdit", Start("hEdit"), hLabel, 40);
    bf1Edit = MakeEditOverBlanks(section, "bf1Edit", Start("bf1Edit"), bf1Label, 40);
    hf1Edit = MakeEditOverBlanks(section, "hf1Edit", Start("hf1Edit"), hf1Label, 40);
    bfEdit = MakeEditOverBlanks(section, "bfEdit", Start("bfEdit"), bfLabel, 40);
    hfEdit = MakeEditOverBlanks(section, "hfEdit", Start("hfEdit"), hfLabel, 40);
    kit::SetHint({bLabel, bEdit}, HintOf("bEdit"));
    kit::SetHint({hLabel, hEdit}, HintOf("hEdit"));
    kit::SetHint({bf1Label, bf1Edit}, HintOf("bf1Edit"));
    kit::SetHint({hf1Label, hf1Edit}, HintOf("hf1Edit"));
    kit::SetHint({bfLabel, bfEdit}, HintOf("bfEdit"));
    kit::SetHint({hfLabel, hfEdit}, HintOf("hfEdit"));

    // Actions.
    QFrame* actions = MakePanel(tab, "", 216, 94, 209, 107);
    MLabel = MakeLabel(actions, "MLabel", SymbolAndUnit("MEdit", 8), 8, 9);
    MiLabel = MakeLabel(actions, "MiLabel", SymbolAndUnit("MiEdit", 8), 8, 34);
    MsLabel = MakeLabel(actions, "MsLabel", SymbolAndUnit("MsEdit", 8), 8, 59);
    VLabel = MakeLabel(actions, "VLabel", SymbolAndUnit("VEdit", 8), 8, 84);
    MEdit = MakeEditOverBlanks(actions, "MEdit", Start("MEdit"), MLabel, 40);
    MiEdit = MakeEditOverBlanks(actions, "MiEdit", Start("MiEdit"), MiLabel, 40);
    MsEdit = MakeEditOverBlanks(actions, "MsEdit", Start("MsEdit"), MsLabel, 40);
    VEdit = MakeEditOverBlanks(actions, "VEdit", Start("VEdit"), VLabel, 40);
    kit::SetHint({MLabel, MEdit}, HintOf("MEdit"));
    kit::SetHint({MiLabel, MiEdit}, HintOf("MiEdit"));
    kit::SetHint({MsLabel, MsEdit}, HintOf("MsEdit"));
    kit::SetHint({VLabel, VEdit}, HintOf("VEdit"));

    // Concrete: list, fc, ftk, Ec.
    Panel9 = MakePanel(tab, "Panel9", 216, 203, 209, 108);
    Label79 = MakeLabel(Panel9, "Label79", "砼强度等级:", 8, 8);
    CStr = new TComboBox(Panel9, "CStr", Entries("CStr"), 96, 4, 80);
    Label25 = MakeLabel(Panel9, "Label25", Symbol("fcstr"), 30, 33);
    fcstr = MakeEdit(Panel9, "fcstr", Start("fcstr"), 66, 29, 52);
    Label26 = MakeLabel(Panel9, "Label26", "N/mm", 124, 33);
    Label27 = MakeExponent(Panel9, "Label27", "2", Label26, "N/mm");
    Label40 = MakeLabel(Panel9, "Label40", Symbol("ftkstr"), 30, 58);
    ftkstr = MakeEdit(Panel9, "ftkstr", Start("ftkstr"), 66, 54, 52);
    Label41 = MakeLabel(Panel9, "Label41", "N/mm", 124, 58);
    Label42 = MakeExponent(Panel9, "Label42", "2", Label41, "N/mm");
    Label9 = MakeLabel(Panel9, "Label9", Symbol("EcStr"), 30, 83);
    EcStr = MakeEdit(Panel9, "EcStr", Start("EcStr"), 66, 79, 52);
    Label10 = MakeLabel(Panel9, "Label10", "X10 N/mm", 124, 83);
    Label13 = MakeExponent(Panel9, "Label13", "4", Label10, "X10");
    Label11 = MakeExponent(Panel9, "Label11", "2", Label10, "X10 N/mm");

    // Main-bar steel: list, fy, Es, as, As.
    Panel8 = MakePanel(tab, "Panel8", 7, 41, 208, 132);
    Label48 = MakeLabel(Panel8, "Label48", "钢筋:", 8, 8);
    SteelStr = new TComboBox(Panel8, "SteelStr", Entries("SteelStr"), 50, 4, 150);
    Label29 = MakeLabel(Panel8, "Label29", Symbol("fystr"), 30, 33);
    fystr = MakeEdit(Panel8, "fystr", Start("fystr"), 66, 29, 52);
    Label30 = MakeLabel(Panel8, "Label30", "N/mm", 124, 33);
    Label31 = MakeExponent(Panel8, "Label31", "2", Label30, "N/mm");
    Label16 = MakeLabel(Panel8, "Label16", Symbol("EsStr"), 30, 58);
    EsStr = MakeEdit(Panel8, "EsStr", Start("EsStr"), 66, 54, 52);
    Label14 = MakeLabel(Panel8, "Label14", "X10 N/mm", 124, 58);
    Label17 = MakeExponent(Panel8, "Label17", "5", Label14, "X10");
    Label15 = MakeExponent(Panel8, "Label15", "2", Label14, "X10 N/mm");
    asLabel = MakeLabel(Panel8, "asLabel", Symbol("aasstr"), 30, 83);
    aasstr = MakeEdit(Panel8, "aasstr", Start("aasstr"), 66, 79, 52);
    asUnitLabel = MakeLabel(Panel8, "asUnitLabel", "mm", 124, 83);
    AsLabel = MakeLabel(Panel8, "AsLabel", Symbol("As0Str"), 30, 108);
    As0Str = MakeEdit(Panel8, "As0Str", Start("As0Str"), 66, 104, 52);
    AsUnitLabel = MakeLabel(Panel8, "AsUnitLabel", "mm", 124, 108);
    AsExponentLabel = MakeExponent(Panel8, "AsExponentLabel", "2", AsUnitLabel, "mm");
    kit::SetHint({AsLabel, As0Str}, HintOf("As0Str"));

    // Fibre sheet: list, tcf, Ecf, ncf, result.
    Panel1 = MakePanel(tab, "Panel1", 7, 174, 208, 137);
    Label21 = MakeLabel(Panel1, "Label21", "碳纤维质量(g/m )", 8, 8);
    Label36 = MakeExponent(Panel1, "Label36", "2", Label21, "碳纤维质量(g/m");
    WfStr = new TComboBox(Panel1, "WfStr", Entries("WfStr"), 132, 4, 68);
    Label7 = MakeLabel(Panel1, "Label7", Symbol("tcfEdit"), 30, 33);
    tcfEdit = MakeEdit(Panel1, "tcfEdit", Start("tcfEdit"), 66, 29, 52);
    Label8 = MakeLabel(Panel1, "Label8", "mm", 124, 33);
    kit::SetHint({Label7, tcfEdit, Label8}, HintOf("tcfEdit"));
    Label34 = MakeLabel(Panel1, "Label34", Symbol("EcfEdit"), 30, 58);
    EcfEdit = MakeEdit(Panel1, "EcfEdit", Start("EcfEdit"), 66, 54, 52);
    Label24 = MakeLabel(Panel1, "Label24", "X10 N/mm", 124, 58);
    Label35 = MakeExponent(Panel1, "Label35", "5", Label24, "X10");
    Label28 = MakeExponent(Panel1, "Label28", "2", Label24, "X10 N/mm");
    kit::SetHint({Label34, EcfEdit, Label24, Label35, Label28}, HintOf("EcfEdit"));
    ncfLabel = MakeLabel(Panel1, "ncfLabel", Symbol("ncfStr"), 30, 83);
    ncfStr = new TComboBox(Panel1, "ncfStr", LayerEntries(), 66, 79, 52);
    ncfStr->setCurrentIndex(ncfStr->findText(Start("ncfStr")));
    kit::SetHint({ncfLabel, ncfStr}, HintOf("ncfStr"));
    Label18 = MakeLabel(Panel1, "Label18", "bcf=", 30, 110);
    // The form's button-face background makes ButtonText every child's
    // foreground; the result label draws in its own role, red.
    QPalette red = Label18->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label18->setPalette(red);
    Label18->setForegroundRole(QPalette::WindowText);
    Label18->setToolTip("碳纤维布的计算所需宽度");

    // Property rows start disabled; the last list entry enables them.
    kit::SetEnabled({Label25, Label26, Label27, Label40, Label41, Label42, Label9, Label10, Label11,
                     Label13, fcstr, ftkstr, EcStr},
                    false);
    kit::SetEnabled({Label14, Label15, Label16, Label17, Label29, Label30, Label31, fystr, EsStr}, false);
    kit::SetEnabled({Label7, Label8, Label24, Label34, Label35, Label28, tcfEdit, EcfEdit}, false);

    for (QLineEdit* field : {bEdit, hEdit, bf1Edit, hf1Edit, bfEdit, hfEdit, MEdit, MiEdit, MsEdit,
                             VEdit, fcstr, ftkstr, EcStr, fystr, EsStr, aasstr, As0Str, tcfEdit})
        WatchNumberText(field, false);
    WatchNumberText(ncfStr->lineEdit(), true);
    WatchListText(CStr, QStringLiteral(" C%1 与下方数值").arg(Spec("CStr").entries.code(-1)));
    WatchListText(SteelStr, QStringLiteral("下方数值"));
    WatchListText(WfStr, QStringLiteral("下方数值"));
}

void TForm1::BuildResultsTab() {
    Memo1 = Place(new QPlainTextEdit(TabSheet2), 8, 6, 415, 309);
    Memo1->setObjectName("Memo1");
    Memo1->setTabChangesFocus(true);  // Tab and Shift+Tab leave the memo, as in the other fields
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette menu = Memo1->palette();
    menu.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    Memo1->setPalette(menu);
    Memo1Book = new BookMenu(Memo1);
    connect(Memo1Book, &BookMenu::Written, this, [this](const QString& where) { SetNote(where, Qt::darkGreen); });

    // The note beside the tabs, in the dialog font, cut to the room there.
    ResultNote = new QLabel(PageControl1);
    ResultNote->setObjectName("ResultNote");
    ResultNote->setFont(kit::Font(kit::kSong, kit::kDialogPixels));
    ResultNote->setFixedWidth(PageControl1->width() - PageControl1->tabBar()->sizeHint().width() - 8);
    PageControl1->setCornerWidget(ResultNote, Qt::TopRightCorner);
}

void TForm1::BuildOptionsTab() {
    QWidget* tab = TabSheet3;
    CheckBox1 = Place(new QCheckBox(Caption("CheckBox1"), tab), 12, 12, 400, 20);
    CheckBox2 = Place(new QCheckBox(Caption("CheckBox2"), tab), 12, 38, 400, 20);
    CheckBox3 = Place(new QCheckBox(Caption("CheckBox3"), tab), 12, 64, 400, 20);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox2->setObjectName("CheckBox2");
    CheckBox3->setObjectName("CheckBox3");
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3})
        box->setChecked(Spec(box->objectName()).startPosition != 0);
    // "ξ" takes a subscript "b", then "ho" follows on the line.
    const QStyle* style = CheckBox1->style();
    const int textX = CheckBox1->x() + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, CheckBox1) +
                      style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, CheckBox1) +
                      QFontMetrics(CheckBox1->font()).horizontalAdvance(CheckBox1->text());
    const int textY = CheckBox1->y() + (CheckBox1->height() - QFontMetrics(CheckBox1->font()).height()) / 2;
    Label20 = MakeLabel(tab, "Label20", "b", textX, textY + 6, 11);
    Label23 = MakeLabel(tab, "Label23", "ho", Label20->x() + Label20->width() + 1, textY);
    // The labels stand over the check box's unused width: clicks there tick it.
    CheckBox1->resize(textX - CheckBox1->x(), CheckBox1->height());

    RadioGroup1 = new kit::TRadioGroup(tab, "RadioGroup1", Caption("RadioGroup1"),
                                       Entries("RadioGroup1"), 12, 100, 180, 90);
    RadioGroup1->SetItemIndex(Spec("RadioGroup1").startPosition);

    Panel2 = MakePanel(tab, "Panel2", 205, 103, 208, 84);
    Label54 = MakeLabel(Panel2, "Label54", "箍筋:", 8, 8);
    SteelvStr = new TComboBox(Panel2, "SteelvStr", Entries("SteelvStr"), 50, 4, 150);
    Label47 = MakeLabel(Panel2, "Label47", Symbol("fyvStr"), 22, 33);
    fyvStr = MakeEdit(Panel2, "fyvStr", Start("fyvStr"), 66, 29, 52);
    Label50 = MakeLabel(Panel2, "Label50", "N/mm", 124, 33);
    Label51 = MakeExponent(Panel2, "Label51", "2", Label50, "N/mm");
    Label59 = MakeLabel(Panel2, "Label59", Symbol("AsvsStr"), 22, 58);
    AsvsStr = MakeEdit(Panel2, "AsvsStr", Start("AsvsStr"), 66, 54, 52);
    Label60 = MakeLabel(Panel2, "Label60", "mm /m", 124, 58);
    Label61 = MakeExponent(Panel2, "Label61", "2", Label60, "mm");
    kit::SetHint({Label59, AsvsStr}, HintOf("AsvsStr"));
    kit::SetEnabled({Label47, Label50, Label51, fyvStr}, false);

    Label12 = MakeLabel(tab, "Label12", Caption("lambdaEdit"), 20, 212);
    lambdaEdit = MakeEdit(tab, "lambdaEdit", Start("lambdaEdit"), 70, 208, 40);
    Label52 = MakeLabel(tab, "Label52", SymbolAndUnit("hcfStr", 10), 215, 212);
    hcfStr = MakeEditOverBlanks(tab, "hcfStr", Start("hcfStr"), Label52, 40);

    // An addition to the described tab: ψ bounded to its usual range.
    CheckBox4 = Place(new QCheckBox(Caption("CheckBox4"), tab), 12, 244, 400, 20);
    CheckBox4->setObjectName("CheckBox4");
    CheckBox4->setChecked(Spec("CheckBox4").startPosition != 0);

    for (QLineEdit* field : {lambdaEdit, fyvStr, AsvsStr, hcfStr}) WatchNumberText(field, false);
    WatchListText(SteelvStr, QStringLiteral("下方数值"));
}

void TForm1::BuildButtons() {
    auto button = [this](const char* name, const char* caption, int y) {
        auto* b = Place(new QPushButton(QString::fromUtf8(caption), this), 464, y, 63, 25);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(true);  // a focused button takes Enter itself
        return b;
    };
    Button1 = button("Button1", "计  算", 28);
    Button4 = button("Button4", "打  印", 67);
    Button2 = button("Button2", "关  于", 108);
    Button3 = button("Button3", "退  出", 149);
    Button4->setEnabled(false);
    SetDefaultButton(Button1);
}

void TForm1::SetKeyboardOrder() {
    const QList<QWidget*> order = {
        PageControl1,
        // First tab: identifier, section, concrete, steel, fibre, actions.
        BaseNameEdit, bEdit, hEdit, bfEdit, hfEdit, bf1Edit, hf1Edit,
        CStr, fcstr, ftkstr, EcStr,
        SteelStr, fystr, EsStr, aasstr, As0Str,
        WfStr, tcfEdit, EcfEdit, ncfStr,
        MEdit, MiEdit, MsEdit, VEdit,
        Memo1,
        // Third tab: options, wrap form, shear span, stirrups, hcf.
        CheckBox1, CheckBox2, CheckBox3,
        RadioGroup1->findChildren<QRadioButton*>().at(0),
        RadioGroup1->findChildren<QRadioButton*>().at(1),
        RadioGroup1->findChildren<QRadioButton*>().at(2),
        lambdaEdit, SteelvStr, fyvStr, AsvsStr, hcfStr, CheckBox4,
        Button1, Button4, Button2, Button3};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::BindHandlers() {
    kit::Bind(CStr, &TComboBox::Click, this, &TForm1::CStrClick);
    kit::Bind(CStr, &TComboBox::Change, this, &TForm1::CStrClick);
    kit::Bind(SteelStr, &TComboBox::Click, this, &TForm1::steelStrClick);
    kit::Bind(SteelStr, &TComboBox::Change, this, &TForm1::steelStrClick);
    kit::Bind(ncfStr, &TComboBox::Click, this, &TForm1::steelStrClick);
    kit::Bind(ncfStr, &TComboBox::Change, this, &TForm1::steelStrClick);
    kit::Bind(WfStr, &TComboBox::Change, this, &TForm1::WfStrChange);
    kit::Bind(SteelvStr, &TComboBox::Change, this, &TForm1::SteelvStrChange);
    kit::Bind(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    kit::Bind(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    kit::Bind(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

// A number text that does not wholly follow the number rule still calculates
// with what the rule reads from it; the field is tinted and its tool tip says
// what that is, so that "3,437" cannot pass unnoticed as 3.
void TForm1::WatchNumberText(QLineEdit* field, bool integer) {
    QString hint = field->toolTip();
    if (hint.isEmpty() && qobject_cast<QComboBox*>(field->parentWidget()))  // a list's edit box
        hint = field->parentWidget()->toolTip();
    auto mark = [field, integer, hint](const QString& text) {
        const std::string utf8 = text.toStdString();
        bool full = true;
        bool overflow = false;
        QString value;
        if (integer) {
            const auto parsed = karvelo::ParseInteger(utf8);
            full = parsed.full, overflow = parsed.overflow, value = QString::number(parsed.value);
        } else {
            const auto parsed = karvelo::ParseNumber(utf8);
            full = parsed.full, overflow = parsed.overflow, value = QString::number(parsed.value, 'g', 12);
        }
        QString note;
        if (overflow)
            note = QStringLiteral("数值超出范围，计算时将报溢出错误");
        else if (!full)
            note = QStringLiteral("此文本不完全是一个数，计算时读作 %1").arg(value);
        Mark(field, field, hint, note);
        field->setProperty("numberNote", note);
    };
    connect(field, &QLineEdit::textChanged, field, mark);
    mark(field->text());
}

// A list whose text matches none of its entries (typed into its edit box, or
// left empty by a beam file) selects nothing: the calculation then takes the
// code of no selection and the property fields' texts. The list is tinted
// like a number text not read whole, and its tool tip says what is used.
void TForm1::WatchListText(TComboBox* list, const QString& uses) {
    const QString hint = list->toolTip();
    auto mark = [list, uses, hint] {
        const QString note =
            list->currentIndex() == -1 ? QStringLiteral("不在列表中：按") + uses + QStringLiteral("计算") : QString();
        Mark(list->lineEdit(), list, hint, note);
        list->setProperty("listNote", note);
    };
    connect(list, &QComboBox::currentIndexChanged, list, mark);
    connect(list->lineEdit(), &QLineEdit::textChanged, list, mark);
    mark();
}

// --- the beam file ---------------------------------------------------------

void TForm1::BuildFileActions() {
    auto action = [this](const char* name, const QString& text, const QKeySequence& keys, void (TForm1::*handler)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromUtf8(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        kit::Bind(a, &QAction::triggered, this, handler);
        return a;
    };
    SaveAction = action("SaveAction", QStringLiteral("保存输入…"), QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::SaveInput);
    SaveAsAction = action("SaveAsAction", QStringLiteral("另存输入…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                          &TForm1::SaveInputAs);
    OpenAction = action("OpenAction", QStringLiteral("打开输入…"), QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::OpenInput);
    NewAction = action("NewAction", QStringLiteral("新建梁"), QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::NewBeam);
    FloorAction = action("FloorAction", QStringLiteral("梁表…"), QKeySequence(Qt::CTRL | Qt::Key_T), &TForm1::OpenFloorWindow);
    AddToFloorAction = action("AddToFloorAction", QStringLiteral("加入梁表"), QKeySequence(), &TForm1::AddToFloor);
    CheckDesignAction = action("CheckDesignAction", QStringLiteral("验算给定方案…"), QKeySequence(), &TForm1::CheckGivenDesign);
    Memo1Book->inputActions = {NewAction, SaveAction, OpenAction, FloorAction, AddToFloorAction, CheckDesignAction};
    RecentMenu = new QMenu(QStringLiteral("最近打开"), this);
    RecentMenu->setObjectName("RecentMenu");
    connect(RecentMenu, &QMenu::aboutToShow, this, &TForm1::FillRecentMenu);
    Memo1Book->recentMenu = RecentMenu;

    chooseSaveFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("保存输入"), suggested, kBeamFilter);
    };
    chooseOpenFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("打开输入"), QDir::currentPath(), kBeamFilter);
    };

    // A beam file dragged anywhere over the window opens, also over the
    // fields and the memo, which would otherwise take the drop as text.
    setAcceptDrops(true);
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DroppedBeam(drag->mimeData()).isEmpty()) break;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedBeam(drop->mimeData());
        if (path.isEmpty()) break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (MaySetInputsAside()) OpenBeam(path);
        return true;
    }
    default:
        break;
    }
    return kit::Form::eventFilter(watched, event);
}

void TForm1::SetBeamPath(const QString& path) {
    beamPath_ = path;
    ShowTitle();
}

void TForm1::SaveInput() {
    if (beamPath_.isEmpty())
        SaveInputAs();
    else
        SaveTo(beamPath_);
}

void TForm1::SaveInputAs() {
    const QString suggested =
        !beamPath_.isEmpty()
            ? beamPath_
            : QDir::current().filePath(QString::fromStdString(beam_file::SafeFileName(Text(BaseNameEdit), "梁")) + "." +
                                       beam_file::kSuffix);
    QString path = chooseSaveFile(this, suggested);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".") + beam_file::kSuffix;
    SaveTo(path);
}

void TForm1::SaveTo(const QString& path) {
    // Replaced in one step like the report: an interrupted save leaves the
    // previous file whole.
    const QString name = QFileInfo(path).fileName();
    try {
        karvelo::ReplaceFileAtomically(kit::FsPath(path), beam_file::Text(ReadForm()), name.toStdString());
    } catch (const karvelo::CalcError& e) {
        QMessageBox::critical(this, QStringLiteral("Karvelo"),
                              QStringLiteral("无法保存输入文件“%1”。\n原因：%2")
                                  .arg(name, kit::ReasonText(e.systemError(), e.detail())));
        return;
    }
    SetBeamPath(path);
    SetUnsaved(false);
    Remember(path);
}

void TForm1::OpenInput() {
    if (!MaySetInputsAside()) return;
    const QString path = chooseOpenFile(this);
    if (!path.isEmpty()) OpenBeam(path);
}

bool TForm1::OpenBeam(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    std::string problem;
    std::optional<karvelo::TBaseInput> input;
    try {
        input = beam_file::Read(karvelo::ReadFileBytes(kit::FsPath(path), name.toStdString()), problem);
    } catch (const karvelo::CalcError& e) {
        problem = "原因：" + kit::ReasonText(e.systemError(), e.detail()).toStdString();
    }
    if (!input) {
        QMessageBox::critical(this, QStringLiteral("Karvelo"),
                              QStringLiteral("无法打开输入文件“%1”，窗口中的输入没有改变。\n%2")
                                  .arg(name, QString::fromStdString(problem)));
        return false;
    }
    {
        const QScopedValueRollback<bool> quiet(quiet_, true);
        ShowInput(*input);
    }
    SetBeamPath(QFileInfo(path).absoluteFilePath());
    SetUnsaved(false);
    SetResultsStale(true);  // the shown result is another beam's
    Remember(path);
    return true;
}

void TForm1::ShowInput(const karvelo::TBaseInput& in) {
    using karvelo::InputKind;
    using karvelo::TBaseInput;
    // Lists first, as chosen, so that their property fields follow; then the
    // texts, which overwrite the property fields with the file's own.
    auto choose = [](TComboBox* list, int position, const QString& typed) {
        list->setCurrentIndex(position);
        if (position == -1) {
            list->setEditText(typed);
            emit list->Change();  // typed text raises change only
        } else {
            if (!typed.isEmpty()) list->setEditText(typed);  // an entry's text as the file has it ("２")
            emit list->Click();
            emit list->Change();
        }
    };
    karvelo::CopyGivenDesign(in, givenDesign_);
    for (std::size_t i = 0; i < karvelo::kInputs.size(); ++i) {
        const karvelo::InputSpec& spec = karvelo::kInputs[i];
        if (spec.kind == InputKind::Selection)
            choose(static_cast<TComboBox*>(inputControls_[i]), in.*std::get<std::int32_t TBaseInput::*>(spec.member), {});
        else if (spec.kind == InputKind::Integer) {
            auto* list = static_cast<TComboBox*>(inputControls_[i]);
            const QString text = QString::fromStdString(in.*std::get<std::string TBaseInput::*>(spec.member));
            choose(list, list->EntryOf(text), text);
        }
    }
    for (std::size_t i = 0; i < karvelo::kInputs.size(); ++i) {
        const karvelo::InputSpec& spec = karvelo::kInputs[i];
        QWidget* control = inputControls_[i];
        switch (spec.kind) {
        case InputKind::Text:
        case InputKind::Number: {
            auto* field = static_cast<QLineEdit*>(control);
            field->setText(QString::fromStdString(in.*std::get<std::string TBaseInput::*>(spec.member)));
            field->setCursorPosition(0);
            break;
        }
        case InputKind::Radio:
            static_cast<kit::TRadioGroup*>(control)->SetItemIndex(in.*std::get<std::int32_t TBaseInput::*>(spec.member));
            break;
        case InputKind::CheckBox:
            static_cast<QCheckBox*>(control)->setChecked(in.*std::get<bool TBaseInput::*>(spec.member));
            break;
        case InputKind::Integer:
        case InputKind::Selection:
            break;
        }
    }
}

// The needed width against the soffit it is bonded to (the tension flange
// where there is one): wider than that, the result label says so in its tool
// tip and points to the layers the book tabulates.
void TForm1::ShowWidthHint() {
    const double soffit = karvelo::SoffitWidth(Base);
    QString hint = QStringLiteral("碳纤维布的计算所需宽度");
    if (Label18->text().startsWith("bcf=") && Base.Acf > 0 && Base.bcf > soffit && soffit > 0)
        hint += QStringLiteral("\n注意：所需宽度 bcf = %1 mm 大于梁底宽度 %2 mm，"
                               "请增加碳纤维布的层数 ncf（见计算书中的层数表）。")
                    .arg(QString::fromStdString(karvelo::FormatInteger(Base.bcf, "bcf")),
                         QString::fromStdString(karvelo::FormatInteger(soffit, "b")));
    Label18->setToolTip(hint);
}

// --- lookups ---------------------------------------------------------------

// The property of `source` for the code Base holds, falling back to the
// text of the field that shows it (calc/material_sources.h says which).
double TForm1::LookUpShown(const karvelo::MaterialSource& source) const {
    const auto* field = source.fallback == karvelo::Fallback::Typed
                            ? findChild<QLineEdit*>(FromUtf8(source.shownIn))
                            : nullptr;
    return karvelo::LookUp(source, Base.*source.codeMember, field ? Text(field) : std::string());
}

double TForm1::GetFtk() const { return LookUpShown(karvelo::MaterialSourceOf("ftk")); }
double TForm1::GetFc() const { return LookUpShown(karvelo::MaterialSourceOf("fc")); }
double TForm1::GetEc() const { return LookUpShown(karvelo::MaterialSourceOf("Ec")); }
double TForm1::GetFy() const { return LookUpShown(karvelo::MaterialSourceOf("fy")); }
double TForm1::GetEs() const { return LookUpShown(karvelo::MaterialSourceOf("Es")); }
double TForm1::GetFyv() const { return LookUpShown(karvelo::MaterialSourceOf("fyv")); }
double TForm1::GetTcf() const { return LookUpShown(karvelo::MaterialSourceOf("tcf")); }
double TForm1::GetEcf() const { return LookUpShown(karvelo::MaterialSourceOf("Ecf")); }

// The common end of the list handlers: `code` stored into Base's field
// `codeField`, then each property whose table row that code chooses and
// that a field shows, in the catalogue's order: looked up, stored into Base
// and written into its field in fixed notation with its decimals.
void TForm1::ShowTableValues(std::string_view codeField, std::int32_t code) {
    for (const karvelo::MaterialSource& source : karvelo::kMaterialSources) {
        if (source.code != codeField || source.shownIn.empty()) continue;
        Base.*source.codeMember = code;
        Base.*source.member = LookUpShown(source);
        findChild<QLineEdit*>(FromUtf8(source.shownIn))->setText(Fixed(Base.*source.member, source.decimals));
    }
}

// --- handlers --------------------------------------------------------------

void TForm1::FormCreate() {
    // Positions set from code raise no event: the property fields keep their
    // start texts until the engineer changes a selection.
    for (const karvelo::InputSpec& spec : karvelo::kInputs)
        if (spec.kind == karvelo::InputKind::Selection)
            findChild<TComboBox*>(FromUtf8(spec.name))->setCurrentIndex(spec.startPosition);
}

void TForm1::CStrClick() {
    const karvelo::EntryList& list = Spec("CStr").entries;
    const int i = CStr->currentIndex();
    const bool typed = i == list.OtherPosition();
    kit::SetEnabled({Label25, Label26, Label27, Label40, Label41, Label42, Label9, Label10, Label11,
                     Label13, fcstr, ftkstr, EcStr},
                    typed);
    if (!typed) ShowTableValues("ConcreteGrade", list.code(i));
}

void TForm1::steelStrClick() {
    const karvelo::EntryList& list = Spec("SteelStr").entries;
    const int i = SteelStr->currentIndex();
    const bool typed = i == list.OtherPosition();
    kit::SetEnabled({Label14, Label15, Label16, Label17, Label29, Label30, Label31, fystr, EsStr}, typed);
    if (!typed) ShowTableValues("SteelType", list.code(i));
}

void TForm1::WfStrChange() {
    const karvelo::EntryList& list = Spec("WfStr").entries;
    const int i = WfStr->currentIndex();
    const bool typed = i == list.OtherPosition();
    kit::SetEnabled({Label7, Label8, Label24, Label34, Label35, Label28, tcfEdit, EcfEdit}, typed);
    if (!typed) ShowTableValues("FibreMassIndex", list.code(i));
}

void TForm1::SteelvStrChange() {
    const karvelo::EntryList& list = Spec("SteelvStr").entries;
    const int i = SteelvStr->currentIndex();
    const bool typed = i == list.OtherPosition();
    kit::SetEnabled({Label47, Label50, Label51, fyvStr}, typed);
    if (!typed) ShowTableValues("StirrupType", list.code(i));
}

// Each input's control is the child named after it, of the class its kind
// needs; a missing or mismatched one is a fault of this file.
void TForm1::FindInputControls() {
    using karvelo::InputKind;
    for (const karvelo::InputSpec& spec : karvelo::kInputs) {
        QWidget* control = findChild<QWidget*>(FromUtf8(spec.name));
        bool fits = false;
        switch (spec.kind) {
        case InputKind::Text:
        case InputKind::Number: fits = qobject_cast<QLineEdit*>(control); break;
        case InputKind::Integer:
        case InputKind::Selection: fits = qobject_cast<TComboBox*>(control); break;
        case InputKind::Radio: fits = qobject_cast<kit::TRadioGroup*>(control); break;
        case InputKind::CheckBox: fits = qobject_cast<QCheckBox*>(control); break;
        }
        if (!fits) qFatal("no control of the right kind is called %s", spec.name.data());
        inputControls_.push_back(control);
    }
}

karvelo::TBaseInput TForm1::ReadForm() const {
    using karvelo::InputKind;
    using karvelo::TBaseInput;
    TBaseInput in;
    for (std::size_t i = 0; i < karvelo::kInputs.size(); ++i) {
        const karvelo::InputSpec& spec = karvelo::kInputs[i];
        QWidget* control = inputControls_[i];
        switch (spec.kind) {
        case InputKind::Text:
        case InputKind::Number:
            in.*std::get<std::string TBaseInput::*>(spec.member) = Text(static_cast<QLineEdit*>(control));
            break;
        case InputKind::Integer:  // the text of the layer-count box, typed or chosen
            in.*std::get<std::string TBaseInput::*>(spec.member) =
                static_cast<TComboBox*>(control)->currentText().toStdString();
            break;
        case InputKind::Selection:
            in.*std::get<std::int32_t TBaseInput::*>(spec.member) = static_cast<TComboBox*>(control)->currentIndex();
            break;
        case InputKind::Radio:
            in.*std::get<std::int32_t TBaseInput::*>(spec.member) =
                static_cast<kit::TRadioGroup*>(control)->ItemIndex();
            break;
        case InputKind::CheckBox:
            in.*std::get<bool TBaseInput::*>(spec.member) = static_cast<QCheckBox*>(control)->isChecked();
            break;
        }
    }
    karvelo::CopyGivenDesign(givenDesign_, in);
    return in;
}

void TForm1::Button1Click() {
    const karvelo::TBaseRec before = Base;
    const karvelo::TBaseInput input = ReadForm();
    karvelo::Outcome outcome = karvelo::RunCalculation(Base, input);
    WindowDisplay display(*this);
    karvelo::WriteReport(outcome, display);
    if (outcome.Stopped()) {
        SetResultsStale(true);  // what is shown is the last calculation that completed
        kit::ShowFailure(this, *outcome.error);
        return;
    }
    ShowWidthHint();
    if (const QString answer = GivenCheckText(Base, outcome.values.section.h0, input); !answer.isEmpty())
        Memo1->appendPlainText("\n" + answer);
    Memo1Book->Completed(before, input);
    resultShown_ = true;
    shownBeam_ = QString::fromStdString(input.BaseNameEdit);
    SetResultsStale(false);
    SetNote(ReadInPart(), Qt::red);
}


void TForm1::Button2Click() { Form8->exec(); }

void TForm1::Button3Click() { close(); }

// --- the floor window (梁表) -------------------------------------------------

FloorWindow* TForm1::OpenFloor() {
    auto* floor = new FloorWindow;  // a window of its own, deleted when closed
    connect(floor, &FloorWindow::openBeam, this, [this](const karvelo::TBaseInput& input) {
        // As a beam file opens: changes not yet saved asked about first,
        // nothing calculated, the shown result marked as another beam's.
        if (!MaySetInputsAside()) return;
        {
            const QScopedValueRollback<bool> quiet(quiet_, true);
            ShowInput(input);
        }
        SetBeamPath({});
        SetUnsaved(false);
        SetResultsStale(true);
        show();
        raise();
        activateWindow();
    });
    floor->show();
    return floor;
}

void TForm1::AddToFloor() {
    FloorWindow* floor = FloorWindow::Latest();
    if (!floor) floor = OpenFloor();
    floor->AddBeam(ReadForm());
    floor->show();
    floor->raise();
}
