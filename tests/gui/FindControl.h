#pragma once
// Window tests find controls by their object names; a missing one stops the
// test at once with its name instead of a null pointer further on.
#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename T>
T* findControl(const QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}
