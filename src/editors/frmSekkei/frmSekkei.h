#pragma once

#include "editors/common/FieldBinding.h"
#include "editors/common/RecordEditor.h"
#include "station-data/StationRecord.h"

#include <array>
#include <vector>

class QComboBox;
class QLineEdit;

namespace harunire {

struct AppState;

// Modal editor of the construction design: twelve transmitters, shown one
// at a time, and the four design pages, one shared by each group of three
// transmitters. The transmitter shown is edited in the working copy of the
// record; moving to another stores it first. While a field has the focus a
// meter compares its printed width with its box on the design sheet.
class frmSekkei : public RecordEditor {
    Q_OBJECT
public:
    explicit frmSekkei(const AppState& state, QWidget* parent = nullptr);

protected:
    void store() override;

private:
    void showTransmitter(int t);
    void storeTransmitter(int t);
    void clearTransmitter();

    int current_ = 0;
    FieldBindings<TxDesign> transmitterFields_;
    FieldBindings<DesignPage> pageFields_;  // shared by a group of three

    QComboBox* changeKind_ = nullptr;           // Combo5
    std::vector<QLineEdit*> transmitterTexts_;  // what "データの削 除" empties
};

}  // namespace harunire
