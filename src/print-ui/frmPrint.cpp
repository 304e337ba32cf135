/*
 * Builds the print settings dialog: a printer list, one check box per catalogue document coloured
 * by its page kind, and the envelope category and mail fields. On opening it fills the fields from
 * the shared PrintValues and CurrentPrinter and clears every document tick. The signal connections
 * are made only after that, so filling the printer list calls no printer selection. The print
 * button writes the fields and ticks back into PrintValues, accepts the dialog and hands over to
 * frmView::showSelection. The check window and the two notes under the form read the same ticks
 * and fields as they stand at that moment.
 */
#include "print-ui/frmPrint.h"

#include "documents/Catalog.h"
#include "documents/DocumentCheck.h"
#include "print-ui/CurrentPrinter.h"
#include "print-ui/frmCheck.h"
#include "print-ui/frmPrinterProperties.h"
#include "print-ui/frmView.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"
#include "widgets/DialogButtons.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"
#include "widgets/UserPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace harunire {

namespace {
// The first entry is empty, so the combo can show no category; the other entries are the fixed
// dispatch texts offered for the envelope.
const char* const kDispatchItems[] = {"",
                                      "アマチュア局 開局申請書在中",
                                      "アマチュア局 変更申請書在中",
                                      "アマチュア局 変更届出書在中",
                                      "アマチュア局 再免許申請書在中",
                                      "アマチュア局 再交付申請書在中",
                                      "アマチュア局 廃止届出書在中",
                                      "アマチュア局 試験電波発射届在中",
                                      "アマチュア局 落成届出書在中",
                                      "アマチュア局 スプリアス確認保証願書在中"};
// Reply envelope texts, also led by an empty entry.
const char* const kReplyItems[] = {"", "アマチュア局 免許状在中", "アマチュア局 免許事項証明書在中",
                                   "通知書在中"};

// The reply category the application date calls for (Rules.dat).
QString defaultReplyCategory(const AppState& st) {
    // An empty string when the rules give no text for the application date, which selects the
    // empty combo entry.
    return st.rules.text(Rule::ReplyCategory, st.ApplicationDate).value_or(QString());
}

// Each of the three page kinds gets its own fixed colour; any other value falls back to black
// after the switch.
QColor colorOfKind(PageKind kind) {
    switch (kind) {
    case PageKind::A4Portrait: return QColor(0, 0, 0);
    case PageKind::A4Landscape: return QColor(0, 0, 0x80);       // &H00800000&
    case PageKind::LongEnvelope3: return QColor(0x80, 0, 0x80);  // &H00800080&
    }
    return QColor(0, 0, 0);
}

// Sets both WindowText and ButtonText, so the colour shows on labels as well as on check boxes.
void setTextColor(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

// Editable with NoInsert: typed text becomes the current text that storeEnvelopeValues reads, but
// it is never added to the list. The minimum contents length keeps long entries from being cut
// off.
QComboBox* categoryCombo(const char* name, const char* const* items, int count) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 0; i < count; ++i) c->addItem(QString::fromUtf8(items[i]));
    c->setMinimumContentsLength(24);
    return c;
}
}  // namespace

QColor frmPrint::kindColor(int documentNumber) {
    // Numbers outside the catalogue get black rather than indexing past catalog().
    if (documentNumber < 0 || documentNumber >= kDocumentCount) return QColor(0, 0, 0);
    return colorOfKind(catalog()[documentNumber].kind);
}

