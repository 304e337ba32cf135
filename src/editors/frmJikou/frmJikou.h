#pragma once

#include "station-data/StationRecord.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace harunire {

struct AppState;

// Modal editor of the station matters: the applicant's matters on the
// first tab, the 28 band rows and the changed columns on the second. The
// record is read when the window opens and written back only on "O K".
class frmJikou : public QDialog {
    Q_OBJECT
public:
    explicit frmJikou(AppState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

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
    void load();
    void store();
    void storeInto(StationRecord& r) const;
    // The class proposed from the ticked bands and powers, and the
    // 一括表示記号 of the class chosen and the range of movement.
    void showClassHints();
    void setBandTicked(int row, bool ticked);
    void setOtherSlotTicked(int row, bool ticked);

    AppState& state_;
    QTabWidget* tabs_ = nullptr;
    QLineEdit *Text1_ = nullptr, *Text2_ = nullptr, *Text3_ = nullptr, *Text4_ = nullptr,
              *Text6_ = nullptr, *Text10_ = nullptr, *Text11_ = nullptr, *Text12_ = nullptr,
              *Text14_ = nullptr, *Text15_ = nullptr, *Text16_ = nullptr, *Text17_ = nullptr,
              *Text18_ = nullptr, *Text19_ = nullptr, *Text23_ = nullptr, *Text25_ = nullptr;
    std::array<QLineEdit*, 3> completionTexts_{};  // Text35..Text37
    std::array<QCheckBox*, 2> Check2_{}, Check3_{}, Check15_{};
    std::array<QCheckBox*, 3> Check17_{};
    QCheckBox *Check19_ = nullptr, *Check20_ = nullptr;
    QCheckBox *Check4_ = nullptr, *Check5_ = nullptr, *Check6_ = nullptr, *Check7_ = nullptr,
              *Check8_ = nullptr, *Check18_ = nullptr, *Check21_ = nullptr;
    std::array<BandControls, kBandRows> rows_;
    QComboBox* comboShikaku_ = nullptr;  // the operator class the user confirms
    QLabel* labelTeian_ = nullptr;       // the proposal
    QLabel* labelKigou_ = nullptr;       // the 一括表示記号
    int proposedClass_ = 0;
};

}  // namespace harunire
