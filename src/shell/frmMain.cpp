/*
 * Builds the main window. It holds the application date with its step arrows, one button and one
 * menu item per editor, the print and online-application buttons, a file menu with recent files,
 * and a status bar. It works on the shared AppState and on document_, which opens, imports, edits
 * and saves the station file. The window asks the questions around those calls: unsaved changes, a
 * file changed on disk, characters that cannot be saved. Afterwards it refreshes the date, status
 * and title. startUp() runs after construction to read the settings and reopen the last file.
 * Closing, or endAtOnce(), writes the settings back.
 */
#include "shell/frmMain.h"

#include "documents/DocumentCheck.h"
#include "documents/Editors.h"
#include "editors/common/RecordEditor.h"
#include "editors/frmBogo/frmBogo.h"
#include "editors/frmEme/frmEme.h"
#include "editors/frmJikou/frmJikou.h"
#include "editors/frmKeitozu/frmKeitozu.h"
#include "editors/frmNintei/frmNintei.h"
#include "editors/frmSekkei/frmSekkei.h"
#include "editors/frmShinsei/frmShinsei.h"
#include "output/FilesRead.h"
#include "output/PdfExport.h"
#include "print-ui/frmPrint.h"
#include "print/PageSurface.h"
#include "shell/frmAbout.h"
#include "shell/frmDenshiShinsei.h"
#include "shell/frmHelp.h"
#include "shell/frmOptions.h"
#include "station-data/AbridgedList.h"
#include "station-data/AppState.h"
#include "station-data/DataFile.h"
#include "station-data/EraDate.h"
#include "station-data/FileNames.h"
#include "station-data/FileOutput.h"
#include "station-data/Settings.h"
#include "station-data/StartTrace.h"
#include "widgets/DateField.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"
#include "widgets/UpDown.h"
#include "widgets/UserPrompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <memory>

