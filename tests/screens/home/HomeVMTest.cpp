// The home feed's paging and refresh rules against the stub provider, with
// a presenter that records what it hears.
#include "core/AppData.h"
#include "models/feature/HomeResponse.h"
#include "models/feature/PivorellResponse.h"
#include "screens/home/HomeProtocol.h"
#include "screens/home/HomeVM.h"

#include "ProviderTest.h"
#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <gmock/gmock.h>

namespace varnoli::test {
namespace {

const std::string kHomePath = "/api/v5/ClientHomeContent/GetHomeContentV2";
const std::string kLinksPath = "/api/v5/RBTPWA/GETPWATOKEN";

// Keeps each presenter callback for the tests to inspect. onSuccess expects a HomeResponse inside
// the std::any, and std::any_cast throws std::bad_any_cast for any other type.
class RecordingHomePresenter : public HomeProtocol {
public:
    void onSuccess(const std::any& value) override { pages << std::any_cast<HomeResponse>(value); }
    void onFailed(const QString& error) override { failures << error; }
    void onPivorellLinks(const DataClass& received) override { links = received; }

    QList<HomeResponse> pages;
    QStringList failures;
    std::optional<DataClass> links;
};

class HomeVMTest : public ProviderTest {
protected:
    // The page numbers the feed asked for, in order.
    std::vector<std::string> pagesAsked() const {
        std::vector<std::string> numbers;
        for (const stub::RecordedRequest& request : provider.requestsTo(kHomePath)) {
            const std::size_t at = request.target.find("pageNumber=");
            // Here "at" marks the start of "pageNumber=", so 11 is added to reach the digits and
            // taken off the length. The result matches the screen test's version: "pageNumber=2&"
            // gives "2".
            numbers.push_back(request.target.substr(at + 11, request.target.find('&', at) - at - 11));
        }
        return numbers;
    }

    // A failed ASSERT here returns only from settle, so the calling test keeps running after it.
    void settle() { ASSERT_TRUE(waitUntilSettled()); }

    RecordingHomePresenter presenter;
    // Declared after presenter, so the presenter it points to is built first and outlives it.
    HomeVM vm{&presenter};
};

TEST_F(HomeVMTest, TheFirstPageAndTheCallerTuneLinksReachThePresenter) {
    // A stored session token lets the links request succeed.
    AppData::shared().setLoginToken(QStringLiteral("session"));
    vm.start();
    vm.fetchPivorell();
    settle();

    ASSERT_EQ(presenter.pages.size(), 1);
    EXPECT_EQ(presenter.pages.front().data.size(), 9);
    ASSERT_TRUE(presenter.links.has_value());
    EXPECT_FALSE(presenter.links->pwaURL.isEmpty());
    EXPECT_TRUE(presenter.failures.isEmpty());
    EXPECT_THAT(pagesAsked(), ::testing::ElementsAre("1"));
}

TEST_F(HomeVMTest, PagesAreAskedOneAtATimeAndAnEmptyPageEndsPaging) {
    vm.start();
    settle();
    // The gate holds page two's request, so the second loadMore finds a request in flight and asks
    // for nothing more.
    stub::Gate second = provider.hold("GET", kHomePath);
    vm.loadMore();
    vm.loadMore();  // the last row shown again before page 2 came
    ASSERT_TRUE(waitUntil([&] { return second.held() == 1; }));
    EXPECT_THAT(pagesAsked(), ::testing::ElementsAre("1", "2"));
    second.release();
    settle();

    // Page three comes back empty, which ends paging.
    vm.loadMore();
    settle();
    for (int shown = 0; shown < 3; ++shown) {
        vm.loadMore();  // the end of the feed stays in view
    }
    settle();

    EXPECT_THAT(pagesAsked(), ::testing::ElementsAre("1", "2", "3"));
    EXPECT_TRUE(vm.hasPagingEnded());
    ASSERT_EQ(presenter.pages.size(), 3);
    EXPECT_TRUE(presenter.pages.back().data.isEmpty());
}

TEST_F(HomeVMTest, AFailedPageEndsPagingUntilARefreshStartsAgainAtPageOne) {
    vm.start();
    settle();
    // The 500 reply is scripted for one request only, so the refresh later gets the normal feed.
    provider.script("GET", kHomePath, stub::Reply::json(500, R"({"message":"down"})"), 1);
    vm.loadMore();
    settle();
    ASSERT_EQ(presenter.failures.size(), 1);

    // The failure ended paging, so this asks for nothing.
    vm.loadMore();
    settle();
    EXPECT_THAT(pagesAsked(), ::testing::ElementsAre("1", "2"));

    vm.refresh();
    settle();
    vm.loadMore();
    settle();
    EXPECT_THAT(pagesAsked(), ::testing::ElementsAre("1", "2", "1", "2"));
    // Three pages reached the presenter: the first run's page one, the refresh's page one and its
    // page two. The failed page is not among them.
    EXPECT_EQ(presenter.pages.size(), 3);
}

TEST_F(HomeVMTest, AReplyToAQuestionAskedBeforeARefreshIsDropped) {
    vm.start();
    settle();
    stub::Gate stale = provider.hold("GET", kHomePath);
    vm.loadMore();
    ASSERT_TRUE(waitUntil([&] { return stale.held() == 1; }));

    stub::Gate fresh = provider.hold("GET", kHomePath);
    vm.refresh();
    ASSERT_TRUE(waitUntil([&] { return fresh.held() == 1; }));
    stale.release();
    ASSERT_TRUE(waitUntilSettled(fresh));

    EXPECT_EQ(presenter.pages.size(), 1) << "the page-2 reply of the old run is dropped";
    EXPECT_TRUE(vm.isPageRequestInFlight()) << "and does not end the refresh's own request";
    vm.loadMore();
    // There are three requests so far (1, 2, 1), so loadMore asks for nothing while the refresh's
    // page one is held.
    EXPECT_EQ(pagesAsked().size(), 3u);

    fresh.release();
    settle();
    ASSERT_EQ(presenter.pages.size(), 2);
    // The released refresh reply is page one, with its nine sections.
    EXPECT_EQ(presenter.pages.back().data.size(), 9);
}

TEST_F(HomeVMTest, AFailedCallerTuneLinksRequestIsOnlyLogged) {
    // No stored token and no fallback token: the links request fails.
    vm.start();
    vm.fetchPivorell();
    settle();
    EXPECT_TRUE(presenter.failures.isEmpty());
    EXPECT_FALSE(presenter.links.has_value());

    // The failed links request leaves paging running, so page two is still asked for.
    vm.loadMore();
    settle();
    EXPECT_THAT(pagesAsked(), ::testing::ElementsAre("1", "2"));
}

}  // namespace
}  // namespace varnoli::test
