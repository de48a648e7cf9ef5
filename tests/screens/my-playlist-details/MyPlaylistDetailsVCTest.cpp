/*
 * Tests the user playlist details page, opened through the coordinator with a shared gradient
 * layer, against a stub server. Helpers find cells by section and row, open the song or playlist
 * more menu and pick an action, and read the adapter's row titles. Changes go out as DELETE
 * requests; the tests wait for them to settle, then check the toast, the rows and the page stack.
 * Refusals, a duplicated song and a reply that arrives after the page was left are covered.
 */
#include "screens/my-playlist-details/MyPlaylistDetailsVC.h"

#include "../ScreenTest.h"

#include "common/AppImage.h"
#include "common/BackSearchBar.h"
#include "common/MoreMenuVC.h"
#include "common/SongsCell.h"
#include "common/detail-page/AlbumTopCell.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/GradientLayer.h"
#include "ui/Label.h"

#include "UnservedImage.h"
#include "WaitUntilSettled.h"

#include <chrono>

namespace varnoli::test {
namespace {

// What the stub's changes answer with; a success shows it as it comes.
const QString kSuccessStatus = QStringLiteral("200");
// Removing a song from the playlist goes to this path with the DELETE method.
constexpr const char* kContentChange = "/api/v5/Playlist/PostUserplayListContent";
constexpr const char* kDeletePath = "/api/v5/Playlist/DeleteUserplayList";

// Every song gets the same artist and the playlist id 8801, matching roadTrip's id; the image and
// playURL are built from the song's id.
UserPlaylistSongModel playlistSong(const char* id, const char* title) {
    UserPlaylistSongModel song;
    song.contentID = QString::fromLatin1(id);
    song.title = QString::fromLatin1(title);
    song.image = unservedImage(QString::fromLatin1(id) + QStringLiteral(".jpg"));
    song.playURL = QStringLiteral("audio/") + QString::fromLatin1(id) + QStringLiteral(".mp3");
    song.artistID = QStringLiteral("3101");
    song.userPlayListID = QStringLiteral("8801");
    return song;
}

// The stub's "Road Trip" playlist, as the list screen hands it over.
UserPlaylistModel roadTrip(QList<UserPlaylistSongModel> songs = {playlistSong("74001", "Coastline"),
                                                                 playlistSong("72001", "Paper Lanterns")}) {
    // The default holds two songs; passing {} yields an empty playlist.
    return UserPlaylistModel{QStringLiteral("8801"), QStringLiteral("Road Trip"), std::move(songs)};
}

class MyPlaylistDetailsVCTest : public ScreenTest {
protected:
    MyPlaylistDetailsVC& open(const UserPlaylistModel& playlist) {
        coordinator->gotoMyPlaylistDetails(playlist, gradient);
        auto* page = dynamic_cast<MyPlaylistDetailsVC*>(top());
        EXPECT_NE(page, nullptr);
        // Lays the view out at once, so cells exist and frames are settled before the tests
        // inspect them.
        page->view()->layoutIfNeeded();
        return *page;
    }

    template <class Cell>
    static Cell* cellAt(MyPlaylistDetailsVC& page, int section, int row = 0) {
        // qobject_cast returns null when the cell at that index is not a Cell.
        return qobject_cast<Cell*>(page.collectionView->cellForItem({section, row}));
    }

    static QSizeF sizeAt(MyPlaylistDetailsVC& page, int section, int row = 0) {
        // An index without a frame reports an empty size instead of failing.
        return page.collectionView->frameForItem({section, row}).value_or(QRectF()).size();
    }

    static MoreMenuVC* shownMenu() { return qobject_cast<MoreMenuVC*>(sheets().displayed()); }

    // Chooses `action` in the menu of the song in row `row`.
    static void chooseForSong(MyPlaylistDetailsVC& page, int row, MenuItemType action) {
        // Opens the row's more menu. An ASSERT failure below returns from this helper only, so the
        // caller keeps running.
        cellAt<SongsCell>(page, MyPlaylistDetailsAdapter::songs, row)->onMoreMenu();
        ASSERT_NE(shownMenu(), nullptr);
        shownMenu()->onMenuSelected(action);
    }

