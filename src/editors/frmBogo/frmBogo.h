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
    QCheckBox* check1_ = nullptr;
    std::array<ValueField*, calc::ProtectionCalculator::ArrowCount> label1_{};
    ValueField* label39_ = nullptr;
    std::array<UpDown*, calc::ProtectionCalculator::ArrowCount> upDown1_{};
    UpDown* upDown2_ = nullptr;
    QLabel *label18_ = nullptr, *label16_ = nullptr, *label22_ = nullptr, *label31_ = nullptr,
           *label29_ = nullptr, *label15_ = nullptr, *label20_ = nullptr, *label23_ = nullptr,
           *label24_ = nullptr, *label25_ = nullptr;
    QComboBox *combo1_ = nullptr, *combo2_ = nullptr, *combo3_ = nullptr, *combo4_ = nullptr;
    QTableWidget* grid1_ = nullptr;
};

}  // namespace harunire
