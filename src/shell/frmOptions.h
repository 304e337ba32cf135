#pragma once
// The options dialog: print offsets of documents and envelopes and the two
// print colours, for the current run (the file takes them at exit).

#include <QColor>
#include <QDialog>
#include <QWidget>

class QLabel;

namespace harunire {

struct AppState;
class UpDown;

// Colours of the settings are RGB ints with red in the low byte.
QColor colorFromRgb(int rgb);
int rgbFromColor(const QColor& color);

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(AppState& state, QWidget* parent = nullptr);

    // Closes the preview window if one is open, so that it is drawn anew with
    // the new offsets (closing it stores its place and zoom).
    static void closePreview();

private:
    void browse(QLabel* swatch);
    void setSwatch(QLabel* swatch, const QColor& color);
    void accept() override;

    AppState& state_;
    UpDown* upDown1_ = nullptr;
    UpDown* upDown2_ = nullptr;
    UpDown* upDown13_ = nullptr;
    UpDown* upDown14_ = nullptr;
    QLabel* label25_ = nullptr;
    QLabel* label26_ = nullptr;
    QColor mojiColor_, formColor_;
    QColor lastChosen_ = Qt::black;  // where "参照" opens the colour dialog
};

}  // namespace harunire
