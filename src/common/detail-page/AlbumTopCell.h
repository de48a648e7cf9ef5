#pragma once

#include "core/RootModel.h"
#include "ui/CollectionViewCell.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnoli {

struct AlbumDataModel;
struct EpisodeModel;
struct UserPlaylistModel;

namespace ui {
class Button;
class GradientLayer;
class ImageView;
class Label;
class View;
}  // namespace ui

// The large header of the album, playlist, user-playlist and episode pages
// (and, through ArtistTopCell, of the artist page):
// shadowed artwork, title, subtitle and the play, favourite and share
// buttons. Presses go to the closures its page's adapter sets. The play
// button shows a pause symbol while the player plays this very content, and
// follows the player's "musicState" broadcast for as long as the cell exists.
class AlbumTopCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    // The header's height without the subtitle line.
    static constexpr double kBaseHeight = 344;

    // Space the subtitle takes in the header's height: 0 once an album
    // without an artist name was shown, 16 otherwise. One value for the
    // process, read by every page that sizes this header.
    static double headerSubtitleSpace;

    AlbumTopCell();
    ~AlbumTopCell() override;

    ui::View* imageContentView;
    ui::ImageView* imageIV;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;
    ui::Button* favouriteButton;
    ui::Button* playButton;
    ui::Button* shareButton;
    // The content shown, as the player names what it plays.
    std::optional<RootModel> root;
    std::shared_ptr<ui::GradientLayer> gradientLayer;

    std::function<void()> onPlay = [] {};
    // The content's favourite state after the press.
    std::function<bool()> onFav = [] { return false; };
    std::function<void(ui::View* sender)> onShare = [](ui::View*) {};

    virtual void configure(const AlbumDataModel& album, bool playEnabled);
    virtual void configure(const EpisodeModel& podcast);
    virtual void configure(const UserPlaylistModel& playlist, bool playEnabled);
    virtual void applyGradient(std::shared_ptr<ui::GradientLayer> gradient);

    void onFavouritePressed();
    void onPlayPressed();
    void onSharePressed();

    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
    // Selected exactly while the player plays this content.
    void showPlayState();
    void showFavourite(const QString& contentID);

private:
    void placeGradient();
};

}  // namespace varnoli
