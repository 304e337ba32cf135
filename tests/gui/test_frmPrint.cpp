// The print dialog: categories, flags, selection and the way into the preview.
#include "documents/Catalog.h"
#include "documents/DocumentCheck.h"
#include "gui/FindControl.h"
#include "gui/ScriptedPrompts.h"
#include "print-ui/CurrentPrinter.h"
#include "print-ui/frmPrint.h"
#include "print-ui/frmView.h"
#include "print/PageSurface.h"
#include "print/PrintValues.h"
#include "station-data/AppState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

using namespace harunire;

// The state, print values and printer are members so that a preview opened by printing can keep
// using them after the test body returns. init resets the state and values before each slot,
// cleanup closes any preview, and printer_ is never reset.
class TestFrmPrint : public QObject {
    Q_OBJECT
    ScriptedPrompts prompts_;
    // Aliases the message list that prompts_ records. prompts_ must stay declared above this
    // member, because members are initialised in declaration order.
    QStringList& messages_ = prompts_.messages;
    // The preview keeps the state it was opened with: it outlives each test body.
    AppState st_;
    // Carries the selection, categories, flags and current document from the dialog to the
    // preview, and from one dialog to the next.
    PrintValues pv_;
    CurrentPrinter printer_;

    // A document's check box is named Check1(n), with n the document number from 0 to
    // kDocumentCount-1.
    static QCheckBox* box(QWidget& w, int n) {
        return w.findChild<QCheckBox*>(QStringLiteral("Check1(%1)").arg(n));
    }
    // Any posted deferred deletes are flushed at once. A preview deleted on close is therefore
    // gone before the next slot runs, and frmView::openWindow returns null there.
    static void closePreview() {
        if (frmView* v = frmView::openWindow()) {
            v->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private slots:
    void init() {
        messages_.clear();
        st_ = AppState();
        pv_ = PrintValues();
    }
    void cleanup() { closePreview(); }

    void categoriesOfferTheirItemsAndAcceptTypedText() {
        AppState& st = st_;
        frmPrint dlg(st, pv_, printer_);
        auto* c2 = dlg.findChild<QComboBox*>(QStringLiteral("Combo2"));
        auto* c3 = dlg.findChild<QComboBox*>(QStringLiteral("Combo3"));
        QVERIFY(c2 && c3);
        // Combo2 holds ten entries with an empty first one; Combo3 holds four. Both are editable,
        // so a typed text is accepted as well as a listed one.
        QCOMPARE(c2->count(), 10);
        QCOMPARE(c2->itemText(0), QString());
        QCOMPARE(c2->itemText(1), QStringLiteral("アマチュア局 開局申請書在中"));
        QCOMPARE(c2->itemText(9), QStringLiteral("アマチュア局 スプリアス確認保証願書在中"));
        QCOMPARE(c3->count(), 4);
        QCOMPARE(c3->itemText(2), QStringLiteral("アマチュア局 免許事項証明書在中"));
        QCOMPARE(c3->itemText(3), QStringLiteral("通知書在中"));
        QVERIFY(c2->isEditable() && c3->isEditable());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("印刷の設定"));
    }

    void captionsAreColouredByPaperAndLaidOutInThreeColumns() {
        AppState& st = st_;
        frmPrint dlg(st, pv_, printer_);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Samples the caption colour at the edges of the paper groups. Document 0 is black, 21 and
        // 44 are navy, and 45 is purple, so the colour changes between 20 and 21 and between 44
        // and 45.
        const auto colour = [&](int n) {
            return box(dlg, n)->palette().color(QPalette::WindowText);
        };
        QCOMPARE(colour(0), QColor(0, 0, 0));
        QCOMPARE(colour(21), QColor(0, 0, 0x80));
        QCOMPARE(colour(44), QColor(0, 0, 0x80));
        QCOMPARE(colour(45), QColor(0x80, 0, 0x80));
        QCOMPARE(box(dlg, 36)->text(), QStringLiteral("EME計算書  50メガ"));
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("長型３号 横置"));
        // Positions in dialog coordinates. Boxes 17 and 33 stand further right than 16 and 32 and
        // level with 0, so the three columns begin at 0, 17 and 33.
        const auto pos = [&](int n) { return box(dlg, n)->mapTo(&dlg, QPoint(0, 0)); };
        QVERIFY(pos(17).x() > pos(16).x());
        QVERIFY(pos(33).x() > pos(32).x());
        QCOMPARE(pos(17).y(), pos(0).y());
        // Gaps after 20 and after 44.
        QVERIFY(pos(21).y() - pos(20).y() > pos(20).y() - pos(19).y() + 5);
        QVERIFY(pos(45).y() - pos(44).y() > pos(44).y() - pos(43).y() + 5);
        // The protection drawing (49) right below the protection sheets, one
        // line each, before the EME papers; A4 landscape like them.
        QCOMPARE(box(dlg, 49)->text(), QStringLiteral("電波の強度の説明図"));
        QCOMPARE(colour(49), QColor(0, 0, 0x80));
        // line is the ordinary spacing in the third column. Box 49 sits one line below 34 and one
        // line above 35, so that column runs 33, 34, 49, 35, 36.
        const int line = pos(34).y() - pos(33).y();
        QVERIFY(line > 5);
        QCOMPARE(pos(49).x(), pos(34).x());
        QCOMPARE(pos(49).y() - pos(34).y(), line);
        QCOMPARE(pos(35).y() - pos(49).y(), line);
        QCOMPARE(pos(36).y() - pos(35).y(), line);
        QCOMPARE(pos(33).y(), pos(0).y());
    }

