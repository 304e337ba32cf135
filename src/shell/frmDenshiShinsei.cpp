/*
 * Lists the online-application values and writes the attachments. onlineApplicationItems(state)
 * yields the rows. fill() turns them into a five-column tree with a copy button for each row that
 * has a value. copyRow() puts a row's value on the clipboard and reports it in the status label.
 * writeAttachments() asks for a folder, exports and reports each written file. The AppState is
 * held by reference and must outlive the dialog.
 */
#include "shell/frmDenshiShinsei.h"

#include "documents/OnlineApplication.h"
#include "output/AttachmentExport.h"
#include "station-data/AppState.h"
#include "station-data/EraDate.h"
#include "widgets/DialogButtons.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"
#include "widgets/UserPrompts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace harunire {

namespace {
// Column order of the tree. The header labels in the constructor follow it, with kCopy's header
// left blank for the buttons.
enum Column { kGroup, kLabel, kCopy, kValue, kNote };
constexpr int kWidestValue = 460;  // pixels; longer values show whole in their tooltip
}  // namespace

frmDenshiShinsei::frmDenshiShinsei(const AppState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmDenshiShinsei"));
    setWindowTitle(QStringLiteral("電子申請の準備"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* intro = new QLabel(
        QStringLiteral("電子申請（総務省 電波利用 電子申請・届出システム）の画面に、上から順に入力"
                       "する値です。申請日 %1 の規則によります。\n"
                       "「コピー」で値をクリップボードに写し、画面の欄に貼り付けます"
                       "（行を選んで Ctrl+C でも写せます）。全角・半角は欄に合わせてありますが、"
                       "画面の指示と違うときは画面の指示に従ってください。")
            .arg(era::format(state.ApplicationDate)),
        this);
    intro->setObjectName(QStringLiteral("LabelIntro"));
    intro->setWordWrap(true);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ItemList"));
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({QStringLiteral("区分"), QStringLiteral("項目"), QString(),
                            QStringLiteral("値"), QStringLiteral("入力のしかた")});
    auto* copy = new QAction(list_);
    copy->setShortcut(QKeySequence::Copy);
    // WidgetShortcut: Ctrl+C copies a row only while the list has focus, so copying in other
    // widgets is left to them.
    copy->setShortcutContext(Qt::WidgetShortcut);
    list_->addAction(copy);
    // The row is the item's position among the top-level items. With no current item nothing
    // happens.
    connect(copy, &QAction::triggered, this, [this] {
        if (QTreeWidgetItem* item = list_->currentItem()) copyRow(list_->indexOfTopLevelItem(item));
    });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LabelStatus"));
    QDialogButtonBox* row = dialogButtons(
        this,
        {{QStringLiteral("CommandAttachments"), QStringLiteral("添付ファイルを書き出す"),
          QDialogButtonBox::ActionRole},
         {QStringLiteral("CommandClose"), QStringLiteral("閉じる"), QDialogButtonBox::RejectRole}});
    auto* attachments = row->findChild<QPushButton*>(QStringLiteral("CommandAttachments"));
    auto* close = row->findChild<QPushButton*>(QStringLiteral("CommandClose"));
    connect(attachments, &QPushButton::clicked, this, &frmDenshiShinsei::writeAttachments);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    // The status label takes the spare width, which keeps the buttons at the right.
    buttons->addWidget(status_, 1);
    buttons->addWidget(row);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    fill();
    // Wide enough for most values and notes; a smaller screen makes it
    // smaller (the notes show whole in their tooltips).
    resize(1100, 640);
    centreOnOwner(this);
    applyKeyRule(this, close);
}

void frmDenshiShinsei::fill() {
    list_->clear();
    const std::vector<OnlineItem> items = onlineApplicationItems(state_);
    for (int row = 0; row < int(items.size()); ++row) {
        const OnlineItem& it = items[std::size_t(row)];
        // The kCopy cell holds no text because a button is set over it. The tooltips show the
        // whole value and note where the column cuts them.
        auto* item = new QTreeWidgetItem(list_, {it.group, it.label, QString(), it.value, it.note});
        item->setToolTip(kValue, it.value);
        item->setToolTip(kNote, it.note);
        // A row without a value gets no button. Ctrl+C on it still reaches copyRow, which says
        // there is nothing to copy.
        if (it.value.isEmpty()) continue;
        auto* button = new QPushButton(QStringLiteral("コピー"));
        button->setObjectName(QStringLiteral("CommandCopy(%1)").arg(row));
        // NoFocus keeps the focus on the list, so Ctrl+C still works after a button press.
        button->setFocusPolicy(Qt::NoFocus);
        // The row is captured by value. It equals the item's top-level index because the list
        // starts empty and rows are added in order.
        connect(button, &QPushButton::clicked, this, [this, row] { copyRow(row); });
        list_->setItemWidget(item, kCopy, button);
    }
    for (int c : {kGroup, kLabel, kCopy, kValue}) list_->resizeColumnToContents(c);
    // Only the value column is capped. A 700-pixel value shows in 460 pixels, while a 200-pixel
    // one keeps 200.
    list_->setColumnWidth(kValue, std::min(list_->columnWidth(kValue), kWidestValue));
}

void frmDenshiShinsei::copyRow(int row) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    if (!item) return;
    const QString value = item->text(kValue);
    // Selecting the row shows which value the status message is about, after a button press as
    // well as after Ctrl+C.
    list_->setCurrentItem(item);
    if (value.isEmpty()) {
        status_->setText(QStringLiteral("「%1」は写す値がありません。").arg(item->text(kLabel)));
        return;
    }
    QApplication::clipboard()->setText(value);
    status_->setText(QStringLiteral("「%1」をコピーしました。").arg(item->text(kLabel)));
}

void frmDenshiShinsei::writeAttachments() {
    // Checked before the folder dialog, so an export with nothing to write never asks for a
    // folder.
    if (attachmentsFor(state_).empty()) {
        prompts().message(
            this, QMessageBox::Information, QString(),
            QStringLiteral("添付ファイルにするデータがありません。\n"
                           "（送信機系統図、付属装置の諸元、電波防護指針の計算など）"));
        return;
    }
    // The folder dialog starts beside the open station file, or in the home folder when none is
    // open.
    const QString start = state_.MenkyoData.isEmpty() ? QDir::homePath()
                                                      : QFileInfo(state_.MenkyoData).absolutePath();
    const QString folder =
        prompts().folder(this, QStringLiteral("添付ファイルを書き出すフォルダ"), start);
    if (folder.isEmpty()) return;
    std::vector<WrittenAttachment> written;
    QString error;
    const bool ok = exportAttachments(folder, state_, written, &error);
    QStringList lines;
    bool tooLarge = false;
    for (const WrittenAttachment& f : written) {
        // attachmentLine's tab-separated parts are shown with full-width spaces in the message.
        lines << attachmentLine(f).replace(QLatin1Char('\t'), QStringLiteral("　"));
        tooLarge = tooLarge || f.tooLarge();
    }
    QString text = QStringLiteral("%1 に書き出しました。\n\n%2")
                       .arg(QDir::toNativeSeparators(folder), lines.join(QLatin1Char('\n')));
    if (!ok) text += QStringLiteral("\n\n%1").arg(error);
    // The same text is shown as a warning when the export failed or any file is too large.
    prompts().message(this, ok && !tooLarge ? QMessageBox::Information : QMessageBox::Warning,
                      QString(), text);
    // The count is of the entries in written, also after a failed export.
    status_->setText(QStringLiteral("添付ファイル %1 個を書き出しました。").arg(written.size()));
}

}  // namespace harunire
