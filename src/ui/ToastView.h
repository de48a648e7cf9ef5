#pragma once

#include "ui/View.h"

namespace varnoli::ui {

class Label;

// The bubble a toast shows: white text on a dark rounded background.
class ToastView : public View {
    Q_OBJECT

public:
    explicit ToastView(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    void layoutSubviews() override;

private:
    Label* label_;
};

}  // namespace varnoli::ui