    void checkListsTheTickedDocumentsAndOpensTheEditorOnItsTab() {
        installFontSubstitutions();  // as the program does: the forms measure in their faces
        st_.DataClear();
        st_.ApplicationDate = QDate(2023, 9, 24);  // before the dated changes
        st_.record.ShinseiZip = "184-0004";
        st_.record.ShinseiAdress = "東京都小金井市本町一丁目2番3号";
        st_.record.ShinseiTel = "042-000-0000";
        st_.record.ShinseiDayPrint = 1;
        frmPrint dlg(st_, pv_, printer_);
        std::vector<std::pair<int, int>> opened;
        // The hook records each opening, then fills in the name that was missing. The re-check
        // triggered by the double click then finds nothing.
        dlg.openEditor = [&](int editor, int tab) {
            opened.emplace_back(editor, tab);
            st_.record.ShinseiName = "山田　太郎";  // entered in the editor
        };
        dlg.show();
        // Checking with nothing ticked gives the same message that printing with nothing ticked
        // gives.
        click(dlg, "CommandCheck");
        QCOMPARE(messages_, QStringList{QStringLiteral("印刷書類を選択して下さい")});

        box(dlg, 0)->setChecked(true);
        click(dlg, "CommandCheck");
        auto* list = dlg.findChild<QTreeWidget*>(QStringLiteral("CheckList"));
        QVERIFY(list && list->isVisible());
        // Column 0 holds the document number, 2 the field, 3 the finding and 4 where it is mended.
        QCOMPARE(list->topLevelItemCount(), 1);
        QTreeWidgetItem* item = list->topLevelItem(0);
        QCOMPARE(item->text(0), QStringLiteral("0"));
        QCOMPARE(item->text(2), QStringLiteral("氏名"));
        QCOMPARE(item->text(4), QStringLiteral("無線局申請書 ／ 申請者、免許"));
        // Screenshots are written only when HARUNIRE_SHOTS names a directory.
        if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS")) {
            list->window()->grab().save(qEnvironmentVariable("HARUNIRE_SHOTS") + "/check.png");
            dlg.grab().save(qEnvironmentVariable("HARUNIRE_SHOTS") + "/print.png");
        }

