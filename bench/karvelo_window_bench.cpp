// The Karvelo window program (the same start-up as ui/main.cpp: fonts, the
// three windows, the main window shown) with the timing of bench/window_probe.h.
#include <QApplication>

#include "bench/window_probe.h"
#include "ui/basew.h"
#include "ui/form_kit.h"
#include "ui/startup.h"

int main(int argc, char* argv[]) {
    const double mainEntered = bench::WallSeconds();
    const bench::Options options = bench::ParseOptions(argc, argv);

    QApplication app(argc, argv);
    kit::SetUpFonts();
    CreateForms();

    bench::FirstPaint probe(Form1, [&] {
        if (options.startup) {
            std::printf("startup_ms %.3f\n", (bench::WallSeconds() - bench::StartSeconds(mainEntered)) * 1e3);
            std::printf("main_to_shown_ms %.3f\n", (bench::WallSeconds() - mainEntered) * 1e3);
        }
        if (options.presses > 0) bench::TimePresses(Form1->Button1, Form1->Memo1, options.presses);
        if (options.startup || options.presses > 0) bench::EndNow();
    });
    Form1->show();
    const int code = QApplication::exec();
    DestroyForms();
    return code;
}
