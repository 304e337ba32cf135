/*
 * Implements the date field. showDate records the date the window holds and shows it in the era
 * form. take reads the typed text when editing ends: it either adopts the date or restores the
 * shown one with a tip. stepBy moves the date by days or months from the keys and the wheel.
 * entered is emitted after typing only when the date differs from the shown one, but on every step
 * whose result is within the era range.
 */
#include "widgets/DateField.h"

#include "station-data/EraDate.h"

#include <QKeyEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <cstdlib>

namespace harunire {

namespace {
const QString kAccepted =
    QStringLiteral("「令和6年5月17日」「R6.5.17」「2024/5/17」のように入れてください");
}

DateField::DateField(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setToolTip(QStringLiteral("%1。↑↓で1日、PageUp／PageDownで1か月ずつ動きます").arg(kAccepted));
    connect(this, &QLineEdit::editingFinished, this, &DateField::take);
}

void DateField::showDate(const QDate& date) {
    shown_ = date;
    const QString text = era::format(date);
    if (text != this->text()) setText(text);
}

void DateField::take() {
    // Text that still matches the shown date is not parsed again, so leaving the field without
    // typing emits nothing.
    if (text() == era::format(shown_)) return;
    const std::optional<QDate> date = era::parseEntered(text());
    if (!date) {
        refusal_ = QStringLiteral("「%1」は日付として入れられません。%2（明治元年以後）")
                       .arg(text(), kAccepted);
        setText(era::format(shown_));
        selectAll();
        QToolTip::showText(mapToGlobal(QPoint(0, height())), refusal_, this);
        return;
    }
    refusal_.clear();
    const bool changed = *date != shown_;
    showDate(*date);
    if (changed) emit entered(*date);
}

void DateField::stepBy(int days, int months) {
    take();  // a typed date first, so the step starts from it
    // The months are applied first, then the days.
    const QDate next = era::step(era::step(shown_, era::Unit::Month, months), era::Unit::Day, days);
    if (!era::covers(next)) return;
    showDate(next);
    emit entered(next);
}

void DateField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up: stepBy(1, 0); break;
    case Qt::Key_Down: stepBy(-1, 0); break;
    case Qt::Key_PageUp: stepBy(0, 1); break;
    case Qt::Key_PageDown: stepBy(0, -1); break;
    default: QLineEdit::keyPressEvent(event); return;
    }
    event->accept();
}

void DateField::wheelEvent(QWheelEvent* event) {
    // One notch is 120; touchpads send parts of it.
    wheelAngle_ += event->angleDelta().y();
    while (std::abs(wheelAngle_) >= 120) {
        stepBy(wheelAngle_ > 0 ? 1 : -1, 0);
        // An accumulated 360 gives three one-day steps; any remainder under 120 waits for later
        // events.
        wheelAngle_ -= wheelAngle_ > 0 ? 120 : -120;
    }
    event->accept();
}

}  // namespace harunire
