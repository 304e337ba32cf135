#pragma once

#include <QDialog>

namespace harunire {

struct AppState;

// Modal editor: copies its part of the station record in on opening and
// writes it back on "O K".
class frmNintei : public QDialog {
    Q_OBJECT
public:
    explicit frmNintei(AppState& state, QWidget* parent = nullptr);

private:
    AppState& state_;
};

}  // namespace harunire
