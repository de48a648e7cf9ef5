/*
 * Checks the podcast view model on its own. RecordingPage implements the page protocol and records
 * the show name of each success and the text of each failure, and the fixture wires a view model
 * to it. It also checks podcastTypeCode in isolation and the favourite toggle against the local
 * store and the favourite endpoint.
 */
#include "screens/podcast-audio/PodcastAudioVM.h"

#include "../ScreenTest.h"

#include "database/CoreDataManager.h"
#include "database/DatabaseHandler.h"

#include "WaitUntilSettled.h"

#include <set>
#include <string>

namespace varnoli::test {
namespace {

constexpr auto kFavouritePath = "/api/v5/Favourite";

// The page as the view model sees it.
class RecordingPage : public PodcastAudioVMProtocol {
public:
    void onSuccess(const std::any& value) override {
        // Any value that is not a PodcastAudioResponse is recorded as "?".
        const auto* reply = std::any_cast<PodcastAudioResponse>(&value);
        successes << (reply != nullptr ? reply->data.name : QStringLiteral("?"));
    }
    void onFailed(const QString& error) override { failures << error; }

    QStringList successes;
    QStringList failures;
};

class PodcastAudioVMTest : public ScreenTest {
protected:
    RecordingPage page;
    // Declared after page, so page is already constructed when the view model receives its
    // address.
    PodcastAudioVM vm{&page};
};

TEST(PodcastTypeCode, IsTheLastTwoLettersUpperCased) {
    // "P" and "" show that a string shorter than two letters comes back whole; "pdjg" shows the
    // result is upper-cased.
    const QList<std::pair<QString, QString>> cases{
        {"PD", "PD"}, {"P", "P"}, {"pdjg", "JG"}, {"PDKT", "KT"}, {"", ""}};
    for (const auto& [contentType, code] : cases) {
        EXPECT_EQ(podcastTypeCode(contentType), code) << contentType.toStdString();
    }
}

TEST_F(PodcastAudioVMTest, AReplyGoesToSuccessAnErrorToFailureAndNeitherNowhere) {
    PodcastAudioResponse reply;
    reply.data.name = QStringLiteral("Tea Stall Talks");
    // A reply takes precedence over an error passed with it, and a call with neither reports
    // nothing.
    vm.handlePodcastReply(reply, QStringLiteral("ignored"));
    vm.handlePodcastReply(std::nullopt, QStringLiteral("down"));
    vm.handlePodcastReply(std::nullopt, std::nullopt);
    EXPECT_EQ(page.successes, QStringList{"Tea Stall Talks"});
    EXPECT_EQ(page.failures, QStringList{"down"});

    // A view model with no page drops the reply instead of reporting it.
    PodcastAudioVM orphan(nullptr);
    orphan.handlePodcastReply(reply, std::nullopt);
    EXPECT_EQ(page.successes.size(), 1);
}

TEST_F(PodcastAudioVMTest, TheFavouriteWithoutContentIsFalseAndSendsNothing) {
    EXPECT_FALSE(vm.toggleFavourite());
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(provider.requestsTo(kFavouritePath).empty());

    SongDataModel track;
    track.contentID = QStringLiteral("41011");
    track.contentType = QStringLiteral("PDJG");
    vm.content = track;
    // true means the track is now a favourite. The store follows each toggle immediately, while
    // the requests are checked only after settling.
    EXPECT_TRUE(vm.toggleFavourite());
    EXPECT_TRUE(DatabaseHandler{viewContext()}.getFavByContentId(QStringLiteral("41011")).has_value());
    EXPECT_FALSE(vm.toggleFavourite());
    EXPECT_FALSE(DatabaseHandler{viewContext()}.getFavByContentId(QStringLiteral("41011")).has_value());
    ASSERT_TRUE(waitUntilSettled());
    // Both go out at once, so they may arrive in either order.
    std::multiset<std::string> methods;
    for (const stub::RecordedRequest& request : provider.requestsTo(kFavouritePath)) {
        methods.insert(request.method);
    }
    EXPECT_EQ(methods, (std::multiset<std::string>{"DELETE", "POST"}));
}

}  // namespace
}  // namespace varnoli::test
