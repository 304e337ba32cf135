#include "widgets/DialogPieces.h"

#include "widgets/ScreenPlace.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace harunire {

void setUpEditorWindow(QDialog* window, const QString& name, const QString& caption) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    setFixedDialogFlags(window);
    window->setModal(true);
    centreOnOwner(window);
}

void setFixedDialogFlags(QWidget* window) {
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

namespace {

// Fields in which Enter means "next field".
bool isField(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           qobject_cast<const QComboBox*>(o) || qobject_cast<const QCheckBox*>(o) ||
           qobject_cast<const QRadioButton*>(o);
}

class KeyRule : public QObject {
public:
    enum class Escape { PressesCancel, Ignored };
    KeyRule(QWidget* window, QAbstractButton* cancel, Escape escape)
        : QObject(window), window_(window), cancel_(cancel), escape_(escape) {
        cover();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) cover();
        if (event->type() != QEvent::KeyPress) return false;
        // An open drop-down list is a window of its own: Esc closes only it.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() != window_) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            escape_ != Escape::Ignored) {
            if (cancel_) {
                if (cancel_->isEnabled()) cancel_->click();
            } else {
                window_->close();
            }
            return true;
        }
        // Enter and the keypad's Enter (which carries the keypad modifier).
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!enter) return false;
        if (isField(watched)) {
            // A Tab in its place: the focus chain decides the next field.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
        // A button with the focus is pressed, as Space presses it; a held key
        // presses it once.
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            if (!key->isAutoRepeat() && button->isEnabled()) button->click();
            return true;
        }
        return false;
    }

private:
    void cover() {
        window_->installEventFilter(this);
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            w->installEventFilter(this);
            if (auto* b = qobject_cast<QPushButton*>(w)) {
                b->setDefault(false);
                b->setAutoDefault(false);
            }
        }
    }

    QWidget* window_;
    QPointer<QAbstractButton> cancel_;
    Escape escape_;
};

}  // namespace

void applyKeyRule(QWidget* window, QAbstractButton* cancel) {
    new KeyRule(window, cancel, KeyRule::Escape::PressesCancel);
}

void applyMainWindowKeyRule(QWidget* window) {
    new KeyRule(window, nullptr, KeyRule::Escape::Ignored);
}

namespace {

class SizeOnFirstShow : public QObject {
public:
    SizeOnFirstShow(QDialog* dialog, QWidget* content, QScrollArea* scroll)
        : QObject(dialog), dialog_(dialog), content_(content), scroll_(scroll) {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show && !sized_) {
            sized_ = true;
            // The scroll area asks for less than its content: put the
            // content's own size in its place.
            const QMargins m = dialog_->layout()->contentsMargins();
            const QSize inside = content_->sizeHint();
            const QSize whole(
                std::max(dialog_->sizeHint().width(), inside.width() + m.left() + m.right()),
                dialog_->sizeHint().height() - scroll_->sizeHint().height() + inside.height());
            const QScreen* screen = dialog_->parentWidget()
                                        ? dialog_->parentWidget()->window()->screen()
                                        : QGuiApplication::primaryScreen();
            // The window manager's frame is not known yet: leave room for a
            // title bar and borders.
            const QSize room = screen->availableGeometry().size() - QSize(16, 40);
            dialog_->setFixedSize(whole.expandedTo(dialog_->minimumSize()).boundedTo(room));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog* dialog_;
    QWidget* content_;
    QScrollArea* scroll_;
    bool sized_ = false;
};

}  // namespace

QScrollArea* scrollOnSmallScreens(QDialog* dialog, QWidget* content) {
    auto* scroll = new QScrollArea(dialog);
    scroll->setObjectName(QStringLiteral("scrollForm"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    new SizeOnFirstShow(dialog, content, scroll);
    return scroll;
}

void fitColumns(QTableWidget* grid) {
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    QHeaderView* header = grid->horizontalHeader();
    const QAbstractItemView* view = grid;  // the cells' widths are public here
    for (int c = 0; c < grid->columnCount(); ++c) {
        grid->setColumnWidth(c, std::max({grid->columnWidth(c), view->sizeHintForColumn(c),
                                          header->sectionSizeHint(c)}));
    }
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int rowHeader = grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0;
    grid->setMinimumWidth(header->length() + rowHeader +
                          grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth());
}

QString controlName(const QString& name, int index) {
    return QStringLiteral("%1_%2").arg(name).arg(index);
}

QCheckBox* namedCheckBox(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLineEdit* gothicTextBox(QWidget* parent, const QString& name, double points) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(points);
    e->setFont(f);
    return e;
}

void upperCaseAsTyped(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
        const QString upper = t.toUpper();
        if (upper == t) return;
        const int pos = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(pos);
    });
}

}  // namespace harunire
