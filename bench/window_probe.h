// Timing of a window program as a whole process, shared by the Karvelo window
// bench and the bare Qt window it is compared with.
//
//   --startup      prints "startup_ms T" once the main window has been shown
//                  and painted for the first time, then ends the process at
//                  once (no teardown). T counts from KARVELO_BENCH_T0 (the
//                  launcher's wall clock in seconds, e.g. bash $EPOCHREALTIME)
//                  when given, else from main().
//   --respond N    once shown, presses the Calculate button N times and prints
//                  the first press and the median of the others, each from
//                  the press to the memo holding the report; then ends.
#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace bench {

inline double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The launcher's clock at exec, or main()'s.
inline double StartSeconds(double mainEntered) {
    const char* t0 = std::getenv("KARVELO_BENCH_T0");
    if (t0 == nullptr || *t0 == '\0') return mainEntered;
    std::string s(t0);
    std::replace(s.begin(), s.end(), ',', '.');  // $EPOCHREALTIME in a comma locale
    return std::strtod(s.c_str(), nullptr);
}

struct Options {
    bool startup = false;
    int presses = 0;
};

inline Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--startup") == 0) o.startup = true;
        if (std::strcmp(argv[i], "--respond") == 0 && i + 1 < argc) o.presses = std::atoi(argv[++i]);
    }
    return o;
}

// Calls `shown` once, right after the first paint of `window` has finished.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> shown) : shown_(std::move(shown)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { shown_(); });
        }
        return false;
    }

private:
    std::function<void()> shown_;
    bool done_ = false;
};

[[noreturn]] inline void EndNow() {
    std::fflush(stdout);
    std::_Exit(0);
}

inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Presses `button` `presses` times, each timed until `memo` holds new text:
// wall clock, and the processor time of the window's thread (the difference
// is waiting, mostly for the report file to reach the disk).
inline void TimePresses(QAbstractButton* button, QPlainTextEdit* memo, int presses) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < presses; ++i) {
        memo->clear();
        QCoreApplication::processEvents();
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuMs();
        button->click();
        const double c1 = ThreadCpuMs();
        const auto t1 = std::chrono::steady_clock::now();
        if (memo->document()->isEmpty()) {
            std::fprintf(stderr, "the memo stayed empty after Calculate\n");
            std::fflush(stderr);
            std::_Exit(1);
        }
        wall.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        cpu.push_back(c1 - c0);
    }
    if (wall.empty()) return;
    std::printf("first_press_ms %.4f\nfirst_press_cpu_ms %.4f\n", wall.front(), cpu.front());
    if (wall.size() > 1) {
        std::printf("press_median_ms %.4f\n", Median({wall.begin() + 1, wall.end()}));
        std::printf("press_cpu_median_ms %.4f\n", Median({cpu.begin() + 1, cpu.end()}));
    }
}

}  // namespace bench
