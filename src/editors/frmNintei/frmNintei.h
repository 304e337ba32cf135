#pragma once

#include "station-data/StationRecord.h"

#include <QDialog>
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
// records are edited in a working copy; "O K" writes everything back.
// Whether the request goes to JARD or TSS decides which transmitter columns
// are used and how wide the names may print.
class frmNintei : public QDialog {
    Q_OBJECT
public:
    explicit frmNintei(AppState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildApplicantPage();
    QWidget* buildTransmitterPage();
    QWidget* buildSpuriousPage();
    QWidget* buildDevicePage();

    void load();
    void store();
    void applyJardSwitch(bool jard);
    int requestDocument(bool jard) const;
    void quoteApplication();
    // The text controls of a shown record beside the fields they show.
    using TextFields = std::vector<std::pair<QLineEdit*, QString*>>;
    TextFields spuriousTexts(SpuriousRow& r) const;
    TextFields deviceTexts(AttachedDevice& d) const;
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

    AppState& state_;
    std::array<SpuriousRow, kSpuriousRows> spurious_;
    std::array<AttachedDevice, kAttachedDevices> devices_;
    std::array<QString, kShogenPages> remarks_;
    int spuriousShown_ = 0;
    int deviceShown_ = 0;

    QTabWidget* tabs_ = nullptr;
    // Controls bound one to one to a field of the record.
    std::vector<std::pair<QLineEdit*, QString StationRecord::*>> texts_;
    std::vector<std::pair<QCheckBox*, Flag StationRecord::*>> checks_;

    // Applicant page
    QLineEdit *Text50_ = nullptr, *Text52_ = nullptr, *Text54_ = nullptr, *Text55_ = nullptr,
              *Text57_ = nullptr, *Text58_ = nullptr, *Text59_ = nullptr, *Text60_ = nullptr;
    QCheckBox* Check4_ = nullptr;

    // Transmitter page
    std::array<QLineEdit*, kTssRows> Text16_{}, Text1_{}, Text17_{}, Text2_{};
    std::array<QComboBox*, kTssRows> Combo1_{};
    std::array<QCheckBox*, kTssRows> Check3_{}, Check10_{};
    WidthMeter* transmitterMeter_ = nullptr;

    // Spurious page
    QComboBox* Combo4_ = nullptr;
    QLineEdit *Text19_ = nullptr, *Text20_ = nullptr, *Text21_ = nullptr, *Text22_ = nullptr,
              *Text23_ = nullptr;
    QCheckBox *Check2_ = nullptr, *Check7_ = nullptr;
    std::array<QLineEdit*, 3> Text10_{}, Text11_{}, Text12_{}, Text13_{}, Text14_{}, Text15_{};

    // Attached-device page
    QComboBox* Combo2_ = nullptr;
    QLineEdit *Text26_ = nullptr, *Text18_ = nullptr;
    QCheckBox* Check6_ = nullptr;
    std::array<QComboBox*, kDeviceLines> Combo3_{};
    std::array<QLineEdit*, kDeviceLines> Text3_{}, Text25_{};
};

}  // namespace harunire
