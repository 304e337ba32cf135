/*
 * Builds a three-page editor over sketch canvases: one diagram record at a time with its
 * transmitter, transverter and amplifier boxes; the composite of up to four transmitters and
 * amplifiers; and the attached-device selector. diagramFields_ binds controls to the diagram at
 * current_, and otherFields_ binds them to the station record. Stepping the UpDown stores the
 * shown diagram before showRecord loads the next, and store() saves the shown diagram plus the
 * other fields. Each line of a box turns orange once its encoded length passes the limit printed
 * for the shown diagram.
 */
#include "editors/frmKeitozu/frmKeitozu.h"

#include "documents/Catalog.h"
#include "documents/Editors.h"
#include "editors/common/CalcWindow.h"
#include "editors/frmKeitozu/SketchCanvas.h"
#include "station-data/AppState.h"
#include "station-data/Cp932.h"
#include "station-data/TextWidth.h"
#include "widgets/DialogButtons.h"
#include "widgets/DialogPieces.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace harunire {

namespace {

// Both lists start with NONE, so index 0 means none and index n means transmitter n.
constexpr int kListedTransmitters = 20;  // 第１送信機 .. 第２０送信機
const QColor kLongColor(255, 192, 128);  // orange: the text will run past its printed box

QString numbered(int n, const QString& tail) {
    // The number goes through toFullWidth before it is joined, so n = 3 yields the 第, the
    // converted 3 and the tail.
    return QStringLiteral("第") + toFullWidth(QString::number(n)) + tail;
}

QStringList transmitterList() {
    QStringList list{QStringLiteral("NONE")};
    for (int n = 1; n <= kListedTransmitters; ++n) list << numbered(n, QStringLiteral("送信機"));
    return list;
}

// Amplifier A of transmitters 1..20, then amplifier B of the same.
QStringList amplifierList() {
    // Index 0 is NONE, 1..20 are amplifier A of transmitters 1..20, and 21..40 are amplifier B.
    // For example, index 23 is B of transmitter 3.
    QStringList list{QStringLiteral("NONE")};
    for (int n = 1; n <= kListedTransmitters; ++n) list << numbered(n, QStringLiteral("送信機Ａ"));
    for (int n = 1; n <= kListedTransmitters; ++n) list << numbered(n, QStringLiteral("送信機Ｂ"));
    return list;
}

QComboBox* listBox(const QString& name, const QStringList& entries) {
    auto* c = new QComboBox;
    c->setObjectName(name);
    c->addItems(entries);
    // Shows every entry without a scroll bar; for the amplifier list that is 41 rows.
    c->setMaxVisibleItems(entries.size());
    return c;
}

QGroupBox* framed(const QString& caption, SketchCanvas* canvas) {
    auto* frame = new QGroupBox(caption);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(canvas);
    return frame;
}

// The feed line, the mast and the antenna on top of it.
void antenna(SketchCanvas* c, QPointF feed, qreal top) {
    // The mast stands 20 units right of the feed point and rises to the triangle's apex at top +
    // 10.
    const qreal x = feed.x() + 20;
    c->wire({feed, {x, feed.y()}, {x, top + 10}});
    // Four points close the triangle: across the top from x − 8 to x + 8, down to the apex, and
    // back to the start.
    c->wire({{x - 8, top}, {x + 8, top}, {x, top + 10}, {x - 8, top}});
}

// The sizes every page's drawing is laid out in (canvas units, pixels at
// the window's own scale).
constexpr QSizeF kCanvas(692, 300);

// Page 1: a box of three lines under a header row that names it.
namespace threeLine {
// A box is 176×100. The header row takes the top 26 units, and the three lines below it are 20
// high on a 23-unit pitch.
constexpr qreal kWidth = 176, kHeight = 100, kHeader = 26;
QRectF header(const QRectF& b, qreal width) { return {b.x() + 4, b.y() + 3, width, 21}; }
QRectF line(const QRectF& b, int i) {
    return {b.x() + 6, b.y() + kHeader + 4 + 23 * i, b.width() - 12, 20};
}
qreal lineMiddle(const QRectF& b, int i) { return line(b, i).center().y(); }
}  // namespace threeLine

// Page 1: the remark row, "備考" and its field, centred above or below a box.
constexpr qreal kRemarkLabel = 30, kRemarkField = 250, kRemarkHeight = 22;
QRectF remarkRow(const QRectF& b, bool above) {
    const qreal width = kRemarkLabel + kRemarkField;
    // For a box 176 wide at x 110, the 280-wide row starts at 198 − 140 = 58. Above the box it
    // ends 4 units over the top; below it starts 6 units under the bottom.
    return {b.center().x() - width / 2, above ? b.top() - kRemarkHeight - 4 : b.bottom() + 6, width,
            kRemarkHeight};
}

}  // namespace

