#pragma once
// Window tests find controls by their object names and work them as the
// user does: a missing control stops the test at once with its name instead
// of a null pointer further on.
#include "widgets/UpDown.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <QtGlobal>
#include <cstdlib>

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

// A mouse click on the button, check box or tool button named `button`.
inline void click(const QWidget& window, const QString& button) {
    QTest::mouseClick(findControl<QAbstractButton>(window, button), Qt::LeftButton);
}

// `times` clicks on one arrow of the up-down control named `arrows`.
inline void step(const QWidget& window, const QString& arrows, bool up, int times = 1) {
    auto* a = findControl<harunire::UpDown>(window, arrows);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(up ? a->upButton() : a->downButton(), Qt::LeftButton);
}

// Clicks the arrows from their value to `value`.
inline void stepTo(const QWidget& window, const QString& arrows, int value) {
    const int diff = value - findControl<harunire::UpDown>(window, arrows)->value();
    step(window, arrows, diff > 0, std::abs(diff));
}

// Chooses the item with text `item` in the list named `list`.
inline void choose(const QWidget& window, const QString& list, const QString& item) {
    auto* c = findControl<QComboBox>(window, list);
    c->setCurrentIndex(c->findText(item));
}
