#pragma once

#include "ScreenTest.h"

#include "common/MoreMenuVC.h"
#include "common/SongsCell.h"
#include "common/library-list/LibraryListVC.h"
#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"
#include "ui/BottomSheet.h"
#include "ui/CollectionView.h"

#include <QStringList>

namespace varnoli::test {

// A stored item of the library lists: its id, stored type and play URL.
inline SongDataModel libraryItem(const char* contentID, const char* contentType,
                                 std::optional<QString> playURL = std::nullopt) {
    SongDataModel item;
    item.contentID = QString::fromLatin1(contentID);
    item.contentType = QString::fromLatin1(contentType);
    item.title = QStringLiteral("Item ") + item.contentID;
    item.artistname = QStringLiteral("Nila Rahman");
    item.artistID = QStringLiteral("3101");
    item.albumID = QStringLiteral("5101");
    item.playURL = playURL ? playURL : QStringLiteral("music/5101/%1.mp3").arg(item.contentID);
    return item;
}

inline DatabaseHandler store() {
    return DatabaseHandler{viewContext()};
}

// The downloads and favourites screens on the host's stack, with the player
// and the routes they take recorded.
class LibraryScreenTest : public ScreenTest {
protected:
    LibraryScreenTest() {
        showPlaceholder<MusicVideoPlayerVCValues>();
        showPlaceholder<AlbumDetailsVCValues>();
        showPlaceholder<ArtistDetailsVCValues>();
        showPlaceholder<PodcastAudioVCValues>();
        showPlaceholder<SearchVCValues>();
    }

    // The screen the route pushed, laid out.
    template <class Screen>
    Screen& opened() {
        auto* screen = dynamic_cast<Screen*>(top());
        EXPECT_NE(screen, nullptr);
        screen->view()->layoutIfNeeded();
        return *screen;
    }

    // The ids of the rows the list shows, in order.
    template <class Screen>
    static QStringList shownIds(Screen& screen) {
        QStringList ids;
        for (const SongDataModel& item : screen.adapter->dataSource) {
            ids << item.contentID;
        }
        EXPECT_EQ(screen.collectionView->numberOfItems(0), ids.size());
        return ids;
    }

    // Taps the row at `at`.
    static void tapRow(LibraryListVC& screen, int at) {
        screen.collectionView->delegate()->didSelectItem(*screen.collectionView, {0, at});
    }

    // Opens the row's more menu and chooses `action` in it.
    static MoreMenuVC* chooseInMenu(LibraryListVC& screen, int at, MenuItemType action) {
        auto* row = qobject_cast<SongsCell*>(screen.collectionView->cellForItem({0, at}));
        EXPECT_NE(row, nullptr);
        row->onMoreMenuPressed();
        auto* menu = qobject_cast<MoreMenuVC*>(sheets().displayed());
        EXPECT_NE(menu, nullptr);
        menu->onMenuSelected(action);
        return menu;
    }
};

}  // namespace varnoli::test