frmKeitozu::frmKeitozu(const AppState& state, QWidget* parent)
    : RecordEditor(state.record, parent) {
    setUpEditorWindow(this, editorObjectName(Editor::Diagram), editorCaption(Editor::Diagram));

    tabs_ = new QTabBar;
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    pages_ = new QStackedWidget;
    const QStringList tabs = editorPlaces(Editor::Diagram);
    for (const QString& t : tabs) tabs_->addTab(t);
    // Pages are added in the order of the captions from editorPlaces, so tab k shows page k.
    pages_->addWidget(buildDiagramPage());
    pages_->addWidget(buildCompositePage());
    pages_->addWidget(buildDevicePage());
    for (int k = 0; k < pages_->count(); ++k)
        pages_->widget(k)->setObjectName(controlName(QStringLiteral("Picture1"), k));
    // The tab bar and the stack are separate widgets; this signal is the only thing that keeps
    // them in step.
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);

    const auto [buttons, ok, cancel] =
        okCancelButtons(this, QStringLiteral("Command1"), QStringLiteral("Command2"));
    connect(ok, &QPushButton::clicked, this, &frmKeitozu::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 8);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(scrollOnSmallScreens(this, pages_));
    layout->addSpacing(8);
    layout->addWidget(buttons);

    // The composite and device combos are filled once from the station record. showRecord(0) then
    // sets current_ and fills the diagram controls from the first diagram.
    otherFields_.show(record_);
    showRecord(0);
    applyKeyRule(this, cancel);
}

void frmKeitozu::addText(SketchCanvas* canvas, const QString& name, QString DiagramRecord::*field,
                         Field printed, const QRectF& at) {
    // The lines of a box are centred in it, as the diagram prints them.
    const bool boxLine = printed != Field::KeitoXvRmk && printed != Field::KeitoAmpRmk;
    QLineEdit* edit = gothicTextBox(nullptr, name, boxLine ? 8.25 : 9);
    if (boxLine) edit->setAlignment(Qt::AlignHCenter);
    canvas->place(edit, at);
    diagramFields_.text(edit, field);
    const BoxLine line = {edit, printed};
    // Each lambda holds its own copy of the line, so each edit checks its own printed field.
    // textChanged also fires on programmatic setText, so showing another diagram re-colours every
    // line.
    connect(edit, &QLineEdit::textChanged, this, [this, line] { warnIfLong(line); });
}

void frmKeitozu::addTick(SketchCanvas* canvas, const QString& name, const QString& caption,
                         Flag DiagramRecord::*field, const QRectF& at) {
    QCheckBox* box = namedCheckBox(nullptr, name, caption);
    // The caption covers the lines it sits on, in the colour of the sheet.
    box->setBackgroundRole(QPalette::Window);
    box->setAutoFillBackground(true);
    // No wider than its caption, so that the lines run up to it.
    QRectF r = at;
    // The width is read from sizeHint before the box is placed; the origin and height of the slot
    // are kept.
    r.setWidth(std::min<qreal>(at.width(), box->sizeHint().width()));
    canvas->place(box, r);
    diagramFields_.flag(box, field);
}

