// The search view model against the stub: the trending chain, the numbering
// of keyword searches and the recent keywords.
#include "core/AppData.h"
#include "models/catalogue/SearchResponse.h"
#include "screens/search/SearchVM.h"

#include "ProviderTest.h"
#include "QtPrinters.h"
#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

const std::string kTrendingPath = "/api/v5/Track/TopTrending";
const std::string kSearchPath = "/api/v5/Search/SearchByKeyword";

// Writes down every callback in order.
class RecordingPresenter : public SearchVMProtocol {
public:
    void setWeeklyTrending(const QList<SongDataModel>& list) override {
        calls << QStringLiteral("songs %1").arg(list.size());
        songs = list;
    }
    void setTrendingVideo(const QList<VideoDataModel>& list) override {
        calls << QStringLiteral("videos %1").arg(list.size());
        videos = list;
    }
    // Named after the first artist hit.
    void onSuccess(const std::any& value) override {
        const auto* reply = std::any_cast<SearchResponse>(&value);
        QString first = QStringLiteral("without artists");
        if (reply != nullptr && reply->data && reply->data->artist && reply->data->artist->data &&
            !reply->data->artist->data->isEmpty()) {
            first = reply->data->artist->data->front().title;
        }
        calls << QStringLiteral("reply ") + first;
    }
    void onFailed(const QString&) override { calls << QStringLiteral("failed"); }

    QStringList calls;
    QList<SongDataModel> songs;
    QList<VideoDataModel> videos;
};

std::string searchTarget(const std::string& encodedKeyword) {
    return kSearchPath + "?keyword=" + encodedKeyword;
}

class SearchVMTest : public ProviderTest {
protected:
    RecordingPresenter presenter;
    std::unique_ptr<SearchVM> vm = std::make_unique<SearchVM>(&presenter);
};

TEST_F(SearchVMTest, VideosAreAskedForOnlyOnceTheSongsReplyWasHandled) {
    stub::Gate songs = provider.holdTarget("GET", kTrendingPath + "?type=S");
    vm->fetchTopTrending();
    ASSERT_TRUE(waitUntilSettled(songs));
    EXPECT_EQ(provider.requestsTo(kTrendingPath).size(), 1u);
    EXPECT_TRUE(presenter.calls.isEmpty());

    songs.release();
    ASSERT_TRUE(waitUntilSettled());
    const auto requests = provider.requestsTo(kTrendingPath);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, kTrendingPath + "?type=S");
    EXPECT_EQ(requests[1].target, kTrendingPath + "?type=V");
    EXPECT_EQ(presenter.calls, QStringList({"songs 8", "videos 3"}));
    EXPECT_FALSE(presenter.songs.front().trackType.has_value());
    EXPECT_EQ(presenter.videos.front().artist, presenter.videos.front().artistname);
    EXPECT_EQ(presenter.videos.front().type, "V");
}

TEST_F(SearchVMTest, AFailedSongsLoadIsReportedAndTheVideosStillLoad) {
    provider.script("GET", kTrendingPath, stub::Reply::json(500, "unavailable"), 1);
    vm->fetchTopTrending();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(presenter.calls, QStringList({"failed", "videos 3"}));
}

TEST_F(SearchVMTest, ATrendingReplyWithoutDataGivesEmptyRows) {
    provider.script("GET", kTrendingPath, stub::Reply::json(200, R"({"status":"1"})"));
    vm->fetchTopTrending();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(presenter.calls, QStringList({"songs 0", "videos 0"}));
}

TEST_F(SearchVMTest, OnlyTheLatestSearchIsAnsweredWhateverOrderTheRepliesCome) {
    stub::Gate first = provider.holdTarget("GET", searchTarget("Nila"));
    vm->search(QStringLiteral("Nila"));
    vm->search(QStringLiteral("Arif"));
    ASSERT_TRUE(waitUntilSettled(first));
    EXPECT_EQ(presenter.calls, QStringList({"reply Arif Shams"}));

    first.release();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo(kSearchPath).size(), 2u);
    EXPECT_EQ(presenter.calls, QStringList({"reply Arif Shams"}));
}

TEST_F(SearchVMTest, RepliesOfSearchesSentBeforeTheFieldWasEmptiedAreDropped) {
    vm->search(QStringLiteral("Nila"));
    vm->dropPendingSearches();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo(kSearchPath).size(), 1u);
    EXPECT_TRUE(presenter.calls.isEmpty());
}

TEST_F(SearchVMTest, FailuresOfASearchAreReportedAlsoWhenNoAddressCanBeMade) {
    provider.script("GET", kSearchPath, stub::Reply::json(503, "unavailable"), 1);
    vm->search(QStringLiteral("Nila"));
    ASSERT_TRUE(waitUntilSettled());
    qputenv("VARNOLI_API_BASE_URL", "http://[bad");
    vm->search(QStringLiteral("Nila"));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(presenter.calls, QStringList({"failed", "failed"}));
    EXPECT_EQ(provider.requestsTo(kSearchPath).size(), 1u);
}

// The videos are not even asked for once the songs reply finds the screen gone.
TEST_F(SearchVMTest, NothingIsReportedOnceTheScreenIsGone) {
    auto gone = std::make_unique<RecordingPresenter>();
    SearchVM orphan(gone.get());
    gone.reset();
    orphan.fetchTopTrending();
    orphan.search(QStringLiteral("Nila"));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(provider.requestsTo(kTrendingPath).size(), 1u);
    EXPECT_EQ(provider.requestsTo(kSearchPath).size(), 1u);
}

TEST(SearchKeywordsTest, ANewKeywordGoesLastARepeatedOneKeepsItsPlaceAndTheEleventhDropsTheOldest) {
    clearSettings();
    struct Case {
        QStringList stored;
        QString keyword;
        QStringList expected;
    };
    QStringList ten;
    for (int i = 0; i < 10; ++i) {
        ten << QStringLiteral("k%1").arg(i);
    }
    const QList<Case> cases = {
        {{}, "rain", {"rain"}},
        {{"rain", "sky"}, "rain", {"rain", "sky"}},
        {{"rain", "sky"}, "sun", {"rain", "sky", "sun"}},
        {ten, "k10", ten.mid(1) << "k10"},
        {ten, "k3", ten},
    };
    for (const Case& c : cases) {
        AppData::shared().setSearchKeyword(c.stored);
        EXPECT_EQ(SearchVM::recordKeyword(c.keyword), c.expected) << c.keyword.toStdString();
        EXPECT_EQ(AppData::shared().searchKeyword(), c.expected);
    }
    clearSettings();
}

}  // namespace
}  // namespace varnoli::test
