#pragma once

#include "editors/common/FieldBinding.h"
#include "editors/common/RecordEditor.h"
#include "station-data/StationRecord.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace harunire {

struct AppState;

// Modal editor of the station matters: the applicant's matters on the
// first tab, the 28 band rows and the changed columns on the second.
class frmJikou : public RecordEditor {
    Q_OBJECT
public:
    explicit frmJikou(const AppState& state, QWidget* parent = nullptr);

protected:
    void store() override { fields_.store(record_); }

private:
    struct BandControls {
        QCheckBox* band = nullptr;                     // Check1(r)
        std::array<QCheckBox*, kBandSlots> classes{};  // Check9(r)..Check13(r); null where absent
        QLineEdit* otherClasses = nullptr;             // Text21(r)
        QLineEdit* power = nullptr;                    // Text22(r)
        QLineEdit* bandName = nullptr;                 // Text27(r), rows 25 and 26
    };

    QWidget* buildMattersPage();
    QWidget* buildBandPage();
    void bindBandRow(int row);
    // The class proposed from the ticked bands and powers, and the
    // 一括表示記号 of the class chosen and the range of movement.
    void showClassHints();
    void setBandTicked(int row, bool ticked);
    void setOtherSlotTicked(int row, bool ticked);

    FieldBindings<StationRecord> fields_;
    QTabWidget* tabs_ = nullptr;
    std::array<BandControls, kBandRows> rows_;
    QComboBox* operatorClass_ = nullptr;  // the class the user confirms (ComboShikaku)
    QLabel* proposal_ = nullptr;          // the class proposed
    QLabel* symbol_ = nullptr;            // the 一括表示記号
    int proposedClass_ = 0;
};

}  // namespace harunire
