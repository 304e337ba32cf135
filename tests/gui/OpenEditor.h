#pragma once
// Editor tests open an editor as the main window does: on the state's
// record, and with the record it confirms taken into the state
// (StationDocument::edit, which marks the data changed) when "O K" closes
// it. `OpenedEditor<frmJikou> dlg(st);` stands where the main window's
// editor would.
#include "editors/common/RecordEditor.h"
#include "station-data/AppState.h"
#include "station-data/StationDocument.h"

template <typename Editor>
class OpenedEditor : public Editor {
public:
    explicit OpenedEditor(harunire::AppState& state) : Editor(state) {
        QObject::connect(this, &QDialog::accepted, this,
                         [this, &state] { harunire::StationDocument(state).edit(this->edited()); });
    }
};
