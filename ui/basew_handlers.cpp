// The main window's handlers: the width hint, the material values shown for
// a chosen grade, the list handlers, reading the form, 计  算 and the other
// buttons, and the floor window (梁表) reached from the main window.
#include "ui/basew.h"

#include <QMessageBox>
#include <QScopedValueRollback>

#include "calc/given_design.h"
#include "calc/input_catalogue.h"
#include "calc/lookups.h"
#include "calc/number_text.h"
#include "calc/review_checks.h"
#include "materials/selection_lists.h"
#include "report/report.h"
#include "report/run_calculation.h"
#include "ui/about_window.h"
#include "ui/basew_parts.h"
#include "ui/check_design_dialog.h"
#include "ui/failure_texts.h"
#include "ui/floor_window.h"

using basew::FromUtf8;
using basew::Spec;
using basew::Text;
using kit::TComboBox;

namespace {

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

}  // namespace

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
