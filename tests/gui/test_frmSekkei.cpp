// The construction design editor: the working copy of twelve transmitters
// and four shared design pages, the width meter and the clear button.
#include "documents/Catalog.h"
#include "documents/DocumentCheck.h"
#include "editors/frmSekkei/frmSekkei.h"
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
#include <QtTest>
#include <memory>

using namespace harunire;

// Qt Test fixture for the construction design editor: Qt Test calls init before and cleanup after
// every private slot, so each test starts from a fresh AppState with an empty record and no
// editor; a test must call open() before any helper that reads controls.
class TestFrmSekkei : public QObject {
    Q_OBJECT

    AppState st;
    // Holds an OpenedEditor<frmSekkei> through its frmSekkei base so it lives across helper calls;
    // assigning a new one in open() destroys the previous editor, and cleanup() destroys the last.
    std::unique_ptr<frmSekkei> dlg;

    // Builds the editor on the shared state and shows it; the isVisible and geometry checks below
    // only mean something on a shown window.
    void open() {
        dlg = std::make_unique<OpenedEditor<frmSekkei>>(st);
        dlg->show();
    }
    // Looks up a child control of the current editor by object name, as a line edit unless another
    // type is given; dlg must already be set by open().
    template <typename W = QLineEdit>
    W* w(const QString& name) {
        return findControl<W>(*dlg, name);
    }
    // Selects transmitter t, counted from 0, in the twelve-entry selector, which swaps the fields
    // shown to that transmitter's working copy.
    void choose(int t) { w<QComboBox>(QStringLiteral("Combo4"))->setCurrentIndex(t); }
    // Sends a synthetic FocusIn straight to the edit instead of calling setFocus, so the width
    // meter switches to that field even when the window is not active.
    void focus(QLineEdit* e) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(e, &in);
    }
    void ok() { w<QPushButton>(QStringLiteral("Command1"))->click(); }
    void cancel() { w<QPushButton>(QStringLiteral("Command2"))->click(); }
    // The over-limit highlight is exactly the Base colour (255, 128, 128); any other base colour
    // counts as not highlighted.
    bool pink(QLineEdit* e) { return e->palette().color(QPalette::Base) == QColor(255, 128, 128); }
    // Text colour of the limit caption, which the width test expects red over the limit and blue
    // otherwise.
    QColor limitColour() {
        return w<QLabel>(QStringLiteral("Label8"))->palette().color(QPalette::WindowText);
    }

