#pragma once
// Values the print dialog keeps while the program runs (never saved): the
// envelope texts and marks the envelope routines print, the ticked
// documents and the one the preview shows.

#include <QString>
#include <array>

namespace harunire {

struct PrintValues {
    QString dispatchCategory;  // 在中(送付)
    QString replyCategory;     // 在中(返信)
    // The user chose a reply category other than the default of the
    // application date; until then the dialog offers that default.
    bool replyCategoryChosen = false;
    int highPower = 0;       // ハイパワー担当　行
    int registeredMail = 0;  // 簡易書留(送付)
    // One flag per catalog document (Catalog.cpp checks the count).
    std::array<int, 50> selection{};
    int currentDocument = -1;
};

}  // namespace harunire
