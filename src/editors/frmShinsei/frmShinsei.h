#pragma once

#include "editors/common/FieldBinding.h"
#include "editors/common/RecordEditor.h"
#include "station-data/EraDate.h"
#include "station-data/StationRecord.h"

#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace harunire {

struct AppState;

// A spin control without a value of its own: its two arrows report a step
// up (+1) or down (-1).
class DateSpinButtons : public QWidget {
    Q_OBJECT
public:
    explicit DateSpinButtons(const QString& name, QWidget* parent = nullptr);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
signals:
    void stepped(int direction);

private:
    QToolButton* up_;
    QToolButton* down_;
};

// The application editor "無線局申請書データの作成": the applicant, the licence
// data, the change clause, the fee, the provisional-licence dates, the
// sharing partner, the reissue and abolition data and the English
// certificate data. Modal; copies its fields in on opening and writes them
// all back on "O K".
class frmShinsei : public RecordEditor {
    Q_OBJECT
public:
    explicit frmShinsei(const AppState& state, QWidget* parent = nullptr);

protected:
    void store() override;

private:
    void buildApplicantPage(QWidget* page);
    void buildChangePage(QWidget* page);
    void buildFeePage(QWidget* page);
    void buildAbolitionPage(QWidget* page);
    void buildEnglishPage(QWidget* page);

    QLineEdit* addText(QGridLayout* grid, int row, const QString& caption, const char* name,
                       QString StationRecord::*field, const QFont* font = nullptr);
    QWidget* makeDateBox(const char* label, QString StationRecord::*field,
                         const std::array<const char*, 3>& spinners, const char* clear,
                         const QFont& font);
    static void stepDate(QLabel* box, era::Unit unit, int count);

    // The tick-box groups that behave like option buttons.
    void onFeeOfferClicked(int index);
    void onFeePeriodClicked(int index);
    void setFeeYearsEnabled(bool enabled);

    void load();

    FieldBindings<StationRecord> fields_;  // the text boxes and dates
    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;

    QComboBox* area_ = nullptr;       // Combo2
    QCheckBox* dayPrint_ = nullptr;   // Check2
    QCheckBox* shobun_ = nullptr;     // Check4
    ChoiceGroup feeOffer_;            // Check1: 0 無, 1 有
    ChoiceGroup feePeriod_;           // Check5
    ChoiceGroup reissue_;             // Check3
    ChoiceGroup clause_;              // Check16
    QLineEdit* feeYears_ = nullptr;   // Text5
    QComboBox* testMode_ = nullptr;   // Combo1
    QComboBox* testBand_ = nullptr;   // Combo3
    QComboBox* testPower_ = nullptr;  // Combo4
};

}  // namespace harunire
