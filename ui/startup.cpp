#include "ui/startup.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "ui/print_window.h"
#include "ui/about_window.h"
#include "ui/basew.h"
#include "ui/form_kit.h"
#include "ui/shipped_fonts.h"
#include "tools/message_language.h"

void SetUpApplication() {
    LoadShippedFonts();  // before the faces are chosen: they may be among them
    kit::SetUpFonts();
    kit::SetUpToolTips();
    kit::SetUpToolkitTexts();  // without them, the buttons keep Qt's English texts
    // The window speaks Chinese whatever the user's language: so do the notes
    // of karvelo-calc's readers that the floor window shows.
    karvelo::cli::SetMessageLanguage(karvelo::Language::Chinese);
    kit::KeepModalWindowsOnScreen();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 256})
        icon.addFile(QStringLiteral(":/icons/karvelo-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

void CreateForms() {
    Form1 = new TForm1;
    Form7 = new TForm7;
    Form8 = new TForm8;
}

void DestroyForms() {
    delete Form8;
    Form8 = nullptr;
    delete Form7;
    Form7 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

void OpenStartFile(const StartRequest& start) {
    if (start.file.isEmpty()) return;
    QTimer::singleShot(0, Form1, [path = start.file] { Form1->OpenBeam(path); });
}
