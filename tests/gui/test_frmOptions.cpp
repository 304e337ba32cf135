// The options dialog: offsets typed or stepped, colours by swatch, O K /
// キャンセル.
#include "documents/Catalog.h"
#include "gui/FindControl.h"
#include "gui/ScriptedPrompts.h"
#include "shell/frmOptions.h"
#include "station-data/AppState.h"
#include "widgets/UpDown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <tuple>

using namespace harunire;

namespace {

// Finds a push button by object name anywhere below the widget. Qt's findChild returns null when
// no child has that name, so a renamed button fails at the dereference in the test.
QPushButton* button(QWidget& w, const char* name) {
    return w.findChild<QPushButton*>(QLatin1String(name));
}

// Each offset gets a distinct value, so a box that shows the wrong setting is caught. The envelope
// offsets sit five below 1000 and five above -1000, so one step reaches a limit. Colours are
// packed with red in the low byte, so 255 is red and 0x00FF00 is green.
AppState stateWithSettings() {
    AppState st;
    st.settings.YohakuLeft = 10;
    st.settings.YohakuTop = -20;
    st.settings.FutoLeft = 995;
    st.settings.FutoTop = -995;
    st.settings.MojiColor = 255;      // red
    st.settings.frmColor = 0x00FF00;  // green
    return st;
}

}  // namespace

// Every slot builds its own AppState and dialog, so the slots do not depend on one another or on
// their order.
class TestFrmOptions : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheSettings();
    void spinnersStepByFiveWithinLimits_data();
    void spinnersStepByFiveWithinLimits();
    void offsetsAreTypedOrSteppedByKeys_data();
    void offsetsAreTypedOrSteppedByKeys();
    void unitsAreShown();
    void okStoresTheValues();
    void resetThenCancelKeepsTheColours();
    void colourDialogOpensOnTheLastChoice();
    void openingClosesThePreview();
};

// The offset boxes show the settings as plain integers. Each colour caption carries its colour as
// lowercase hex in its style sheet: MojiColor 255 appears as #ff0000 on Label25.
void TestFrmOptions::opensOnTheSettings() {
    AppState st = stateWithSettings();
    frmOptions dlg(st);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("用紙と余白と色の設定"));
    const QList<QPair<const char*, QString>> boxes = {
        {"Label1", "10"}, {"Label4", "-20"}, {"Label27", "995"}, {"Label30", "-995"}};
    for (const auto& [name, text] : boxes)
        QCOMPARE(dlg.findChild<QLineEdit*>(QLatin1String(name))->text(), text);
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("Label25"))->text(),
             QStringLiteral("入力文字色"));
    QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("Label25"))
                ->styleSheet()
                .contains(QStringLiteral("#ff0000")));
    QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("Label26"))
                ->styleSheet()
                .contains(QStringLiteral("#00ff00")));
    const QList<QPair<const char*, QString>> buttons = {{"Command1", "参照"},
                                                        {"Command4", "参照"},
                                                        {"Command5", "リセットカラー"},
                                                        {"Command2", "O K"},
                                                        {"Command3", "キャンセル"}};
    for (const auto& [name, text] : buttons) QCOMPARE(button(dlg, name)->text(), text);
}

// Each row gives the spinner, its paired text box, the value it opens on, the arrow, the number of
// clicks and the result. The envelope rows start at ±995, so three clicks would reach ±1010 but
// stop at ±1000.
void TestFrmOptions::spinnersStepByFiveWithinLimits_data() {
    QTest::addColumn<QString>("spinner");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("expected");
    QTest::newRow("left steps up by 5") << "UpDown1"
                                        << "Label1" << 10 << "up" << 1 << 15;
    QTest::newRow("top steps down by 5") << "UpDown2"
                                         << "Label4" << -20 << "down" << 2 << -30;
    QTest::newRow("envelope left stops at 1000") << "UpDown13"
                                                 << "Label27" << 995 << "up" << 3 << 1000;
    QTest::newRow("envelope top stops at -1000") << "UpDown14"
                                                 << "Label30" << -995 << "down" << 3 << -1000;
}

