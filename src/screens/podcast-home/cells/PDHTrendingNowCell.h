#pragma once

#include "common/DownloadFollower.h"
#include "models/SongDataModel.h"
#include "ui/TableView.h"

#include <functional>
#include <optional>

namespace varnoli {

struct PodcastHomePatchItem;
class CircularProgress;

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// One trending episode of the podcast home: artwork, show, presenter, about
// text and duration, with a play mark that follows the player, a favourite
// button on the local favourites and a download button that follows the
// episode's running download. The row only changes its own look: the
// download flow stores a finished download and reports it.
class PDHTrendingNowCell : public ui::TableViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("PDHTrendingNowCell");

    PDHTrendingNowCell();
    ~PDHTrendingNowCell() override;

    ui::View* mainContentView;
    ui::Button* downloadButton;
    CircularProgress* progressView;
    ui::Button* favButton;
    ui::Label* durationLabel;
    ui::Button* playButton;
    ui::Label* detailsLabel;
    ui::Label* subtitleLabel;
    ui::Label* titleLabel;
    ui::ImageView* imageIV;

    // The owner's answers to the buttons; nothing until it sets them.
    std::function<void()> onFav = [] {};
    std::function<void(const SongDataModel& song)> onDownload = [](const SongDataModel&) {};

    // The episode shown; none until the first configure.
    std::optional<SongDataModel> song;

    void awakeFromNib() override;

    virtual void musicState();
    virtual void configure(const PodcastHomePatchItem& podcastItem);
    // Sets the download look and, while the episode downloads, follows that
    // download with this row's look.
    void checkDownload(const SongDataModel& item);
    // Asks the owner to download an episode that has no download yet.
    virtual void onDownloadPressed();
    // Adds the episode to the local favourites or takes it out.
    virtual void onFavPressed();
    // The mark only shows the state: a tap on the row plays its section.
    void onPlayPressed() {}

protected:
    void layoutSubviews() override;

private:
    void showDownloadButton(bool downloaded);

    // The running download of the episode shown.
    DownloadFollower downloadFollower_{*this};
};

}  // namespace varnoli
