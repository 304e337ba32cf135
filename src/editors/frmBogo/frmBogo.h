#pragma once

#include "calc/Protection.h"
#include "editors/common/FieldBinding.h"
#include "editors/common/RecordEditor.h"

#include <QMessageBox>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabBar;
class QTableWidget;
class QPushButton;
class QWidget;

namespace harunire {

struct AppState;
class UpDown;
class ValueField;

// Protection calculator (電波防護指針データの作成). Modal: copies the
// protection part of the record in on opening and writes it back on
// "O K". The numbers come from calc::ProtectionCalculator; the window shows
// its texts.
class frmBogo : public RecordEditor {
    Q_OBJECT
public:
    explicit frmBogo(const AppState& state, QWidget* parent = nullptr);

    const calc::ProtectionCalculator& calculator() const { return calc_; }
    const calc::ProtectionGrid& grid() const { return grid_; }

protected:
    void store() override;

private:
    void buildCover(QWidget* panel);
    void buildCalculation(QWidget* panel);
    void refresh();
    void refreshGrid();
    // The grid's rows computed afresh after a condition every row shares
    // (reference height, reflection) has changed.
    void recomputeGrid();
    void EditProtectionRow(int mode);
    void modifierKey(int key, bool down);
    QMessageBox::StandardButton message(const QString& title, const QString& text,
                                        bool yesNo = false);

    const AppState& state_;
    FieldBindings<StationRecord> coverFields_;  // the cover's ticks and lines
    calc::ProtectionCalculator calc_;
    calc::ProtectionGrid grid_;
    bool refreshing_ = false;

    QTabBar* tabs_ = nullptr;
    std::array<QWidget*, 2> panels_{};
    // Named for what they show; their object names are the controls' own.
    QCheckBox* coaxLoss_ = nullptr;                                                  // Check1
    QComboBox* reflection_ = nullptr;                                                // Combo5
    std::array<ValueField*, calc::ProtectionCalculator::ArrowCount> arrowValues_{};  // Label1(k)
    std::array<UpDown*, calc::ProtectionCalculator::ArrowCount> arrows_{};           // UpDown1(k)
    ValueField* refHeight_ = nullptr;                                                // Label39
    UpDown* refHeightArrows_ = nullptr;                                              // UpDown2
    // Label18, 16, 22, 31, 29, 15, 20, 23, 24, 25
    QLabel *slantDistance_ = nullptr, *gainRatio_ = nullptr, *depressionRatio_ = nullptr,
           *feederLossDb_ = nullptr, *feederLossRatio_ = nullptr, *antennaInputPower_ = nullptr,
           *averagePower_ = nullptr, *limit_ = nullptr, *fieldStrength_ = nullptr,
           *verdict_ = nullptr;
    // Combo1 to Combo4
    QComboBox *bandList_ = nullptr, *emissionList_ = nullptr, *antennaList_ = nullptr,
              *cableList_ = nullptr;
    QTableWidget* resultGrid_ = nullptr;  // Grid1
};

}  // namespace harunire
