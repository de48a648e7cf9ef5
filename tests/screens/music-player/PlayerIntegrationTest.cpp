// The player on the real media stack, opened as lists open it: through the
// coordinator, with the stub provider's streaming paths and audio.
#include "ProviderTest.h"
#include "RealMediaStack.h"
#include "ShownHost.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include "coordinator/MainCoordinator.h"
#include "coordinator/ScreenFactory.h"
#include "screens/music-player/MusicPlayerVC.h"
#include "ui/InstantAnimator.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/PopupItem.h"
#include "ui/PopupPresentation.h"
#include "ui/TabBarController.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli::test {
namespace {

class PlayerIntegrationTest : public ProviderTest {
protected:
    void SetUp() override {
        ProviderTest::SetUp();
        useRealMediaStack();
        showHost(*tabs, navigation);
    }

    static SongDataModel track(const QString& id) {
        SongDataModel made;
        made.contentID = id;
        made.title = id;
        made.contentType = QStringLiteral("S");
        made.playURL = QStringLiteral("music/%1.mp3").arg(id);
        return made;
    }

    QStringList reportedIds() const {
        QStringList ids;
        for (const stub::RecordedRequest& request :
             provider.requestsTo("/api/v5/ClientActivity/UserHistory")) {
            const QJsonObject body =
                QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
            ids << body[u"ContentId"].toString() + QStringLiteral(" ") +
                       QString::number(body[u"TimeCountSecond"].toInteger());
        }
        return ids;
    }

    ScopedService<ui::Animator> animator{std::make_unique<ui::InstantAnimator>()};
    ScopedService<ScreenFactory> screens{ScreenFactory::makeDefault()};
    std::unique_ptr<ui::TabBarController> tabs = std::make_unique<ui::TabBarController>();
    ui::NavigationController* navigation = new ui::NavigationController(new ui::ViewController);
    std::shared_ptr<MainCoordinator> coordinator = std::make_shared<MainCoordinator>(navigation, tabs.get());
};

TEST_F(PlayerIntegrationTest, AListOpenedThroughTheCoordinatorPlaysAndReportsTheSongLeft) {
    coordinator->openMusicPlayer({track("s1"), track("s2")}, 0,
                                 RootModel{QStringLiteral("9"), QStringLiteral("A")}, false);
    auto* player = qobject_cast<MusicPlayerVC*>(&MusicPlayerPresenting::shared());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(tabs->popup().content(), player);
    ASSERT_TRUE(
        waitUntil([&] { return player->outlets().currentTimeLabel->text() == QStringLiteral("00:01"); },
                  kRealMediaBound));
    EXPECT_GT(player->popupItem()->progress(), 0);
    EXPECT_TRUE(player->isPlaying());
    // Listening time is counted from progress ticks, which trail the clock by
    // up to half a second: play past two seconds so at least one is counted.
    ASSERT_TRUE(
        waitUntil([&] { return player->outlets().currentTimeLabel->text() == QStringLiteral("00:02"); },
                  kRealMediaBound));

    player->forwardMusic();
    // The report and the next song's path go out on their own connections, in either order.
    const auto pathRequests = [&] { return provider.requestsTo("/api/v5/clientstreaming/getpth").size(); };
    ASSERT_TRUE(waitUntil([&] { return !reportedIds().isEmpty() && pathRequests() >= 2; }, kRealMediaBound));
    ASSERT_TRUE(waitUntilSettled());
    ASSERT_EQ(reportedIds().size(), 1);
    EXPECT_TRUE(reportedIds()[0].startsWith(QStringLiteral("s1 "))) << reportedIds()[0].toStdString();
    EXPECT_GE(reportedIds()[0].section(u' ', 1).toInt(), 1);
    EXPECT_EQ(pathRequests(), 2u);
}

}  // namespace
}  // namespace varnoli::test