        // The signal is emitted directly rather than from a synthesised mouse event; it must open
        // editor 0 on tab 0.
        emit list->itemDoubleClicked(item, 0);
        QCOMPARE(opened, (std::vector<std::pair<int, int>>{{0, 0}}));
        // Checked again after the editor: the name is there now.
        QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("問題は見つかりませんでした。"));
    }

    // Each finding opens where it is mended: the design editor on the
    // transmitter concerned; what the main window or nothing in the program
    // mends is said instead.
    void checkOpensWhereEachFindingIsMended() {
        installFontSubstitutions();
        st_.DataClear();
        QVERIFY(
            st_.DataRead(qEnvironmentVariable("HARUNIRE_DATA") + QStringLiteral("/sample.md4")));
        st_.ApplicationDate = QDate();  // no valid date on the main window
        // Clearing the transmitters from index 6 on, the seventh onward, produces the transmitter
        // finding. Clearing the JARD address below produces the address finding.
        for (int t = 6; t < kTransmitters; ++t) st_.record.tx[t] = TxDesign();
        st_.dest.JARDAdd.clear();
        frmPrint dlg(st_, pv_, printer_);
        std::vector<std::pair<int, int>> opened;
        dlg.openEditor = [&](int editor, int place) { opened.emplace_back(editor, place); };
        dlg.show();
        // The doc constants are document numbers, used here as check-box indexes.
        for (int n : {doc::HaiShi, doc::SekkeiSho3, doc::FutoJard}) box(dlg, n)->setChecked(true);
        click(dlg, "CommandCheck");
        auto* list = dlg.findChild<QTreeWidget*>(QStringLiteral("CheckList"));
        // Returns the first row whose field column matches, or null. QVERIFY2 then names the
        // missing field.
        const auto row = [list](const QString& field) -> QTreeWidgetItem* {
            for (int k = 0; k < list->topLevelItemCount(); ++k)
                if (list->topLevelItem(k)->text(2) == field) return list->topLevelItem(k);
            return nullptr;
        };
        // Each case gives the field, where it is said to be mended, what the editor hook receives
        // and what messages appear. {2, 6} is editor 2 at place 6, the index of the first cleared
        // transmitter.
        const struct {
            const char* field;
            const char* where;
            std::vector<std::pair<int, int>> opened;
            QStringList said;
        } cases[] = {
            {"第7～第9送信機", "工事設計書 ／ 第７データ", {{2, 6}}, {}},
            {"申請年月日",
             "メイン画面（申請年月日）",
             {},
             {"申請年月日はメイン画面で直します。印刷の設定を閉じてから直してください。"}},
            {"あて先（JARD）",
             "（プログラムでは直せません）",
             {},
             {"「あて先（JARD）」はこのプログラムの画面では直せません。"}},
        };
        // Both records are cleared for each case, so each comparison sees only that case's double
        // click.
        for (const auto& c : cases) {
            opened.clear();
            messages_.clear();
            QTreeWidgetItem* item = row(QString::fromUtf8(c.field));
            QVERIFY2(item, c.field);
            QCOMPARE(item->text(4), QString::fromUtf8(c.where));
            emit list->itemDoubleClicked(item, 0);
            QCOMPARE(opened, c.opened);
            QCOMPARE(messages_, c.said);
        }
    }

    // On the day paper licences have ended: a finding mended in this dialog
    // itself opens nothing, a note is listed but is no fault.
    void checkJudgesByTheApplicationDateAndListsNotes() {
        installFontSubstitutions();
        st_.DataClear();
        QVERIFY(
            st_.DataRead(qEnvironmentVariable("HARUNIRE_DATA") + QStringLiteral("/sample.md4")));
        st_.ApplicationDate = QDate(2026, 12, 13);
        frmPrint dlg(st_, pv_, printer_);
        int opened = 0;
        dlg.openEditor = [&](int, int) { ++opened; };
        dlg.show();
        // Ticks documents 2 and 48 and sets the reply category to the licence text, which is
        // outdated on this date.
        box(dlg, 2)->setChecked(true);
        box(dlg, 48)->setChecked(true);
        dlg.findChild<QComboBox*>(QStringLiteral("Combo3"))
            ->setCurrentText(QStringLiteral("アマチュア局 免許状在中"));
        click(dlg, "CommandCheck");
        auto* list = dlg.findChild<QTreeWidget*>(QStringLiteral("CheckList"));
        QStringList rows;
        for (int k = 0; k < list->topLevelItemCount(); ++k) {
            const QTreeWidgetItem* it = list->topLevelItem(k);
            rows << it->text(0) + u'|' + it->text(2) + u'|' + it->text(4);
        }
        // Only document 48 yields rows: a category finding, then a stamp note, both mended in this
        // dialog. The rows are joined with '|' so that number, field and place are compared at
        // once.
        QCOMPARE(rows, QStringList({"48|在中(返信)|印刷の設定", "48|切手|印刷の設定"}));
        QTreeWidgetItem* note = list->topLevelItem(1);
        QVERIFY(note->text(3).startsWith(QStringLiteral("（参考）返信用封筒には110円")));
        // A note's text is navy in the finding column.
        QCOMPARE(note->foreground(3).color(), QColor(0, 0, 0x80));
        // The chosen line whole, below the list.
        list->setCurrentItem(note);
        QCOMPARE(list->window()->findChild<QLabel*>(QStringLiteral("LabelDetail"))->text(),
                 note->text(3));
        // A finding mended in this dialog opens no editor when double-clicked.
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        QCOMPARE(opened, 0);
        if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS")) {
            QVERIFY(QTest::qWaitForWindowExposed(list->window()));
            QCoreApplication::processEvents();
            list->window()->grab().save(qEnvironmentVariable("HARUNIRE_SHOTS") +
                                        "/check-dated.png");
        }

        // The category of the day: the finding goes, the note stays, no fault is left.
        dlg.findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(2);
        click(dlg, "CommandCheck");
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("切手"));
        QCOMPARE(list->topLevelItem(1)->text(3), QStringLiteral("問題は見つかりませんでした。"));
    }

    // The reply envelope offers what comes back on the application date,
    // until the user chooses another text.
    void replyCategoryDefaultsToTheDaysDocument() {
        st_.DataClear();
        auto combo3 = [](frmPrint& d) { return d.findChild<QComboBox*>(QStringLiteral("Combo3")); };
        const struct {
            QDate date;
            const char* shown;
        } days[] = {{QDate(2025, 9, 30), "アマチュア局 免許状在中"},
                    {QDate(2025, 10, 1), "アマチュア局 免許事項証明書在中"}};
        // A fresh dialog shows the default for its date: the licence text on the earlier date, the
        // certificate text on the later one.
        for (const auto& d : days) {
            st_.ApplicationDate = d.date;
            frmPrint dlg(st_, pv_, printer_);
            QCOMPARE(combo3(dlg)->currentText(), QString::fromUtf8(d.shown));
        }
        {
            // Printed with the day's text: a later date brings the later default.
            frmPrint dlg(st_, pv_, printer_);
            box(dlg, 48)->setChecked(true);
            // Printing stores the shown text in replyCategory. It matches the date's default, so
            // it still counts as the default, and the earlier date brings the licence text back.
            click(dlg, "Command2");
            closePreview();
            QCOMPARE(pv_.replyCategory, QStringLiteral("アマチュア局 免許事項証明書在中"));
            st_.ApplicationDate = QDate(2025, 9, 30);
            frmPrint again(st_, pv_, printer_);
            QCOMPARE(combo3(again)->currentText(), QStringLiteral("アマチュア局 免許状在中"));
        }
        // A text the user chose stays, whatever the date.
        frmPrint dlg(st_, pv_, printer_);
        // This text is not the default for any date, so it is kept on any later date.
        combo3(dlg)->setCurrentText(QStringLiteral("通知書在中"));
        box(dlg, 48)->setChecked(true);
        click(dlg, "Command2");
        closePreview();
        st_.ApplicationDate = QDate(2026, 12, 13);
        frmPrint again(st_, pv_, printer_);
        QCOMPARE(combo3(again)->currentText(), QStringLiteral("通知書在中"));
    }

    void nothingTickedAsksForADocumentAndStaysOpen() {
        AppState& st = st_;
        frmPrint dlg(st, pv_, printer_);
        dlg.show();
        click(dlg, "Command2");
        QCOMPARE(messages_, QStringList{QStringLiteral("印刷書類を選択して下さい")});
        // With nothing ticked, printing leaves the dialog shown and opens no preview.
        QVERIFY(dlg.isVisible());
        QVERIFY(!frmView::openWindow());
    }

    void printOpensThePreviewAndNextPageWalksTheTickedDocuments() {
        AppState& st = st_;
        frmPrint dlg(st, pv_, printer_);
        dlg.show();
        // Ticked in the order 40, 3, 8; the preview starts at 3, and Next page moves to 8, then
        // 40, in ascending number.
        for (int n : {40, 3, 8}) box(dlg, n)->setChecked(true);
        dlg.findChild<QComboBox*>(QStringLiteral("Combo2"))
            ->setCurrentText(QStringLiteral("書類在中（手書き）"));
        dlg.findChild<QCheckBox*>(QStringLiteral("Check3"))->setChecked(true);
        click(dlg, "Command2");
        QVERIFY(messages_.isEmpty());
        // Printing hides the dialog and copies the typed category and the flags into pv_.
        QVERIFY(!dlg.isVisible());
        QCOMPARE(pv_.dispatchCategory, QStringLiteral("書類在中（手書き）"));
        // Check3 sets registeredMail to 1 while highPower stays 0.
        QCOMPARE(pv_.registeredMail, 1);
        QCOMPARE(pv_.highPower, 0);
        frmView* view = frmView::openWindow();
        QVERIFY(view);
        QCOMPARE(pv_.currentDocument, 3);
        for (int expected : {8, 40}) {
            click(*view, "Command2");
            QCOMPARE(pv_.currentDocument, expected);
        }
        // QPointer turns null once the preview is deleted. Next page on the last document closes
        // it, and flushing the deferred deletes destroys it.
        QPointer<frmView> guard(view);
        click(*view, "Command2");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    void onlyTheReplyEnvelopeClosesOnItsFirstNextPage() {
        AppState& st = st_;
        frmPrint dlg(st, pv_, printer_);
        box(dlg, 48)->setChecked(true);
        click(dlg, "Command2");
        QPointer<frmView> view(frmView::openWindow());
        QVERIFY(view);
        // With only document 48 ticked, the preview opens on it, and the first Next page closes
        // it.
        QCOMPARE(pv_.currentDocument, 48);
        click(*view, "Command2");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(view.isNull());
    }

    void reopeningKeepsTextsAndFlagsButNoTicks() {
        AppState& st = st_;
        {
            frmPrint dlg(st, pv_, printer_);
            box(dlg, 5)->setChecked(true);
            // Printing stores the tick on document 5, category index 1 and Check2.
            dlg.findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(1);
            dlg.findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);
            click(dlg, "Command2");
        }
        closePreview();
        {
            // A cancelled dialog changes none of the stored values.
            frmPrint dlg(st, pv_, printer_);
            dlg.findChild<QComboBox*>(QStringLiteral("Combo3"))
                ->setCurrentText(QStringLiteral("別"));
            click(dlg, "Command3");
        }
        frmPrint dlg(st, pv_, printer_);
        // The printed category text and Check2 come back, while the typed text from the cancelled
        // dialog is gone. Every tick, and selection[5], starts clear.
        QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("Combo3"))->currentText(),
                 QStringLiteral("アマチュア局 免許状在中"));
        QVERIFY(dlg.findChild<QCheckBox*>(QStringLiteral("Check2"))->isChecked());
        QVERIFY(!dlg.findChild<QCheckBox*>(QStringLiteral("Check3"))->isChecked());
        for (int n = 0; n < kDocumentCount; ++n) QVERIFY(!box(dlg, n)->isChecked());
        QCOMPARE(pv_.selection[5], 0);
    }

    // ﾌﾟﾛﾊﾟﾃｨ sets what every job honours, copies and colour, for the printer
    // chosen; a cancel changes nothing; choosing the printer again brings
    // its options back.
    void propertiesSetCopiesAndColourOfTheChosenPrinter() {
        // On CI the spooler's queue exists (scripts/cups-setup.sh): a missing
        // printer there is a fault, elsewhere a machine without printers.
        if (!printer_.installed()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("no printer installed (scripts/cups-setup.sh)");
            QSKIP("no printer installed");
        }
        frmPrint dlg(st_, pv_, printer_);
        // Combo1 opens on the current printer's name.
        const QString name = dlg.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText();
        QCOMPARE(name, printer_.name());
        struct Answer {
            int copies;
            QPrinter::ColorMode color;
            const char* button;
        };
        // The hook fills the properties dialog with the given colour and copies and presses the
        // named button. Any other dialog gets -1.
        const auto answer = [this](Answer a) {
            prompts_.runDialog = [a](QDialog& d) {
                if (d.objectName() != QLatin1String("frmPrinterProperties")) return -1;
                auto* color = d.findChild<QComboBox*>(QStringLiteral("ComboColor"));
                color->setCurrentIndex(color->findData(int(a.color)));
                d.findChild<QSpinBox*>(QStringLiteral("SpinCopies"))->setValue(a.copies);
                click(d, a.button);
                return d.result();
            };
        };
        const auto printerHas = [this](int copies, QPrinter::ColorMode color) {
            return printer_.printer()->copyCount() == copies &&
                   printer_.printer()->colorMode() == color;
        };
        // A fresh printer starts at one copy in colour.
        QVERIFY(printerHas(1, QPrinter::Color));
        // Command1 keeps the answer. Command2, used next, discards 7 copies in colour.
        answer({3, QPrinter::GrayScale, "Command1"});
        click(dlg, "Command1");
        QCOMPARE(prompts_.dialogs.last(), QStringLiteral("frmPrinterProperties"));
        QVERIFY(printerHas(3, QPrinter::GrayScale));
        answer({7, QPrinter::Color, "Command2"});
        click(dlg, "Command1");
        QVERIFY(printerHas(3, QPrinter::GrayScale));
        // Selecting the same printer again restores the options set for it, not the defaults.
        QVERIFY(printer_.select(name));
        QVERIFY(printerHas(3, QPrinter::GrayScale));
        // The dialog opens on what was set.
        int shown = 0;
        // A rejecting hook only records the number of copies the spin box opened on.
        prompts_.runDialog = [&shown](QDialog& d) {
            shown = d.findChild<QSpinBox*>(QStringLiteral("SpinCopies"))->value();
            return int(QDialog::Rejected);
        };
        click(dlg, "Command1");
        QCOMPARE(shown, 3);
        // Cleared so that later dialogs get the default handling.
        prompts_.runDialog = nullptr;
    }

    // The edition of the station matters and design sheets is said under
    // the form while one of them is ticked, for the ticked kinds, on the
    // dates from which it is outdated; its room is kept, so that ticking
    // neither narrows the form nor moves a button.
    void theOutdatedEditionIsSaidWhileASheetIsTicked() {
        // The first date comes before the edition is outdated, the second after it, so only the
        // second shows the note.
        const struct {
            QDate date;
            bool said;
        } dates[] = {{QDate(2023, 9, 24), false}, {QDate(2024, 3, 24), true}};
        for (const auto& d : dates) {
            st_.DataClear();  // the rules file
            st_.ApplicationDate = d.date;
            frmPrint dlg(st_, pv_, printer_);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            auto* note = dlg.findChild<QLabel*>(QStringLiteral("LabelYoushiki"));
            auto* print = dlg.findChild<QPushButton*>(QStringLiteral("Command2"));
            auto* form = dlg.findChild<QScrollArea*>(QStringLiteral("scrollForm"));
            QVERIFY(note && print && form);
            // The Print button's position and the form's height are taken before any tick. Every
            // step checks that the note moves the button nowhere and never shrinks the form.
            const QPoint buttons = print->mapTo(&dlg, QPoint(0, 0));
            const int formHeight = form->height();
            // The note shows only on the outdated date and only while ticked is non-empty. ticked
            // lists the kinds the warning names; application 0 never counts.
            const auto says = [&](std::vector<int> ticked, const char* phrase) {
                const QString why = QStringLiteral("%1 %2").arg(d.date.toString(Qt::ISODate),
                                                                QString::fromUtf8(phrase));
                QCoreApplication::processEvents();
                QVERIFY2(note->isVisible() == (d.said && !ticked.empty()), qPrintable(why));
                // The text must equal outdatedEditionWarning for the same state and ticked kinds.
                if (note->isVisible()) QCOMPARE(note->text(), outdatedEditionWarning(st_, ticked));
                QCOMPARE(print->mapTo(&dlg, QPoint(0, 0)), buttons);
                QVERIFY2(form->height() >= formHeight, qPrintable(why));
            };
            says({}, "nothing ticked");
            box(dlg, 0)->setChecked(true);
            says({}, "an application only");
            box(dlg, 8)->setChecked(true);
            says({8}, "the station matters sheet");
            box(dlg, 11)->setChecked(true);
            says({8, 11}, "and a design sheet");
            if (d.said)
                QVERIFY(note->text().contains(QStringLiteral("この事項書と工事設計書は")) &&
                        note->text().contains(QStringLiteral("「15」の欄です")));
            box(dlg, 8)->setChecked(false);
            says({11}, "the design sheet only");
            box(dlg, 11)->setChecked(false);
            says({}, "neither");
        }
    }

    // TSS no longer takes amateur requests: its three forms say so, no other.
    void theTssFormsTellThatOnlyJardTakesTheRequests() {
        st_.DataClear();  // the date comes from the rules file
        frmPrint dlg(st_, pv_, printer_);
        for (int n = 0; n < kDocumentCount; ++n) {
            const QString tip = box(dlg, n)->toolTip();
            // Only documents 25, 26 and 47 carry a tooltip, naming the day and that JARD alone
            // takes the requests; every other box has an empty tooltip.
            if (n == 25 || n == 26 || n == 47) {
                QVERIFY2(tip.contains(QStringLiteral("2024年3月31日")) &&
                             tip.contains(QStringLiteral("JARDだけ")),
                         qPrintable(tip));
            } else {
                QVERIFY2(tip.isEmpty(), qPrintable(QString::number(n)));
            }
        }
    }
};

QTEST_MAIN(TestFrmPrint)
#include "test_frmPrint.moc"
