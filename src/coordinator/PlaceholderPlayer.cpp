/*
 * Plays by storing the list and index and putting the current song's title and artist name in the
 * popup bar item. Its view lists the stored songs, index, opener and radio flag as text lines,
 * refreshed each time the view appears. Close collapses the player back to its bar.
 */
#include "coordinator/PlaceholderPlayer.h"

#include "coordinator/PlaceholderView.h"
#include "coordinator/ValueDescription.h"
#include "ui/NavigationController.h"
#include "ui/PopupItem.h"
#include "ui/PopupPresentation.h"
#include "ui/TabBarController.h"

namespace varnoli {

void PlaceholderPlayer::play(const QList<SongDataModel>& songs, qint64 index) {
    songList_ = songs;
    index_ = index;
    // `at` relies on `index` being within `songs`, as the contract of `play` requires.
    const SongDataModel& current = songList_.at(index_);
    popupItem()->setTitle(current.title);
    // A song without an artist name leaves the subtitle empty.
    popupItem()->setSubtitle(current.artistname.value_or(QString()));
}

void PlaceholderPlayer::loadView() {
    // The close callback captures `this`, so it relies on the view not outliving this screen.
    placeholderView_ = new PlaceholderView(QString::fromLatin1(MusicPlayerVCValues::className),
                                           QStringLiteral("Close"), [this] { close(); });
    setView(placeholderView_);
}

void PlaceholderPlayer::viewWillAppear(bool) {
    // The opener is shown as its content id and type, or as "none" when no root was set.
    const QString opener =
        root ? QStringLiteral("%1 (%2)").arg(root->contentId, root->type) : QStringLiteral("none");
    placeholderView_->setLines({QStringLiteral("songs: ") + describeValue(songList_),
                                QStringLiteral("index: ") + describeValue(index_),
                                QStringLiteral("root: ") + opener,
                                QStringLiteral("isRadio: ") + describeValue(isRadio)});
}

// Back to the bar, as the real player's collapse does.
void PlaceholderPlayer::close() {
    // The bar's container may be either a tab bar or a navigation stack. The popup of whichever
    // one it is gets closed, and any other container leaves the player open.
    ui::ViewController* container = popupPresentationContainer();
    if (auto* tabs = qobject_cast<ui::TabBarController*>(container)) {
        tabs->popup().close(true);
    } else if (auto* stack = qobject_cast<ui::NavigationController*>(container)) {
        stack->popup().close(true);
    }
}

}  // namespace varnoli
