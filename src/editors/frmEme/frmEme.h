#pragma once

#include "calc/EmeLink.h"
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

namespace harunire {

struct AppState;
class UpDown;
class ValueField;

// EME link calculator (月面反射通信回線設計書の作成). Modal: works on a copy
// of the seven EME rows; "O K" writes the copy and the reason-sheet bands
// back. The numbers come from calc::EmeCalculator; the window shows them.
class frmEme : public RecordEditor {
    Q_OBJECT
public:
    explicit frmEme(const AppState& state, QWidget* parent = nullptr);

    const calc::EmeCalculator& calculator() const { return calc_; }

protected:
    void store() override;

private:
    void buildReason(QWidget* panel);
    void buildDesign(QWidget* panel);
    void refresh();
    void modifierKey(int key, bool down);
    void message(const QString& title, const QString& text);

    const AppState& state_;
    FieldBindings<StationRecord> bandReasons_;  // the reason sheet's bands
    calc::EmeCalculator calc_;
    bool refreshing_ = false;

    QTabBar* tabs_ = nullptr;
    std::array<QWidget*, 2> panels_{};
    // Named for what they show; their object names are the controls' own.
    // Combo1 to Combo4
    QComboBox *bandList_ = nullptr, *txCableList_ = nullptr, *rxCableList_ = nullptr,
              *caseList_ = nullptr;
    QLineEdit *txAntenna_ = nullptr, *rxAntenna_ = nullptr;  // Text1, Text2
    QCheckBox* preamp_ = nullptr;                            // Check1
    QLabel *wavelength_ = nullptr, *pathLoss_ = nullptr;     // Label10, Label11
    QLabel* nfCaption_ = nullptr;
    // The shown values (Label1 transmit, then Label3 receive); an arrow's
    // place holds its value field, the others a label.
    static constexpr int kShownValues =
        calc::EmeCalculator::kTransmitValues + calc::EmeCalculator::kReceiveValues;
    std::array<QLabel*, kShownValues> shownLabels_{};
    std::array<ValueField*, calc::EmeCalculator::ArrowCount> fields_{};
    QWidget* shown(int place) const;
    std::array<UpDown*, calc::EmeCalculator::ArrowCount> arrows_{};  // UpDown1(k)
    QTableWidget* caseGrid_ = nullptr;                               // Grid1
};

}  // namespace harunire
