// The block-diagram editor: the working copy of four diagram records shown
// one at a time, the byte-length warning, the composite and attached-device
// lists, and the controls laid over the sketches.
#include "editors/frmKeitozu/SketchCanvas.h"
#include "editors/frmKeitozu/frmKeitozu.h"
#include "gui/FindControl.h"
#include "gui/OpenEditor.h"
#include "print/PageSurface.h"
#include "station-data/AppState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace harunire;

namespace {

// The Base colour that marks a field over its byte length; orange() compares against it exactly.
const QColor kOrange(255, 192, 128);

// Pairs a control name with the DiagramRecord member it shows. kTexts holds twelve box lines
// (TextN_k for four devices, three lines each) and three remarks (Text5 to Text7).
struct TextField {
    const char* control;
    QString DiagramRecord::*field;
};
const TextField kTexts[] = {
    {"Text1_0", &DiagramRecord::KeitozuTxName1},   {"Text1_1", &DiagramRecord::KeitozuTxName2},
    {"Text1_2", &DiagramRecord::KeitozuTxName3},   {"Text2_0", &DiagramRecord::KeitozuAmp1Name1},
    {"Text2_1", &DiagramRecord::KeitozuAmp1Name2}, {"Text2_2", &DiagramRecord::KeitozuAmp1Name3},
    {"Text3_0", &DiagramRecord::KeitozuAmp2Name1}, {"Text3_1", &DiagramRecord::KeitozuAmp2Name2},
    {"Text3_2", &DiagramRecord::KeitozuAmp2Name3}, {"Text4_0", &DiagramRecord::KeitozuXVName1},
    {"Text4_1", &DiagramRecord::KeitozuXVName2},   {"Text4_2", &DiagramRecord::KeitozuXVName3},
    {"Text5", &DiagramRecord::KeitoAmp1Rmk},       {"Text6", &DiagramRecord::KeitoAmp2Rmk},
    {"Text7", &DiagramRecord::KeitoXvRmk},
};

// Pairs each of the six boxes with its Int member in DiagramRecord.
struct TickField {
    const char* control;
    Int DiagramRecord::*field;
};
const TickField kTicks[] = {
    {"Check1", &DiagramRecord::KeitozuMic},    {"Check2", &DiagramRecord::KeitozuKey},
    {"Check3", &DiagramRecord::KeitozuFuzoku}, {"Check4", &DiagramRecord::KeitozuAmp1},
    {"Check8", &DiagramRecord::KeitozuAmp2},   {"Check9", &DiagramRecord::KeitozuXV},
};

}  // namespace

// Qt Test fixture for the block-diagram editor: each private slot is one test, with fresh state
// from init and the editor destroyed by cleanup.
class TestFrmKeitozu : public QObject {
    Q_OBJECT

    AppState st;
    // Replaced by open and reset by cleanup.
    std::unique_ptr<frmKeitozu> dlg;

    // Shows a fresh editor over `st`; it opens on the first diagram.
    void open() {
        dlg = std::make_unique<OpenedEditor<frmKeitozu>>(st);
        dlg->show();
    }
    template <typename W = QLineEdit>
    W* w(const QString& name) {
        return findControl<W>(*dlg, name);
    }
    QComboBox* list(const QString& name) { return w<QComboBox>(name); }
    // Moves the diagram selector UpDown1 one step, up to the next diagram or down to the previous
    // one.
    void stepUp() { step(*dlg, QStringLiteral("UpDown1"), true); }
    void stepDown() { step(*dlg, QStringLiteral("UpDown1"), false); }
    // Label1 names the diagram on show, for example 第１系統図.
    QString selector() { return w<QLabel>(QStringLiteral("Label1"))->text(); }
    void ok() { w<QPushButton>(QStringLiteral("Command1"))->click(); }
    void cancel() { w<QPushButton>(QStringLiteral("Command2"))->click(); }
    // True only when the field's Base colour equals kOrange exactly.
    bool orange(const QString& name) { return w(name)->palette().color(QPalette::Base) == kOrange; }

    // Every control of page 1 given a value of its own, so that a control
    // wired to the wrong field shows.
    void fillPageOne(const QString& tag) {
        // Each text gets the tag followed by its own control name, so a control wired to the wrong
        // member would show another name.
        for (const TextField& t : kTexts)
            w(QLatin1String(t.control))->setText(tag + QLatin1String(t.control));
        for (const TickField& t : kTicks) w<QCheckBox>(QLatin1String(t.control))->setChecked(true);
        // Index 17 of Combo3 is stored as KeitozuTx 17, as verifyRecordFilled checks.
        list(QStringLiteral("Combo3"))->setCurrentIndex(17);
    }
    void verifyRecordFilled(const DiagramRecord& r, const QString& tag) {
        for (const TextField& t : kTexts) QCOMPARE(r.*t.field, tag + QLatin1String(t.control));
        for (const TickField& t : kTicks) QCOMPARE(r.*t.field, Int(1));
        QCOMPARE(r.KeitozuTx, Int(17));
    }

private slots:
    // Every test starts from a fresh state with a cleared record and four default diagrams.
    void init() {
        st = AppState();
        st.record.clear();
    }
    void cleanup() { dlg.reset(); }

