// The station matters editor: bindings, the band table's enabling rules,
// the exclusive groups and the capitals filter, driven headlessly.
#include "documents/Catalog.h"
#include "documents/DocumentCheck.h"
#include "editors/frmJikou/frmJikou.h"
#include "gui/FindControl.h"
#include "gui/OpenEditor.h"
#include "print/PageSurface.h"
#include "station-data/AppState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using namespace harunire;

// Qt Test fixture for the station matters editor: qExec runs each private slot as a test, with
// init before it and cleanup after it, and every test opens the editor over the shared AppState
// `st` and then reads back what O K or CANCEL left in `st.record`.
class TestFrmJikou : public QObject {
    Q_OBJECT

    AppState st;
    // Owns the open editor so that it outlives the test body. open replaces it, which destroys any
    // editor already open, and cleanup resets it.
    std::unique_ptr<frmJikou> dlg;

    // Builds a fresh editor over `st`, shows it so that isVisible and isEnabled checks mean
    // something, then selects a tab. The default 1 is the second tab, where the band table lies; 0
    // is the first tab.
    void open(int tab = 1) {
        // Declaring the pointer as unique_ptr<frmJikou> compiles only because
        // OpenedEditor<frmJikou> converts to frmJikou, so the tests reach the editor through that
        // type.
        dlg = std::make_unique<OpenedEditor<frmJikou>>(st);
        dlg->show();
        dlg->findChild<QTabWidget*>(QStringLiteral("TabStrip1"))->setCurrentIndex(tab);
    }
    // Looks a control up by object name through findControl; the default type is QCheckBox because
    // most lookups here are boxes.
    template <typename W = QCheckBox>
    W* w(const QString& name) {
        return findControl<W>(*dlg, name);
    }
    // Maps a band row and slot index to the box named Check{9+k}_{row}. For example, slot(3, 1) is
    // Check10_3 and slot(15, 3) is Check12_15.
    QCheckBox* slot(int row, int k) { return w(QStringLiteral("Check%1_%2").arg(9 + k).arg(row)); }
    QLineEdit* edit(const QString& name) { return w<QLineEdit>(name); }
    // Sends a real left-button press and release through QTest, 6 pixels in from the left edge and
    // half the height down, so the point lands inside the button however long its label.
    void click(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Command1 is O K; the tests show that pressing it writes the form into st.record and sets
    // DataChanged.
    void ok() { w<QPushButton>(QStringLiteral("Command1"))->click(); }

private slots:
    // Runs before every test, and flagsAreBoundToTheirBoxes also calls it for each case. It
    // replaces the whole state and clears the record, so no test sees values left by another.
    void init() {
        st = AppState();
        st.record.clear();
    }
    // Destroys the editor after each test so that it never lingers into the next one.
    void cleanup() { dlg.reset(); }

    // A box shows ticked exactly for 1, as the station file counts it. A
    // value some other hand stored (2, -1) shows unticked and stays as it
    // was through "O K" unless the user changes the box; a changed box
    // stores 1 or 0.
    void aFlagStoredElsewhereStaysUnlessItsBoxChanges_data() {
        // The value put into all three flags before opening.
        QTest::addColumn<int>("stored");
        // How many times each box is clicked programmatically before O K.
        QTest::addColumn<int>("clicks");
        // Whether the boxes should show ticked on opening.
        QTest::addColumn<bool>("shown");
        // The value each of the three flags must hold after O K.
        QTest::addColumn<int>("kept");
        QTest::newRow("0 left") << 0 << 0 << false << 0;
        QTest::newRow("1 left") << 1 << 0 << true << 1;
        // Ticked on opening, so one click unticks it and O K stores 0.
        QTest::newRow("1 unticked") << 1 << 1 << true << 0;
        QTest::newRow("2 left") << 2 << 0 << false << 2;
        // 2 shows unticked, so one click ticks it and O K stores 1.
        QTest::newRow("2 ticked") << 2 << 1 << false << 1;
        // Two clicks bring the box back to how it opened, so the stored 2 is left as it was.
        QTest::newRow("2 ticked and unticked") << 2 << 2 << false << 2;
        QTest::newRow("-1 left") << -1 << 0 << false << -1;
        QTest::newRow("-1 ticked") << -1 << 1 << false << 1;
    }
    void aFlagStoredElsewhereStaysUnlessItsBoxChanges() {
        QFETCH(int, stored);
        QFETCH(int, clicks);
        QFETCH(bool, shown);
        QFETCH(int, kept);
        // A change box, a band's slot and the movement pair: three kinds of
        // box bound to three kinds of member.
        st.record.JikoHenkou3 = Flag(stored);
        // The row is ticked so that its slots start enabled and can be clicked; slots in an
        // unticked row start disabled.
        st.record.bands[3].JikoBand = 1;
        st.record.bands[3].JikoMode[1] = Flag(stored);
        st.record.JikoIdouNo = Flag(stored);
        open();
        QCheckBox* boxes[] = {w(QStringLiteral("Check4")), slot(3, 1),
                              w(QStringLiteral("Check15_0"))};
        for (QCheckBox* box : boxes) {
            QCOMPARE(box->isChecked(), shown);
            // Calls QAbstractButton::click, which toggles the box and emits its signals without
            // mouse events.
            for (int k = 0; k < clicks; ++k) box->click();
        }
        ok();
        QCOMPARE(int(st.record.JikoHenkou3), kept);
        QCOMPARE(int(st.record.bands[3].JikoMode[1]), kept);
        QCOMPARE(int(st.record.JikoIdouNo), kept);
        // O K sets DataChanged to 1 even in the rows where no box was touched.
        QCOMPARE(st.DataChanged, 1);
    }

    // The sheet's edition, under the tabs, by the application date: none
    // before the new edition, the check's own words from it on.
    void theOutdatedEditionIsSaidUnderTheTabs_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("phrase");
        // The day before the new edition: no note is expected.
        QTest::newRow("before the new edition") << QDate(2023, 9, 24) << QString();
        QTest::newRow("new edition")
            << QDate(2023, 9, 25) << QStringLiteral("紙で受け付けないことがあります");
        QTest::newRow("old edition refused")
            << QDate(2024, 3, 24)
            << QStringLiteral("2024年3月24日からは前の様式は受け付けられません");
    }
    void theOutdatedEditionIsSaidUnderTheTabs() {
        QFETCH(QDate, date);
        QFETCH(QString, phrase);
        st.DataClear();  // the rules file
        // Set on the state before opening, so the editor reads it while it builds.
        st.ApplicationDate = date;
        open(0);
        auto* note = w<QLabel>(QStringLiteral("LabelYoushiki"));
        // The note shows only when some warning text is expected.
        QCOMPARE(note->isVisible(), !phrase.isEmpty());
        // The label must carry exactly the text that outdatedEditionWarning gives for this state
        // and this document, including the row where the note is hidden.
        QCOMPARE(note->text(), outdatedEditionWarning(st, doc::JikouSho));
        if (phrase.isEmpty()) return;
        QVERIFY2(note->text().contains(phrase), qPrintable(note->text()));
        QVERIFY(note->text().contains(QStringLiteral("事項書")));
        // Between the tabs and the buttons, whole.
        const auto top = [this](QWidget* c) { return c->mapTo(dlg.get(), QPoint(0, 0)).y(); };
        auto* form = w<QScrollArea>(QStringLiteral("scrollForm"));  // the tabs
        // The note starts at or below the bottom edge of the scroll area.
        QVERIFY(top(note) >= top(form) + form->height());
        // The note ends at or above the top of the O K button.
        QVERIFY(top(note) + note->height() <= top(w<QPushButton>(QStringLiteral("Command1"))));
        // The label is at least as tall as its wrapped text needs at its present width, so no line
        // is cut off.
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
    }

