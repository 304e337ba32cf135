/*
 * Builds dialog button rows. dialogButtons adds one push button for each entry, with its caption,
 * role and object name. okCancelButtons uses it to make the O K and キャンセル pair, then finds both
 * buttons again by the names it just gave them.
 */
#include "widgets/DialogButtons.h"

#include <QPushButton>

namespace harunire {

QDialogButtonBox* dialogButtons(QWidget* parent, std::initializer_list<DialogButton> buttons) {
    auto* row = new QDialogButtonBox(parent);
    row->setObjectName(QStringLiteral("ButtonRow"));
    for (const DialogButton& b : buttons) {
        QPushButton* button = row->addButton(b.caption, b.role);
        button->setObjectName(b.name);
    }
    return row;
}

OkCancelButtons okCancelButtons(QWidget* parent, const QString& okName, const QString& cancelName) {
    QDialogButtonBox* row =
        dialogButtons(parent, {{okName, kOkCaption, QDialogButtonBox::AcceptRole},
                               {cancelName, kCancelCaption, QDialogButtonBox::RejectRole}});
    return {row, row->findChild<QPushButton*>(okName), row->findChild<QPushButton*>(cancelName)};
}

}  // namespace harunire
