// The program's cold start to its first window, step by step: the libraries
// loaded before main(), Qt and the window system, the program's set-up
// (icon, translations, fonts), the main window built, each file the start
// reads (settings, rules, destinations, the last station file), the rest of
// the start-up (window place, date, menus) and the first paint. It starts
// the program as src/app/main.cpp does, ends once the main window has been
// painted and leaves without closing it, so that the user's settings are
// not written. Prints the wall-clock and processor milliseconds of each step
// and the total, and the milliseconds of the wall time spent waiting for a
// processor that other programs held; the processor figures are the
// steadier on a busy machine, and the wall less the waiting comes near what
// an idle machine shows. Run it several times, half a second apart (a run
// started at once waits for the X server to finish with the last one), and
// quote medians.
//   bench_startup                      the user's settings
//   HOME=$(mktemp -d) bench_startup    fresh settings: a first start
//   bench_startup --shot FIRST.png     also saves the window as the screen
//                                      showed it at the first paint
//
// Medians of 25 runs on two shared cores, Xvfb and a session bus, the runs
// given priority over the other work on the machine (near an idle machine):
//                                                wall ms   cpu ms
//   libraries (exec to main)                          43       36
//   Qt and the window system                          29       24
//   program set-up (icon, translations, fonts)        10        9
//   main window built                                 17       15
//   settings, rules and destinations files             1.3      1.3
//   rest of the start-up (place, date, menus)          1.3      1.3
//   first paint                                       12        8
//   total to the first window                        116       96
// (before the fonts were named as installed, the image decoders left
// unloaded and the code page built by the compiler: 121 and 101). Under the
// machine's usual load the same start took 0.3 to 0.8 s, most of it waiting
// for a processor.
#include "print/PageSetup.h"
#include "shell/ProgramStart.h"
#include "shell/frmMain.h"
#include "station-data/AppState.h"
#include "station-data/StartTrace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <time.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Milliseconds since the process started, by the kernel's account (10 ms
// steps at best for the start itself).
double sinceStart() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    // Field 22, the start time in clock ticks since boot, after the name in ().
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double started = fields.value(19).toDouble() * 1000.0 / double(sysconf(_SC_CLK_TCK));
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - started;
}

// The processor time of the process so far, in milliseconds.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Milliseconds the main thread has waited so far, ready to run, for a
// processor that others held: the part of the wall time that an idle
// machine would not have (the kernel's scheduler statistics; 0 where it
// keeps none).
double queuedMs() {
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    return stat.readAll().split(' ').value(1).toDouble() / 1e6;
}

struct Cost {
    double wall = 0, cpu = 0, queued = 0;
    Cost operator-(const Cost& o) const { return {wall - o.wall, cpu - o.cpu, queued - o.queued}; }
    Cost& operator+=(const Cost& o) {
        wall += o.wall;
        cpu += o.cpu;
        queued += o.queued;
        return *this;
    }
};

// The steps in the order they first ended, each with its own cost: a step
// inside another (the rules read while the last file is opened) counts for
// itself only, and the phases marked by the benchmark leave out the
// program's steps that ran within them.
class Steps {
public:
    explicit Steps(double sinceStart) : origin_(sinceStart) {
        timer_.start();
        add("libraries (exec to main)", {sinceStart, cpuMs(), queuedMs()});
        lastMark_ = now();
    }

    Cost now() const {
        return {origin_ + double(timer_.nsecsElapsed()) / 1e6, cpuMs(), queuedMs()};
    }

    // A phase of the benchmark's own, from the last mark to now.
    void mark(const char* what) {
        const Cost at = now();
        add(what, at - lastMark_ - inside_);
        lastMark_ = at;
        inside_ = {};
    }

    // The program's steps (startTrace).
    void step(const char* name, bool begins) {
        const Cost at = now();
        if (begins) {
            open_.push_back({name, at, {}});
            return;
        }
        if (open_.empty() || std::strcmp(open_.back().name, name) != 0) return;
        const Open o = open_.back();
        open_.pop_back();
        const Cost whole = at - o.start;
        add(name, whole - o.children);
        (open_.empty() ? inside_ : open_.back().children) += whole;
    }

    void print() const {
        std::printf("%-44s %9s %9s %9s\n", "step", "wall ms", "cpu ms", "queued ms");
        Cost total;
        for (const Line& l : lines_) {
            std::printf("%-44s %9.1f %9.1f %9.1f\n", l.name, l.cost.wall, l.cost.cpu,
                        l.cost.queued);
            total += l.cost;
        }
        std::printf("%-44s %9.1f %9.1f %9.1f\n", "total to the first window", total.wall, total.cpu,
                    total.queued);
    }

private:
    struct Line {
        const char* name;
        Cost cost;
    };
    struct Open {
        const char* name;
        Cost start, children;
    };
    void add(const char* name, Cost c) {
        for (Line& l : lines_)
            if (std::strcmp(l.name, name) == 0) {
                l.cost += c;
                return;
            }
        lines_.push_back({name, c});
    }

    QElapsedTimer timer_;
    double origin_;
    Cost lastMark_, inside_;
    std::vector<Open> open_;
    std::vector<Line> lines_;
};

Steps* steps = nullptr;

// Ends the run once the window's first paint has reached the screen.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> done) : done_(std::move(done)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After this paint and its flush: back in the event loop.
            QTimer::singleShot(0, this, [this] { done_(); });
        }
        return false;
    }

private:
    std::function<void()> done_;
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    Steps all(sinceStart());
    const QString shot =
        argc == 3 && QByteArray(argv[1]) == "--shot" ? QString::fromLocal8Bit(argv[2]) : QString();
    steps = &all;
    harunire::startTrace::listen([](const char* step, bool begins) { steps->step(step, begins); });

    QApplication app(argc, argv);
    all.mark("Qt and the window system");
    harunire::setUpApplication();
    all.mark("program set-up (icon, translations, fonts)");

    harunire::AppState state;
    state.configDir = harunire::AppState::standardConfigDir();
    state.userDataDir = harunire::AppState::standardUserDataDir();
    harunire::frmMain w(state);
    harunire::setHalfWidthCountDevice([&w] { return w.printer().measureDevice(); });
    all.mark("main window built");
    w.startUp();
    all.mark("rest of the start-up (place, date, menus)");

    FirstPaint painted([&] {
        all.mark("first paint");
        all.print();
        std::fflush(stdout);
        // What reached the screen, not the window painted again.
        if (!shot.isEmpty()) w.screen()->grabWindow(w.winId()).save(shot, "PNG");
        // Not closed: closing writes the window's place into the settings.
        std::_Exit(0);
    });
    w.installEventFilter(&painted);
    w.show();
    return app.exec();
}