QWidget* frmKeitozu::buildDiagramPage() {
    auto* c = new SketchCanvas(QStringLiteral("sketch1"), kCanvas);
    const QRectF tx(110, 30, threeLine::kWidth, threeLine::kHeight);
    const QRectF xv(110, 170, threeLine::kWidth, threeLine::kHeight);
    const QRectF ampA(430, 30, threeLine::kWidth, threeLine::kHeight);
    const QRectF ampB(430, 170, threeLine::kWidth, threeLine::kHeight);
    constexpr qreal mid = 150;  // the signal line between the amplifiers
    // The rule under each header row is drawn as a wire, so it is snapped like every other line.
    for (const QRectF& b : {tx, xv, ampA, ampB}) {
        c->box(b);
        c->wire(
            {{b.left(), b.top() + threeLine::kHeader}, {b.right(), b.top() + threeLine::kHeader}});
    }

    // What feeds the transmitter: microphone, key, attached device.
    const qreal mic = threeLine::lineMiddle(tx, 0), key = threeLine::lineMiddle(tx, 1);
    const qreal dev = threeLine::lineMiddle(tx, 2);
    // The microphone is a triangle whose point at x 20 starts the wire to the transmitter.
    c->wire({{6, mic - 8}, {6, mic + 8}, {20, mic}, {6, mic - 8}});
    c->wire({{20, mic}, {tx.left(), mic}});
    // The key is drawn as a bar 18 wide and 4 high, a slanted line with a small ring at one end,
    // and a contact at the other end.
    c->wire({{2, key + 1}, {20, key + 1}, {20, key + 5}, {2, key + 5}, {2, key + 1}});
    c->wire({{5, key - 6}, {17, key - 2}});
    c->circle({5, key - 7}, 2.5);
    c->contact({18, key - 2});
    // The key's wire leaves the bar at key + 3 and steps up to the middle of its line at x 26.
    c->wire({{20, key + 3}, {26, key + 3}, {26, key}, {tx.left(), key}});
    const QRectF device(2, dev - 13, 92, 26);
    c->box(device);
    c->wire({{device.right(), dev}, {tx.left(), dev}});

    // The transverter under the transmitter, and the switch that takes the
    // signal either straight from the transmitter or through the transverter.
    c->wire({{tx.center().x(), tx.bottom()}, {tx.center().x(), xv.top()}});
    // The transmitter and transverter outputs both reach x 306, then turn to the switch contacts
    // at mid ± 10. The arm from 340 is drawn resting on the upper contact.
    c->wire(
        {{tx.right(), tx.center().y()}, {306, tx.center().y()}, {306, mid - 10}, {320, mid - 10}});
    c->wire(
        {{xv.right(), xv.center().y()}, {306, xv.center().y()}, {306, mid + 10}, {320, mid + 10}});
    c->wire({{340, mid}, {320, mid - 10}});
    c->wire({{340, mid}, {370, mid}});
    for (QPointF p : {QPointF(320, mid - 10), QPointF(320, mid + 10), QPointF(340, mid)})
        c->contact(p);

    // Amplifier A above, B below, the straight line between them; the
    // switches on either side pick one of the three.
    const qreal in = 390, out = 640;
    // The input arm from 370 is drawn resting on the contact at mid − 12, which leads to amplifier
    // A. Contact mid passes straight through, and mid + 12 leads to B.
    c->wire({{370, mid}, {in, mid - 12}});
    c->wire({{in, mid - 12}, {in, ampA.center().y()}, {ampA.left(), ampA.center().y()}});
    c->wire({{in, mid + 12}, {in, ampB.center().y()}, {ampB.left(), ampB.center().y()}});
    c->wire({{in, mid}, {out, mid}});
    c->wire({{ampA.right(), ampA.center().y()}, {out, ampA.center().y()}, {out, mid - 12}});
    c->wire({{ampB.right(), ampB.center().y()}, {out, ampB.center().y()}, {out, mid + 12}});
    // The output arm is also drawn resting on the amplifier-A side.
    c->wire({{out + 20, mid}, {out, mid - 12}});
    for (qreal x : {in, out})
        for (qreal dy : {-12, 0, 12}) c->contact({x, mid + dy});
    c->contact({370, mid});
    c->contact({out + 20, mid});
    // The antenna is fed from the output switch's common contact, with the mast top at canvas y 4.
    antenna(c, {out + 20, mid}, 4);

    // The controls, made in the order the keyboard walks them: the
    // selector, the transmitter and what feeds it, the transverter, then
    // amplifiers A and B, each box with its lines and its remark.
    diagramNumber_ = valueLabel(QStringLiteral("Label1"), nullptr);
    // A minimum width of 0 lets the label take the 92-unit slot the canvas gives it.
    diagramNumber_->setMinimumWidth(0);
    diagramNumber_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QFont gothic(QStringLiteral("ＭＳ ゴシック"));
    gothic.setPointSizeF(9);
    diagramNumber_->setFont(gothic);
    c->place(diagramNumber_, QRectF(4, 4, 92, 22));
    // Steps run from 0 to kDiagrams − 1. showRecord adds one for the caption, so step 0 reads as
    // diagram 1.
    diagramStep_ = new UpDown(QStringLiteral("UpDown1"), 0, kDiagrams - 1, 0);
    c->place(diagramStep_, QRectF(97, 4, 18, 22));
    connect(diagramStep_, &UpDown::stepped, this, [this](int d) {
        // The diagram still shown (current_) is stored before showRecord moves current_ to d.
        // Swapping the two calls would write the old controls into the new record.
        diagramFields_.store(record_.diagrams[current_]);
        showRecord(d);
    });

    QComboBox* transmitter = listBox(QStringLiteral("Combo3"), transmitterList());
    c->place(transmitter, threeLine::header(tx, 130));
    diagramFields_.index(transmitter, &DiagramRecord::KeitozuTx);
    using R = DiagramRecord;
    addTick(c, QStringLiteral("Check1"), QStringLiteral("マイク"), &R::KeitozuMic,
            QRectF(26, mic - 10, 66, 20));
    addTick(c, QStringLiteral("Check2"), QStringLiteral("電鍵"), &R::KeitozuKey,
            QRectF(32, key - 10, 58, 20));
    addTick(c, QStringLiteral("Check3"), QStringLiteral("付属装置"), &R::KeitozuFuzoku,
            device.adjusted(4, 3, -3, -3));

    const auto tick = [&](const QRectF& box, const char* name, const QString& caption,
                          Int R::*field) {
        // Ticks sit in a box's header row, in the same 130-unit slot the transmitter combo takes
        // on its box.
        addTick(c, QLatin1String(name), caption, field, threeLine::header(box, 130));
    };
    const auto lines = [&](const QRectF& box, const char* name, Field printed,
                           const std::array<QString R::*, 3>& fields) {
        // controlName gives the three lines numbered names from one base. All three are checked
        // against the same printed field.
        for (int i = 0; i < 3; ++i)
            addText(c, controlName(QLatin1String(name), i), fields[i], printed,
                    threeLine::line(box, i));
    };
    const auto remark = [&](const QRectF& box, bool above, const char* name, Field printed,
                            QString R::*field) {
        const QRectF row = remarkRow(box, above);
        c->caption(QRectF(row.topLeft(), QSizeF(kRemarkLabel, kRemarkHeight)),
                   QStringLiteral("備考"));
        // The label takes the first kRemarkLabel units of the row, and the field takes the
        // remaining 250.
        addText(c, QLatin1String(name), field, printed, row.adjusted(kRemarkLabel, 0, 0, 0));
    };
    lines(tx, "Text1", Field::KeitozuTxName,
          {&R::KeitozuTxName1, &R::KeitozuTxName2, &R::KeitozuTxName3});
    tick(xv, "Check9", QStringLiteral("トランスバーター"), &R::KeitozuXV);
    lines(xv, "Text4", Field::KeitozuXVName,
          {&R::KeitozuXVName1, &R::KeitozuXVName2, &R::KeitozuXVName3});
    remark(xv, false, "Text7", Field::KeitoXvRmk, &R::KeitoXvRmk);
    tick(ampA, "Check4", QStringLiteral("リニアアンプ　Ａ"), &R::KeitozuAmp1);
    lines(ampA, "Text2", Field::KeitozuAmpName,
          {&R::KeitozuAmp1Name1, &R::KeitozuAmp1Name2, &R::KeitozuAmp1Name3});
    // Amplifier A's remark sits above its box because B lies below it; the transverter and
    // amplifier B remarks sit below.
    remark(ampA, true, "Text5", Field::KeitoAmpRmk, &R::KeitoAmp1Rmk);
    tick(ampB, "Check8", QStringLiteral("リニアアンプ　Ｂ"), &R::KeitozuAmp2);
    // Both amplifier boxes are checked against the same printed field, KeitozuAmpName.
    lines(ampB, "Text3", Field::KeitozuAmpName,
          {&R::KeitozuAmp2Name1, &R::KeitozuAmp2Name2, &R::KeitozuAmp2Name3});
    remark(ampB, false, "Text6", Field::KeitoAmpRmk, &R::KeitoAmp2Rmk);

    return framed(QStringLiteral("送信機系統図データ"), c);
}

