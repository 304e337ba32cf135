// The certification editor: bindings, the JARD switch, the width meter, the
// working copies of spurious and device records, quoting the application,
// clearing a device and reading sample files.
#include "editors/frmNintei/frmNintei.h"
#include "gui/FindControl.h"
#include "gui/OpenEditor.h"
#include "gui/ScriptedPrompts.h"
#include "print/PageSetup.h"
#include "print/PageSurface.h"
#include "station-data/AppState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace harunire;

namespace {

// Pairs an editor control's object name with a pointer to a QString member of StationRecord. One
// table can then both fill a record and check what "O K" writes back, with no per-field code.
struct TextBinding {
    const char* control;
    QString StationRecord::*field;
};
// Each entry binds one line edit to one field. okWritesEveryControlToItsField types each control's
// own name and expects the field to hold it. filledRecord stores "記録" plus the control name, so a
// field left alone can be recognised, e.g. NinMail holds "記録Text53".
const TextBinding kTexts[] = {
    {"Text50", &StationRecord::NinName},       {"Text51", &StationRecord::NinClub},
    {"Text52", &StationRecord::NinKanaName},   {"Text53", &StationRecord::NinMail},
    {"Text54", &StationRecord::NinZip},        {"Text55", &StationRecord::NinTel},
    {"Text56", &StationRecord::NinFax},        {"Text57", &StationRecord::NinAdd1},
    {"Text58", &StationRecord::NinAdd2},       {"Text59", &StationRecord::NinCallSign},
    {"Text60", &StationRecord::NinHaruNireNo}, {"Text61", &StationRecord::NinKyoyuName},
    {"Text62", &StationRecord::NinOldTX},      {"Text63", &StationRecord::NinSanko},
    {"Text24", &StationRecord::SprTokurei},    {"Text27", &StationRecord::SprHoshoRmks},
    {"Text28", &StationRecord::SprHoshoGaku},
};

// Same idea as TextBinding, for check boxes bound to Flag members.
struct CheckBinding {
    const char* control;
    Flag StationRecord::*field;
};
const CheckBinding kChecks[] = {
    {"Check1", &StationRecord::NinBashoCh},    {"Check9", &StationRecord::NinIdoCh},
    {"Check5", &StationRecord::Hvolt},         {"Check12", &StationRecord::NinHoan},
    {"Check11", &StationRecord::NinStiker},    {"Check4", &StationRecord::SendJARD},
    {"Check8", &StationRecord::SprTokureiYes},
};

// A record with something in every field the editor shows.
StationRecord filledRecord() {
    // Starts from a default record and gives every shown field a distinct value, so any field that
    // "O K" drops, swaps or rewrites makes a whole-record comparison fail.
    StationRecord r;
    for (const TextBinding& b : kTexts)
        r.*b.field = QStringLiteral("記録%1").arg(QLatin1String(b.control));
    // Every bound flag is ticked as 1 before NinStiker is overridden below.
    for (const CheckBinding& b : kChecks) r.*b.field = 1;
    // Because okWithoutEditsKeepsEveryField compares the whole record, this value survives only if
    // an untouched check box leaves the stored flag as it was, rather than rewriting it from the
    // box.
    r.NinStiker = 2;  // set by some other hand; not "ticked"
    // Each transmitter row differs from its neighbours. The kind cycles 0–3, and the two flags
    // alternate in opposite phase, so row 0 has TssFuzokuSochi 0 and TssHosho 1.
    for (int i = 0; i < kTssRows; ++i) {
        TssRow& t = r.tss[i];
        t.TssTxNo = QString::number(i + 1);
        t.TssShubetu = Int(i % 4);
        t.TssTrxName = QStringLiteral("TX%1").arg(i);
        t.TssNinteiNo = QStringLiteral("00%1KN").arg(i);
        t.TssFukaSochi = QStringLiteral("AMP%1").arg(i);
        t.TssFuzokuSochi = Flag(i % 2);
        t.TssHosho = Flag((i + 1) % 2);
    }
    // Row 9 gets a kind the loop above never produces, so an unchanged "O K" must also carry back
    // a value outside the 0–3 cycle.
    r.tss[9].TssShubetu = 7;
    // Every spurious row is filled, but only the third remark line, SprRmks[2], gets text; the
    // other remark lines stay empty.
    for (int k = 0; k < kSpuriousRows; ++k) {
        SpuriousRow& s = r.spurious[k];
        s.SprShubetu = QStringLiteral("種別%1").arg(k);
        s.SprTxName = QStringLiteral("FT-%1").arg(k);
        s.SprHoshoYes = 1;
        s.SprRmks[2] = QStringLiteral("備考%1").arg(k);
    }
    // Every device and every line gets a distinct value. TssFuzokuAddChg alternates with d, so
    // device 7 has 1 and device 6 has 0.
    for (int d = 0; d < kAttachedDevices; ++d) {
        AttachedDevice& a = r.devices[d];
        a.TssFuzokuName = QStringLiteral("装置%1").arg(d);
        a.TssFuzokuAddChg = Flag(d % 2);
        for (int i = 0; i < kDeviceLines; ++i) {
            a.TssFuzokuKikaku[i] = QStringLiteral("項目%1").arg(i);
            a.TssFuzokuData[i] = QStringLiteral("値%1-%2").arg(d).arg(i);
            a.TssFuzokuTrx[i] = QString::number(i);
        }
    }
    // Group remarks are labelled by group number k+1. The tests show five devices per group:
    // device 7 shows ShogenRmk[1], "第2群の備考", and device 19 writes ShogenRmk[3].
    for (int k = 0; k < kShogenPages; ++k)
        r.ShogenRmk[k] = QStringLiteral("第%1群の備考").arg(k + 1);
    return r;
}

}  // namespace

