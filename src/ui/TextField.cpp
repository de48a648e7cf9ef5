/*
 * Wraps a frameless QLineEdit that fills the view and turns its focus, key and edit signals into
 * delegate calls. An editing session is marked by editing_: beginEditing opens it when the line
 * edit gains focus or becomeFirstResponder is called, and finishEditing closes it once when focus
 * is lost or resigned. accepted_ holds the last text the delegate allowed; each user edit is
 * compared with it so the delegate can refuse the change, and a refused change puts the old text
 * back. Font, colour and alignment are stored and pushed to the line edit together by applyLook.
 */
#include "ui/TextField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace varnoli::ui {

// The field filters the line edit's own events to see focus changes and Return keys; selection and
// cursor moves reach the delegate only during an editing session.
TextField::TextField(QWidget* parent) : View(parent), edit_(new QLineEdit(this)) {
    edit_->setFrame(false);
    edit_->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit_->installEventFilter(this);
    applyLook();
    connect(edit_, &QLineEdit::textEdited, this, &TextField::edited);
    const auto selectionMoved = [this] {
        if (editing_ && delegate_) {
            delegate_->textFieldDidChangeSelection(*this);
        }
    };
    connect(edit_, &QLineEdit::cursorPositionChanged, this, selectionMoved);
    connect(edit_, &QLineEdit::selectionChanged, this, selectionMoved);
}

QString TextField::text() const {
    return edit_->text();
}

// Signals are blocked so no cursor or selection change is reported, and accepted_ is reset so the
// next keystroke is compared with this text.
void TextField::setText(const QString& text) {
    const QSignalBlocker quiet(edit_);
    edit_->setText(text);
    accepted_ = text;
}

QString TextField::placeholder() const {
    return edit_->placeholderText();
}

void TextField::setPlaceholder(const QString& placeholder) {
    edit_->setPlaceholderText(placeholder);
}

void TextField::setFont(const Font& font) {
    font_ = font;
    applyLook();
}

void TextField::setTextColor(const QColor& color) {
    textColor_ = color;
    applyLook();
}

void TextField::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    applyLook();
}

// Base is made transparent so the view's own background shows behind the text; Natural alignment
// falls back to left.
void TextField::applyLook() {
    edit_->setFont(font_.toQFont());
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, textColor_);
    palette.setColor(QPalette::Base, Qt::transparent);
    edit_->setPalette(palette);
    const Qt::Alignment horizontal = alignment_ == TextAlignment::Center  ? Qt::AlignHCenter
                                     : alignment_ == TextAlignment::Right ? Qt::AlignRight
                                                                          : Qt::AlignLeft;
    edit_->setAlignment(horizontal | Qt::AlignVCenter);
}

void TextField::layoutSubviews() {
    edit_->setGeometry(pixelRect(bounds()));
}

// Returns false when the delegate refused, since beginEditing then leaves editing_ unset; a
// session already opened by the focus event makes beginEditing return early.
bool TextField::becomeFirstResponder() {
    edit_->setFocus(Qt::OtherFocusReason);
    beginEditing();
    return editing_;
}

void TextField::resignFirstResponder() {
    edit_->clearFocus();
    finishEditing();
}

// A refusal takes the focus back off the line edit. accepted_ is set at the start so the first
// edit is compared with the text the session began with.
void TextField::beginEditing() {
    if (editing_) {
        return;
    }
    if (delegate_ && !delegate_->textFieldShouldBeginEditing(*this)) {
        edit_->clearFocus();
        return;
    }
    editing_ = true;
    accepted_ = edit_->text();
    if (delegate_) {
        delegate_->textFieldDidBeginEditing(*this);
    }
}

void TextField::finishEditing() {
    if (!editing_) {
        return;
    }
    editing_ = false;
    if (delegate_) {
        delegate_->textFieldDidEndEditing(*this);
    }
}

void TextField::edited(const QString& newText) {
    // The line edit has already applied the keystroke; work out what it
    // replaced and let the delegate refuse it.
    const QString& old = accepted_;
    // Skips the common prefix, then the common suffix without passing start, to find the replaced
    // span; e.g. old "cat", new "cart": start stops at 2, the trailing "t" is dropped, giving 0
    // characters at 2 replaced by "r".
    qsizetype start = 0;
    while (start < old.size() && start < newText.size() && old[start] == newText[start]) {
        ++start;
    }
    qsizetype oldEnd = old.size(), newEnd = newText.size();
    while (oldEnd > start && newEnd > start && old[oldEnd - 1] == newText[newEnd - 1]) {
        --oldEnd;
        --newEnd;
    }
    if (delegate_ && !delegate_->textFieldShouldChangeCharacters(*this, start, oldEnd - start,
                                                                 newText.mid(start, newEnd - start))) {
        // The old text is restored with signals blocked so the restore is not itself taken as an
        // edit, and the cursor goes to where the change began.
        const QSignalBlocker quiet(edit_);
        edit_->setText(old);
        edit_->setCursorPosition(int(start));
        return;
    }
    accepted_ = newText;
}

// Return and Enter are swallowed whatever the delegate answers; its result is not used, and
// editing goes on until the owner ends it.
bool TextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        switch (event->type()) {
            case QEvent::FocusIn:
                beginEditing();
                break;
            case QEvent::FocusOut:
                finishEditing();
                break;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                    if (delegate_) {
                        delegate_->textFieldShouldReturn(*this);
                    }
                    return true;
                }
                break;
            }
            default:
                break;
        }
    }
    // All other events, and events of other watched objects, go on to View's filtering.
    return View::eventFilter(watched, event);
}

}  // namespace varnoli::ui
