#include "editors/frmNintei/frmNintei.h"

#include "station-data/AppState.h"

namespace harunire {

// Not built yet: opens empty and changes nothing.
frmNintei::frmNintei(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmNintei"));
    (void)state_;
}

}  // namespace harunire
