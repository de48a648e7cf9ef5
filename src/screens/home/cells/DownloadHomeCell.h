#pragma once

#include "ui/CollectionViewCell.h"

namespace varnoli {

class DownloadHomeItem;

// The library shortcut row: four tiles on a rounded card, for the user's
// downloads, watch-later list, playlists and favourites. The owner sets the
// tiles' onClick each time it shows the row.
class DownloadHomeCell : public ui::CollectionViewCell {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("DownloadHomeCell");

    DownloadHomeCell();

    void awakeFromNib() override;

    ui::View* shadowView;
    DownloadHomeItem* myDownloadView;
    DownloadHomeItem* watchLaterView;
    DownloadHomeItem* myPlaylistView;
    DownloadHomeItem* myFavouriteView;

protected:
    void layoutSubviews() override;
};

}  // namespace varnoli
