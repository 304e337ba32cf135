#pragma once
// The button row every dialog shares: at the bottom right, in the order the
// platform puts its buttons (QDialogButtonBox), worded alike everywhere:
// "O K" as the forms have it and "キャンセル".

#include <QDialogButtonBox>
#include <QString>
#include <initializer_list>

class QPushButton;

namespace harunire {

inline const QString kOkCaption = QStringLiteral("O K");
inline const QString kCancelCaption = QStringLiteral("キャンセル");

struct DialogButton {
    QString name;  // object name
    QString caption;
    QDialogButtonBox::ButtonRole role;
};

// A row of `buttons`; each button is found in the row by its object name.
// The row connects nothing: the window connects each button's clicked().
QDialogButtonBox* dialogButtons(QWidget* parent, std::initializer_list<DialogButton> buttons);

// "O K" and "キャンセル" bearing the object names given.
struct OkCancelButtons {
    QDialogButtonBox* row;
    QPushButton* ok;
    QPushButton* cancel;
};
OkCancelButtons okCancelButtons(QWidget* parent, const QString& okName, const QString& cancelName);

}  // namespace harunire
