#pragma once

#include "documents/PrintedFields.h"
#include "editors/common/FieldBinding.h"
#include "editors/common/RecordEditor.h"
#include "station-data/StationRecord.h"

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
// diagram. The diagram shown is stored into the working copy when another
// is chosen and on "O K".
class frmKeitozu : public RecordEditor {
    Q_OBJECT
public:
    explicit frmKeitozu(const AppState& state, QWidget* parent = nullptr);

protected:
    void store() override;

private:
    struct BoxLine {
        QLineEdit* edit;
        Field printed;  // its field on the diagram
    };

    QWidget* buildDiagramPage();
    QWidget* buildCompositePage();
    QWidget* buildDevicePage();
    void addText(SketchCanvas* canvas, const QString& name, QString DiagramRecord::*field,
                 Field printed, const QRectF& at);
    void addTick(SketchCanvas* canvas, const QString& name, const QString& caption,
                 Flag DiagramRecord::*field, const QRectF& at);
    void showRecord(int d);
    void warnIfLong(const BoxLine& line);

    int current_ = 0;
    FieldBindings<DiagramRecord> diagramFields_;  // the diagram shown
    FieldBindings<StationRecord> otherFields_;    // the composite and the attached devices

    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* diagramNumber_ = nullptr;
    UpDown* diagramStep_ = nullptr;
};

}  // namespace harunire
