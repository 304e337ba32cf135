// frmEme driven headlessly: bands, arrows, preamplifier, working copy, O K.
#include "editors/frmEme/frmEme.h"
#include "gui/FindControl.h"
#include "gui/OpenEditor.h"
#include "gui/ScriptedPrompts.h"
#include "print/PageSurface.h"
#include "station-data/AppState.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace harunire;

// Fixture for frmEme. Each slot opens the window on `st`, which init resets, and checks the shown
// values, the grid and what cmdOK stores.
class TestFrmEme : public QObject {
    Q_OBJECT

    AppState st;
    ScriptedPrompts prompts;
    // A non-const alias, so init and the slots can clear and compare the messages directly.
    QStringList& messages = prompts.messages;

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        st = AppState();
        st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        messages.clear();
    }

    void openingOn50MHz() {
        // ShinseiShurui = 0 gives the heading that ends with 開局申請理由書.
        st.record.ShinseiShurui = 0;
        OpenedEditor<frmEme> f(st);
        QVERIFY(messages.isEmpty());
        QCOMPARE(f.windowTitle(), QString("月面反射通信回線設計書の作成"));
        QVERIFY(findControl<QLabel>(f, "lblHeading")->text().endsWith("開局申請理由書"));
        QCOMPARE(findControl<QComboBox>(f, "Combo1")->count(), 7);
        QCOMPARE(findControl<QComboBox>(f, "Combo1")->itemText(6), QString("10100"));
        // Label10 is 300 / 50 = 6.00 for the 50 MHz band chosen on opening.
        QCOMPARE(shownText(f, "Label10"), QString("6.00"));
        QCOMPARE(shownText(f, "Label1(0)"), QString("50"));
        QCOMPARE(shownText(f, "Label1(1)"), QString("16.99"));
        QCOMPARE(shownText(f, "Label1(4)"), QString("2.14"));
        QCOMPARE(shownText(f, "Label3(0)"), QString("0.10"));
        QCOMPARE(shownText(f, "Label3(5)"), QString("6.75"));
        // Row 24 of the grid's column 0 is the S/N label.
        QCOMPARE(findControl<QTableWidget>(f, "Grid1")->item(24, 0)->text(),
                 QString("Ｓ/Ｎ比(dB)"));
        QCOMPARE(findControl<UpDown>(f, "UpDown1(3)")->toolTip(),
                 QString("+Shift=10倍,+Ctrl=100倍"));
    }

    void missingFiles() {
        QTemporaryDir empty;
        st.dataDir = empty.path();
        OpenedEditor<frmEme> f(st);
        // Both missing tables are reported in order, and the wavelength stays empty.
        QCOMPARE(messages,
                 QStringList({"Eme.dat がありません！！", "CoaxEme.dat がありません！！"}));
        QCOMPARE(shownText(f, "Label10"), QString());
        // Command2 adds a third message instead of writing anything. cmdOK then stores no case, so
        // EmeFreq stays 0.
        click(f, "Command2");  // nothing to write: refused, not half written
        QCOMPARE(messages.size(), 3);
        click(f, "cmdOK");
        QCOMPARE(st.record.eme[0][0].EmeFreq, 0.0);
    }

    void hugeAntennaTemperatureShowsNoResult() {
        // Eme.dat with a finite but huge temperature: the arrow cannot show
        // it, so the noise temperature and what follows show nothing.
        QTemporaryDir dir;
        QFile::copy(QDir(st.dataDir).filePath("CoaxEme.dat"), dir.filePath("CoaxEme.dat"));
        QFile eme(dir.filePath("Eme.dat"));
        QVERIFY(eme.open(QIODevice::WriteOnly));
        // The 144 MHz row's temperature is 1 followed by 300 zeros. That is still a finite double,
        // but too large for the arrow.
        eme.write("50    1500\r\n144   1" + QByteArray(300, '0') + "\r\n");
        eme.close();
        st.dataDir = dir.path();
        OpenedEditor<frmEme> f(st);
        QVERIFY(messages.isEmpty());
        choose(f, "Combo1", "144");
        QCOMPARE(shownText(f, "Label3(4)"), QString());
        QCOMPARE(shownText(f, "Label3(7)"), QString());
        QCOMPARE(shownText(f, "Label3(10)"), QString());
        QVERIFY(!shownText(f, "Label1(5)").isEmpty());  // the transmitting side does not need it
    }

    void band144AndArrowSteps() {
        OpenedEditor<frmEme> f(st);
        choose(f, "Combo1", "144");
        // 300 / 144 = 2.08 for Label10.
        QCOMPARE(shownText(f, "Label10"), QString("2.08"));
        QCOMPARE(shownText(f, "Label11"), QString("-251.77"));  // from 300/144 m
        QCOMPARE(shownText(f, "Label3(4)"), QString("200"));
        // A plain step moves the power by 50 (50 to 100).
        step(f, "UpDown1(0)", true);
        QCOMPARE(shownText(f, "Label1(0)"), QString("100"));  // Pwr steps by 50
        QTest::keyPress(&f, Qt::Key_Shift);
        // Even with Shift held the power moves by 50 (100 to 150), while UpDown1(2) moves by 0.10
        // (2.14 to 2.24).
        step(f, "UpDown1(0)", true);
        step(f, "UpDown1(2)", true);
        QTest::keyRelease(&f, Qt::Key_Shift);
        QCOMPARE(shownText(f, "Label1(0)"), QString("150"));
        QCOMPARE(shownText(f, "Label1(4)"), QString("2.24"));
        QTest::keyPress(&f, Qt::Key_Control);
        // After a Ctrl step Label3(6) shows 200; a plain step then adds 1.
        step(f, "UpDown1(7)", true);
        QTest::keyRelease(&f, Qt::Key_Control);
        QCOMPARE(shownText(f, "Label3(6)"), QString("200"));
        step(f, "UpDown1(7)", true);
        QCOMPARE(shownText(f, "Label3(6)"), QString("201"));
    }

    void preamplifier() {
        OpenedEditor<frmEme> f(st);
        choose(f, "Combo1", "144");
        // Twenty steps on UpDown1(4) give Label3(2) a nonzero value before the preamplifier is
        // turned on.
        step(f, "UpDown1(4)", true, 20);
        QVERIFY(shownText(f, "Label3(2)") != QString("0.00"));
        // Check1 renames the noise-figure label and zeroes Label3(2). With Ta at 200, the 206.75
        // leaves 6.75 for Tr.
        QTest::mouseClick(findControl<QCheckBox>(f, "Check1"), Qt::LeftButton);
        QCOMPARE(findControl<QLabel>(f, "lblNF")->text(), QString("プリアンプ雑音指数(dB)"));
        QCOMPARE(shownText(f, "Label3(2)"), QString("0.00"));
        QCOMPARE(shownText(f, "Label3(7)"), QString("206.75"));  // Tr + Ta
        // Unchecking restores the receiver's label.
        QTest::mouseClick(findControl<QCheckBox>(f, "Check1"), Qt::LeftButton);
        QCOMPARE(findControl<QLabel>(f, "lblNF")->text(), QString("受信機雑音指数(dB)"));
    }

    void zeroWattsShowsNoResultAndIsNotWritten() {
        OpenedEditor<frmEme> f(st);
        // One step down takes the power from 50 to 0. Every result that depends on it goes blank.
        step(f, "UpDown1(0)", false);
        QCOMPARE(shownText(f, "Label1(0)"), QString("0"));
        QCOMPARE(shownText(f, "Label1(1)"), QString());
        QCOMPARE(shownText(f, "Label3(10)"), QString());
        // Command2 is refused with one message, and grid column 1 stays empty.
        click(f, "Command2");
        QCOMPARE(messages.size(), 1);
        QVERIFY(findControl<QTableWidget>(f, "Grid1")->item(0, 1)->text().isEmpty());
    }

    // 500 m of thin cable at 10.1 GHz loses 1049.98 dB: no link budget.
    void feederLossBeyondTheBoundIsNotWritten() {
        OpenedEditor<frmEme> f(st);
        choose(f, "Combo1", "10100");
        choose(f, "Combo2", "3D-2V");
        // 495 steps up reach the 500 m named in the refusal.
        step(f, "UpDown1(1)", true, 495);
        QCOMPARE(shownText(f, "Label1(3)"), QString("-1049.98"));
        click(f, "Command2");
        QCOMPARE(messages,
                 QStringList{"送信給電線長 500 m では給電線損失が 1049.98 dB になり、上限 "
                             "20 dB を超えます（3D-2V は 10100 MHz で 9 m まで）"});
        QVERIFY(findControl<QTableWidget>(f, "Grid1")->item(0, 1)->text().isEmpty());
        // 491 steps back give 9 m, the longest length the message allows. This time the case is
        // written, with 10100 in column 1.
        step(f, "UpDown1(1)", false, 491);
        click(f, "Command2");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(findControl<QTableWidget>(f, "Grid1")->item(0, 1)->text(), QString("10100"));
    }

    void writeClearOkAndCancel() {
        // EmeBand[2] = 1 opens the window with Check3(2) checked.
        st.record.EmeBand[2] = 1;
        {
            OpenedEditor<frmEme> f(st);
            choose(f, "Combo1", "430");
            click(f, "Command2");
            // Inside the braces, a written case is discarded by Cancel.
            click(f, "cmdCancel");
            QCOMPARE(st.record.eme[2][0].EmeFreq, 0.0);
        }
        OpenedEditor<frmEme> f(st);
        QVERIFY(findControl<QCheckBox>(f, "Check3(2)")->isChecked());
        QTest::mouseClick(findControl<QCheckBox>(f, "Check3(1)"), Qt::LeftButton);
        choose(f, "Combo1", "430");
        QTest::keyClicks(findControl<QLineEdit>(f, "Text1"), "16el yagi");
        choose(f, "Combo2", "8D-FB");
        choose(f, "Combo4", "自局信号をＡ局が受信する場合");
        // The case chosen in Combo4 decides the grid column. Case Ａ goes to column 2 and stays out
        // of column 1, so the column is the case index plus 1.
        click(f, "Command2");
        auto* grid = findControl<QTableWidget>(f, "Grid1");
        QCOMPARE(grid->item(0, 2)->text(), QString("430"));
        QCOMPARE(grid->item(3, 2)->text(), QString("16el yagi"));
        QCOMPARE(grid->item(6, 2)->text(), QString("8D-FB"));
        QVERIFY(grid->item(0, 1)->text().isEmpty());
        // Write case 0 as well, then clear it again.
        choose(f, "Combo4", "自局のエコーを受信する場合");
        click(f, "Command2");
        // Command3 clears the case just written to column 1 again.
        click(f, "Command3");
        QVERIFY(grid->item(0, 1)->text().isEmpty());
        click(f, "cmdOK");
        QCOMPARE(st.DataChanged, 1);
        QCOMPARE(st.record.EmeBand[1], Flag(1));
        // eme is indexed by band and then case: 430 is band 2, and case Ａ is case 1.
        const EmeCase& c = st.record.eme[2][1];
        QCOMPARE(c.EmeFreq, 430.0);
        // 300 / 430 = 0.69767..., stored as 0.698.
        QCOMPARE(c.EmeHacho, 0.698);  // three significant digits
        QCOMPARE(c.EmeTxAnt, QString("16el yagi"));
        QCOMPARE(c.EmeTxCoax, QString("8D-FB"));
        QCOMPARE(c.EmeTxPwr, Long(50));
        QCOMPARE(c.EmeRxAntTemp, 50.0);
        QCOMPARE(st.record.eme[2][0].EmeFreq, 0.0);
    }

    // A case stored for band 1 (144) and case 2 appears in grid column 3 before it is chosen.
    // Choosing it loads every value into the inputs.
    void storedCaseIsShownAgain() {
        EmeCase c;
        c.EmeFreq = 144;
        c.EmeTxPwr = 1000;
        c.EmeTxCoax = "LDF4-50A";
        c.EmeTxCoaxLen = 30;
        c.EmeTxAntGain = 17.5;
        c.EmeRxNF = 0.35;
        c.EmeRxPreAmp = 1;
        c.EmeRxAntTemp = 250;
        c.EmeRxBandWidth = 50;
        c.EmeTxAnt = "4x 9el";
        st.record.eme[1][2] = c;
        OpenedEditor<frmEme> f(st);
        choose(f, "Combo1", "144");
        QCOMPARE(findControl<QTableWidget>(f, "Grid1")->item(4, 3)->text(), QString("1000"));
        QVERIFY(findControl<QTableWidget>(f, "Grid1")->item(4, 1)->text().isEmpty());
        choose(f, "Combo4", "自局信号をＢ局が受信する場合");
        QCOMPARE(shownText(f, "Label1(0)"), QString("1000"));
        QCOMPARE(shownText(f, "Label1(1)"), QString("30.00"));
        QCOMPARE(shownText(f, "Label1(4)"), QString("17.50"));
        QCOMPARE(shownText(f, "Label3(0)"), QString("0.35"));
        QCOMPARE(shownText(f, "Label3(4)"), QString("250"));
        QCOMPARE(findControl<QComboBox>(f, "Combo2")->currentText(), QString("LDF4-50A"));
        QVERIFY(findControl<QCheckBox>(f, "Check1")->isChecked());
        QCOMPARE(findControl<QLineEdit>(f, "Text1")->text(), QString("4x 9el"));
    }

    // Each input's value field drives its own arrow; the computed values
    // beside them stay labels.
    void everyInputIsTyped() {
        OpenedEditor<frmEme> f(st);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // Each field drives the arrow listed with it. Fields with two decimals drive arrows
        // counted in hundredths: 21.5 gives 2150 and 0.8 gives 80.
        const struct {
            const char* field;
            const char* arrow;
            const char* typed;
            int value;
        } cases[] = {
            {"Label1(0)", "UpDown1(0)", "500", 500},   {"Label1(2)", "UpDown1(1)", "12", 12},
            {"Label1(4)", "UpDown1(2)", "21.5", 2150}, {"Label3(0)", "UpDown1(3)", "0.8", 80},
            {"Label3(1)", "UpDown1(4)", "7", 7},       {"Label3(3)", "UpDown1(5)", "19.25", 1925},
            {"Label3(4)", "UpDown1(6)", "290", 290},   {"Label3(6)", "UpDown1(7)", "2500", 2500},
        };
        for (const auto& c : cases) {
            auto* field = findControl<ValueField>(f, c.field);
            field->setFocus();
            field->selectAll();
            field->insert(c.typed);
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(findControl<UpDown>(f, c.arrow)->value(), c.value);
        }
        // The computed values beside the inputs are still QLabel objects, not value fields.
        for (const char* result : {"Label1(1)", "Label1(5)", "Label3(5)", "Label3(10)"})
            QVERIFY(f.findChild<QLabel*>(result));
        // A screenshot of tab 1 is saved only when HARUNIRE_SHOTS names a directory.
        if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS")) {
            findControl<QTabBar>(f, "TabStrip1")->setCurrentIndex(1);
            f.grab().save(qEnvironmentVariable("HARUNIRE_SHOTS") + "/eme-typed.png");
        }
    }
};

QTEST_MAIN(TestFrmEme)
#include "test_frmEme.moc"