    static void choosePlaylistDeletion(MyPlaylistDetailsVC& page) {
        // The navigation bar's more button opens the playlist-level menu.
        page.moreButton->sendActions(ui::Control::Event::TouchUpInside);
        ASSERT_NE(shownMenu(), nullptr);
        shownMenu()->onMenuSelected(MenuItemType::deletePlaylist);
    }

    static QStringList rowTitles(MyPlaylistDetailsVC& page) {
        QStringList titles;
        for (const SongDataModel& song : page.adapter->dataSource) {
            titles << song.title;
        }
        return titles;
    }

    // Handed to the page on open; the header cell is expected to hold this same object.
    std::shared_ptr<ui::GradientLayer> gradient = std::make_shared<ui::GradientLayer>();
};

TEST_F(MyPlaylistDetailsVCTest, ShowsTheHeaderInTheTilesGradientOverOneRowPerSong) {
    MyPlaylistDetailsVC& page =
        open(roadTrip({playlistSong("74001", "Coastline"), playlistSong("72001", "Paper Lanterns"),
                       playlistSong("73001", "Night Ferry")}));
    EXPECT_EQ(page.navBar->titleLabel->text(), QStringLiteral("Road Trip"));
    ASSERT_EQ(page.collectionView->numberOfItems(MyPlaylistDetailsAdapter::songs), 3);
    // Section 0 is the header, 344 high plus AlbumTopCell's subtitle space; song rows in section 1
    // are 64 high.
    EXPECT_EQ(sizeAt(page, 0), QSizeF(343, 344 + AlbumTopCell::headerSubtitleSpace));
    EXPECT_EQ(sizeAt(page, 1, 2), QSizeF(343, 64));

    auto* header = cellAt<AlbumTopCell>(page, MyPlaylistDetailsAdapter::header);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->subtitleLabel->text(), QStringLiteral("Total song : 3"));
    EXPECT_TRUE(header->playButton->isEnabled());
    // A user's own playlist hides the favourite button.
    EXPECT_TRUE(header->favouriteButton->isHidden());
    EXPECT_EQ(header->gradientLayer, gradient);
    EXPECT_EQ(cellAt<SongsCell>(page, 1, 2)->titleLabel->text(), QStringLiteral("Night Ferry"));
}

TEST_F(MyPlaylistDetailsVCTest, TheBarsButtonShowsTheMoreImageInEveryState) {
    MyPlaylistDetailsVC& page = open(roadTrip());
    const QImage more = AppImage(AppImage::more).image();
    for (const int state :
         {int(ui::Control::Normal), int(ui::Control::Highlighted), int(ui::Control::Disabled),
          int(ui::Control::Selected), ui::Control::Selected | ui::Control::Highlighted}) {
        EXPECT_EQ(page.moreButton->image(state), more) << state;
    }
}

TEST_F(MyPlaylistDetailsVCTest, ThePlaylistMenuOffersOnlyDeletionUnderThePlaylistsHead) {
    // The menu head reads "Total Song" while the header label reads "Total song". The head image
    // is the first song's image, or empty when there are no songs, and Play is disabled without
    // songs.
    const struct {
        const char* name;
        UserPlaylistModel playlist;
        QString countLine;
        QString image;
        bool playEnabled;
    } cases[] = {
        {"with songs", roadTrip(), QStringLiteral("Total Song : 2"),
         unservedImage(QStringLiteral("74001.jpg")), true},
        {"without songs", roadTrip({}), QStringLiteral("Total Song : 0"), QString(), false},
    };
    for (const auto& c : cases) {
        MyPlaylistDetailsVC& page = open(c.playlist);
        EXPECT_EQ(cellAt<AlbumTopCell>(page, 0)->playButton->isEnabled(), c.playEnabled) << c.name;

        page.moreButton->sendActions(ui::Control::Event::TouchUpInside);

        MoreMenuVC* menu = shownMenu();
        ASSERT_NE(menu, nullptr) << c.name;
        // The sheet is 391 high for this single-entry menu.
        EXPECT_EQ(sheets().shown.last().height, 391) << c.name;
        ASSERT_EQ(menu->dataSource().size(), 1) << c.name;
        EXPECT_EQ(menu->dataSource().first().type, MenuItemType::deletePlaylist) << c.name;
        // The menu's head is the playlist converted to a song model, with its count line in
        // artistname.
        const SongDataModel head = menu->contentData->toSongDataModel();
        EXPECT_EQ(head.title, QStringLiteral("Road Trip")) << c.name;
        EXPECT_EQ(head.artistname, c.countLine) << c.name;
        EXPECT_EQ(head.image, c.image) << c.name;
        // Dismisses the sheet so the next case's more button opens a fresh menu.
        sheets().dismiss({});
    }
}

TEST_F(MyPlaylistDetailsVCTest, PlayAllStartsThePlaylistOrTogglesItWhileItPlays) {
    MyPlaylistDetailsVC& page = open(roadTrip());
    auto* header = cellAt<AlbumTopCell>(page, 0);

    // The first tap starts the whole playlist. The second tap, while this playlist is the player's
    // root, toggles playback instead of starting it again.
    header->onPlay();
    ASSERT_EQ(player().plays.size(), 1);
    EXPECT_EQ(player().plays[0].index, 0);
    EXPECT_EQ(player().plays[0].songs.size(), 2);
    EXPECT_EQ(player().root, (RootModel{QStringLiteral("8801"), QStringLiteral("Road Trip")}));

    header->onPlay();
    EXPECT_EQ(player().plays.size(), 1);
    EXPECT_EQ(player().toggles, 1);
}

TEST_F(MyPlaylistDetailsVCTest, ASongRowPlaysThePlaylistFromThatSong) {
    MyPlaylistDetailsVC& page = open(roadTrip());
    // Calls the adapter's selection directly, as a tap on row 1 would.
    page.adapter->didSelectItem(*page.collectionView, {MyPlaylistDetailsAdapter::songs, 1});
    ASSERT_EQ(player().plays.size(), 1);
    EXPECT_EQ(player().plays[0].index, 1);
    EXPECT_EQ(player().plays[0].songs[1].contentID, QStringLiteral("72001"));
}

// The song's menu for a user playlist offers removal instead of adding.
TEST_F(MyPlaylistDetailsVCTest, RemovingASongDropsEveryRowOfItOnceTheServerAgrees) {
    // Song 74001 appears twice, and one removal request must drop both rows.
    MyPlaylistDetailsVC& page =
        open(roadTrip({playlistSong("74001", "Coastline"), playlistSong("72001", "Paper Lanterns"),
                       playlistSong("74001", "Coastline")}));
    chooseForSong(page, 0, MenuItemType::removeFromPlaylist);
    ASSERT_TRUE(waitUntilSettled());

    const stub::RecordedRequest sent = onlyRequestTo(kContentChange);
    EXPECT_EQ(sent.method, "DELETE");
    // The body carries only contentId and playlistId, in that order.
    EXPECT_EQ(sent.body, R"({"contentId":"74001","playlistId":"8801"})");
    EXPECT_EQ(toasts().texts, QStringList{kSuccessStatus});
    EXPECT_EQ(rowTitles(page), QStringList{QStringLiteral("Paper Lanterns")});
    // The page's own playlist data shrinks too, so the header count reads 1.
    EXPECT_EQ(page.playlistData.data->size(), 1);
    EXPECT_EQ(cellAt<AlbumTopCell>(page, 0)->subtitleLabel->text(), QStringLiteral("Total song : 1"));
}

// A scripted failure reply: the HTTP status, the JSON body and the toast text expected from it.
struct RefusalCase {
    const char* name;
    int status;
    const char* body;
    const char* toast;
};

// A refusal changes nothing, even one that carries a status text.
const RefusalCase kRefusals[] = {
    {"refused with a message", 404, R"({"Message":"Playlist not found"})", "Playlist not found"},
    {"refused with a status text", 500, R"({"Status":"Server busy"})", "Server busy"},
};

TEST_F(MyPlaylistDetailsVCTest, ARefusedRemovalToastsAndKeepsTheSongs) {
    for (const RefusalCase& c : kRefusals) {
        MyPlaylistDetailsVC& page = open(roadTrip());
        // Clears toasts from earlier cases, so each case sees only its own.
        toasts().texts.clear();
        // Scripts the failing reply for the removal path before the menu is used.
        provider.script("DELETE", kContentChange, stub::Reply::json(c.status, c.body), 1);

        chooseForSong(page, 1, MenuItemType::removeFromPlaylist);
        ASSERT_TRUE(waitUntilSettled()) << c.name;

        // The toast comes from Message, or from Status when Message is absent.
        EXPECT_EQ(toasts().texts, QStringList{QString::fromLatin1(c.toast)}) << c.name;
        EXPECT_EQ(rowTitles(page).size(), 2) << c.name;
        EXPECT_EQ(page.playlistData.data->size(), 2) << c.name;
    }
}

TEST_F(MyPlaylistDetailsVCTest, DeletingThePlaylistToastsAndClosesThePageHalfASecondLater) {
    MyPlaylistDetailsVC& page = open(roadTrip());
    choosePlaylistDeletion(page);
    ASSERT_TRUE(waitUntilSettled());

    // Deletion sends the playlist id as a query parameter, not in a body.
    EXPECT_EQ(onlyRequestTo(kDeletePath).target, "/api/v5/Playlist/DeleteUserplayList?id=8801");
    EXPECT_EQ(toasts().texts, QStringList{kSuccessStatus});
    auto& clock = dynamic_cast<ui::InstantAnimator&>(ui::Animator::current());
    // At 499 ms the page is still on top; the last millisecond makes 500 and pops back to the host
    // screen.
    clock.advance(std::chrono::milliseconds(499));
    EXPECT_EQ(top(), &page);
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(top(), hostScreen);
}

TEST_F(MyPlaylistDetailsVCTest, ARefusedDeletionToastsAndStays) {
    for (const RefusalCase& c : kRefusals) {
        MyPlaylistDetailsVC& page = open(roadTrip());
        toasts().texts.clear();
        provider.script("DELETE", kDeletePath, stub::Reply::json(c.status, c.body), 1);

        choosePlaylistDeletion(page);
        ASSERT_TRUE(waitUntilSettled()) << c.name;
        // Advances well past the half-second close delay to show that a refusal never closes the
        // page.
        dynamic_cast<ui::InstantAnimator&>(ui::Animator::current()).advance(std::chrono::seconds(1));

        EXPECT_EQ(toasts().texts, QStringList{QString::fromLatin1(c.toast)}) << c.name;
        EXPECT_EQ(top(), &page) << c.name;
    }
}

TEST_F(MyPlaylistDetailsVCTest, AReplyAfterThePageWentChangesNothing) {
    MyPlaylistDetailsVC& page = open(roadTrip());
    // Holds the deletion reply back until the gate is released.
    stub::Gate gate = provider.hold("DELETE", kDeletePath);
    choosePlaylistDeletion(page);
    // Leaves the page while the request is held, so the reply arrives only after the back
    // navigation.
    page.onBackPressed();
    flushDeletes();
    gate.release();
    ASSERT_TRUE(waitUntilSettled());
    dynamic_cast<ui::InstantAnimator&>(ui::Animator::current()).advance(std::chrono::seconds(1));
    // No toast and no extra pop: the late reply leaves the host screen on top.
    EXPECT_TRUE(toasts().texts.isEmpty());
    EXPECT_EQ(top(), hostScreen);
}

}  // namespace
}  // namespace varnoli::test
