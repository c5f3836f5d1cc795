// Karvelo: starts the windows and runs until the main window closes.
#include <QApplication>

#include "report/file_io.h"
#include "ui/font_engine.h"
#include "ui/basew.h"
#include "ui/startup.h"
#include "ui/work_folder.h"

int main(int argc, char* argv[]) {
    karvelo::IgnoreFileSizeSignal();  // a full file-size limit is an io error of the report, not the end
    ChooseWindowPlatform(argc, argv);  // before Qt picks its platform
    QApplication app(argc, argv);
    const StartRequest start = ReadStartArguments(QApplication::arguments());  // before the folder moves
    EnterWorkFolder(start);
    SetUpApplication();
    CreateForms();
    Form1->show();
    OpenStartFile(start);
    const int code = QApplication::exec();  // closing the main window ends the loop
    DestroyForms();
    return code;
}
