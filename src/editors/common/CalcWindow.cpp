/*
 * Builds the shared frame of the two calculator dialogs: a tab bar that drives a stacked widget of
 * two panels, wrapped so it can scroll, above an O K/cancel row. Only cancel is wired here, to
 * reject. The file also supplies sunken value labels and the cover tab's date, call sign and name
 * lines. ModifierWatch is an event filter that reports Shift and Ctrl presses from the window and
 * its children.
 */
#include "editors/common/CalcWindow.h"

#include "station-data/AppState.h"
#include "station-data/EraDate.h"
#include "widgets/DialogButtons.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace harunire {

CalcWindowFrame buildCalcWindowFrame(QDialog& dialog, const QString& tab1, const QString& tab2) {
    CalcWindowFrame f;
    centreOnOwner(&dialog);
    auto* top = new QVBoxLayout(&dialog);
    f.tabs = new QTabBar(&dialog);
    f.tabs->setObjectName(QStringLiteral("TabStrip1"));
    f.tabs->addTab(tab1);
    f.tabs->addTab(tab2);
    top->addWidget(f.tabs);
    // The panels share one place as large as the largest, so the window
    // keeps one size whichever tab is chosen.
    auto* stack = new QStackedWidget(&dialog);
    for (int k = 0; k < 2; ++k) {
        f.panels[k] = new QWidget(stack);
        f.panels[k]->setObjectName(QStringLiteral("Picture1(%1)").arg(k));
        stack->addWidget(f.panels[k]);
    }
    // On a screen smaller than the panels they scroll; the tabs and the
    // buttons stay in view.
    top->addWidget(scrollOnSmallScreens(&dialog, stack));
    // Tab index equals stack index because the panels are added in tab order, so tab 0 shows panel
    // 0.
    QObject::connect(f.tabs, &QTabBar::currentChanged, stack, &QStackedWidget::setCurrentIndex);

    const OkCancelButtons row =
        okCancelButtons(&dialog, QStringLiteral("cmdOK"), QStringLiteral("cmdCancel"));
    // O K is returned unconnected, so each window decides what confirming does; only cancel is
    // tied to reject below.
    f.ok = row.ok;
    f.cancel = row.cancel;
    top->addWidget(row.row);
    QObject::connect(f.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    applyKeyRule(&dialog, f.cancel);
    return f;
}

QLabel* valueLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(68);
    // As tall as the value fields beside it, so no row squeezes its frame.
    l->setMinimumHeight(QLineEdit().sizeHint().height());
    l->setAutoFillBackground(true);
    return l;
}

QStringList coverTabLines(const AppState& state) {
    const StationRecord& rec = state.record;
    // The blank placeholder stays when printing the date is off or the application date is
    // invalid.
    QString date = QStringLiteral("令和　　　年　　　月　　　日");
    if (isSet(rec.ShinseiDayPrint) && state.ApplicationDate.isValid()) {
        const era::EraYear ey = era::eraOf(state.ApplicationDate);
        // One-digit numbers are preceded by a blank.
        const auto two = [](int n) { return (QStringLiteral(" ") + QString::number(n)).right(2); };
        date = ey.name + QStringLiteral("  ") + two(ey.year) + QStringLiteral("　年　") +
               two(state.ApplicationDate.month()) + QStringLiteral("　月　") +
               two(state.ApplicationDate.day()) + QStringLiteral("　日");
    }
    return {date, QStringLiteral("アマチュア無線局   ") + rec.ShinseiCallSign,
            QStringLiteral("氏　　　名　　　   ") + rec.ShinseiName};
}

ModifierWatch::ModifierWatch(QWidget* window, Handler handler)
    : QObject(window), handler_(std::move(handler)) {
    window->installEventFilter(this);
    // Key events go to the focused child, not the window, so every child existing now gets the
    // filter too.
    for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(this);
}

bool ModifierWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat is skipped, so holding Shift reports one press and one release rather than a
        // stream of presses.
        if (!key->isAutoRepeat() && (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control))
            handler_(key->key(), event->type() == QEvent::KeyPress);
    }
    // The base filter returns false, so the event is never consumed and controls still get their
    // keys.
    return QObject::eventFilter(watched, event);
}

}  // namespace harunire
