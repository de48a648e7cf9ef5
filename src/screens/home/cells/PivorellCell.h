#pragma once

#include "ui/CollectionViewCell.h"

#include <functional>

namespace varnoli {

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// The caller-tune promotion row: a title, a see-all button and a picture.
// A tap on the row outside the button is the owner's to handle.
class PivorellCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("PivorellCell");

    PivorellCell();

    // The address is used as it is; a text that makes no address leaves the picture empty.
    void configure(const QString& title, const QString& imageURL);
    void onSeeAllPressed() { onSeeAll(); }

    ui::Button* seeAllButton;
    ui::ImageView* ivImage;
    ui::Label* titleLabel;
    std::function<void()> onSeeAll = [] {};

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
