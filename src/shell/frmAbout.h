#pragma once
// The About box: title with the version and a credit line.

#include <QDialog>

namespace harunire {

inline constexpr const char* kAppTitle = "ハルニレ4";

// "ハルニレ4 Ver 4.0.19": the title, " Ver " and major.minor.revision.
QString aboutTitle();

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
};

}  // namespace harunire
