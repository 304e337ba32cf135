#pragma once
// The width meter of the design and certification editors. Each watched
// entry is measured against its printed field (PrintedFields.h), whose row
// gives the number of half-width letters the editor takes. On every change
// the count label names the entry and shows its printed width
// (HalfWidthCount); when the entry gets the focus the limit label shows its
// limit. An entry wider than
// its limit turns pink and the limit label red (blue otherwise). Nothing is
// cut off.

#include "documents/PrintedFields.h"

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

    // `field` is asked at every measurement, so it may follow other choices
    // of the window (the document the entry will print on). `holder` is the
    // control that takes the focus for the entry when that is not the entry
    // itself (an editable combo box).
    using FieldOf = std::function<const PrintedField&()>;
    void watch(QLineEdit* edit, FieldOf field, QWidget* holder = nullptr);

    // After the limits changed: colours every field anew, and the labels
    // for the field that has the focus.
    void recheck();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QLineEdit* edit;
        QWidget* holder;  // takes the focus for the field
        FieldOf field;
        int limit() const { return field().editorLimit; }
    };
    static QString countText(const Field& f, int count);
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
