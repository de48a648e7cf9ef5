#pragma once

#include "models/catalogue/UserPlaylistResponse.h"
#include "ui/CollectionViewCell.h"

#include <QList>

#include <memory>
#include <optional>

namespace varnoli {

namespace ui {
class GradientLayer;
class ImageView;
class Label;
}  // namespace ui

// A tile of the user's playlists: name and number of songs over a gradient
// drawn at random when the tile is made. The gradient belongs to the tile,
// so a reused tile keeps its colours whatever playlist it shows.
class MyPlaylistCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("MyPlaylistCell");

    MyPlaylistCell();

    ui::ImageView* imageIV;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;
    std::shared_ptr<ui::GradientLayer> gradientLayer;

    void awakeFromNib() override;
    void configure(const std::optional<QString>& name,
                   const std::optional<QList<UserPlaylistSongModel>>& songs);
    // A separate layer in the tile's colours, direction and transform.
    std::shared_ptr<ui::GradientLayer> gradientCopy() const;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
