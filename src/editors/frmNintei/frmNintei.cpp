#include "editors/frmNintei/frmNintei.h"

#include "documents/Catalog.h"
#include "documents/Editors.h"
#include "editors/common/EditorPieces.h"
#include "editors/common/UserPrompts.h"
#include "editors/common/WidthMeter.h"
#include "station-data/AppState.h"
#include "station-data/SampleDevices.h"
#include "station-data/TextWidth.h"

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

const QStringList kChangeKinds = {QStringLiteral("無変更"), QStringLiteral("取替"),
                                  QStringLiteral("増設"), QStringLiteral("変更")};

constexpr int kDevicesPerGroup = 5;  // one remark per group (one sheet page)

QString recordCaption(int n) {
    return QStringLiteral("第") + toFullWidth(QString::number(n)) + QStringLiteral("データ");
}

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

// A box unticked and ticked again keeps a stored value other than 1.
Flag flagOf(const QCheckBox* box, Flag before) {
    return box->isChecked() == isSet(before) ? before : Flag(box->isChecked() ? 1 : 0);
}

QGroupBox* pageFrame(QWidget* page, const QString& title) {
    auto* frame = new QGroupBox(title, page);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(frame);
    return frame;
}

}  // namespace

frmNintei::frmNintei(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setUpEditorWindow(this, editorObjectName(Editor::Certification),
                      editorCaption(Editor::Certification));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    const QStringList captions = editorPlaces(Editor::Certification);
    const std::array<QWidget*, 4> pages = {buildApplicantPage(), buildTransmitterPage(),
                                           buildSpuriousPage(), buildDevicePage()};
    for (int k = 0; k < int(pages.size()); ++k) {
        pages[k]->setObjectName(QStringLiteral("Picture1(%1)").arg(k));
        tabs_->addTab(pages[k], captions[k]);
    }
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int k) {
        if (k == 1) Text1_[0]->setFocus();
        if (k == 3) Text26_->setFocus();
    });

    const auto [ok, cancel, buttons] = okCancelRow(this, 24);
    connect(ok, &QPushButton::clicked, this, [this] {
        store();
        state_.DataChanged = 1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    load();
    applyKeyRule(this, cancel);
}

void frmNintei::showEvent(QShowEvent* e) {
    if (QScreen* sc = screen()) move(sc->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

QString frmNintei::sampleFolder() const {
    const QString samples = state_.dataPath(QStringLiteral("samples"));
    return QFileInfo(samples).isDir() ? samples : state_.dataPath(QString());
}

QWidget* frmNintei::buildApplicantPage() {
    auto* page = new QWidget;
    QGroupBox* frame = pageFrame(page, QStringLiteral("住所、氏名　等"));
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(3);
    auto text = [&](const char* name, QString StationRecord::*field) {
        QLineEdit* e = gothicTextBox(frame, QString::fromLatin1(name));
        texts_.push_back({e, field});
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
    Text50_ = text("Text50", &StationRecord::NinName);
    pair(row++, QStringLiteral("氏　名"), Text50_, QStringLiteral("社団名"),
         text("Text51", &StationRecord::NinClub));
    Text52_ = text("Text52", &StationRecord::NinKanaName);
    pair(row++, QStringLiteral("ふりがな"), Text52_, QStringLiteral("メールアドレス"),
         text("Text53", &StationRecord::NinMail));
    Text54_ = text("Text54", &StationRecord::NinZip);
    Text55_ = text("Text55", &StationRecord::NinTel);
    pair(row++, QStringLiteral("郵便番号"), Text54_, QStringLiteral("TEL"), Text55_);
    g->addWidget(caption(QStringLiteral("FAX"), frame), row, 2, Qt::AlignRight);
    g->addWidget(text("Text56", &StationRecord::NinFax), row++, 3);
    Text57_ = text("Text57", &StationRecord::NinAdd1);
    Text58_ = text("Text58", &StationRecord::NinAdd2);
    g->addWidget(caption(QStringLiteral("住　所"), frame), row, 0);
    g->addWidget(Text57_, row++, 1, 1, 3);
    g->addWidget(Text58_, row++, 1, 1, 3);
    Text59_ = text("Text59", &StationRecord::NinCallSign);
    Text60_ = text("Text60", &StationRecord::NinHaruNireNo);
    pair(row++, QStringLiteral("呼出符号"), Text59_, QStringLiteral("免許番号"), Text60_);
    const std::array<std::tuple<const char*, QString StationRecord::*, QString>, 3> notes = {{
        {"Text61", &StationRecord::NinKyoyuName,
         QStringLiteral("設備供用（設備を共用して同時に保証を申し込む者の氏名）")},
        {"Text62", &StationRecord::NinOldTX,
         QStringLiteral("同一出願者で、2年以内に保証を受けた送信機の場合、送信機番号、名称等")},
        {"Text63", &StationRecord::NinSanko, QStringLiteral("その他参考となる事項")},
    }};
    for (const auto& [name, field, title] : notes) {
        g->addWidget(caption(title, frame), row++, 0, 1, 4);
        g->addWidget(text(name, field), row++, 0, 1, 4);
    }

    Check4_ = namedCheckBox(frame, QStringLiteral("Check4"), QStringLiteral("申請先をJARDにする"));
    checks_.push_back({Check4_, &StationRecord::SendJARD});
    auto* tssEnded =
        caption(QStringLiteral("※ TSSは令和6年3月31日でアマチュア局の保証業務を終了しました。"
                               "現在はJARDだけが保証の申込みを受け付けています。"),
                frame, true);
    tssEnded->setObjectName(QStringLiteral("lblTssEnded"));
    QFont small = tssEnded->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    tssEnded->setFont(small);
    auto* quote = new QPushButton(QStringLiteral("事項書データから引用"), frame);
    quote->setObjectName(QStringLiteral("Command5"));
    quote->setAutoDefault(false);
    g->addWidget(Check4_, row, 0, 1, 2);
    g->addWidget(quote, row++, 3, Qt::AlignRight);
    g->addWidget(tssEnded, row++, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(row, 1);

    connect(Check4_, &QCheckBox::toggled, this, &frmNintei::applyJardSwitch);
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
        if (c >= 5) head->setFixedWidth(52);  // the two tick columns: heads on two lines
        g->addWidget(head, 1, c + 1);
    }
    for (int i = 0; i < kTssRows; ++i) {
        const int row = i + 2;
        g->addWidget(caption(QStringLiteral("No%1").arg(i + 1), frame), row, 0);
        Text16_[i] = gothicTextBox(frame, controlName(QStringLiteral("Text16"), i));
        Text16_[i]->setFixedWidth(36);
        Combo1_[i] = new QComboBox(frame);
        Combo1_[i]->setObjectName(controlName(QStringLiteral("Combo1"), i));
        Combo1_[i]->addItems(kChangeKinds);
        Text1_[i] = gothicTextBox(frame, controlName(QStringLiteral("Text1"), i));
        Text17_[i] = gothicTextBox(frame, controlName(QStringLiteral("Text17"), i));
        Text2_[i] = gothicTextBox(frame, controlName(QStringLiteral("Text2"), i));
        Check3_[i] =
            namedCheckBox(frame, controlName(QStringLiteral("Check3"), i), QStringLiteral("有"));
        Check10_[i] = namedCheckBox(frame, controlName(QStringLiteral("Check10"), i));
        g->addWidget(Text16_[i], row, 1);
        g->addWidget(Combo1_[i], row, 2);
        g->addWidget(Text1_[i], row, 3);
        g->addWidget(Text17_[i], row, 4);
        g->addWidget(Text2_[i], row, 5);
        g->addWidget(Check3_[i], row, 6, Qt::AlignCenter);
        g->addWidget(Check10_[i], row, 7, Qt::AlignCenter);

        transmitterMeter_->watch(Text1_[i], [this]() -> const PrintedField& {
            return printedField(Field::TssTrxName, requestDocument(Check4_->isChecked()));
        });
        // Only JARD's requests print the conformity number.
        transmitterMeter_->watch(Text17_[i], [this]() -> const PrintedField& {
            return printedField(Field::TssNinteiNo, requestDocument(true));
        });
        transmitterMeter_->watch(Text2_[i], [this]() -> const PrintedField& {
            return printedField(Field::TssFukaSochi, requestDocument(Check4_->isChecked()));
        });
        upperCaseAsTyped(Text1_[i]);
        upperCaseAsTyped(Text17_[i]);
    }
    g->setColumnStretch(3, 3);
    g->setColumnStretch(4, 2);
    g->setColumnStretch(5, 2);

    auto* options = new QGridLayout;
    const std::array<std::tuple<const char*, const char*, Flag StationRecord::*>, 5> boxes = {{
        {"Check1", "設置場所を変更する", &StationRecord::NinBashoCh},
        {"Check9", "移動範囲を変更する", &StationRecord::NinIdoCh},
        {"Check5", "高圧電気を扱う", &StationRecord::Hvolt},
        {"Check12", "保安（接地装置等）", &StationRecord::NinHoan},
        {"Check11", "保証シール希望", &StationRecord::NinStiker},
    }};
    for (int k = 0; k < int(boxes.size()); ++k) {
        const auto& [name, title, field] = boxes[k];
        QCheckBox* box = namedCheckBox(frame, QString::fromLatin1(name), QString::fromUtf8(title));
        checks_.push_back({box, field});
        options->addWidget(box, k / 3, k % 3);
    }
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

    Combo4_ = new QComboBox(frame);
    Combo4_->setObjectName(QStringLiteral("Combo4"));
    for (int r = 1; r <= kSpuriousRows; ++r) Combo4_->addItem(recordCaption(r));
    Check7_ =
        namedCheckBox(frame, QStringLiteral("Check7"), QStringLiteral("ｽﾌﾟリアス確認保証を受ける"));
    g->addWidget(Combo4_, 0, 0, 1, 2);
    g->addWidget(Check7_, 0, 2, 1, 4);

    Text19_ = box(QStringLiteral("Text19"));
    Text20_ = box(QStringLiteral("Text20"));
    Text21_ = box(QStringLiteral("Text21"));
    Text22_ = box(QStringLiteral("Text22"));
    Text23_ = box(QStringLiteral("Text23"));
    Check2_ = namedCheckBox(frame, QStringLiteral("Check2"), QStringLiteral("有"));
    g->addWidget(caption(QStringLiteral("装置の種別"), frame), 1, 0);
    g->addWidget(Text19_, 1, 1, 1, 2);
    g->addWidget(caption(QStringLiteral("送信機の名称等"), frame), 1, 3);
    g->addWidget(Text20_, 1, 4, 1, 2);
    g->addWidget(caption(QStringLiteral("技適証明番号"), frame), 2, 0);
    g->addWidget(Text21_, 2, 1, 1, 2);
    g->addWidget(caption(QStringLiteral("製造番号"), frame), 2, 3);
    g->addWidget(Text22_, 2, 4, 1, 2);
    g->addWidget(caption(QStringLiteral("付加装置などの名称、有無"), frame), 3, 0, 1, 2);
    g->addWidget(Text23_, 3, 2, 1, 3);
    g->addWidget(Check2_, 3, 5);

    // Six columns of three lines each; the emission classes and ranges need the most room.
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(3);
    table->setVerticalSpacing(3);
    const std::array<std::pair<QString, std::array<QLineEdit*, 3>*>, 6> columns = {{
        {QStringLiteral("発射可能な電波の型式、周波数の範囲"), &Text10_},
        {QStringLiteral("変調方式"), &Text11_},
        {QStringLiteral("名称個数"), &Text12_},
        {QStringLiteral("電　　圧(V)"), &Text13_},
        {QStringLiteral("定格出力(W)"), &Text14_},
        {QStringLiteral("備　考"), &Text15_},
    }};
    for (int c = 0; c < int(columns.size()); ++c) {
        auto& [title, lines] = columns[c];
        QLabel* head = caption(title, frame, true);
        head->setAlignment(Qt::AlignCenter);
        table->addWidget(head, 0, c);
        for (int i = 0; i < 3; ++i) {
            (*lines)[i] = box(controlName(QStringLiteral("Text%1").arg(10 + c), i));
            table->addWidget((*lines)[i], 1 + i, c);
        }
        table->setColumnStretch(c, c == 0 ? 2 : 1);
    }
    g->addLayout(table, 4, 0, 4, 6);
    for (auto* lines : {&Text10_, &Text12_, &Text13_, &Text14_})
        for (QLineEdit* e : *lines) upperCaseAsTyped(e);
    for (QLineEdit* e : {Text20_, Text21_, Text22_}) upperCaseAsTyped(e);

    // The fields shared by all records.
    auto* shared = new QGridLayout;
    auto* tokurei = namedCheckBox(frame, QStringLiteral("Check8"), QStringLiteral("有"));
    checks_.push_back({tokurei, &StationRecord::SprTokureiYes});
    QLineEdit* Text24 = box(QStringLiteral("Text24"));
    QLineEdit* Text27 = box(QStringLiteral("Text27"));
    QLineEdit* Text28 = box(QStringLiteral("Text28"));
    texts_.push_back({Text24, &StationRecord::SprTokurei});
    texts_.push_back({Text27, &StationRecord::SprHoshoRmks});
    texts_.push_back({Text28, &StationRecord::SprHoshoGaku});
    shared->addWidget(caption(QStringLiteral("特例適用"), frame), 0, 0);
    shared->addWidget(tokurei, 0, 1);
    shared->addWidget(Text24, 0, 2, 1, 3);
    shared->addWidget(caption(QStringLiteral("参考事項"), frame), 1, 0);
    shared->addWidget(Text27, 1, 1, 1, 4);
    shared->addWidget(caption(QStringLiteral("保証料の額"), frame), 2, 0);
    shared->addWidget(Text28, 2, 1, 1, 2);
    shared->addWidget(caption(QStringLiteral("円"), frame), 2, 3);
    shared->setColumnStretch(4, 1);
    g->addLayout(shared, 8, 0, 1, 6);
    g->setRowStretch(9, 1);

    connect(Combo4_, &QComboBox::currentIndexChanged, this, [this](int r) {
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
    auto* meter = new WidthMeter(count, limit, this);

    Combo2_ = new QComboBox(frame);
    Combo2_->setObjectName(QStringLiteral("Combo2"));
    for (int d = 1; d <= kAttachedDevices; ++d) Combo2_->addItem(recordCaption(d));
    Check6_ = namedCheckBox(frame, QStringLiteral("Check6"), QStringLiteral("追加、変更"));
    QPalette red = Check6_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Check6_->setPalette(red);
    g->addWidget(Combo2_, 0, 0);
    g->addWidget(Check6_, 0, 1);
    g->addWidget(count, 0, 2, Qt::AlignRight);
    g->addWidget(limit, 0, 3, 1, 2);

    Text26_ = gothicTextBox(frame, QStringLiteral("Text26"));
    // Each entry against its field on the attached-device sheet of the device shown.
    const auto on = [this](Field member) {
        return [this, member]() -> const PrintedField& {
            return printedField(member, doc::FuzokuSouchi + deviceShown_ / kDevicesPerGroup);
        };
    };
    meter->watch(Text26_, on(Field::TssFuzokuName));
    // Headings as the attached-device sheet prints them.
    g->addWidget(caption(QStringLiteral("装置の名称又は種類"), frame), 1, 0);
    g->addWidget(Text26_, 1, 1, 1, 2);
    g->addWidget(caption(QStringLiteral("方　式　・　規　格　等"), frame), 2, 0, 1, 3,
                 Qt::AlignCenter);
    g->addWidget(caption(QStringLiteral("組合わせて使用する送信機番号"), frame, true), 1, 3, 2, 1,
                 Qt::AlignBottom);

    for (int i = 0; i < kDeviceLines; ++i) {
        Combo3_[i] = new QComboBox(frame);
        Combo3_[i]->setObjectName(controlName(QStringLiteral("Combo3"), i));
        Combo3_[i]->setEditable(true);
        Combo3_[i]->setInsertPolicy(QComboBox::NoInsert);
        Combo3_[i]->setCompleter(nullptr);  // a name is typed as it is, never completed
        Combo3_[i]->addItems(kDeviceItems);
        Combo3_[i]->setMaxVisibleItems(kDeviceItems.size());
        Combo3_[i]->lineEdit()->setFont(Text26_->font());
        Text3_[i] = gothicTextBox(frame, controlName(QStringLiteral("Text3"), i));
        Text25_[i] = gothicTextBox(frame, controlName(QStringLiteral("Text25"), i));
        g->addWidget(Combo3_[i], 3 + i, 0, 1, 2);
        g->addWidget(Text3_[i], 3 + i, 2);
        g->addWidget(Text25_[i], 3 + i, 3);
        meter->watch(Combo3_[i]->lineEdit(), on(Field::TssFuzokuKikaku), Combo3_[i]);
        meter->watch(Text3_[i], on(Field::TssFuzokuData));
        meter->watch(Text25_[i], on(Field::TssFuzokuTrx));
    }

    Text18_ = gothicTextBox(frame, QStringLiteral("Text18"));
    auto* sample = new QPushButton(QStringLiteral("サンプル"), frame);
    sample->setObjectName(QStringLiteral("Command3"));
    auto* clear = new QPushButton(QStringLiteral("CLEAR"), frame);
    clear->setObjectName(QStringLiteral("Command4"));
    for (QPushButton* b : {sample, clear}) b->setAutoDefault(false);
    g->addWidget(caption(QStringLiteral("備　考"), frame), 11, 0);
    g->addWidget(Text18_, 11, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sample);
    buttons->addWidget(clear);
    g->addLayout(buttons, 12, 0, 1, 4);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(2, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(13, 1);

    connect(Combo2_, &QComboBox::currentIndexChanged, this, [this](int d) {
        if (d < 0 || d == deviceShown_) return;
        storeDevice(deviceShown_);
        deviceShown_ = d;
        showDevice(d);
    });
    connect(clear, &QPushButton::clicked, this, &frmNintei::clearDevice);
    connect(sample, &QPushButton::clicked, this, &frmNintei::readSample);
    return page;
}

void frmNintei::load() {
    const StationRecord& rec = state_.record;
    for (const auto& [edit, field] : texts_) edit->setText(rec.*field);
    for (const auto& [box, field] : checks_) box->setChecked(isSet(rec.*field));
    for (int i = 0; i < kTssRows; ++i) {
        const TssRow& t = rec.tss[i];
        Text16_[i]->setText(t.TssTxNo);
        Combo1_[i]->setCurrentIndex(
            t.TssShubetu >= 0 && t.TssShubetu < kChangeKinds.size() ? t.TssShubetu : -1);
        Text1_[i]->setText(t.TssTrxName);
        Text17_[i]->setText(t.TssNinteiNo);
        Text2_[i]->setText(t.TssFukaSochi);
        Check3_[i]->setChecked(isSet(t.TssFuzokuSochi));
        Check10_[i]->setChecked(isSet(t.TssHosho));
    }
    spurious_ = rec.spurious;
    devices_ = rec.devices;
    remarks_ = rec.ShogenRmk;
    showSpurious(0);
    showDevice(0);
    applyJardSwitch(Check4_->isChecked());
}

void frmNintei::store() {
    StationRecord& rec = state_.record;
    for (const auto& [edit, field] : texts_) rec.*field = edit->text();
    for (const auto& [box, field] : checks_) rec.*field = flagOf(box, rec.*field);
    for (int i = 0; i < kTssRows; ++i) {
        TssRow& t = rec.tss[i];
        t.TssTxNo = Text16_[i]->text();
        // An unknown kind stays as it was rather than turning into "no choice".
        if (Combo1_[i]->currentIndex() >= 0) t.TssShubetu = Int(Combo1_[i]->currentIndex());
        t.TssTrxName = Text1_[i]->text();
        t.TssNinteiNo = Text17_[i]->text();
        t.TssFukaSochi = Text2_[i]->text();
        t.TssFuzokuSochi = flagOf(Check3_[i], t.TssFuzokuSochi);
        t.TssHosho = flagOf(Check10_[i], t.TssHosho);
    }
    storeSpurious(spuriousShown_);
    rec.spurious = spurious_;
    storeDevice(deviceShown_);
    rec.devices = devices_;
    rec.ShogenRmk = remarks_;
}

// TSS requests use neither the transmitter number nor the conformity number.
void frmNintei::applyJardSwitch(bool jard) {
    for (int i = 0; i < kTssRows; ++i) {
        Text16_[i]->setEnabled(jard);
        Text17_[i]->setEnabled(jard);
    }
    transmitterMeter_->recheck();
}

// The request the transmitter rows print on, JARD's or TSS's, for an
// opening or a change (the station matters' application kind).
int frmNintei::requestDocument(bool jard) const {
    const bool change = state_.record.ShinseiShurui == 1;
    if (jard) return change ? doc::HenkoNintei : doc::KaikyokuNintei;
    return change ? doc::HenkoNintei2 : doc::KaikyokuNintei2;
}

void frmNintei::quoteApplication() {
    const StationRecord& rec = state_.record;
    Text59_->setText(rec.ShinseiCallSign);
    Text60_->setText(rec.ShinseiHarunireNo);
    Text57_->setText(rec.ShinseiAdress);
    Text58_->setText(rec.ShinseiAdress2);
    Text55_->setText(rec.ShinseiTel);
    Text54_->setText(rec.ShinseiZip);
    Text50_->setText(rec.ShinseiName);
    Text52_->setText(rec.ShinseiNameKana);
}

frmNintei::TextFields frmNintei::spuriousTexts(SpuriousRow& r) const {
    TextFields f = {{Text19_, &r.SprShubetu},
                    {Text20_, &r.SprTxName},
                    {Text21_, &r.SprGitekiNo},
                    {Text22_, &r.SprTxSerialNo},
                    {Text23_, &r.SprFukaName}};
    for (int i = 0; i < 3; ++i) {
        f.push_back({Text10_[i], &r.SprFreqMode[i]});
        f.push_back({Text11_[i], &r.SprHencho[i]});
        f.push_back({Text12_[i], &r.SprKosu[i]});
        f.push_back({Text13_[i], &r.SprDenatsu[i]});
        f.push_back({Text14_[i], &r.SprPower[i]});
        f.push_back({Text15_[i], &r.SprRmks[i]});
    }
    return f;
}

frmNintei::TextFields frmNintei::deviceTexts(AttachedDevice& d) const {
    TextFields f = {{Text26_, &d.TssFuzokuName}};
    for (int i = 0; i < kDeviceLines; ++i) {
        f.push_back({Combo3_[i]->lineEdit(), &d.TssFuzokuKikaku[i]});
        f.push_back({Text3_[i], &d.TssFuzokuData[i]});
        f.push_back({Text25_[i], &d.TssFuzokuTrx[i]});
    }
    return f;
}

void frmNintei::showSpurious(int r) {
    SpuriousRow& row = spurious_[r];
    for (const auto& [edit, field] : spuriousTexts(row)) edit->setText(*field);
    Check2_->setChecked(isSet(row.SprFuzoku));
    Check7_->setChecked(isSet(row.SprHoshoYes));
}

void frmNintei::storeSpurious(int r) {
    SpuriousRow& row = spurious_[r];
    for (const auto& [edit, field] : spuriousTexts(row)) *field = edit->text();
    row.SprFuzoku = flagOf(Check2_, row.SprFuzoku);
    row.SprHoshoYes = flagOf(Check7_, row.SprHoshoYes);
}

void frmNintei::showDevice(int d) {
    AttachedDevice& dev = devices_[d];
    for (const auto& [edit, field] : deviceTexts(dev)) edit->setText(*field);
    Check6_->setChecked(isSet(dev.TssFuzokuAddChg));
    Text18_->setText(remarks_[d / kDevicesPerGroup]);
}

void frmNintei::storeDevice(int d) {
    AttachedDevice& dev = devices_[d];
    for (const auto& [edit, field] : deviceTexts(dev)) *field = edit->text();
    dev.TssFuzokuAddChg = flagOf(Check6_, dev.TssFuzokuAddChg);
    remarks_[d / kDevicesPerGroup] = Text18_->text();
}

// The "追加、変更" mark and the group remark are not part of the device's
// particulars and stay.
void frmNintei::clearDevice() {
    for (const auto& [edit, field] : deviceTexts(devices_[deviceShown_])) edit->clear();
}

void frmNintei::warn(const QString& text) {
    prompts().message(this, QMessageBox::Warning, QString(), text);
}

void frmNintei::readSample() {
    const QString path = prompts().openFileName(this, QString(), sampleFolder(),
                                                QStringLiteral("付属装置ﾃﾞｰﾀのファイル (*.smp)"));
    if (!path.endsWith(QStringLiteral(".smp"), Qt::CaseInsensitive)) return;
    // Read into a copy of what is on screen, so that a failure shows nothing new.
    storeDevice(deviceShown_);
    AttachedDevice device = devices_[deviceShown_];
    const QString name = QFileInfo(path).fileName();
    switch (SmpleRead(path, device)) {
    case SampleRead::Read:
        devices_[deviceShown_] = device;
        showDevice(deviceShown_);
        break;
    case SampleRead::Unreadable:
        warn(QStringLiteral(
                 "サンプルファイル「%1」を読めませんでした。\n画面のデータはそのままです。")
                 .arg(name));
        break;
    case SampleRead::NoSamples:
        warn(QStringLiteral(
                 "「%1」には付属装置のサンプルデータがありません。\n画面のデータはそのままです。")
                 .arg(name));
        break;
    }
}

}  // namespace harunire
