#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

struct UserPlaylistModel;

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A row of the add-to-playlist list: the first song's artwork, the
// playlist's name and its number of songs, on a white card.
class CreatePlaylistCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("CreatePlaylistCell");

    CreatePlaylistCell();

    ui::ImageView* imageIV;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;

    void awakeFromNib() override;
    // A playlist without songs leaves the artwork as it was.
    void configure(const UserPlaylistModel& playlist);

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
