// Karvelo: starts the windows and runs until the main window closes.
#include <QApplication>

#include "ui/basew.h"
#include "ui/form_kit.h"
#include "ui/startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kit::SetUpFonts();
    CreateForms();
    Form1->show();
    const int code = QApplication::exec();  // closing the main window ends the loop
    DestroyForms();
    return code;
}
