// The main window: its tabs, controls and keyboard order as the window's
// description places them, and the marks on texts the calculation will not
// read as typed. Its beam files are in basew_file.cpp, its handlers in
// basew_handlers.cpp, its state as a document in basew_document.cpp.
#include "ui/basew.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyle>

#include "calc/input_catalogue.h"
#include "calc/number_text.h"
#include "materials/selection_lists.h"
#include "ui/basew_parts.h"

karvelo::TBaseRec Base;
TForm1* Form1 = nullptr;

using kit::MakeEdit;
using kit::MakeEditOverBlanks;
using kit::MakeExponent;
using kit::MakeLabel;
using kit::MakePanel;
using kit::Place;
using kit::TComboBox;
using basew::FromUtf8;
using basew::Spec;
using basew::Text;

namespace {

const QSize kOuterSize(546, 397);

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

// A text that the calculation will not take as it reads: `field` tinted and
// `note` added to the tool tip `hint` of `tipped`; with no note, both as they were.
void Mark(QLineEdit* field, QWidget* tipped, const QString& hint, const QString& note) {
    QPalette palette = field->palette();
    const QColor base = note.isEmpty() ? QPalette().color(QPalette::Base) : QColor(255, 220, 200);
    for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, QPalette::Base, base);
    field->setPalette(palette);
    tipped->setToolTip(note.isEmpty() ? hint : hint.isEmpty() ? note : hint + "\n" + note);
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
