#include "editors/frmKeitozu/frmKeitozu.h"

#include "station-data/AppState.h"

namespace harunire {

// Not built yet: opens empty and changes nothing.
frmKeitozu::frmKeitozu(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmKeitozu"));
    (void)state_;
}

}  // namespace harunire
