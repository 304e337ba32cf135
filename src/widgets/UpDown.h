#pragma once
// The up-down arrow pair of the calculators: it holds an integer between a
// minimum and a maximum and steps it by its increment. The arrow only
// reports a step; the window decides what it changes and shows the value
// in the arrow's label.

#include <QWidget>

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

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    // The user stepped the arrow: the new value, already clamped.
    void stepped(int value);

private:
    void step(int direction);
    int min_, max_, value_;
    int increment_ = 1;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace harunire
