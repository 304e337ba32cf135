/*
 * Holds a clamped integer and reports each change the user makes to it. UpDown's buttons, and
 * ValueField's typing, keys and wheel, all lead to UpDown::enter or UpDown::step, which clamp the
 * value and emit stepped only when it changes. The window answers by computing what to show and
 * calling ValueField::showValue. That stored text is what the field reverts to and what take()
 * compares against, so showValue must be called before the user can type.
 */
#include "widgets/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace harunire {

UpDown::UpDown(const QString& name, int min, int max, int value, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), value_(std::clamp(value, min, max)) {
    setObjectName(name);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setObjectName(name + QStringLiteral("Up"));
    down_->setObjectName(name + QStringLiteral("Down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // The buttons take no focus, so the focus stays in the value field. Auto-repeat turns a held
    // button into repeated clicks, each of them one step.
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFixedSize(18, 11);
        b->setFocusPolicy(Qt::NoFocus);
        box->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

// Emits nothing, unlike enter().
void UpDown::setValue(int value) { value_ = std::clamp(value, min_, max_); }

// For example, with increment 5 at value 98 and maximum 100, enter(103) clamps to 100 and reports
// it. A second step gives 100 again, so nothing is reported.
void UpDown::step(int direction) { enter(value_ + direction * increment_); }

void UpDown::enter(int value) {
    const int next = std::clamp(value, min_, max_);
    // Equal after clamping means no signal, so stepping at a bound stays silent.
    if (next == value_) return;
    value_ = next;
    emit stepped(value_);
}

ValueField::ValueField(const QString& name, UpDown* arrow, Reader read, const QString& range,
                       QWidget* parent)
    : QLineEdit(parent), arrow_(arrow), read_(std::move(read)), range_(range) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(68);
    setToolTip(range_);
    connect(this, &QLineEdit::editingFinished, this, &ValueField::take);
}

void ValueField::showValue(const QString& text) {
    shown_ = text;
    if (text != this->text()) setText(text);
}

// Text unchanged since the last showValue is not read, so leaving the field without typing reports
// nothing.
void ValueField::take() {
    if (text() == shown_) return;
    const std::optional<int> value = read_(text());
    // The reader refuses with nullopt: the field reverts, selects all of its text and shows the
    // refusal as a tip just below it.
    if (!value) {
        refusal_ =
            QStringLiteral("「%1」は入れられません。%2 で入れてください").arg(text(), range_);
        setText(shown_);
        selectAll();
        QToolTip::showText(mapToGlobal(QPoint(0, height())), refusal_, this);
        return;
    }
    refusal_.clear();
    // enter() clamps and emits stepped. The field then shows shown_, which is the new text when
    // the window's handler has already called showValue.
    arrow_->enter(*value);
    // An equal value typed differently ("1000.0") shows as the window shows it.
    setText(shown_);
}

void ValueField::keyPressEvent(QKeyEvent* event) {
    // Up and Down are one step, PageUp and PageDown ten. Every other key edits as usual.
    const int steps = event->key() == Qt::Key_Up         ? 1
                      : event->key() == Qt::Key_Down     ? -1
                      : event->key() == Qt::Key_PageUp   ? 10
                      : event->key() == Qt::Key_PageDown ? -10
                                                         : 0;
    if (steps == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    take();  // a typed value first, so the step starts from it
    const int direction = steps > 0 ? 1 : -1;
    // Steps are taken one at a time. At 95 with maximum 100 and increment 1, PageUp reports 96
    // through 100, then nothing more.
    for (int k = 0; k < std::abs(steps); ++k) arrow_->step(direction);
    event->accept();
}

void ValueField::wheelEvent(QWheelEvent* event) {
    // One notch is 120; touchpads send parts of it.
    wheelAngle_ += event->angleDelta().y();
    // Deltas are added up: touchpad parts of 40, 40 and 40 make one step with 0 left over, and a
    // delta of 240 makes two steps.
    while (std::abs(wheelAngle_) >= 120) {
        arrow_->step(wheelAngle_ > 0 ? 1 : -1);
        wheelAngle_ -= wheelAngle_ > 0 ? 120 : -120;
    }
    // The event is accepted even with no whole notch yet, so it never reaches a scrolling parent.
    event->accept();
}
}  // namespace harunire