    void opensOnTheFirstDiagramWithTheLists() {
        open();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("系統図の作成"));
        QCOMPARE(selector(), QStringLiteral("第１系統図"));
        auto* tabs = w<QTabBar>(QStringLiteral("TabStrip1"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(1), QStringLiteral("送信機 複合組合せ"));
        // Thirteen lists: Combo3, plus four each of Combo1, Combo2 and Combo4.
        QStringList names = {QStringLiteral("Combo3")};
        for (int k = 0; k < 4; ++k)
            names << QStringLiteral("Combo1_%1").arg(k) << QStringLiteral("Combo2_%1").arg(k)
                  << QStringLiteral("Combo4_%1").arg(k);
        for (const QString& n : names) {
            QComboBox* c = list(n);
            // Combo2 lists hold NONE, then transmitters 1 to 20 marked Ａ (indices 1 to 20), then 1
            // to 20 marked Ｂ (indices 21 to 40). The others hold NONE and transmitters 1 to 20.
            QCOMPARE(c->count(), n.startsWith(QStringLiteral("Combo2")) ? 41 : 21);
            QCOMPARE(c->currentText(), QStringLiteral("NONE"));
            QVERIFY(!c->isEditable());
        }
        QCOMPARE(list(QStringLiteral("Combo3"))->itemText(20), QStringLiteral("第２０送信機"));
        QCOMPARE(list(QStringLiteral("Combo4_0"))->itemText(12), QStringLiteral("第１２送信機"));
        QCOMPARE(list(QStringLiteral("Combo1_3"))->itemText(1), QStringLiteral("第１送信機"));
        QCOMPARE(list(QStringLiteral("Combo2_0"))->itemText(20), QStringLiteral("第２０送信機Ａ"));
        QCOMPARE(list(QStringLiteral("Combo2_0"))->itemText(21), QStringLiteral("第１送信機Ｂ"));
        for (const TextField& t : kTexts) QCOMPARE(w(QLatin1String(t.control))->text(), QString());
        for (const TickField& t : kTicks)
            QVERIFY(!w<QCheckBox>(QLatin1String(t.control))->isChecked());
    }

