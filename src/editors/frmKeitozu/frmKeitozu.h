#pragma once

#include <QDialog>

namespace harunire {

struct AppState;

// Modal editor: copies its part of the station record in on opening and
// writes it back on "O K".
class frmKeitozu : public QDialog {
    Q_OBJECT
public:
    explicit frmKeitozu(AppState& state, QWidget* parent = nullptr);

private:
    AppState& state_;
};

}  // namespace harunire
