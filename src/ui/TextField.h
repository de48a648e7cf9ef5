#pragma once

#include "base/WeakRef.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/View.h"

class QLineEdit;

namespace varnoli::ui {

class TextField;

// What a text field tells and asks its owner. Every call has a default, so an
// owner implements only what it needs.
class TextFieldDelegate : public virtual WeakTarget {
public:
    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) {}
    // Asked before typed text replaces `length` characters at `start`.
    virtual bool textFieldShouldChangeCharacters(TextField&, qsizetype /*start*/, qsizetype /*length*/,
                                                 const QString& /*replacement*/) {
        return true;
    }
    virtual void textFieldDidChangeSelection(TextField&) {}
    // The return key; the owner ends editing itself when it wants to.
    virtual bool textFieldShouldReturn(TextField&) { return true; }
    // Once per editing session, however editing ends.
    virtual void textFieldDidEndEditing(TextField&) {}
};

// A one-line text entry. Editing begins when it takes focus and ends, once,
// when it loses it (resignFirstResponder, endEditing, a click elsewhere).
class TextField : public View {
    Q_OBJECT

public:
    enum class ReturnKey { Default, Search, Done, Go };

    explicit TextField(QWidget* parent = nullptr);

    QString text() const;
    // Changes the text without asking or telling the delegate.
    void setText(const QString& text);
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder);
    Font font() const { return font_; }
    void setFont(const Font& font);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    ReturnKey returnKeyType() const { return returnKey_; }
    void setReturnKeyType(ReturnKey key) { returnKey_ = key; }

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* delegate() const { return delegate_.get(); }

    bool isEditing() const { return editing_; }
    bool becomeFirstResponder();
    void resignFirstResponder();

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edited(const QString& newText);
    void beginEditing();
    void finishEditing();
    void applyLook();

    QLineEdit* edit_;
    WeakRef<TextFieldDelegate> delegate_;
    Font font_ = Font::system(17);
    QColor textColor_ = Qt::black;
    TextAlignment alignment_ = TextAlignment::Natural;
    ReturnKey returnKey_ = ReturnKey::Default;
    bool editing_ = false;
    QString accepted_;
};

}  // namespace varnoli::ui
