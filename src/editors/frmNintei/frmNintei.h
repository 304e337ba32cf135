#pragma once

#include "editors/common/FieldBinding.h"
#include "editors/common/RecordEditor.h"
#include "station-data/StationRecord.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace harunire {

struct AppState;
class WidthMeter;

// Modal editor of the certification requests: the applicant block, the ten
// transmitters to be certified with the request options, the spurious
// confirmation data (ten records, one shown) and the attached devices
// (twenty records, one shown, with a remark per group of five). The
// record shown is stored into the working copy when another is chosen.
// Whether the request goes to JARD or TSS decides which transmitter columns
// are used and how wide the names may print.
class frmNintei : public RecordEditor {
    Q_OBJECT
public:
    explicit frmNintei(const AppState& state, QWidget* parent = nullptr);

protected:
    void store() override;

private:
    QWidget* buildApplicantPage();
    QWidget* buildTransmitterPage();
    QWidget* buildSpuriousPage();
    QWidget* buildDevicePage();

    void applyJardSwitch(bool jard);
    int requestDocument(bool jard) const;
    void quoteApplication();
    void showSpurious(int r);
    void storeSpurious(int r);
    void showDevice(int d);
    void storeDevice(int d);
    void clearDevice();
    // The folder the "サンプル" dialog starts in: the shipped samples beside
    // the program, or the program's folder when they are missing.
    QString sampleFolder() const;
    void readSample();
    // An OK warning box titled ハルニレ4.
    void warn(const QString& text);

    const AppState& state_;
    int spuriousShown_ = 0;
    int deviceShown_ = 0;

    QTabWidget* tabs_ = nullptr;
    std::array<QWidget*, 4> firstField_{};  // takes the focus when its tab is chosen
    FieldBindings<StationRecord> fields_;
    FieldBindings<SpuriousRow> spuriousFields_;   // the record shown
    FieldBindings<AttachedDevice> deviceFields_;  // the device shown
    // The applicant's boxes that "事項書データから引用" fills, beside the
    // application's fields they take.
    std::vector<std::pair<QLineEdit*, QString StationRecord::*>> quoted_;
    QCheckBox* sendToJard_ = nullptr;                                              // Check4
    std::array<QLineEdit*, kTssRows> transmitterNumbers_{}, conformityNumbers_{};  // JARD only
    WidthMeter* transmitterMeter_ = nullptr;
    std::vector<QLineEdit*> deviceTexts_;  // the particulars "CLEAR" empties
    QLineEdit* groupRemark_ = nullptr;     // one per group of five devices
};

}  // namespace harunire
