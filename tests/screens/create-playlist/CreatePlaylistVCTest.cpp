/*
 * Tests CreatePlaylistVC presented over a navigation stack, in add mode (a song to put into a
 * playlist) and in create mode. The sheet switches between a playlist list, an empty panel and a
 * create panel. It moves each panel's bottom constraint between 0 (shown) and minus its height
 * (hidden) and fades alpha. Tests use real clicks and typed text in an active window and read the
 * provider's requests and the toasts. They advance the instant animator by hand to time the
 * delayed close. CountingScreen sits below the sheet to count how often its appearance step runs.
 */
#include "screens/create-playlist/CreatePlaylistVC.h"

#include "../../coordinator/SampleItems.h"
#include "../ScreenTest.h"

#include "common/AppColor.h"
#include "screens/create-playlist/SheetPanel.h"
#include "ui/ActivityIndicator.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Screen.h"
#include "ui/TextField.h"

#include "WaitUntilSettled.h"
#include "WindowInput.h"

#include <chrono>

namespace varnoli::test {
namespace {

// What the stub's changes answer with; a success shows it as it comes.
const QString kSuccessStatus = QStringLiteral("200");
// List, create and add-song endpoints; the stub answers each by default unless a test scripts
// otherwise.
constexpr const char* kListPath = "/api/v5/Playlist/Userplaylist";
constexpr const char* kCreatePath = "/api/v5/Playlist/PostUserplayList";
constexpr const char* kContentChange = "/api/v5/Playlist/PostUserplayListContent";

// A screen of the host's stack that counts its appearance steps.
class CountingScreen : public ui::ViewController {
public:
    // Calls the base first so the screen behaves normally; each close of the sheet should raise
    // the count by exactly one.
    void viewWillAppear(bool animated) override {
        ui::ViewController::viewWillAppear(animated);
        ++appearances;
    }
    int appearances = 0;
};

class CreatePlaylistVCTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The screen is pushed and laid out before the count is reset, so only appearances caused
        // by the sheet are counted. The window is made active so clicks and keys reach it.
        navigation->pushViewController(below, false);
        tabs->view()->layoutIfNeeded();
        below->appearances = 0;
        ASSERT_TRUE(showActive(window()));
    }

    ui::View& window() const { return *tabs->view(); }

    CreatePlaylistVC& openToAdd() {
        coordinator->gotoAddToPlaylist(song(QStringLiteral("71001"), QStringLiteral("Monsoon Letters")));
        return shownSheet();
    }

    CreatePlaylistVC& openToCreate() {
        coordinator->gotoCreatePlaylist();
        return shownSheet();
    }

    CreatePlaylistVC& shownSheet() {
        // Waits for settling so that, in add mode, the list load has answered before the test
        // inspects the sheet.
        auto* sheet = qobject_cast<CreatePlaylistVC*>(navigation->presentedViewController());
        EXPECT_NE(sheet, nullptr);
        EXPECT_TRUE(waitUntilSettled());
        return *sheet;
    }

    // Clicks into the name field and types `name` there.
    void typeName(CreatePlaylistVC& sheet, const QString& name) const {
        click(*sheet.playlistNameTextField);
        typeText(window(), name);
    }

    // The current animator must be an InstantAnimator, or the reference dynamic_cast throws
    // std::bad_cast. Advancing its clock runs timed steps such as the close exactly when due.
    static void advance(std::chrono::milliseconds time) {
        dynamic_cast<ui::InstantAnimator&>(ui::Animator::current()).advance(time);
    }

    void scriptNoPlaylists() {
        // An empty data array makes the add sheet show the empty panel instead of the list.
        provider.script("GET", kListPath, stub::Reply::json(200, R"({"Status":"200","data":[]})"), 1);
    }

    CountingScreen* below = new CountingScreen;
};

TEST(CreatePlaylistPanelHeight, TheListPanelGrowsWithItsListUpToTwoThirdsOfTheWindow) {
    ui::Screen::setSize(QSizeF(375, 900));
    // A sheet built on a 900-high screen yields a 600 maximum. The screen size is restored at once
    // so later sheets use the default.
    const double maximum = CreatePlaylistVC().PLAYLIST_MAX_HEIGHT;
    ui::Screen::setSize(ui::Screen::defaultSize);
    EXPECT_EQ(maximum, 600);
    const struct {
        double content;
        double height;
    } cases[] = {{300, 500}, {400, 600}, {500, 600}};
    for (const auto& c : cases) {
        EXPECT_EQ(CreatePlaylistVC::playlistPanelHeight(c.content, maximum), c.height) << c.content;
    }
}

