#pragma once

#include "common/ItemRowCell.h"
#include "models/SongDataModel.h"

#include <QString>

#include <functional>
#include <optional>

namespace varnoli {

struct TrackList;

namespace ui {
class Button;
class ImageView;
class Label;
class StackView;
}  // namespace ui

// The row of every song list and of the player's queue: beside the card
// row's parts, artwork, a live mark and the caller-tune button.
class SongsCell : public ItemRowCell {
    Q_OBJECT

public:
    SongsCell();
    ~SongsCell() override;

    ui::ImageView* liveIV;
    ui::View* moreView;
    ui::ImageView* imageIV;
    ui::Button* rbtButton;
    ui::StackView* durationStack;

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

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
