// What every window shares, checked from one table of windows: keys and a
// wheel that never destroy data, a fixed size whatever tab is chosen, grids wide enough
// for their texts.
#include "editors/common/RecordEditor.h"
#include "editors/frmBogo/frmBogo.h"
#include "editors/frmEme/frmEme.h"
#include "editors/frmJikou/frmJikou.h"
#include "editors/frmKeitozu/frmKeitozu.h"
#include "editors/frmNintei/frmNintei.h"
#include "editors/frmSekkei/frmSekkei.h"
#include "editors/frmShinsei/frmShinsei.h"
#include "gui/ScriptedPrompts.h"
#include "print-ui/CurrentPrinter.h"
#include "print-ui/frmPrint.h"
#include "print-ui/frmPrinterProperties.h"
#include "print-ui/frmView.h"
#include "print/PageSurface.h"
#include "print/PrintValues.h"
#include "shell/frmAbout.h"
#include "shell/frmDenshiShinsei.h"
#include "shell/frmOptions.h"
#include "station-data/AppState.h"
#include "widgets/DateField.h"
#include "widgets/UpDown.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <memory>

using namespace harunire;

namespace {

// The program's printer, as the main window owns it.
CurrentPrinter& printer() {
    static CurrentPrinter p;
    return p;
}

using Opener = std::function<QWidget*(AppState&, PrintValues&)>;

template <typename W>
Opener dialog() {
    return [](AppState& st, PrintValues&) -> QWidget* { return new W(st); };
}

struct Window {
    const char* name;
    Opener open;
    const char* cancelCaption;  // the button Esc presses
    bool fixed;                 // a fixed dialog: one size, no minimise or maximise
    bool editor = false;        // edits the station record (a RecordEditor)
};

const Window kWindows[] = {
    {"frmShinsei", dialog<frmShinsei>(), "キャンセル", true, true},
    {"frmJikou", dialog<frmJikou>(), "キャンセル", true, true},
    {"frmSekkei", dialog<frmSekkei>(), "キャンセル", true, true},
    {"frmNintei", dialog<frmNintei>(), "キャンセル", true, true},
    {"frmBogo", dialog<frmBogo>(), "キャンセル", true, true},
    {"frmKeitozu", dialog<frmKeitozu>(), "キャンセル", true, true},
    {"frmEme", dialog<frmEme>(), "キャンセル", true, true},
    {"frmOptions", dialog<frmOptions>(), "キャンセル", true},
    {"frmAbout", [](AppState&, PrintValues&) -> QWidget* { return new frmAbout; }, "O K", true},
    {"frmPrint",
     [](AppState& st, PrintValues& pv) -> QWidget* { return new frmPrint(st, pv, printer()); },
     "キャンセル", true},
    {"frmPrinterProperties",
     [](AppState&, PrintValues&) -> QWidget* {
         return new frmPrinterProperties(QStringLiteral("HarunirePDF"), PrinterOptions{3});
     },
     "キャンセル", true},
    {"frmDenshiShinsei", dialog<frmDenshiShinsei>(), "閉じる", false},
    {"frmView",
     [](AppState& st, PrintValues& pv) -> QWidget* {
         pv.selection.fill(0);
         pv.selection[0] = 1;
         return frmView::showSelection(st, pv, printer(), nullptr);
     },
     "キャンセル", false},
};

// Fields in which the user types or chooses; the line edits inside number
// boxes and drop-downs are reached through their owners.
QList<QWidget*> fields(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool inner =
            qobject_cast<QLineEdit*>(w) && (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                                            qobject_cast<QComboBox*>(w->parentWidget()));
        if (inner || !w->isVisible() || !w->isEnabled()) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
            found << w;
    }
    return found;
}

