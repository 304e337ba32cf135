/*
 * A dialog listing what checkDocuments finds for the documents and envelope values the two
 * callbacks supply at the moment refresh() runs. Each finding line keeps its editor, place and a
 * finding flag in column 0's item data. The "nothing found" line has none of these, so mend()
 * ignores it. Double-clicking a finding either tells the user where it is mended, raises the print
 * dialog, or calls openEditor and then reruns the check.
 */
#include "print-ui/frmCheck.h"

#include "documents/Catalog.h"
#include "documents/DocumentCheck.h"
#include "widgets/DialogPieces.h"
#include "widgets/ScreenPlace.h"
#include "widgets/UserPrompts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace harunire {

namespace {
// The data of a line: the editor and place of its finding; the line saying
// that nothing was found has none.
constexpr int kEditorRole = Qt::UserRole, kPlaceRole = Qt::UserRole + 1,
              kFindingRole = Qt::UserRole + 2;
}  // namespace

frmCheck::frmCheck(const AppState& state, std::function<std::vector<int>()> documents,
                   std::function<PrintValues()> envelopeValues, QWidget* parent)
    : QDialog(parent),
      state_(state),
      documents_(std::move(documents)),
      envelopeValues_(std::move(envelopeValues)) {
    setObjectName(QStringLiteral("frmCheck"));
    setWindowTitle(QStringLiteral("書類チェック"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("CheckList"));
    list_->setRootIsDecorated(false);
    list_->header()->setStretchLastSection(false);
    list_->setHeaderLabels({QStringLiteral("番号"), QStringLiteral("書類"), QStringLiteral("項目"),
                            QStringLiteral("内容"), QStringLiteral("入力する画面")});
    // The whole of the chosen line, wrapped: long findings do not fit their column.
    detail_ = new QLabel(this);
    detail_->setObjectName(QStringLiteral("LabelDetail"));
    detail_->setWordWrap(true);
    // Leaves room for at least three lines of wrapped text.
    detail_->setMinimumHeight(3 * detail_->fontMetrics().height());
    detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    detail_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Shows column 3's tooltip, which holds the whole message, including the （参考） prefix of notes.
    connect(list_, &QTreeWidget::currentItemChanged, detail_, [this](QTreeWidgetItem* item) {
        detail_->setText(item ? item->toolTip(3) : QString());
    });
    auto* hint = new QLabel(QStringLiteral(
        "行をダブルクリックすると、入力する画面が開きます。印刷はこのままできます。"));
    hint->setWordWrap(true);  // a narrow screen takes it on two lines
    auto* close = new QPushButton(QStringLiteral("閉じる"));
    close->setObjectName(QStringLiteral("CommandClose"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(detail_);
    auto* row = new QHBoxLayout;
    row->addWidget(hint, 1);
    row->addWidget(close);
    layout->addLayout(row);
    resize(1000, 420);
    centreOnOwner(this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { mend(item); });
    applyKeyRule(this, close);
}

void frmCheck::refresh() {
    // The list is rebuilt on every refresh, and the callbacks are read again, so ticks changed in
    // the print dialog since the last run count.
    list_->clear();
    const std::vector<CheckFinding> findings =
        checkDocuments(state_, documents_(), envelopeValues_());
    for (const CheckFinding& f : findings) {
        auto* item = new QTreeWidgetItem(
            list_,
            {QString::number(f.document), QString::fromUtf8(catalog()[f.document].caption), f.field,
             (f.note ? QStringLiteral("（参考）") : QString()) + f.message, whereEntered(f)});
        item->setData(0, kEditorRole, int(f.editor));
        item->setData(0, kPlaceRole, f.tab);
        // Marks a real finding; mend() returns at once for lines without it.
        item->setData(0, kFindingRole, true);
        item->setToolTip(3, item->text(3));
        // Notes are drawn dark blue in all five columns to set them apart from faults.
        if (f.note)
            for (int c = 0; c < 5; ++c) item->setForeground(c, QColor(0, 0, 0x80));
    }
    // Added after the findings whenever anyFault is false, so it can share the list with other
    // lines; it carries no item data.
    if (!anyFault(findings))
        new QTreeWidgetItem(list_, {QString(), QString(), QString(),
                                    QStringLiteral("問題は見つかりませんでした。")});
    // Every column but the message fits its content; the message column takes the remaining width.
    for (int c : {0, 1, 2, 4})
        list_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    // Selecting the first line fills the detail label straight away through currentItemChanged.
    list_->setCurrentItem(list_->topLevelItem(0));
}

void frmCheck::mend(const QTreeWidgetItem* item) {
    if (!item || !item->data(0, kFindingRole).toBool()) return;
    const Editor editor = Editor(item->data(0, kEditorRole).toInt());
    const QString field = item->text(2);
    switch (editor) {
    case Editor::None:
        prompts().message(
            this, QMessageBox::Information, QString(),
            QStringLiteral("「%1」はこのプログラムの画面では直せません。").arg(field));
        return;
    case Editor::MainWindow:
        prompts().message(this, QMessageBox::Information, QString(),
                          QStringLiteral("申請年月日はメイン画面で直します。印刷の設定を閉じてから"
                                         "直してください。"));
        return;
    case Editor::PrintDialog:
        // Mended in the print dialog itself, which stays open under this window.
        if (QWidget* dialog = parentWidget()) dialog->activateWindow();
        return;
    default:
        // With no openEditor set, a double-click on such a line does nothing.
        if (!openEditor) return;
        openEditor(editor, item->data(0, kPlaceRole).toInt());
        // Runs after openEditor returns, so the check sees any entries changed there.
        refresh();  // the entries may have changed
    }
}

}  // namespace harunire
