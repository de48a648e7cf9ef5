#pragma once

#include "ui/CollectionViewCell.h"

#include <any>

namespace varnoli {

struct AlbumDataModel;
struct EpisodeModel;
struct PatchModel;
struct PodcastHomePatchItem;
struct SongDataModel;

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// A square picture over a title and a subtitle, with a small mark on the
// picture: the tile of square home rows, search rows and podcast rows. It
// can be filled from six kinds of item; an absent text clears its label.
class SquareSubCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("SquareSubCell");

    SquareSubCell();

    void configure(const PatchModel& patch);
    // An album or an episode fills the tile; any other value leaves it as it is.
    void configure(const std::any& item);
    // The subtitle is always cleared.
    void configure(const EpisodeModel& podcast);
    void configure(const AlbumDataModel& album);
    void configure(const SongDataModel& song);
    // Hides the subtitle and the mark, which no other fill shows again.
    void configure(const PodcastHomePatchItem& podcastItem);

    ui::Label* titleLabel;
    ui::Label* subtitleLabel;
    ui::ImageView* markIV;
    ui::ImageView* imageIV;

protected:
    void layoutSubviews() override;

private:
    void show(const QString& title, const std::optional<QString>& subtitle, const QString& imageAddress);
};

}  // namespace varnoli