void TestFrmOptions::spinnersStepByFiveWithinLimits() {
    QFETCH(QString, spinner);
    QFETCH(QString, box);
    QFETCH(int, start);
    QFETCH(QString, arrow);
    QFETCH(int, clicks);
    QFETCH(int, expected);
    AppState st = stateWithSettings();
    frmOptions dlg(st);
    auto* upDown = findControl<UpDown>(dlg, spinner);
    // The spinner must open on the stored setting before any click.
    QCOMPARE(upDown->value(), start);
    step(dlg, spinner, arrow == QLatin1String("up"), clicks);
    QCOMPARE(upDown->value(), expected);
    // The paired box must follow the spinner, not only the spinner's own value.
    QCOMPARE(dlg.findChild<QLineEdit*>(box)->text(), QString::number(expected));
}

// Typed into the field and taken with Enter, or stepped with the keys; a
// value outside -1000 to 1000 or not a whole number is refused in place.
void TestFrmOptions::offsetsAreTypedOrSteppedByKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("taken");
    QTest::addColumn<bool>("refused");
    // Typed values are not held to the step of 5: 123 is taken as it stands.
    QTest::newRow("any whole number, not only fives") << "123" << 123 << false;
    // Full-width digits and the full-width minus are read as ordinary ones, so "－３５" is taken as
    // -35.
    QTest::newRow("full-width digits and sign") << "－３５" << -35 << false;
    QTest::newRow("the lower end") << "-1000" << -1000 << false;
    // Refused rows expect 10, the value from stateWithSettings, because the field keeps the value
    // it held; 1001 is one past the upper end.
    QTest::newRow("past the upper end") << "1001" << 10 << true;
    QTest::newRow("a fraction") << "12.5" << 10 << true;
    QTest::newRow("no number") << "abc" << 10 << true;
}

void TestFrmOptions::offsetsAreTypedOrSteppedByKeys() {
    QFETCH(QString, typed);
    QFETCH(int, taken);
    QFETCH(bool, refused);
    AppState st = stateWithSettings();
    frmOptions dlg(st);
    dlg.show();
    // The field needs a shown, exposed window to take focus and receive key clicks.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* field = findControl<ValueField>(dlg, QStringLiteral("Label1"));
    field->setFocus();
    field->selectAll();
    // selectAll followed by insert replaces the whole text as typing would, and Return commits it.
    field->insert(typed);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(findControl<UpDown>(dlg, QStringLiteral("UpDown1"))->value(), taken);
    QCOMPARE(field->text(), QString::number(taken));
    // refusal() is empty after an accepted value; after a refused one it names the range, and the
    // text falls back to the kept value.
    QCOMPARE(field->refusal().isEmpty(), !refused);
    if (refused) QVERIFY(field->refusal().contains(QStringLiteral("-1000〜1000")));
    // The keys step from the value taken: ↑ by 5, PgDn by ten steps.
    QTest::keyClick(field, Qt::Key_Up);
    // The expected values use the same clamp as the field. From 123, Up gives 128 and PageDown
    // gives 78. From -1000, Up gives -995 and PageDown gives -1045, which clamps to -1000.
    QCOMPARE(field->text(), QString::number(std::clamp(taken + 5, -1000, 1000)));
    QTest::keyClick(field, Qt::Key_PageDown);
    QCOMPARE(field->text(), QString::number(std::clamp(taken + 5 - 50, -1000, 1000)));
    click(dlg, "Command2");
    // Only O K writes the stepped value to the settings.
    QCOMPARE(st.settings.YohakuLeft, std::clamp(taken + 5 - 50, -1000, 1000));
}

// Each frame says what one step is on paper, from the documents it moves.
void TestFrmOptions::unitsAreShown() {
    AppState st = stateWithSettings();
    frmOptions dlg(st);
    // Both frames are checked the same way. The label states the least and the most millimetre
    // length of one step over the frame's two offsets, each to two decimals.
    for (const auto& [name, left, top] :
         {std::tuple{"LabelUnit", Offset::YohakuLeft, Offset::YohakuTop},
          std::tuple{"LabelFutoUnit", Offset::FutoLeft, Offset::FutoTop}}) {
        // The expected text takes the smaller least and the larger most of the two offsets' step
        // lengths. Because of this, the test checks how they are combined and formatted, not fixed
        // numbers.
        const StepLength a = offsetStepMillimetres(left), b = offsetStepMillimetres(top);
        const QString expected = QStringLiteral("1 ＝ 約%1～%2 mm")
                                     .arg(std::min(a.least, b.least), 0, 'f', 2)
                                     .arg(std::max(a.most, b.most), 0, 'f', 2);
        QCOMPARE(dlg.findChild<QLabel*>(QLatin1String(name))->text(), expected);
    }
}

