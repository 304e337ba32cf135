/*
 * Builds a four-page certification editor over the working station record: applicant details, the
 * transmitter rows, the spurious-emission records and the attached-device records. fields_ binds
 * controls straight to the station record. spuriousFields_ and deviceFields_ bind to one spurious
 * row or one device at a time; their selectors store the shown entry before showing the next, and
 * store() saves all three sets. Two WidthMeters check typed text against printed field limits. The
 * sendToJard_ tick enables the number fields and picks the request document those meters check
 * against.
 */
#include "editors/frmNintei/frmNintei.h"

#include "documents/Catalog.h"
#include "documents/Editors.h"
#include "editors/common/WidthMeter.h"
#include "station-data/AppState.h"
#include "station-data/EraDate.h"
#include "station-data/SampleDevices.h"
#include "station-data/TextWidth.h"
#include "widgets/DialogButtons.h"
#include "widgets/DialogPieces.h"
#include "widgets/UserPrompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

namespace harunire {

namespace {

// The names of the attached device's particulars (諸元) offered by every item box.
const QStringList kDeviceItems = {QStringLiteral("電波型式"),
                                  QStringLiteral("方式"),
                                  QStringLiteral("通信速度"),
                                  QStringLiteral("符号の構成"),
                                  QStringLiteral("最大周波数偏移幅"),
                                  QStringLiteral("副搬送波の周波数"),
                                  QStringLiteral("副搬送波の最大周波数偏移幅"),
                                  QStringLiteral("副搬送波の移送偏位量"),
                                  QStringLiteral("最高画像周波数"),
                                  QStringLiteral("最高映像周波数"),
                                  QStringLiteral("音声信号副搬送波周波数"),
                                  QStringLiteral("音声信号の最高周波数"),
                                  QStringLiteral("副搬送波の最大周波数偏移"),
                                  QStringLiteral("装置出力の最高周波数")};

// The order fixes the index stored in TssShubetu, so index 0 is the first kind.
const QStringList kChangeKinds = {QStringLiteral("無変更"), QStringLiteral("取替"),
                                  QStringLiteral("増設"), QStringLiteral("変更")};

QString recordCaption(int n) {
    return QStringLiteral("第") + toFullWidth(QString::number(n)) + QStringLiteral("データ");
}

// Only sets wrapping; alignment and spans are left to the caller.
QLabel* caption(const QString& text, QWidget* parent, bool wrap = false) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(wrap);
    return l;
}

QLabel* meterLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

// Gives the page a margin layout holding a titled frame; callers then give the frame its own grid.
QGroupBox* pageFrame(QWidget* page, const QString& title) {
    auto* frame = new QGroupBox(title, page);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(frame);
    return frame;
}

}  // namespace

frmNintei::frmNintei(const AppState& state, QWidget* parent)
    : RecordEditor(state.record, parent), state_(state) {
    setUpEditorWindow(this, editorObjectName(Editor::Certification),
                      editorCaption(Editor::Certification));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    const QStringList captions = editorPlaces(Editor::Certification);
    // All four pages are built before any tab is added, so every binding exists before the show
    // calls at the end of the constructor.
    const std::array<QWidget*, 4> pages = {buildApplicantPage(), buildTransmitterPage(),
                                           buildSpuriousPage(), buildDevicePage()};
    for (int k = 0; k < int(pages.size()); ++k) {
        pages[k]->setObjectName(QStringLiteral("Picture1(%1)").arg(k));
        tabs_->addTab(pages[k], captions[k]);
    }
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int k) {
        // Only pages with a firstField_ entry move focus. The transmitter and device pages set
        // entries 1 and 3.
        if (firstField_[k]) firstField_[k]->setFocus();
    });

    const auto [buttons, ok, cancel] =
        okCancelButtons(this, QStringLiteral("Command1"), QStringLiteral("Command2"));
    connect(ok, &QPushButton::clicked, this, &frmNintei::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(scrollOnSmallScreens(this, tabs_));
    layout->addWidget(buttons);

    // The selectors start at index 0, so showSpurious(0) and showDevice(0) match them.
    // applyJardSwitch is called directly because toggled fires only if show changed the tick.
    fields_.show(record_);
    showSpurious(0);
    showDevice(0);
    applyJardSwitch(sendToJard_->isChecked());
    applyKeyRule(this, cancel);
}

