#include "editors/common/WidthMeter.h"

#include "print/PageSetup.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace harunire {

namespace {

const QColor kOverColor(255, 128, 128);  // pink: the text will not fit its box

}  // namespace

WidthMeter::WidthMeter(QLabel* count, QLabel* limit, QObject* parent)
    : QObject(parent), count_(count), limit_(limit) {}

QString WidthMeter::countText(const Field& f, int count) {
    // The field's name too: the meter serves several fields of the window.
    const QString name = QString::fromUtf8(fieldSource(f.field().member).caption)
                             .remove(QChar(u'\u3000'))
                             .remove(QLatin1Char(' '));
    return QStringLiteral("%1の文字数  =  %2").arg(name).arg(count);
}

void WidthMeter::watch(QLineEdit* edit, FieldOf field, QWidget* holder) {
    if (!paletteTaken_) {
        normal_ = edit->palette();
        paletteTaken_ = true;
    }
    if (!holder) holder = edit;
    fields_.push_back({edit, holder, std::move(field)});
    // Wide enough for every field's name from the start, so the window keeps
    // its size whichever field is measured.
    count_->setMinimumWidth(
        std::max(count_->minimumWidth(),
                 count_->fontMetrics().horizontalAdvance(countText(fields_.back(), 999)) + 4));
    holder->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
        const Field* f = fieldOf(edit);
        if (!f) return;
        // A field filled by the window while another one is being edited
        // leaves the labels to the field being edited.
        if (f->holder->hasFocus() || !editing())
            measure(*f);
        else
            colour(*f, HalfWidthCount(edit->text(), nullptr));
    });
}

void WidthMeter::recheck() {
    for (const Field& f : fields_) {
        if (f.holder->hasFocus())
            showLimit(f);
        else
            colour(f, HalfWidthCount(f.edit->text(), nullptr));
    }
}

bool WidthMeter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (const Field* f = fieldOf(watched)) showLimit(*f);
    return QObject::eventFilter(watched, event);
}

bool WidthMeter::editing() const {
    for (const Field& f : fields_)
        if (f.holder->hasFocus()) return true;
    return false;
}

const WidthMeter::Field* WidthMeter::fieldOf(const QObject* o) const {
    for (const Field& f : fields_)
        if (f.edit == o || f.holder == o) return &f;
    return nullptr;
}

bool WidthMeter::colour(const Field& f, int count) {
    const bool over = count > f.limit();
    QPalette p = normal_;
    if (over) p.setColor(QPalette::Base, kOverColor);
    f.edit->setPalette(p);
    return over;
}

void WidthMeter::measure(const Field& f) {
    const int count = HalfWidthCount(f.edit->text(), nullptr);
    const bool over = colour(f, count);
    count_->setText(countText(f, count));
    QPalette lp = limit_->palette();
    lp.setColor(QPalette::WindowText, over ? QColor(Qt::red) : QColor(Qt::blue));
    limit_->setPalette(lp);
}

void WidthMeter::showLimit(const Field& f) {
    limit_->setText(QStringLiteral("制限 %1 文字(半角)").arg(f.limit()));
    measure(f);
}

}  // namespace harunire