frmPrint::frmPrint(AppState& state, PrintValues& print, CurrentPrinter& printer, QWidget* parent)
    : QDialog(parent), state_(state), print_(print), printer_(printer) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("印刷の設定"));
    setFixedDialogFlags(this);

    auto* top = new QVBoxLayout(this);
    // Everything above the buttons scrolls on a small screen.
    auto* form = new QWidget;
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);

    auto* printerRow = new QHBoxLayout;
    combo1_ = new QComboBox;
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setMinimumContentsLength(30);
    auto* command1 = new QPushButton(QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ"));
    command1->setObjectName(QStringLiteral("Command1"));
    printerRow->addWidget(combo1_, 1);
    printerRow->addWidget(command1);
    formLayout->addLayout(printerRow);

    auto* frame1 = new QGroupBox(QStringLiteral("印刷の設定"));
    frame1->setObjectName(QStringLiteral("Frame1"));
    formLayout->addWidget(frame1);
    auto* frameLayout = new QVBoxLayout(frame1);

    // Three columns: 0-16; 17-20, gap, 21-32; 33, 34, the protection
    // drawing 49 beside them, 35-44, gap, 45-48.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    // Maps a document number to its grid row. For example, 17 gives row 0 of the middle column,
    // and 21 gives 21 - 17 + 1 = 5, which leaves row 4 empty as a gap. In the third column BogoZu
    // takes the row just after BogoShiShin, so every later number moves down one more row, and
    // from 45 on there is a further one-row gap.
    const auto rowOf = [](int n) {
        if (n <= 16) return n;
        if (n <= 20) return n - 17;
        if (n <= 32) return n - 17 + 1;
        if (n == doc::BogoZu) return doc::BogoShiShin - 33 + 1;
        if (n <= doc::BogoShiShin) return n - 33;
        if (n <= 44) return n - 33 + 1;
        return n - 33 + 2;
    };
    for (int n = 0; n < kDocumentCount; ++n) {
        auto* box = new QCheckBox(QString::fromUtf8(catalog()[n].caption));
        box->setObjectName(QStringLiteral("Check1(%1)").arg(n));
        setTextColor(box, kindColor(n));
        check1_[n] = box;
        grid->addWidget(box, rowOf(n), n <= 16 ? 0 : n <= 32 ? 1 : 2);
    }
    frameLayout->addLayout(grid);
    // The TSS forms stay printable for old files, with a word that TSS no
    // longer takes them.
    const QDate tssEnded = state_.rules.since(Rule::TssGuarantee, QStringLiteral("ended"));
    // The tooltip is set only when the rule has an end date. It shows the day before that date.
    if (tssEnded.isValid())
        for (int n : doc::kTssForms)
            check1_[n]->setToolTip(
                QStringLiteral("TSSは%1でアマチュア局の保証業務を終了しました。\n"
                               "この申請は現在JARDだけが受け付けています。")
                    .arg(ruleDateText(tssEnded.addDays(-1))));

    auto* lower = new QGridLayout;
    combo2_ = categoryCombo("Combo2", kDispatchItems, int(std::size(kDispatchItems)));
    combo3_ = categoryCombo("Combo3", kReplyItems, int(std::size(kReplyItems)));
    lower->addWidget(new QLabel(QStringLiteral("在中(送付)")), 0, 0);
    lower->addWidget(combo2_, 0, 1);
    lower->addWidget(new QLabel(QStringLiteral("在中(返信)")), 1, 0);
    lower->addWidget(combo3_, 1, 1);
    check3_ = new QCheckBox(QStringLiteral("簡易書留(送付)"));
    check3_->setObjectName(QStringLiteral("Check3"));
    check2_ = new QCheckBox(QStringLiteral("ハイパワー担当　行"));
    check2_->setObjectName(QStringLiteral("Check2"));
    lower->addWidget(check3_, 0, 2);
    lower->addWidget(check2_, 1, 2);

    const struct {
        const char* name;
        const char* text;
        PageKind kind;
    } legend[] = {{"Label1", "黒　Ａ４縦置", PageKind::A4Portrait},
                  {"Label4", "青　Ａ４横置", PageKind::A4Landscape},
                  {"Label5", "長型３号 横置", PageKind::LongEnvelope3}};
    auto* legendRow = new QHBoxLayout;
    for (const auto& l : legend) {
        auto* label = new QLabel(QString::fromUtf8(l.text));
        label->setObjectName(QString::fromLatin1(l.name));
        setTextColor(label, colorOfKind(l.kind));
        legendRow->addWidget(label);
    }
    legendRow->addStretch(1);
    frameLayout->addLayout(lower);
    frameLayout->addLayout(legendRow);
    QDialogButtonBox* buttons = dialogButtons(
        this, {{QStringLiteral("CommandCheck"), QStringLiteral("書類チェック"),
                QDialogButtonBox::ActionRole},
               {QStringLiteral("Command2"), QStringLiteral("印　刷"), QDialogButtonBox::AcceptRole},
               {QStringLiteral("Command3"), kCancelCaption, QDialogButtonBox::RejectRole}});
    top->addWidget(scrollOnSmallScreens(this, form));
    // The edition of the station matters and design sheets, while one is
    // ticked. Its room, for the longest text the date can call for, is kept
    // from the start: ticking neither moves the buttons nor makes the form
    // scroll.
    editionNote_ = warningNote(QStringLiteral("LabelYoushiki"));
    // Both sheets are asked for together to get the longest warning the date can produce; that
    // text only sizes the note.
    editionRoom_ = outdatedEditionWarning(state_, {doc::JikouSho, doc::SekkeiSho1});
    // With retainSizeWhenHidden, a hidden note still takes up its room, so showing or hiding it
    // never moves the buttons.
    if (!editionRoom_.isEmpty()) {
        QSizePolicy keep = editionNote_->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        editionNote_->setSizePolicy(keep);
        editionNote_->setText(editionRoom_);
    }
    top->addWidget(editionNote_);
    // Every document from JikouSho to SekkeiSho4 re-checks the edition warning on each tick or
    // untick.
    for (int n = doc::JikouSho; n <= doc::SekkeiSho4; ++n)
        connect(check1_[n], &QCheckBox::toggled, this, &frmPrint::showEdition);
    // Why there are no printers to choose, when the print server is silent.
    serverNote_ = warningNote(QStringLiteral("LabelServer"));
    top->addWidget(serverNote_);
    top->addWidget(buttons);
    auto* commandCheck = buttons->findChild<QPushButton*>(QStringLiteral("CommandCheck"));
    auto* command2 = buttons->findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* command3 = buttons->findChild<QPushButton*>(QStringLiteral("Command3"));

    // Opening: printers, categories and flags as last used, nothing ticked.
    combo1_->addItems(printer_.installedNames());
    // findText gives -1 when the stored printer is no longer installed, and that leaves no entry
    // selected.
    combo1_->setCurrentIndex(combo1_->findText(printer_.name()));
    showServer();
    combo2_->setCurrentText(print_.dispatchCategory);
    // A reply category the user never changed follows the date's default, so a new application
    // date brings in its own default.
    combo3_->setCurrentText(print_.replyCategoryChosen ? print_.replyCategory
                                                       : defaultReplyCategory(state_));
    check2_->setChecked(print_.highPower == 1);
    check3_->setChecked(print_.registeredMail == 1);
    // Every document starts unticked, whatever the last run selected.
    print_.selection.fill(0);

    // Connected after the initial filling, so addItems and setCurrentIndex above do not reach
    // printer_.select.
    connect(combo1_, &QComboBox::currentTextChanged, this, &frmPrint::choosePrinter);
    connect(command1, &QPushButton::clicked, this, &frmPrint::openProperties);
    connect(command2, &QPushButton::clicked, this, &frmPrint::print);
    connect(commandCheck, &QPushButton::clicked, this, &frmPrint::showCheck);
    connect(command3, &QPushButton::clicked, this, &QDialog::reject);
    centreOnOwner(this);
    applyKeyRule(this, command3);
}

