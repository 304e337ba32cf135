// The application editor, driven headlessly: open it on a record, click,
// type, press "O K" or 「キャンセル」, check the record.

#include "editors/frmShinsei/frmShinsei.h"
#include "gui/FindControl.h"
#include "gui/OpenEditor.h"
#include "station-data/AppState.h"
#include "station-data/EraDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using namespace harunire;

namespace {

// Every text of the record the editor binds, as the user sees it.
QString StationRecord::*const kTexts[] = {
    &StationRecord::ShinseiZip,         &StationRecord::ShinseiAdress,
    &StationRecord::ShinseiAdress2,     &StationRecord::ClubName,
    &StationRecord::ClubKana,           &StationRecord::ShinseiName,
    &StationRecord::ShinseiNameKana,    &StationRecord::ShinseiTel,
    &StationRecord::ShinseiHarunireNo,  &StationRecord::ShinseiCallSign,
    &StationRecord::JikoKiboMenKikan,   &StationRecord::ShinseiRmks,
    &StationRecord::ShinseiPreMenNo,    &StationRecord::ShinseiKyoYuCall,
    &StationRecord::ShinseiKyoYuMenKyo, &StationRecord::ShinseiKyoYuAdd1,
    &StationRecord::ShinseiKyoYuAdd2,   &StationRecord::ShinseiKyoYuYaku,
    &StationRecord::ShinseiKyoYuName,   &StationRecord::ShinseiDairiName,
    &StationRecord::ShinseiDairiKana,   &StationRecord::ShinseiDairiZoku,
    &StationRecord::ShinseiDairiZip,    &StationRecord::ShinseiDairiAdd,
    &StationRecord::ShinseiDairiAdd2,   &StationRecord::ShinseiDairiTel,
    &StationRecord::ShinseiDairiCode,   &StationRecord::ShinseiLisence,
    &StationRecord::ShinseiLisenceNo,   &StationRecord::ShinseiLisenceDate,
    &StationRecord::ShinseiPassName,    &StationRecord::ShinseiPassKana,
    &StationRecord::ShinseiPassEng,     &StationRecord::ShinseiPassBirth,
    &StationRecord::ShinseiPassPortNo,  &StationRecord::ShinseiJjMokuteki,
    &StationRecord::ShinseiJjKikan1,    &StationRecord::ShinseiJjKikan2,
    &StationRecord::ShinseiJjTokoDate,  &StationRecord::ShinseiKkMokuteki,
    &StationRecord::ShinseiKkSendCty,   &StationRecord::ShinseiKkTokoDate,
    &StationRecord::ShinseiTestMode,    &StationRecord::ShinseiTestBand,
    &StationRecord::ShinseiTestPower,
};

}  // namespace

// Qt Test fixture for the application editor: each test builds its own OpenedEditor on the stack
// against the shared AppState, acts on its controls, presses OK or Cancel and checks st.record,
// st.dest and st.DataChanged.
class TestFrmShinsei : public QObject {
    Q_OBJECT

    AppState st;

    // Finds a named child control of the given editor as type T.
    template <typename T>
    static T* child(QWidget& w, const QString& name) {
        return findControl<T>(w, name);
    }
    static QCheckBox* box(QWidget& w, const QString& name) { return child<QCheckBox>(w, name); }
    // Text of a date label, compared with dates written in the era pattern.
    static QString dateText(QWidget& w, const QString& label) {
        return child<QLabel>(w, label)->text();
    }
    // Clicks the spinner's up button for a positive direction and its down button otherwise, zero
    // included.
    static void spin(QWidget& w, const QString& name, int direction) {
        auto* spinner = child<DateSpinButtons>(w, name);
        QTest::mouseClick(direction > 0 ? spinner->upButton() : spinner->downButton(),
                          Qt::LeftButton);
    }
    static void ok(QWidget& w) { child<QPushButton>(w, QStringLiteral("Command1"))->click(); }
    static void cancel(QWidget& w) { child<QPushButton>(w, QStringLiteral("Command2"))->click(); }

private slots:
    // Fresh state for each test; an unset HARUNIRE_DATA leaves dataDir empty, and DataClear then
    // runs with that directory already set.
    void init() {
        st = AppState();
        st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        st.DataClear();
    }