// Drives the editor through its widgets, looking each up by object name, and checks the AppState
// record, DataChanged and the scripted prompts afterwards.
class TestFrmNintei : public QObject {
    Q_OBJECT

    AppState st;
    // The editor is created as OpenedEditor<frmNintei> and held through its frmNintei base. Each
    // open() replaces it, and cleanup() destroys it.
    std::unique_ptr<frmNintei> dlg;
    // Answers message boxes and file dialogs from a script. messages collects the text of each
    // message shown, and files supplies the path a file dialog returns.
    ScriptedPrompts prompts;
    QStringList& messages = prompts.messages;
    // The starting folder and the filter of the last file dialog.
    QString dialogDir() const { return prompts.fileDialogs.last().section(QLatin1Char('|'), 1, 1); }
    QString dialogFilter() const { return prompts.fileDialogs.last().section(QLatin1Char('|'), 2); }

    // Builds a fresh editor on the current st.record. Tests change st.record before calling this,
    // because the editor reads it when opened.
    void open() {
        dlg = std::make_unique<OpenedEditor<frmNintei>>(st);
        dlg->show();
    }
    // Defaults to QLineEdit since most controls tested are line edits; other widget types are
    // named explicitly.
    template <typename W = QLineEdit>
    W* w(const QString& name) {
        return findControl<W>(*dlg, name);
    }
    // Item names live in editable combo boxes Combo3_0, Combo3_1 and so on, and their text is read
    // and set through the combo's line edit.
    QLineEdit* item(int i) { return w<QComboBox>(QStringLiteral("Combo3_%1").arg(i))->lineEdit(); }
    // The Combo2 index selects the device shown, with 20 entries.
    void chooseDevice(int d) { w<QComboBox>(QStringLiteral("Combo2"))->setCurrentIndex(d); }
    // The Combo4 index selects the spurious row shown, with 10 entries.
    void chooseSpurious(int r) { w<QComboBox>(QStringLiteral("Combo4"))->setCurrentIndex(r); }
    // Sends a FocusIn event straight to the widget instead of moving real focus. The width meter
    // can then be tested without the window being active.
    void focus(QWidget* e) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(e, &in);
    }
    void click(const char* button) { w<QPushButton>(QString::fromLatin1(button))->click(); }
    void ok() { click("Command1"); }
    void cancel() { click("Command2"); }
    // Over-limit fields are marked by this exact base colour, and anything else counts as not
    // marked.
    bool pink(QLineEdit* e) { return e->palette().color(QPalette::Base) == QColor(255, 128, 128); }