QWidget* frmKeitozu::buildCompositePage() {
    auto* c = new SketchCanvas(QStringLiteral("sketch2"), kCanvas);
    // Each column sets x and size; inRow moves it so it is centred on rowMiddle(k).
    const QRectF txColumn(20, 0, 150, 36), xvColumn(200, 0, 90, 28), ampColumn(430, 0, 160, 36);
    const qreal txBus = 330, ampBus = 400, outBus = 630;
    const auto rowMiddle = [](int k) { return 54.0 + 64 * k; };
    // Rows centre at 54, 118, 182 and 246, so the buses run from 54 to 246 and mid = 150.
    const qreal first = rowMiddle(0), last = rowMiddle(3), mid = (first + last) / 2;
    c->caption(QRectF(txColumn.left(), 4, txColumn.width(), 20), QStringLiteral("送信機"));
    c->caption(QRectF(ampColumn.left(), 4, ampColumn.width(), 20), QStringLiteral("リニアアンプ"));

    const auto inRow = [&](const QRectF& column, int k) {
        return column.translated(0, rowMiddle(k) - column.height() / 2);
    };
    for (int k = 0; k < 4; ++k) {
        const qreal y = rowMiddle(k);
        const QRectF tx = inRow(txColumn, k), xv = inRow(xvColumn, k), amp = inRow(ampColumn, k);
        for (const QRectF& b : {tx, xv, amp}) c->box(b);
        c->caption(xv, QStringLiteral("ﾄﾗﾝｽﾊﾞｰﾀｰ"));
        c->wire({{tx.right(), y}, {xv.left(), y}});
        c->wire({{xv.right(), y}, {txBus, y}});
        c->wire({{ampBus, y}, {amp.left(), y}});
        c->wire({{amp.right(), y}, {outBus, y}});
        // Only the inner rows join a bus partway along its run and need a dot; rows 0 and 3 end at
        // the bus ends.
        if (k == 1 || k == 2)
            for (qreal x : {txBus, ampBus, outBus}) c->joint({x, y});
    }
    for (qreal x : {txBus, ampBus, outBus}) {
        c->wire({{x, first}, {x, last}});
        // The tie between the buses at mid, and the output at mid, meet each bus away from its
        // ends, so each bus gets a dot there.
        c->joint({x, mid});
    }
    c->wire({{txBus, mid}, {ampBus, mid}});
    c->wire({{outBus, mid}, {outBus + 30, mid}});
    antenna(c, {outBus + 30, mid}, 4);

    // Made column by column, the order the keyboard walks them.
    for (int k = 0; k < 4; ++k) {
        QComboBox* tx = listBox(controlName(QStringLiteral("Combo1"), k), transmitterList());
        // Inset by 7 so the box outline still shows around the combo.
        c->place(tx, inRow(txColumn, k).adjusted(7, 7, -7, -7));
        otherFields_.index(
            tx, [k](auto& r) -> auto& { return r.KeitoFukuTx[k]; });
    }
    for (int k = 0; k < 4; ++k) {
        QComboBox* amp = listBox(controlName(QStringLiteral("Combo2"), k), amplifierList());
        c->place(amp, inRow(ampColumn, k).adjusted(7, 7, -7, -7));
        otherFields_.index(
            amp, [k](auto& r) -> auto& { return r.KeitoFukuAmp[k]; });
    }
    return framed(QStringLiteral("送信機 x 4台（最大）  / AMP x 4台（最大）"), c);
}