void frmPrint::showServer() {
    // An empty silence text means the server answered, and the note is then given an empty text.
    const QString silence = printer_.serverSilence();
    showNote(serverNote_, silence.isEmpty()
                              ? QString()
                              : silence + QStringLiteral("プリンタを選べません。"
                                                         "PDF保存はプレビューからできます。"));
}

void frmPrint::showEdition() {
    // The warning covers only the ticked documents, so it disappears once neither sheet is ticked.
    const QString text = outdatedEditionWarning(state_, tickedDocuments());
    if (!text.isEmpty()) {
        showNote(editionNote_, text);
        return;
    }
    // Hidden, the note keeps the room of the longest text.
    editionNote_->setText(editionRoom_);
    editionNote_->hide();
}

void frmPrint::choosePrinter(const QString& name) {
    printer_.select(name);
    showServer();
}

void frmPrint::openProperties() {
    const QString name = combo1_->currentText();
    // Selecting again before opening the properties keeps the printer, and the server note, in
    // line with the combo. When selection fails, no properties dialog opens.
    const bool chosen = printer_.select(name);
    showServer();
    if (!chosen) return;
    frmPrinterProperties dlg(name, printer_.options(), this);
    // The options change only on OK; a cancelled properties dialog leaves them as they were.
    if (prompts().run(dlg) == QDialog::Accepted) printer_.setOptions(dlg.options());
}

