// The main window's file flows, driven headlessly with the dialogs replaced.
#include "core/TestFiles.h"
#include "gui/ScriptedPrompts.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "shell/frmOptions.h"
#include "station-data/AppState.h"
#include "station-data/Cp932.h"
#include "station-data/DataFile.h"
#include "station-data/EraDate.h"
#include "station-data/FileNames.h"
#include "station-data/Settings.h"
#include "widgets/DateField.h"
#include "widgets/UpDown.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <memory>

using namespace harunire;
using Button = QMessageBox::StandardButton;

// Registers the standard-button enum as a meta-type so the data tables below can use it as a
// column type with QTest::addColumn<Button> and read it back with QFETCH.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// A main window in a program folder of its own, with every platform dialog
// answered from a script and recorded.
struct Harness {
    // The temporary folder is declared first, so it is destroyed last. Members are destroyed in
    // reverse order, so the window, the prompts and the state are gone before the folder they
    // point into is removed.
    QTemporaryDir dir;
    // This is the state the window is built on. Tests set its fields (record, MenkyoData,
    // DataChanged) directly to arrange a case, and read them back to check the outcome.
    AppState state;
    // Tests push one answer for each question they expect, in the order the questions come, and
    // one path for each file dialog. What the window asked or ran is then read from the lists
    // referenced below.
    ScriptedPrompts prompts;
    // The window is held by pointer so that it is made in the constructor body, after the data
    // folder is set and the shipped tables are copied in.
    std::unique_ptr<frmMain> w;
    // These references name the prompts' own lists. They are bound after prompts in declaration
    // order, so they never refer to an unbuilt object. Tests clear them between steps to look at
    // one step at a time.
    QStringList& messages = prompts.titled;  // "title|text"
    // Answers are taken front first. An import on a changed document expects two questions (save,
    // then read the old version), so the tests push Yes or No for the first and then the second.
    std::deque<Button>& answers = prompts.answers;
    // When no path is left, the file dialog counts as cancelled, as the cancelled Save As and Open
    // calls rely on.
    std::deque<QString>& chosenFiles = prompts.files;
    QStringList& fileDialogs = prompts.fileDialogs;  // "open|dir|filter" / "save|dir|filter"
    // Each entry is the object name of a modal window that was run, so a button that opens its
    // editor once adds exactly one name.
    QStringList& dialogs = prompts.dialogs;          // object names of the modal windows run
    // These are the URLs handed to the desktop. The help test expects none, since help must stay
    // inside the program.
    QList<QUrl>& urls = prompts.urls;

    Harness() {
        // The data folder is set before the window exists, so settings, tables and help are all
        // looked for under this temporary folder.
        state.dataDir = dir.path();
        // The shipped tables (destinations, calculator references) as beside the program.
        const QDir shipped(qEnvironmentVariable("HARUNIRE_DATA"));
        // Only the .dat files are copied. A test that needs a table to be missing removes its copy
        // before startUp, as the destinations and rules cases do.
        for (const QString& f : shipped.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
            QFile::copy(shipped.filePath(f), path(f));
        }
        w = std::make_unique<frmMain>(state);
    }

    // A name with a slash, such as "sub/a.md4", gives a path inside a subfolder, and that
    // subfolder must be created first.
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // The path the path field names: its text is the file's name, its
    // tooltip the full path.
    QString status() const {
        // For example, text "局.md4" with tooltip ".../局.md4" returns the tooltip. Text "局.md4"
        // with a tooltip naming another file returns "!局.md4", which equals no path, so the
        // comparison fails. Both empty give an empty string, which is the value expected while no
        // file is open.
        const auto* field = w->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel1"));
        const QString path = field->toolTip();
        if (field->text() != QFileInfo(path).fileName()) return QStringLiteral("!") + field->text();
        return path;
    }
    void writeSettings(const QString& menkyoData, double left = 0, double top = 0) {
        // Left and top are in twips; for example 1500 and 750 put the window at pixel (100, 50). A
        // failing QVERIFY here only returns from this helper, and the test records the failure and
        // goes on.
        Settings s;
        s.MenkyoData = menkyoData;
        s.MainLeft = left;
        s.MainTop = top;
        QVERIFY(SettingsWrite(path(QString::fromLatin1(kSettingsFile)), s));
    }
    // A document on disk holding the given call sign.
    QString writeDocument(const QString& name, const QString& callSign) {
        // A cleared record with only the call sign set is saved the way the program saves. A
        // failed write only warns and the path is still returned, so the test fails later, where
        // the file is read.
        StationRecord rec;
        rec.clear();
        rec.ShinseiCallSign = callSign;
        const QString p = path(name);
        if (!DataSave(p, rec)) qWarning("could not write %s", qPrintable(p));
        return p;
    }
    bool askedToSave() const {
        // Only the end of the text is matched, because the title of this question differs by
        // context: the exit question has its own title, while open, close and import use the
        // program's.
        for (const QString& m : messages) {
            if (m.endsWith(QStringLiteral("|書類データを保存しますか？"))) return true;
        }
        return false;
    }
};

// Root may write anything: as root a save is made as user nobody
// (effective ids), otherwise as the user running the tests.
struct AsOrdinaryUser {
    // The group is changed before the user. Once the effective user id is no longer 0, the process
    // may no longer change its effective group. A run that is not root returns at once, since
    // permission bits already apply to it.
    AsOrdinaryUser() {
        if (geteuid() != 0) return;
        QVERIFY(setegid(65534) == 0 && seteuid(65534) == 0);
    }
    ~AsOrdinaryUser() {
        // The effective user id is set back to 0 first, to regain the privilege setegid needs.
        // This works because the real user id stayed 0. A run that is not root has getuid() != 0
        // and skips this.
        if (getuid() == 0) QVERIFY(seteuid(0) == 0 && setegid(0) == 0);
    }
};

QString readAll(const QString& path) {
    // The text is decoded from CP932, the encoding the program writes documents and settings in. A
    // file that cannot be opened reads as an empty string, so startsWith and contains checks on it
    // fail plainly.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? cp932::decode(f.readAll()) : QString();
}

}  // namespace

// QtTest runs these private slots one after another in the order they are declared, all in one
// process. A slot named X_data fills the table that slot X then runs once per row.
class TestFrmMain : public QObject {
    Q_OBJECT
private slots:
    void windowHasItsControlsAndMenus();
    void captionNamesTheFileTheCallSignAndChanges();
    void enterPressesTheFocusedButton();
    void fileKeys_data();
    void fileKeys();
    void startUpLoadsTheLastDocument();
    void startUpWithMissingFiles();
    void aBadRulesFileIsNamedOnce();
    void saveAsAddsTheExtension_data();
    void saveAsAddsTheExtension();
    void saveAsProposesTheDocumentFolderAndTheCallSign_data();
    void saveAsProposesTheDocumentFolderAndTheCallSign();
    void exitQuestion_data();
    void exitQuestion();
    void exitKeepsRunningWhenTheSaveDoesNotHappen();
    void replacingTheDocumentAsksFirst_data();
    void replacingTheDocumentAsksFirst();
    void openRejectsOtherExtensions();
    void importNamesTheNewDocument();
    void importRefusedOrDeclined();
    void unrepresentableCharactersAskBeforeSaving();
    void failedSaveKeepsTheChanges();
    void undecodableLinesAreNamedOnOpen();
    void saveOntoAFifoIsRefused();
    void dateArrowsStepByDays();
    void dateIsTypedOrSteppedByKeys_data();
    void dateIsTypedOrSteppedByKeys();
    void anEmptyWindowSaysWhatToDoFirst();
    void aNewRecordSendsItsRequestToJard();
    void buttonsAndMenusOpenTheirWindows();
    void anEditorsOkIsTakenItsCancelIsNot_data();
    void anEditorsOkIsTakenItsCancelIsNot();
    void helpOpensTheShippedPageOrNothing();
    void aFileGivenOrDroppedOpensAfterTheQuestion_data();
    void aFileGivenOrDroppedOpensAfterTheQuestion();
    void recentFilesAreKeptNewestFirst();
    void hostileFilesAreRefusedOnOpen_data();
    void hostileFilesAreRefusedOnOpen();
    void numbersThatDoNotConvertAreNamedOnOpen();
    void aRefusedLastDocumentIsNotSavedOver();
    void savesTheUserMayNotMakeAreRefused_data();
    void savesTheUserMayNotMakeAreRefused();
    void theImportedFileIsNeverWritten();
    // Last: it ends the event loops of this process.
    void aTerminationRequestEndsAtOnceWhateverIsOpen();
    void editorsOpenWithTheirCaptionsOnTheAskedPlace();
    void savingAnImportNeverReplacesAnotherStationUnasked_data();
    void savingAnImportNeverReplacesAnotherStationUnasked();
    void aFileChangedOnDiskIsNotOverwrittenUnasked_data();
    void aFileChangedOnDiskIsNotOverwrittenUnasked();
    void aSettingsFileInAnotherEncodingIsLeftAsItIs();
    void onlyAStationFileOpensAtStartUp();
    void namesTheSettingsCannotHoldComeBackAtTheNextStart_data();
    void namesTheSettingsCannotHoldComeBackAtTheNextStart();
    void shiftJisNamesChosenOrDroppedReachTheirFiles_data();
    void shiftJisNamesChosenOrDroppedReachTheirFiles();
    void aNameTwoFilesLookLikeIsRefused();
};

void TestFrmMain::captionNamesTheFileTheCallSignAndChanges() {
    Harness h;
    // The folder name has full-width brackets and a space. The caption and the path field must
    // show only the file's name, whatever folder it is in.
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("局のデータ（2026年 再免許の準備）")));
    const QString file = h.path(QStringLiteral("局のデータ（2026年 再免許の準備）/移動局.md4"));
    h.state.record.ShinseiCallSign = QStringLiteral("JA1ZZZ");
    h.chosenFiles.push_back(file);
    // With one path queued, Save As writes straight there. The record's call sign then appears in
    // the caption. "[*]" is Qt's placeholder, drawn as "*" only while the window is marked
    // modified.
    QVERIFY(h.w->fileSaveAs());
    QCOMPARE(h.w->windowTitle(), QStringLiteral("移動局.md4 (JA1ZZZ)[*] - ハルニレ"));
    QVERIFY(!h.w->isWindowModified());
    const auto* field = h.w->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel1"));
    QCOMPARE(field->text(), QStringLiteral("移動局.md4"));
    QCOMPARE(field->toolTip(), QDir::toNativeSeparators(file));
    // An editor's O K: the new call sign and the mark.
    h.prompts.runDialog = [](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("Text20"))->setText(QStringLiteral("JA1YYY"));
        d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        return d.result();
    };
    // Editor 0 is the application form. Its O K both puts the new call sign into the caption and
    // marks the window modified, and the save below clears the mark again.
    h.w->openEditor(0);
    QCOMPARE(h.w->windowTitle(), QStringLiteral("移動局.md4 (JA1YYY)[*] - ハルニレ"));
    QVERIFY(h.w->isWindowModified());
    QVERIFY(h.w->fileSave());
    QVERIFY(!h.w->isWindowModified());
    // The save above cleared the change mark, so closing needs no queued answer. The window is
    // then untitled and its path field is empty.
    h.w->fileClose();
    QCOMPARE(h.w->windowTitle(), QStringLiteral("無題[*] - ハルニレ"));
    QCOMPARE(field->text(), QString());
}

