/*
 * Creates the fixed-position widgets of the Karvelo windows. Each helper makes a widget under
 * `parent`, names it for lookup, places it by pixel coordinates and returns it. MakeExponent and
 * MakeEditOverBlanks place their widget from another label's caption and font metrics, so that
 * label must already carry its final text and font.
 */
#include "ui/controls.h"

#include <QFontMetrics>

#include <algorithm>

#include "ui/look.h"

namespace kit {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y,
                  int pixels) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromUtf8(name));
    // 14 keeps the inherited font; any other size sets Font(kSong, pixels).
    if (pixels != 14) label->setFont(Font(kSong, pixels));
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* MakeExponent(QWidget* parent, const char* name, const QString& text, QLabel* base,
                     const QString& prefix) {
    // The exponent starts where `prefix` ends in the base label's font and sits 4 pixels higher.
    const int x = base->x() + QFontMetrics(base->font()).horizontalAdvance(prefix);
    return MakeLabel(parent, name, text, x, base->y() - 4, 11);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int x, int y,
                    int width) {
    auto* edit = Place(new QLineEdit(text, parent), x, y, width, 21);
    edit->setObjectName(QString::fromUtf8(name));
    // Cursor at 0, so a text longer than the field shows its start.
    edit->setCursorPosition(0);
    PaintInputText(edit);
    return edit;
}

QLineEdit* MakeEditOverBlanks(QWidget* parent, const char* name, const QString& text,
                              QLabel* label, int width) {
    const QString caption = label->text();
    const int first = caption.indexOf(QLatin1Char(' '));
    // Example: in "b        (mm)", first is the blank after b and last is the blank before "(".
    // from and to are the pixel widths up to them, and the field is centred in that gap.
    int last = first;
    while (last >= 0 && last + 1 < caption.size() && caption[last + 1] == QLatin1Char(' ')) ++last;
    const QFontMetrics metrics(label->font());
    const int from = metrics.horizontalAdvance(caption.left(first));
    const int to = metrics.horizontalAdvance(caption.left(last + 1));
    // A field wider than the gap makes the half difference negative; max keeps it 1 pixel past the
    // symbol.
    const int left = from + std::max(1, (to - from - width) / 2);  // the symbol stays visible
    return MakeEdit(parent, name, text, label->x() + left, label->y() - 4, width);
}

QFrame* MakePanel(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* panel = Place(new QFrame(parent), x, y, width, height);
    panel->setObjectName(QString::fromUtf8(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

void PaintInputText(QWidget* w) {
    QPalette palette = w->palette();
    // Only Active and Inactive turn blue, so the Disabled group keeps the style's grey.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text, Qt::blue);
    w->setPalette(palette);
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* w : widgets) w->setEnabled(enabled);
}

void SetHint(std::initializer_list<QWidget*> widgets, const QString& hint) {
    for (QWidget* w : widgets) w->setToolTip(hint);
}

}  // namespace kit
