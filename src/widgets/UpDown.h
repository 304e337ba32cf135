#pragma once
// The up-down arrow pair of the calculators: it holds an integer between a
// minimum and a maximum and steps it by its increment. The arrow only
// reports a step; the window decides what it changes and shows the value
// in the value field beside it, where the user may also type the value.

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;

namespace harunire {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(const QString& name, int min, int max, int value, QWidget* parent = nullptr);

    int value() const { return value_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int increment() const { return increment_; }
    void setIncrement(int step) { increment_ = step; }
    // Shows a value without reporting it (clamped to the range).
    void setValue(int value);

    // A step of `direction` increments, reported like a click.
    void step(int direction);
    // A value the user typed: shown and reported when it differs.
    void enter(int value);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    // The user stepped the arrow: the new value, already clamped.
    void stepped(int value);

private:
    int min_, max_, value_;
    int increment_ = 1;
    QToolButton* up_;
    QToolButton* down_;
};

// The value of an arrow, typed or stepped: the arrow keys and the wheel
// step the arrow (with the window's Shift and Ctrl increments), PgUp and
// PgDn step it ten times; a typed value is taken when the field is left or
// Enter pressed. A value outside the range or between two steps is refused
// in place: the field shows the last value again and a tip says the range.
class ValueField : public QLineEdit {
    Q_OBJECT
public:
    using Reader = std::function<std::optional<int>(const QString&)>;
    ValueField(const QString& name, UpDown* arrow, Reader read, const QString& range,
               QWidget* parent = nullptr);

    // Shows the value the window computed (what the field reverts to).
    void showValue(const QString& text);
    // The refusal of the last typed value, empty when it was taken.
    QString refusal() const { return refusal_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void take();
    UpDown* arrow_;
    Reader read_;
    QString range_, shown_, refusal_;
    int wheelAngle_ = 0;
};

}  // namespace harunire