// Enter and the keypad's Enter press the button that has the focus.
void TestFrmMain::enterPressesTheFocusedButton() {
    Harness h;
    // Key clicks reach the focused button only in an active window, so the test waits for
    // activation before sending keys.
    h.w->show();
    h.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.w.get()));
    auto* button = h.w->findChild<QPushButton*>(QStringLiteral("Command1(1)"));
    // Both the main Return key and the keypad Enter, which Qt reports with KeypadModifier, are
    // tried. The list is cleared for each key, so each key must open the item editor exactly once,
    // neither zero times nor twice.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                         std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        h.dialogs.clear();
        // Focus is given back to the button before each key, so the second key starts from the
        // same place as the first.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, key, modifiers);
        QCOMPARE(h.dialogs, QStringList{QStringLiteral("frmJikou")});
    }
}

void TestFrmMain::fileKeys_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    // "asked" is matched as the start of the one prompt recorded: "open|" or "save|" for a file
    // dialog, a window name for print. An empty value means the key ends the program.
    QTest::addColumn<QString>("asked");  // the file dialog or window it opens
    QTest::newRow("open") << "mnuFileOpen" << QKeySequence(QStringLiteral("Ctrl+O")) << "open|";
    QTest::newRow("save") << "mnuFileSave" << QKeySequence(QStringLiteral("Ctrl+S")) << "save|";
    QTest::newRow("save as") << "mnuFileSaveAs" << QKeySequence(QStringLiteral("Ctrl+Shift+S"))
                             << "save|";
    QTest::newRow("print") << "mnuFilePrint" << QKeySequence(QStringLiteral("Ctrl+P"))
                           << "frmPrint";
    // A fresh window has nothing changed, so quitting asks nothing and no answer is queued. That
    // the window is hidden afterwards is the sign it ended.
    QTest::newRow("exit") << "mnuFileExit" << QKeySequence(QStringLiteral("Ctrl+Q")) << "";
}

void TestFrmMain::fileKeys() {
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, asked);
    Harness h;
    // The shortcut is checked on the action itself before the key is sent, so a wrong binding and
    // a wrong handler fail as separate checks.
    QCOMPARE(h.w->findChild<QAction*>(action)->shortcut(), keys);
    h.w->show();
    h.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.w.get()));
    // Window shortcuts fire only while their window is active, hence the wait for activation just
    // above.
    QTest::keySequence(h.w.get(), keys);
    if (asked.isEmpty()) {
        QVERIFY(!h.w->isVisible());
    } else {
        // Dialogs and windows are joined so that each key must cause exactly one prompt of either
        // kind. Ctrl+S on an untitled document therefore opens the save dialog, just as Save As
        // does.
        const QStringList seen = h.fileDialogs + h.dialogs;
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().startsWith(asked), qPrintable(seen.first()));
    }
}

void TestFrmMain::windowHasItsControlsAndMenus() {
    Harness h;
    QCOMPARE(h.w->windowTitle(), QStringLiteral("無題[*] - ハルニレ"));
    h.w->show();
    // Equal minimum and maximum sizes are how the window is kept from being resized.
    QCOMPARE(h.w->minimumSize(), h.w->maximumSize());  // not resizable
    const QList<QPair<QString, QString>> controls = {
        {"Label15", "作成書類の申請年月日"},
        {"Command1(0)", "申請書"},
        {"Command1(1)", "事項書"},
        {"Command1(2)", "設計書"},
        {"Command1(3)", "認定書"},
        {"Command1(4)", "防護指針"},
        {"Command1(5)", "系統図"},
        {"Command1(6)", "ＥＭＥ"},
        {"Command5", "印　刷"},
        {"Command6", "電子申請"},
    };
    // Labels and buttons both expose a "text" property, so one loop checks both kinds. QVERIFY2
    // names the object that was not found.
    for (const auto& [name, caption] : controls) {
        QWidget* c = h.w->findChild<QWidget*>(name);
        QVERIFY2(c, qPrintable(name));
        QCOMPARE(c->property("text").toString(), caption);
    }
    const QList<QPair<QString, QString>> menus = {
        {"mnuFileOpen", "ハルニレファイルを開く(&O)..."},
        {"mnuFileOpen2", "旧ハルニレファイルを開く(&H)"},
        {"mnuFileClose", "閉じる(&C)"},
        {"mnuFileSave", "上書き保存(&S)"},
        {"mnuFileSaveAs", "名前を付けて保存(&A)..."},
        {"mnuFilePrint", "印刷(&P)..."},
        {"mnuFileOnline", "電子申請の準備(&D)..."},
        {"mnuFileExit", "終了(&X)"},
        {"mnuEditData(0)", "無線局申請書(&S)"},
        {"mnuEditData(6)", "月面反射通信(&E)"},
        {"mnuToolsOptions", "設定(&O)..."},
        {"mnuHelpContents", "ヘルプ(&H)"},
        {"mnuHelpAbout", "バージョン情報(&A)"},
    };
    for (const auto& [name, caption] : menus) {
        QAction* a = h.w->findChild<QAction*>(name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->text(), caption);
    }
    // Screenshots are taken only when HARUNIRE_SHOTS names a folder. The File menu is popped up at
    // the window's corner and waited on until exposed, so the image shows a drawn menu.
    if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS")) {
        auto* file = h.w->findChild<QMenu*>(QStringLiteral("mnuFile"));
        file->popup(h.w->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        file->grab().save(qEnvironmentVariable("HARUNIRE_SHOTS") + "/main-file-menu.png");
        file->close();
    }
}

void TestFrmMain::startUpLoadsTheLastDocument() {
    Harness h;
    const QString doc = h.writeDocument(QStringLiteral("局.md4"), QStringLiteral("JA1ZZZ"));
    // At 15 twips to the pixel, 1500 and 750 twips give the (100, 50) checked below.
    h.writeSettings(doc, 1500, 750);
    h.w->startUp();
    // No message means the settings, the document and the shipped tables were all found.
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(h.state.record.ShinseiCallSign, QStringLiteral("JA1ZZZ"));
    QCOMPARE(h.state.MenkyoData, doc);
    QCOMPARE(h.status(), doc);
    QCOMPARE(h.state.DataChanged, 0);
    QCOMPARE(h.w->pos(), QPoint(100, 50));  // twips, 15 to the pixel

    // The place goes back into the file at exit.
    h.w->move(200, 100);
    QVERIFY(h.w->close());
    QVERIFY(readAll(h.path(QString::fromLatin1(kSettingsFile)))
                .startsWith(QStringLiteral("MainLeft=3000\r\nMainTop=1500\r\n")));
}

void TestFrmMain::startUpWithMissingFiles() {
    {
        // Each block makes its own harness and folder, so the three cases start from nothing.
        Harness h;  // no settings file: initial settings, no document
        h.w->startUp();
        QCOMPARE(h.messages, QStringList{QStringLiteral("ハルニレ4|haruNire.ini が有りません")});
        QVERIFY(h.state.MenkyoData.isEmpty());
    }
    {
        Harness h;  // no destinations file either
        // The destinations table is one of the copied shipped files. Removing it adds a second
        // message after the missing-settings one, in that order.
        QVERIFY(QFile::remove(h.path(QStringLiteral("ShinSeiSaki.dat"))));
        h.w->startUp();
        QCOMPARE(h.messages,
                 QStringList({QStringLiteral("ハルニレ4|haruNire.ini が有りません"),
                              QStringLiteral("ハルニレ4|申請先データファイルが有りません")}));
    }
    Harness h;  // the last document was deleted
    // This file is never written; the settings name it as the last document.
    const QString gone = h.path(QStringLiteral("消えた.md4"));
    h.writeSettings(gone);
    h.w->startUp();
    // The message names the file it looked for and what to do.
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].startsWith(QStringLiteral("ハルニレ4|免許データが見つかりません\n")));
    QVERIFY(h.messages[0].contains(QDir::toNativeSeparators(gone)));
    QVERIFY(h.messages[0].contains(QStringLiteral("「ハルニレファイルを開く」で開き直して")));
    // The missing document's path stays remembered while the path field stays empty, since nothing
    // was read. That remembered path is what lets the plain save below go straight to it.
    QCOMPARE(h.state.MenkyoData, gone);
    QCOMPARE(h.status(), QString());
    // A plain save then writes to the remembered path without a dialog.
    h.state.record.ShinseiCallSign = QStringLiteral("JH1AAA");
    // No file dialog is recorded: the remembered path is used as it stands, and the file is
    // created there.
    QVERIFY(h.w->fileSave());
    QVERIFY(h.fileDialogs.isEmpty());
    QVERIFY(readAll(gone).contains(QStringLiteral("JH1AAA")));
}

// A rules file that cannot be read is named once, however often the record
// is cleared; the shipped rules are used.
void TestFrmMain::aBadRulesFileIsNamedOnce() {
    Harness h;
    // Without Rules.dat in the program folder the rules stay empty. fileClose clears the record
    // again, and the message must still have appeared only once.
    QVERIFY(QFile::remove(h.path(QStringLiteral("Rules.dat"))));
    h.w->startUp();
    h.w->fileClose();
    QCOMPARE(h.messages.filter(QStringLiteral("Rules.dat がありません！！")).size(), 1);
    QVERIFY(h.state.rules.empty());

    // This second harness has the shipped Rules.dat. The user's folder is set before startUp, so
    // its Rules.dat is the one tried first.
    Harness user;
    QTemporaryDir userDir;
    user.state.userDataDir = userDir.path();
    QVERIFY(cp932::writeLines(userDir.filePath(QStringLiteral("Rules.dat")),
                              {QStringLiteral("FeeNewUpTo50W  2025-10-01  4900"),
                               QStringLiteral("FeeNewOver50W  20251001    9000")}));
    user.w->startUp();
    const QStringList told = user.messages.filter(QStringLiteral("このファイルは使わず"));
    QCOMPARE(told.size(), 1);
    QVERIFY(told[0].contains(QStringLiteral("2 行目: 日付が正しくありません「20251001」")));
    // The expected fee is not the 4900 on the user file's valid first line. So nothing from that
    // file was taken, and the program folder's table answered.
    QCOMPARE(user.state.rules.yen(Rule::FeeNewUpTo50W, QDate(2026, 12, 13)), 4530);
}

void TestFrmMain::saveAsAddsTheExtension_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // The extension is added unless the name already ends in .md4, compared without regard to
    // case. So "abc.txt" becomes "abc.txt.md4", while "ABC.MD4" is kept as typed.
    QTest::newRow("other extension") << "abc.txt"
                                     << "abc.txt.md4";
    QTest::newRow("no extension") << "abc"
                                  << "abc.md4";
    QTest::newRow("md4") << "abc.md4"
                         << "abc.md4";
    QTest::newRow("MD4 in capitals") << "ABC.MD4"
                                     << "ABC.MD4";
}

void TestFrmMain::saveAsAddsTheExtension() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    Harness h;
    // The data is marked changed so the test can see the save clear the mark.
    h.state.DataChanged = 1;
    h.chosenFiles.push_back(h.path(chosen));
    QVERIFY(h.w->fileSaveAs());
    QVERIFY(QFile::exists(h.path(written)));
    QCOMPARE(h.state.MenkyoData, h.path(written));
    QCOMPARE(h.status(), h.path(written));
    QCOMPARE(h.state.DataChanged, 0);
    // For the renamed rows, the name chosen in the dialog must not also have been written.
    if (chosen != written) QVERIFY(!QFile::exists(h.path(chosen)));
}

