// The program's start to its first window, phase by phase: the libraries
// loaded before main(), Qt and the window system, the program's set-up
// (icon, translations, font substitutions), the main window built (with the
// first use of the fonts), the start-up proper (settings, data tables,
// destinations, the last station file) and the first paint. It starts the
// program as src/app/main.cpp does and ends once the main window has been
// painted. Prints the wall-clock and processor milliseconds of each phase
// and the total, then what each of the start-up's reads takes again, warm.
//   bench_startup                      the user's settings
//   HOME=$(mktemp -d) bench_startup    fresh settings: a first start
#include "print/PageSetup.h"
#include "shell/ProgramStart.h"
#include "shell/frmMain.h"
#include "station-data/AppState.h"
#include "station-data/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <time.h>
#include <unistd.h>
#include <cstdio>
#include <functional>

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

// The processor time of the process so far, in milliseconds: steadier than
// the wall clock on a busy machine.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Prints each phase as it ends: wall and processor milliseconds.
class Phases {
public:
    explicit Phases(double sinceStart) : origin_(sinceStart), wall_(sinceStart), cpu_(cpuMs()) {
        timer_.start();
        std::printf("%-40s %9s %9s\n", "phase", "wall ms", "cpu ms");
        std::printf("%-40s %9.1f %9.1f\n", "libraries (exec to main)", wall_, cpu_);
    }
    void mark(const char* what) {
        const double wall = origin_ + double(timer_.nsecsElapsed()) / 1e6, cpu = cpuMs();
        std::printf("%-40s %9.1f %9.1f\n", what, wall - wall_, cpu - cpu_);
        wall_ = wall;
        cpu_ = cpu;
    }
    void total() const {
        std::printf("%-40s %9.1f %9.1f\n", "total to the first window", wall_, cpu_);
    }

private:
    QElapsedTimer timer_;
    double origin_, wall_, cpu_;
};

// Milliseconds `work` takes, the fastest of a few runs.
double fastest(const std::function<void()>& work) {
    double best = 1e9;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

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
    Phases phases(sinceStart());

    QApplication app(argc, argv);
    phases.mark("Qt and the window system");
    harunire::setUpApplication();
    phases.mark("icon, translations, font names");

    harunire::AppState state;
    state.configDir = harunire::AppState::standardConfigDir();
    state.userDataDir = harunire::AppState::standardUserDataDir();
    harunire::frmMain w(state);
    harunire::setHalfWidthCountDevice([&w] { return w.printer().measureDevice(); });
    phases.mark("main window built");
    w.startUp();
    phases.mark("start-up (settings, tables, last file)");

    FirstPaint painted([&] {
        phases.mark("first paint");
        phases.total();
        app.quit();
    });
    w.installEventFilter(&painted);
    w.show();
    app.exec();

    // The start-up's reads, each again on its own (warm).
    harunire::Settings settings;
    std::printf("\nthe start-up's reads, warm\n%-40s %9.2f\n", "  settings file",
                fastest([&] { harunire::SettingsRead(state.settingsPath(), settings); }));
    std::printf("%-40s %9.2f\n", "  rules (fees, forms)", fastest([&] { state.loadRules(); }));
    std::printf("%-40s %9.2f\n", "  destinations", fastest([&] { state.SouTsuRead(); }));
    if (!state.MenkyoData.isEmpty())
        std::printf("%-40s %9.2f\n", "  last station file", fastest([&] {
                        harunire::AppState copy = state;
                        copy.DataRead(state.MenkyoData);
                    }));
    return 0;
}
