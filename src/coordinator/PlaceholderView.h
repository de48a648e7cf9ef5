#pragma once

#include "ui/View.h"

#include <QStringList>

#include <functional>

namespace varnoli {

namespace ui {
class Button;
class Label;
}  // namespace ui

// What a placeholder screen shows: the class name of the screen it stands
// in for, the values that screen was given, and a way out.
class PlaceholderView : public ui::View {
    Q_OBJECT

public:
    PlaceholderView(const QString& className, const QString& leaveTitle, std::function<void()> leave);

    void setLines(const QStringList& lines);

    ui::Label* titleLabel() const { return title_; }
    ui::Button* leaveButton() const { return leave_; }
    QStringList lines() const;

protected:
    void layoutSubviews() override;

private:
    ui::Button* leave_;
    ui::Label* title_;
    ui::Label* note_;
    QList<ui::Label*> lines_;
};

}  // namespace varnoli
