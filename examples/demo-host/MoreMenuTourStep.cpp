/*
 * Fetches the content of album 5101, takes its first song, saves it in the library's store as both
 * a song and a favourite with the premium setting on, and presents the more-menu bottom sheet for
 * it. shown is polled until that sheet is the displayed one and its icon differs from the
 * placeholder image. finish dismisses the sheet, removes the setting and deletes whatever
 * presentMenu stored.
 */
#include "MoreMenuTourStep.h"

#include "api/AlbumService.h"
#include "common/AppImage.h"
#include "common/BottomSheetAttributes.h"
#include "common/MoreMenuVC.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "platform/HostSettings.h"
#include "ui/BottomSheet.h"
#include "ui/ImageView.h"

#include <cstdio>

using namespace varnoli;

void MoreMenuTourStep::present() {
    APIServiceCore::AlbumService::getAlbumContent(
        QStringLiteral("5101"),
        [this](std::optional<AlbumSongsResponse> reply, std::optional<QString> error) {
            // A failed request or an empty album is only logged to stderr; no menu is presented,
            // so shown stays false.
            if (!reply || reply->data.isEmpty()) {
                std::fprintf(stderr, "varnoli-demo: no album songs for the more menu: %s\n",
                             qPrintable(error.value_or(QString())));
                return;
            }
            presentMenu(SongDataModel::fromContent(reply->data.front()));
        },
        this);
}

void MoreMenuTourStep::presentMenu(const SongDataModel& song) {
    platform::openHostSettings()->setValue(QStringLiteral("isPremiumFeatureShow"), true);
    const DatabaseHandler store{viewContext()};
    // The song is saved and marked as a favourite before the sheet is created and its height
    // computed.
    store.saveSong(song);
    store.addToFavourite(song);
    song_ = song;

    auto* sheet = new MoreMenuVC;
    sheet->contentData = song;
    sheet->menuFrom = MenuFromType::Album;
    // The sheet's height comes from the song and its Album origin, and is handed to the presenter
    // through the sheet attributes.
    const double height = MoreMenuVC::menuHeight(song, sheet->menuFrom);
    ui::BottomSheetPresenter::current().display(sheet, bottomSheetAttributes(height));
    sheet_ = sheet;
    // The artwork may already be in the image cache, shown at once.
    placeholder_ = AppImage(AppImage::tmp).image();
}

bool MoreMenuTourStep::shown() const {
    // sheet_ is a QPointer, so it reads null once the sheet is destroyed, and the check then
    // fails.
    return sheet_ != nullptr && ui::BottomSheetPresenter::current().displayed() == sheet_ &&
           sheet_->iconIV->image() != placeholder_;
}

void MoreMenuTourStep::finish() {
    ui::BottomSheetPresenter::current().dismiss();
    platform::openHostSettings()->remove(QStringLiteral("isPremiumFeatureShow"));
    // song_ is set only after presentMenu has run. After a failed fetch, finish only dismisses the
    // sheet and clears the setting.
    if (song_) {
        const DatabaseHandler store{viewContext()};
        store.removeSong(song_->contentID);
        store.removeFavourite(song_->contentID);
        song_.reset();
    }
}
