#include "ui/combo_box.h"

#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

#include "calc/list_entries.h"
#include "ui/controls.h"

namespace kit {

TComboBox::TComboBox(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                     int width)
    : QComboBox(parent) {
    setObjectName(QString::fromUtf8(name));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);  // Enter must not add the typed text as an entry
    setCompleter(nullptr);                 // typed text stays as typed
    // Nor does Enter or leaving the box pick the entry equal to the typed text.
    setDuplicatesEnabled(true);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    setMaxVisibleItems(std::max<int>(1, items.size()));
    addItems(items);
    setCurrentIndex(-1);
    Place(this, x, y, width, 21);
    PaintInputText(this);
    PaintInputText(lineEdit());
    // A list takes the focus from Tab or a click, never from the wheel.
    setFocusPolicy(Qt::StrongFocus);

    // activated: only a user's choice of an entry, never a change from code.
    connect(this, &QComboBox::activated, this, [this] {
        emit Click();
        emit Change();
    });
    // textEdited: only typing, never setText or a choice.
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::UserTyped);
}

int TComboBox::EntryOf(const QString& text) const {
    const QString key = QString::fromStdString(karvelo::EntryKey(text.toStdString()));
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == key) return i;
    return -1;
}

void TComboBox::UserTyped(const QString& text) {
    const int entry = EntryOf(text);
    if (entry != currentIndex()) {
        // Free text leaves no entry selected, an entry's text selects it;
        // QComboBox would replace the edit box's text on the way, so the
        // typed text and the cursor are put back.
        const int cursor = lineEdit()->cursorPosition();
        const QSignalBlocker block(lineEdit());
        setCurrentIndex(entry);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
        if (entry != -1) emit Click();
    }
    emit Change();
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

}  // namespace kit