    // A cleared record opens with the first fee box ticked, the period pair and the years box
    // disabled, the bureau on 関東, all five date labels empty and six entries in Combo3.
    void clearedRecordOpensWithTheDefaults() {
        OpenedEditor<frmShinsei> dlg(st);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("無線局申請書データの作成"));
        QVERIFY(box(dlg, "Check1(0)")->isChecked());
        QVERIFY(!box(dlg, "Check1(1)")->isChecked());
        QVERIFY(!box(dlg, "Check5(0)")->isEnabled());
        QVERIFY(!box(dlg, "Check5(1)")->isEnabled());
        QVERIFY(!child<QLineEdit>(dlg, "Text5")->isEnabled());
        QCOMPARE(child<QComboBox>(dlg, "Combo2")->currentText(), QStringLiteral("関東"));
        QVERIFY(box(dlg, "Check3(0)")->isChecked());
        QVERIFY(box(dlg, "Check16(0)")->isChecked());
        for (const char* label : {"Label5", "Label26", "Label6", "Label33", "Label51"})
            QVERIFY2(dateText(dlg, label).isEmpty(), label);
        QCOMPARE(child<QComboBox>(dlg, "Combo3")->count(), 6);
    }

    // The editor must be shown and exposed before visibility means anything; clicking the centre
    // of the fourth tab swaps its page in for the first one.
    void tabsShowTheirPage() {
        OpenedEditor<frmShinsei> dlg(st);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* tabs = child<QTabBar>(dlg, "TabStrip1");
        QCOMPARE(tabs->count(), 5);
        QVERIFY(child<QWidget>(dlg, "Picture1(0)")->isVisible());
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        QVERIFY(child<QWidget>(dlg, "Picture1(3)")->isVisible());
        QVERIFY(!child<QWidget>(dlg, "Picture1(0)")->isVisible());
    }

    // Ticking the second fee box unticks the first and enables the period pair, but the years box
    // stays disabled until Check5(1) is ticked; OK then stores 1, 1 and "3".
    void feeOfferWithOtherPeriod() {
        OpenedEditor<frmShinsei> dlg(st);
        box(dlg, "Check1(1)")->click();
        QVERIFY(!box(dlg, "Check1(0)")->isChecked());
        QVERIFY(box(dlg, "Check5(1)")->isEnabled());
        QVERIFY(!child<QLineEdit>(dlg, "Text5")->isEnabled());
        box(dlg, "Check5(1)")->click();
        auto* years = child<QLineEdit>(dlg, "Text5");
        QVERIFY(years->isEnabled());
        QTest::keyClicks(years, "3");
        ok(dlg);
        QCOMPARE(st.record.ShinseiZenNoOk, Int(1));
        QCOMPARE(st.record.ShinseiZenNoKikan, Int(1));
        QCOMPARE(st.record.ShinseiZenNoNen, QStringLiteral("3"));
        QCOMPARE(st.DataChanged, 1);
    }

    // Going back to the first fee box unticks the second, unticks and disables Check5(1), and
    // empties and disables the years box.
    void feeOfferWithdrawnEmptiesTheYears() {
        st.record.ShinseiZenNoOk = 1;
        st.record.ShinseiZenNoKikan = 1;
        st.record.ShinseiZenNoNen = QStringLiteral("5");
        OpenedEditor<frmShinsei> dlg(st);
        auto* years = child<QLineEdit>(dlg, "Text5");
        QCOMPARE(years->text(), QStringLiteral("5"));
        QVERIFY(years->isEnabled());
        box(dlg, "Check1(0)")->click();
        QVERIFY(!box(dlg, "Check1(1)")->isChecked());
        QVERIFY(!box(dlg, "Check5(1)")->isChecked());
        QVERIFY(!box(dlg, "Check5(1)")->isEnabled());
        QVERIFY(years->text().isEmpty());
        QVERIFY(!years->isEnabled());
        ok(dlg);
        QCOMPARE(st.record.ShinseiZenNoOk, Int(0));
        QCOMPARE(st.record.ShinseiZenNoKikan, Int(1));  // no period box ticked: kept
        QVERIFY(st.record.ShinseiZenNoNen.isEmpty());
    }

    // Group boxes follow the stored index: ShinseiSaiKofuRiyu 1 ticks Check3(1) and
    // ShinseiHenkouNo 2 ticks Check16(2); ticking Check3(2) moves the tick and OK stores 2.
    void groupsTickOneBoxOrNone() {
        st.record.ShinseiSaiKofuRiyu = 1;
        st.record.ShinseiHenkouNo = 2;
        OpenedEditor<frmShinsei> dlg(st);
        QVERIFY(box(dlg, "Check3(1)")->isChecked());
        box(dlg, "Check3(2)")->click();
        QVERIFY(!box(dlg, "Check3(1)")->isChecked());
        QVERIFY(box(dlg, "Check3(2)")->isChecked());
        // A click on the ticked box leaves the group empty: the field keeps its value.
        box(dlg, "Check16(2)")->click();
        QVERIFY(!box(dlg, "Check16(0)")->isChecked() && !box(dlg, "Check16(2)")->isChecked());
        ok(dlg);
        QCOMPARE(st.record.ShinseiSaiKofuRiyu, Int(2));
        QCOMPARE(st.record.ShinseiHenkouNo, Int(2));
    }

    // In each row, 令和4 is 2022, not a leap year, so a month step from Jan 31 or back from Mar 31
    // clamps to Feb 28; stepping back a year from 令和2年3月4日 lands before the Reiwa era began, so it
    // is shown as 平成31.
    void dateSpinners_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("spinner");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("day up over the month end") << "令和4年5月31日"
                                                   << "UpDown3" << 1 << "Label5"
                                                   << "令和4年6月1日";
        QTest::newRow("day down") << "令和4年5月31日"
                                  << "UpDown3" << -1 << "Label5"
                                  << "令和4年5月30日";
        QTest::newRow("month up clamps") << "令和4年1月31日"
                                         << "UpDown8" << 1 << "Label26"
                                         << "令和4年2月28日";
        QTest::newRow("year back over the era") << "令和2年3月4日"
                                                << "UpDown4" << -1 << "Label6"
                                                << "平成31年3月4日";
        QTest::newRow("abolition day") << "令和4年12月31日"
                                       << "UpDown15" << 1 << "Label33"
                                       << "令和5年1月1日";
        QTest::newRow("licence month down") << "令和4年3月31日"
                                            << "UpDown17" << -1 << "Label51"
                                            << "令和4年2月28日";
        // An empty date box takes today's date on its first spin, whichever way it turns.
        const QString today = era::format(QDate::currentDate());
        QTest::newRow("empty box takes today") << ""
                                               << "UpDown2" << -1 << "Label5" << today;
    }

    void dateSpinners() {
        QFETCH(QString, start);
        QFETCH(QString, spinner);
        QFETCH(int, direction);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        // All five date fields start from the same text, so any spinner in the table finds its
        // start.
        st.record.ShinseiPreMenDate = st.record.ShinseiTestTxDate = st.record.ShinseiRakuseiDate =
            st.record.ShinseiHaiShiDate = st.record.JikoMenkyoDate = start;
        OpenedEditor<frmShinsei> dlg(st);
        dlg.show();
        // Walks the five tabs until the spinner's page is showing; if none shows it, the click
        // still happens.
        for (int n = 0; n < 5; ++n) {  // make the spinner's page the visible one
            child<QTabBar>(dlg, "TabStrip1")->setCurrentIndex(n);
            if (child<DateSpinButtons>(dlg, spinner)->isVisible()) break;
        }
        spin(dlg, spinner, direction);
        QCOMPARE(dateText(dlg, label), expected);
    }

    // Each clear button empties only its own date label, and after OK the fields behind those
    // labels are stored empty.
    void clearButtonsEmptyTheirBox() {
        st.record.ShinseiPreMenDate = st.record.ShinseiTestTxDate = st.record.ShinseiRakuseiDate =
            st.record.ShinseiHaiShiDate = st.record.JikoMenkyoDate =
                QStringLiteral("令和4年5月1日");
        OpenedEditor<frmShinsei> dlg(st);
        const std::pair<const char*, const char*> pairs[] = {{"Command3", "Label5"},
                                                             {"Command4", "Label26"},
                                                             {"Command5", "Label6"},
                                                             {"Command6", "Label33"},
                                                             {"Command8", "Label51"}};
        for (const auto& [button, label] : pairs) {
            child<QPushButton>(dlg, button)->click();
            QVERIFY2(dateText(dlg, label).isEmpty(), label);
        }
        ok(dlg);
        QVERIFY(st.record.JikoMenkyoDate.isEmpty());
        QVERIFY(st.record.ShinseiHaiShiDate.isEmpty());
    }

    // The four call sign boxes turn typed letters into capitals, while the address box keeps them
    // as typed.
    void partnerCallSignIsTypedInCapitals() {
        OpenedEditor<frmShinsei> dlg(st);
        dlg.show();
        for (const char* name : {"Text6", "Text7", "Text16", "Text17"}) {
            auto* edit = child<QLineEdit>(dlg, name);
            QTest::keyClicks(edit, "jr1abc");
            QCOMPARE(edit->text(), QStringLiteral("JR1ABC"));
        }
        auto* address = child<QLineEdit>(dlg, "Text8");
        QTest::keyClicks(address, "abc");
        QCOMPARE(address->text(), QStringLiteral("abc"));
    }

    // The 関東 addressee is captured before any editor opens; Cancel must leave the bureau index,
    // addressee and change flag as they were.
    void bureauChangeReloadsTheAddressee() {
        const QString kanto = st.dest.AreaSouTsu;
        {
            OpenedEditor<frmShinsei> dlg(st);
            child<QComboBox>(dlg, "Combo2")->setCurrentIndex(2);
            cancel(dlg);
        }
        QCOMPARE(st.record.ShinseiArea, Int(0));
        QCOMPARE(st.dest.AreaSouTsu, kanto);
        QCOMPARE(st.DataChanged, 0);

        // OK stores bureau index 2 and reloads the addressee, which then begins with 近畿.
        OpenedEditor<frmShinsei> dlg(st);
        child<QComboBox>(dlg, "Combo2")->setCurrentIndex(2);
        ok(dlg);
        QCOMPARE(st.record.ShinseiArea, Int(2));
        QVERIFY2(st.dest.AreaSouTsu.startsWith(QStringLiteral("近畿")),
                 qPrintable(st.dest.AreaSouTsu));
    }

    // Index 42 matches no entry, so the combo shows none and OK keeps 42 rather than writing -1.
    void bureauOutsideTheListIsKept() {
        st.record.ShinseiArea = 42;
        OpenedEditor<frmShinsei> dlg(st);
        QCOMPARE(child<QComboBox>(dlg, "Combo2")->currentIndex(), -1);
        ok(dlg);
        QCOMPARE(st.record.ShinseiArea, Int(42));
    }

    void everyFieldComesBackUnchanged() {
        StationRecord& r = st.record;
        int n = 0;
        // Numbers each text field as 値1, 値2 and so on, so two fields swapped by the editor would
        // be caught.
        for (auto field : kTexts) r.*field = QStringLiteral("値%1").arg(++n);
        r.ShinseiPreMenDate = QStringLiteral("令和4年1月2日");
        r.ShinseiTestTxDate = QStringLiteral("令和4年3月4日");
        r.ShinseiRakuseiDate = QStringLiteral("令和4年5月6日");
        r.ShinseiHaiShiDate = QStringLiteral("令和4年7月8日");
        r.JikoMenkyoDate = QStringLiteral("令和4年9月10日");
        r.ShinseiDayPrint = 1;
        r.ShinseiDenpaShobun = 1;
        r.ShinseiZenNoOk = 1;
        r.ShinseiZenNoKikan = 1;
        r.ShinseiZenNoNen = QStringLiteral("10");
        r.ShinseiHenkouNo = 1;
        r.ShinseiSaiKofuRiyu = 2;
        r.ShinseiArea = 7;
        // Reads the addressees for area 7 before the snapshot, so the unchanged editor is compared
        // against matching destinations.
        st.SouTsuRead();
        const StationRecord before = r;
        const Destinations dest = st.dest;

        OpenedEditor<frmShinsei> dlg(st);
        ok(dlg);
        // OK without edits gives back an identical record and destinations, yet still sets
        // DataChanged to 1.
        QVERIFY(r == before);
        QVERIFY(st.dest == dest);
        QCOMPARE(st.DataChanged, 1);
    }

    // Edits to a text, two check boxes and a date spinner are all dropped by Cancel, and nothing
    // is marked changed.
    void cancelChangesNothing() {
        const StationRecord before = st.record;
        OpenedEditor<frmShinsei> dlg(st);
        child<QLineEdit>(dlg, "Text15")->setText(QStringLiteral("春楡太郎"));
        box(dlg, "Check2")->click();
        box(dlg, "Check4")->click();
        spin(dlg, "UpDown1", 1);
        cancel(dlg);
        QVERIFY(st.record == before);
        QCOMPARE(st.DataChanged, 0);
    }

    void licenceDateIsShownInTheEraPattern() {
        // Full-width digits with leading zeros are shown in plain era form, for example 令和４年０５月０７日
        // as 令和4年5月7日.
        st.record.JikoMenkyoDate = QStringLiteral("令和４年０５月０７日");
        OpenedEditor<frmShinsei> dlg(st);
        QCOMPARE(dateText(dlg, "Label51"), QStringLiteral("令和4年5月7日"));
    }
};

// Creates the application and runs every private slot of the fixture.
QTEST_MAIN(TestFrmShinsei)
#include "test_frmShinsei.moc"