QWidget* frmKeitozu::buildDevicePage() {
    auto* c = new SketchCanvas(QStringLiteral("sketch3"), kCanvas);
    const QRectF pc(60, 110, 220, 80);
    c->box(pc);
    c->box(pc.adjusted(10, 8, -10, -8));
    c->caption(pc, QStringLiteral("パーソナルコンピューター"));
    const QStringList notes = {QStringLiteral("各装置はＰＣのソフトウェアに依ります"),
                               QStringLiteral("各装置の系統図は別紙"),
                               QStringLiteral("(保証認定の諸元に記載すること)")};
    for (int i = 0; i < notes.size(); ++i)
        c->caption(QRectF(pc.left(), pc.bottom() + 14 + 22 * i, 320, 20), notes[i],
                   Qt::AlignLeft | Qt::AlignVCenter);

    // The selector: its contacts on an arc, the outer ones rising at the
    // nearer riser so that no wire crosses another.
    const QPointF common(330, pc.center().y());
    // Runs from the PC box's right side to the common contact at x 330.
    c->wire({{pc.right(), common.y()}, common});
    const struct {
        QPointF contact;
        qreal riser;
    } fan[] = {{{362, 132}, 390}, {{370, 144}, 415}, {{370, 156}, 415}, {{362, 168}, 390}};
    // Only the first contact is wired to the common contact, showing the selector resting there.
    c->wire({common, fan[0].contact});
    c->contact(common);
    const QStringList transmitters = transmitterList();
    for (int k = 0; k < 4; ++k) {
        // Row k centres at 54 + 64·k, the same rows as the composite page.
        const QRectF tx(460, 36 + 64 * k, 160, 36);
        const qreal y = tx.center().y();
        c->box(tx);
        c->wire({fan[k].contact,
                 {fan[k].riser, fan[k].contact.y()},
                 {fan[k].riser, y},
                 {tx.left(), y}});
        c->wire({{tx.right(), y}, {tx.right() + 20, y}});
        c->contact(fan[k].contact);
        QComboBox* attached = listBox(controlName(QStringLiteral("Combo4"), k), transmitters);
        c->place(attached, tx.adjusted(7, 7, -7, -7));
        otherFields_.index(
            attached, [k](auto& r) -> auto& { return r.FuzokuTx[k]; });
    }
    return framed(QStringLiteral("付属装置系統図"), c);
}

void frmKeitozu::showRecord(int d) {
    current_ = d;
    diagramStep_->setValue(d);
    // d is zero-based, so d = 0 shows the caption numbered 1.
    diagramNumber_->setText(numbered(d + 1, QStringLiteral("系統図")));
    diagramFields_.show(record_.diagrams[d]);
}

void frmKeitozu::warnIfLong(const BoxLine& line) {
    // An empty palette gives the field back the window's own colours.
    QPalette p;
    // Measured in Shift-JIS bytes, as the diagram centres its lines; the
    // record shown prints on its own diagram.
    if (cp932::encode(line.edit->text()).size() >
        printedField(line.printed, doc::TxKeitozu + current_).editorLimit)
        p.setColor(QPalette::Base, kLongColor);
    line.edit->setPalette(p);
}

void frmKeitozu::store() {
    // The shown diagram is stored first, then the composite and device fields; each binding set
    // writes only its own fields.
    diagramFields_.store(record_.diagrams[current_]);
    otherFields_.store(record_);
}

}  // namespace harunire
