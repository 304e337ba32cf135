/*
 * Gives every data editor the same window frame, O K/CANCEL row, control-array object names,
 * gothic-font text boxes and typed upper-casing. Each helper creates a Qt object, parents it where
 * a parent is given, and names it so it can be found by name later.
 */
#include "editors/common/EditorPieces.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QFont>
#include <QLineEdit>

namespace harunire {

void setUpEditorWindow(QDialog* window, const QString& name, const QString& caption) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    // CustomizeWindowHint with only the title and close hints drops minimise and maximise; the
    // fixed-size hint keeps Windows from offering a resize border.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setModal(true);
}

OkCancelRow okCancelRow(QWidget* parent, int gap) {
    // The row layout has no parent; it is owned once the caller adds it to a layout.
    OkCancelRow r{new QPushButton(QStringLiteral("O K"), parent),
                  new QPushButton(QStringLiteral("CANCEL"), parent), new QHBoxLayout};
    r.ok->setObjectName(QStringLiteral("Command1"));
    r.cancel->setObjectName(QStringLiteral("Command2"));
    // Stretches on both sides centre the pair.
    r.row->addStretch();
    r.row->addWidget(r.ok);
    r.row->addSpacing(gap);
    r.row->addWidget(r.cancel);
    r.row->addStretch();
    return r;
}

QString controlName(const QString& name, int index) { return QStringLiteral("%1_%2").arg(name).arg(index); }

QCheckBox* namedCheckBox(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* gothicTextBox(QWidget* parent, const QString& name, double points) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(points);
    e->setFont(f);
    return e;
}

void upperCaseAsTyped(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
        const QString upper = t.toUpper();
        // Unchanged text returns early, which leaves the cursor alone; setText does not emit
        // textEdited, so there is no loop.
        if (upper == t) return;
        const int pos = edit->cursorPosition();
        edit->setText(upper);
        // setText moves the cursor to the end, so the typing position is put back.
        edit->setCursorPosition(pos);
    });
}

}  // namespace harunire