void frmPrint::storeEnvelopeValues(PrintValues& pv) const {
    pv.dispatchCategory = combo2_->currentText();
    pv.replyCategory = combo3_->currentText();
    // The reply category counts as chosen only when it differs from the date's default. Picking
    // the default text again therefore clears the flag.
    pv.replyCategoryChosen = pv.replyCategory != defaultReplyCategory(state_);
    pv.highPower = check2_->isChecked() ? 1 : 0;
    pv.registeredMail = check3_->isChecked() ? 1 : 0;
}

void frmPrint::print() {
    storeEnvelopeValues(print_);
    bool any = false;
    for (int n = 0; n < kDocumentCount; ++n) {
        // Flags are stored as 1 or 0 for each document; frmView looks for the value 1.
        print_.selection[n] = check1_[n]->isChecked() ? 1 : 0;
        any = any || check1_[n]->isChecked();
    }
    // With nothing ticked the dialog stays open. The envelope values are already stored at this
    // point.
    if (!any) {
        prompts().message(this, QMessageBox::NoIcon, QString(),
                          QStringLiteral("印刷書類を選択して下さい"));
        return;
    }
    // The owner is read before accept(), so the preview gets the dialog's parent and not the
    // dialog as its parent.
    QWidget* owner = parentWidget();
    accept();
    frmView::showSelection(state_, print_, printer_, owner);
}

std::vector<int> frmPrint::tickedDocuments() const {
    std::vector<int> docs;
    for (int n = 0; n < kDocumentCount; ++n)
        if (check1_[n]->isChecked()) docs.push_back(n);
    return docs;
}

// Same empty-selection message as print(), but nothing is written to print_.
void frmPrint::showCheck() {
    if (tickedDocuments().empty()) {
        prompts().message(this, QMessageBox::NoIcon, QString(),
                          QStringLiteral("印刷書類を選択して下さい"));
        return;
    }
    // The check window is made once, as a child of this dialog, and is reused on later presses.
    if (!checkWindow_) {
        checkWindow_ = new frmCheck(
            state_, [this] { return tickedDocuments(); },
            [this] {
                // Envelope values go into a temporary PrintValues, so checking never changes the
                // shared print_.
                PrintValues shown;
                storeEnvelopeValues(shown);
                return shown;
            },
            this);
        // Forwards only when the main window has set openEditor, passing the Editor value as its
        // int.
        checkWindow_->openEditor = [this](Editor editor, int place) {
            if (openEditor) openEditor(int(editor), place);
        };
    }
    // refresh() runs on every press, so the list reflects the current ticks and fields.
    checkWindow_->refresh();
    checkWindow_->show();
    checkWindow_->raise();
}

}  // namespace harunire
