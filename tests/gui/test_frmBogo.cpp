// frmBogo driven headlessly: arrows, lists, verdict, result grid, O K.
#include "editors/frmBogo/frmBogo.h"
#include "gui/FindControl.h"
#include "gui/OpenEditor.h"
#include "gui/ScriptedPrompts.h"
#include "print/PageSurface.h"
#include "station-data/AppState.h"
#include "widgets/UpDown.h"

#include <QApplication>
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
#include <QWheelEvent>

using namespace harunire;

// Test fixture for frmBogo. Every test slot opens the window on the shared AppState `st` and
// checks either what the window shows or what cmdOK writes back into st.record.
class TestFrmBogo : public QObject {
    Q_OBJECT

    AppState st;
    // ScriptedPrompts takes the place of the window's message boxes. It records every text that
    // would be shown, and `answer` decides how a yes/no question is answered.
    ScriptedPrompts prompts;
    // Read-only aliases into prompts let the slots compare against the recorded messages directly.
    // Because they are const, the slots clear the lists through prompts itself.
    const QStringList& messages = prompts.messages;
    const QStringList& titles = prompts.titled;  // "title|text"

    // The worked example of the calculator.
    static void workedExample(frmBogo& f) {
        // Sets band 144 and emission FM, steps UpDown1(0) and UpDown1(2) to 10 and UpDown1(6) to
        // 0. workedExampleAndVerdictColours pins the results this gives: 8, 1.64, 5.55 and a
        // verdict below the limit.
        choose(f, "Combo1", "144");
        choose(f, "Combo2", "FM");
        stepTo(f, "UpDown1(0)", 10);
        stepTo(f, "UpDown1(2)", 10);
        stepTo(f, "UpDown1(6)", 0);
    }

private slots:
    // Runs once before the first slot, not before each one.
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        // init runs before every slot. A fresh AppState keeps one slot's record and DataChanged
        // from leaking into the next.
        st = AppState();
        // The real tables come from the HARUNIRE_DATA directory. Slots that test missing or bad
        // tables point dataDir elsewhere after this.
        st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        prompts.messages.clear();
        prompts.titled.clear();
        // The default answer to a question is Yes; rowsAddInsertOverwriteDelete switches it to No
        // once and back again.
        prompts.answer = QMessageBox::Yes;
    }

    // Opening on a default record shows no message. The value fields and labels hold their start
    // values, Combo1 starts on 0.135, and the grid has a single row with the verdict header in
    // column 20.
    void openingShowsStartValues() {
        OpenedEditor<frmBogo> f(st);
        QCOMPARE(f.windowTitle(), QString("電波防護指針データの作成"));
        QVERIFY(messages.isEmpty());
        QCOMPARE(shownText(f, "Label1(0)"), QString("1000"));
        QCOMPARE(shownText(f, "Label1(3)"), QString("2.15"));
        QCOMPARE(shownText(f, "Label39"), QString("2"));
        QCOMPARE(findControl<QComboBox>(f, "Combo1")->currentText(), QString("0.135"));
        QCOMPARE(shownText(f, "Label23"), QString("275"));
        QCOMPARE(findControl<QTableWidget>(f, "Grid1")->rowCount(), 1);
        QCOMPARE(findControl<QTableWidget>(f, "Grid1")->horizontalHeaderItem(20)->text(),
                 QString("判定"));
        // UpDown1(0) accepts both Shift and Ctrl, while UpDown1(5) accepts only Shift;
        // shiftAndCtrlChangeTheStep exercises both.
        QCOMPARE(findControl<UpDown>(f, "UpDown1(0)")->toolTip(),
                 QString("+Shift=10倍,+Ctrl=100倍"));
        QCOMPARE(findControl<UpDown>(f, "UpDown1(5)")->toolTip(), QString("+Shift=10倍"));
    }

    // With an empty directory, each of the four tables is reported once, in the fixed order BAND,
    // DENPA, ANT, COAX, and the band list stays empty.
    void missingFilesAreReportedInOrder() {
        QTemporaryDir empty;
        st.dataDir = empty.path();
        OpenedEditor<frmBogo> f(st);
        QCOMPARE(int(messages.size()), 4);
        QCOMPARE(messages[0], QString("BAND.dat がありません！！"));
        QCOMPARE(messages[1], QString("DENPA.dat がありません！！"));
        QCOMPARE(messages[2], QString("ANT.dat がありません！！"));
        QCOMPARE(messages[3], QString("COAX.dat がありません！！"));
        QCOMPARE(findControl<QComboBox>(f, "Combo1")->count(), 0);
    }

    void refusedTablesAreReportedWithTheirLine() {
        // A band row without its limit, an emission ratio beyond a float:
        // the window says which line, and no verdict comes from them.
        QTemporaryDir dir;
        // Copies the real tables first, so that only the two files altered below differ from them.
        for (const char* name : {"BAND.dat", "DENPA.dat", "ANT.dat", "COAX.dat"})
            QFile::copy(QDir(st.dataDir).filePath(name), dir.filePath(name));
        QFile band(dir.filePath("BAND.dat"));
        QVERIFY(band.open(QIODevice::Append));
        band.write("430  \r\n");
        band.close();
        QFile denpa(dir.filePath("DENPA.dat"));
        QVERIFY(denpa.open(QIODevice::WriteOnly));
        // Rewrites DENPA.dat with one row whose ratio is 1 followed by 40 zeros. That is 1e40,
        // which exceeds the float maximum of about 3.4e38.
        denpa.write("CW   A1A  1" + QByteArray(40, '0') + "\r\n");
        denpa.close();
        st.dataDir = dir.path();
        OpenedEditor<frmBogo> f(st);
        // Exactly one message for each refused table. A single bad row empties the whole list, so
        // both Combo1 and Combo2 are empty and no verdict can be given.
        QCOMPARE(int(messages.size()), 2);
        QCOMPARE(messages[0], QString("BAND.dat の 25 行目の値が正しくありません！！"));
        QCOMPARE(messages[1], QString("DENPA.dat の 1 行目の値が正しくありません！！"));
        QCOMPARE(findControl<QComboBox>(f, "Combo1")->count(), 0);
        QCOMPARE(findControl<QComboBox>(f, "Combo2")->count(), 0);
        QCOMPARE(shownText(f, "Label25"), QString("計算不可"));
    }

    void workedExampleAndVerdictColours() {
        OpenedEditor<frmBogo> f(st);
        workedExample(f);
        // Results of the worked example. A verdict below the limit leaves Label25 without the red
        // background.
        QCOMPARE(shownText(f, "Label18"), QString("8"));
        QCOMPARE(shownText(f, "Label16"), QString("1.64"));
        QCOMPARE(shownText(f, "Label24"), QString("5.55"));
        QCOMPARE(shownText(f, "Label25"), QString("基準値以下"));
        QVERIFY(findControl<QLabel>(f, "Label25")->palette().color(QPalette::Window) !=
                QColor(255, 0, 0));
        // Raising UpDown1(0) to 2000 and UpDown1(3) to 3000 takes the field strength over the
        // limit. Then both the value label and the verdict label turn red (255, 0, 0).
        stepTo(f, "UpDown1(0)", 2000);
        stepTo(f, "UpDown1(3)", 3000);
        QCOMPARE(shownText(f, "Label25"), QString("基準値以上"));
        QCOMPARE(findControl<QLabel>(f, "Label24")->palette().color(QPalette::Window),
                 QColor(255, 0, 0));
        QCOMPARE(findControl<QLabel>(f, "Label25")->palette().color(QPalette::Window),
                 QColor(255, 0, 0));
        // Antenna at the reference height right above the point.
        stepTo(f, "UpDown1(2)", 2);
        // In this geometry the field-strength label becomes empty instead of showing a number.
        QCOMPARE(shownText(f, "Label24"), QString());
        QCOMPARE(shownText(f, "Label25"), QString("計算不可"));
    }

    void shiftAndCtrlChangeTheStep() {
        OpenedEditor<frmBogo> f(st);
        // With Shift held, UpDown1(0) steps down by 10 (1000 to 990) and UpDown1(5) steps up by
        // 10, ending at 35. UpDown2 still moves by only 1, from 2 to 3.
        QTest::keyPress(&f, Qt::Key_Shift);
        step(f, "UpDown1(0)", false);
        step(f, "UpDown1(5)", true);
        step(f, "UpDown2", true);
        QTest::keyRelease(&f, Qt::Key_Shift);
        QCOMPARE(shownText(f, "Label1(0)"), QString("990"));
        QCOMPARE(shownText(f, "Label1(5)"), QString("35"));
        QCOMPARE(shownText(f, "Label39"), QString("3"));  // UpDown2 always steps by 1
        // With Ctrl held the step is 100 units. For Label1(3), whose unit is 0.01, that moves 2.15
        // to 3.15.
        QTest::keyPress(&f, Qt::Key_Control);
        step(f, "UpDown1(3)", true);
        step(f, "UpDown1(6)", true);
        QTest::keyRelease(&f, Qt::Key_Control);
        QCOMPARE(shownText(f, "Label1(3)"), QString("3.15"));
        QCOMPARE(shownText(f, "Label1(6)"), QString("6"));
        // Once the keys are released the step is 1 again (990 to 991), so the modifier is read at
        // each step and not latched.
        step(f, "UpDown1(0)", true);
        QCOMPARE(shownText(f, "Label1(0)"), QString("991"));
    }

    // A value is typed, or stepped with the keys and the wheel; what the
    // range does not hold is refused in place and the last value stays.
    void valuesAreTypedAndStepped() {
        // The window must be shown and active so that focus, key and wheel events reach the
        // fields.
        OpenedEditor<frmBogo> f(st);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* power = findControl<ValueField>(f, "Label1(0)");
        // Selecting all and then inserting replaces the whole text in a single edit, as an
        // input-method commit would; Return then submits it.
        const auto type = [&](ValueField* field, const QString& typed) {
            field->setFocus();
            field->selectAll();
            field->insert(typed);  // as an input method would, full-width digits too
            QTest::keyClick(field, Qt::Key_Return);
        };
        // An accepted value updates the field, its arrow and the results that depend on it;
        // Label15 follows to 10.
        type(power, "10");
        QCOMPARE(shownText(f, "Label1(0)"), QString("10"));
        QCOMPARE(findControl<UpDown>(f, "UpDown1(0)")->value(), 10);
        QCOMPARE(shownText(f, "Label15"), QString("10"));  // the results follow
        QVERIFY(power->refusal().isEmpty());

        // 2500 lies outside 0–2000. The field keeps 10, the refusal text names the range and the
        // step, and the tooltip carries the range.
        type(power, "2500");
        QCOMPARE(shownText(f, "Label1(0)"), QString("10"));
        QCOMPARE(power->refusal(),
                 QString("「2500」は入れられません。0〜2000 の範囲で 1 きざみ で入れてください"));
        QVERIFY(power->toolTip().contains("0〜2000"));

        auto* gain = findControl<ValueField>(f, "Label1(3)");
        // Full-width digits and a full-width point are read as 5.15, and the dependent Label16
        // moves to 3.27.
        type(gain, "５．１５");
        QCOMPARE(shownText(f, "Label1(3)"), QString("5.15"));
        QCOMPARE(shownText(f, "Label16"), QString("3.27"));

        // The Up key steps by 1 (10 to 11), and PageDown steps by 10 (11 to 1).
        QTest::keyClick(power, Qt::Key_Up);
        QCOMPARE(shownText(f, "Label1(0)"), QString("11"));
        QTest::keyClick(power, Qt::Key_PageDown);
        QCOMPARE(shownText(f, "Label1(0)"), QString("1"));
        // The wheel steps the field that has the focus.
        QWheelEvent notch(QPointF(5, 5), power->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        power->setFocus();
        QApplication::sendEvent(power, &notch);
        QCOMPARE(shownText(f, "Label1(0)"), QString("3"));

        // A typed value leaves with the focus as well, and O K stores it.
        auto* height = findControl<ValueField>(f, "Label39");
        height->setFocus();
        height->selectAll();
        // No Return here: moving the focus to another field is enough to commit "15".
        QTest::keyClicks(height, "15");
        gain->setFocus();
        QCOMPARE(shownText(f, "Label39"), QString("15"));
        // cmdOK writes the committed height into st.record.BogoGnd2LebelH.
        click(f, "cmdOK");
        QCOMPARE(st.record.BogoGnd2LebelH, 15);
        // A screenshot of tab 1 is saved only when HARUNIRE_SHOTS names a directory.
        if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS")) {
            findControl<QTabBar>(f, "TabStrip1")->setCurrentIndex(1);
            f.grab().save(qEnvironmentVariable("HARUNIRE_SHOTS") + "/bogo-typed.png");
        }
    }

    void emissionAndFeederLoss() {
        OpenedEditor<frmBogo> f(st);
        // SSB sets the ratio Label1(1) to 0.16. With the starting 1000 W, Label20 is 1000 × 0.16 =
        // 160.
        choose(f, "Combo2", "SSB");
        QCOMPARE(shownText(f, "Label1(1)"), QString("0.16"));
        QCOMPARE(shownText(f, "Label20"), QString("160"));
        // Check1 switches the feeder loss on, so Label31 becomes nonzero. With UpDown1(5) stepped
        // to 0, the loss is 0 and Label29 shows 1.
        QTest::mouseClick(findControl<QCheckBox>(f, "Check1"), Qt::LeftButton);
        QVERIFY(shownText(f, "Label31") != QString("0"));
        stepTo(f, "UpDown1(5)", 0);
        QCOMPARE(shownText(f, "Label31"), QString("0"));
        QCOMPARE(shownText(f, "Label29"), QString("1"));
    }

    // The cable table gives losses near its 1 and 30 MHz values only, and a
    // feeder passing less than 1/100 of the power gives no verdict.
    void feederLossTheCableTableDoesNotGiveIsRefused() {
        // Turns the feeder loss on with cable 1.5D-2V. Each case then picks a band and presses
        // Command3(0), which adds a row.
        OpenedEditor<frmBogo> f(st);
        auto* grid = findControl<QTableWidget>(f, "Grid1");
        QTest::mouseClick(findControl<QCheckBox>(f, "Check1"), Qt::LeftButton);
        choose(f, "Combo4", "1.5D-2V");
        const struct {
            const char* band;
            const char* reason;  // empty: a result
        } cases[] = {
            {"77000",
             "周波数 77000 MHz は COAX.dat の値（1 MHz と 30 MHz）から給電線損失を求め"
             "られる範囲 0.01〜3000 MHz の外です"},
            {"1200",
             "ケーブル長 25 m では給電線損失が 22.67 dB になり、上限 20 dB を超えます"
             "（1.5D-2V は 1200 MHz で 22 m まで）"},
            {"144", ""},
        };
        for (const auto& c : cases) {
            // Clearing per case leaves `titles` holding only this case's dialog, so the whole list
            // can be compared.
            prompts.messages.clear();
            prompts.titled.clear();
            choose(f, "Combo1", c.band);
            click(f, "Command3(0)");
            // An empty reason means the row is added, with the band in column 0, and nothing is
            // reported.
            if (*c.reason == 0) {
                QVERIFY(messages.isEmpty());
                QCOMPARE(grid->item(0, 0)->text(), QString(c.band));
                continue;
            }
            // A refused case gives the verdict 計算不可 and an empty field strength. The reason
            // appears both as the verdict's tooltip and as the text of the データの追加 dialog.
            QCOMPARE(shownText(f, "Label25"), QString("計算不可"));
            QCOMPARE(shownText(f, "Label24"), QString());
            QCOMPARE(findControl<QLabel>(f, "Label25")->toolTip(), QString(c.reason));
            QCOMPARE(titles, QStringList{QString("データの追加|") + c.reason});
            QCOMPARE(grid->item(0, 0)->text(), QString());  // still the empty placeholder
        }
    }

    // Check5 and Check6 form one pair, Check7 and Check9 another. Checking one box clears only its
    // partner.
    void coverPairsExcludeEachOther() {
        OpenedEditor<frmBogo> f(st);
        auto* c5 = findControl<QCheckBox>(f, "Check5");
        auto* c6 = findControl<QCheckBox>(f, "Check6");
        QTest::mouseClick(c5, Qt::LeftButton);
        QTest::mouseClick(c6, Qt::LeftButton);
        QVERIFY(!c5->isChecked() && c6->isChecked());
        QTest::mouseClick(findControl<QCheckBox>(f, "Check7"), Qt::LeftButton);
        QTest::mouseClick(findControl<QCheckBox>(f, "Check9"), Qt::LeftButton);
        QVERIFY(!findControl<QCheckBox>(f, "Check7")->isChecked());
        QVERIFY(findControl<QCheckBox>(f, "Check9")->isChecked());
        QVERIFY(c6->isChecked());  // the other pair is untouched
    }

    void rowsAddInsertOverwriteDelete() {
        OpenedEditor<frmBogo> f(st);
        auto* grid = findControl<QTableWidget>(f, "Grid1");
        workedExample(f);
        // Thirteen adds give 13 rows, not 14: the first add fills the empty placeholder row.
        for (int i = 0; i < 13; ++i) click(f, "Command3(0)");
        QCOMPARE(grid->rowCount(), 13);
        QVERIFY(messages.isEmpty());
        QCOMPARE(grid->item(0, 0)->text(), QString("144"));
        // Column 18 holds the field strength, right-aligned; column 20 holds the verdict, centred.
        QCOMPARE(grid->item(0, 18)->text(), QString("5.55"));
        QCOMPARE(grid->item(0, 18)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(grid->item(0, 20)->textAlignment(), int(Qt::AlignCenter));
        // A fourteenth add is refused. The message is also recorded under the title データの追加, and
        // the grid stays at 13 rows.
        click(f, "Command3(0)");
        QCOMPARE(grid->rowCount(), 13);
        QCOMPARE(messages.back(), QString("１３データ以上追加できません！！"));
        QCOMPARE(titles.back(), QString("データの追加|１３データ以上追加できません！！"));

        // Overwriting (Command3(2)) needs a selected row. After row 0 is selected and the band
        // changed to 7, row 0 is rewritten in place.
        click(f, "Command3(2)");
        QCOMPARE(messages.back(), QString("書換データを指定して下さい"));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(0, 0)).center());
        choose(f, "Combo1", "7");
        click(f, "Command3(2)");
        QCOMPARE(grid->item(0, 0)->text(), QString("7"));
        QCOMPARE(grid->rowCount(), 13);

        // Delete everything, answering No once.
        prompts.answer = QMessageBox::No;
        // Scrolling back to the top keeps row 0's rectangle visible, so the click lands on it.
        grid->scrollToTop();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(0, 0)).center());
        // The delete question names the row's band. Answering No keeps all 13 rows.
        click(f, "Command3(3)");
        QCOMPARE(messages.back(), QString("7 を削除しますか？"));
        QCOMPARE(grid->rowCount(), 13);
        prompts.answer = QMessageBox::Yes;
        // Each Yes deletes row 0. After the last one the grid keeps a single empty placeholder
        // row, and a further delete with nothing selected is reported.
        for (int i = 0; i < 13; ++i) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(0, 0)).center());
            click(f, "Command3(3)");
        }
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 0)->text(), QString());
        click(f, "Command3(3)");
        QCOMPARE(messages.back(), QString("削除データを選択してください"));

        // The two extra rows put into the record must be replaced by the empty grid when cmdOK is
        // pressed, and DataChanged becomes 1.
        st.record.BogoShishin.resize(2);  // stale rows must not survive
        click(f, "cmdOK");
        QVERIFY(st.record.BogoShishin.empty());
        QCOMPARE(st.DataChanged, 1);
    }

    void doubleClickReloadsARow() {
        // The row's 21 columns in grid order: column 10 is the antenna, 15 the value for
        // Label1(2), 18 the field strength and 19 the value for Label23.
        ProtectionRow r{"430",  "CW",  "8D-FB", "30",         "-2.07", "0.62",  "200",
                        "124",  "0.5", "62",    "自作ループ", "6.4",   "4.37",  "-3.5",
                        "0.45", "12",  "7",     "12.2",       "9.99",  "32.87", "x"};
        st.record.BogoShishin = {r};
        // BogoCoaxRoss = 1 opens the window with Check1 checked.
        st.record.BogoCoaxRoss = 1;
        OpenedEditor<frmBogo> f(st);
        auto* grid = findControl<QTableWidget>(f, "Grid1");
        QCOMPARE(grid->rowCount(), 1);
        const QPoint p = grid->visualItemRect(grid->item(0, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, p);
        // A single click selects the row; the double click loads its inputs back into the combos
        // and value fields.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(findControl<QComboBox>(f, "Combo1")->currentText(), QString("430"));
        QCOMPARE(findControl<QComboBox>(f, "Combo2")->currentText(), QString("CW"));
        QCOMPARE(findControl<QComboBox>(f, "Combo3")->currentText(), QString("自作ループ"));
        QCOMPARE(shownText(f, "Label1(0)"), QString("200"));
        QCOMPARE(shownText(f, "Label1(1)"), QString("0.5"));
        QCOMPARE(shownText(f, "Label1(4)"), QString("-3.5"));
        QCOMPARE(shownText(f, "Label1(2)"), QString("12"));
        QVERIFY(findControl<QCheckBox>(f, "Check1")->isChecked());
        QCOMPARE(shownText(f, "Label23"), QString("32.87"));
        // The results are computed afresh from the reloaded inputs: the loss
        // of 30 m of 8D-FB at 430 MHz from COAX.dat (-2.41 dB), not the
        // row's -2.07, so 200 W × 0.57 × 0.5.
        QCOMPARE(shownText(f, "Label31"), QString("-2.41"));
        QCOMPARE(shownText(f, "Label20"), QString("57"));
        QVERIFY(shownText(f, "Label24") != QString("9.99"));
        QCOMPARE(shownText(f, "Label25"), QString("基準値以下"));
    }

    // BogoHyoshiFlags[0] = 1 shows as Check2 checked. Inside the braces, Cancel discards the
    // edits, so flag 2 and DataChanged stay 0.
    void okStoresCancelDoesNot() {
        st.record.BogoHyoshiFlags[0] = 1;
        {
            OpenedEditor<frmBogo> f(st);
            QVERIFY(findControl<QCheckBox>(f, "Check2")->isChecked());
            QTest::mouseClick(findControl<QCheckBox>(f, "Check4"), Qt::LeftButton);
            QTest::keyClicks(findControl<QLineEdit>(f, "Text2"), "  cond 2  ");
            click(f, "cmdCancel");
            QCOMPARE(st.record.BogoHyoshiFlags[2], Flag(0));
            QCOMPARE(st.DataChanged, 0);
        }
        // The same edits followed by cmdOK are stored. Check4 sets flag 2, Text2 is stored trimmed
        // as "cond 2", Check1 sets BogoCoaxRoss and UpDown2 moves the height from 2 to 3.
        OpenedEditor<frmBogo> f(st);
        QTest::mouseClick(findControl<QCheckBox>(f, "Check4"), Qt::LeftButton);
        QTest::keyClicks(findControl<QLineEdit>(f, "Text2"), "  cond 2  ");
        QTest::mouseClick(findControl<QCheckBox>(f, "Check1"), Qt::LeftButton);
        step(f, "UpDown2", true);
        workedExample(f);
        click(f, "Command3(0)");
        click(f, "cmdOK");
        QCOMPARE(st.record.BogoHyoshiFlags[2], Flag(1));
        QCOMPARE(st.record.BogoHyoshiTexts[1], QString("cond 2"));
        QCOMPARE(st.record.BogoCoaxRoss, Flag(1));
        QCOMPARE(st.record.BogoGnd2LebelH, Int(3));
        QCOMPARE(int(st.record.BogoShishin.size()), 1);
        QCOMPARE(st.record.BogoShishin[0][0], QString("144"));
        // BogoHansha stays 0 because the reflection combo was not touched.
        QCOMPARE(st.record.BogoHansha, Int(0));
    }

    // A row of an older file, whose 30 dB depression was rounded to 0.00 and
    // gave 0 V/m, is kept by Cancel and computed afresh by "O K"; the
    // reflection chosen is stored and recomputes the grid at once.
    void okComputesStoredRowsAfresh() {
        // Column 13 holds -30 (dB) and column 18 holds the stored 0 V/m. Columns 19 and 20 hold
        // the old limit and verdict.
        const ProtectionRow old{"144",  "FM", "5D-FB", "20",       "0",  "1",    "2000",
                                "2000", "1",  "2000",  "パラボラ", "30", "1000", "-30",
                                "0",    "4",  "0",     "2",        "0",  "27.5", "基準値以下"};
        st.record.BogoShishin = {old};
        st.record.BogoCoaxRoss = 0;
        {
            OpenedEditor<frmBogo> f(st);
            click(f, "cmdCancel");
            // Cancel writes nothing back, so the stored row compares equal to the original.
            QCOMPARE(st.record.BogoShishin[0], old);
        }
        {
            OpenedEditor<frmBogo> f(st);
            auto* grid = findControl<QTableWidget>(f, "Grid1");
            // On opening, the grid shows the stored value; the row is recomputed only when cmdOK
            // is pressed.
            QCOMPARE(grid->item(0, 18)->text(), QString("0"));  // shown as stored
            click(f, "cmdOK");
            // A 30 dB depression becomes 10^(−30/10) = 0.001. With that, the field strength
            // becomes 244.95 and the verdict flips to above the limit.
            QCOMPARE(st.record.BogoShishin[0][ProtectionColumn::DepressionRatio], QString("0.001"));
            QCOMPARE(st.record.BogoShishin[0][ProtectionColumn::FieldStrength], QString("244.95"));
            QCOMPARE(st.record.BogoShishin[0][ProtectionColumn::Verdict], QString("基準値以上"));
            QCOMPARE(st.record.BogoShishin[0][ProtectionColumn::Antenna], QString("パラボラ"));
        }
        OpenedEditor<frmBogo> f(st);
        auto* grid = findControl<QTableWidget>(f, "Grid1");
        auto* reflection = findControl<QComboBox>(f, "Combo5");
        QCOMPARE(reflection->currentIndex(), 0);
        // Choosing reflection 1 recomputes the grid at once: 244.95 × √(2.56 / 4) = 244.95 × 0.8 =
        // 195.96.
        reflection->setCurrentIndex(1);
        QCOMPARE(grid->item(0, 18)->text(), QString("195.96"));  // × √(2.56 / 4)
        click(f, "cmdOK");
        QCOMPARE(st.record.BogoHansha, Int(1));
        QCOMPARE(st.record.BogoShishin[0][ProtectionColumn::FieldStrength], QString("195.96"));
    }
};

// QTEST_MAIN creates the application object and runs every slot in order.
QTEST_MAIN(TestFrmBogo)
#include "test_frmBogo.moc"
