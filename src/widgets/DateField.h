#pragma once
// A date the user may type or step, shown in the era pattern
// ("令和6年5月17日"): typed as era::parseEntered() reads it (the era pattern,
// "R6.5.17", "2024/5/17" ...) and taken when the field is left or Enter
// pressed; ↑ and ↓ step it a day, PgUp and PgDn a month, the wheel a day
// while the field has the focus. A text that is no date, or a day before
// 明治, is refused in place: the field shows the last date again and a tip
// says what it takes.

#include <QDate>
#include <QLineEdit>

namespace harunire {

class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(const QString& name, QWidget* parent = nullptr);

    // Shows the date the window holds (what the field reverts to).
    void showDate(const QDate& date);
    // The refusal of the last typed text, empty when it was taken.
    QString refusal() const { return refusal_; }

signals:
    // The user typed or stepped a new date.
    void entered(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void take();
    void stepBy(int days, int months);
    QDate shown_;
    QString refusal_;
    int wheelAngle_ = 0;
};

}  // namespace harunire