TEST_F(CreatePlaylistVCTest, AddModeShowsTheUsersPlaylistsInTheListPanel) {
    CreatePlaylistVC& sheet = openToAdd();
    EXPECT_FALSE(sheet.loader->isAnimating());
    ASSERT_EQ(sheet.collectionView->numberOfItems(0), 2);
    // With playlists, the list panel sits at 0, while the create and empty panels are pushed down
    // by their full heights, out of view.
    EXPECT_EQ(sheet.playlistBottomConstraint.constant(), 0);
    EXPECT_EQ(sheet.playlistView->alpha(), 1);
    EXPECT_EQ(sheet.playlistHeightConstraint.constant(),
              CreatePlaylistVC::playlistPanelHeight(sheet.collectionView->contentSize().height(),
                                                    sheet.PLAYLIST_MAX_HEIGHT));
    EXPECT_EQ(sheet.createBottomConstraint.constant(), -CreatePlaylistVC::CREATE_HEIGHT);
    EXPECT_EQ(sheet.emptyBottomConstraint.constant(), -CreatePlaylistVC::EMPTY_HEIGHT);
    EXPECT_EQ(sheet.playlistView->frame().bottom(), sheet.view()->bounds().bottom());
}

TEST_F(CreatePlaylistVCTest, AddingToAPlaylistToastsAndClosesTwoSecondsLater) {
    CreatePlaylistVC& sheet = openToAdd();
    // Item 1 is the second playlist, whose id 8802 is sent with the song id.
    const ui::CollectionViewCell* row = sheet.collectionView->cellForItem({0, 1});
    ASSERT_NE(row, nullptr);
    click(*row);
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(onlyRequestTo(kContentChange).body, R"({"contentId":"71001","playlistId":"8802"})");
    EXPECT_EQ(toasts().texts, QStringList{kSuccessStatus});
    // At 1999 ms the sheet is still up and the screen below has not appeared; one more millisecond
    // closes it and runs that step once.
    advance(std::chrono::milliseconds(1999));
    EXPECT_EQ(navigation->presentedViewController(), &sheet);
    EXPECT_EQ(below->appearances, 0);
    advance(std::chrono::milliseconds(1));
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(below->appearances, 1);
}

// A refusal is a failure even when it carries a status text.
TEST_F(CreatePlaylistVCTest, ARefusedAddToastsAndKeepsTheSheetOpen) {
    const struct {
        int status;
        const char* body;
        const char* toast;
    } cases[] = {
        {409, R"({"Message":"The song is already in this playlist"})",
         "The song is already in this playlist"},
        {500, R"({"Status":"Server busy"})", "Server busy"},
    };
    CreatePlaylistVC& sheet = openToAdd();
    for (const auto& c : cases) {
        toasts().texts.clear();
        // Each case scripts one failing answer. A 409 toasts its Message, a 500 toasts its Status,
        // and even after three seconds neither closes the sheet.
        provider.script("POST", kContentChange, stub::Reply::json(c.status, c.body), 1);
        sheet.didSelectItem(*sheet.collectionView, {0, 0});
        ASSERT_TRUE(waitUntilSettled()) << c.body;
        advance(std::chrono::seconds(3));
        EXPECT_EQ(toasts().texts, QStringList{QString::fromLatin1(c.toast)}) << c.body;
        EXPECT_EQ(navigation->presentedViewController(), &sheet) << c.body;
    }
}

TEST_F(CreatePlaylistVCTest, AnAddAnsweredWithNeitherStatusNorMessageShowsNothing) {
    CreatePlaylistVC& sheet = openToAdd();
    // A 200 answer with an empty object produces no toast and no close.
    provider.script("POST", kContentChange, stub::Reply::json(200, "{}"), 1);
    sheet.didSelectItem(*sheet.collectionView, {0, 0});
    ASSERT_TRUE(waitUntilSettled());
    advance(std::chrono::seconds(3));
    EXPECT_TRUE(toasts().texts.isEmpty());
    EXPECT_EQ(navigation->presentedViewController(), &sheet);
}

