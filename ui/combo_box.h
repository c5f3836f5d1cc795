// A drop-down list with an edit box whose events follow the user, not the
// program.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace kit {

// A user's choice of an entry (popup, arrow keys, wheel) raises Click and
// then Change; typing into the edit box raises Change only and leaves no
// entry selected (currentIndex -1), unless the typed text is an entry's
// (blanks at the ends and full-width forms aside: " Ｃ３５" is "C35"), which
// is then chosen as if picked: Click, then Change, the typed text left as
// typed. Setting the entry or text from program code raises neither.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    TComboBox(QWidget* parent, const char* name, const QStringList& items, int x, int y,
              int width);

    // The position of the entry that `text` names, -1 when none.
    int EntryOf(const QString& text) const;

signals:
    void Click();
    void Change();

protected:
    // The wheel changes the entry only while the list has the focus; over a
    // list without it, the wheel is the page's (nothing here scrolls).
    void wheelEvent(QWheelEvent* event) override;

private:
    void UserTyped(const QString& text);
};

}  // namespace kit
