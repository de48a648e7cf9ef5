#pragma once

#include "common/detail-page/AlbumTopCell.h"

namespace varnoli {

struct ArtistDataModel;

// The artist page's header: the artist's picture and name with the play,
// follow and share buttons of the album header, whose play state it shares.
class ArtistTopCell : public AlbumTopCell {
    Q_OBJECT

public:
    static constexpr double kHeight = 350;

    using AlbumTopCell::configure;
    // Play is enabled only when the page has songs to play.
    void configure(const ArtistDataModel& artist, bool hasSongs);

    void awakeFromNib() override;
};

}  // namespace varnoli
