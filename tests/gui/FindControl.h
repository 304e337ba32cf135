#pragma once
// Window tests find controls by their object names; a missing one stops the
// test at once with its name instead of a null pointer further on.
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename T>
T* findControl(const QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

// The text a value shows, in a label or in a field the user may type into.
inline QString shownText(const QObject& window, const QString& name) {
    QObject* found = findControl<QObject>(window, name);
    if (auto* label = qobject_cast<QLabel*>(found)) return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(found)) return field->text();
    qFatal("%s shows no text", qPrintable(name));
}