// Everything the user has entered, to see that a key changed nothing.
QStringList entered(QWidget* window) {
    QStringList s;
    for (const QLineEdit* e : window->findChildren<QLineEdit*>()) s << e->text();
    for (const QCheckBox* c : window->findChildren<QCheckBox*>())
        s << QString::number(c->isChecked());
    for (const QComboBox* c : window->findChildren<QComboBox*>()) s << c->currentText();
    return s;
}

// The controls whose value a wheel turn would step.
QList<QWidget*> valueControls(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<ValueField*>(w) || qobject_cast<DateField*>(w))
            found << w;
    }
    return found;
}

// The vertical bar of the scrolling form round `w`, if any.
QScrollBar* formBar(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p);
            area && area->objectName() == QLatin1String("scrollForm"))
            return area->verticalScrollBar();
    return nullptr;
}

// One wheel notch over the middle of `w` (-120: toward the user).
void turnWheel(QWidget* w, int angle) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent turn(at, w->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &turn);
}

QPushButton* buttonCaptioned(QWidget* window, const QString& caption) {
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    return nullptr;
}

// The width a text needs in a cell or header drawn with `fm`: the widest of
// its lines plus the margins the style draws round it.
int needed(const QFontMetrics& fm, const QString& text, int margin) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest + margin;
}

}  // namespace

class TestWindows : public QObject {
    Q_OBJECT

    ScriptedPrompts prompts;
    AppState st;
    PrintValues pv;
    QPointer<QWidget> window;

