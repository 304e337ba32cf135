#include "print-ui/PrintServer.h"

#include <dlfcn.h>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <atomic>
#include <thread>

namespace harunire::printServer {

bool waitFor(std::function<void()> work, int ms) {
    // Shared with the thread, which may outlive the wait.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([done, work = std::move(work)] {
        work();
        done->store(true);
    }).detach();

    QElapsedTimer waited;
    waited.start();
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (gui) QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done->load() || waited.elapsed() >= ms) loop.quit();
    });
    poll.start();
    if (!done->load()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (gui) QGuiApplication::restoreOverrideCursor();
    return done->load();
}

QString name() {
    // CUPS's own answer, once the print support has loaded it: the
    // variable CUPS_SERVER, the client's configuration or the local socket.
    QString server;
    if (void* lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD)) {
        using Server = const char* (*)();
        using Port = int (*)();
        if (const auto fn = reinterpret_cast<Server>(dlsym(lib, "cupsServer")))
            server = QString::fromLocal8Bit(fn());
        // The port is kept apart from the host; 631 goes without saying.
        const auto port = reinterpret_cast<Port>(dlsym(lib, "ippPort"));
        if (port && !server.startsWith(QLatin1Char('/')) && !server.contains(QLatin1Char(':')) &&
            port() != 631)
            server += QStringLiteral(":%1").arg(port());
        dlclose(lib);
    }
    if (server.isEmpty()) server = qEnvironmentVariable("CUPS_SERVER");
    if (server.isEmpty() || server.startsWith(QLatin1Char('/')) ||
        server == QLatin1String("localhost"))
        return QStringLiteral("このコンピュータ");
    return server;
}

QString silenceText() {
    return QStringLiteral("プリントサーバー（%1）が%2秒待っても応答しません。")
        .arg(name())
        .arg(kAnswerMs / 1000);
}

}  // namespace harunire::printServer
