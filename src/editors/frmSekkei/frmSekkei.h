#pragma once

#include "station-data/StationRecord.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace harunire {

struct AppState;

// Modal editor of the construction design: twelve transmitters, shown one
// at a time, and the four design pages, one shared by each group of three
// transmitters. It edits a working copy that "O K" writes back. While a
// field has the focus a meter compares its printed width with its box on
// the design sheet.
class frmSekkei : public QDialog {
    Q_OBJECT
public:
    explicit frmSekkei(AppState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showTransmitter(int t);
    void storeTransmitter(int t);
    void clearTransmitter();

    AppState& state_;
    std::array<TxDesign, kTransmitters> tx_;
    std::array<DesignPage, kDesignPages> pages_;
    int current_ = 0;

    QComboBox *Combo4_ = nullptr, *Combo5_ = nullptr;
    QLineEdit *Text5_ = nullptr, *Text1_ = nullptr, *Text2_ = nullptr, *Text44_ = nullptr;
    std::array<QLineEdit*, 6> Text3_{};
    std::array<QLineEdit*, 3> Text7_{}, Text9_{}, Text4_{};
    QLabel *Label7_ = nullptr, *Label8_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    std::array<QCheckBox*, 2> Check2_{};
};

}  // namespace harunire
