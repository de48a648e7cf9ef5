#pragma once

#include "models/SongDataModel.h"
#include "ui/CollectionViewCell.h"

#include <QString>

#include <functional>
#include <optional>

namespace varnoli {

struct TrackList;
class CircularProgress;

namespace ui {
class Button;
class ImageView;
class Label;
class StackView;
}  // namespace ui

// The row of every song list and of the player's queue: artwork, title,
// subtitle and a duration line, a live mark, the caller-tune and "more"
// buttons, and the item's download look (downloaded mark, or a ring while
// its download runs). The row only changes its own look: the download flow
// stores finished downloads and reports them (common/ItemDownload.h).
class SongsCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    SongsCell();
    ~SongsCell() override;

    ui::ImageView* liveIV;
    ui::View* moreView;
    // Rounded background with a soft shadow and the selection tint.
    ui::View* shadowView;
    ui::ImageView* imageIV;
    ui::Label* titleLabel;
    ui::Label* subtitleLabel;
    ui::Label* durationLabel;
    ui::Button* rbtButton;
    ui::Button* moreButton;
    ui::StackView* durationStack;
    ui::ImageView* downloadMarkIV;
    CircularProgress* progressView;

    // The owner's answers to the two buttons; nothing until it sets them.
    std::function<void()> onMoreMenu = [] {};
    std::function<void(const std::optional<SongDataModel>& song)> onRBT = [](const auto&) {};

    // The item shown; none until the first configure.
    std::optional<SongDataModel> song;

    virtual void configure(const SongDataModel& item);
    virtual void configure(const TrackList& track);
    // Sets the download look and, while the item downloads, follows that
    // download with this row's handlers.
    void checkDownload(const SongDataModel& item);

    void onRBTPressed();
    void onMoreMenuPressed();

    void awakeFromNib() override;
    void prepareForReuse() override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;

protected:
    void layoutSubviews() override;

private:
    enum class DownloadLook { plain, downloaded };
    void show(DownloadLook look);
    void hideProgress();
    // Takes over the handlers of the download running under `key`; false
    // when there is none.
    bool follow(const QString& key);
    // Whether the row still shows the item downloading under `key`.
    bool shows(const QString& key) const;
};

}  // namespace varnoli
