// A bare Qt Widgets window of the main window's size, built like Karvelo, to
// compare start-up time and memory with. With --label it shows one line of
// text, which makes Qt load the font database as any window with text does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/window_probe.h"

int main(int argc, char* argv[]) {
    const double mainEntered = bench::WallSeconds();
    const bench::Options options = bench::ParseOptions(argc, argv);
    bool label = false;
    for (int i = 1; i < argc; ++i) label = label || QByteArray(argv[i]) == "--label";

    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(538, 370);
    if (label) (new QLabel("Bare window 窗口", &window))->move(12, 12);

    bench::FirstPaint probe(&window, [&] {
        if (options.startup) {
            std::printf("startup_ms %.3f\n", (bench::WallSeconds() - bench::StartSeconds(mainEntered)) * 1e3);
            std::printf("main_to_shown_ms %.3f\n", (bench::WallSeconds() - mainEntered) * 1e3);
            bench::EndNow();
        }
    });
    window.show();
    return QApplication::exec();
}
