#include "widgets/DialogPieces.h"

#include "widgets/DateField.h"
#include "widgets/ScreenPlace.h"
#include "widgets/UpDown.h"

#include <QAbstractScrollArea>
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
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QWheelEvent>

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

// Controls whose value a wheel turn steps.
bool stepsOnWheel(const QObject* o) {
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           qobject_cast<const ValueField*>(o) || qobject_cast<const DateField*>(o);
}

// The control is the one its window's keys go to.
bool hasFocusWithin(const QWidget* w) {
    const QWidget* focus = w->window()->focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus));
}

// A wheel turn over a control that does not have the focus scrolls the
// form it lies on (the nearest scrolling area round it), and changes
// nothing when there is none.
void scrollFormInstead(QWidget* control, const QWheelEvent* turn) {
    for (QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(p);
        if (!area) continue;
        QWidget* viewport = area->viewport();
        QWheelEvent passed(viewport->mapFromGlobal(turn->globalPosition()), turn->globalPosition(),
                           turn->pixelDelta(), turn->angleDelta(), turn->buttons(),
                           turn->modifiers(), turn->phase(), turn->inverted(), turn->source());
        QCoreApplication::sendEvent(viewport, &passed);
        return;
    }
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
        if (watched == window_ && event->type() == QEvent::Show) {
            cover();
            if (escape_ == Escape::PressesCancel) focusFirstField();
        }
        if (event->type() == QEvent::Wheel && stepsOnWheel(watched)) {
            auto* control = static_cast<QWidget*>(watched);
            if (hasFocusWithin(control)) return false;  // steps its value
            scrollFormInstead(control, static_cast<QWheelEvent*>(event));
            return true;
        }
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
    // A dialog opens with the focus in its first field, not on a button
    // that the first Enter would press; a field the window chose stays.
    void focusFirstField() {
        const QWidget* chosen = window_->focusWidget();
        if (chosen && !qobject_cast<const QPushButton*>(chosen)) return;
        for (QWidget* w = window_->nextInFocusChain(); w && w != window_;
             w = w->nextInFocusChain()) {
            if (isField(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisibleTo(window_) && w->window() == window_) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }

    void cover() {
        window_->installEventFilter(this);
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            w->installEventFilter(this);
            // A wheel turn never gives a control the focus: the turn over it
            // is then the form's.
            if (stepsOnWheel(w) && w->focusPolicy() == Qt::WheelFocus)
                w->setFocusPolicy(Qt::StrongFocus);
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

// The size inside the frame at which `dialog` shows `content` whole: its
// own size hint with the scroll area's share replaced by the content's.
QSize wholeSize(QDialog* dialog, QWidget* content, QScrollArea* scroll) {
    const QMargins m = dialog->layout()->contentsMargins();
    const QSize inside = content->sizeHint().expandedTo(content->minimumSizeHint());
    return QSize(std::max(dialog->sizeHint().width(), inside.width() + m.left() + m.right()),
                 dialog->sizeHint().height() - scroll->sizeHint().height() + inside.height());
}

// Sizes the dialog at its first showing, and brings the form back to its
// top-left corner whenever it shows another page.
class ScrollingForm : public QObject {
public:
    ScrollingForm(QDialog* dialog, QWidget* content, QScrollArea* scroll)
        : QObject(dialog), dialog_(dialog), content_(content), scroll_(scroll) {
        dialog->installEventFilter(this);
        // Each page of a tab strip starts at its top-left corner, wherever
        // the page before was scrolled to.
        if (auto* stack = qobject_cast<QStackedWidget*>(content))
            connect(stack, &QStackedWidget::currentChanged, this, &ScrollingForm::toTopLeft);
        else if (auto* tabs = qobject_cast<QTabWidget*>(content))
            connect(tabs, &QTabWidget::currentChanged, this, &ScrollingForm::toTopLeft);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show && !sized_) {
            sized_ = true;
            dialog_->setFixedSize(fittedSize());
            toTopLeft();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSize fittedSize() const {
        const QSize whole =
            wholeSize(dialog_, content_, scroll_).expandedTo(dialog_->minimumSize());
        const QScreen* screen = dialog_->parentWidget()
                                    ? dialog_->parentWidget()->window()->screen()
                                    : QGuiApplication::primaryScreen();
        const QSize room = screen->availableGeometry().size().shrunkBy(frameMarginsOf(dialog_));
        // A scroll bar takes its room from the other direction: that
        // direction is given it, so that a form cut in one direction is not
        // cut in the other as well.
        const QSize bars(scroll_->verticalScrollBar()->sizeHint().width(),
                         scroll_->horizontalScrollBar()->sizeHint().height());
        QSize need = whole;
        QSize size = need.boundedTo(room);
        for (int pass = 0; pass < 2; ++pass) {
            need = whole + QSize(size.height() < need.height() ? bars.width() : 0,
                                 size.width() < need.width() ? bars.height() : 0);
            size = need.boundedTo(room);
        }
        return size;
    }

    void toTopLeft() {
        scroll_->horizontalScrollBar()->setValue(0);
        scroll_->verticalScrollBar()->setValue(0);
    }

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
    // Not a stop of its own between the fields; Tab still scrolls the field
    // it reaches into view.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    new ScrollingForm(dialog, content, scroll);
    return scroll;
}

QLabel* warningNote(const QString& name) {
    auto* note = new QLabel;
    note->setObjectName(name);
    note->setWordWrap(true);
    // Its own preferred width would widen the window: it takes the window's.
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette p = note->palette();
    p.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    note->setPalette(p);
    note->hide();
    return note;
}

void showNote(QLabel* note, const QString& text) {
    note->setText(text);
    note->setVisible(!text.isEmpty());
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