// Save As proposes the open document's folder, or the documents folder for
// a new one, with the call sign as the name; Open starts in the document's
// folder.
void TestFrmMain::saveAsProposesTheDocumentFolderAndTheCallSign_data() {
    QTest::addColumn<QString>("open");  // the open document, relative; empty for a new one
    QTest::addColumn<QString>("callSign");
    // "%D" stands for the documents folder. A lower-case "jh1abc" is proposed as "JH1ABC.md4". The
    // "/" of "JA1ZZZ/3" becomes "_", since it would otherwise name a folder. A blank call sign
    // proposes the folder alone.
    QTest::addColumn<QString>("proposed");  // relative to the folder; %D the documents folder
    QTest::newRow("new, no call sign") << ""
                                       << ""
                                       << "%D";
    QTest::newRow("new") << ""
                         << "jh1abc"
                         << "%D/JH1ABC.md4";
    QTest::newRow("open in a folder") << "sub/a.md4"
                                      << "JA1ZZZ"
                                      << "sub/JA1ZZZ.md4";
    QTest::newRow("portable call sign") << "sub/a.md4"
                                        << "JA1ZZZ/3"
                                        << "sub/JA1ZZZ_3.md4";
    QTest::newRow("open, no call sign") << "sub/a.md4"
                                        << " "
                                        << "sub";
}

void TestFrmMain::saveAsProposesTheDocumentFolderAndTheCallSign() {
    QFETCH(QString, open);
    QFETCH(QString, callSign);
    QFETCH(QString, proposed);
    Harness h;
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("sub")));
    // For an open document, Save As first makes sub/a.md4 the document, so its folder is the one
    // proposed.
    if (!open.isEmpty()) {
        h.chosenFiles.push_back(h.path(open));
        QVERIFY(h.w->fileSaveAs());
    }
    h.state.record.ShinseiCallSign = callSign;
    // The list is cleared so that only the two dialogs below are recorded.
    h.fileDialogs.clear();
    // No path is queued, so both dialogs are cancelled. Only the folder and name each was opened
    // with are compared.
    QVERIFY(!h.w->fileSaveAs());  // cancelled
    h.w->fileOpen();              // cancelled
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expectation uses the same fallback as the proposal: the home folder when the documents
    // location does not exist on this machine.
    if (!QFileInfo(documents).isDir()) documents = QDir::homePath();
    const QString expected =
        proposed.startsWith(QLatin1String("%D")) ? documents + proposed.mid(2) : h.path(proposed);
    const QString filter = QStringLiteral("ハルニレのファイル (*.md4);;すべてのファイル (*)");
    QCOMPARE(h.fileDialogs,
             QStringList({QStringLiteral("save|%1|%2").arg(expected, filter),
                          QStringLiteral("open|%1|%2")
                              .arg(open.isEmpty() ? h.dir.path() : h.path(QStringLiteral("sub")),
                                   filter)}));
}

void TestFrmMain::exitQuestion_data() {
    // Yes saves and ends. No ends without saving. Cancel keeps the window and writes neither the
    // document nor the settings.
    QTest::addColumn<Button>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes saves and ends") << Button::Yes << true << true;
    QTest::newRow("no ends without saving") << Button::No << true << false;
    QTest::newRow("cancel keeps running") << Button::Cancel << false << false;
}

void TestFrmMain::exitQuestion() {
    QFETCH(Button, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    Harness h;
    const QString doc = h.path(QStringLiteral("局.md4"));
    // The path is set but the file does not exist yet, so whether it exists afterwards shows
    // whether Yes wrote it.
    h.state.MenkyoData = doc;
    h.state.DataChanged = 1;
    h.answers.push_back(answer);
    const QString ini = h.path(QString::fromLatin1(kSettingsFile));

    // close() returns whether the close event was accepted, which is false only for Cancel.
    QCOMPARE(h.w->close(), closed);
    QCOMPARE(h.messages, QStringList{QStringLiteral("ハルニレの終了|書類データを保存しますか？")});
    QCOMPARE(QFile::exists(doc), saved);
    // The settings are written only when the program really ends.
    QCOMPARE(QFile::exists(ini), closed);
    // When the window ends, the remembered document is the settings file's last entry, followed by
    // CRLF.
    if (closed)
        QVERIFY(readAll(ini).endsWith(QStringLiteral("\r\nMenkyoData=") + doc +
                                      QStringLiteral("\r\n")));
    QCOMPARE(h.state.DataChanged, saved ? 0 : 1);

    // A fresh harness has nothing changed, so closing asks no question at all.
    Harness unchanged;  // nothing to save: no question
    QVERIFY(unchanged.w->close());
    QVERIFY(unchanged.messages.isEmpty());
}

void TestFrmMain::exitKeepsRunningWhenTheSaveDoesNotHappen() {
    // Yes on an untitled document leads to the save dialog. With no path queued it is cancelled,
    // so the exit is abandoned and the settings are not written either.
    Harness h;  // untitled: Yes leads to the save dialog, which is cancelled
    h.state.DataChanged = 1;
    h.answers.push_back(Button::Yes);
    QVERIFY(!h.w->close());
    QCOMPARE(h.fileDialogs.size(), 1);
    QCOMPARE(h.state.DataChanged, 1);
    QVERIFY(!QFile::exists(h.path(QString::fromLatin1(kSettingsFile))));
}

void TestFrmMain::replacingTheDocumentAsksFirst_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<Button>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    // Three actions times three answers give nine rows.
    for (const char* action : {"open", "close", "import"}) {
        QTest::addRow("%s yes", action) << action << Button::Yes << true << true;
        QTest::addRow("%s no", action) << action << Button::No << true << false;
        QTest::addRow("%s cancel", action) << action << Button::Cancel << false << false;
    }
}

void TestFrmMain::replacingTheDocumentAsksFirst() {
    QFETCH(QString, action);
    QFETCH(Button, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);
    Harness h;
    const QString current = h.path(QStringLiteral("今.md4"));
    // 今.md4 does not exist yet; only a Yes answer writes it.
    h.state.MenkyoData = current;
    h.state.record.ShinseiCallSign = QStringLiteral("JA1EDIT");
    h.state.DataChanged = 1;
    h.answers.push_back(answer);

    QString expectedPath;
    if (action == QLatin1String("open")) {
        expectedPath = h.writeDocument(QStringLiteral("別.md4"), QStringLiteral("JA1NEW"));
        h.chosenFiles.push_back(expectedPath);
        h.w->fileOpen();
    } else if (action == QLatin1String("import")) {
        // A one-line file in the old format. The import names the new document after it, with
        // .md4, in the same folder.
        QFile old(h.path(QStringLiteral("old.md3")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("JikoCallSign            :JA1NEW\r\n");
        old.close();
        expectedPath = h.path(QStringLiteral("old.md4"));
        h.chosenFiles.push_back(old.fileName());
        // This second answer is used only after the save question is answered Yes or No. After
        // Cancel it is never taken.
        h.answers.push_back(Button::Yes);  // read the old version
        h.w->fileImport();
    } else {
        h.w->fileClose();
    }

    // For every action, the save question is the first message.
    QCOMPARE(h.messages.value(0), QStringLiteral("ハルニレ4|書類データを保存しますか？"));
    QCOMPARE(QFile::exists(current), saved);
    if (saved) QVERIFY(readAll(current).contains(QStringLiteral("JA1EDIT")));
    if (!replaced) {
        // After Cancel no file dialog was opened, so the question comes before the dialog. Path,
        // record and change mark are all untouched.
        QVERIFY(h.fileDialogs.isEmpty());
        QCOMPARE(h.state.MenkyoData, current);
        QCOMPARE(h.state.record.ShinseiCallSign, QStringLiteral("JA1EDIT"));
        QCOMPARE(h.state.DataChanged, 1);
        return;
    }
    // For close, expectedPath stays empty, so the path and path field must be empty and the call
    // sign cleared.
    QCOMPARE(h.state.MenkyoData, expectedPath);
    QCOMPARE(h.status(), expectedPath);
    QCOMPARE(h.state.record.ShinseiCallSign,
             action == QLatin1String("close") ? QString() : QStringLiteral("JA1NEW"));
    // An import is a document not yet written; an opened or closed one has nothing unsaved.
    QCOMPARE(h.state.DataChanged, action == QLatin1String("import") ? 1 : 0);
}

void TestFrmMain::openRejectsOtherExtensions() {
    Harness h;
    // The file holds a valid record in the current format. It is refused by its extension alone.
    const QString other = h.writeDocument(QStringLiteral("x.md3"), QStringLiteral("JA1NEW"));
    h.chosenFiles.push_back(other);
    h.w->fileOpen();
    QCOMPARE(h.messages, QStringList{QStringLiteral("ハルニレ4|ハルニレのファイルではありません")});
    QVERIFY(h.state.MenkyoData.isEmpty());
    QVERIFY(h.state.record.ShinseiCallSign.isEmpty());

    // An ".md4" that cannot be read leaves the open document as it was.
    h.messages.clear();
    // This path is never read; it only marks which document was open before the failed open.
    h.state.MenkyoData = QStringLiteral("/keep.md4");
    // A folder named dir.md4 passes the extension check but cannot be read. There is one message,
    // and the marker path shows the open document was kept.
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("dir.md4")));  // a folder cannot be read
    h.chosenFiles.push_back(h.path(QStringLiteral("dir.md4")));
    h.w->fileOpen();
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.state.MenkyoData, QStringLiteral("/keep.md4"));
}

