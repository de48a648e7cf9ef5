#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

namespace ui {
class StackView;
}  // namespace ui

// The footer that closes a list: "Powered By" beside the product's logo,
// centred whatever the footer's size.
class CommonFooter : public ui::CollectionReusableView {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("CommonFooter");

    explicit CommonFooter(QWidget* parent = nullptr);

    ui::StackView* stack() const { return stack_; }

protected:
    void layoutSubviews() override;

private:
    void configure();

    ui::StackView* stack_ = nullptr;
};

}  // namespace varnoli
