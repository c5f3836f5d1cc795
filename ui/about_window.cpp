/*
 * Builds the fixed-size About dialog by hand: a sunken frame, three labels with the name, version
 * and licence, and an OK button that accepts the dialog. The window does not keep the application
 * running, and Esc presses OK, so every way of closing it from the keyboard ends the dialog as
 * accepted rather than rejected.
 */
#include "ui/about_window.h"

#include <QKeyEvent>

#include "ui/form_kit.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("Form8");
    setWindowTitle("关于");
    setFont(kit::Font(kit::kSong, 14));
    setFixedSize(299, 214);
    // Closing this window never ends the application, even when it is the last one shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    kit::PlaceFramed(this);

    Bevel1 = kit::Place(new QFrame(this), 8, 8, 283, 163);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);  // engraved line

    Label1 = kit::MakeLabel(this, "Label1", "Karvelo", 60, 19);
    Label1->setFont(kit::Font(kit::kLiSu, 21));
    // After the larger font is set, the label is resized to fit its text.
    Label1->adjustSize();
    Label2 = kit::MakeLabel(this, "Label2", QStringLiteral("版本 ") + QStringLiteral(KARVELO_VERSION), 60, 70);
    Label3 = kit::MakeLabel(this, "Label3", QStringLiteral("许可证：GPL-3.0-or-later"), 60, 100);

    Button1 = kit::Place(new QPushButton("确   定", this), 114, 178, 75, 25);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);  // modal result OK
}

void TForm8::keyPressEvent(QKeyEvent* event) {
    // OK is also the cancel button: Esc presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Button1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