    void byteLengthTurnsTheFieldOrange_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("over");
        const QString full14(14, QChar(0x9001));  // 送 × 14: 28 bytes
        QTest::newRow("box line 28 bytes") << "Text1_0" << full14 << false;
        // 28 bytes of full-width characters plus one half-width letter make 29, one past a box
        // line's limit.
        QTest::newRow("box line 29 bytes") << "Text1_0" << full14 + u'A' << true;
        QTest::newRow("box line 28 half") << "Text4_2" << QString(28, u'M') << false;
        QTest::newRow("box line 29 half") << "Text3_1" << QString(29, u'M') << true;
        // Half-width kana count one byte each, so 29 of them make 29 bytes.
        QTest::newRow("half-width kana 1 byte") << "Text2_2" << QString(29, QChar(0xFF76)) << true;
        // 20 characters of two bytes each make 40, the remark limit.
        QTest::newRow("remark 40 bytes") << "Text5" << QString(20, QChar(0x3042)) << false;
        // The added digit makes 41 bytes, one past the limit.
        QTest::newRow("remark 41 bytes") << "Text6" << QString(20, QChar(0x3042)) + u'1' << true;
        QTest::newRow("remark 41 half") << "Text7" << QString(41, u'W') << true;
    }
    void byteLengthTurnsTheFieldOrange() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, over);
        open();
        w(field)->setText(text);
        QCOMPARE(orange(field), over);
        // A text over the limit is kept whole; only the colour warns.
        QCOMPARE(w(field)->text(), text);  // nothing is cut off
        // Shortening the text clears the orange, so the colour is recomputed on each change.
        w(field)->setText(text.left(3));
        QVERIFY(!orange(field));
    }

    void everyFieldComesFromItsRecordAndGoesBack() {
        for (const TextField& t : kTexts)
            st.record.diagrams[2].*t.field = QStringLiteral("in ") + QLatin1String(t.control);
        for (const TickField& t : kTicks) st.record.diagrams[2].*t.field = 1;
        st.record.diagrams[2].KeitozuTx = 9;
        open();
        // Two steps up from the first diagram reach the third.
        stepUp();
        stepUp();
        QCOMPARE(selector(), QStringLiteral("第３系統図"));
        for (const TextField& t : kTexts)
            QCOMPARE(w(QLatin1String(t.control))->text(),
                     QStringLiteral("in ") + QLatin1String(t.control));
        for (const TickField& t : kTicks)
            QVERIFY(w<QCheckBox>(QLatin1String(t.control))->isChecked());
        QCOMPARE(list(QStringLiteral("Combo3"))->currentIndex(), 9);

        // Unticks every box first so that fillPageOne's ticks are real changes.
        for (const TickField& t : kTicks) w<QCheckBox>(QLatin1String(t.control))->setChecked(false);
        fillPageOne(QStringLiteral("out "));
        ok();
        verifyRecordFilled(st.record.diagrams[2], QStringLiteral("out "));
        QCOMPARE(st.DataChanged, 1);
        // Diagrams that were never shown stay equal to a default DiagramRecord.
        for (int d : {0, 1, 3}) QVERIFY(st.record.diagrams[d] == DiagramRecord());
    }

    void selectorKeepsEditsAcrossRecords() {
        // 15 full-width characters, 30 bytes, over the 28-byte limit of a box line.
        st.record.diagrams[2].KeitozuTxName1 = QString(15, QChar(0x9001));  // 30 bytes
        open();
        // The selector does not go below the first diagram.
        stepDown();  // already at the first: stays
        QCOMPARE(selector(), QStringLiteral("第１系統図"));
        stepUp();
        QCOMPARE(selector(), QStringLiteral("第２系統図"));
        // These edits are held in the working copy while other diagrams are shown.
        fillPageOne(QStringLiteral("two "));
        stepUp();
        QCOMPARE(selector(), QStringLiteral("第３系統図"));
        // A long text loaded from the record turns orange on showing, not only when typed.
        QVERIFY(orange(QStringLiteral("Text1_0")));  // a long text shown from the record
        QCOMPARE(w(QStringLiteral("Text5"))->text(), QString());
        QVERIFY(!w<QCheckBox>(QStringLiteral("Check8"))->isChecked());
        QCOMPARE(list(QStringLiteral("Combo3"))->currentIndex(), 0);
        stepUp();
        // The selector does not go above the fourth diagram.
        stepUp();  // past the fourth: stays
        QCOMPARE(selector(), QStringLiteral("第４系統図"));
        stepDown();
        stepDown();
        QCOMPARE(selector(), QStringLiteral("第２系統図"));
        // "two Text1_0" is within the limit, so the orange from the third diagram does not carry
        // over.
        QVERIFY(!orange(QStringLiteral("Text1_0")));
        QCOMPARE(w(QStringLiteral("Text7"))->text(), QStringLiteral("two Text7"));
        QVERIFY(w<QCheckBox>(QStringLiteral("Check8"))->isChecked());
        QCOMPARE(list(QStringLiteral("Combo3"))->currentIndex(), 17);
        ok();
        verifyRecordFilled(st.record.diagrams[1], QStringLiteral("two "));
        // The over-long text from the record is stored as it was, not cut to the limit.
        QCOMPARE(st.record.diagrams[2].KeitozuTxName1, QString(15, QChar(0x9001)));
        QVERIFY(st.record.diagrams[0] == DiagramRecord());
    }

    void compositeAndDeviceListsAreWrittenOnOk() {
        st.record.KeitoFukuTx = {0, 2, 0, 1};
        // 21 shows as 第１送信機Ｂ and 40 as 第２０送信機Ｂ; the Combo2 lists use the 41-entry numbering.
        st.record.KeitoFukuAmp = {21, 0, 0, 40};
        st.record.FuzokuTx = {5, 0, 0, 2};
        open();
        QCOMPARE(list(QStringLiteral("Combo1_1"))->currentText(), QStringLiteral("第２送信機"));
        QCOMPARE(list(QStringLiteral("Combo2_3"))->currentText(), QStringLiteral("第２０送信機Ｂ"));
        QCOMPARE(list(QStringLiteral("Combo4_0"))->currentText(), QStringLiteral("第５送信機"));
        // 第３送信機Ｂ is index 23, and 23 is what gets stored.
        list(QStringLiteral("Combo2_1"))->setCurrentText(QStringLiteral("第３送信機Ｂ"));
        // Index 0, NONE, stores 0.
        list(QStringLiteral("Combo2_0"))->setCurrentIndex(0);
        list(QStringLiteral("Combo1_2"))->setCurrentText(QStringLiteral("第４送信機"));
        list(QStringLiteral("Combo4_2"))->setCurrentText(QStringLiteral("第１２送信機"));
        list(QStringLiteral("Combo4_0"))->setCurrentIndex(0);
        ok();
        // Traced: Combo2_0 set to 0, Combo2_1 to 23, and 0 and 40 untouched.
        QCOMPARE(st.record.KeitoFukuAmp, (std::array<Int, 4>{0, 23, 0, 40}));
        QCOMPARE(st.record.KeitoFukuTx, (std::array<Int, 4>{0, 2, 4, 1}));
        QCOMPARE(st.record.FuzokuTx, (std::array<Int, 4>{0, 0, 12, 2}));
        QCOMPARE(st.DataChanged, 1);
        // O K also closes the editor.
        QVERIFY(!dlg->isVisible());
    }

    void cancelAndCloseBoxChangeNothing_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("CANCEL") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndCloseBoxChangeNothing() {
        QFETCH(bool, closeBox);
        st.record.diagrams[1].KeitozuTxName2 = QStringLiteral("IC-705");
        st.record.KeitoFukuTx = {1, 0, 0, 0};
        st.record.FuzokuTx = {3, 0, 0, 0};
        const StationRecord before = st.record;
        open();
        fillPageOne(QStringLiteral("a "));
        stepUp();
        fillPageOne(QStringLiteral("b "));
        list(QStringLiteral("Combo1_0"))->setCurrentIndex(7);
        list(QStringLiteral("Combo2_3"))->setCurrentIndex(23);
        list(QStringLiteral("Combo4_0"))->setCurrentIndex(9);
        // close() from the window's close box is treated like CANCEL: the dialog result is
        // Rejected.
        if (closeBox)
            dlg->close();
        else
            cancel();
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        // Edits to two diagrams and three lists are all discarded.
        QVERIFY(st.record == before);
        QCOMPARE(st.DataChanged, 0);
    }

    // Values no list entry stands for (files from elsewhere) survive "O K"
    // untouched instead of turning into a choice the user never made.
    void valuesTheListsCannotShowAreKept() {
        // 25 is past Combo3's last index (20), 41 is past Combo2's last index (40), and -1 matches
        // no entry.
        st.record.diagrams[0].KeitozuTx = 25;
        st.record.KeitoFukuAmp = {41, 0, 0, 0};
        st.record.FuzokuTx = {0, 0, 0, -1};
        open();
        // A value with no entry leaves the list with no current item.
        QCOMPARE(list(QStringLiteral("Combo3"))->currentIndex(), -1);
        // Stepping away and back runs the first page through the working copy without losing the
        // value.
        stepUp();
        stepDown();
        ok();
        QCOMPARE(st.record.diagrams[0].KeitozuTx, Int(25));
        QCOMPARE(st.record.KeitoFukuAmp[0], Int(41));
        QCOMPARE(st.record.FuzokuTx[3], Int(-1));
    }

    // Each box-line field and list lies inside a box of the sketch, the
    // controls never cover one another, and they move with the drawing when
    // it is drawn larger.
    void controlsSitInTheirBoxes() {
        open();
        // Waits until the window is on screen so that the canvases have their laid-out size.
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        for (const char* name : {"sketch1", "sketch2", "sketch3"}) {
            auto* canvas = w<SketchCanvas>(QLatin1String(name));
            // Both sizes are taken before the loop starts, so the second is twice the original,
            // not twice an already enlarged size.
            for (const QSize size : {canvas->size(), canvas->size() * 2}) {
                canvas->resize(size);
                // The sketch's boxes in canvas coordinates for the present size.
                const std::vector<QRectF> boxes = canvas->boxesOnScreen();
                const QList<QWidget*> controls =
                    canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
                QVERIFY(controls.size() >= 4);
                for (QWidget* c : controls) {
                    const QString n = c->objectName();
                    QVERIFY2(canvas->rect().contains(c->geometry()), qPrintable(n));
                    // Lists and box-line fields (TextN_k) must sit in a box; remarks such as Text5
                    // must only lie inside the canvas.
                    const bool boxed = n.startsWith(QStringLiteral("Combo")) ||
                                       (n.startsWith(QStringLiteral("Text")) && n.contains(u'_'));
                    if (boxed)
                        QVERIFY2(std::any_of(boxes.begin(), boxes.end(),
                                             [&](const QRectF& b) {
                                                 return b.contains(QRectF(c->geometry()));
                                             }),
                                 qPrintable(n));
                    // No two controls on the same canvas may overlap.
                    for (QWidget* other : controls)
                        if (other != c)
                            QVERIFY2(!c->geometry().intersects(other->geometry()),
                                     qPrintable(n + QStringLiteral(" / ") + other->objectName()));
                }
            }
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutions();
    // One application font, set after the substitutions, for every editor these tests open.
    QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    TestFrmKeitozu t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_frmKeitozu.moc"
