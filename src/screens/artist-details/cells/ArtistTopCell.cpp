/*
 * Fits the album header to an artist: awakeFromNib gives it a white rounded card and hides the
 * subtitle, and configure fills it from the artist.
 */
#include "screens/artist-details/cells/ArtistTopCell.h"

#include "common/AppColor.h"
#include "core/ImageViewLoading.h"
#include "models/ArtistDataModel.h"
#include "screens/artist-details/ArtistDetailsVM.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace varnoli {

namespace {
constexpr qint64 kPicturePixels = 300;
}  // namespace

void ArtistTopCell::awakeFromNib() {
    AlbumTopCell::awakeFromNib();
    setBackgroundColor(AppColor::white());
    layer().setCornerRadius(16);
    subtitleLabel->setHidden(true);
}

void ArtistTopCell::configure(const ArtistDataModel& artist, bool hasSongs) {
    playButton->setEnabled(hasSongs);
    // root is set before showPlayState, so that call sees this artist's root, the same one the
    // page plays under.
    root = artistRoot(artist);
    titleLabel->setText(artist.artistName.value_or(QString()));
    loadSizedImage(*imageIV, artist.image.value_or(QString()), kPicturePixels);
    showPlayState();
    // The follow state is keyed by the content id, the same key toggleFavourite writes.
    showFavourite(artist.contentID.value_or(QString()));
}

}  // namespace varnoli