void TestFrmMain::importNamesTheNewDocument() {
    Harness h;
    // Capital extension: the ".mnd" band numbering applies (old row 0 is row 2).
    QFile old(h.path(QStringLiteral("OLD.MND")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("JikoCallSign            :JA1OLD\r\nJikoBand           0    :1\r\n");
    old.close();
    // Spaces are added around the returned path, and the import still finds the file, so the path
    // is trimmed before use.
    h.chosenFiles.push_back(QStringLiteral(" ") + old.fileName() + QStringLiteral(" "));
    h.answers.push_back(Button::Yes);
    h.w->fileImport();

    QCOMPARE(h.messages,
             QStringList{QStringLiteral("ハルニレ4|旧バージョンのファイルを読み込みますか？")});
    // The import dialog starts in the data folder, and its filter offers both old extensions.
    QCOMPARE(h.fileDialogs.value(0),
             QStringLiteral("open|%1|旧ハルニレのファイル (*.md3 *.mnd);;すべてのファイル (*)")
                 .arg(h.dir.path()));
    // Only the extension changes: "OLD.MND" gives "OLD.md4" beside it, and the base name keeps its
    // capitals.
    QCOMPARE(h.state.MenkyoData, h.path(QStringLiteral("OLD.md4")));
    QCOMPARE(h.status(), h.state.MenkyoData);
    QCOMPARE(h.state.DataChanged, 1);
    QCOMPARE(h.state.record.ShinseiCallSign, QStringLiteral("JA1OLD"));
    // The file's row 0 value lands in row 2 of the record, as the ".mnd" numbering says, and row 0
    // stays empty.
    QCOMPARE(int(h.state.record.bands[2].JikoBand), 1);
    QCOMPARE(int(h.state.record.bands[0].JikoBand), 0);
    QVERIFY(!QFile::exists(h.state.MenkyoData));  // written only at the next save

    // Even without editing, leaving asks whether to save.
    h.messages.clear();
    // The import left the data marked changed, so leaving asks. Cancel keeps the window, and
    // nothing is written.
    h.answers.push_back(Button::Cancel);
    QVERIFY(!h.w->close());
    QVERIFY(h.askedToSave());
}

void TestFrmMain::importRefusedOrDeclined() {
    Harness h;
    // A current-format .md4 chosen in the import dialog is refused with its own message.
    const QString doc = h.writeDocument(QStringLiteral("new.md4"), QStringLiteral("JA1NEW"));
    h.chosenFiles.push_back(doc);
    h.w->fileImport();
    QCOMPARE(h.messages,
             QStringList{QStringLiteral("ハルニレ4|旧ハルニレのファイルではありません")});

    h.messages.clear();
    // This .md3 holds a record in the current format. Answering No to the old-version question
    // leaves the empty window, and that question is the only message.
    const QString old = h.writeDocument(QStringLiteral("old.md3"), QStringLiteral("JA1OLD"));
    h.chosenFiles.push_back(old);
    h.answers.push_back(Button::No);
    h.w->fileImport();
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.state.MenkyoData.isEmpty());
    QVERIFY(h.state.record.ShinseiCallSign.isEmpty());
    QCOMPARE(h.state.DataChanged, 0);
}

void TestFrmMain::unrepresentableCharactersAskBeforeSaving() {
    Harness h;
    const QString doc = h.path(QStringLiteral("吉.md4"));
    h.state.MenkyoData = doc;
    // The first character lies outside CP932, the encoding documents are written in.
    h.state.record.ShinseiName = QStringLiteral("𠮷田 太郎");
    h.state.DataChanged = 1;

    // Cancel at the question creates no file and leaves the change mark set. The question names
    // the field and shows the character.
    h.answers.push_back(Button::Cancel);
    QVERIFY(!h.w->fileSave());
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].contains(QStringLiteral("ShinseiName")));
    QVERIFY(h.messages[0].contains(QStringLiteral("𠮷")));
    QVERIFY(!QFile::exists(doc));
    QCOMPARE(h.state.DataChanged, 1);

    // Yes writes the text with the character replaced by 〓, as reading it back shows.
    h.answers.push_back(Button::Yes);
    QVERIFY(h.w->fileSave());
    StationRecord back;
    back.clear();
    QVERIFY(DataRead(doc, back));
    QCOMPARE(back.ShinseiName, QStringLiteral("〓田 太郎"));
    QCOMPARE(h.state.DataChanged, 0);
}

void TestFrmMain::undecodableLinesAreNamedOnOpen() {
    Harness h;
    // Saved as UTF-8 ("ＪＡ"), and a broken sequence on line 3.
    QFile doc(h.path(QStringLiteral("utf8.md4")));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.write(
        "ShinseiName             :\xEF\xBC\xAA\xEF\xBC\xA1\r\nShinseiTel              :03\r\n"
        "JikoRmk1                :\x82\r\n");
    doc.close();
    // The bytes are kept from before the open, to show after the declined save that the file is
    // unchanged byte for byte.
    const QByteArray before = [&] {
        QFile f(doc.fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    h.chosenFiles.push_back(doc.fileName());
    h.w->fileOpen();
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].contains(QStringLiteral("1, 3 行目")));
    QVERIFY(h.messages[0].contains(QStringLiteral("〓")));

    // Saving over them asks first, naming the fields; declining writes nothing.
    h.messages.clear();
    // Saving would write those fields with the mark in place of what they held, so the save asks
    // first. Cancel writes nothing.
    h.answers.push_back(Button::Cancel);
    QVERIFY(!h.w->fileSave());
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].contains(QStringLiteral("ShinseiName")));
    QVERIFY(h.messages[0].contains(QStringLiteral("JikoRmk1")));
    QFile after(doc.fileName());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void TestFrmMain::saveOntoAFifoIsRefused() {
    Harness h;
    const QString fifo = h.path(QStringLiteral("pipe.md4"));
    // mkfifo returns 0 on success. Opening a FIFO for writing blocks until a reader appears, so
    // the save must refuse it before writing, or the window would hang.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    h.state.MenkyoData = fifo;
    h.state.DataChanged = 1;
    h.prompts.choice = 1;  // a file this document did not read: overwrite it
    QVERIFY(!h.w->fileSave());
    // The overwrite question is recorded in choiceTexts, separate from the messages. It is asked
    // once here because this document never read the path.
    QCOMPARE(h.prompts.choiceTexts.size(), 1);
    QCOMPARE(
        h.messages,
        QStringList{
            QStringLiteral(
                "ハルニレ4|保存できませんでした。\n%1\n通常のファイルではないので書き込みませんでした（そのままです）")
                .arg(fifo)});
    // The FIFO is still in place and still not a regular file.
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    QCOMPARE(h.state.DataChanged, 1);
}

void TestFrmMain::failedSaveKeepsTheChanges() {
    Harness h;
    // An empty plain file called "file" blocks every path beneath it.
    QFile blocker(h.path(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The parent of the document is a plain file: no save can succeed there.
    const QString doc = h.path(QStringLiteral("file/doc.md4"));
    h.state.MenkyoData = doc;
    h.state.DataChanged = 1;
    QVERIFY(!h.w->fileSave());
    QCOMPARE(h.messages.size(), 1);
    // The text after the first '|', the title separator, must carry a reason.
    QVERIFY(!h.messages[0].section(QLatin1Char('|'), 1).isEmpty());
    QCOMPARE(h.state.DataChanged, 1);

    // The change mark survives the failed save, so closing asks again. Yes tries to save, that
    // fails too, and the window stays open.
    h.answers.push_back(Button::Yes);  // exit question; the save fails again
    QVERIFY(!h.w->close());
}

void TestFrmMain::dateArrowsStepByDays() {
    Harness h;
    auto* label7 = h.w->findChild<DateField*>(QStringLiteral("Label7"));
    auto* upDown = h.w->findChild<UpDown*>(QStringLiteral("UpDown1"));
    QVERIFY(label7 && upDown);
    h.w->startUp();
    // startUp sets the application date to today.
    QCOMPARE(h.state.ApplicationDate, QDate::currentDate());

    // 30 April 2019 is shown in 平成 and 1 May 2019 in 令和, so one step up and one step down cross
    // the era boundary both ways.
    h.state.ApplicationDate = QDate(2019, 4, 30);
    QTest::mouseClick(upDown->upButton(), Qt::LeftButton);
    QCOMPARE(h.state.ApplicationDate, QDate(2019, 5, 1));
    QCOMPARE(label7->text(), QStringLiteral("令和1年5月1日"));
    QTest::mouseClick(upDown->downButton(), Qt::LeftButton);
    QCOMPARE(label7->text(), QStringLiteral("平成31年4月30日"));

    // Closing the document resets the date to today.
    h.w->fileClose();
    QCOMPARE(h.state.ApplicationDate, QDate::currentDate());
}

// The date is typed as well (taken with Enter), and the keys step it: ↑ and
// ↓ a day, PgUp and PgDn a month. What is no date is refused in place.
void TestFrmMain::dateIsTypedOrSteppedByKeys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("taken");
    QTest::addColumn<bool>("refused");
    // The refused rows keep the date the test sets before typing, 1 March 2023. 30 February does
    // not exist, 1800 lies before the earliest era the field accepts, and "来週" is no date.
    QTest::newRow("era pattern") << "令和6年5月17日" << QDate(2024, 5, 17) << false;
    QTest::newRow("era letter") << "R6.5.17" << QDate(2024, 5, 17) << false;
    QTest::newRow("western") << "2024/5/17" << QDate(2024, 5, 17) << false;
    QTest::newRow("full-width") << "２０１９年４月３０日" << QDate(2019, 4, 30) << false;
    QTest::newRow("no such day") << "令和6年2月30日" << QDate(2023, 3, 1) << true;
    QTest::newRow("before Meiji") << "1800/1/1" << QDate(2023, 3, 1) << true;
    QTest::newRow("no date") << "来週" << QDate(2023, 3, 1) << true;
}

void TestFrmMain::dateIsTypedOrSteppedByKeys() {
    QFETCH(QString, typed);
    QFETCH(QDate, taken);
    QFETCH(bool, refused);
    Harness h;
    h.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.w.get()));
    // This is the fallback date for the refused rows.
    h.state.ApplicationDate = QDate(2023, 3, 1);
    h.w->stepDate(0);
    auto* date = h.w->findChild<DateField*>(QStringLiteral("Label7"));
    date->setFocus();
    // Selecting all and then inserting replaces the whole text with the typed string.
    date->selectAll();
    date->insert(typed);
    QTest::keyClick(date, Qt::Key_Return);
    // Return takes the date. A refused text leaves the date as it was, shows it formatted again,
    // and keeps the refusal on the field.
    QCOMPARE(h.state.ApplicationDate, taken);
    QCOMPARE(date->text(), era::format(taken));
    QCOMPARE(date->refusal().isEmpty(), !refused);
    // For "2024/5/17", Up gives 2024-05-18 and PageDown then gives 2024-04-18. For a refused row,
    // 2023-03-01 becomes 2023-03-02 and then 2023-02-02.
    QTest::keyClick(date, Qt::Key_Up);
    QCOMPARE(h.state.ApplicationDate, taken.addDays(1));
    QTest::keyClick(date, Qt::Key_PageDown);
    QCOMPARE(h.state.ApplicationDate, taken.addDays(1).addMonths(-1));
    QCOMPARE(date->text(), era::format(taken.addDays(1).addMonths(-1)));
    // No message box appears at any step: refusals stay inside the field.
    QCOMPARE(h.messages, QStringList());
}

// An empty main window says what to do first: the order of work while no
// file is open, and on every button what its window is for.
void TestFrmMain::anEmptyWindowSaysWhatToDoFirst() {
    Harness h;
    h.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.w.get()));
    const auto* order = h.w->findChild<QLabel*>(QStringLiteral("StatusBar1_OrderOfWork"));
    QVERIFY(order);
    QVERIFY(order->isVisible());
    QVERIFY(order->text().contains(QStringLiteral("申請書→事項書→設計書→印刷")));
    // In the window's width, whole.
    QVERIFY(order->fontMetrics().horizontalAdvance(order->text()) <= h.w->width());
    // Every push button in the window is checked, not only the seven item buttons.
    for (QPushButton* b : h.w->findChildren<QPushButton*>())
        QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
    // The first step has the focus: a key pressed at once changes no date.
    QCOMPARE(QApplication::focusWidget(), h.w->findChild<QWidget*>(QStringLiteral("Command1(0)")));
    // If the date field had the focus, Up would move the date by a day, so an unchanged date shows
    // the focus is elsewhere.
    const QDate date = h.state.ApplicationDate;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(h.state.ApplicationDate, date);
    h.chosenFiles.push_back(h.path(QStringLiteral("JA1ZZZ.md4")));
    // Saving gives the window a file, so the order of work gives way to the path field; closing
    // the file brings it back.
    QVERIFY(h.w->fileSaveAs());
    QVERIFY(!order->isVisible());
    QVERIFY(h.w->findChild<QLabel*>(QStringLiteral("StatusBar1_Panel1"))->isVisible());
    h.w->fileClose();
    QVERIFY(order->isVisible());
}