private slots:
    // Resetting the whole state and clearing the record keeps one test's stored transmitters from
    // leaking into the next.
    void init() {
        st = AppState();
        st.record.clear();
    }
    void cleanup() { dlg.reset(); }

    // The design sheets' edition, under the frame, by the application date.
    void theOutdatedEditionIsSaidUnderTheFrame_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("said");
        QTest::newRow("before the new edition") << QDate(2023, 9, 24) << false;
        QTest::newRow("old edition refused") << QDate(2024, 3, 24) << true;
    }
    void theOutdatedEditionIsSaidUnderTheFrame() {
        QFETCH(QDate, date);
        QFETCH(bool, said);
        st.DataClear();  // the rules file
        st.ApplicationDate = date;
        open();
        // The label holds the same text as outdatedEditionWarning whether hidden or shown, so the
        // text check runs for both rows.
        auto* note = w<QLabel>(QStringLiteral("LabelYoushiki"));
        QCOMPARE(note->isVisible(), said);
        QCOMPARE(note->text(), outdatedEditionWarning(st, doc::SekkeiSho1));
        // Layout checks only make sense once the warning is visible.
        if (!said) return;
        QVERIFY2(note->text().contains(QStringLiteral("工事設計書は「16」ではなく「15」の欄です")),
                 qPrintable(note->text()));
        // Maps each widget's origin into dialog coordinates so widgets with different parents can
        // be compared by height on the page.
        const auto top = [this](QWidget* c) { return c->mapTo(dlg.get(), QPoint(0, 0)).y(); };
        auto* form = w<QScrollArea>(QStringLiteral("scrollForm"));  // the frame
        // The warning sits wholly below the scrolling frame, ends above the OK button, and is tall
        // enough for its wrapped text at its current width.
        QVERIFY(top(note) >= top(form) + form->height());
        QVERIFY(top(note) + note->height() <= top(w<QPushButton>(QStringLiteral("Command1"))));
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
    }

    void selectorListsTwelveTransmitters() {
        open();
        auto* c = w<QComboBox>(QStringLiteral("Combo4"));
        QCOMPARE(dlg->windowTitle(), QStringLiteral("無線局工事設計書データの作成"));
        QCOMPARE(c->count(), 12);
        QCOMPARE(c->itemText(0), QStringLiteral("第１データ"));
        QCOMPARE(c->itemText(11), QStringLiteral("第１２データ"));
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(w<QComboBox>(QStringLiteral("Combo5"))->currentText(), QStringLiteral("無変更"));
    }

    // Fills every field of the eighth transmitter (index 7) and checks OK writes each one back:
    // six ranges Text3_0..5, and three each of Text7, Text9 and Text4.
    void everyFieldOfATransmitterRoundTrips() {
        open();
        choose(7);
        w<QComboBox>(QStringLiteral("Combo5"))->setCurrentIndex(3);
        w(QStringLiteral("Text5"))->setText(QStringLiteral("8"));
        w(QStringLiteral("Text1"))->setText(QStringLiteral("００１ＫＮ"));
        w(QStringLiteral("Text2"))->setText(QStringLiteral("C,D"));
        for (int i = 0; i < 6; ++i)
            w(QStringLiteral("Text3_%1").arg(i))->setText(QStringLiteral("H%1").arg(i));
        for (int i = 0; i < 3; ++i) {
            w(QStringLiteral("Text7_%1").arg(i))->setText(QStringLiteral("K%1").arg(i));
            w(QStringLiteral("Text9_%1").arg(i))->setText(QStringLiteral("V%1").arg(i));
            w(QStringLiteral("Text4_%1").arg(i))->setText(QStringLiteral("P%1").arg(i));
        }
        // The two check boxes belong to the design page, not the transmitter: index 7 lands on
        // design page 2 (7 / 3 = 2), three transmitters per page.
        w<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
        w<QCheckBox>(QStringLiteral("Check2_0"))->setChecked(true);
        ok();
        const TxDesign& t = st.record.tx[7];
        QCOMPARE(t.SekkeiShubetu, Int(3));
        QCOMPARE(t.SekkeiTxNo, QStringLiteral("8"));
        QCOMPARE(t.SekkeiGiteki, QStringLiteral("００１ＫＮ"));
        QCOMPARE(t.SekkeiHencho, QStringLiteral("C,D"));
        QCOMPARE(t.SekkeiHani[5], QStringLiteral("H5"));
        QCOMPARE(t.SekkeiKosu[2], QStringLiteral("K2"));
        QCOMPARE(t.SekkeiDenatsu[1], QStringLiteral("V1"));
        QCOMPARE(t.SekkeiPower[0], QStringLiteral("P0"));
        QCOMPARE(st.record.designPages[2].SekkeiKeitozu, Flag(1));
        QCOMPARE(st.record.designPages[2].SekkeiChFreY, Flag(1));
        QCOMPARE(st.record.designPages[2].SekkeiChFreN, Flag(0));
        // OK marks the data as changed.
        QCOMPARE(st.DataChanged, 1);
        // Only the edited transmitter differs from a default TxDesign; the other eleven stay
        // untouched.
        for (int i = 0; i < kTransmitters; ++i)
            if (i != 7) QVERIFY(st.record.tx[i] == TxDesign());
    }

    // Index 9 belongs to design page 3 (9 / 3 = 3), so the antenna type lands there and page 2
    // stays empty.
    void antennaTypeOfTheTenthTransmitterGoesToDesignPageThree() {
        open();
        choose(9);
        w(QStringLiteral("Text44"))->setText(QStringLiteral("八木 5素子"));
        ok();
        QCOMPARE(st.record.designPages[3].SekkeiAntType, QStringLiteral("八木 5素子"));
        QCOMPARE(st.record.designPages[2].SekkeiAntType, QString());

        // On reopening, transmitter 0 shows page 0's empty antenna type; 9, 10 and 11 all share
        // page 3's value, and 8, on page 2, shows none.
        open();
        QCOMPARE(w(QStringLiteral("Text44"))->text(), QString());
        for (int t : {9, 10, 11}) {
            choose(t);
            QCOMPARE(w(QStringLiteral("Text44"))->text(), QStringLiteral("八木 5素子"));
        }
        choose(8);
        QCOMPARE(w(QStringLiteral("Text44"))->text(), QString());
    }

    // Switching transmitters keeps edits in the working copy; transmitters 0 and 1 share design
    // page 0, so the antenna type stays while the number field empties.
    void switchingTransmittersKeepsEdits() {
        open();
        w(QStringLiteral("Text5"))->setText(QStringLiteral("1"));
        w(QStringLiteral("Text44"))->setText(QStringLiteral("GP"));
        choose(1);
        QCOMPARE(w(QStringLiteral("Text5"))->text(), QString());
        QCOMPARE(w(QStringLiteral("Text44"))->text(), QStringLiteral("GP"));  // same design page
        w(QStringLiteral("Text5"))->setText(QStringLiteral("2"));
        choose(0);
        QCOMPARE(w(QStringLiteral("Text5"))->text(), QStringLiteral("1"));
        choose(1);
        QCOMPARE(w(QStringLiteral("Text5"))->text(), QStringLiteral("2"));
        ok();
        QCOMPARE(st.record.tx[0].SekkeiTxNo, QStringLiteral("1"));
        QCOMPARE(st.record.tx[1].SekkeiTxNo, QStringLiteral("2"));
        QCOMPARE(st.record.designPages[0].SekkeiAntType, QStringLiteral("GP"));
    }

    // Counts are in half-width units: eleven full-width letters count 22 and stay within the 22
    // limit, while 22 half-width letters pass and 23 go over, so the limit itself is allowed.
    void widthMeterWarnsPastTheLimit_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");  // the meter names the field it measures
        QTest::newRow("22 half") << "Text1" << QString(22, u'A') << 22 << false
                                 << "制限 22 文字(半角)"
                                 << "技適証明番号";
        QTest::newRow("23 half") << "Text1" << QString(23, u'A') << 23 << true
                                 << "制限 22 文字(半角)"
                                 << "技適証明番号";
        QTest::newRow("11 full") << "Text1" << QString(11, QChar(0xFF21)) << 22 << false
                                 << "制限 22 文字(半角)"
                                 << "技適証明番号";
        // Five digits against a limit of 4 is over, as are 50 against 49 and 55 against 54.
        QTest::newRow("tx no 5") << "Text5" << QStringLiteral("12345") << 5 << true
                                 << "制限 4 文字(半角)"
                                 << "送信機番号";
        QTest::newRow("hani 69") << "Text3_5" << QString(69, u'1') << 69 << false
                                 << "制限 69 文字(半角)"
                                 << "発射可能な電波の型式、周波数の範囲";
        QTest::newRow("power 50") << "Text4_2" << QString(50, u'1') << 50 << true
                                  << "制限 49 文字(半角)"
                                  << "定格出力";
        QTest::newRow("antenna 55")
            << "Text44" << QString(55, u'1') << 55 << true << "制限 54 文字(半角)"
            << "送信空中線の型式";
    }
    void widthMeterWarnsPastTheLimit() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(bool, over);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        open();
        QLineEdit* e = w(field);
        // Focus comes first so the limit caption already describes this field before any text is
        // typed.
        focus(e);
        QCOMPARE(w<QLabel>(QStringLiteral("Label8"))->text(), caption);
        e->setText(text);
        // The meter shows the field's name and its half-width count, for example 技適証明番号の文字数  =
        // 22.
        QCOMPARE(w<QLabel>(QStringLiteral("Label7"))->text(),
                 QStringLiteral("%1の文字数  =  %2").arg(name).arg(count));
        QCOMPARE(pink(e), over);
        QCOMPARE(limitColour(), over ? QColor(Qt::red) : QColor(Qt::blue));
        // The count, with the field's name however long, and the limit are
        // both readable: each whole in its own place, neither over the other.
        QCoreApplication::processEvents();
        const QLabel* meter = w<QLabel>(QStringLiteral("Label7"));
        const QLabel* limit = w<QLabel>(QStringLiteral("Label8"));
        // Each label's whole text fits its content width, and the two labels do not overlap.
        for (const QLabel* l : {meter, limit})
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                     qPrintable(l->objectName()));
        QVERIFY(!meter->geometry().intersects(limit->geometry()));
        // Going back under the limit removes the highlight.
        e->setText(QStringLiteral("A"));
        QVERIFY(!pink(e));
    }

    // Over-limit values already stored are highlighted as soon as their transmitter is shown:
    // transmitter 4 sits on design page 1 (4 / 3 = 1), whose 60-character antenna type is over the
    // 54 limit, while transmitter 0 is not highlighted.
    void overlongStoredFieldsArePinkWhenShown() {
        st.record.tx[4].SekkeiGiteki = QString(30, u'A');
        st.record.designPages[1].SekkeiAntType = QString(60, u'A');
        open();
        QVERIFY(!pink(w(QStringLiteral("Text1"))));
        choose(4);
        QVERIFY(pink(w(QStringLiteral("Text1"))));
        QVERIFY(pink(w(QStringLiteral("Text44"))));
        choose(0);
        QVERIFY(!pink(w(QStringLiteral("Text1"))));
        ok();  // accepted and stored uncut
        QCOMPARE(st.record.tx[4].SekkeiGiteki, QString(30, u'A'));
    }

    // The clear button resets only the shown transmitter: its kind goes back to index 0 and its
    // fields empty, while design page fields such as the antenna type and Check1's flag are left
    // alone.
    void clearButtonEmptiesTheTransmitterOnly() {
        TxDesign& t = st.record.tx[0];
        t.SekkeiShubetu = 2;
        t.SekkeiTxNo = QStringLiteral("1");
        t.SekkeiHani[3] = QStringLiteral("x");
        t.SekkeiPower[2] = QStringLiteral("50W");
        st.record.designPages[0].SekkeiAntType = QStringLiteral("GP");
        st.record.designPages[0].SekkeiKeitozu = 1;
        const StationRecord before = st.record;

        open();
        w<QPushButton>(QStringLiteral("Command8"))->click();
        QCOMPARE(w<QComboBox>(QStringLiteral("Combo5"))->currentIndex(), 0);
        QCOMPARE(w(QStringLiteral("Text5"))->text(), QString());
        // Cancel discards the cleared copy, so the record matches the snapshot and nothing is
        // marked changed.
        cancel();
        QVERIFY(st.record == before);
        QCOMPARE(st.DataChanged, 0);

        open();
        w<QPushButton>(QStringLiteral("Command8"))->click();
        // After OK the transmitter equals a default TxDesign, while page 0 keeps GP and its flag.
        ok();
        QVERIFY(st.record.tx[0] == TxDesign());
        QCOMPARE(st.record.designPages[0].SekkeiAntType, QStringLiteral("GP"));
        QCOMPARE(st.record.designPages[0].SekkeiKeitozu, Flag(1));
    }

    // A real mouse click near the left edge at mid-height, so the editor sees it the way it sees a
    // user's click.
    void frequencyMeasuringPairExcludesOnClick() {
        st.record.designPages[0].SekkeiChFreY = 1;
        open();
        auto* yes = w<QCheckBox>(QStringLiteral("Check2_0"));
        auto* no = w<QCheckBox>(QStringLiteral("Check2_1"));
        QVERIFY(yes->isChecked());
        QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(6, no->height() / 2));
        // Ticking "no" unticks "yes"; clicking "no" again leaves both unticked, so the pair allows
        // one or none.
        QVERIFY(no->isChecked());
        QVERIFY(!yes->isChecked());
        QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(6, no->height() / 2));
        QVERIFY(!no->isChecked() && !yes->isChecked());
    }

    // The conformity number field turns typed letters into capitals; the emission field next to it
    // keeps them as typed.
    void conformityNumberTypedInCapitals() {
        open();
        QTest::keyClicks(w(QStringLiteral("Text1")), QStringLiteral("001kn"));
        QCOMPARE(w(QStringLiteral("Text1"))->text(), QStringLiteral("001KN"));
        QTest::keyClicks(w(QStringLiteral("Text2")), QStringLiteral("f"));
        QCOMPARE(w(QStringLiteral("Text2"))->text(), QStringLiteral("f"));
    }

    // The sheets print "第" and "送信機" around the number: confirmed with
    // Enter, a number typed with those words keeps its digits; one stored
    // with them by an older file is stored bare when the transmitter is.
    void transmitterNumberKeepsItsDigits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("number") << QStringLiteral("12") << QStringLiteral("12");
        QTest::newRow("第1") << QStringLiteral("第1") << QStringLiteral("1");
        QTest::newRow("1送信機") << QStringLiteral("1送信機") << QStringLiteral("1");
        // Full-width digits keep their full width; only the surrounding words and blanks go, and
        // text that is not a plain number is left as it is.
        QTest::newRow("full width") << QStringLiteral("第１送信機") << QStringLiteral("１");
        QTest::newRow("blanks") << QStringLiteral("第 3 送信機") << QStringLiteral("3");
        QTest::newRow("not a number") << QStringLiteral("11A") << QStringLiteral("11A");
    }
    void transmitterNumberKeepsItsDigits() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // Transmitter 1 holds the raw text while transmitter 0, shown on opening, is the one typed
        // into.
        st.record.tx[1].SekkeiTxNo = typed;  // as an older file stored it
        open();
        // Key and input method events only reach the focused edit once the window is active.
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QLineEdit* number = w(QStringLiteral("Text5"));
        number->setFocus();
        // Japanese text comes committed from the input method.
        QInputMethodEvent typing;
        typing.setCommitString(typed);
        QApplication::sendEvent(number, &typing);
        QCOMPARE(number->text(), typed);
        // Enter confirms the number and strips 第, 送信機 and blanks, leaving the digits.
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(number->text(), kept);
        choose(1);
        QCOMPARE(number->text(), typed);  // shown as stored until stored again
        // OK stores both numbers bare: transmitter 0's confirmed edit, and transmitter 1's raw
        // stored text, which was only shown.
        ok();
        QCOMPARE(st.record.tx[0].SekkeiTxNo, kept);
        QCOMPARE(st.record.tx[1].SekkeiTxNo, kept);
    }

    // Kind 9 is outside the list: transmitter 0, shown on opening, displays index 0 and is stored
    // as 0, while transmitter 1, shown later and left untouched, keeps 9.
    void unknownKindOpensAsNoChange() {
        st.record.tx[0].SekkeiShubetu = 9;
        st.record.tx[1].SekkeiShubetu = 9;
        open();
        QCOMPARE(w<QComboBox>(QStringLiteral("Combo5"))->currentIndex(), 0);
        choose(1);
        choose(2);
        ok();
        QCOMPARE(st.record.tx[0].SekkeiShubetu, Int(0));
        QCOMPARE(st.record.tx[1].SekkeiShubetu, Int(9));  // never shown with a choice: kept
    }
};

// A QApplication must exist before any widget is built; font substitutions are installed before
// any test runs.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutions();
    TestFrmSekkei t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_frmSekkei.moc"
