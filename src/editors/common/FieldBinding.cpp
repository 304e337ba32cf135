/*
 * Holds the show/store rules the header declares for check boxes, drop-down lists and check-box
 * groups.
 */
#include "editors/common/FieldBinding.h"

#include <QObject>

namespace harunire {

void showFlag(QCheckBox* box, Flag stored) { box->setChecked(isSet(stored)); }

Flag storedFlag(const QCheckBox* box, Flag before) {
    // A stored 2 with the box still ticked comes back as 2, not 1.
    if (box->isChecked() == isSet(before)) return before;
    return box->isChecked() ? 1 : 0;
}

void showIndex(QComboBox* list, Int code) {
    list->setCurrentIndex(code >= 0 && code < list->count() ? code : -1);
}

Int storedIndex(const QComboBox* list, Int before) {
    return list->currentIndex() >= 0 ? Int(list->currentIndex()) : before;
}

void showChoice(const ChoiceGroup& group, Int code) {
    if (code >= 0 && code < Int(group.size())) group[code]->setChecked(true);
}

Int storedChoice(const ChoiceGroup& group, Int before) {
    for (int k = 0; k < int(group.size()); ++k)
        if (group[k]->isChecked()) return Int(k);
    // With no box ticked, the old code is kept.
    return before;
}

void untickOthersOnClick(const ChoiceGroup& group) {
    for (QCheckBox* box : group)
        QObject::connect(box, &QCheckBox::clicked, box, [box, group] {
            for (QCheckBox* other : group)
                if (other != box) other->setChecked(false);
        });
}

}  // namespace harunire