    QWidget* open(const Window& w, const QString& station = QString()) {
        st = AppState();
        st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        st.DataRead(station.isEmpty() ? st.dataPath(QStringLiteral("sample.md4")) : station);
        pv = PrintValues();
        window = w.open(st, pv);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) qWarning("%s not active", w.name);
        return window;
    }

    void addWindowRows() {
        QTest::addColumn<int>("index");
        for (int k = 0; k < int(std::size(kWindows)); ++k) QTest::newRow(kWindows[k].name) << k;
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void cleanup() {
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void enterMovesOnAndPressesNothing_data() { addWindowRows(); }
    void enterMovesOnAndPressesNothing() {
        QFETCH(int, index);
        QWidget* w = open(kWindows[index]);
        QCOMPARE(w->objectName(), QString::fromLatin1(kWindows[index].name));
        for (const QPushButton* b : w->findChildren<QPushButton*>()) {
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
        }
        for (const QToolButton* arrow : w->findChildren<QToolButton*>()) {
            if (qobject_cast<QTabBar*>(arrow->parentWidget()))
                continue;  // the strip's own scroll arrows
            QVERIFY2(!(arrow->focusPolicy() & Qt::TabFocus),
                     qPrintable(arrow->parentWidget()->objectName()));
        }
        QList<std::shared_ptr<QSignalSpy>> presses;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QCheckBox*>(b))
                presses << std::make_shared<QSignalSpy>(b, &QAbstractButton::clicked);
        }
        const QList<QWidget*> all = fields(w);
        for (QWidget* field : all) {
            if (!field->isVisible()) continue;  // a field before it changed the page
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                field->setFocus(Qt::OtherFocusReason);
                QWidget* before = QApplication::focusWidget();
                const QStringList data = entered(w);
                QTest::keyClick(before ? before : field, key);
                const QString where =
                    field->objectName() + QLatin1Char(' ') + QString::number(key, 16);
                QVERIFY2(w->isVisible(), qPrintable(where));
                QVERIFY2(QApplication::focusWidget() != before, qPrintable(where));
                QCOMPARE(entered(w), data);
                for (const auto& spy : presses) QVERIFY2(spy->isEmpty(), qPrintable(where));
            }
        }
        QCOMPARE(prompts.messages, QStringList());
    }

    void escapePressesCancel_data() { addWindowRows(); }
    void escapePressesCancel() {
        QFETCH(int, index);
        QWidget* w = open(kWindows[index]);
        QPushButton* cancel = buttonCaptioned(w, QString::fromUtf8(kWindows[index].cancelCaption));
        QVERIFY(cancel);
        QSignalSpy pressed(cancel, &QAbstractButton::clicked);
        const QList<QWidget*> all = fields(w);
        // Esc in an open drop-down list closes the list, not the window.
        for (QWidget* field : all) {
            auto* box = qobject_cast<QComboBox*>(field);
            if (!box || box->count() == 0) continue;
            box->view();  // the list exists before the window is shown again
            w->hide();
            w->show();
            box->showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
            QTest::keyClick(box->view(), Qt::Key_Escape);
            QTRY_VERIFY(!box->view()->isVisible());
            QVERIFY(w->isVisible());
            QCOMPARE(pressed.size(), 0);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            break;
        }
        QWidget* target = all.isEmpty() ? w : all.first();
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target,
                        Qt::Key_Escape);
        QCOMPARE(pressed.size(), 1);
        QVERIFY(!window || !window->isVisible());
    }

    // The wheel over a drop-down list, number box or value field that does
    // not have the focus changes nothing and scrolls the form it lies on (a
    // form longer than the screen); over the one with the focus it steps.
    void wheelChangesOnlyTheFocusedValue_data() { addWindowRows(); }
    void wheelChangesOnlyTheFocusedValue() {
        QFETCH(int, index);
        QWidget* w = open(kWindows[index]);
        QPushButton* cancel = buttonCaptioned(w, QString::fromUtf8(kWindows[index].cancelCaption));
        QVERIFY(cancel);
        int turned = 0;
        // Every page of every tab strip, so that each control is seen.
        QList<QTabBar*> bars = w->findChildren<QTabBar*>();
        const int pages = bars.isEmpty() ? 1 : bars.first()->count();
        for (int page = 0; page < pages; ++page) {
            if (!bars.isEmpty()) bars.first()->setCurrentIndex(page);
            QCoreApplication::processEvents();
            for (QWidget* control : valueControls(w)) {
                // A real wheel turn would give a control of this policy the
                // focus before any filter saw the turn.
                QVERIFY2(control->focusPolicy() != Qt::WheelFocus,
                         qPrintable(control->objectName()));
                cancel->setFocus(Qt::OtherFocusReason);  // the focus elsewhere
                QScrollBar* form = formBar(control);
                if (form) form->setValue(0);
                const QStringList data = entered(w);
                turnWheel(control, -120);
                const QString where = control->objectName();
                QCOMPARE(entered(w), data);
                QVERIFY2(w->isVisible(), qPrintable(where));
                if (form && form->maximum() > 0) QVERIFY2(form->value() > 0, qPrintable(where));
                ++turned;
            }
        }
        if (turned == 0) QSKIP("no value controls");
        QCOMPARE(prompts.messages, QStringList());
    }

    // A window opens with the focus in its first field, not on a button:
    // Enter or Space pressed at once presses nothing.
    void opensWithTheFocusInAField_data() { addWindowRows(); }
    void opensWithTheFocusInAField() {
        QFETCH(int, index);
        QWidget* w = open(kWindows[index]);
        if (fields(w).isEmpty()) QSKIP("no fields");
        const QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && (!qobject_cast<const QAbstractButton*>(focus) ||
                           qobject_cast<const QCheckBox*>(focus)),
                 qPrintable(focus ? focus->objectName() : QStringLiteral("(none)")));
    }

    // Enter and the keypad's Enter press the button that has the focus, once.
    void enterPressesTheFocusedButton_data() { addWindowRows(); }
    void enterPressesTheFocusedButton() {
        QFETCH(int, index);
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                             std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
            QWidget* w = open(kWindows[index]);
            QPushButton* cancel =
                buttonCaptioned(w, QString::fromUtf8(kWindows[index].cancelCaption));
            QVERIFY(cancel);
            QSignalSpy pressed(cancel, &QAbstractButton::clicked);
            cancel->setFocus(Qt::TabFocusReason);
            QTest::keyClick(cancel, key, modifiers);
            QCOMPARE(pressed.size(), 1);
            QVERIFY(!window || !window->isVisible());
            cleanup();
        }
    }

    // Enter in a question box gives the answer that changes nothing.
    void questionsDefaultToTheSafeAnswer_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("delete?") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No);
        QTest::newRow("save first?")
            << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
            << int(QMessageBox::Cancel);
        QTest::newRow("replace and save?")
            << int(QMessageBox::Yes | QMessageBox::Cancel) << int(QMessageBox::Cancel);
        QTest::newRow("a notice") << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    }
    void questionsDefaultToTheSafeAnswer() {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        UserPrompts platform;  // the real boxes, not the script
        QTimer::singleShot(0, this, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
        });
        QCOMPARE(int(platform.message(nullptr, QMessageBox::Question, QString(),
                                      QStringLiteral("?"), QMessageBox::StandardButtons(buttons))),
                 answer);
    }

    // Fixed dialogs keep one size on every tab and whatever is chosen in
    // their lists, and offer neither minimise nor maximise.
    void fixedWhateverTab_data() { addWindowRows(); }
    void fixedWhateverTab() {
        QFETCH(int, index);
        if (!kWindows[index].fixed) QSKIP("a window the user sizes");
        QWidget* w = open(kWindows[index]);
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QSize size = w->size();
        QCOMPARE(w->minimumSize(), size);
        QCOMPARE(w->maximumSize(), size);
        QList<QTabBar*> bars = w->findChildren<QTabBar*>();
        for (QTabBar* bar : bars) {
            for (int t = 0; t < bar->count(); ++t) {
                bar->setCurrentIndex(t);
                QCoreApplication::processEvents();
                QCOMPARE(w->size(), size);
                QCOMPARE(w->sizeHint().boundedTo(size), w->sizeHint());
            }
        }
        // Nor does a longer value chosen in a list widen it (the EME window
        // once grew with 144 MHz).
        for (QComboBox* list : w->findChildren<QComboBox*>()) {
            for (int i = 0; i < list->count(); ++i) {
                list->setCurrentIndex(i);
                QCoreApplication::processEvents();
                QVERIFY2(w->size() == size, qPrintable(list->objectName()));
            }
        }
    }

    // Every column of every grid and list is as wide as its widest text,
    // header included, measured with the widget's own font.
    void gridsShowTheirTexts_data() { addWindowRows(); }
    void gridsShowTheirTexts() {
        QFETCH(int, index);
        QWidget* w = open(kWindows[index]);
        for (QTabBar* bar : w->findChildren<QTabBar*>()) bar->setCurrentIndex(bar->count() - 1);
        QCoreApplication::processEvents();
        for (QTableWidget* grid : w->findChildren<QTableWidget*>()) {
            const QFontMetrics cells(grid->font()), heads(grid->horizontalHeader()->font());
            // What the style draws round a header's text and a cell's text.
            const int headMargin =
                2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid);
            const int cellMargin =
                2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
            for (int c = 0; c < grid->columnCount(); ++c) {
                int need = 0;
                if (const QTableWidgetItem* h = grid->horizontalHeaderItem(c))
                    need = needed(heads, h->text(), headMargin);
                for (int r = 0; r < grid->rowCount(); ++r) {
                    if (const QTableWidgetItem* item = grid->item(r, c))
                        need = std::max(need, needed(cells, item->text(), cellMargin));
                }
                QVERIFY2(grid->columnWidth(c) >= need,
                         qPrintable(QStringLiteral("%1 column %2: %3 < %4")
                                        .arg(grid->objectName())
                                        .arg(c)
                                        .arg(grid->columnWidth(c))
                                        .arg(need)));
            }
            // The window shows every column.
            QVERIFY2(grid->horizontalHeader()->length() <= grid->viewport()->width(),
                     qPrintable(grid->objectName()));
        }
        for (QListWidget* list : w->findChildren<QListWidget*>()) {
            const QFontMetrics fm(list->font());
            for (int r = 0; r < list->count(); ++r) {
                QVERIFY2(needed(fm, list->item(r)->text(), 4) <= list->viewport()->width(),
                         qPrintable(list->item(r)->text()));
            }
        }
        // A drop-down shows the whole of its longest item, arrow beside it.
        for (QComboBox* box : w->findChildren<QComboBox*>()) {
            if (!box->isVisible()) continue;
            int widest = 0;
            for (int i = 0; i < box->count(); ++i)
                widest = std::max(widest, needed(box->fontMetrics(), box->itemText(i), 0));
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            const QRect text = box->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                            QStyle::SC_ComboBoxEditField, box);
            QVERIFY2(text.width() >= widest, qPrintable(QStringLiteral("%1: %2 < %3")
                                                            .arg(box->objectName())
                                                            .arg(text.width())
                                                            .arg(widest)));
        }
    }

    // Every editor hands out on "O K" the record it was given when nothing
    // was edited: every control stores what it showed, and flags another
    // hand set to a value other than 0 and 1 stay as they were.
    void okWithoutEditsHandsBackTheRecord_data() {
        QTest::addColumn<int>("index");
        for (int k = 0; k < int(std::size(kWindows)); ++k)
            if (kWindows[k].editor) QTest::newRow(kWindows[k].name) << k;
    }
    void okWithoutEditsHandsBackTheRecord() {
        QFETCH(int, index);
        st = AppState();
        st.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        QVERIFY(bool(
            st.DataRead(qEnvironmentVariable("HARUNIRE_TESTDATA") + QStringLiteral("/full.md4"))));
        StationRecord& r = st.record;
        for (Flag* f :
             {&r.ShinseiDayPrint, &r.ShinseiDenpaShobun, &r.JikoHenkou3, &r.bands[3].JikoMode[0],
              &r.JikoIdouNo, &r.designPages[0].SekkeiKeitozu, &r.NinStiker, &r.tss[0].TssHosho,
              &r.spurious[0].SprFuzoku, &r.devices[0].TssFuzokuAddChg, &r.BogoHyoshiFlags[0],
              &r.diagrams[0].KeitozuMic, &r.EmeBand[1]})
            *f = 2;
        const StationRecord given = r;
        window = kWindows[index].open(st, pv);
        window->show();
        auto* editor = qobject_cast<RecordEditor*>(window.data());
        QVERIFY(editor);
        buttonCaptioned(editor, QStringLiteral("O K"))->click();
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QVERIFY(editor->edited() == given);
        QVERIFY(st.record == given);  // the editor itself changes nothing
        QCOMPARE(st.DataChanged, 0);
    }

    // On request (HARUNIRE_SHOTS names a folder) a picture of every window
    // on every tab, with a full station loaded: to compare a window before
    // and after a change.
    void picturesOnRequest_data() { addWindowRows(); }
    void picturesOnRequest() {
        QFETCH(int, index);
        if (!qEnvironmentVariableIsSet("HARUNIRE_SHOTS")) QSKIP("HARUNIRE_SHOTS is not set");
        const QDir shots(qEnvironmentVariable("HARUNIRE_SHOTS"));
        QWidget* w = open(kWindows[index],
                          qEnvironmentVariable("HARUNIRE_TESTDATA") + QStringLiteral("/full.md4"));
        const QList<QTabBar*> bars = w->findChildren<QTabBar*>();
        const int tabs = bars.isEmpty() ? 1 : bars.first()->count();
        for (int t = 0; t < tabs; ++t) {
            if (!bars.isEmpty()) bars.first()->setCurrentIndex(t);
            QCoreApplication::processEvents();
            const QString name = QStringLiteral("%1-%2.png").arg(kWindows[index].name).arg(t);
            QVERIFY(w->grab().save(shots.filePath(name)));
        }
    }
};

QTEST_MAIN(TestWindows)
#include "test_windows.moc"