// A new record asks for JARD in 認定書; one read from a file keeps its own.
void TestFrmMain::aNewRecordSendsItsRequestToJard() {
    Harness h;
    // With no settings file there is no last document, so startUp makes a new record whose
    // SendJARD is 1.
    h.w->startUp();  // no last file: a new record
    QCOMPARE(int(h.state.record.SendJARD), 1);
    const QString tss = h.path(QStringLiteral("tss.md4"));
    // Set to 0 and saved, so the file holds 0. Closing makes a new record with 1 again, and
    // reopening the file restores the 0 it was saved with.
    h.state.record.SendJARD = 0;
    h.chosenFiles.push_back(tss);
    QVERIFY(h.w->fileSaveAs());
    h.w->fileClose();
    QCOMPARE(int(h.state.record.SendJARD), 1);
    QVERIFY(h.w->openFile(tss));
    QCOMPARE(int(h.state.record.SendJARD), 0);
}

void TestFrmMain::buttonsAndMenusOpenTheirWindows() {
    Harness h;
    // A window that opens a box of its own while it is built must not hang the test.
    QStringList unexpected;
    QTimer guard;
    // Every 200 ms, any modal window still active is closed and its title recorded. That list must
    // end empty.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            unexpected << m->windowTitle();
            m->close();
        }
    });
    guard.start(200);
    const QStringList editors = {"frmShinsei", "frmJikou",   "frmSekkei", "frmNintei",
                                 "frmBogo",    "frmKeitozu", "frmEme"};
    // For each of the seven editors, both the button and the menu item must run it, so its name is
    // recorded twice.
    for (int n = 0; n < 7; ++n) {
        h.dialogs.clear();
        QTest::mouseClick(h.w->findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(n)),
                          Qt::LeftButton);
        h.w->findChild<QAction*>(QStringLiteral("mnuEditData(%1)").arg(n))->trigger();
        QCOMPARE(h.dialogs, QStringList({editors[n], editors[n]}));
    }
    h.dialogs.clear();
    QTest::mouseClick(h.w->findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    h.w->findChild<QAction*>(QStringLiteral("mnuFilePrint"))->trigger();
    h.w->findChild<QAction*>(QStringLiteral("mnuToolsOptions"))->trigger();
    h.w->findChild<QAction*>(QStringLiteral("mnuFileOnline"))->trigger();
    // This opens the same online-application window as the menu item and Command6, so that name
    // appears three times.
    h.w->openEditor(frmMain::kOnlineApplicationWindow);  // where the check sends a finding
    QTest::mouseClick(h.w->findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    QCOMPARE(h.dialogs, QStringList({"frmPrint", "frmPrint", "frmOptions", "frmDenshiShinsei",
                                     "frmDenshiShinsei", "frmDenshiShinsei"}));

    QString title, aboutCaption;
    // The About box's caption and title label are captured. Returning 0 ends it without running a
    // loop.
    h.prompts.runDialog = [&](QDialog& d) {
        aboutCaption = d.windowTitle();
        title = d.findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
        return 0;
    };
    h.w->findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
    QCOMPARE(aboutCaption, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 ハルニレ"));
    QCOMPARE(title, QStringLiteral("ハルニレ4 Ver 4.0.19"));
    QCOMPARE(unexpected, QStringList());
}

void TestFrmMain::anEditorsOkIsTakenItsCancelIsNot_data() {
    QTest::addColumn<int>("editor");
    QTest::addColumn<bool>("ok");
    const char* names[] = {"frmShinsei", "frmJikou",   "frmSekkei", "frmNintei",
                           "frmBogo",    "frmKeitozu", "frmEme"};
    // There are seven editors, each with an O K row and a Cancel row.
    for (int n = 0; n < 7; ++n) {
        QTest::addRow("%s O K", names[n]) << n << true;
        QTest::addRow("%s CANCEL", names[n]) << n << false;
    }
}

// The main window takes the record an editor confirms and marks the data
// changed; a cancelled editor leaves both as they were.
void TestFrmMain::anEditorsOkIsTakenItsCancelIsNot() {
    QFETCH(int, editor);
    QFETCH(bool, ok);
    Harness h;
    const StationRecord before = h.state.record;
    h.prompts.runDialog = [&](QDialog& d) {
        // The field is looked up in every editor, but it is only dereferenced for editor 0, whose
        // call-sign field is Text20.
        if (auto* callSign = d.findChild<QLineEdit*>(QStringLiteral("Text20")); editor == 0)
            callSign->setText(QStringLiteral("JA1ZZZ"));
        // The calculators name their "O K" cmdOK.
        auto* confirm = d.findChild<QPushButton*>(QStringLiteral("Command1"));
        if (!confirm) confirm = d.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        // Cancel goes through reject(), which sets the result to Rejected. The result is returned
        // as exec() would return it.
        if (ok)
            confirm->click();
        else
            d.reject();
        return d.result();
    };
    h.w->openEditor(editor);
    // O K marks the data changed even when nothing was edited, as with editors 1 to 6 here.
    QCOMPARE(h.state.DataChanged, ok ? 1 : 0);
    if (ok && editor == 0) QCOMPARE(h.state.record.ShinseiCallSign, QStringLiteral("JA1ZZZ"));
    // After Cancel the record compares equal to the copy taken before the editor ran.
    if (!ok) QVERIFY(h.state.record == before);
}

void TestFrmMain::helpOpensTheShippedPageOrNothing() {
    Harness h;
    // The program folder has no help folder yet, so no help window opens and no message is shown.
    h.w->openHelp();  // no help folder in this program folder
    QVERIFY(!frmHelp::openWindow());
    QVERIFY(h.messages.isEmpty());

    QVERIFY(QDir(h.dir.path()).mkpath(QStringLiteral("help")));
    for (const char* page : {"index.html", "files.html", "procedure.html"})
        QVERIFY(QFile::copy(qEnvironmentVariable("HARUNIRE_DATA") + QStringLiteral("/help/") + page,
                            h.path(QStringLiteral("help/") + page)));
    // Inside the program, from the menu and from F1; never a web browser.
    h.w->findChild<QAction*>(QStringLiteral("mnuHelpContents"))->trigger();
    // The menu opens the index page from the program folder's help pages.
    frmHelp* help = frmHelp::openWindow();
    QVERIFY(help);
    QCOMPARE(help->browser()->source(),
             QUrl::fromLocalFile(h.path(QStringLiteral("help/index.html"))));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("ハルニレ4 ヘルプ")));
    // A relative source resolves against the page shown, so "files.html" loads the page next to
    // it.
    help->browser()->setSource(QUrl(QStringLiteral("files.html")));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("データファイルの置き場所")));
    // Today's procedure, linked from the contents.
    help->browser()->setSource(QUrl(QStringLiteral("index.html")));
    QVERIFY(help->browser()->toHtml().contains(QStringLiteral("procedure.html")));
    help->browser()->setSource(QUrl(QStringLiteral("procedure.html")));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("いまの手続き")));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("2025年10月1日")));
    if (qEnvironmentVariableIsSet("HARUNIRE_SHOTS")) {
        help->resize(900, 700);
        help->grab().save(qEnvironmentVariable("HARUNIRE_SHOTS") + "/help-procedure.png");
    }
    help->close();
    // The closed help window goes away through deferred deletion. Sending those events now lets
    // openWindow report that no window is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmHelp::openWindow());

    h.w->show();
    QVERIFY(QTest::qWaitForWindowActive(h.w.get()));
    // F1 on the main window opens the same help window. The empty url list shows nothing was
    // handed to the desktop.
    QTest::keyClick(h.w.get(), Qt::Key_F1);
    QVERIFY(frmHelp::openWindow());
    frmHelp::openWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(h.urls.isEmpty());

    // F1 in a modal window (an editor) opens the help over it, usable there.
    QDialog editor(h.w.get());
    auto* field = new QLineEdit(&editor);
    QWidget* helpParent = nullptr;
    // A zero-delay timer runs inside editor.exec()'s loop, so F1 is pressed while the modal editor
    // runs. The help window must be the editor's child to be usable while the editor blocks the
    // other windows. reject() then ends exec().
    QTimer::singleShot(0, &editor, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        if (frmHelp* w = frmHelp::openWindow()) helpParent = w->parentWidget();
        editor.reject();
    });
    editor.exec();
    QCOMPARE(helpParent, &editor);
}

void TestFrmMain::aFileGivenOrDroppedOpensAfterTheQuestion_data() {
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<Button>("answer");
    QTest::addColumn<bool>("opened");
    // A file named on the command line and a dropped file both pass the same save question. Cancel
    // keeps the edited record, while No drops it and opens the file.
    QTest::newRow("command line, keep the changes") << false << Button::Cancel << false;
    QTest::newRow("command line, drop the changes") << false << Button::No << true;
    QTest::newRow("dropped, keep the changes") << true << Button::Cancel << false;
    QTest::newRow("dropped, drop the changes") << true << Button::No << true;
}