QString frmNintei::sampleFolder() const {
    const QString samples = state_.dataPath(QStringLiteral("samples"));
    // Falls back to the data folder itself when it has no samples folder.
    return QFileInfo(samples).isDir() ? samples : state_.dataPath(QString());
}

QWidget* frmNintei::buildApplicantPage() {
    auto* page = new QWidget;
    QGroupBox* frame = pageFrame(page, QStringLiteral("住所、氏名　等"));
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(3);
    auto text = [&](const char* name, QString StationRecord::*field) {
        QLineEdit* e = gothicTextBox(frame, QString::fromLatin1(name));
        fields_.text(e, field);
        return e;
    };
    // A box "事項書データから引用" fills from the application's field.
    auto quoted = [&](const char* name, QString StationRecord::*field,
                      QString StationRecord::*application) {
        QLineEdit* e = text(name, field);
        // quoted_ remembers each box with its application field, so quoteApplication can copy the
        // value across.
        quoted_.push_back({e, application});
        return e;
    };
    auto pair = [&](int row, const QString& left, QLineEdit* a, const QString& right,
                    QLineEdit* b) {
        g->addWidget(caption(left, frame), row, 0);
        g->addWidget(a, row, 1);
        g->addWidget(caption(right, frame), row, 2, Qt::AlignRight);
        g->addWidget(b, row, 3);
    };
    int row = 0;
    using R = StationRecord;
    QLineEdit* name = quoted("Text50", &R::NinName, &R::ShinseiName);
    pair(row++, QStringLiteral("氏　名"), name, QStringLiteral("社団名"),
         text("Text51", &R::NinClub));
    QLineEdit* kana = quoted("Text52", &R::NinKanaName, &R::ShinseiNameKana);
    pair(row++, QStringLiteral("ふりがな"), kana, QStringLiteral("メールアドレス"),
         text("Text53", &R::NinMail));
    QLineEdit* zip = quoted("Text54", &R::NinZip, &R::ShinseiZip);
    QLineEdit* phone = quoted("Text55", &R::NinTel, &R::ShinseiTel);
    pair(row++, QStringLiteral("郵便番号"), zip, QStringLiteral("TEL"), phone);
    g->addWidget(caption(QStringLiteral("FAX"), frame), row, 2, Qt::AlignRight);
    g->addWidget(text("Text56", &R::NinFax), row++, 3);
    QLineEdit* address1 = quoted("Text57", &R::NinAdd1, &R::ShinseiAdress);
    QLineEdit* address2 = quoted("Text58", &R::NinAdd2, &R::ShinseiAdress2);
    g->addWidget(caption(QStringLiteral("住　所"), frame), row, 0);
    g->addWidget(address1, row++, 1, 1, 3);
    g->addWidget(address2, row++, 1, 1, 3);
    QLineEdit* callSign = quoted("Text59", &R::NinCallSign, &R::ShinseiCallSign);
    QLineEdit* licence = quoted("Text60", &R::NinHaruNireNo, &R::ShinseiHarunireNo);
    pair(row++, QStringLiteral("呼出符号"), callSign, QStringLiteral("免許番号"), licence);
    const std::array<std::tuple<const char*, QString StationRecord::*, QString>, 3> notes = {{
        {"Text61", &StationRecord::NinKyoyuName,
         QStringLiteral("設備供用（設備を共用して同時に保証を申し込む者の氏名）")},
        {"Text62", &StationRecord::NinOldTX,
         QStringLiteral("同一出願者で、2年以内に保証を受けた送信機の場合、送信機番号、名称等")},
        {"Text63", &StationRecord::NinSanko, QStringLiteral("その他参考となる事項")},
    }};
    for (const auto& [name, field, title] : notes) {
        // Each note takes two full-width rows: its title, then its box.
        g->addWidget(caption(title, frame), row++, 0, 1, 4);
        g->addWidget(text(name, field), row++, 0, 1, 4);
    }

    sendToJard_ =
        namedCheckBox(frame, QStringLiteral("Check4"), QStringLiteral("申請先をJARDにする"));
    fields_.flag(sendToJard_, &StationRecord::SendJARD);
    // The day TSS's service ended, from the procedure's rules: said only
    // when the rules know it.
    const QDate tssEnd = state_.rules.since(Rule::TssGuarantee, QStringLiteral("ended"));
    auto* tssEnded = caption(
        tssEnd.isValid() ? QStringLiteral("※ TSSは%1でアマチュア局の保証業務を終了しました。"
                                          "現在はJARDだけが保証の申込みを受け付けています。")
                               .arg(era::format(tssEnd.addDays(-1)))
                         : QString(),
        frame, true);
    tssEnded->setObjectName(QStringLiteral("lblTssEnded"));
    tssEnded->setVisible(tssEnd.isValid());
    QFont small = tssEnded->font();
    // Shown at nine tenths of the label's own point size.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    tssEnded->setFont(small);
    auto* quote = new QPushButton(QStringLiteral("事項書データから引用"), frame);
    quote->setObjectName(QStringLiteral("Command5"));
    // Without auto-default, the button does not become the dialog's default when it has focus.
    quote->setAutoDefault(false);
    g->addWidget(sendToJard_, row, 0, 1, 2);
    g->addWidget(quote, row++, 3, Qt::AlignRight);
    g->addWidget(tssEnded, row++, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(row, 1);

    connect(sendToJard_, &QCheckBox::toggled, this, &frmNintei::applyJardSwitch);
    connect(quote, &QPushButton::clicked, this, &frmNintei::quoteApplication);
    return page;
}

QWidget* frmNintei::buildTransmitterPage() {
    auto* page = new QWidget;
    QGroupBox* frame = pageFrame(
        page, QStringLiteral("保証願いを申請する送信機　(TSSの場合は中間のデータは不使用）"));
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(3);

    auto* count = meterLabel(QStringLiteral("Label21"), frame);
    auto* limit = meterLabel(QStringLiteral("Label22"), frame);
    count->setText(QStringLiteral("文字数  =  "));
    g->addWidget(count, 0, 3);
    g->addWidget(limit, 0, 4, 1, 2);
    transmitterMeter_ = new WidthMeter(count, limit, this);

    const QStringList heads = {QStringLiteral("送信機番号"),
                               QStringLiteral("変更区分"),
                               QStringLiteral("送信機の名称等"),
                               QStringLiteral("技適番号又は　JARL登録番号"),
                               QStringLiteral("接続するブースタ　の名称等"),
                               QStringLiteral("付属装置 の有無"),
                               QStringLiteral("保証 対象")};
    for (int c = 0; c < int(heads.size()); ++c) {
        QLabel* head = caption(heads[c], frame, true);
        head->setAlignment(Qt::AlignCenter);
        // Columns 6 and 7 hold only a tick each, so their heads are fixed at 52 pixels and wrap
        // onto two lines.
        if (c >= 5) head->setFixedWidth(52);  // the two tick columns: heads on two lines
        g->addWidget(head, 1, c + 1);
    }
    for (int i = 0; i < kTssRows; ++i) {
        // Transmitter i sits in grid row i + 2, below the meter row and the heads.
        const int row = i + 2;
        g->addWidget(caption(QStringLiteral("No") + toFullWidth(QString::number(i + 1)), frame),
                     row, 0);
        QLineEdit* number = gothicTextBox(frame, controlName(QStringLiteral("Text16"), i));
        number->setFixedWidth(36);
        auto* kind = new QComboBox(frame);
        kind->setObjectName(controlName(QStringLiteral("Combo1"), i));
        kind->addItems(kChangeKinds);
        QLineEdit* name = gothicTextBox(frame, controlName(QStringLiteral("Text1"), i));
        QLineEdit* conformity = gothicTextBox(frame, controlName(QStringLiteral("Text17"), i));
        QLineEdit* booster = gothicTextBox(frame, controlName(QStringLiteral("Text2"), i));
        QCheckBox* attached =
            namedCheckBox(frame, controlName(QStringLiteral("Check3"), i), QStringLiteral("有"));
        QCheckBox* guaranteed = namedCheckBox(frame, controlName(QStringLiteral("Check10"), i));
        g->addWidget(number, row, 1);
        g->addWidget(kind, row, 2);
        g->addWidget(name, row, 3);
        g->addWidget(conformity, row, 4);
        g->addWidget(booster, row, 5);
        g->addWidget(attached, row, 6, Qt::AlignCenter);
        g->addWidget(guaranteed, row, 7, Qt::AlignCenter);
        transmitterNumbers_[i] = number;
        // The first row's name field gets the page's focus; the number field beside it can be
        // disabled by applyJardSwitch, and the name field never is.
        if (i == 0) firstField_[1] = name;
        conformityNumbers_[i] = conformity;

        // tss returns row i of whatever record it is given, so every binding of this row uses the
        // same index.
        const auto tss = [i](auto& r) -> auto& { return r.tss[i]; };
        fields_.text(
            number, [tss](auto& r) -> auto& { return tss(r).TssTxNo; });
        fields_.index(
            kind, [tss](auto& r) -> auto& { return tss(r).TssShubetu; });
        fields_.text(
            name, [tss](auto& r) -> auto& { return tss(r).TssTrxName; });
        fields_.text(
            conformity, [tss](auto& r) -> auto& { return tss(r).TssNinteiNo; });
        fields_.text(
            booster, [tss](auto& r) -> auto& { return tss(r).TssFukaSochi; });
        fields_.flag(
            attached, [tss](auto& r) -> auto& { return tss(r).TssFuzokuSochi; });
        fields_.flag(
            guaranteed, [tss](auto& r) -> auto& { return tss(r).TssHosho; });

        transmitterMeter_->watch(name, [this]() -> const PrintedField& {
            // The document is chosen each time the field is checked, so flipping sendToJard_
            // changes the limit; applyJardSwitch then calls recheck.
            return printedField(Field::TssTrxName, requestDocument(sendToJard_->isChecked()));
        });
        // Only JARD's requests print the conformity number.
        transmitterMeter_->watch(conformity, [this]() -> const PrintedField& {
            // The document stays fixed even while the field is disabled.
            return printedField(Field::TssNinteiNo, requestDocument(true));
        });
        transmitterMeter_->watch(booster, [this]() -> const PrintedField& {
            return printedField(Field::TssFukaSochi, requestDocument(sendToJard_->isChecked()));
        });
        upperCaseAsTyped(name);
        upperCaseAsTyped(conformity);
    }
    g->setColumnStretch(3, 3);
    g->setColumnStretch(4, 2);
    g->setColumnStretch(5, 2);

    auto* options = new QGridLayout;
    // Five options sit in a three-column grid: k / 3 and k % 3 put the first three in row 0 and
    // the last two in row 1.
    const std::array<std::tuple<const char*, const char*, Flag StationRecord::*>, 5> boxes = {{
        {"Check1", "設置場所を変更する", &StationRecord::NinBashoCh},
        {"Check9", "移動範囲を変更する", &StationRecord::NinIdoCh},
        {"Check5", "高圧電気を扱う", &StationRecord::Hvolt},
        {"Check12", "保安（接地装置等）", &StationRecord::NinHoan},
        {"Check11", "保証シール希望", &StationRecord::NinStiker},
    }};
    for (int k = 0; k < int(boxes.size()); ++k) {
        const auto& [name, title, field] = boxes[k];
        // Titles are UTF-8 character arrays, hence fromUtf8; the names are ASCII, hence
        // fromLatin1.
        QCheckBox* box = namedCheckBox(frame, QString::fromLatin1(name), QString::fromUtf8(title));
        fields_.flag(box, field);
        options->addWidget(box, k / 3, k % 3);
    }
    // Placed below the last transmitter row, since heads take row 1 and transmitters rows
    // 2..kTssRows + 1.
    g->addLayout(options, kTssRows + 2, 0, 1, 8);
    return page;
}

QWidget* frmNintei::buildSpuriousPage() {
    auto* page = new QWidget;
    QGroupBox* frame = pageFrame(page, QStringLiteral("スプリアス保証願"));
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(3);
    g->setHorizontalSpacing(3);
    auto box = [&](const QString& name) { return gothicTextBox(frame, name); };

    auto* shown = new QComboBox(frame);
    shown->setObjectName(QStringLiteral("Combo4"));
    // Item r − 1 captions record r, so the combo index is the index into record_.spurious.
    for (int r = 1; r <= kSpuriousRows; ++r) shown->addItem(recordCaption(r));
    QCheckBox* guaranteed =
        namedCheckBox(frame, QStringLiteral("Check7"), QStringLiteral("ｽﾌﾟリアス確認保証を受ける"));
    g->addWidget(shown, 0, 0, 1, 2);
    g->addWidget(guaranteed, 0, 2, 1, 4);

    using S = SpuriousRow;
    auto text = [&](const QString& name, QString S::*field) {
        QLineEdit* e = box(name);
        spuriousFields_.text(e, field);
        return e;
    };
    QLineEdit* kind = text(QStringLiteral("Text19"), &S::SprShubetu);
    QLineEdit* transmitter = text(QStringLiteral("Text20"), &S::SprTxName);
    QLineEdit* conformity = text(QStringLiteral("Text21"), &S::SprGitekiNo);
    QLineEdit* serial = text(QStringLiteral("Text22"), &S::SprTxSerialNo);
    QLineEdit* addOn = text(QStringLiteral("Text23"), &S::SprFukaName);
    QCheckBox* attached = namedCheckBox(frame, QStringLiteral("Check2"), QStringLiteral("有"));
    spuriousFields_.flag(attached, &S::SprFuzoku);
    // The guarantee tick is bound per spurious record, so it changes with the selector.
    spuriousFields_.flag(guaranteed, &S::SprHoshoYes);
    g->addWidget(caption(QStringLiteral("装置の種別"), frame), 1, 0);
    g->addWidget(kind, 1, 1, 1, 2);
    g->addWidget(caption(QStringLiteral("送信機の名称等"), frame), 1, 3);
    g->addWidget(transmitter, 1, 4, 1, 2);
    g->addWidget(caption(QStringLiteral("技適証明番号"), frame), 2, 0);
    g->addWidget(conformity, 2, 1, 1, 2);
    g->addWidget(caption(QStringLiteral("製造番号"), frame), 2, 3);
    g->addWidget(serial, 2, 4, 1, 2);
    g->addWidget(caption(QStringLiteral("付加装置などの名称、有無"), frame), 3, 0, 1, 2);
    g->addWidget(addOn, 3, 2, 1, 3);
    g->addWidget(attached, 3, 5);

    // Six columns of three lines each; the emission classes and ranges need the most room.
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(3);
    table->setVerticalSpacing(3);
    // The bool marks the columns whose boxes are upper-cased as typed.
    const std::array<std::tuple<QString, std::array<QString, 3> S::*, bool>, 6> columns = {{
        {QStringLiteral("発射可能な電波の型式、\n周波数の範囲"), &S::SprFreqMode, true},
        {QStringLiteral("変調方式"), &S::SprHencho, false},
        {QStringLiteral("名称個数"), &S::SprKosu, true},
        {QStringLiteral("電　　圧(V)"), &S::SprDenatsu, true},
        {QStringLiteral("定格出力(W)"), &S::SprPower, true},
        {QStringLiteral("備　考"), &S::SprRmks, false},
    }};
    for (int c = 0; c < int(columns.size()); ++c) {
        const auto& [title, lines, upper] = columns[c];
        QLabel* head = caption(title, frame, true);
        head->setAlignment(Qt::AlignCenter);
        table->addWidget(head, 0, c);
        for (int i = 0; i < 3; ++i) {
            // Column c uses base name Text10 + c, and controlName numbers its three lines.
            QLineEdit* e = box(controlName(QStringLiteral("Text%1").arg(10 + c), i));
            spuriousFields_.text(
                e, [ lines, i ](auto& r) -> auto& { return (r.*lines)[i]; });
            if (upper) upperCaseAsTyped(e);
            table->addWidget(e, 1 + i, c);
        }
        // The first column gets twice the stretch of the others.
        table->setColumnStretch(c, c == 0 ? 2 : 1);
    }
    g->addLayout(table, 4, 0, 4, 6);
    for (QLineEdit* e : {transmitter, conformity, serial}) upperCaseAsTyped(e);

    // The fields shared by all records.
    auto* shared = new QGridLayout;
    auto* tokurei = namedCheckBox(frame, QStringLiteral("Check8"), QStringLiteral("有"));
    // These bind through fields_ to the station record, so they stay the same whatever spurious
    // record is shown.
    fields_.flag(tokurei, &StationRecord::SprTokureiYes);
    QLineEdit* special = box(QStringLiteral("Text24"));
    QLineEdit* notes = box(QStringLiteral("Text27"));
    QLineEdit* fee = box(QStringLiteral("Text28"));
    fields_.text(special, &StationRecord::SprTokurei);
    fields_.text(notes, &StationRecord::SprHoshoRmks);
    fields_.text(fee, &StationRecord::SprHoshoGaku);
    shared->addWidget(caption(QStringLiteral("特例適用"), frame), 0, 0);
    shared->addWidget(tokurei, 0, 1);
    shared->addWidget(special, 0, 2, 1, 3);
    shared->addWidget(caption(QStringLiteral("参考事項"), frame), 1, 0);
    shared->addWidget(notes, 1, 1, 1, 4);
    shared->addWidget(caption(QStringLiteral("保証料の額"), frame), 2, 0);
    shared->addWidget(fee, 2, 1, 1, 2);
    shared->addWidget(caption(QStringLiteral("円"), frame), 2, 3);
    shared->setColumnStretch(4, 1);
    g->addLayout(shared, 8, 0, 1, 6);
    g->setRowStretch(9, 1);

    connect(shown, &QComboBox::currentIndexChanged, this, [this](int r) {
        // Ignores the −1 an emptied combo reports and a re-pick of the shown entry. Otherwise the
        // old entry is stored before spuriousShown_ moves, so its edits are kept.
        if (r < 0 || r == spuriousShown_) return;
        storeSpurious(spuriousShown_);
        spuriousShown_ = r;
        showSpurious(r);
    });
    return page;
}

QWidget* frmNintei::buildDevicePage() {
    auto* page = new QWidget;
    QGroupBox* frame = pageFrame(page, QStringLiteral("付属装置の諸元等"));
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(3);

    auto* count = meterLabel(QStringLiteral("Label3"), frame);
    auto* limit = meterLabel(QStringLiteral("Label2"), frame);
    count->setText(QStringLiteral("文字数  =  "));
    // A second meter, owned by the dialog, watches this page only.
    auto* meter = new WidthMeter(count, limit, this);

    auto* shown = new QComboBox(frame);
    shown->setObjectName(QStringLiteral("Combo2"));
    for (int d = 1; d <= kAttachedDevices; ++d) shown->addItem(recordCaption(d));
    QCheckBox* changed =
        namedCheckBox(frame, QStringLiteral("Check6"), QStringLiteral("追加、変更"));
    QPalette red = changed->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    // Only the caption colour changes; the copied palette keeps every other role.
    changed->setPalette(red);
    g->addWidget(shown, 0, 0);
    g->addWidget(changed, 0, 1);
    g->addWidget(count, 0, 2, Qt::AlignRight);
    g->addWidget(limit, 0, 3, 1, 2);

    using D = AttachedDevice;
    QLineEdit* name = gothicTextBox(frame, QStringLiteral("Text26"));
    // deviceTexts_ collects the boxes CLEAR empties: this name box and three boxes for each line
    // below.
    deviceTexts_.push_back(name);
    firstField_[3] = name;
    deviceFields_.text(name, &D::TssFuzokuName);
    // Each entry against its field on the attached-device sheet of the device shown.
    const auto on = [this](Field member) {
        return [this, member]() -> const PrintedField& {
            // Device d checks against sheet d / kDevicesPerSheet, so devices 0 through
            // kDevicesPerSheet − 1 share the first sheet. deviceShown_ is read at check time, so
            // the limit follows the selector.
            return printedField(member, doc::FuzokuSouchi + deviceShown_ / kDevicesPerSheet);
        };
    };
    meter->watch(name, on(Field::TssFuzokuName));
    // Headings as the attached-device sheet prints them.
    g->addWidget(caption(QStringLiteral("装置の名称又は種類"), frame), 1, 0);
    g->addWidget(name, 1, 1, 1, 2);
    g->addWidget(caption(QStringLiteral("方　式　・　規　格　等"), frame), 2, 0, 1, 3,
                 Qt::AlignCenter);
    g->addWidget(caption(QStringLiteral("組合わせて使用する送信機番号"), frame, true), 1, 3, 2, 1,
                 Qt::AlignBottom);

    for (int i = 0; i < kDeviceLines; ++i) {
        auto* item = new QComboBox(frame);
        item->setObjectName(controlName(QStringLiteral("Combo3"), i));
        // Editable so any particular can be typed. NoInsert keeps typed names out of the list.
        item->setEditable(true);
        item->setInsertPolicy(QComboBox::NoInsert);
        item->setCompleter(nullptr);  // a name is typed as it is, never completed
        item->addItems(kDeviceItems);
        item->setMaxVisibleItems(kDeviceItems.size());
        // Takes the name box's font so that typed items look like the other boxes.
        item->lineEdit()->setFont(name->font());
        QLineEdit* value = gothicTextBox(frame, controlName(QStringLiteral("Text3"), i));
        QLineEdit* transmitters = gothicTextBox(frame, controlName(QStringLiteral("Text25"), i));
        g->addWidget(item, 3 + i, 0, 1, 2);
        g->addWidget(value, 3 + i, 2);
        g->addWidget(transmitters, 3 + i, 3);
        meter->watch(item->lineEdit(), on(Field::TssFuzokuKikaku), item);
        meter->watch(value, on(Field::TssFuzokuData));
        meter->watch(transmitters, on(Field::TssFuzokuTrx));
        deviceFields_.text(
            item->lineEdit(), [i](auto& d) -> auto& { return d.TssFuzokuKikaku[i]; });
        deviceFields_.text(
            value, [i](auto& d) -> auto& { return d.TssFuzokuData[i]; });
        deviceFields_.text(
            transmitters, [i](auto& d) -> auto& { return d.TssFuzokuTrx[i]; });
        deviceTexts_.insert(deviceTexts_.end(), {item->lineEdit(), value, transmitters});
    }
    // Not part of the particulars: "CLEAR" leaves it.
    deviceFields_.flag(changed, &D::TssFuzokuAddChg);

    groupRemark_ = gothicTextBox(frame, QStringLiteral("Text18"));
    auto* sample = new QPushButton(QStringLiteral("サンプル"), frame);
    sample->setObjectName(QStringLiteral("Command3"));
    auto* clear = new QPushButton(QStringLiteral("CLEAR"), frame);
    clear->setObjectName(QStringLiteral("Command4"));
    for (QPushButton* b : {sample, clear}) b->setAutoDefault(false);
    g->addWidget(caption(QStringLiteral("備　考"), frame), 11, 0);
    g->addWidget(groupRemark_, 11, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sample);
    buttons->addWidget(clear);
    g->addLayout(buttons, 12, 0, 1, 4);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(2, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(13, 1);

    // Like the spurious selector: the shown device and its sheet remark are stored before
    // deviceShown_ moves.
    connect(shown, &QComboBox::currentIndexChanged, this, [this](int d) {
        if (d < 0 || d == deviceShown_) return;
        storeDevice(deviceShown_);
        deviceShown_ = d;
        showDevice(d);
    });
    connect(clear, &QPushButton::clicked, this, &frmNintei::clearDevice);
    connect(sample, &QPushButton::clicked, this, &frmNintei::readSample);
    return page;
}

void frmNintei::store() {
    fields_.store(record_);
    // Stores the shown spurious entry and device into their slots. The others were stored when
    // their selectors left them.
    storeSpurious(spuriousShown_);
    storeDevice(deviceShown_);
}

// TSS requests use neither the transmitter number nor the conformity number.
void frmNintei::applyJardSwitch(bool jard) {
    for (int i = 0; i < kTssRows; ++i) {
        transmitterNumbers_[i]->setEnabled(jard);
        conformityNumbers_[i]->setEnabled(jard);
    }
    // Re-runs the meter because the name and booster limits depend on the switch.
    transmitterMeter_->recheck();
}

// The request the transmitter rows print on, JARD's or TSS's, for an
// opening or a change (the station matters' application kind).
int frmNintei::requestDocument(bool jard) const {
    // ShinseiShurui 1 marks a change; any other value is treated as an opening.
    const bool change = record_.ShinseiShurui == 1;
    if (jard) return change ? doc::HenkoNintei : doc::KaikyokuNintei;
    return change ? doc::HenkoNintei2 : doc::KaikyokuNintei2;
}

void frmNintei::quoteApplication() {
    // Overwrites each quoted box, even with empty application text. The record's own fields change
    // only when store() runs.
    for (const auto& [box, application] : quoted_) box->setText(record_.*application);
}

void frmNintei::showSpurious(int r) { spuriousFields_.show(record_.spurious[r]); }

void frmNintei::storeSpurious(int r) { spuriousFields_.store(record_.spurious[r]); }

void frmNintei::showDevice(int d) {
    deviceFields_.show(record_.devices[d]);
    // The remark belongs to the sheet, so every device on a sheet shows the same text.
    groupRemark_->setText(record_.ShogenRmk[d / kDevicesPerSheet]);
}

void frmNintei::storeDevice(int d) {
    deviceFields_.store(record_.devices[d]);
    // Writes the sheet's remark from the box, so the last device stored on a sheet sets the remark
    // for all devices on it.
    record_.ShogenRmk[d / kDevicesPerSheet] = groupRemark_->text();
}

// The "追加、変更" mark and the group remark are not part of the device's
// particulars and stay.
void frmNintei::clearDevice() {
    // Empties only the on-screen boxes; the record changes at the next storeDevice.
    for (QLineEdit* e : deviceTexts_) e->clear();
}

void frmNintei::warn(const QString& text) {
    prompts().message(this, QMessageBox::Warning, QString(), text);
}

void frmNintei::readSample() {
    const QString path = prompts().openFileName(this, QString(), sampleFolder(),
                                                QStringLiteral("付属装置ﾃﾞｰﾀのファイル (*.smp)"));
    // A cancelled dialog gives an empty path and ends here, as does any name that does not end in
    // .smp.
    if (!path.endsWith(QStringLiteral(".smp"), Qt::CaseInsensitive)) return;
    // Read into a copy of what is on screen, so that a failure shows nothing new.
    storeDevice(deviceShown_);
    AttachedDevice device = record_.devices[deviceShown_];
    const QString name = QFileInfo(path).fileName();
    QString reason;
    switch (SmpleRead(path, device, &reason)) {
    case SampleRead::Read:
        // Only a full read replaces the slot and shows it again, sheet remark included.
        record_.devices[deviceShown_] = device;
        showDevice(deviceShown_);
        break;
    case SampleRead::Unreadable:
        // reason comes from the reader and is shown under the file name.
        warn(QStringLiteral(
                 "サンプルファイル「%1」を読めませんでした。\n%2\n画面のデータはそのままです。")
                 .arg(name, reason));
        break;
    case SampleRead::NoSamples:
        warn(QStringLiteral(
                 "「%1」には付属装置のサンプルデータがありません。\n画面のデータはそのままです。")
                 .arg(name));
        break;
    }
}

}  // namespace harunire
