/*
 * Builds the fixed-size About dialog: a bold title line from aboutTitle(), a bold credit line and
 * a single OK button, centred over its owner.
 */
#include "shell/frmAbout.h"

#include "widgets/DialogButtons.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace harunire {

QString aboutTitle() {
    // QStringLiteral accepts only a literal, so HARUNIRE_VERSION must expand to a string literal
    // at build time.
    return QString::fromUtf8(kAppTitle) + QStringLiteral(" Ver ") +
           QStringLiteral(HARUNIRE_VERSION);
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 ハルニレ"));
    setFixedDialogFlags(this);

    auto* lblTitle = new QLabel(aboutTitle(), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("ＭＳ Ｐゴシック"), 12);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    auto* lblVersion = new QLabel(QStringLiteral("アマチュア無線局 申請書類作成ソフト"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setWordWrap(true);
    QFont creditFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    creditFont.setBold(true);
    lblVersion->setFont(creditFont);

    // The only button: Esc presses it as well.
    QDialogButtonBox* buttons =
        dialogButtons(this, {{QStringLiteral("cmdOK"), kOkCaption, QDialogButtonBox::AcceptRole}});
    // The button is found by the object name given to dialogButtons just above, so the two names
    // must stay equal.
    auto* cmdOK = buttons->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblVersion);
    layout->addWidget(buttons);

    // The size is given in twips and converted for this screen. The layout has to fit inside that
    // fixed box rather than grow the dialog.
    setFixedSize(twipsToPixels(4020), twipsToPixels(1545));
    centreOnOwner(this);
    applyKeyRule(this, cmdOK);
}

}  // namespace harunire
