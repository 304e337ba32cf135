#include "widgets/UpDown.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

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
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFixedSize(18, 11);
        b->setFocusPolicy(Qt::NoFocus);
        box->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::setValue(int value) { value_ = std::clamp(value, min_, max_); }

void UpDown::step(int direction) {
    const int next = std::clamp(value_ + direction * increment_, min_, max_);
    if (next == value_) return;
    value_ = next;
    emit stepped(value_);
}

}  // namespace harunire