TEST_F(CreatePlaylistVCTest, WithoutPlaylistsTheEmptyPanelOffersTheCreatePanel) {
    scriptNoPlaylists();
    CreatePlaylistVC& sheet = openToAdd();
    // With no playlists, the empty panel is raised and the list is faded out.
    EXPECT_EQ(sheet.emptyBottomConstraint.constant(), 0);
    EXPECT_EQ(sheet.playlistView->alpha(), 0);

    // The create button raises the create panel, fades and lowers the empty panel, and pushes the
    // list down by its maximum height.
    click(*sheet.createPlayListButton);

    EXPECT_EQ(sheet.createBottomConstraint.constant(), 0);
    EXPECT_EQ(sheet.emptyView->alpha(), 0);
    EXPECT_EQ(sheet.emptyBottomConstraint.constant(), -CreatePlaylistVC::EMPTY_HEIGHT);
    EXPECT_EQ(sheet.playlistBottomConstraint.constant(), -sheet.PLAYLIST_MAX_HEIGHT);
}

TEST_F(CreatePlaylistVCTest, CreateModeFetchesNothingUntilAPlaylistIsSaved) {
    CreatePlaylistVC& sheet = openToCreate();
    EXPECT_TRUE(provider.requestsTo(kListPath).empty());
    EXPECT_EQ(sheet.createBottomConstraint.constant(), 0);

    typeName(sheet, QStringLiteral("Evening Walk"));
    click(*sheet.saveButton);
    // Save ends editing of the name field at once, before the request answers.
    EXPECT_FALSE(sheet.playlistNameTextField->isEditing());
    ASSERT_TRUE(waitUntilSettled());

    EXPECT_EQ(onlyRequestTo(kCreatePath).body, R"({"name":"Evening Walk"})");
    EXPECT_EQ(toasts().texts, QStringList{kSuccessStatus});
    EXPECT_TRUE(sheet.saveButton->isEnabled());
    // A saved playlist reloads the list once, now three rows. The create panel slides away to show
    // the list, and save is enabled again.
    EXPECT_EQ(provider.requestsTo(kListPath).size(), 1u);
    EXPECT_EQ(sheet.collectionView->numberOfItems(0), 3);
    EXPECT_EQ(sheet.createBottomConstraint.constant(), -CreatePlaylistVC::CREATE_HEIGHT);
    EXPECT_EQ(sheet.playlistView->alpha(), 1);
}

TEST_F(CreatePlaylistVCTest, TheSaveButtonTurnsCoralWhileTheNameHasText) {
    CreatePlaylistVC& sheet = openToCreate();
    typeName(sheet, QStringLiteral("E"));
    // One typed character selects save and colours it with the accent; deleting it returns save to
    // the inactive fill.
    EXPECT_TRUE(sheet.saveButton->isSelected());
    EXPECT_EQ(sheet.saveButton->backgroundColor(), AppColor::accent());
    pressKey(window(), Qt::Key_Backspace);
    EXPECT_FALSE(sheet.saveButton->isSelected());
    EXPECT_EQ(sheet.saveButton->backgroundColor(), AppColor::inactiveFill());
}

// The stub refuses an empty name; a refusal leaves save disabled.
TEST_F(CreatePlaylistVCTest, AnEmptyNameIsStillSentAndItsRefusalIsToasted) {
    CreatePlaylistVC& sheet = openToCreate();
    // Saving with an empty field still posts "name":"", and the list is not reloaded after the
    // refusal.
    click(*sheet.saveButton);
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(onlyRequestTo(kCreatePath).body, R"({"name":""})");
    EXPECT_EQ(toasts().texts, QStringList{QStringLiteral("A playlist needs a name")});
    EXPECT_FALSE(sheet.saveButton->isEnabled());
    EXPECT_TRUE(provider.requestsTo(kListPath).empty());
}

TEST_F(CreatePlaylistVCTest, ClosingRunsTheAppearanceStepOfTheScreenBelowOnce) {
    CreatePlaylistVC& sheet = openToCreate();
    // createView is cast to SheetPanel to reach its close button. Closing dismisses at once,
    // without the two-second wait, and the screen below appears once.
    click(*qobject_cast<SheetPanel*>(sheet.createView.data())->closeButton);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(below->appearances, 1);
}

}  // namespace
}  // namespace varnoli::test
