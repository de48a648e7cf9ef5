#pragma once

#include "common/CircularProgress.h"
#include "common/SongsCell.h"
#include "common/VideoSongCell.h"
#include "models/SongDataModel.h"
#include "models/VideoDataModel.h"

#include "RowLook.h"

#include <functional>
#include <memory>

namespace varnoli::test {

// A song row or a video row: the two rows that follow an item's download.
class AnyRow {
public:
    enum class Kind { song, video };

    explicit AnyRow(Kind kind) {
        if (kind == Kind::song) {
            auto* song = ui::make<SongsCell>();
            configure_ = [song](const SongDataModel& item) { song->configure(item); };
            cell_.reset(song);
        } else {
            auto* video = ui::make<VideoSongCell>();
            configure_ = [video](const SongDataModel& item) {
                video->configure(VideoDataModel::fromContent(item));
            };
            cell_.reset(video);
        }
    }

    // Shows `item`, as a video on a video row.
    void configure(const SongDataModel& item) { configure_(item); }
    void prepareForReuse() { cell_->prepareForReuse(); }
    RowLook look() const { return lookOf(*cell_); }
    double progress() const { return cell_->progressView->progress(); }

private:
    std::unique_ptr<ItemRowCell> cell_;
    std::function<void(const SongDataModel&)> configure_;
};

}  // namespace varnoli::test
