/*
 * Builds the given-design dialog from the kGivenDesignInputs catalogue, with one line edit per
 * std::string member of TBaseInput, and reads the edits back by the same index. GivenCheckText
 * checks that design on the completed record and formats the answer for the memo.
 * TForm1::CheckGivenDesign ties these together: it reads the form, shows the dialog, stores a
 * changed design, then switches to the result tab and runs the calculation.
 */
#include "ui/check_design_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "book/number_format.h"
#include "book/summary.h"
#include "calc/given_design.h"
#include "calc/input_catalogue.h"
#include "materials/selection_lists.h"
#include "ui/basew.h"

namespace {

// Passes the length explicitly, since a string_view need not be null-terminated.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

CheckDesignDialog::CheckDesignDialog(QWidget* parent, const karvelo::TBaseInput& input) : QDialog(parent) {
    setObjectName("CheckDesignDialog");
    setWindowTitle(QStringLiteral("验算给定方案"));
    auto* form = new QFormLayout;
    for (const karvelo::InputSpec& spec : karvelo::kGivenDesignInputs) {
        // std::get throws std::bad_variant_access if a spec's member is not a std::string member
        // pointer.
        auto* field = new QLineEdit(FromUtf8(input.*std::get<std::string karvelo::TBaseInput::*>(spec.member)), this);
        field->setObjectName(FromUtf8(spec.name));
        field->setToolTip(FromUtf8(spec.caption));
        form->addRow(FromUtf8(spec.caption) + " " + FromUtf8(spec.symbol) + " (" + FromUtf8(spec.unit) + ")", field);
        fields.push_back(field);
    }
    // A null result, a choice WrapFormAt does not know, is shown as 未选.
    const karvelo::WrapForm* wrap = karvelo::WrapFormAt(input.RadioGroup1);
    wrapForm = new QLabel(wrap ? FromUtf8(wrap->shown) : QStringLiteral("未选"), this);
    wrapForm->setObjectName("wrapFormLabel");
    form->addRow(QStringLiteral("抗剪条带粘贴形式（选项页）"), wrapForm);
    auto* note = new QLabel(QStringLiteral("条带层数空着即无抗剪条带；各栏都空着即不验算给定方案，只按输入设计。"), this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(QStringLiteral("验算"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName("okButton");
    clearButton = buttons->addButton(QStringLiteral("清除"), QDialogButtonBox::ResetRole);
    clearButton->setObjectName("clearButton");
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Clearing only empties the fields and leaves the dialog open. Accepting afterwards writes
    // empty texts, which the note calls no given design.
    connect(clearButton, &QPushButton::clicked, this, [this] {
        for (QLineEdit* field : fields) field->clear();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

// Relies on fields being in catalogue order, as the constructor pushed them. Each value is trimmed
// at both ends.
karvelo::TBaseInput CheckDesignDialog::Read(karvelo::TBaseInput input) const {
    for (std::size_t i = 0; i < karvelo::kGivenDesignInputs.size(); ++i)
        input.*std::get<std::string karvelo::TBaseInput::*>(karvelo::kGivenDesignInputs[i].member) =
            fields[i]->text().trimmed().toStdString();
    return input;
}

QString GivenCheckText(const karvelo::TBaseRec& Base, double h0, const karvelo::TBaseInput& input) {
    using karvelo::book::Sig;
    const std::optional<karvelo::GivenCheck> given = karvelo::CheckGivenDesign(Base, h0, input);
    // No given design gives an empty text, so nothing is appended to the memo.
    if (!given) return {};
    // One line for the sheet and one for the strips: the memo does not wrap.
    std::string design = karvelo::book::DesignText(given->design);
    // The full-width semicolon takes three bytes in UTF-8, so replace(strips, 3, ...) swaps
    // exactly that character for a line break. Only the first one is replaced.
    if (const auto strips = design.find("；"); strips != std::string::npos) design.replace(strips, 3, "\n");
    std::string text = "给定方案验算：" + design + "\n";
    // Without a check result, only the design and the verdict are written.
    if (const auto& k = given->check) {
        const int digits = karvelo::book::kBookDigits;
        text += "Mu = " + Sig(k->Mu, digits) + " kN·m，M / Mu = " + Sig(k->MRatio, digits) + "\n";
        if (k->satisfied) text += "Ld = " + Sig(k->Ld, digits) + " mm\n";
        if (given->design.stripLayers > 0)
            text += "Wscf = " + Sig(k->Wscf, digits) + "，Vbcf = " + Sig(k->Vbcf, digits) + " kN，";
        text += "V / (Vbrc + Vbcf) = " + Sig(k->VRatio, digits) + "\n";
    }
    text += "结论：" + karvelo::GivenVerdict(*given);
    return QString::fromStdString(text);
}

// --- the main window's entry -------------------------------------------------

void TForm1::CheckGivenDesign() {
    const karvelo::TBaseInput shown = ReadForm();
    CheckDesignDialog dialog(this, shown);
    // askGivenDesign, when set, replaces the modal exec.
    const bool check = askGivenDesign ? askGivenDesign(dialog) : dialog.exec() == QDialog::Accepted;
    if (!check) return;
    const karvelo::TBaseInput read = dialog.Read(shown);
    // Only a changed design is copied into givenDesign_ and marks the input changed. An unchanged
    // one still switches tabs and recalculates.
    if (!(read == shown)) {
        karvelo::CopyGivenDesign(read, givenDesign_);
        InputChanged();
    }
    PageControl1->setCurrentWidget(TabSheet2);
    Button1Click();
}