void TestFrmOptions::okStoresTheValues() {
    AppState st = stateWithSettings();
    frmOptions dlg(st);
    ScriptedPrompts prompts;
    // The colour chooser is answered with pure blue, which is QColor(0, 0, 255).
    prompts.chosenColor = QColor(0, 0, 255);
    // One step up moves the left margin from 10 to 15.
    step(dlg, QStringLiteral("UpDown1"), true);
    click(dlg, "Command4");                    // form colour → blue
    QCOMPARE(st.settings.frmColor, 0x00FF00);  // nothing stored before O K
    click(dlg, "Command2");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(st.settings.YohakuLeft, 15);
    QCOMPARE(st.settings.YohakuTop, -20);
    QCOMPARE(st.settings.FutoLeft, 995);
    QCOMPARE(st.settings.FutoTop, -995);
    QCOMPARE(st.settings.MojiColor, 255);
    // Blue (0, 0, 255) packs as 255 << 16, which is 0xFF0000.
    QCOMPARE(st.settings.frmColor, 0xFF0000);  // blue: red in the low byte
}

void TestFrmOptions::resetThenCancelKeepsTheColours() {
    AppState st = stateWithSettings();
    // A copy taken before the dialog opens, compared field by field once the dialog has been
    // destroyed.
    const Settings before = st.settings;
    {
        frmOptions dlg(st);
        // Reset turns both swatches black at once, but only inside the dialog.
        click(dlg, "Command5");
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("Label25"))
                    ->styleSheet()
                    .contains(QStringLiteral("#000000")));
        click(dlg, "Command3");
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    // Cancel leaves every setting as it was, including the colours that were reset in the dialog.
    QCOMPARE(st.settings, before);
    frmOptions dlg(st);  // reset and O K stores black
    click(dlg, "Command5");
    click(dlg, "Command2");
    // Reset followed by O K stores 0 for both colours.
    QCOMPARE(st.settings.MojiColor, 0);
    QCOMPARE(st.settings.frmColor, 0);
}

void TestFrmOptions::colourDialogOpensOnTheLastChoice() {
    AppState st = stateWithSettings();
    frmOptions dlg(st);
    ScriptedPrompts prompts;
    prompts.chosenColor = QColor(10, 20, 30);
    click(dlg, "Command1");
    // An invalid QColor answers as a cancel, so the form colour stays green.
    prompts.chosenColor = QColor();  // cancel: nothing changes
    click(dlg, "Command4");
    // The first chooser opens on black, not on the stored red text colour. The second, for the
    // form colour, opens on the colour just chosen for the text, even though that second chooser
    // was cancelled.
    QCOMPARE(prompts.offeredColors, QList<QColor>({QColor(Qt::black), QColor(10, 20, 30)}));
    click(dlg, "Command2");
    // 10, 20, 30 packs as (30 << 16) | (20 << 8) | 10, which is 0x1E140A.
    QCOMPARE(st.settings.MojiColor, 10 | (20 << 8) | (30 << 16));
    QCOMPARE(st.settings.frmColor, 0x00FF00);
}

void TestFrmOptions::openingClosesThePreview() {
    QWidget preview;
    preview.setObjectName(QStringLiteral("frmView"));
    preview.show();
    QVERIFY(preview.isVisible());
    AppState st;
    frmOptions dlg(st);
    // Constructing the dialog hides the shown top-level widget whose object name is frmView; a
    // plain QWidget with that name is enough.
    QVERIFY(!preview.isVisible());
}

QTEST_MAIN(TestFrmOptions)
#include "test_frmOptions.moc"
