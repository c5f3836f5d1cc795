// "验算给定方案…" (the memo's context menu): the engineer's own sheet and
// shear strips, typed into one field per input of the given design
// (kGivenDesignInputs, each named after its input), checked on the beam in
// the main window. The answer is appended to the memo under the report; the
// design stays with the beam: saved in its file and carried into its book.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <vector>

#include "calc/base_rec.h"
#include "calc/input_catalogue.h"

class CheckDesignDialog : public QDialog {
    Q_OBJECT
public:
    // The strips take the wrap form chosen on the options tab (RadioGroup1).
    CheckDesignDialog(QWidget* parent, const karvelo::TBaseInput& input);

    // `input` with the given design as the fields hold it.
    karvelo::TBaseInput Read(karvelo::TBaseInput input) const;

    std::vector<QLineEdit*> fields;  // in the catalogue's order
    QLabel* wrapForm;                // the strips' wrap form, as chosen
    QPushButton* clearButton;        // "清除": no given design, design alone
    QPushButton* okButton;           // "验算"
};

// The answer the memo shows under the report for the given design of `input`,
// checked on `Base` as the completed calculation left it (h0 its own): the
// design, Mu and M / Mu, the anchorage, the strips and the verdict. Empty
// without a given design.
QString GivenCheckText(const karvelo::TBaseRec& Base, double h0, const karvelo::TBaseInput& input);