namespace harunire {

// openEditor() sends this number to the online-application window, and the check's finding uses
// Editor::OnlineApplication. The build stops if the two differ.
static_assert(frmMain::kOnlineApplicationWindow == int(Editor::OnlineApplication),
              "the check's finding opens the window 電子申請の準備");

namespace {

const QString kFilter = QStringLiteral("ハルニレのファイル (*.md4);;すべてのファイル (*)");
const QString kLegacyFilter =
    QStringLiteral("旧ハルニレのファイル (*.md3 *.mnd);;すべてのファイル (*)");
const QString kSaveQuestion = QStringLiteral("書類データを保存しますか？");

// What a new user does first, in one line, while no file is open.
const QString kOrderOfWork = QStringLiteral("手順：申請書→事項書→設計書→印刷／電子申請");

// The buttons' tooltips: what each window is for, the usual order first.
const char* const kEditorTips[kEditorWindows] = {
    "1. 申請者、申請先、申請の種類を入力します（申請書・届出書・封筒に使います）",
    "2. 免許の番号、設置場所、無線従事者の資格、周波数帯と電力を入力します",
    "3. 送信機ごとの技適番号、電波の型式、出力などを入力します",
    "技適のない送信機の保証認定をJARDに願い出るときに入力します",
    "電波防護指針の計算書を作ります（移動しない局の開局・変更の申請に添付します）",
    "送信機系統図を作ります（技適のない送信機や、系統図が要る付属装置があるとき）",
    "月面反射通信（ＥＭＥ）の理由書と回線設計書を作ります",
};

// Compares the last four characters without regard to case, so it fits four-character extensions
// only. "DATA.MD4" passes, and a name shorter than four characters never does.
bool endsWith(const QString& name, QLatin1String ext) {
    return name.right(4).compare(ext, Qt::CaseInsensitive) == 0;
}

}  // namespace

frmMain::frmMain(AppState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    setObjectName(QStringLiteral("frmMain"));
    // Only title and close hints with CustomizeWindowHint: the window has no maximise or minimise
    // button and keeps its designed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    // These callbacks let AppState report through this window's message boxes. The destructor
    // removes them.
    state_.onDestinationsMissing = [this] {
        message(QStringLiteral("申請先データファイルが有りません"));
    };
    state_.onDestinationsUnreadable = [this](const QString& path, const QString& reason) {
        message(QStringLiteral("申請先データファイルを読めません。書類に宛先が印刷されません。"
                               "\n%1\n%2")
                    .arg(readableFileName(path), reason),
                QMessageBox::Ok, QMessageBox::Warning);
    };
    // The rules file is read at every clear: each thing about it is said once.
    state_.onRulesMessage = [this, told = QStringList()](const QString& text) mutable {
        if (told.contains(text)) return;
        told << text;
        message(text, QMessageBox::Ok, QMessageBox::Warning);
    };

    buildControls();
    buildMenus();
    setAcceptDrops(true);  // a station file dropped on the window opens
    frmHelp::openOnF1InDialogs(this, [this] { return helpPath(); });
    // The window takes the size its layout asks for and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The first step of the work has the focus, not the date: a key pressed
    // at start changes nothing.
    findChild<QPushButton*>(QStringLiteral("Command1(0)"))->setFocus();
    applyMainWindowKeyRule(this);
    showDate();
    showTitle();
}

// The state outlives the window; its callback must not.
frmMain::~frmMain() {
    state_.onDestinationsMissing = nullptr;
    state_.onDestinationsUnreadable = nullptr;
    state_.onRulesMessage = nullptr;
}

void frmMain::buildControls() {
    auto* central = new QWidget(this);
    central->setFixedSize(twipsToPixels(5685), twipsToPixels(1560));
    setCentralWidget(central);

    auto* label15 = new QLabel(QStringLiteral("作成書類の申請年月日"), central);
    label15->setObjectName(QStringLiteral("Label15"));
    label15->setGeometry(twipsRect(240, 150, 1935, 255));

    // The date is typed or stepped; the arrows beside it step a day.
    label7_ = new DateField(QStringLiteral("Label7"), central);
    label7_->setGeometry(twipsRect(2280, 120, 1965, 300));
    QPalette pal = label7_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    label7_->setPalette(pal);
    QFont dateFont(installedFace(QStringLiteral("ＭＳ ゴシック")));
    dateFont.setPointSizeF(9.75);
    label7_->setFont(dateFont);
    // The date the field accepted becomes the application date and is shown back in the field's
    // own format.
    connect(label7_, &DateField::entered, this, [this](const QDate& date) {
        state_.ApplicationDate = date;
        showDate();
    });

    // The arrows rest at 0 between presses: each press is one day either way,
    // without limits.
    upDown1_ = new UpDown(QStringLiteral("UpDown1"), -1, 1, 0, central);
    upDown1_->move(twipsToPixels(4230), twipsToPixels(120));
    upDown1_->setToolTip(QStringLiteral("申請年月日を1日進めます／戻します"));
    connect(upDown1_, &UpDown::stepped, this, [this](int direction) {
        upDown1_->setValue(0);
        stepDate(direction);
    });

    static const int kPositions[][2] = {{240, 600},  {1320, 600},  {2400, 600}, {3480, 600},
                                        {240, 1080}, {1320, 1080}, {2400, 1080}};
    // kEditorWindows must not exceed the seven places of kPositions. kEditorTips has exactly
    // kEditorWindows entries.
    for (int n = 0; n < kEditorWindows; ++n) {
        auto* b = new QPushButton(QString::fromUtf8(editorWindow(Editor(n)).button), central);
        b->setObjectName(QStringLiteral("Command1(%1)").arg(n));
        b->setGeometry(twipsRect(kPositions[n][0], kPositions[n][1], 975, 375));
        b->setToolTip(QString::fromUtf8(kEditorTips[n]));
        connect(b, &QPushButton::clicked, this, [this, n] { openEditor(n); });
    }
    auto* command5 = new QPushButton(QStringLiteral("印　刷"), central);
    command5->setObjectName(QStringLiteral("Command5"));
    command5->setGeometry(twipsRect(3480, 1080, 975, 375));
    command5->setToolTip(QStringLiteral("4. 書類を選んでプレビューし、印刷します"));
    connect(command5, &QPushButton::clicked, this, &frmMain::openPrint);
    // Most applications are now made online: its window beside 印　刷.
    auto* command6 = new QPushButton(QStringLiteral("電子申請"), central);
    command6->setObjectName(QStringLiteral("Command6"));
    command6->setGeometry(twipsRect(4560, 1080, 975, 375));
    command6->setToolTip(
        QStringLiteral("4. 電子申請の画面に入力する値の一覧と、添付ファイルを用意します"));
    connect(command6, &QPushButton::clicked, this, &frmMain::openOnlineApplication);

    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(twipsToPixels(330));
    status_ = new QLabel(bar);
    status_->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    bar->addWidget(status_, 1);
    // Both labels share the bar. showTitle() shows only one: the file name while a file is open,
    // the order of work otherwise.
    orderOfWork_ = new QLabel(kOrderOfWork, bar);
    orderOfWork_->setObjectName(QStringLiteral("StatusBar1_OrderOfWork"));
    bar->addWidget(orderOfWork_, 1);
}

void frmMain::buildMenus() {
    // Adds a named action and connects it. The action is returned so a caller can give it a
    // shortcut.
    auto add = [this](QMenu* menu, const QString& caption, const QString& name, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    add(file, QStringLiteral("ハルニレファイルを開く(&O)..."), QStringLiteral("mnuFileOpen"),
        [this] { fileOpen(); })
        ->setShortcut(QKeySequence::Open);
    add(file, QStringLiteral("旧ハルニレファイルを開く(&H)"), QStringLiteral("mnuFileOpen2"),
        [this] { fileImport(); });
    add(file, QStringLiteral("閉じる(&C)"), QStringLiteral("mnuFileClose"),
        [this] { fileClose(); });
    file->addSeparator();
    add(file, QStringLiteral("上書き保存(&S)"), QStringLiteral("mnuFileSave"), [this] {
        fileSave();
    })->setShortcut(QKeySequence::Save);
    // Spelt out: not every platform has a key for it.
    add(file, QStringLiteral("名前を付けて保存(&A)..."), QStringLiteral("mnuFileSaveAs"), [this] {
        fileSaveAs();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    recentMenu_ = file->addMenu(QStringLiteral("最近使ったファイル(&R)"));
    recentMenu_->setObjectName(QStringLiteral("mnuFileRecent"));
    buildRecentMenu();
    file->addSeparator();
    add(file, QStringLiteral("印刷(&P)..."), QStringLiteral("mnuFilePrint"), [this] {
        openPrint();
    })->setShortcut(QKeySequence::Print);
    add(file, QStringLiteral("電子申請の準備(&D)..."), QStringLiteral("mnuFileOnline"),
        [this] { openOnlineApplication(); });
    file->addSeparator();
    add(file, QStringLiteral("終了(&X)"), QStringLiteral("mnuFileExit"), [this] {
        close();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("データ入力(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    for (int n = 0; n < kEditorWindows; ++n) {
        add(edit, QString::fromUtf8(editorWindow(Editor(n)).menuItem),
            QStringLiteral("mnuEditData(%1)").arg(n), [this, n] { openEditor(n); });
    }

    QMenu* tools = menuBar()->addMenu(QStringLiteral("設定(&T)"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    add(tools, QStringLiteral("設定(&O)..."), QStringLiteral("mnuToolsOptions"),
        [this] { openOptions(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* contents = add(help, QStringLiteral("ヘルプ(&H)"), QStringLiteral("mnuHelpContents"),
                            [this] { openHelp(); });
    contents->setShortcut(QKeySequence::HelpContents);  // F1
    // F1 works from any window of the program that no modal window blocks. Inside modal windows
    // frmHelp's event filter answers it.
    contents->setShortcutContext(Qt::ApplicationShortcut);
    help->addSeparator();
    add(help, QStringLiteral("バージョン情報(&A)"), QStringLiteral("mnuHelpAbout"),
        [this] { openAbout(); });
}

// The program's folder, or the home folder when the program is installed
// where the user cannot write.
QString frmMain::programDir() const {
    const QString dir =
        state_.dataDir.isEmpty() ? QCoreApplication::applicationDirPath() : state_.dataDir;
    // Example: with no dataDir and the program in a folder the user cannot write, the home folder
    // is returned.
    return QFileInfo(dir).isWritable() ? dir : QDir::homePath();
}

QString frmMain::settingsPath() const { return state_.settingsPath(); }

QString frmMain::helpPath() const { return state_.dataPath(QStringLiteral("help/index.html")); }

// The folder of the open document, else the program's folder.
QString frmMain::openDir() const {
    const QString& path = state_.MenkyoData;
    // Both separators are searched, so a path stored with backslashes still gives its folder:
    // C:\a\b.md4 gives C:\a. Without any separator the program's folder is used.
    const int cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut >= 0 ? path.left(cut) : programDir();
}

QMessageBox::StandardButton frmMain::message(const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::Icon icon, const QString& title) {
    return prompts().message(this, icon, title.isEmpty() ? QString::fromUtf8(kAppTitle) : title,
                             text, buttons);
}

void frmMain::showDate() { label7_->showDate(state_.ApplicationDate); }

// The file's name, whole however long its folder; the full path on hover.
void frmMain::setStatus(const QString& path) {
    status_->setText(QFileInfo(readableFileName(path)).fileName());
    status_->setToolTip(QDir::toNativeSeparators(readableFileName(path)));
    showTitle();
}

void frmMain::showTitle() {
    status_->setVisible(!state_.MenkyoData.isEmpty());
    orderOfWork_->setVisible(state_.MenkyoData.isEmpty());
    const QString file = state_.MenkyoData.isEmpty()
                             ? QStringLiteral("無題")
                             : QFileInfo(readableFileName(state_.MenkyoData)).fileName();
    const QString call = state_.record.ShinseiCallSign.trimmed();
    // With no file and no call sign the title reads 無題[*] - ハルニレ. Qt shows the [*] placeholder as
    // a mark only while the window is modified.
    setWindowTitle(QStringLiteral("%1%2[*] - ハルニレ")
                       .arg(file, call.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(call)));
    // Only DataChanged == 1 counts as modified. Any other value leaves the title unmarked.
    setWindowModified(state_.DataChanged == 1);
}

void frmMain::stepDate(int days) {
    state_.ApplicationDate = era::step(state_.ApplicationDate, era::Unit::Day, days);
    showDate();
}

void frmMain::startUp() {
    QString reason;
    // Timed as one start-up step: takeOverSettings() and the read together.
    const SettingsReadResult read = [&] {
        startTrace::Step step("settings file");
        state_.takeOverSettings();
        return SettingsRead(settingsPath(), state_.settings, &reason);
    }();
    switch (read) {
    // A missing file only informs. keepSettingsFile_ stays false, so the file is written at exit.
    case SettingsReadResult::FileMissing:
        message(QStringLiteral("haruNire.ini が有りません"));
        break;
    case SettingsReadResult::Unreadable:
        // What it holds (offsets, colours) is not replaced by the initial
        // values at exit.
        keepSettingsFile_ = true;
        message(QStringLiteral("haruNire.ini を読めません。初期値で起動します。\n%1\n%2\n\n"
                               "このファイルは終了するときも書き換えません。")
                    .arg(settingsPath(), reason),
                QMessageBox::Ok, QMessageBox::Warning);
        break;
    case SettingsReadResult::Read: break;
    }
    // The last document named in the settings is the one to reopen, if it passes the checks below.
    state_.MenkyoData = state_.settings.MenkyoData;
    // Only a station file is opened, as by the Open dialog: a name that does
    // not end in ".md4" is no last document.
    if (!state_.MenkyoData.isEmpty() && !endsWith(state_.MenkyoData, QLatin1String(".md4"))) {
        message(QStringLiteral("ハルニレのファイルではありません\n%1")
                    .arg(readableFileName(state_.MenkyoData)));
        state_.MenkyoData.clear();
    }
    // The constructor built the recent menu before the settings were read. It is rebuilt from the
    // list just loaded.
    buildRecentMenu();

    // Opening the last document clears the record itself: the fees and
    // destinations files are read once.
    const bool lastExists = !state_.MenkyoData.isEmpty() && fileExists(state_.MenkyoData);
    if (!lastExists) state_.DataNew();
    // Where the window was closed, its frame included; the first time,
    // centred on the primary screen.
    if (state_.settings.MainPlaceStored)
        restorePlace(this, QPoint(twipsToPixels(state_.settings.MainLeft),
                                  twipsToPixels(state_.settings.MainTop)));
    else
        centreOnScreen(this);
    // The application date starts as today at every start. It is not restored from the settings.
    state_.ApplicationDate = QDate::currentDate();
    showDate();
    // Reset after DataNew and the date are set, so a start with nothing opened does not count as a
    // change.
    state_.DataChanged = 0;

    if (lastExists) {
        const QString last = state_.MenkyoData;
        const ReadReport report = [&] {
            startTrace::Step step("last station file");
            return document_.open(last);
        }();
        // A report that converts to false is a refusal, whose reason refuseRead shows.
        if (report) {
            setStatus(last);
            warnReadProblems(report);
        } else {
            // Not kept: a plain save must not write the blank record over it.
            state_.MenkyoData.clear();
            state_.DataNew();
            refuseRead(last, report);
        }
    } else if (!state_.MenkyoData.isEmpty()) {
        // The path is kept: a plain save writes the document there.
        message(QStringLiteral("免許データが見つかりません\n%1\n\n"
                               "ファイルが移動されたか削除されたようです。"
                               "「ファイル」の「ハルニレファイルを開く」で開き直してください。"
                               "このまま「上書き保存」すると、この場所に新しく保存されます。")
                    .arg(QDir::toNativeSeparators(state_.MenkyoData)));
    }
    // Covers every path above, the one with no file or a refused file included, where the title is
    // 無題 and the order of work is shown.
    showTitle();
}

bool frmMain::maySaveChanges(const QString& title) {
    // Any value other than 1 means nothing to save, and the caller may go on.
    if (state_.DataChanged != 1) return true;
    switch (message(kSaveQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QMessageBox::Question, title)) {
    // The caller gets fileSave's result, so a cancelled Save As or a declined overwrite stops the
    // caller too.
    case QMessageBox::Yes: return fileSave();
    case QMessageBox::No: return true;
    // Cancel, or closing the box, stops the caller.
    default: return false;
    }
}

void frmMain::fileOpen() {
    if (!maySaveChanges(QString())) return;
    const QString path = prompts().openFileName(this, QString(), openDir(), kFilter).trimmed();
    if (path.isEmpty()) return;
    loadDocument(path);
}

// Used by the recent menu and by drops. Unlike fileOpen, it reports whether the document was
// loaded.
bool frmMain::openFile(const QString& path) {
    if (!maySaveChanges(QString())) return false;
    return loadDocument(path);
}

bool frmMain::loadDocument(const QString& path) {
    if (!endsWith(path, QLatin1String(".md4"))) {
        message(QStringLiteral("ハルニレのファイルではありません"));
        return false;
    }
    // The path joins the recent list only after a successful read.
    if (!showRead(path, document_.open(path))) return false;
    rememberRecent(path);
    return true;
}

bool frmMain::showRead(const QString& path, const ReadReport& report) {
    if (!report) {
        refuseRead(path, report);
        return false;
    }
    showDate();
    // The status shows state_.MenkyoData, not path. After an import the document has the new .md4
    // name, not the old file's.
    setStatus(state_.MenkyoData);
    warnReadProblems(report);
    return true;
}

void frmMain::refuseRead(const QString& path, const ReadReport& report) {
    message(QStringLiteral("ファイルを読み込めません。\n%1\n%2")
                .arg(readableFileName(path), report.refusal),
            QMessageBox::Ok, QMessageBox::Warning);
}

const QStringList& frmMain::recentFiles() const { return state_.settings.RecentFiles; }

// Example: with [b, a, c] and path a, the list becomes [a, b, c], and entries beyond
// kRecentFileCount drop from the end. Absolute paths keep two spellings of one file from making
// two entries.
void frmMain::rememberRecent(const QString& path) {
    QStringList& recent = state_.settings.RecentFiles;
    const QString full = QFileInfo(path).absoluteFilePath();
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > kRecentFileCount) recent.removeLast();
    buildRecentMenu();
}

void frmMain::buildRecentMenu() {
    recentMenu_->clear();
    const QStringList& recent = state_.settings.RecentFiles;
    // An empty list greys the submenu rather than showing it empty.
    recentMenu_->setEnabled(!recent.isEmpty());
    for (int n = 0; n < recent.size(); ++n) {
        const QString path = recent[n];
        // The number is the access key, 1 for the newest file.
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(n + 1).arg(
            QDir::toNativeSeparators(readableFileName(path))));
        a->setObjectName(QStringLiteral("mnuFileRecent(%1)").arg(n));
        // The path is captured by value, since the list may change before the entry is chosen.
        connect(a, &QAction::triggered, this, [this, path] { openFile(path); });
    }
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a drag of a single local file is accepted. Anything else is refused.
    if (urls.size() == 1 && urls.first().isLocalFile()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    // openFile asks about unsaved changes and checks the extension, as the Open dialog path does.
    openFile(fileNameOfUrl(urls.first()));
}

// What could not be read is said before anything can be saved over it
// (saving asks again for the characters, field by field).
void frmMain::warnReadProblems(const ReadReport& report) {
    QStringList parts;
    for (const QString& part :
         {StationDocument::undecodableText(report), StationDocument::unconvertedText(report)})
        if (!part.isEmpty()) parts << part;
    // Both parts, when present, go into one warning, separated by a blank line.
    if (!parts.isEmpty())
        message(parts.join(QStringLiteral("\n\n")), QMessageBox::Ok, QMessageBox::Warning);
}

void frmMain::fileImport() {
    if (!maySaveChanges(QString())) return;
    const QString source =
        prompts().openFileName(this, QString(), openDir(), kLegacyFilter).trimmed();
    if (source.isEmpty()) return;
    if (!endsWith(source, QLatin1String(".md3")) && !endsWith(source, QLatin1String(".mnd"))) {
        message(QStringLiteral("旧ハルニレのファイルではありません"));
        return;
    }
    // A second question. Answering No, or closing the box, reads nothing.
    if (message(QStringLiteral("旧バージョンのファイルを読み込みますか？"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes) {
        return;
    }
    // The old file is never written: the document gets the name of a new
    // ".md4" beside it, written at the next save.
    showRead(source, document_.import(source));
}

void frmMain::fileClose() {
    if (!maySaveChanges(QString())) return;
    // The changes were saved or the user chose to drop them.
    document_.close();
    showDate();
    // The status text is emptied. showTitle(), called by setStatus, decides what the bar shows.
    setStatus(QString());
}

bool frmMain::fileSave() {
    const QString& path = state_.MenkyoData;
    // A document that was never saved goes to Save As.
    if (path.isEmpty()) return fileSaveAs();
    // Never over a file this document has not seen as it is now.
    QString why;
    // Only NoFile and AsKnown write at once. Changed and Other build the question below.
    switch (document_.onDisk(path)) {
    case StationDocument::OnDisk::NoFile:
    case StationDocument::OnDisk::AsKnown: return saveTo(path);
    case StationDocument::OnDisk::Changed:
        why = QStringLiteral(
            "「%1」は、開いた後で他のプログラム（別のハルニレ、同期ソフトなど）"
            "によって変更されています。\n\n上書きすると、その変更は失われます。");
        break;
    case StationDocument::OnDisk::Other:
        why = QStringLiteral(
            "「%1」には既にファイルがあります。この書類を読み込んだファイルでは"
            "ありません。\n\n上書きすると、そのファイルの内容は失われます。");
        break;
    }
    // choose returns the index of the chosen button. Any value other than 0 or 1, the third choice
    // included, saves nothing.
    switch (prompts().choose(this, why.arg(QDir::toNativeSeparators(readableFileName(path))),
                             {QStringLiteral("名前を付けて保存..."), QStringLiteral("上書きする")},
                             QStringLiteral("保存しない（そのファイルを残す）"))) {
    case 0: return fileSaveAs();
    case 1: return saveTo(path);
    default: return false;
    }
}

bool frmMain::fileSaveAs() {
    const QString name = prompts().saveFileName(this, QString(), proposedSaveName(), kFilter);
    if (name.isEmpty()) return false;
    QString path = name;
    if (!endsWith(name, QLatin1String(".md4"))) {
        // Example: "station" is saved as "station.md4", while "station.MD4" is kept as typed.
        path += QStringLiteral(".md4");
        // The dialog asked about overwriting the name it was given, not this one.
        if (fileExists(path) && message(QStringLiteral("%1 は既に存在します。\n上書きしますか？")
                                            .arg(readableFileName(path)),
                                        QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::Question) != QMessageBox::Yes) {
            return false;
        }
    }
    // The name changes only after a successful write, so a failed Save As keeps the old name and
    // status.
    if (!saveTo(path)) return false;
    state_.MenkyoData = path;
    setStatus(path);
    rememberRecent(path);
    return true;
}

QString frmMain::proposedSaveName() const {
    QString folder;
    if (!state_.MenkyoData.isEmpty()) {
        folder = QFileInfo(state_.MenkyoData).absolutePath();
    } else {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    // The upper-cased call sign, through fileNamePart, names the file. With nothing left of it,
    // only the folder is proposed.
    const QString call = fileNamePart(state_.record.ShinseiCallSign.toUpper());
    return call.isEmpty() ? folder : QDir(folder).filePath(call + QStringLiteral(".md4"));
}

bool frmMain::saveTo(const QString& path) {
    // Checked before writing. Any field with characters the file cannot hold is listed, and Cancel
    // writes nothing.
    const std::vector<UnrepresentableField> bad = findUnrepresentable(state_.record);
    if (!bad.empty()) {
        QString text =
            QStringLiteral("次の項目にはファイルに保存できない文字が含まれています。\n\n");
        QStringList fields;
        for (const UnrepresentableField& f : bad)
            fields << QStringLiteral("%1： %2").arg(f.key, f.characters.join(QStringLiteral(" ")));
        // A long list is cut: list.shown goes in line by line, and list.rest, when not empty,
        // follows as one more line.
        const AbridgedList list = abridged(fields, QStringLiteral("項目"));
        for (const QString& field : list.shown) text += field + QLatin1Char('\n');
        if (!list.rest.isEmpty()) text += list.rest + QLatin1Char('\n');
        text += QStringLiteral("\nこれらの文字を「〓」に置き換えて保存しますか？");
        if (message(text, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Warning) !=
            QMessageBox::Yes) {
            return false;
        }
    }
    // A non-empty answer from replacesAnyInput, checked against the settings and data files, stops
    // the save before document_.save is called. Either error is shown with the path.
    QString error = replacesAnyInput(path, settingsAndDataFiles(state_));
    if (!error.isEmpty() || !document_.save(path, &error)) {
        message(QStringLiteral("保存できませんでした。\n%1\n%2").arg(path, error), QMessageBox::Ok,
                QMessageBox::Critical);
        return false;
    }
    // After a write the changed mark may differ, so the title is refreshed.
    showTitle();
    return true;
}

void frmMain::openEditor(int n, int tab) {
    // The editor lives for this call only and is deleted when the function returns.
    std::unique_ptr<RecordEditor> dlg;
    switch (n) {
    case 0: dlg = std::make_unique<frmShinsei>(state_, this); break;
    case 1: dlg = std::make_unique<frmJikou>(state_, this); break;
    case 2: dlg = std::make_unique<frmSekkei>(state_, this); break;
    case 3: dlg = std::make_unique<frmNintei>(state_, this); break;
    case 4: dlg = std::make_unique<frmBogo>(state_, this); break;
    case 5: dlg = std::make_unique<frmKeitozu>(state_, this); break;
    case 6: dlg = std::make_unique<frmEme>(state_, this); break;
    // The online-application number opens its own window and ignores tab. Any unknown number does
    // nothing.
    case kOnlineApplicationWindow: openOnlineApplication(); return;
    default: return;
    }
    // The place: a tab of the editor's tab strip (a bar over pages or a tab
    // widget), or the design editor's transmitter.
    const QString place = QString::fromUtf8(editorWindow(Editor(n)).placeControl);
    // The place is tried as a tab bar, then a tab widget, then a combo box. An editor with none of
    // them ignores tab.
    if (auto* bar = dlg->findChild<QTabBar*>(place))
        bar->setCurrentIndex(tab);
    else if (auto* tabs = dlg->findChild<QTabWidget*>(place))
        tabs->setCurrentIndex(tab);
    else if (auto* records = dlg->findChild<QComboBox*>(place))
        records->setCurrentIndex(tab);
    // Only an accepted editor hands its edits to document_. A cancelled one hands over nothing.
    if (prompts().run(*dlg) == QDialog::Accepted) document_.edit(dlg->edited());
    showTitle();  // the call sign or the changed mark may be new
}

void frmMain::openPrint() {
    // print_ and printer_ are members of this window, so what the dialog keeps in them lasts
    // between openings.
    frmPrint dlg(state_, print_, printer_, this);
    // An editor opened from the print dialog goes through openEditor, so its edits reach document_
    // the same way.
    dlg.openEditor = [this](int editor, int tab) { openEditor(editor, tab); };
    prompts().run(dlg);
}

void frmMain::openOnlineApplication() {
    frmDenshiShinsei dlg(state_, this);
    prompts().run(dlg);
}

void frmMain::openOptions() {
    frmOptions dlg(state_, this);
    prompts().run(dlg);
}

// The help opens in its own window inside the program: no web browser needed.
void frmMain::openHelp() {
    const QString path = helpPath();
    // A missing help file opens nothing and says nothing.
    if (!QFileInfo::exists(path)) return;
    frmHelp::showPage(path, this);
}

void frmMain::openAbout() {
    frmAbout dlg(this);
    prompts().run(dlg);
}

void frmMain::endAtOnce(int status) {
    // A second call does nothing, and closeEvent then accepts without the save question.
    if (ending_) return;
    ending_ = true;
    // The settings are written before exit. A failure to write is not reported, since ending_ is
    // already set.
    writeSettings();
    // Leaves every event loop, those of the dialogs open included: each
    // returns as if cancelled, and no new one starts.
    QCoreApplication::exit(status);
    // During start-up the program's own loop has not started yet: it ends
    // as soon as it runs.
    auto* again = new QTimer(this);
    connect(again, &QTimer::timeout, this, [status] { QCoreApplication::exit(status); });
    again->start(0);
}

void frmMain::writeSettings() {
    Settings& s = state_.settings;
    // The frame's corner, title bar included, is what restorePlace in startUp puts back.
    const QPoint frame = frameGeometry().topLeft();
    s.MainLeft = pixelsToTwips(frame.x());
    s.MainTop = pixelsToTwips(frame.y());
    s.MainPlaceStored = true;
    s.MenkyoData = state_.MenkyoData;
    // The values reach state_.settings even when the file is kept unwritten.
    if (keepSettingsFile_) return;
    QString error;
    if (!SettingsWrite(settingsPath(), s, &error) && !ending_) {
        message(QStringLiteral("設定を保存できませんでした。\n%1\n%2").arg(settingsPath(), error),
                QMessageBox::Ok, QMessageBox::Critical);
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    // Cancel in the save question, or a save that fails, keeps the window open.
    if (!maySaveChanges(QStringLiteral("ハルニレの終了"))) {
        event->ignore();
        return;
    }
    // Written before the other windows close, with this window's place as it is now.
    writeSettings();
    // The other windows still open go from the newest back.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        // Hidden windows are skipped. Each visible one gets a plain close, which may still be
        // refused by that window.
        if (*it != this && (*it)->isVisible()) (*it)->close();
    }
    event->accept();
}

}  // namespace harunire