    // Opens without show() or a tab change, to check the state the editor builds by itself.
    void opensOnFirstTabWithItsCaption() {
        dlg = std::make_unique<OpenedEditor<frmJikou>>(st);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("無線局事項書データの作成"));
        auto* tabs = w<QTabWidget>(QStringLiteral("TabStrip1"));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QStringLiteral("免許データ、姓名、住所等"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("電波、周波数、電力等"));
        // Check1_N is the band box of row N; row 27 is labelled 4630kHz.
        QCOMPARE(w(QStringLiteral("Check1_27"))->text(), QStringLiteral("4630kHz"));
        QCOMPARE(slot(15, 3)->text(), QStringLiteral("4SF"));
        // Row 15's fifth slot, Check13_15, exists but has no label.
        QCOMPARE(slot(15, 4)->text(), QString());
        // Slots a row does not have do not exist.
        QVERIFY(!dlg->findChild<QCheckBox*>(QStringLiteral("Check12_5")));
        QVERIFY(!dlg->findChild<QCheckBox*>(QStringLiteral("Check10_20")));
        QVERIFY(!dlg->findChild<QLineEdit*>(QStringLiteral("Text27_24")));
    }

    void textsAndFlagsAreBoundToTheirFields_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("field");
        // The order must match the member-pointer table in the test body, because each row's index
        // picks its field. For example, Text1 is index 0 and pairs with ShinseiHarunireNo.
        const char* names[] = {"Text1", "Text15", "Text11", "Text12", "Text16", "Text14", "Text4",
                               "Text6", "Text10", "Text17", "Text35", "Text36", "Text37", "Text3",
                               "Text2", "Text18", "Text19", "Text23", "Text25"};
        // Each row carries the control name and its index into the field table.
        for (int i = 0; i < int(std::size(names)); ++i)
            QTest::newRow(names[i]) << QString::fromLatin1(names[i]) << i;
    }
    void textsAndFlagsAreBoundToTheirFields() {
        QFETCH(QString, control);
        QFETCH(int, field);
        // Indexed by the data row's number. For example, index 13 (Text3) is JikoLicenseNo and
        // index 14 (Text2) is ShinseiCallSign.
        QString StationRecord::*fields[] = {
            &StationRecord::ShinseiHarunireNo, &StationRecord::ShinseiZip,
            &StationRecord::ShinseiAdress,     &StationRecord::ShinseiAdress2,
            &StationRecord::ShinseiTel,        &StationRecord::JikoKokuSeki,
            &StationRecord::ShinseiName,       &StationRecord::ShinseiNameKana,
            &StationRecord::ClubName,          &StationRecord::ClubKana,
            &StationRecord::JikoRakuYoteiBi1,  &StationRecord::JikoRakuYoteiBi2,
            &StationRecord::JikoRakuYoteiBi3,  &StationRecord::JikoLicenseNo,
            &StationRecord::ShinseiCallSign,   &StationRecord::JikoRadioAdr,
            &StationRecord::JikoRadioAdr2,     &StationRecord::JikoRmk1,
            &StationRecord::JikoRmk2};
        // Only the field under test is set, so a control bound to another field would show empty.
        st.record.*fields[field] = QStringLiteral("OLD");
        open(0);
        QCOMPARE(edit(control)->text(), QStringLiteral("OLD"));
        // setText goes round the typing filter. The lower-case letters of the control name come
        // back unchanged even for Text1 and Text2, whose typed letters become capitals.
        edit(control)->setText(QStringLiteral("ＮＥＷ ") + control);
        ok();
        QCOMPARE(st.record.*fields[field], QStringLiteral("ＮＥＷ ") + control);
        QCOMPARE(st.DataChanged, 1);
    }

    void flagsAreBoundToTheirBoxes() {
        struct Case {
            const char* box;
            Flag StationRecord::*field;
        };
        const Case cases[] = {
            {"Check17_0", &StationRecord::JikoRakuYotei1},
            {"Check17_1", &StationRecord::JikoRakuYotei2},
            {"Check17_2", &StationRecord::JikoRakuYotei3},
            {"Check15_1", &StationRecord::JikoIdouOk},
            {"Check15_0", &StationRecord::JikoIdouNo},
            {"Check19", &StationRecord::JikoRmk1Red},
            {"Check20", &StationRecord::JikoRmk2Red},
            {"Check4", &StationRecord::JikoHenkou3},
            {"Check5", &StationRecord::JikoHenkou5},
            {"Check6", &StationRecord::JikoHenkou8},
            {"Check7", &StationRecord::JikoHenkou11},
            {"Check8", &StationRecord::JikoHenkou12},
            {"Check18", &StationRecord::JikoHenkou13},
            {"Check21", &StationRecord::JikoHenkou16},
        };
        // Each case starts from fresh state and a fresh editor, so exactly one box is ticked when
        // O K is pressed.
        for (const Case& c : cases) {
            init();
            // Zeroed after init so that the count of set flags below can come only from the box
            // ticked here.
            st.record.JikoRmk2Red = 0;
            open(0);
            w(QString::fromLatin1(c.box))->setChecked(true);
            ok();
            QVERIFY2(st.record.*c.field == 1, c.box);
            int set = 0;
            // Adds up every listed flag. Exactly one set flag proves that the box writes its own
            // field and no other; for example, ticking Check15_0 must not also set JikoIdouOk.
            for (const Case& o : cases) set += st.record.*o.field;
            QVERIFY2(set == 1, c.box);
        }
    }

    void clubPairKeepsItsValueWhenBothAreUnticked() {
        // ShaDan 1 and ShinseiShurui 1 open with Check2_1 and Check3_1 ticked.
        st.record.ShaDan = 1;
        st.record.ShinseiShurui = 1;
        open(0);
        QVERIFY(w(QStringLiteral("Check2_1"))->isChecked());
        QVERIFY(!w(QStringLiteral("Check2_0"))->isChecked());
        QVERIFY(w(QStringLiteral("Check3_1"))->isChecked());
        // Unticking the only ticked box of the pair leaves neither ticked, and O K still stores
        // ShaDan as 1.
        click(w(QStringLiteral("Check2_1")));
        QVERIFY(!w(QStringLiteral("Check2_1"))->isChecked());
        ok();
        QCOMPARE(st.record.ShaDan, Int(1));

        // A second editor over the same state, which still holds ShaDan 1 and ShinseiShurui 1.
        open(0);
        click(w(QStringLiteral("Check2_0")));  // "個人" unticks "社団局"
        QVERIFY(!w(QStringLiteral("Check2_1"))->isChecked());
        click(w(QStringLiteral("Check3_0")));  // "開設" unticks "変更"
        QVERIFY(!w(QStringLiteral("Check3_1"))->isChecked());
        ok();
        QCOMPARE(st.record.ShaDan, Int(0));
        QCOMPARE(st.record.ShinseiShurui, Int(0));
    }

    void completionOptionsAndMovementExcludeEachOther() {
        open(0);
        // Check17_0 to Check17_2 form one group; ticking the third unticks the first.
        click(w(QStringLiteral("Check17_0")));
        click(w(QStringLiteral("Check17_2")));
        QVERIFY(!w(QStringLiteral("Check17_0"))->isChecked());
        QVERIFY(w(QStringLiteral("Check17_2"))->isChecked());
        // Check15_1 and Check15_0 form the movement pair; ticking one unticks the other.
        click(w(QStringLiteral("Check15_1")));
        click(w(QStringLiteral("Check15_0")));
        QVERIFY(!w(QStringLiteral("Check15_1"))->isChecked());
        ok();
        QCOMPARE(st.record.JikoRakuYotei1, Flag(0));
        QCOMPARE(st.record.JikoRakuYotei3, Flag(1));
        QCOMPARE(st.record.JikoIdouOk, Flag(0));
        QCOMPARE(st.record.JikoIdouNo, Flag(1));
    }

    void bandRowsStartDisabledUnlessTicked() {
        // Only row 13 is ticked; every other row opens unticked.
        st.record.bands[13].JikoBand = 1;
        st.record.bands[13].JikoPower = QStringLiteral("50");
        open();
        QVERIFY(edit(QStringLiteral("Text22_13"))->isEnabled());
        for (int k = 0; k < 5; ++k) QVERIFY(slot(13, k)->isEnabled());
        // A row's other-class text follows its fifth slot, not the row box.
        QVERIFY(!edit(QStringLiteral("Text21_13"))->isEnabled());  // its "other" slot is unticked
        QVERIFY(!edit(QStringLiteral("Text22_12"))->isEnabled());
        QVERIFY(!slot(12, 0)->isEnabled());
        // An unticked row's band box stays enabled so that the row can be ticked.
        QVERIFY(w(QStringLiteral("Check1_12"))->isEnabled());
        // A free row's band-name field is disabled on opening while its row is unticked.
        QVERIFY(!edit(QStringLiteral("Text27_25"))->isEnabled());
        // A disabled edit's background takes the button face colour, while an enabled one is
        // white.
        const QColor face = edit(QStringLiteral("Text22_12"))->palette().color(QPalette::Button);
        QCOMPARE(edit(QStringLiteral("Text22_12"))->palette().color(QPalette::Base), face);
        QCOMPARE(edit(QStringLiteral("Text22_13"))->palette().color(QPalette::Base),
                 QColor(Qt::white));
    }

    void untickingA144MHzRowEmptiesIt() {
        BandRow& b = st.record.bands[13];
        b.JikoBand = 1;
        b.JikoPower = QStringLiteral("50");
        // The fifth slot is ticked, which is what enables Text21_13 on opening.
        b.JikoMode = {1, 0, 1, 0, 1};
        b.JikoExtMode = QStringLiteral("Ｆ１Ｂ");
        open();
        // The full-width text stored in the record shows as half-width letters.
        QCOMPARE(edit(QStringLiteral("Text21_13"))->text(), QStringLiteral("F1B"));
        QVERIFY(edit(QStringLiteral("Text21_13"))->isEnabled());
        // Unticking row 13 empties the power, unticks and disables all five slots, and empties and
        // disables the other-class text.
        click(w(QStringLiteral("Check1_13")));
        QCOMPARE(edit(QStringLiteral("Text22_13"))->text(), QString());
        QVERIFY(!edit(QStringLiteral("Text22_13"))->isEnabled());
        for (int k = 0; k < 5; ++k) {
            QVERIFY(!slot(13, k)->isChecked());
            QVERIFY(!slot(13, k)->isEnabled());
        }
        QCOMPARE(edit(QStringLiteral("Text21_13"))->text(), QString());
        QVERIFY(!edit(QStringLiteral("Text21_13"))->isEnabled());
        ok();
        QCOMPARE(b.JikoBand, Flag(0));
        QCOMPARE(b.JikoPower, QString());
        // All five slot flags are stored as 0, not left at their old values.
        QCOMPARE(b.JikoMode, (std::array<Flag, 5>{0, 0, 0, 0, 0}));
        QCOMPARE(b.JikoExtMode, QString());
    }

    void highRowsKeepTheirOtherClassesWhenDisabled() {
        // Rows 20 and 27 each open ticked with their first slot set and an other-class text.
        for (int row : {20, 27}) {
            BandRow& b = st.record.bands[row];
            b.JikoBand = 1;
            b.JikoMode[0] = 1;
            b.JikoExtMode = QStringLiteral("Ｆ２Ｄ");
        }
        open();
        // 24GHz: unticking its only slot disables the box but keeps the text.
        click(slot(20, 0));
        QVERIFY(!edit(QStringLiteral("Text21_20"))->isEnabled());
        QCOMPARE(edit(QStringLiteral("Text21_20"))->text(), QStringLiteral("F2D"));
        // 4630kHz: unticking the row unticks and disables slot 0, same keeping.
        click(w(QStringLiteral("Check1_27")));
        QVERIFY(!slot(27, 0)->isChecked());
        QVERIFY(!slot(27, 0)->isEnabled());
        QVERIFY(!edit(QStringLiteral("Text21_27"))->isEnabled());
        QCOMPARE(edit(QStringLiteral("Text21_27"))->text(), QStringLiteral("F2D"));
        ok();
        // The slot unticked by the click is stored as 0, while the text held in the disabled box
        // is stored unchanged.
        QCOMPARE(st.record.bands[20].JikoMode[0], Flag(0));
        QCOMPARE(st.record.bands[20].JikoExtMode, QStringLiteral("Ｆ２Ｄ"));
        QCOMPARE(st.record.bands[27].JikoBand, Flag(0));
        QCOMPARE(st.record.bands[27].JikoExtMode, QStringLiteral("Ｆ２Ｄ"));
    }

    void freeRowsNameTheirBand() {
        st.record.bands[25].JikoExtBand = QStringLiteral("2.3GHz");
        open();
        auto* name = edit(QStringLiteral("Text27_25"));
        QCOMPARE(name->text(), QStringLiteral("2.3GHz"));
        // Ticking row 25 enables its name field, and unticking it again leaves the field enabled.
        click(w(QStringLiteral("Check1_25")));
        QVERIFY(name->isEnabled());
        click(w(QStringLiteral("Check1_25")));
        QVERIFY(name->isEnabled());  // stays editable and keeps its text
        name->setText(QStringLiteral("5.7GHz"));
        // Row 26 is never ticked, yet the name given to its field is still stored.
        edit(QStringLiteral("Text27_26"))->setText(QStringLiteral("3.4GHz"));
        ok();
        QCOMPARE(st.record.bands[25].JikoExtBand, QStringLiteral("5.7GHz"));
        QCOMPARE(st.record.bands[26].JikoExtBand, QStringLiteral("3.4GHz"));
    }

    void fixedClassesExcludeEachOther() {
        st.record.bands[14].JikoBand = 1;  // 430MHz
        st.record.bands[5].JikoBand = 1;   // 7MHz
        st.record.bands[7].JikoBand = 1;   // 14MHz
        open();
        // On row 14, slots 0 to 3 tick only one at a time.
        click(slot(14, 0));  // 3VA
        click(slot(14, 1));  // 4VA unticks 3VA
        QVERIFY(!slot(14, 0)->isChecked());
        QVERIFY(slot(14, 1)->isChecked());
        click(slot(14, 3));  // 4VF unticks 4VA
        QVERIFY(!slot(14, 1)->isChecked());
        click(slot(14, 4));  // the "other" slot leaves the fixed ones alone
        QVERIFY(slot(14, 3)->isChecked());
        QVERIFY(slot(14, 4)->isChecked());
        QVERIFY(edit(QStringLiteral("Text21_14"))->isEnabled());

        // On row 5, slots 0 and 1 exclude each other, while slot 2 leaves slot 1 ticked.
        click(slot(5, 0));
        click(slot(5, 1));
        QVERIFY(!slot(5, 0)->isChecked());
        click(slot(5, 2));
        QVERIFY(slot(5, 1)->isChecked());

        // No exclusion applies on this row.
        click(slot(7, 0));  // 14MHz: no exclusion
        click(slot(7, 1));
        QVERIFY(slot(7, 0)->isChecked());
        QVERIFY(slot(7, 1)->isChecked());
        ok();
        // Row 14 ends with only 4VF and the other slot ticked: {0, 0, 0, 1, 1}.
        QCOMPARE(st.record.bands[14].JikoMode, (std::array<Flag, 5>{0, 0, 0, 1, 1}));
        // Row 5 ends with slots 1 and 2 ticked: {0, 1, 1, 0, 0}.
        QCOMPARE(st.record.bands[5].JikoMode, (std::array<Flag, 5>{0, 1, 1, 0, 0}));
    }

    void typedLettersBecomeCapitalsAndClassesAreStoredFullWidth() {
        st.record.bands[11].JikoBand = 1;
        open(0);
        // keyClicks goes through key events, so the capitals filter acts on it: jr1abc becomes
        // JR1ABC.
        QTest::keyClicks(edit(QStringLiteral("Text2")), QStringLiteral("jr1abc"));
        QCOMPARE(edit(QStringLiteral("Text2"))->text(), QStringLiteral("JR1ABC"));
        QTest::keyClicks(edit(QStringLiteral("Text1")), QStringLiteral("kt"));
        QTest::keyClicks(edit(QStringLiteral("Text4")), QStringLiteral("abc"));  // no filter here
        // The editor was opened on the first tab; the band table is on the second.
        dlg->findChild<QTabWidget*>(QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        // Row 11 starts ticked, so the first click unticks it and the second ticks it again,
        // leaving its slots enabled.
        click(w(QStringLiteral("Check1_11")));
        click(w(QStringLiteral("Check1_11")));
        // The fifth slot enables Text21_11 for typing.
        click(slot(11, 4));
        QTest::keyClicks(edit(QStringLiteral("Text21_11")), QStringLiteral("f1b,a1a"));
        QCOMPARE(edit(QStringLiteral("Text21_11"))->text(), QStringLiteral("F1B,A1A"));
        ok();
        QCOMPARE(st.record.ShinseiCallSign, QStringLiteral("JR1ABC"));
        QCOMPARE(st.record.ShinseiHarunireNo, QStringLiteral("KT"));
        QCOMPARE(st.record.ShinseiName, QStringLiteral("abc"));
        // The typed half-width letters and comma are stored as full-width.
        QCOMPARE(st.record.bands[11].JikoExtMode, QStringLiteral("Ｆ１Ｂ，Ａ１Ａ"));

        open();
        // Reopening turns the stored full-width text back into half-width.
        QCOMPARE(edit(QStringLiteral("Text21_11"))->text(), QStringLiteral("F1B,A1A"));
    }

    void cancelChangesNothing() {
        st.record.bands[13].JikoBand = 1;
        st.record.ShinseiCallSign = QStringLiteral("JR1ABC");
        // Copied before opening, so that any write by the editor would differ from it.
        const StationRecord before = st.record;
        open();
        click(w(QStringLiteral("Check1_13")));
        edit(QStringLiteral("Text2"))->setText(QStringLiteral("X"));
        // Command2 is CANCEL; the unticked row and the changed call sign must both be discarded.
        w<QPushButton>(QStringLiteral("Command2"))->click();
        QVERIFY(st.record == before);
        // CANCEL leaves DataChanged at 0.
        QCOMPARE(st.DataChanged, 0);
    }

    // The operator class: proposed from the ticked bands (never stored by
    // itself), confirmed by the user, shown with the range of movement as
    // the licence's 一括表示記号.
    void operatorClassIsProposedConfirmedAndShownAsItsSymbol() {
        st.record.bands[13].JikoBand = 1;  // 144 MHz
        st.record.bands[13].JikoPower = QStringLiteral("20");
        st.record.bands[13].JikoMode[1] = 1;  // 4VA
        // Movement is allowed, so the symbol, once a class is chosen, ends in AM.
        st.record.JikoIdouOk = 1;
        open(0);
        auto* combo = w<QComboBox>(QStringLiteral("ComboShikaku"));
        auto* proposal = w<QLabel>(QStringLiteral("LabelShikakuTeian"));
        auto* symbol = w<QLabel>(QStringLiteral("LabelKigou"));
        // Index 0 is the unconfirmed entry; ticked bands alone do not choose a class.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentText(), QStringLiteral("（確かめていません）"));
        QCOMPARE(proposal->text(),
                 QStringLiteral("提案: 第四級アマチュア無線技士（144MHz 20W による）"));
        QCOMPARE(symbol->text(), QStringLiteral("（無線従事者の資格を選ぶと表示します）"));

        // More power on the second tab: the proposal follows when the first shows again.
        auto* tabs = w<QTabWidget>(QStringLiteral("TabStrip1"));
        tabs->setCurrentIndex(1);
        edit(QStringLiteral("Text22_13"))->setText(QStringLiteral("50"));
        // The proposal is recomputed when the first tab shows again: 50 W on 144 MHz now proposes
        // the third class.
        tabs->setCurrentIndex(0);
        QCOMPARE(proposal->text(),
                 QStringLiteral("提案: 第三級アマチュア無線技士（144MHz 50W による）"));

        // CommandShikaku adopts the proposal, selecting index 3, which is stored as JikoShikaku 3.
        click(w<QPushButton>(QStringLiteral("CommandShikaku")));
        QCOMPARE(combo->currentIndex(), 3);
        QCOMPARE(symbol->text(), QStringLiteral("3AM"));
        click(w(QStringLiteral("Check15_0")));  // 移動しない
        QCOMPARE(symbol->text(), QStringLiteral("3AF"));
        // A second click on the same box unticks it, leaving neither box of the pair ticked.
        click(w(QStringLiteral("Check15_0")));  // neither
        QCOMPARE(symbol->text(), QStringLiteral("（移動範囲を選ぶと表示します）"));
        // A screenshot is saved only when HARUNIRE_SHOTS names a folder, after movement is ticked
        // again.
        if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS")) {
            click(w(QStringLiteral("Check15_1")));
            dlg->grab().save(qEnvironmentVariable("HARUNIRE_SHOTS") + "/jikou.png");
        }
        ok();
        QCOMPARE(st.record.JikoShikaku, 3);

        // Opened again: the class confirmed; unconfirmed stores 0.
        open(0);
        QCOMPARE(w<QComboBox>(QStringLiteral("ComboShikaku"))->currentIndex(), 3);
        // Choosing the unconfirmed entry again stores 0 on O K.
        w<QComboBox>(QStringLiteral("ComboShikaku"))->setCurrentIndex(0);
        ok();
        QCOMPARE(st.record.JikoShikaku, 0);
    }

    void okWithoutEditsKeepsTheRecord() {
        StationRecord& r = st.record;
        r.ShaDan = 1;
        r.ShinseiShurui = 1;
        r.JikoIdouOk = 1;
        r.JikoRakuYotei2 = 1;
        r.JikoRakuYoteiBi2 = QStringLiteral("３");
        // Ticks every third row (0, 3, 6 and so on) with power row × 10, so row 0 gets the power
        // text 0.
        for (int row = 0; row < kBandRows; row += 3) {
            r.bands[row].JikoBand = 1;
            r.bands[row].JikoPower = QString::number(row * 10);
            // bandRowSlotCount(row) - 1 is the row's last slot, for example index 4 on a five-slot
            // row.
            r.bands[row].JikoMode[bandRowSlotCount(row) - 1] = 1;
            // A full-width text with an ideographic space, a full-width comma and a kana, which
            // must come back unchanged through showing and storing.
            r.bands[row].JikoExtMode = QStringLiteral("Ａ１　Ｂ，ガ");
        }
        r.bands[25].JikoExtBand = QStringLiteral("2.3GHz");
        r.JikoShikaku = 2;
        const StationRecord before = r;
        open();
        ok();
        // O K without edits must give back a record equal to the one it opened with, across every
        // conversion between form and record.
        QVERIFY(st.record == before);
    }

    // The four classes show and stay as they are; a class the list does not
    // know shows as "not checked" and is stored so.
    void theOperatorClassShownAndKept_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // 0, 1 and 4 each show at their own index and are stored back unchanged.
        for (int c : {0, 1, 4}) QTest::addRow("%d", c) << c << c;
        // A stored 5 shows as index 0 and O K stores 0.
        QTest::newRow("5 unknown") << 5 << 0;
        QTest::newRow("-1 unknown") << -1 << 0;
    }
    void theOperatorClassShownAndKept() {
        QFETCH(int, stored);
        QFETCH(int, shown);
        st.record.JikoShikaku = Int(stored);
        open(0);
        QCOMPARE(w<QComboBox>(QStringLiteral("ComboShikaku"))->currentIndex(), shown);
        ok();
        QCOMPARE(int(st.record.JikoShikaku), shown);
    }
};

int main(int argc, char** argv) {
    // Widgets need a QApplication before any editor is built.
    QApplication app(argc, argv);
    // Font substitutions are installed before the fixture runs.
    installFontSubstitutions();
    TestFrmJikou t;
    // qExec runs every private slot and returns the number of failures as the exit code.
    return QTest::qExec(&t, argc, argv);
}

#include "test_frmJikou.moc"
