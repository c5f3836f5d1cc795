// A small set of window behaviours that the Karvelo windows rely on and that
// Qt Widgets does not offer as such:
//  - fonts by their Chinese family names, mapped to an installed CJK font;
//  - controls placed at fixed pixel positions and sizes;
//  - a drop-down list with an edit box whose events follow the user, not the
//    program (TComboBox);
//  - a captioned group of radio buttons with one selected index (TRadioGroup);
//  - a form with a default button that Enter presses from a single-line field;
//  - event handlers whose errors end up in a message box while the event loop
//    goes on (Bind).
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <exception>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>


class QButtonGroup;

namespace kit {

inline constexpr const char* kSong = "宋体";  // SimSun
inline constexpr const char* kLiSu = "隶书";  // LiSu
// The size of the system's dialog font (9 points on a 96-dpi screen), for
// the toolkit's own message boxes, tool tips and menus.
inline constexpr int kDialogPixels = 12;

// Tool tips in black on the classic pale yellow of information windows,
// whatever the platform's theme gives: under some themes (Wine's GDI among
// them) the tip text came out light grey on white, too faint to read.
// Contrast ratio of the two: above 19 to 1.
void SetUpToolTips();

// Maps the Chinese family names used by the windows (and their Latin names)
// to the first installed font able to show Chinese, and makes it the
// application's font. Call once after the QApplication exists.
void SetUpFonts();

// Installs Qt's Chinese translations of its own texts (message box buttons,
// context menus); false when they are not installed. Call once after the
// QApplication exists.
bool SetUpToolkitTexts();

QFont Font(const char* family, int pixels);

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

// A drop-down list with an edit box. A user's choice of an entry (popup,
// arrow keys, wheel) raises Click and then Change; typing into the edit box
// raises Change only and leaves no entry selected (currentIndex -1), unless
// the typed text is an entry's (blanks at the ends and full-width forms
// aside: " Ｃ３５" is "C35"), which is then chosen as if picked: Click, then
// Change, the typed text left as typed. Setting the entry or text from
// program code raises neither.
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

// A captioned frame of radio buttons, one per item; ItemIndex is -1 when none
// is chosen. The keyboard reaches the group at its chosen item only.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(QWidget* parent, const char* name, const QString& caption,
                const QStringList& items, int x, int y, int width, int height);
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    void KeepOneTabStop();

    QButtonGroup* buttons_;
};

// Centres a top-level window, frame included, on its screen each time it is
// shown; with `outer` given, also sizes it so that frame and client area
// together measure `outer`. Until the desktop's window manager has framed
// the shown window, a frame of 4 pixels a side and a caption bar of 19 is
// assumed; once the real frame is known, size and place follow it.
void PlaceFramed(QWidget* window, QSize outer = {});

// A window whose default button is pressed by Enter when the control with the
// focus does not use the key itself (single-line fields, lists, check boxes).
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    void SetDefaultButton(QPushButton* button);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* default_ = nullptr;
};

// A modal window (the About window, a message box, a file dialog) that the
// window manager minimises, or one whose owner is minimised while it is up,
// comes back at once: nothing may stay blocked with no window on screen.
// Call once after the QApplication exists.
void KeepModalWindowsOnScreen();

// Shows `error` in a modal message box over `owner` (ui/failure_texts.h).
void ShowError(QWidget* owner, const std::exception& error);

// Runs a handler; an error it raises is shown in a message box and the rest
// of the handler is abandoned, while the event loop goes on.
template <class F>
void Guarded(QWidget* owner, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        ShowError(owner, e);
    }
}

// Binds `signal` of `sender` to the handler method of `form`, through Guarded.
template <class Sender, class Signal, class Owner>
void Bind(Sender* sender, Signal signal, Owner* form, void (Owner::*handler)()) {
    QObject::connect(sender, signal, form, [form, handler] { Guarded(form, [&] { (form->*handler)(); }); });
}

// A path the file functions of the core take, whatever the system's encoding.
inline std::filesystem::path FsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace kit
