// 電子申請の準備: the online form's values in its order, copied exactly as
// they are pasted, and the attachments written into a chosen folder.
#include "documents/OnlineApplication.h"
#include "gui/FindControl.h"
#include "gui/ScriptedPrompts.h"
#include "print/PageSurface.h"
#include "shell/frmDenshiShinsei.h"
#include "station-data/AppState.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace harunire;

// Fixture for frmDenshiShinsei. Each slot loads the full test station into st_, and prompts_
// records messages and file dialogs and supplies the queued folder answers.
class TestFrmDenshiShinsei : public QObject {
    Q_OBJECT
    ScriptedPrompts prompts_;
    AppState st_;

    // Builds a fresh state, clears it and reads full.md4 from HARUNIRE_TESTDATA. The fixed
    // ApplicationDate keeps any date-dependent value stable.
    void loadFull() {
        st_ = AppState();
        st_.dataDir = qEnvironmentVariable("HARUNIRE_DATA");
        st_.DataClear();
        QVERIFY(
            st_.DataRead(qEnvironmentVariable("HARUNIRE_TESTDATA") + QStringLiteral("/full.md4")));
        st_.ApplicationDate = QDate(2026, 12, 13);
    }
    // Returns the index of the first top-level row whose column 1 label matches, or -1 when no row
    // does.
    static int rowOf(const QTreeWidget* list, const QString& label) {
        for (int k = 0; k < list->topLevelItemCount(); ++k)
            if (list->topLevelItem(k)->text(1) == label) return k;
        return -1;
    }

private slots:
    // Clears the messages, the queued file answers and the recorded dialogs before each slot.
    void init() {
        prompts_.messages.clear();
        prompts_.files.clear();
        prompts_.fileDialogs.clear();
    }

    void listsTheValuesInTheFormsOrderAndCopiesThem() {
        loadFull();
        frmDenshiShinsei dlg(st_);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("電子申請の準備"));
        auto* list = findControl<QTreeWidget>(dlg, QStringLiteral("ItemList"));
        const std::vector<OnlineItem> items = onlineApplicationItems(st_);
        // The list has one row per item of onlineApplicationItems, in the same order. Column 1
        // holds the label and column 3 the value.
        QCOMPARE(list->topLevelItemCount(), int(items.size()));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("社団の名称"));
        QCOMPARE(list->topLevelItem(0)->text(3),
                 QStringLiteral("北アルプス白馬山麓アマチュア無線クラブ"));

        // The copy button of the call sign: half-width capitals.
        const int call = rowOf(list, QStringLiteral("呼出符号"));
        // The row is found and is not the first; its copy button is named CommandCopy(row).
        QVERIFY(call > 0);
        // Clearing the clipboard first means the comparison cannot pass on text left over from
        // earlier.
        QApplication::clipboard()->clear();
        QTest::mouseClick(
            findControl<QPushButton>(dlg, QStringLiteral("CommandCopy(%1)").arg(call)),
            Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("JA0YHK"));
        QCOMPARE(findControl<QLabel>(dlg, QStringLiteral("LabelStatus"))->text(),
                 QStringLiteral("「呼出符号」をコピーしました。"));

        // Ctrl+C on the selected row: the address, full-width.
        const int address = rowOf(list, QStringLiteral("住所"));
        // Ctrl+C on the current row copies that row's value exactly, with full-width characters
        // and spaces kept.
        list->setCurrentItem(list->topLevelItem(address));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(
            QApplication::clipboard()->text(),
            QStringLiteral(
                "長野県北安曇郡白馬村大字北城字八方口　３０２０番地の５　白馬八方通り商店会館２階"));

        // Nothing to copy where the program has no value.
        const int code = rowOf(list, QStringLiteral("都道府県－市区町村コード"));
        // A row without a value gets no copy button at all.
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("CommandCopy(%1)").arg(code)));
        if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS"))
            dlg.grab().save(qEnvironmentVariable("HARUNIRE_SHOTS") + "/denshi.png");
    }

    void attachmentsAreWrittenIntoTheChosenFolder() {
        loadFull();
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("添付"));
        frmDenshiShinsei dlg(st_);
        // The queued answer is a subfolder that does not exist yet; after the click it holds the
        // files.
        prompts_.files.push_back(folder);
        QTest::mouseClick(findControl<QPushButton>(dlg, QStringLiteral("CommandAttachments")),
                          Qt::LeftButton);
        // The attachment button opens a folder dialog, recorded with the prefix "folder|".
        QVERIFY(prompts_.fileDialogs.first().startsWith(QStringLiteral("folder|")));
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        // One file is written for each entry of attachmentsFor.
        QCOMPARE(files.size(), int(attachmentsFor(st_).size()));
        QVERIFY(files.contains(QStringLiteral("JA0YHK_送信機系統図_第1送信機.pdf")));
        // A single message reports the result, and it contains the file name of the 電波防護指針計算書 PDF.
        QCOMPARE(prompts_.messages.size(), 1);
        QVERIFY(prompts_.messages[0].contains(QStringLiteral("JA0YHK_電波防護指針計算書.pdf")));

        // Cancelled: nothing asked further, nothing written.
        prompts_.messages.clear();
        // No answer is queued this time, so the folder dialog counts as cancelled and no message
        // follows.
        QTest::mouseClick(findControl<QPushButton>(dlg, QStringLiteral("CommandAttachments")),
                          Qt::LeftButton);
        QCOMPARE(prompts_.messages, QStringList());

        // An empty station has nothing to attach: said, no folder asked for.
        AppState empty;
        // A cleared station has no attachments. The dialog says so and never asks for a folder.
        empty.DataClear();
        frmDenshiShinsei none(empty);
        prompts_.fileDialogs.clear();
        QTest::mouseClick(findControl<QPushButton>(none, QStringLiteral("CommandAttachments")),
                          Qt::LeftButton);
        QVERIFY(prompts_.fileDialogs.isEmpty());
        QCOMPARE(prompts_.messages.size(), 1);
        QVERIFY(prompts_.messages[0].startsWith(
            QStringLiteral("添付ファイルにするデータがありません。")));
    }
};

// main is written out so that the font substitutions are installed after QApplication exists and
// before any slot runs.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutions();
    TestFrmDenshiShinsei t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_frmDenshiShinsei.moc"
