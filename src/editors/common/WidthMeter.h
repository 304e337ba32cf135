#pragma once
// The width meter of the design and certification editors. Each watched
// field has the number of half-width letters its printed box holds. On
// every change the count label shows the field's printed width
// (HalfWidthCount); when the field gets the focus the limit label shows its
// limit. A field wider than its limit turns pink and the limit label red
// (blue otherwise). Nothing is cut off.

#include <QObject>
#include <QPalette>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace harunire {

class WidthMeter : public QObject {
public:
    WidthMeter(QLabel* count, QLabel* limit, QObject* parent);

    // `limit` is asked at every measurement, so it may follow other choices
    // of the window. `holder` is the control that takes the focus for the
    // field when that is not the field itself (an editable combo box).
    void watch(QLineEdit* edit, std::function<int()> limit, QWidget* holder = nullptr);
    void watch(QLineEdit* edit, int limit, QWidget* holder = nullptr);

    // After the limits changed: colours every field anew, and the labels
    // for the field that has the focus.
    void recheck();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QLineEdit* edit;
        QWidget* holder;  // takes the focus for the field
        std::function<int()> limit;
    };
    const Field* fieldOf(const QObject* o) const;
    bool editing() const;  // one of the fields has the focus
    // Colours the field; returns whether it is too wide.
    bool colour(const Field& f, int count);
    void measure(const Field& f);
    void showLimit(const Field& f);

    QLabel* count_;
    QLabel* limit_;
    std::vector<Field> fields_;
    QPalette normal_;
    bool paletteTaken_ = false;
};

}  // namespace harunire