void TestFrmMain::aFileGivenOrDroppedOpensAfterTheQuestion() {
    QFETCH(bool, dropped);
    QFETCH(Button, answer);
    QFETCH(bool, opened);
    Harness h;
    const QString file = h.writeDocument(QStringLiteral("届いた.md4"), QStringLiteral("JA1NEW"));
    h.state.record.ShinseiCallSign = QStringLiteral("JA1EDIT");
    h.state.DataChanged = 1;
    h.answers.push_back(answer);
    if (dropped) {
        // The drag must be accepted at enter, or no drop would follow. Both events are sent
        // directly rather than through a real drag.
        QVERIFY(h.w->acceptDrops());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(h.w.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(h.w.get(), &drop);
    } else {
        QCOMPARE(h.w->openFile(file), opened);
    }
    QCOMPARE(h.messages.value(0), QStringLiteral("ハルニレ4|書類データを保存しますか？"));
    QCOMPARE(h.state.record.ShinseiCallSign,
             opened ? QStringLiteral("JA1NEW") : QStringLiteral("JA1EDIT"));
    // When the file is not opened, the path stays empty, as in a fresh harness.
    QCOMPARE(h.state.MenkyoData, opened ? file : QString());
    QCOMPARE(h.status(), opened ? file : QString());
}

void TestFrmMain::recentFilesAreKeptNewestFirst() {
    Harness h;
    QStringList files;
    for (int n = 0; n < 6; ++n)
        files << h.writeDocument(QStringLiteral("局%1.md4").arg(n),
                                 QStringLiteral("JA1AA%1").arg(n));
    // After files 0 to 5 are opened in turn, the list is 5, 4, 3, 2: four entries, newest first,
    // with older ones dropped.
    for (const QString& f : files) QVERIFY(h.w->openFile(f));
    // Opening 3 again moves it to the top rather than adding a second entry, giving 3, 5, 4, 2.
    QVERIFY(h.w->openFile(files[3]));  // again: to the top, once
    const QStringList expected{files[3], files[5], files[4], files[2]};
    QCOMPARE(h.w->recentFiles(), expected);
    auto* menu = h.w->findChild<QMenu*>(QStringLiteral("mnuFileRecent"));
    QVERIFY(menu && menu->isEnabled());
    QCOMPARE(menu->actions().size(), 4);
    // Menu entries follow the list order, so entry 1 shows files[5] with native separators.
    QVERIFY(menu->actions().at(1)->text().endsWith(QDir::toNativeSeparators(files[5])));
    // Choosing one opens it.
    h.w->findChild<QAction*>(QStringLiteral("mnuFileRecent(3)"))->trigger();
    QCOMPARE(h.state.MenkyoData, files[2]);
    QCOMPARE(h.state.record.ShinseiCallSign, QStringLiteral("JA1AA2"));
    // Kept with the settings, and listed again at the next start.
    h.w->close();
    Settings written;
    QCOMPARE(SettingsRead(h.path(QString::fromLatin1(kSettingsFile)), written),
             SettingsReadResult::Read);
    QCOMPARE(written.RecentFiles, QStringList({files[2], files[3], files[5], files[4]}));
    // A second window on the same folder reads the settings just written, so its menu again has
    // four items.
    AppState again;
    again.dataDir = h.dir.path();
    frmMain next(again);
    next.startUp();
    QCOMPARE(next.findChild<QMenu*>(QStringLiteral("mnuFileRecent"))->actions().size(), 4);
    // A saved-as file joins the list as well.
    h.chosenFiles.push_back(h.path(QStringLiteral("新.md4")));
    QVERIFY(h.w->fileSaveAs());
    QCOMPARE(h.w->recentFiles().first(), h.path(QStringLiteral("新.md4")));
}

void TestFrmMain::hostileFilesAreRefusedOnOpen_data() {
    // "fifo" and "huge" are markers that make those kinds of file, not file contents. UTF-16
    // without a byte order mark is caught as a NUL in the first line's key.
    QTest::addColumn<QByteArray>("bytes");  // "fifo" and "huge" make those
    QTest::addColumn<QString>("reason");
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFES\0h\0", 6)
                            << QStringLiteral("UTF-16 で書かれたファイルです（バイト順マーク）");
    QTest::newRow("UTF-8 with a mark")
        << QByteArray("\xEF\xBB\xBFShaDan") << QStringLiteral("UTF-8 で書かれたファイルです");
    QTest::newRow("UTF-8 without a mark")
        << QByteArray(
               "'[\xE7\x94\xB3\xE8\xAB\x8B\xE6\x9B\xB8]\r\nShinseiName             "
               ":\xE5\xB1\xB1\xE7\x94\xB0\r\n")
        << QStringLiteral("UTF-8 で書かれたファイルです（バイト順マークなし）");
    QTest::newRow("UTF-16 without a mark")
        << QByteArray("S\0h\0a\0", 6) << QStringLiteral("1 行目のキーに NUL 文字があります");
    QTest::newRow("FIFO") << QByteArray("fifo")
                          << QStringLiteral("通常のファイルではありません（読みません）");
    QTest::newRow("too large") << QByteArray("huge") << QStringLiteral("ファイルが大きすぎます");
}

// A file that is no station file in CP932, or no file at all, never
// replaces the open document (a later save would write the blank record
// over it); the window never waits on a FIFO.
void TestFrmMain::hostileFilesAreRefusedOnOpen() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Harness h;
    // A readable document is opened first, so each refusal can be seen not to replace it.
    const QString open = h.writeDocument(QStringLiteral("open.md4"), QStringLiteral("JA1OPN"));
    QVERIFY(h.w->openFile(open));
    const QString bad = h.path(QStringLiteral("bad.md4"));
    if (bytes == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(bad).constData(), 0644), 0);
    } else if (bytes == "huge") {
        QFile f(bad);
        // 65 << 20 bytes is 65 MiB, made quickly because resize() writes no data. The file must be
        // refused for its size.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(65) << 20));  // sparse
    } else {
        writeBytes(bad, bytes);
    }
    h.chosenFiles.push_back(bad);
    h.w->fileOpen();
    QCOMPARE(h.messages.size(), 1);
    // The message names the file, then the reason, each on its own line after the title.
    QVERIFY2(h.messages[0].startsWith(
                 QStringLiteral("ハルニレ4|ファイルを読み込めません。\n%1\n%2").arg(bad, reason)),
             qPrintable(h.messages[0]));
    QCOMPARE(h.state.MenkyoData, open);
    QCOMPARE(h.state.record.ShinseiCallSign, QStringLiteral("JA1OPN"));
    QCOMPARE(h.status(), open);
    // A refused file is only read; its bytes are compared to show it was never written.
    if (bytes != "fifo" && bytes != "huge") QCOMPARE(fileBytes(bad), bytes);
}

void TestFrmMain::numbersThatDoNotConvertAreNamedOnOpen() {
    Harness h;
    const QString doc = h.path(QStringLiteral("numbers.md4"));
    writeBytes(
        doc,
        "ShinseiCallSign         :JA1NUM\r\nShaDan                  :99999999999999999999\r\n"
        "EmeFreq            0  0 :NaN\r\nShinseiHenkouNo         :\r\n");
    QVERIFY(h.w->openFile(doc));
    QCOMPARE(h.state.record.ShinseiCallSign, QStringLiteral("JA1NUM"));
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(h.messages[0].contains(QStringLiteral("数として読めない")) &&
                 h.messages[0].contains(QStringLiteral("\n\n2, 3 行目\n\n")),
             qPrintable(h.messages[0]));
}

void TestFrmMain::aRefusedLastDocumentIsNotSavedOver() {
    Harness h;
    const QString last = h.path(QStringLiteral("utf16.md4"));
    // A UTF-16 file with a byte order mark is refused at startUp. Unlike a missing last document,
    // the refused path is forgotten.
    const QByteArray bytes("\xFF\xFES\0h\0a\0", 8);
    writeBytes(last, bytes);
    h.writeSettings(last);
    h.w->startUp();
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].contains(QStringLiteral("UTF-16")));
    QVERIFY(h.state.MenkyoData.isEmpty());
    // A plain save asks for a name instead of writing over the file.
    h.state.DataChanged = 1;
    // With no path remembered, a plain save opens the save dialog. No path is queued, so it is
    // cancelled, and the file keeps its bytes.
    QVERIFY(!h.w->fileSave());
    QCOMPARE(h.fileDialogs.size(), 1);
    QVERIFY(h.fileDialogs[0].startsWith(QStringLiteral("save|")));
    QCOMPARE(fileBytes(last), bytes);
}

void TestFrmMain::savesTheUserMayNotMakeAreRefused_data() {
    QTest::addColumn<QString>("kind");
    // Only the read-only folder reason holds %1. The hard-link reason gives the file's link count,
    // which is 2 after link() below.
    QTest::addColumn<QString>("reason");  // %1: the folder
    QTest::newRow("read-only file") << "read-only file"
                                    << "Permission denied";
    QTest::newRow("read-only folder") << "read-only folder"
                                      << "フォルダ「%1」に書き込めません（Permission denied）";
    QTest::newRow("hard link") << "hard link"
                               << "ハードリンクされたファイルです（名前が 2 個あります）";
}

// Refused before anything is written: the file, its folder and the open
// document stay as they were.
void TestFrmMain::savesTheUserMayNotMakeAreRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Harness h;
    const QString folder = h.path(QStringLiteral("docs"));
    QVERIFY(QDir().mkdir(folder));
    const QString doc =
        h.writeDocument(QStringLiteral("docs/station.md4"), QStringLiteral("JA1OLD"));
    // The temporary folder is opened for others to search and read. When the test runs as root and
    // saves as user 65534, that user can then reach docs.
    chmod(QFile::encodeName(h.dir.path()).constData(), 0755);
    if (kind == "read-only file") chmod(QFile::encodeName(doc).constData(), 0444);
    if (kind == "read-only folder") {  // the file itself may be written
        chmod(QFile::encodeName(doc).constData(), 0666);
        chmod(QFile::encodeName(folder).constData(), 0555);
    }
    // link() gives the document a second name in the same folder, so it has a link count of 2.
    if (kind == "hard link")
        QCOMPARE(link(QFile::encodeName(doc).constData(),
                      QFile::encodeName(folder + QStringLiteral("/copy.md4")).constData()),
                 0);
    // The bytes and the folder listing are taken beforehand, so the checks below show nothing was
    // written, created or left behind.
    const QByteArray before = fileBytes(doc);
    const QStringList names = namesIn(folder);
    h.state.MenkyoData = doc;
    h.state.record.ShinseiCallSign = QStringLiteral("JA1NEW");
    h.state.DataChanged = 1;
    // The document never read this file, so the overwrite question comes first. Choosing to
    // overwrite lets the save reach the refusal being tested.
    h.prompts.choice = 1;  // a file this document did not read: overwrite it
    bool saved = true;
    {
        // The block is scoped so the ids are restored before the folder's mode is set back and
        // before any check can return early.
        const AsOrdinaryUser user;
        saved = h.w->fileSave();
    }
    // The folder is made writable again before any check. A failing check returns at once, and the
    // temporary folder must still be removable.
    chmod(QFile::encodeName(folder).constData(), 0755);
    QVERIFY(!saved);
    QCOMPARE(h.messages.size(), 1);
    const QString expected =
        QStringLiteral("ハルニレ4|保存できませんでした。\n%1\n%2").arg(doc, reason.arg(folder));
    QVERIFY2(h.messages[0].startsWith(expected), qPrintable(h.messages[0]));
    QCOMPARE(h.state.DataChanged, 1);
    QCOMPARE(fileBytes(doc), before);
    QCOMPARE(namesIn(folder), names);
}

// An import is saved beside the old file, never over it, even when the new
// name is a link to the old file.
void TestFrmMain::theImportedFileIsNeverWritten() {
    Harness h;
    const QString old = h.path(QStringLiteral("old.mnd"));
    writeBytes(old, "JikoCallSign            :JA1OLD\r\n");
    // QFile::link makes old.md4 a symbolic link to old.mnd, so the name the import proposes leads
    // to the input file.
    QVERIFY(QFile::link(old, h.path(QStringLiteral("old.md4"))));
    h.chosenFiles.push_back(old);
    h.answers.push_back(Button::Yes);
    h.w->fileImport();
    QCOMPARE(h.state.MenkyoData, h.path(QStringLiteral("old.md4")));
    h.messages.clear();
    // Even with overwrite chosen, the save is refused because the output resolves to the input.
    // The message names the input, the old file keeps its bytes, and the change mark stays set.
    h.prompts.choice = 1;  // old.md4 is there (a link): overwrite it
    QVERIFY(!h.w->fileSave());
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(
        h.messages[0].contains(QStringLiteral("出力先は入力のファイル %1 そのものです").arg(old)),
        qPrintable(h.messages[0]));
    QCOMPARE(fileBytes(old), QByteArray("JikoCallSign            :JA1OLD\r\n"));
    QCOMPARE(h.state.DataChanged, 1);
}