private slots:
    // Runs before every test function: a fresh AppState with an empty record, data folder from
    // HARUNIRE_DATA, rules loaded from it, and no recorded prompts.
    void init() {
        st = AppState();
        st.record.clear();
        st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        st.loadRules();
        messages.clear();
        prompts.fileDialogs.clear();
    }
    // Runs after every test, so no editor outlives its test.
    void cleanup() { dlg.reset(); }

    void windowTabsAndLists() {
        open();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("無線局保証認定書データの作成"));
        auto* tabs = w<QTabWidget>(QStringLiteral("TabStrip1"));
        const QStringList captions = {"住所、名前、他", "保証認定無線設備", "ｽﾌﾟリアス確認保証",
                                      "付属装置の緒言"};
        QCOMPARE(tabs->count(), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(tabs->tabText(k), captions[k]);
            QCOMPARE(tabs->widget(k)->objectName(), QStringLiteral("Picture1(%1)").arg(k));
        }
        auto* devices = w<QComboBox>(QStringLiteral("Combo2"));
        auto* spurious = w<QComboBox>(QStringLiteral("Combo4"));
        // The device list has 20 entries and the spurious list 10, numbered from 第１データ.
        QCOMPARE(devices->count(), 20);
        QCOMPARE(devices->itemText(19), QStringLiteral("第２０データ"));
        QCOMPARE(spurious->count(), 10);
        QCOMPARE(spurious->itemText(0), QStringLiteral("第１データ"));
        auto* items = w<QComboBox>(QStringLiteral("Combo3_7"));
        QCOMPARE(items->count(), 14);
        QCOMPARE(items->itemText(0), QStringLiteral("電波型式"));
        QCOMPARE(items->itemText(7), QStringLiteral("副搬送波の移送偏位量"));
        QCOMPARE(items->itemText(13), QStringLiteral("装置出力の最高周波数"));
        // With no item name stored, the editable combo shows empty text, not its first list entry
        // "電波型式".
        QCOMPARE(item(0)->text(), QString());  // an empty item is not shown as the first name
        QCOMPARE(w<QComboBox>(QStringLiteral("Combo1_0"))->itemText(2), QStringLiteral("増設"));
        // The day TSS ended, from Rules.dat (its service ended on 2024-04-01).
        QVERIFY(w<QLabel>(QStringLiteral("lblTssEnded"))
                    ->text()
                    .contains(QStringLiteral("令和6年3月31日")));

        // QApplication::focusWidget follows real focus, so the window must be active before tab
        // switches can be checked for where focus lands.
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        tabs->setCurrentIndex(1);
        // Switching to a page moves focus to its first field: the first transmitter name on page 1
        // and the device name on page 3.
        QCOMPARE(QApplication::focusWidget(), w(QStringLiteral("Text1_0")));
        tabs->setCurrentIndex(3);
        QCOMPARE(QApplication::focusWidget(), w(QStringLiteral("Text26")));
    }

    // Moving to device 13 and spurious row 6 and pressing "O K" with no edits writes back a record
    // equal to the original. DataChanged is still set to 1, so "O K" marks the data changed even
    // without edits.
    void okWithoutEditsKeepsEveryField() {
        st.record = filledRecord();
        const StationRecord before = st.record;
        open();
        chooseDevice(13);
        chooseSpurious(6);
        ok();
        QVERIFY(st.record == before);
        QCOMPARE(st.DataChanged, 1);
    }

    // Starts from an empty record, sets every control on every page, and checks that each value
    // lands in exactly its own field and row.
    void okWritesEveryControlToItsField() {
        open();
        for (const TextBinding& b : kTexts)
            w(QString::fromLatin1(b.control))->setText(QLatin1String(b.control));
        for (const CheckBinding& b : kChecks)
            w<QCheckBox>(QString::fromLatin1(b.control))->setChecked(true);
        for (int i = 0; i < kTssRows; ++i) {
            w(QStringLiteral("Text16_%1").arg(i))->setText(QStringLiteral("n%1").arg(i));
            // The kind index is reversed per row: row 0 gets 3 and row 5 gets 2. A kind written to
            // the wrong row, or an index mistaken for the row number, would show.
            w<QComboBox>(QStringLiteral("Combo1_%1").arg(i))->setCurrentIndex(3 - i % 4);
            w(QStringLiteral("Text1_%1").arg(i))->setText(QStringLiteral("name%1").arg(i));
            w(QStringLiteral("Text17_%1").arg(i))->setText(QStringLiteral("conf%1").arg(i));
            w(QStringLiteral("Text2_%1").arg(i))->setText(QStringLiteral("amp%1").arg(i));
            // Only row 4 ticks Check3 and only row 5 ticks Check10, so a swapped column or row
            // shows at once.
            w<QCheckBox>(QStringLiteral("Check3_%1").arg(i))->setChecked(i == 4);
            w<QCheckBox>(QStringLiteral("Check10_%1").arg(i))->setChecked(i == 5);
        }
        // Spurious row 9 is chosen before typing, so the fields go to spurious[9] while
        // spurious[0] must stay default.
        chooseSpurious(9);
        const QStringList single = {"Text19", "Text20", "Text21", "Text22", "Text23"};
        for (const QString& n : single) w(n)->setText(n);
        // Text10 to Text15 each have three lines, each holding "column.line", e.g. Text12_1 holds
        // "12.1". The check below maps Text10 to SprFreqMode through Text15 to SprRmks in that
        // order.
        for (int c = 10; c <= 15; ++c)
            for (int i = 0; i < 3; ++i)
                w(QStringLiteral("Text%1_%2").arg(c).arg(i))
                    ->setText(QStringLiteral("%1.%2").arg(c).arg(i));
        w<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
        w<QCheckBox>(QStringLiteral("Check7"))->setChecked(true);
        // Device 19 is in the last group of five, so Text18 here writes ShogenRmk[3].
        chooseDevice(19);
        w(QStringLiteral("Text26"))->setText(QStringLiteral("TNC"));
        w<QCheckBox>(QStringLiteral("Check6"))->setChecked(true);
        for (int i = 0; i < kDeviceLines; ++i) {
            item(i)->setText(QStringLiteral("k%1").arg(i));
            w(QStringLiteral("Text3_%1").arg(i))->setText(QStringLiteral("d%1").arg(i));
            w(QStringLiteral("Text25_%1").arg(i))->setText(QStringLiteral("t%1").arg(i));
        }
        w(QStringLiteral("Text18"))->setText(QStringLiteral("remark 4"));
        ok();

        const StationRecord& r = st.record;
        for (const TextBinding& b : kTexts) QCOMPARE(r.*b.field, QString::fromLatin1(b.control));
        for (const CheckBinding& b : kChecks) QCOMPARE(r.*b.field, Flag(1));
        for (int i = 0; i < kTssRows; ++i) {
            const TssRow& t = r.tss[i];
            QCOMPARE(t.TssTxNo, QStringLiteral("n%1").arg(i));
            QCOMPARE(t.TssShubetu, Int(3 - i % 4));
            QCOMPARE(t.TssTrxName, QStringLiteral("name%1").arg(i));
            QCOMPARE(t.TssNinteiNo, QStringLiteral("conf%1").arg(i));
            QCOMPARE(t.TssFukaSochi, QStringLiteral("amp%1").arg(i));
            QCOMPARE(t.TssFuzokuSochi, Flag(i == 4));
            QCOMPARE(t.TssHosho, Flag(i == 5));
        }
        const SpuriousRow& s = r.spurious[9];
        // The five single-line fields Text19 to Text23 map in order to SprShubetu, SprTxName,
        // SprGitekiNo, SprTxSerialNo and SprFukaName.
        QCOMPARE(
            QStringList({s.SprShubetu, s.SprTxName, s.SprGitekiNo, s.SprTxSerialNo, s.SprFukaName}),
            single);
        for (int i = 0; i < 3; ++i) {
            const QStringList lines = {s.SprFreqMode[i], s.SprHencho[i], s.SprKosu[i],
                                       s.SprDenatsu[i],  s.SprPower[i],  s.SprRmks[i]};
            for (int c = 0; c < 6; ++c)
                QCOMPARE(lines[c], QStringLiteral("%1.%2").arg(c + 10).arg(i));
        }
        QCOMPARE(s.SprFuzoku, Flag(1));
        QCOMPARE(s.SprHoshoYes, Flag(1));
        const AttachedDevice& d = r.devices[19];
        QCOMPARE(d.TssFuzokuName, QStringLiteral("TNC"));
        QCOMPARE(d.TssFuzokuAddChg, Flag(1));
        for (int i = 0; i < kDeviceLines; ++i) {
            QCOMPARE(d.TssFuzokuKikaku[i], QStringLiteral("k%1").arg(i));
            QCOMPARE(d.TssFuzokuData[i], QStringLiteral("d%1").arg(i));
            QCOMPARE(d.TssFuzokuTrx[i], QStringLiteral("t%1").arg(i));
        }
        QCOMPARE(r.ShogenRmk[3], QStringLiteral("remark 4"));
        // Devices and spurious rows never shown stay default, so "O K" writes nothing invented
        // into them.
        QVERIFY(r.devices[0] == AttachedDevice());
        QVERIFY(r.spurious[0] == SpuriousRow());
        QCOMPARE(st.DataChanged, 1);
    }

    // Check4 enables the Text16 and Text17 columns in every row. Text1 and Text2 stay enabled
    // either way.
    void jardSwitchGreysTheNumberColumns() {
        open();
        auto* jard = w<QCheckBox>(QStringLiteral("Check4"));
        auto columnsEnabled = [&](bool enabled) {
            for (int i = 0; i < kTssRows; ++i) {
                if (w(QStringLiteral("Text16_%1").arg(i))->isEnabled() != enabled) return false;
                if (w(QStringLiteral("Text17_%1").arg(i))->isEnabled() != enabled) return false;
                if (!w(QStringLiteral("Text1_%1").arg(i))->isEnabled()) return false;
                if (!w(QStringLiteral("Text2_%1").arg(i))->isEnabled()) return false;
            }
            return true;
        };
        QVERIFY(columnsEnabled(false));
        // A real mouse click near the left edge, at mid-height, toggles the box through user input
        // rather than setChecked.
        QTest::mouseClick(jard, Qt::LeftButton, {}, QPoint(6, jard->height() / 2));
        QVERIFY(columnsEnabled(true));
        QTest::mouseClick(jard, Qt::LeftButton, {}, QPoint(6, jard->height() / 2));
        QVERIFY(columnsEnabled(false));
        cancel();

        // Reopening on a record with SendJARD set starts with the columns enabled, so the initial
        // state follows the record, not the last session.
        st.record.SendJARD = 1;
        open();
        QVERIFY(columnsEnabled(true));
    }

    // The name and booster limits depend on JARD and on the application kind. Names allow 15 (JARD
    // change), 20 (JARD opening), 27 (TSS change) or 32 (TSS opening); the other fields have one
    // limit each.
    void widthMeterLimits_data() {
        QTest::addColumn<bool>("jard");
        QTest::addColumn<int>("kind");  // ShinseiShurui: 0 opening, 1 change
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("name");  // the meter names the field it measures
        auto rows = [](const char* tag, bool jard, int kind, const char* field, int limit,
                       const char* name) {
            QTest::newRow(tag) << jard << kind << QString::fromLatin1(field) << limit
                               << QString::fromUtf8(name);
        };
        rows("JARD change name", true, 1, "Text1_4", 15, "送信機の名称等");
        rows("JARD opening name", true, 0, "Text1_0", 20, "送信機の名称等");
        rows("TSS change name", false, 1, "Text1_9", 27, "送信機の名称等");
        rows("TSS opening name", false, 0, "Text1_0", 32, "送信機の名称等");
        rows("JARD booster", true, 1, "Text2_2", 26, "接続するブースタの名称等");
        rows("TSS change booster", false, 1, "Text2_2", 20, "接続するブースタの名称等");
        rows("TSS opening booster", false, 0, "Text2_2", 28, "接続するブースタの名称等");
        rows("conformity number", true, 0, "Text17_3", 26, "技適番号又はJARL登録番号");
        rows("device name", false, 0, "Text26", 14, "装置の名称");
        rows("item name", false, 0, "Combo3_5", 45, "諸元の項目");
        rows("item value", false, 0, "Text3_7", 28, "諸元の内容");
        rows("item transmitters", false, 0, "Text25_0", 5, "組合わせて使用する送信機番号");
    }
    // For each field, text exactly at the limit is accepted quietly, and one character more turns
    // the field pink and the caption red.
    void widthMeterLimits() {
        QFETCH(bool, jard);
        QFETCH(int, kind);
        QFETCH(QString, field);
        QFETCH(int, limit);
        QFETCH(QString, name);
        st.record.SendJARD = jard;
        st.record.ShinseiShurui = Int(kind);
        open();
        // Fields starting "Text1" or "Text2_" use the transmitter page's labels. Text17_3 matches
        // "Text1" and is measured there, while Text25_0 fails the "Text2_" test and uses the
        // device page's labels.
        const bool devicePage = !field.startsWith(QStringLiteral("Text1")) &&
                                !field.startsWith(QStringLiteral("Text2_"));
        auto* count = w<QLabel>(QLatin1String(devicePage ? "Label3" : "Label21"));
        auto* caption = w<QLabel>(QLatin1String(devicePage ? "Label2" : "Label22"));
        QWidget* holder = dlg->findChild<QWidget*>(field);
        // For Combo3 fields the text is set through the combo's line edit, but focus is sent to
        // the combo itself.
        QLineEdit* e = field.startsWith(QStringLiteral("Combo3"))
                           ? static_cast<QComboBox*>(holder)->lineEdit()
                           : static_cast<QLineEdit*>(holder);
        focus(holder);
        // The caption shows the limit on focus, before anything is typed, e.g. "制限 15 文字(半角)" for
        // a JARD change name.
        QCOMPARE(caption->text(), QStringLiteral("制限 %1 文字(半角)").arg(limit));
        // Fills the field with exactly `limit` half-width letters, so the count equals the limit.
        e->setText(QString(limit, u'H'));
        QCOMPARE(count->text(), QStringLiteral("%1の文字数  =  %2").arg(name).arg(limit));
        QVERIFY(!pink(e));
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::blue));
        e->setText(QString(limit + 1, u'H'));
        QCOMPARE(count->text(), QStringLiteral("%1の文字数  =  %2").arg(name).arg(limit + 1));
        QVERIFY(pink(e));
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::red));
        // "O K" with over-length text is accepted, and the field keeps all limit+1 characters.
        ok();  // warned, not cut
        QCOMPARE(e->text().size(), limit + 1);
    }

    // A 16-character name exceeds the JARD change limit of 15 and is pink on opening. Unticking
    // JARD raises the limit to 27 and clears the pink without retyping, and ticking again restores
    // it.
    void jardSwitchMovesTheNameLimits() {
        st.record.ShinseiShurui = 1;
        st.record.SendJARD = 1;
        st.record.tss[6].TssTrxName = QString(16, u'H');
        open();
        QLineEdit* name = w(QStringLiteral("Text1_6"));
        QVERIFY(pink(name));
        w<QCheckBox>(QStringLiteral("Check4"))->setChecked(false);  // TSS change: 27
        QVERIFY(!pink(name));
        focus(name);
        QCOMPARE(w<QLabel>(QStringLiteral("Label22"))->text(),
                 QStringLiteral("制限 27 文字(半角)"));
        w<QCheckBox>(QStringLiteral("Check4"))->setChecked(true);
        QVERIFY(pink(name));
    }

    // The first list of fields turns typed letters into capitals; the second keeps them as typed.
    void typedLettersBecomeCapitals_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("upper");
        for (const char* f : {"Text1_0", "Text1_9", "Text17_3", "Text10_2", "Text12_0", "Text13_1",
                              "Text14_2", "Text20", "Text21", "Text22"})
            QTest::newRow(f) << QString::fromLatin1(f) << true;
        for (const char* f :
             {"Text2_0", "Text16_0", "Text11_0", "Text15_0", "Text19", "Text23", "Text26"})
            QTest::newRow(f) << QString::fromLatin1(f) << false;
    }
    void typedLettersBecomeCapitals() {
        QFETCH(QString, field);
        QFETCH(bool, upper);
        // SendJARD makes the Text16 and Text17 columns enabled, so key clicks reach them.
        st.record.SendJARD = 1;  // the number columns take input
        open();
        QLineEdit* e = w(field);
        // Letters arrive both as key events and as an input-method commit. Full-width letters
        // become full-width capitals: "ｋｎ" turns into "ＫＮ".
        QTest::keyClicks(e, QStringLiteral("abc"));
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("ｋｎ"));  // full-width letters
        QApplication::sendEvent(e, &typed);
        QCOMPARE(e->text(), upper ? QStringLiteral("ABCＫＮ") : QStringLiteral("abcｋｎ"));
    }

    // The editor keeps working copies of every device, spurious row and group remark while the
    // user moves between them. Only "O K" writes them back; "キャンセル" and the close box drop them
    // all.
    void recordsKeepTheirEditsAndGroupRemarks() {
        st.record.ShogenRmk[2] = QStringLiteral("第11-15の備考");
        const StationRecord before = st.record;
        open();
        // Device 2 belongs to the group of devices 0–4, so the Text18 edit goes to that group's
        // remark. Device 11 belongs to devices 10–14 and shows ShogenRmk[2], set above.
        chooseDevice(2);  // 第３データ
        w(QStringLiteral("Text26"))->setText(QStringLiteral("SSTV"));
        w(QStringLiteral("Text25_1"))->setText(QStringLiteral("1"));
        w(QStringLiteral("Text18"))->setText(QStringLiteral("第1-5の備考"));
        chooseDevice(11);  // 第１２データ
        QCOMPARE(w(QStringLiteral("Text26"))->text(), QString());
        QCOMPARE(w(QStringLiteral("Text18"))->text(), QStringLiteral("第11-15の備考"));
        item(0)->setText(QStringLiteral("電波型式"));
        // Device 4 shows the remark typed while device 2 was selected, so the group remark is
        // shared and was kept on leaving device 2.
        chooseDevice(4);  // same group as 第３データ
        QCOMPARE(w(QStringLiteral("Text18"))->text(), QStringLiteral("第1-5の備考"));
        chooseDevice(2);
        QCOMPARE(w(QStringLiteral("Text26"))->text(), QStringLiteral("SSTV"));
        QCOMPARE(w(QStringLiteral("Text25_1"))->text(), QStringLiteral("1"));
        chooseDevice(11);
        QCOMPARE(item(0)->text(), QStringLiteral("電波型式"));

        // These edits go to spurious row 0, the row shown on opening. They must survive a switch
        // to row 4 and back.
        w(QStringLiteral("Text19"))->setText(QStringLiteral("送信機"));
        w<QCheckBox>(QStringLiteral("Check7"))->setChecked(true);
        chooseSpurious(4);
        QCOMPARE(w(QStringLiteral("Text19"))->text(), QString());
        QVERIFY(!w<QCheckBox>(QStringLiteral("Check7"))->isChecked());
        w(QStringLiteral("Text15_2"))->setText(QStringLiteral("第５"));
        chooseSpurious(0);
        QCOMPARE(w(QStringLiteral("Text19"))->text(), QStringLiteral("送信機"));
        QVERIFY(w<QCheckBox>(QStringLiteral("Check7"))->isChecked());

        w(QStringLiteral("Text50"))->setText(QStringLiteral("名前"));
        // After cancel the record equals the starting one, so nothing typed on any page was
        // written, and DataChanged stays 0.
        cancel();  // every record and field together
        QVERIFY(st.record == before);
        QCOMPARE(st.DataChanged, 0);

        open();
        chooseDevice(2);
        w(QStringLiteral("Text18"))->setText(QStringLiteral("第1-5の備考"));
        chooseSpurious(4);
        w(QStringLiteral("Text15_2"))->setText(QStringLiteral("第５"));
        dlg->close();  // the close box discards as well
        QVERIFY(st.record == before);

        open();
        chooseDevice(2);
        w(QStringLiteral("Text26"))->setText(QStringLiteral("SSTV"));
        w(QStringLiteral("Text18"))->setText(QStringLiteral("第1-5の備考"));
        chooseDevice(17);
        w(QStringLiteral("Text18"))->setText(QStringLiteral("第16-20の備考"));
        chooseSpurious(4);
        w(QStringLiteral("Text15_2"))->setText(QStringLiteral("第５"));
        // "O K" writes both the copies left earlier and the ones still on screen, device 17's
        // group remark and spurious row 4. ShogenRmk[2] keeps its stored value.
        ok();  // the records on screen are written too
        QCOMPARE(st.record.devices[2].TssFuzokuName, QStringLiteral("SSTV"));
        QCOMPARE(st.record.ShogenRmk[0], QStringLiteral("第1-5の備考"));
        QCOMPARE(st.record.ShogenRmk[2], QStringLiteral("第11-15の備考"));
        QCOMPARE(st.record.ShogenRmk[3], QStringLiteral("第16-20の備考"));
        QCOMPARE(st.record.spurious[4].SprRmks[2], QStringLiteral("第５"));
    }

    // Command5 copies eight applicant fields into their controls and leaves the other six
    // untouched. The record is unchanged until "O K".
    void quotingTakesExactlyTheEightApplicantFields() {
        StationRecord& r = st.record;
        r = filledRecord();
        r.ShinseiCallSign = QStringLiteral("JA1ZZZ");
        r.ShinseiHarunireNo = QStringLiteral("関ＡＢ第１２３４号");
        r.ShinseiAdress = QStringLiteral("東京都千代田区");
        r.ShinseiAdress2 = QStringLiteral("霞が関1-1");
        r.ShinseiTel = QStringLiteral("03-1234-5678");
        r.ShinseiZip = QStringLiteral("100-0013");
        r.ShinseiName = QStringLiteral("春楡　太郎");
        r.ShinseiNameKana = QStringLiteral("はるにれ　たろう");
        const StationRecord before = r;
        open();
        click("Command5");
        const std::pair<const char*, QString> quoted[] = {
            {"Text59", r.ShinseiCallSign}, {"Text60", r.ShinseiHarunireNo},
            {"Text57", r.ShinseiAdress},   {"Text58", r.ShinseiAdress2},
            {"Text55", r.ShinseiTel},      {"Text54", r.ShinseiZip},
            {"Text50", r.ShinseiName},     {"Text52", r.ShinseiNameKana}};
        for (const auto& [control, value] : quoted)
            QCOMPARE(w(QLatin1String(control))->text(), value);
        for (const char* kept : {"Text51", "Text53", "Text56", "Text61", "Text62", "Text63"})
            QCOMPARE(w(QLatin1String(kept))->text(),
                     QStringLiteral("記録%1").arg(QLatin1String(kept)));
        // The copied values are only on screen at this point.
        QVERIFY(st.record == before);  // nothing written before "O K"
        ok();
        QCOMPARE(st.record.NinName, QStringLiteral("春楡　太郎"));
        QCOMPARE(st.record.NinMail, QStringLiteral("記録Text53"));
    }

    // Command4 empties the name and every line of the current device. Check6 and the group remark
    // stay. Device 7 has TssFuzokuAddChg 1 in filledRecord (7 % 2), so after "O K" it equals a
    // default device with that flag set.
    void clearEmptiesTheDeviceButNotItsMarkOrRemark() {
        st.record = filledRecord();
        open();
        chooseDevice(7);
        click("Command4");
        QCOMPARE(w(QStringLiteral("Text26"))->text(), QString());
        for (int i = 0; i < kDeviceLines; ++i) {
            QCOMPARE(item(i)->text(), QString());
            QCOMPARE(w(QStringLiteral("Text3_%1").arg(i))->text(), QString());
            QCOMPARE(w(QStringLiteral("Text25_%1").arg(i))->text(), QString());
        }
        QVERIFY(w<QCheckBox>(QStringLiteral("Check6"))->isChecked());
        QCOMPARE(w(QStringLiteral("Text18"))->text(), QStringLiteral("第2群の備考"));
        ok();
        AttachedDevice cleared;
        cleared.TssFuzokuAddChg = 1;
        QVERIFY(st.record.devices[7] == cleared);
        // Only the device on screen is cleared; its neighbour keeps all of its data.
        QVERIFY(st.record.devices[6] == filledRecord().devices[6]);
        QCOMPARE(st.record.ShogenRmk[1], QStringLiteral("第2群の備考"));
    }

    // Command3 loads a sample file into the device on screen. It replaces the name, item names and
    // values, but keeps the transmitter numbers and Check6.
    void sampleFileFillsTheDeviceOnScreen() {
        st.record = filledRecord();
        open();
        chooseDevice(3);
        // The window must be active and on page 3 so the device name has real focus. The meter
        // then measures that field after loading.
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        w<QTabWidget>(QStringLiteral("TabStrip1"))
            ->setCurrentIndex(3);  // the device name has the focus
        // The scripted file dialog returns this path when Command3 asks for a file.
        prompts.files = {QDir(st.dataDir).filePath(QStringLiteral("samples/packet-tnc-1200.smp"))};
        click("Command3");
        // The meter keeps speaking of the field with the focus.
        QCOMPARE(w<QLabel>(QStringLiteral("Label3"))->text(),
                 QStringLiteral("装置の名称の文字数  =  %1")
                     .arg(HalfWidthCount(QStringLiteral("TNC(1200bps)"))));
        // The dialog starts in the data folder's samples subfolder and offers a *.smp filter.
        QCOMPARE(dialogDir(), QDir(st.dataDir).filePath(QStringLiteral("samples")));
        QVERIFY(dialogFilter().contains(QStringLiteral("(*.smp)")));
        QCOMPARE(messages, QStringList());
        QCOMPARE(w(QStringLiteral("Text26"))->text(), QStringLiteral("TNC(1200bps)"));
        QCOMPARE(item(0)->text(), QStringLiteral("電波型式"));
        QCOMPARE(w(QStringLiteral("Text3_0"))->text(), QStringLiteral("F2D"));
        QCOMPARE(item(3)->text(), QStringLiteral("符号の構成"));
        QCOMPARE(w(QStringLiteral("Text3_3"))->text(), QStringLiteral("AX.25プロトコル"));
        QCOMPARE(w(QStringLiteral("Text25_3"))->text(), QStringLiteral("3"));  // notes stay
        QVERIFY(w<QCheckBox>(QStringLiteral("Check6"))->isChecked());
        ok();
        // A value loaded from the file reaches the record on "O K", and device 2 stays as
        // filledRecord made it.
        QCOMPARE(st.record.devices[3].TssFuzokuData[1], QStringLiteral("AFSK"));
        QVERIFY(st.record.devices[2] == filledRecord().devices[2]);
    }

    // Four files are tried: a cancelled dialog (empty path), a missing file, a .smp file of
    // another kind, and a file with another extension. Each must leave the screen unchanged,
    // including the unsaved device name.
    void badSampleFilesLeaveTheScreenAsItWas() {
        QTemporaryDir dir;
        QFile other(dir.filePath(QStringLiteral("station.smp")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("'[申請書]\r\nShinseiName : x\r\n");
        other.close();
        st.record = filledRecord();
        // The temporary folder has no samples subfolder, and the check below expects the dialog to
        // start in dataDir itself.
        st.dataDir = dir.path();  // no samples folder: the dialog starts in the program's folder
        open();
        chooseDevice(5);
        w(QStringLiteral("Text26"))->setText(QStringLiteral("未保存の入力"));
        // Captures the device name and every item name and value on screen, to compare after each
        // failed load.
        const auto screen = [&] {
            QStringList s = {w(QStringLiteral("Text26"))->text()};
            for (int i = 0; i < kDeviceLines; ++i)
                s << item(i)->text() << w(QStringLiteral("Text3_%1").arg(i))->text();
            return s;
        };
        const QStringList shown = screen();
        for (const QString& file :
             {QString(), dir.filePath(QStringLiteral("gone.smp")), other.fileName(),
              QDir(qEnvironmentVariable("HARUNIRE_DATA")).filePath(QStringLiteral("sample.md4"))}) {
            prompts.files = {file};
            click("Command3");
            QCOMPARE(screen(), shown);
        }
        QCOMPARE(dialogDir(), dir.path());
        // Only the missing file and the wrong-kind .smp file produce a message, in that order.
        QCOMPARE(messages.size(), 2);  // cancelled and other kinds of file say nothing
        QVERIFY(messages[0].contains(QStringLiteral("gone.smp")));
        QVERIFY(messages[0].contains(QStringLiteral("読めませんでした")));
        QVERIFY(messages[1].contains(QStringLiteral("station.smp")));
        QVERIFY(messages[1].contains(QStringLiteral("そのまま")));
    }
};

// The widgets need a QApplication. Font substitutions are installed before qExec runs every
// private slot, each wrapped by init and cleanup.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutions();
    TestFrmNintei t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_frmNintei.moc"
