#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

namespace ui {
class ImageView;
}

// One wide picture with rounded corners over a soft shadow: the home feed's
// live row and each page of its banner carousel.
class PodcastLiveCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("PodcastLiveCell");

    PodcastLiveCell();

    void awakeFromNib() override;
    // A text that makes no address empties the picture.
    virtual void configure(const QString& imageURL);

    ui::View* shadowView;
    ui::ImageView* imageIv;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