// A logout while an editor is open, with unsaved changes: the editor's loop
// ends, nothing is asked, the document is not written, the settings are.
void TestFrmMain::aTerminationRequestEndsAtOnceWhateverIsOpen() {
    Harness h;
    const QString doc = h.writeDocument(QStringLiteral("局.md4"), QStringLiteral("JA1OLD"));
    // The settings written here hold a left of 0, so a nonzero left later can only come from the
    // move below.
    h.writeSettings(doc);
    h.w->startUp();
    const QByteArray before = fileBytes(doc);
    h.state.record.ShinseiCallSign = QStringLiteral("JA1NEW");
    h.state.DataChanged = 1;
    h.w->move(200, 100);  // written into the settings of this exit
    bool ended = false;
    // Inside the editor's modal loop, a zero-delay timer asks for termination. exec() returns only
    // once that request ends the running loop, so ended shows it did.
    h.prompts.runDialog = [&](QDialog& dialog) {
        QTimer::singleShot(0, h.w.get(), [&] { h.w->endAtOnce(143); });
        const int result = dialog.exec();  // returns only when its loop is ended
        ended = true;
        return result;
    };
    h.w->openEditor(0);
    QVERIFY(ended);
    // There is no save question and no message, and the document keeps its old bytes even though
    // its data was changed.
    QVERIFY(h.messages.isEmpty());
    QCOMPARE(fileBytes(doc), before);
    const QString settings = readAll(h.path(QString::fromLatin1(kSettingsFile)));
    // The place of the moved window (give or take its frame), not the 0 read.
    QVERIFY2(settings.startsWith(QStringLiteral("MainLeft=")) &&
                 !settings.startsWith(QStringLiteral("MainLeft=0\r\n")),
             qPrintable(settings));
    // The settings still name the document, so it opens again at the next start.
    QVERIFY(settings.contains(QStringLiteral("MenkyoData=%1\r\n").arg(doc)));
    // Closing the window afterwards asks nothing either.
    QVERIFY(h.w->close());
    QVERIFY(h.messages.isEmpty());
}

// The editor table gives the buttons, the menu items, the editors' captions
// and their places; the check opens an editor on a place through it.
void TestFrmMain::editorsOpenWithTheirCaptionsOnTheAskedPlace() {
    Harness h;
    // Each row gives, for one editor, its button text, menu text, caption, a place number, and
    // what the editor must show for that place.
    const struct {
        const char* button;
        const char* menuItem;
        const char* caption;
        int place;
        const char* placeCaption;
    } cases[] = {
        {"申請書", "無線局申請書(&S)", "無線局申請書データの作成", 4, "英文証明書"},
        {"事項書", "無線局事項書(&J)", "無線局事項書データの作成", 1, "電波、周波数、電力等"},
        {"設計書", "工事設計書(&K)", "無線局工事設計書データの作成", 6, "第７データ"},
        {"認定書", "保証認定書(&H)", "無線局保証認定書データの作成", 2, "ｽﾌﾟリアス確認保証"},
        {"防護指針", "電波防護指針(&B)", "電波防護指針データの作成", 1, "計算書"},
        {"系統図", "送信機系統図(&Z)", "系統図の作成", 2, "付属装置"},
        {"ＥＭＥ", "月面反射通信(&E)", "月面反射通信回線設計書の作成", 1, "設計書"},
    };
    for (int n = 0; n < 7; ++n) {
        const auto& c = cases[n];
        QCOMPARE(h.w->findChild<QPushButton*>(QStringLiteral("Command1(%1)").arg(n))->text(),
                 QString::fromUtf8(c.button));
        QCOMPARE(h.w->findChild<QAction*>(QStringLiteral("mnuEditData(%1)").arg(n))->text(),
                 QString::fromUtf8(c.menuItem));
        QString caption, shown;
        h.prompts.runDialog = [&](QDialog& d) {
            caption = d.windowTitle();
            // Editors show their place through a tab bar, a tab widget or a combo box of records.
            // The first of these found is read.
            if (auto* bar = d.findChild<QTabBar*>(QStringLiteral("TabStrip1")))
                shown = bar->tabText(bar->currentIndex());
            else if (auto* tabs = d.findChild<QTabWidget*>(QStringLiteral("TabStrip1")))
                shown = tabs->tabText(tabs->currentIndex());
            else if (auto* records = d.findChild<QComboBox*>(QStringLiteral("Combo4")))
                shown = records->currentText();
            return 0;
        };
        // The second argument is the place the editor opens on.
        h.w->openEditor(n, c.place);
        QCOMPARE(caption, QString::fromUtf8(c.caption));
        QCOMPARE(shown, QString::fromUtf8(c.placeCaption));
    }
}

void TestFrmMain::savingAnImportNeverReplacesAnotherStationUnasked_data() {
    QTest::addColumn<bool>("existing");    // X.md4 is there before the import
    // With no X.md4 present, no question is asked, so the -1 in the first row is never used.
    QTest::addColumn<int>("choice");       // 0 save as, 1 overwrite, -1 keep the other
    QTest::addColumn<QString>("written");  // where the station went; empty: nowhere
    QTest::newRow("no X.md4: written there unasked") << false << -1 << "X.md4";
    QTest::newRow("keep the other") << true << -1 << "";
    QTest::newRow("save as") << true << 0 << "Y.md4";
    QTest::newRow("overwrite") << true << 1 << "X.md4";
}

// Importing X.md3 beside another station X.md4 and pressing Ctrl+S: that
// station is never replaced without the question.
void TestFrmMain::savingAnImportNeverReplacesAnotherStationUnasked() {
    QFETCH(bool, existing);
    QFETCH(int, choice);
    QFETCH(QString, written);
    Harness h;
    const QString x = h.path(QStringLiteral("X.md4")), y = h.path(QStringLiteral("Y.md4"));
    if (existing) h.writeDocument(QStringLiteral("X.md4"), QStringLiteral("JA1OTH"));
    // other is the other station's bytes, or what fileBytes gives for a missing file when no X.md4
    // exists.
    const QByteArray other = fileBytes(x);
    writeBytes(h.path(QStringLiteral("X.md3")), "JikoCallSign            :JA1OLD\r\n");
    h.chosenFiles.push_back(h.path(QStringLiteral("X.md3")));
    h.answers.push_back(Button::Yes);
    // Importing X.md3 names the document X.md4 whether or not that file exists.
    h.w->fileImport();
    QCOMPARE(h.state.MenkyoData, x);
    h.messages.clear();
    h.prompts.choice = choice;
    if (choice == 0) h.chosenFiles.push_back(y);
    // Triggering the action does what Ctrl+S does; the fileKeys rows check that binding.
    h.w->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();

    QCOMPARE(h.prompts.choiceTexts.size(), existing ? 1 : 0);
    if (existing)
        QCOMPARE(h.prompts.choiceTexts[0],
                 QStringLiteral("「%1」には既にファイルがあります。この書類を読み込んだファイルでは"
                                "ありません。\n\n上書きすると、そのファイルの内容は失われます。")
                     .arg(x));
    // The overwrite question goes to choiceTexts, not to messages, and no other message appears
    // for any choice.
    QCOMPARE(h.messages, QStringList());
    if (written.isEmpty()) {
        QCOMPARE(fileBytes(x), other);
        QCOMPARE(h.state.DataChanged, 1);
        return;
    }
    QVERIFY(readAll(h.path(written)).contains(QStringLiteral("JA1OLD")));
    QCOMPARE(h.state.MenkyoData, h.path(written));
    QCOMPARE(h.state.DataChanged, 0);
    if (written != QStringLiteral("X.md4")) QCOMPARE(fileBytes(x), other);
    // Saved once, the file is the document's own: the next save asks nothing.
    h.state.DataChanged = 1;
    // After one save the file is the document's own. A second save asks nothing, so the question
    // count stays where it was.
    QVERIFY(h.w->fileSave());
    QCOMPARE(h.prompts.choiceTexts.size(), existing ? 1 : 0);
}

void TestFrmMain::aFileChangedOnDiskIsNotOverwrittenUnasked_data() {
    QTest::addColumn<bool>("changed");     // another instance saved the file since
    QTest::addColumn<int>("choice");       // 0 save as, 1 overwrite, -1 keep the other
    QTest::addColumn<QString>("written");  // where this window's station went
    QTest::newRow("unchanged: saved unasked") << false << -1 << "A.md4";
    QTest::newRow("keep the other") << true << -1 << "";
    QTest::newRow("save as") << true << 0 << "B.md4";
    QTest::newRow("overwrite") << true << 1 << "A.md4";
}

