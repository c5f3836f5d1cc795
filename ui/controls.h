// Controls placed at fixed pixel positions and sizes, as the Karvelo windows
// lay them out: labels, their small exponents, fields (over the blanks of a
// caption), panels, and the blue input text.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <initializer_list>

namespace kit {

// Sets the geometry and returns the widget, so that creation reads as one line.
template <class W>
W* Place(W* w, int x, int y, int width, int height) {
    w->setGeometry(x, y, width, height);
    return w;
}

// A label sized to its caption; `pixels` 11 gives the small exponent labels.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y,
                  int pixels = 14);

// A small label set just above the line, right after `prefix` of `base`'s
// caption: "N/mm" + "2" reads N/mm², "X10 N/mm" with "4" after "X10" reads ×10⁴.
QLabel* MakeExponent(QWidget* parent, const char* name, const QString& text, QLabel* base,
                     const QString& prefix);

// A single-line field with blue text.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int x, int y,
                    int width);

// A field of `width` centred over the run of blanks in `label`'s caption
// ("b        (mm)": symbol, blanks, unit), on the label's line.
QLineEdit* MakeEditOverBlanks(QWidget* parent, const char* name, const QString& text,
                              QLabel* label, int width);

// A raised panel.
QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int width, int height);

// Input text in blue while enabled; disabled text stays grey.
void PaintInputText(QWidget* w);

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled);
void SetHint(std::initializer_list<QWidget*> widgets, const QString& hint);

}  // namespace kit
