#pragma once

#include "core/RootModel.h"
#include "models/SongDataModel.h"
#include "ui/CollectionViewCell.h"

#include <optional>

namespace varnoli {

namespace ui {
class Button;
class ImageView;
class Label;
}  // namespace ui

// One radio station: its artwork, its title and a mark that shows whether
// the player is playing it. The mark follows the player's "musicState"
// broadcast for as long as the row exists.
class RadioCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static constexpr double kItemHeight = 72;

    RadioCell();
    ~RadioCell() override;

    ui::Label* titleLabel;
    // Selected while the player plays this station.
    ui::Button* playPauseButton;
    ui::ImageView* iconIV;
    // The station as the player names what it plays; none until the first configure.
    std::optional<RootModel> root;

    void configure(const SongDataModel& song);
    // The mark only shows the state; a station starts by selecting its row.
    void onPlayPausePressedd() {}

    void awakeFromNib() override;

protected:
    void layoutSubviews() override;

private:
    // Selected exactly when the player plays this row's station: same id,
    // same type and a playing state.
    void showPlayState();
};

}  // namespace varnoli