// A lost update: the file changed on disk since it was opened (another
// instance, a sync tool) is not silently overwritten by Ctrl+S.
void TestFrmMain::aFileChangedOnDiskIsNotOverwrittenUnasked() {
    QFETCH(bool, changed);
    QFETCH(int, choice);
    QFETCH(QString, written);
    Harness h;
    const QString a = h.writeDocument(QStringLiteral("A.md4"), QStringLiteral("JA1ABC"));
    QVERIFY(h.w->openFile(a));
    h.state.record.ShinseiCallSign = QStringLiteral("JA1MIN");
    h.state.DataChanged = 1;
    if (changed) {
        // The other instance's save, as this program saves.
        StationRecord theirs;
        theirs.clear();
        theirs.ShinseiCallSign = QStringLiteral("JA1OTH");
        // DataSave writes another record over A.md4 after this window opened it, so this window's
        // own save now finds the file changed.
        QVERIFY(DataSave(a, theirs));
    }
    const QByteArray onDisk = fileBytes(a);
    h.prompts.choice = choice;
    if (choice == 0) h.chosenFiles.push_back(h.path(QStringLiteral("B.md4")));
    h.w->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();

    // The question comes only when the file changed since it was opened.
    QCOMPARE(h.prompts.choiceTexts.size(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(
            h.prompts.choiceTexts[0],
            QStringLiteral("「%1」は、開いた後で他のプログラム（別のハルニレ、同期ソフトなど）"
                           "によって変更されています。\n\n上書きすると、その変更は失われます。")
                .arg(a));
    if (written.isEmpty()) {
        QCOMPARE(fileBytes(a), onDisk);
        QCOMPARE(h.state.DataChanged, 1);
        return;
    }
    QVERIFY(readAll(h.path(written)).contains(QStringLiteral("JA1MIN")));
    QCOMPARE(h.state.DataChanged, 0);
    // For "save as", A.md4 keeps the other instance's bytes.
    if (written != QStringLiteral("A.md4")) QCOMPARE(fileBytes(a), onDisk);
}

// A settings file that cannot be read (here UTF-16) is said so and left as
// it is at exit: its offsets and colours are not replaced by the defaults.
void TestFrmMain::aSettingsFileInAnotherEncodingIsLeftAsItIs() {
    Harness h;
    const QString ini = h.path(QString::fromLatin1(kSettingsFile));
    QByteArray bytes("\xFF\xFE");
    // After the FF FE mark, each ASCII byte is followed by a NUL, giving the settings in UTF-16
    // little-endian. The comma operator appends both bytes in one statement.
    for (const char c : QByteArray("YohakuLeft=40\r\nMojiColor=255\r\n")) bytes += c, bytes += '\0';
    writeBytes(ini, bytes);
    h.w->startUp();
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(
        h.messages[0].contains(QStringLiteral("haruNire.ini を読めません。")) &&
            h.messages[0].contains(QStringLiteral("UTF-16 で書かれたファイルです")) &&
            h.messages[0].contains(QStringLiteral("このファイルは終了するときも書き換えません")),
        qPrintable(h.messages[0]));
    // The colour is the default 0, not the 255 in the file, because nothing from the file was
    // taken.
    QCOMPARE(h.state.settings.MojiColor, 0);
    QVERIFY(h.w->close());
    // Exit normally rewrites the settings file; this one must keep its bytes exactly.
    QCOMPARE(fileBytes(ini), bytes);
}

// Only a station file opens at start-up: a last document whose name does
// not end in ".md4" (a name cut at a line break by an earlier version) is
// not read, and a plain save asks for a name instead of writing over it.
void TestFrmMain::onlyAStationFileOpensAtStartUp() {
    Harness h;
    const QString notes = h.path(QStringLiteral("a"));
    // "a" holds a valid line but lacks the .md4 extension. startUp refuses it by name alone and
    // gives the path in the message.
    writeBytes(notes, "ShinseiCallSign         :JA1TXT\r\n");
    h.writeSettings(notes);
    h.w->startUp();
    QCOMPARE(
        h.messages,
        QStringList{QStringLiteral("ハルニレ4|ハルニレのファイルではありません\n%1").arg(notes)});
    QVERIFY(h.state.MenkyoData.isEmpty());
    QVERIFY(h.state.record.ShinseiCallSign.isEmpty());
    h.state.DataChanged = 1;
    // No path is queued, so the save dialog is cancelled and the file is left untouched.
    QVERIFY(!h.w->fileSave());
    QCOMPARE(h.fileDialogs.size(), 1);
    QVERIFY(h.fileDialogs[0].startsWith(QStringLiteral("save|")));
    QCOMPARE(fileBytes(notes), QByteArray("ShinseiCallSign         :JA1TXT\r\n"));
}

void TestFrmMain::namesTheSettingsCannotHoldComeBackAtTheNextStart_data() {
    // Each name is given as raw bytes. For the line-break name, its first part is "a", the decoy
    // file written by the test.
    QTest::addColumn<QByteArray>("name");  // the station file's name, as bytes
    QTest::newRow("a line break") << QByteArray("a\nb.md4");
    QTest::newRow("outside CP932") << QByteArray("\xE2\x98\x83 snow.md4");
    QTest::newRow("Shift-JIS bytes") << QByteArray("\x8E\x52\x93\x63.md4");
}

// The last document and the recent files read back exactly at the next
// start, whatever their names; the plain file a cut name would point at
// is never opened.
void TestFrmMain::namesTheSettingsCannotHoldComeBackAtTheNextStart() {
    QFETCH(QByteArray, name);
    Harness h;
    // A plain file "a" sits where a name cut at the line break would point. It must stay unread
    // and unchanged.
    writeBytes(h.path(QStringLiteral("a")), "not a station\r\n");
    // fileNameFromBytes turns the raw bytes into the QString Qt uses for that name on disk.
    const QString doc = h.dir.path() + QLatin1Char('/') + fileNameFromBytes(name);
    StationRecord rec;
    rec.clear();
    rec.ShinseiCallSign = QStringLiteral("JA1NAM");
    QVERIFY(DataSave(doc, rec));
    QVERIFY(h.w->openFile(doc));
    // Closing writes the settings, naming this document as the last one and as a recent file.
    QVERIFY(h.w->close());

    h.messages.clear();
    AppState again;
    again.dataDir = h.dir.path();
    // A second window on the same folder reads those settings back. There must be no message, the
    // same document, and exactly one recent entry.
    frmMain next(again);
    next.startUp();
    QCOMPARE(h.messages, QStringList());
    QCOMPARE(again.MenkyoData, doc);
    QCOMPARE(again.record.ShinseiCallSign, QStringLiteral("JA1NAM"));
    QCOMPARE(next.recentFiles(), QStringList{doc});
    QCOMPARE(fileBytes(h.path(QStringLiteral("a"))), QByteArray("not a station\r\n"));
}

namespace {
// "山田" and "局のデータ" in Shift-JIS; the latter has ASCII letters among
// its second bytes ("[" and "^").
const QByteArray kSjisFolder("\x8E\x52\x93\x63");
const QByteArray kSjisStation("\x8B\xC7\x82\xCC\x83\x66\x81\x5B\x83\x5E");

// The names in a folder as the system holds them.
QList<QByteArray> rawNames(const QString& folder) {
    QList<QByteArray> names;
    // opendir takes the folder's raw bytes. A folder that cannot be opened gives an empty list,
    // since the loop never runs.
    DIR* dir = opendir(fileNameBytes(folder).constData());
    while (const dirent* e = dir ? readdir(dir) : nullptr)
        if (e->d_name[0] != '.') names << QByteArray(e->d_name);
    if (dir) closedir(dir);
    return names;
}

// What Qt's file dialog gives for a file: its bytes decoded, each byte that
// is not UTF-8 turned into U+FFFD.
QString shownByTheDialog(const QString& path) { return QFile::decodeName(fileNameBytes(path)); }
}  // namespace

void TestFrmMain::shiftJisNamesChosenOrDroppedReachTheirFiles_data() {
    QTest::addColumn<QString>("how");
    // These are the four ways a name reaches the window: the open dialog, a drop, the import
    // dialog, and Save As.
    QTest::newRow("opened") << QStringLiteral("open");
    QTest::newRow("dropped") << QStringLiteral("drop");
    QTest::newRow("imported") << QStringLiteral("import");
    QTest::newRow("saved as") << QStringLiteral("save");
}

// A folder and station files named in Shift-JIS, copied from an old Windows
// disk: the file dialog shows their names with U+FFFD, a file manager drops
// them percent-encoded byte by byte. Either way the very file is read or
// written, under its own bytes, and the window names it by them.
void TestFrmMain::shiftJisNamesChosenOrDroppedReachTheirFiles() {
    QFETCH(QString, how);
    Harness h;
    const QString folder = h.path(fileNameFromBytes(kSjisFolder));
    const RemovedAtTheEnd removed(folder);
    // ::mkdir is given the raw bytes, so the folder exists under its Shift-JIS name and not under
    // any decoded one.
    QCOMPARE(::mkdir(fileNameBytes(folder).constData(), 0755), 0);
    const QString station = folder + QLatin1Char('/') + fileNameFromBytes(kSjisStation + ".md4");
    // The name the dialog would hand back must be lossy, or the test would not exercise the case
    // it is about.
    QVERIFY(shownByTheDialog(station).contains(QChar::ReplacementCharacter));
    StationRecord rec;
    rec.clear();
    rec.ShinseiCallSign = QStringLiteral("JA1SJS");
    rec.ShinseiName = QStringLiteral("山田　太郎");

    QString expected = station;
    if (how == QLatin1String("open")) {
        QVERIFY(DataSave(station, rec));
        // The dialog's lossy name is queued, just as picking this file in the dialog would return
        // it.
        h.chosenFiles.push_back(shownByTheDialog(station));
        h.w->fileOpen();
    } else if (how == QLatin1String("drop")) {
        QVERIFY(DataSave(station, rec));
        QMimeData data;
        // Each byte of the raw path is percent-encoded, with '/' kept, as a file manager sends it
        // in a URI list.
        data.setData(QStringLiteral("text/uri-list"),
                     "file://" + fileNameBytes(station).toPercentEncoding("/") + "\r\n");
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(h.w.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(h.w.get(), &drop);
    } else if (how == QLatin1String("import")) {
        const QString old = folder + QLatin1Char('/') + fileNameFromBytes(kSjisStation + ".mnd");
        QVERIFY(DataSave(old, rec));
        h.chosenFiles.push_back(shownByTheDialog(old));
        h.answers.push_back(Button::Yes);  // read the old version
        h.w->fileImport();
        // The import names the document beside the .mnd file, and this save writes it, so the
        // folder then holds both files.
        QVERIFY(h.w->fileSave());
    } else {
        h.state.record = rec;
        // The folder is given in its lossy form with an ASCII file name, and the file must still
        // land in the real folder.
        h.chosenFiles.push_back(shownByTheDialog(folder) + QStringLiteral("/JA1SJS.md4"));
        QVERIFY(h.w->fileSaveAs());
        expected = folder + QStringLiteral("/JA1SJS.md4");
    }
    // The import's old-version question is expected. Any other message fails the test and is
    // printed.
    h.messages.removeAll(QStringLiteral("ハルニレ4|旧バージョンのファイルを読み込みますか？"));
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.join(QLatin1Char('|'))));
    // The paths are compared as bytes, because two paths that decode to the same text could still
    // name different files.
    QCOMPARE(fileNameBytes(h.state.MenkyoData), fileNameBytes(expected));
    // Named as a person reads it.
    QCOMPARE(h.status(), readableFileName(expected));
    QVERIFY2(
        h.status().endsWith(how == QLatin1String("save") ? QStringLiteral("/山田/JA1SJS.md4")
                                                         : QStringLiteral("/山田/局のデータ.md4")),
        qPrintable(h.status()));
    QCOMPARE(h.state.record.ShinseiCallSign, QStringLiteral("JA1SJS"));
    // Only the files named: nothing written under a decoded name.
    QList<QByteArray> inside = rawNames(folder);
    std::sort(inside.begin(), inside.end());
    // The only names wanted are the expected file, plus the .mnd source for an import; both lists
    // are sorted before comparing.
    QList<QByteArray> want{fileNameBytes(expected).mid(fileNameBytes(folder).size() + 1)};
    if (how == QLatin1String("import")) want.prepend(kSjisStation + ".mnd");
    std::sort(want.begin(), want.end());
    QCOMPARE(inside, want);
    // Exactly one entry in the top folder has the raw folder bytes, so no second folder was made
    // under a decoded name.
    QCOMPARE(rawNames(h.dir.path()).count(kSjisFolder), 1);
    StationRecord back;
    // Reading the file back shows the record, including its full-width text, went to the very file
    // named.
    QVERIFY(DataRead(expected, back));
    QCOMPARE(back.ShinseiName, QStringLiteral("山田　太郎"));
}

// Two Shift-JIS names the dialog shows alike ("局.md4" and "曲.md4" both
// as "��.md4"): the name is refused with a message, nothing is opened.
void TestFrmMain::aNameTwoFilesLookLikeIsRefused() {
    Harness h;
    StationRecord rec;
    rec.clear();
    rec.ShinseiCallSign = QStringLiteral("JA1SJS");
    // The two names are one character each, differing only in their second byte.
    const QString one = h.path(fileNameFromBytes("\x8B\xC7.md4"));
    const QString other = h.path(fileNameFromBytes("\x8B\xC8.md4"));
    const RemovedAtTheEnd removedOne(one), removedOther(other);
    QVERIFY(DataSave(one, rec) && DataSave(other, rec));
    // The two must look the same in the dialog, or the open below would not be ambiguous.
    QCOMPARE(shownByTheDialog(one), shownByTheDialog(other));
    h.chosenFiles.push_back(shownByTheDialog(one));
    // The shown name fits both files, so the open is refused with a message, and neither the path
    // nor the record changes.
    h.w->fileOpen();
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(h.messages[0].startsWith(QStringLiteral("ハルニレ4|この名前は使えません。\n") +
                                      shownByTheDialog(one) + QLatin1Char('\n')),
             qPrintable(h.messages[0]));
    QVERIFY(h.messages[0].contains(QStringLiteral("どのファイルか決まりません")));
    QVERIFY(h.state.MenkyoData.isEmpty());
    QVERIFY(h.state.record.ShinseiCallSign.isEmpty());
}

// QTEST_MAIN creates the application object and runs the slots. The .moc include supplies the
// meta-object for the Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
