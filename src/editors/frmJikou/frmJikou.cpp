#include "editors/frmJikou/frmJikou.h"

#include "documents/Editors.h"
#include "editors/common/EditorPieces.h"
#include "editors/common/ScreenPlace.h"
#include "station-data/AppState.h"
#include "station-data/BandTable.h"
#include "station-data/OperatorClass.h"
#include "station-data/TextWidth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

namespace harunire {

namespace {

constexpr int kRowPitch = twipsToPixels(240);  // a band row

// Clicking one box of the group unticks the others; all may stay unticked.
void exclusiveOnClick(const std::vector<QCheckBox*>& group) {
    for (QCheckBox* box : group)
        QObject::connect(box, &QCheckBox::clicked, box, [box, group] {
            for (QCheckBox* other : group)
                if (other != box) other->setChecked(false);
        });
}

// A band-row box that is off is disabled with the button-face background.
void setBoxEnabled(QLineEdit* e, bool on) {
    e->setEnabled(on);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, on ? QColor(Qt::white) : p.color(QPalette::Button));
    e->setPalette(p);
}

Flag flagOf(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

}  // namespace

frmJikou::frmJikou(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setUpEditorWindow(this, editorObjectName(Editor::Matters), editorCaption(Editor::Matters));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    const QStringList tabs = editorPlaces(Editor::Matters);
    tabs_->addTab(buildMattersPage(), tabs[0]);
    tabs_->addTab(buildBandPage(), tabs[1]);
    tabs_->setCurrentIndex(0);
    // Bands and powers are ticked on the second tab: the proposal follows.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { showClassHints(); });

    const auto [ok, cancel, buttons] = okCancelRow(this, 24);
    connect(ok, &QPushButton::clicked, this, [this] {
        store();
        state_.DataChanged = 1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    load();
    // Larger than its place on the form when the platform font needs it.
    setFixedSize(QSize(twipsToPixels(7320), twipsToPixels(9975)).expandedTo(sizeHint()));
    applyKeyRule(this, cancel);
}

void frmJikou::showEvent(QShowEvent* e) {
    if (QScreen* sc = screen()) move(sc->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

QWidget* frmJikou::buildMattersPage() {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("無線局事項書"), page);
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(3);
    int row = 0;
    auto label = [&](const QString& caption, int r, int c = 0, int span = 1) {
        auto* l = new QLabel(caption, frame);
        g->addWidget(l, r, c, 1, span);
        return l;
    };
    auto line = [&](const QString& caption, QLineEdit* e) {
        label(caption, row);
        g->addWidget(e, row++, 1, 1, 3);
    };

    Text1_ = gothicTextBox(frame, QStringLiteral("Text1"));
    line(QStringLiteral("１.  免許の番号(全角)"), Text1_);

    label(QStringLiteral("2.　申請（届出）の区分"), row);
    Check3_[0] =
        namedCheckBox(frame, controlName(QStringLiteral("Check3"), 0), QStringLiteral("開設"));
    Check3_[1] =
        namedCheckBox(frame, controlName(QStringLiteral("Check3"), 1), QStringLiteral("変更"));
    g->addWidget(Check3_[0], row, 1);
    g->addWidget(Check3_[1], row++, 2);

    label(QStringLiteral("３　社団（クラブ）／個人の別"), row);
    Check2_[1] =
        namedCheckBox(frame, controlName(QStringLiteral("Check2"), 1), QStringLiteral("社団局"));
    Check2_[0] =
        namedCheckBox(frame, controlName(QStringLiteral("Check2"), 0), QStringLiteral("個人"));
    g->addWidget(Check2_[1], row, 1);
    g->addWidget(Check2_[0], row++, 2);

    Text15_ = gothicTextBox(frame, QStringLiteral("Text15"));
    line(QStringLiteral("郵便番号"), Text15_);
    Text11_ = gothicTextBox(frame, QStringLiteral("Text11"));
    line(QStringLiteral("４.　住　所"), Text11_);
    Text12_ = gothicTextBox(frame, QStringLiteral("Text12"));
    g->addWidget(Text12_, row++, 1, 1, 3);
    Text16_ = gothicTextBox(frame, QStringLiteral("Text16"));
    line(QStringLiteral("電話番号"), Text16_);
    Text14_ = gothicTextBox(frame, QStringLiteral("Text14"));
    line(QStringLiteral("国籍"), Text14_);
    Text4_ = gothicTextBox(frame, QStringLiteral("Text4"));
    line(QStringLiteral("５,　氏名又は代表者氏名"), Text4_);
    Text6_ = gothicTextBox(frame, QStringLiteral("Text6"));
    line(QStringLiteral("フリガナ"), Text6_);
    Text10_ = gothicTextBox(frame, QStringLiteral("Text10"));
    line(QStringLiteral("社団名"), Text10_);
    Text17_ = gothicTextBox(frame, QStringLiteral("Text17"));
    line(QStringLiteral("フリガナ"), Text17_);

    label(QStringLiteral("6. 工事落成の予定期日"), row);
    const char* options[] = {"日付指定", "予備免許の日から", "予備免許の日から"};
    const char* units[] = {"", "月目の日", "日目の日"};
    for (int i = 0; i < 3; ++i) {
        Check17_[i] = namedCheckBox(frame, controlName(QStringLiteral("Check17"), i),
                                    QString::fromUtf8(options[i]));
        completionTexts_[i] = gothicTextBox(frame, QStringLiteral("Text%1").arg(35 + i));
        g->addWidget(Check17_[i], row, 1);
        g->addWidget(completionTexts_[i], row, 2);
        if (units[i][0]) label(QString::fromUtf8(units[i]), row, 3);
        ++row;
    }

    Text3_ = gothicTextBox(frame, QStringLiteral("Text3"));
    line(QStringLiteral("７. 無線従事者免許証の番号(全角)"), Text3_);
    Text2_ = gothicTextBox(frame, QStringLiteral("Text2"));
    line(QStringLiteral("10.  呼出符号(全角)"), Text2_);

    Text18_ = gothicTextBox(frame, QStringLiteral("Text18"));
    Text19_ = gothicTextBox(frame, QStringLiteral("Text19"));
    // Broken between phrases, never inside one.
    auto* place = label(QStringLiteral("11,　無線設備の\n　　 設置場所又は常置場所"), row);
    g->addWidget(place, row, 0, 2, 1);
    g->addWidget(Text18_, row++, 1, 1, 3);
    g->addWidget(Text19_, row++, 1, 1, 3);

    label(QStringLiteral("12. 移動範囲"), row);
    Check15_[1] = namedCheckBox(frame, controlName(QStringLiteral("Check15"), 1),
                                QStringLiteral("移動する (陸上及び海上,、上空)"));
    Check15_[0] = namedCheckBox(frame, controlName(QStringLiteral("Check15"), 0),
                                QStringLiteral("移動しない"));
    g->addWidget(Check15_[1], row++, 1, 1, 3);
    g->addWidget(Check15_[0], row++, 1, 1, 3);

    // The operator class is not on the sheet: with the range of movement it
    // makes the licence's 一括表示記号, which the electronic application shows.
    label(QStringLiteral("無線従事者の資格"), row);
    comboShikaku_ = new QComboBox(frame);
    comboShikaku_->setObjectName(QStringLiteral("ComboShikaku"));
    comboShikaku_->addItem(QStringLiteral("（確かめていません）"));
    for (int c = 1; c <= 4; ++c) comboShikaku_->addItem(operatorClassName(c));
    auto* useProposal = new QPushButton(QStringLiteral("提案どおり"), frame);
    useProposal->setObjectName(QStringLiteral("CommandShikaku"));
    g->addWidget(comboShikaku_, row, 1, 1, 2);
    g->addWidget(useProposal, row++, 3);
    labelTeian_ = new QLabel(frame);
    labelTeian_->setObjectName(QStringLiteral("LabelShikakuTeian"));
    labelTeian_->setWordWrap(true);
    g->addWidget(labelTeian_, row++, 1, 1, 3);
    label(QStringLiteral("周波数等の一括表示記号"), row);
    labelKigou_ = new QLabel(frame);
    labelKigou_->setObjectName(QStringLiteral("LabelKigou"));
    QFont bold = labelKigou_->font();
    bold.setBold(true);
    labelKigou_->setFont(bold);
    g->addWidget(labelKigou_, row++, 1, 1, 3);
    connect(comboShikaku_, &QComboBox::currentIndexChanged, this, [this] { showClassHints(); });
    connect(useProposal, &QPushButton::clicked, this, [this] {
        if (proposedClass_ > 0) comboShikaku_->setCurrentIndex(proposedClass_);
    });
    for (QCheckBox* box : {Check15_[0], Check15_[1]})
        connect(box, &QCheckBox::toggled, this, [this] { showClassHints(); });
    g->setColumnStretch(2, 1);
    g->setColumnStretch(3, 1);

    auto* remarks = new QGroupBox(QStringLiteral("15,　備　考"), page);
    auto* rg = new QGridLayout(remarks);
    rg->setVerticalSpacing(3);
    Check19_ = namedCheckBox(remarks, QStringLiteral("Check19"), QStringLiteral("赤色"));
    Check20_ = namedCheckBox(remarks, QStringLiteral("Check20"), QStringLiteral("赤色"));
    Text23_ = gothicTextBox(remarks, QStringLiteral("Text23"));
    Text25_ = gothicTextBox(remarks, QStringLiteral("Text25"));
    for (QCheckBox* red : {Check19_, Check20_}) {
        QFont f = red->font();
        f.setBold(true);
        red->setFont(f);
        red->setStyleSheet(QStringLiteral("color: red"));
    }
    rg->addWidget(Check19_, 0, 0);
    rg->addWidget(Text23_, 0, 1);
    rg->addWidget(Check20_, 1, 0);
    rg->addWidget(Text25_, 1, 1);

    for (QLineEdit* e : {Text1_, Text2_, Text16_, Text17_}) upperCaseAsTyped(e);
    exclusiveOnClick({Check3_[0], Check3_[1]});
    exclusiveOnClick({Check2_[0], Check2_[1]});
    exclusiveOnClick({Check15_[0], Check15_[1]});
    exclusiveOnClick({Check17_[0], Check17_[1], Check17_[2]});

    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(frame);
    v->addWidget(remarks);
    v->addStretch();
    return page;
}

QWidget* frmJikou::buildBandPage() {
    auto* page = new QWidget;
    auto* frame =
        new QGroupBox(QStringLiteral("13.  希望する周波数範囲、空中線電力、電波の型式"), page);
    frame->setFixedHeight(26 + 14 + kBandRows * kRowPitch + 6);

    // Columns of the one-line-per-row table, in pixels.
    constexpr int kBandX = 8, kSlotX = 92, kSlotStep = 56, kPowerX = 404, kPowerW = 44;
    const int top = 36;
    auto* w = new QLabel(QStringLiteral("W"), frame);
    w->setGeometry(kPowerX, top - 16, kPowerW, 14);
    w->setAlignment(Qt::AlignCenter);

    QFont small(QStringLiteral("ＭＳ ゴシック"));
    small.setPointSizeF(8.25);
    const auto& table = bandTable();
    for (int r = 0; r < kBandRows; ++r) {
        const BandTableRow& bandRow = table[r];
        BandControls& c = rows_[r];
        const int y = top + r * kRowPitch;
        c.band = namedCheckBox(frame, controlName(QStringLiteral("Check1"), r),
                               QString::fromLatin1(bandRow.band));
        c.band->setGeometry(kBandX, y, bandRow.namedByUser() ? 18 : 82, kRowPitch);
        if (bandRow.namedByUser()) {
            c.bandName = gothicTextBox(frame, controlName(QStringLiteral("Text27"), r), 8.25);
            c.bandName->setGeometry(kBandX + 18, y, 64, kRowPitch);
            setBoxEnabled(c.bandName, false);
        }
        for (int k = 0; k < bandRow.slotCount(); ++k) {
            const bool fixed = bandRow.isFixedSlot(k);
            QCheckBox* slot =
                namedCheckBox(frame, controlName(QStringLiteral("Check%1").arg(9 + k), r),
                              fixed ? QString::fromLatin1(bandRow.classes[k]) : QString());
            slot->setGeometry(kSlotX + kSlotStep * k, y, fixed ? kSlotStep - 2 : 18, kRowPitch);
            slot->setEnabled(false);
            c.classes[k] = slot;
        }
        const int otherX = kSlotX + kSlotStep * bandRow.otherSlot + 18;
        c.otherClasses = gothicTextBox(frame, controlName(QStringLiteral("Text21"), r), 8.25);
        c.otherClasses->setGeometry(otherX, y, kPowerX - 4 - otherX, kRowPitch);
        setBoxEnabled(c.otherClasses, false);
        upperCaseAsTyped(c.otherClasses);
        c.power = gothicTextBox(frame, controlName(QStringLiteral("Text22"), r), 8.25);
        c.power->setGeometry(kPowerX, y, kPowerW, kRowPitch);
        setBoxEnabled(c.power, false);

        connect(c.band, &QCheckBox::toggled, this, [this, r](bool on) { setBandTicked(r, on); });
        connect(c.classes[bandRow.otherSlot], &QCheckBox::toggled, this,
                [this, r](bool on) { setOtherSlotTicked(r, on); });
        // The fixed classes of a row exclude each other where there are
        // several; the "other" slot is independent of them.
        if (bandRow.otherSlot >= 2)
            exclusiveOnClick(
                std::vector<QCheckBox*>(c.classes.begin(), c.classes.begin() + bandRow.otherSlot));
    }

    auto* changes = new QGroupBox(QStringLiteral("14,  変更する欄の番号"), page);
    auto* h = new QHBoxLayout(changes);
    auto change = [&](const char* name, const char* caption) {
        QCheckBox* c = namedCheckBox(changes, QLatin1String(name), QString::fromUtf8(caption));
        h->addWidget(c);
        return c;
    };
    Check4_ = change("Check4", "３～５");
    Check5_ = change("Check5", "７");
    Check6_ = change("Check6", "10");
    Check7_ = change("Check7", "11");
    Check8_ = change("Check8", "12");
    Check18_ = change("Check18", "13");
    Check21_ = change("Check21", "16");

    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(frame);
    v->addWidget(changes);
    v->addStretch();
    return page;
}

void frmJikou::setBandTicked(int row, bool ticked) {
    BandControls& c = rows_[row];
    if (ticked) {
        setBoxEnabled(c.power, true);
        for (QCheckBox* slot : c.classes)
            if (slot) slot->setEnabled(true);
        if (c.bandName) setBoxEnabled(c.bandName, true);
        return;
    }
    c.power->clear();
    setBoxEnabled(c.power, false);
    for (QCheckBox* slot : c.classes)
        if (slot) {
            slot->setChecked(false);
            slot->setEnabled(false);
        }
    // The band name of a free row keeps its text and stays editable.
}

void frmJikou::setOtherSlotTicked(int row, bool ticked) {
    QLineEdit* other = rows_[row].otherClasses;
    if (!ticked && !bandRowKeepsOtherClasses(row)) other->clear();
    setBoxEnabled(other, ticked);
}

void frmJikou::load() {
    const StationRecord& r = state_.record;
    Text1_->setText(r.ShinseiHarunireNo);
    if (r.ShinseiShurui == 0 || r.ShinseiShurui == 1) Check3_[r.ShinseiShurui]->setChecked(true);
    if (r.ShaDan == 0 || r.ShaDan == 1) Check2_[r.ShaDan]->setChecked(true);
    Text15_->setText(r.ShinseiZip);
    Text11_->setText(r.ShinseiAdress);
    Text12_->setText(r.ShinseiAdress2);
    Text16_->setText(r.ShinseiTel);
    Text14_->setText(r.JikoKokuSeki);
    Text4_->setText(r.ShinseiName);
    Text6_->setText(r.ShinseiNameKana);
    Text10_->setText(r.ClubName);
    Text17_->setText(r.ClubKana);
    Check17_[0]->setChecked(isSet(r.JikoRakuYotei1));
    Check17_[1]->setChecked(isSet(r.JikoRakuYotei2));
    Check17_[2]->setChecked(isSet(r.JikoRakuYotei3));
    completionTexts_[0]->setText(r.JikoRakuYoteiBi1);
    completionTexts_[1]->setText(r.JikoRakuYoteiBi2);
    completionTexts_[2]->setText(r.JikoRakuYoteiBi3);
    Text3_->setText(r.JikoLicenseNo);
    Text2_->setText(r.ShinseiCallSign);
    Text18_->setText(r.JikoRadioAdr);
    Text19_->setText(r.JikoRadioAdr2);
    Check15_[1]->setChecked(isSet(r.JikoIdouOk));
    Check15_[0]->setChecked(isSet(r.JikoIdouNo));
    Check19_->setChecked(isSet(r.JikoRmk1Red));
    Text23_->setText(r.JikoRmk1);
    Check20_->setChecked(isSet(r.JikoRmk2Red));
    Text25_->setText(r.JikoRmk2);
    comboShikaku_->setCurrentIndex(r.JikoShikaku >= 1 && r.JikoShikaku <= 4 ? r.JikoShikaku : 0);
    Check4_->setChecked(isSet(r.JikoHenkou3));
    Check5_->setChecked(isSet(r.JikoHenkou5));
    Check6_->setChecked(isSet(r.JikoHenkou8));
    Check7_->setChecked(isSet(r.JikoHenkou11));
    Check8_->setChecked(isSet(r.JikoHenkou12));
    Check18_->setChecked(isSet(r.JikoHenkou13));
    Check21_->setChecked(isSet(r.JikoHenkou16));

    for (int row = 0; row < kBandRows; ++row) {
        const BandRow& b = r.bands[row];
        BandControls& c = rows_[row];
        c.band->setChecked(isSet(b.JikoBand));
        c.power->setText(b.JikoPower);
        for (int k = 0; k < kBandSlots; ++k)
            if (c.classes[k]) c.classes[k]->setChecked(isSet(b.JikoMode[k]));
        c.otherClasses->setText(toHalfWidth(b.JikoExtMode));
        if (c.bandName) c.bandName->setText(b.JikoExtBand);
    }
    showClassHints();
}

void frmJikou::showClassHints() {
    StationRecord r = state_.record;
    storeInto(r);
    const OperatorClassProposal p = proposeOperatorClass(r);
    proposedClass_ = p.operatorClass;
    QString text;
    if (p.operatorClass == 0)
        text = QStringLiteral("提案: 周波数帯を選ぶと、空中線電力と周波数から提案します。");
    else
        text = QStringLiteral("提案: %1（%2 による）")
                   .arg(operatorClassName(p.operatorClass), p.decidingBand);
    if (!p.unjudged.isEmpty())
        text += QStringLiteral("　%1 は周波数か空中線電力が読めないため考えていません。")
                    .arg(p.unjudged.join(QStringLiteral("、")));
    labelTeian_->setText(text);
    const QString symbol = collectiveSymbol(r.JikoShikaku, r);
    if (!symbol.isEmpty())
        labelKigou_->setText(symbol);
    else if (r.JikoShikaku == 0)
        labelKigou_->setText(QStringLiteral("（無線従事者の資格を選ぶと表示します）"));
    else
        labelKigou_->setText(QStringLiteral("（移動範囲を選ぶと表示します）"));
}

void frmJikou::store() { storeInto(state_.record); }

void frmJikou::storeInto(StationRecord& r) const {
    if (Check2_[0]->isChecked())
        r.ShaDan = 0;
    else if (Check2_[1]->isChecked())
        r.ShaDan = 1;
    if (Check3_[0]->isChecked())
        r.ShinseiShurui = 0;
    else if (Check3_[1]->isChecked())
        r.ShinseiShurui = 1;
    r.ShinseiHarunireNo = Text1_->text();
    r.ShinseiZip = Text15_->text();
    r.ShinseiAdress = Text11_->text();
    r.ShinseiAdress2 = Text12_->text();
    r.ShinseiTel = Text16_->text();
    r.JikoKokuSeki = Text14_->text();
    r.ShinseiName = Text4_->text();
    r.ShinseiNameKana = Text6_->text();
    r.ClubName = Text10_->text();
    r.ClubKana = Text17_->text();
    r.JikoRakuYotei1 = flagOf(Check17_[0]);
    r.JikoRakuYotei2 = flagOf(Check17_[1]);
    r.JikoRakuYotei3 = flagOf(Check17_[2]);
    r.JikoRakuYoteiBi1 = completionTexts_[0]->text();
    r.JikoRakuYoteiBi2 = completionTexts_[1]->text();
    r.JikoRakuYoteiBi3 = completionTexts_[2]->text();
    r.JikoLicenseNo = Text3_->text();
    r.ShinseiCallSign = Text2_->text();
    r.JikoRadioAdr = Text18_->text();
    r.JikoRadioAdr2 = Text19_->text();
    r.JikoIdouOk = flagOf(Check15_[1]);
    r.JikoIdouNo = flagOf(Check15_[0]);
    r.JikoRmk1Red = flagOf(Check19_);
    r.JikoRmk1 = Text23_->text();
    r.JikoRmk2Red = flagOf(Check20_);
    r.JikoRmk2 = Text25_->text();
    r.JikoShikaku = Int(comboShikaku_->currentIndex());
    r.JikoHenkou3 = flagOf(Check4_);
    r.JikoHenkou5 = flagOf(Check5_);
    r.JikoHenkou8 = flagOf(Check6_);
    r.JikoHenkou11 = flagOf(Check7_);
    r.JikoHenkou12 = flagOf(Check8_);
    r.JikoHenkou13 = flagOf(Check18_);
    r.JikoHenkou16 = flagOf(Check21_);

    for (int row = 0; row < kBandRows; ++row) {
        BandRow& b = r.bands[row];
        const BandControls& c = rows_[row];
        b.JikoBand = flagOf(c.band);
        b.JikoPower = c.power->text();
        for (int k = 0; k < kBandSlots; ++k)
            if (c.classes[k]) b.JikoMode[k] = flagOf(c.classes[k]);
        b.JikoExtMode = toFullWidth(c.otherClasses->text());
        if (c.bandName) b.JikoExtBand = c.bandName->text();
    }
}

}  // namespace harunire
