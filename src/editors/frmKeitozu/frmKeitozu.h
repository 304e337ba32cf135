#pragma once

#include "documents/PrintedFields.h"
#include "station-data/StationRecord.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRectF;
class QStackedWidget;
class QTabBar;

namespace harunire {

struct AppState;
class SketchCanvas;
class UpDown;

// Modal editor of the block diagrams: the four diagram records, shown one
// at a time over a sketch of the diagram, the composite's four transmitter
// and four amplifier slots, and the four transmitters of the attached-device
// diagram. Edits go into a working copy at once; "O K" writes it back.
class frmKeitozu : public QDialog {
    Q_OBJECT
public:
    explicit frmKeitozu(AppState& state, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct BoxLine {
        QLineEdit* edit;
        QString DiagramRecord::*field;
        Field printed;  // its field on the diagram
    };
    struct Tick {
        QCheckBox* box;
        Int DiagramRecord::*field;
    };

    QWidget* buildDiagramPage();
    QWidget* buildCompositePage();
    QWidget* buildDevicePage();
    void addText(SketchCanvas* canvas, const QString& name, QString DiagramRecord::*field,
                 Field printed, const QRectF& at);
    void addTick(SketchCanvas* canvas, const QString& name, const QString& caption,
                 Int DiagramRecord::*field, const QRectF& at);
    void showRecord(int d);
    void warnIfLong(const BoxLine& line);
    void writeBack();

    AppState& state_;
    std::array<DiagramRecord, kDiagrams> records_;
    std::array<Int, 4> attachedTx_{};  // FuzokuTx0..3 as edited
    int current_ = 0;
    bool showing_ = false;  // controls are being filled from the working copy

    QTabBar* TabStrip1_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* Label1_ = nullptr;
    UpDown* UpDown1_ = nullptr;
    QComboBox* Combo3_ = nullptr;
    std::array<QComboBox*, 4> Combo1_{}, Combo2_{}, Combo4_{};
    std::vector<BoxLine> lines_;
    std::vector<Tick> ticks_;
};

}  // namespace harunire
