/*
 * Exercises the podcast audio page, which loads either one episode or a whole show from the two
 * podcast endpoints and shows them in four sections: header, about card, tracks and a strip of
 * further episodes. push() routes to the page and lays it out while its request may still be
 * pending; open() also waits for the reply and lays the page out again. Many tests hold the
 * episode request behind a gate, feed replies straight into onSuccess, and release the gate at the
 * end, so no network reply interferes. Episodes and tracks are built from ids, with each track id
 * being the episode id times ten plus the part number, so assertions can name them.
 */
#include "screens/podcast-audio/PodcastAudioVC.h"

#include "../ScreenTest.h"

#include "common/SongsCell.h"
#include "common/TextKeys.h"
#include "common/detail-page/AlbumTopCell.h"
#include "common/detail-page/BiographyCell.h"
#include "platform/HostSettings.h"
#include "screens/podcast-audio/cells/PodcastAudioEpisodeCell.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/Label.h"

#include "WaitUntilSettled.h"

namespace varnoli::test {
namespace {

// The screen width the layout is checked against. Most item widths are this width minus 32.
constexpr double kWidth = 375;
const std::string kEpisodePath = "/api/v5/Podcast/PodcastbyepisodeIdV3";
const std::string kShowPath = "/api/v5/Podcast/PodcastV3";

// The default type PDJG yields the type code jg that appears in request targets.
EpisodeModel episode(qint64 id, const char* contentType = "PDJG") {
    EpisodeModel item;
    item.id = id;
    item.name = QStringLiteral("Episode %1").arg(id);
    item.contentType = QString::fromLatin1(contentType);
    return item;
}

EpisodeModel withTracks(EpisodeModel item, int count) {
    for (int part = 1; part <= count; ++part) {
        TrackList track;
        // Episode 4101 with two parts gets tracks 41011 and 41012.
        track.id = item.id * 10 + part;
        track.name = QStringLiteral("Part %1").arg(part);
        track.contentType = item.contentType;
        track.playURL = QStringLiteral("podcast/JG/%1/part-%2.mp3").arg(item.id).arg(part);
        item.trackList << track;
    }
    return item;
}

// Builds a reply carrying the given episodes and about text; every other field keeps its default.
PodcastAudioResponse reply(QList<EpisodeModel> episodes, const char* about = "About the show") {
    PodcastAudioResponse response;
    response.data.about = QString::fromLatin1(about);
    response.data.episodeList = std::move(episodes);
    return response;
}

// This overload and the next reduce episodes or tracks to their ids, so a whole list compares in
// one expectation.
QList<qint64> idsOf(const QList<EpisodeModel>& episodes) {
    QList<qint64> ids;
    for (const EpisodeModel& item : episodes) {
        ids << item.id;
    }
    return ids;
}

QList<qint64> idsOf(const QList<TrackList>& tracks) {
    QList<qint64> ids;
    for (const TrackList& track : tracks) {
        ids << track.id;
    }
    return ids;
}

class PodcastAudioVCTest : public ScreenTest {
protected:
    // Pushes the page through its route and lays it out; its request may
    // still be under way.
    PodcastAudioVC& push(const EpisodeModel& item, bool isShow) {
        coordinator->gotoPodcastAudio(item, isShow);
        auto* page = dynamic_cast<PodcastAudioVC*>(top());
        // Throws rather than asserting, because gtest's ASSERT macros can only be used in
        // functions returning void and this helper returns a reference.
        if (page == nullptr) {
            throw std::runtime_error("the podcast route shows no PodcastAudioVC");
        }
        page->view()->layoutIfNeeded();
        return *page;
    }

    // The page once its reply has been shown.
    PodcastAudioVC& open(const EpisodeModel& item, bool isShow) {
        PodcastAudioVC& page = push(item, isShow);
        // Laying out again after the wait lets the cells reflect the reply that has just been
        // applied.
        EXPECT_TRUE(waitUntilSettled());
        page.view()->layoutIfNeeded();
        return page;
    }

    static QRectF frame(PodcastAudioVC& page, int section, int row = 0) {
        // An item with no frame reads as an empty rect, so a height check fails instead of
        // dereferencing an empty optional.
        return page.collectionView->frameForItem({section, row}).value_or(QRectF());
    }

    template <class Cell>
    static Cell* cellAt(PodcastAudioVC& page, int section, int row = 0) {
        return qobject_cast<Cell*>(page.collectionView->cellForItem({section, row}));
    }

    // Collects targets from both endpoints into one list, so a test can check that exactly one
    // request went out and which path it used.
    std::vector<std::string> podcastTargets() const {
        std::vector<std::string> targets;
        for (const std::string& path : {kEpisodePath, kShowPath}) {
            for (const stub::RecordedRequest& request : provider.requestsTo(path)) {
                targets.push_back(request.target);
            }
        }
        return targets;
    }
};

TEST_F(PodcastAudioVCTest, AnEpisodePageAsksForItsEpisodeAndAShowPageForItsShowByTypeCode) {
    struct Case {
        EpisodeModel item;
        bool isShow;
        std::string target;
    };
    // The type code is the last two letters of the content type, sent lower-cased: "pdjg" gives jg
    // and "PD" gives pd. A show request carries no episode id and adds isPaid=true.
    const Case cases[] = {
        {episode(4102, "pdjg"), false, kEpisodePath + "?podType=PD&episodeId=4102&contentTYpe=jg"},
        {episode(4201, "PD"), false, kEpisodePath + "?podType=PD&episodeId=4201&contentTYpe=pd"},
        {episode(402, "PDKT"), true, kShowPath + "?podType=PD&contentTYpe=kt&isPaid=true"},
    };
    for (const Case& c : cases) {
        // Clearing before each case limits the check to the single request made by that case's
        // open.
        provider.clearRequests();
        open(c.item, c.isShow);
        EXPECT_EQ(podcastTargets(), std::vector<std::string>{c.target});
    }
}

// Before its reply the page shows the route's episode, no rows but their
// title, an empty strip, and the about text at its collapsed height.
TEST_F(PodcastAudioVCTest, BeforeTheReplyThePageShowsTheRoutesEpisode) {
    // Holding the episode request keeps the page in its pre-reply state for the whole test.
    stub::Gate held = provider.hold("GET", kEpisodePath);
    EpisodeModel item = episode(4101);
    item.details = QStringLiteral("Stories from the night bus.");
    PodcastAudioVC& page = push(item, false);

    ui::CollectionView& list = *page.collectionView;
    // The page always has four sections, even before any reply.
    ASSERT_EQ(list.numberOfSections(), 4);
    EXPECT_EQ(list.numberOfItems(PodcastAudioAdapter::tracks), 0);
    EXPECT_EQ(list.numberOfItems(PodcastAudioAdapter::moreEpisodes), 1);
    EXPECT_EQ(cellAt<AlbumTopCell>(page, 0)->titleLabel->text(), QStringLiteral("Episode 4101"));
    // 165 is the collapsed height of the about card.
    EXPECT_EQ(frame(page, 1).height(), 165);
    EXPECT_EQ(page.adapter->referenceSizeForHeader(list, PodcastAudioAdapter::tracks),
              QSizeF(kWidth - 32, 20));
    auto* strip = cellAt<PodcastAudioEpisodeCell>(page, PodcastAudioAdapter::moreEpisodes);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->dataSource.isEmpty());
    EXPECT_EQ(strip->titleLabel->text(), localized(EpisodeSectionKey::moreEpissode));

    // No tracks yet: the header's favourite has nothing to mark.
    EXPECT_FALSE(page.toggleFavourite());
    held.release();
}

// Sized before any cell exists, the about text is collapsed whatever the
// state says.
TEST_F(PodcastAudioVCTest, TheAboutHeightIsTheCollapsedOneUntilItsCellIsShown) {
    // Constructed directly instead of through the route and never laid out, so sizeForItem runs
    // before any about cell exists.
    PodcastAudioVC page(PodcastAudioVCValues{.episode = episode(4101), .isShow = false}, coordinator);
    page.view();
    page.adapter->isAboutSelect = true;
    EXPECT_EQ(page.adapter->sizeForItem(*page.collectionView, {1, 0}), QSizeF(kWidth - 32, 165));
}

// Here, shown is the episode that must end up on the page, rows are the track ids it lists, strip
// holds the episode ids left for the strip, and details is the text the shown episode ends with.
struct ReplyCase {
    const char* name;
    QList<EpisodeModel> episodes;
    qint64 shown;
    QList<qint64> rows;
    QList<qint64> strip;
    QString details;
};

class ReplyApplication : public PodcastAudioVCTest, public ::testing::WithParamInterface<ReplyCase> {};

// Each case follows a first reply that showed episode 4000 with one track.
TEST_P(ReplyApplication, TheLastEpisodeWithTracksIsShownAndTheOthersFillTheStrip) {
    // The held request keeps a network reply from overwriting the replies fed in directly.
    stub::Gate held = provider.hold("GET", kEpisodePath);
    PodcastAudioVC& page = push(episode(4000), false);
    EpisodeModel first = withTracks(episode(4000), 1);
    first.details = QStringLiteral("First details");
    // This first reply shows 4000 with its one track, 40001. The NoneWithTracks case must leave
    // that state in place.
    page.onSuccess(reply({first}));

    page.onSuccess(reply(GetParam().episodes));
    EXPECT_EQ(page.episode.id, GetParam().shown);
    EXPECT_EQ(page.adapter->episode.id, GetParam().shown);
    EXPECT_EQ(idsOf(page.adapter->dataSource), GetParam().rows);
    EXPECT_EQ(idsOf(page.adapter->episodeList), GetParam().strip);
    EXPECT_EQ(page.adapter->episode.details, GetParam().details);
    ASSERT_TRUE(page.vm->content.has_value());
    // The view model's content becomes the first listed track, and the favourite acts on that
    // track.
    EXPECT_EQ(page.vm->content->contentID, QString::number(GetParam().rows.front()));
    EXPECT_EQ(page.collectionView->numberOfItems(PodcastAudioAdapter::tracks), GetParam().rows.size());

    // Anything else is not a reply of this page.
    page.onSuccess(std::any(QStringLiteral("not a reply")));
    EXPECT_EQ(page.adapter->episode.id, GetParam().shown);
    held.release();
}

EpisodeModel described(EpisodeModel item, const char* details) {
    item.details = QString::fromLatin1(details);
    return item;
}

// OneWithTracks shows 4101, and its missing details fall back to the reply's about text.
// TwoWithTracks shows the later 4103 with its own details, and 4101 leaves the strip.
// NoneWithTracks keeps 4000 and its first details, while both new episodes go to the strip.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyApplication,
    ::testing::Values(
        ReplyCase{"OneWithTracks",
                  {withTracks(episode(4101), 2), episode(4102), episode(4103)},
                  4101,
                  {41011, 41012},
                  {4102, 4103},
                  "About the show"},
        ReplyCase{
            "TwoWithTracks",
            {withTracks(episode(4101), 1), episode(4102), described(withTracks(episode(4103), 1), "Own")},
            4103,
            {41031},
            {4102},
            "Own"},
        ReplyCase{
            "NoneWithTracks", {episode(4102), episode(4103)}, 4000, {40001}, {4102, 4103}, "First details"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Episode 4103 comes from the provider's default reply, which must list the two tracks 41031 and
// 41032. The first header press opens the player at index 0, rooted at 4103 with type PDJG.
TEST_F(PodcastAudioVCTest, HeaderPlayOpensThePlayerOnceThenTogglesWhileRowsAlwaysOpenIt) {
    PodcastAudioVC& page = open(episode(4103), false);
    auto* header = cellAt<AlbumTopCell>(page, 0);
    header->onPlayPressed();
    ASSERT_EQ(player().plays.size(), 1);
    EXPECT_EQ(player().plays[0].index, 0);
    EXPECT_EQ(player().plays[0].songs.size(), 2);
    EXPECT_EQ(player().root, (RootModel{"4103", "PDJG"}));

    // A second press on the list that is already playing toggles playback instead of starting a
    // new play.
    header->onPlayPressed();
    EXPECT_EQ(player().plays.size(), 1);
    EXPECT_EQ(player().toggles, 1);

    // A row opens the player at its track, even on the list that plays.
    page.adapter->didSelectItem(*page.collectionView, {PodcastAudioAdapter::tracks, 1});
    ASSERT_EQ(player().plays.size(), 2);
    EXPECT_EQ(player().plays[1].index, 1);
    EXPECT_EQ(player().plays[1].songs[1].contentID, QStringLiteral("41032"));

    // After switching episode, the header's next press starts a fresh play again, rooted at the
    // new episode's first track 41011.
    page.selectEpisode(episode(4101));
    ASSERT_TRUE(waitUntilSettled());
    cellAt<AlbumTopCell>(page, 0)->onPlayPressed();
    ASSERT_EQ(player().plays.size(), 3);
    EXPECT_EQ(player().plays[2].index, 0);
    EXPECT_EQ(player().plays[2].songs.front().contentID, QStringLiteral("41011"));
    EXPECT_EQ(player().root, (RootModel{"4101", "PDJG"}));
}

TEST_F(PodcastAudioVCTest, ATracksMenuIsSizedByItsRowsForTheHostsPremiumSetting) {
    // 443 and 339 are the menu heights with and without the premium setting.
    for (const auto& [premium, height] : {std::pair{true, 443.0}, std::pair{false, 339.0}}) {
        // The host setting is written before the page opens, so the row and its menu read the new
        // value.
        platform::openHostSettings()->setValue(QStringLiteral("isPremiumFeatureShow"), premium);
        PodcastAudioVC& page = open(episode(4101), false);
        auto* row = cellAt<SongsCell>(page, PodcastAudioAdapter::tracks);
        // The row's rbt button stays hidden under either setting.
        EXPECT_TRUE(row->rbtButton->isHidden());
        row->onMoreMenuPressed();
        ASSERT_FALSE(sheets().shown.isEmpty());
        EXPECT_EQ(sheets().shown.back().className, QStringLiteral("varnoli::MoreMenuVC"));
        EXPECT_EQ(sheets().shown.back().height, height) << "premium " << premium;
    }
}

struct LayoutCase {
    int section;
    QSizeF item;
    ui::EdgeInsets withRows;
    ui::EdgeInsets withoutRows;
    QSizeF header;
    QSizeF footer;
};

TEST_F(PodcastAudioVCTest, SectionSizesAndInsetsFollowTheirRoles) {
    const double width = kWidth - 32;
    // The header is 350 tall. The about card is 165 when collapsed, with a -16 top inset. Each
    // track row is 64 tall under a 20-point header and gains a 16-point top inset only once there
    // are rows. The strip is 178 tall above a full-width footer.
    const LayoutCase cases[] = {
        {0, {width, 350}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}, {0, 0}},
        {1, {width, 165}, {-16, 0, 16, 0}, {-16, 0, 16, 0}, {0, 0}, {0, 0}},
        {2, {width, 64}, {16, 0, 0, 0}, {0, 0, 0, 0}, {width, 20}, {0, 0}},
        {3, {width, 178}, {16, 0, 16, 0}, {16, 0, 16, 0}, {0, 0}, {kWidth, 20}},
    };
    stub::Gate held = provider.hold("GET", kEpisodePath);
    PodcastAudioVC& page = push(episode(4101), false);
    PodcastAudioAdapter& adapter = *page.adapter;
    ui::CollectionView& list = *page.collectionView;
    // Runs once without rows and once after a reply with one track. The tracks section's inset is
    // the only value expected to change between the two passes.
    for (const bool rows : {false, true}) {
        if (rows) {
            page.onSuccess(reply({withTracks(episode(4101), 1)}));
        }
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "section " << c.section << (rows ? " with rows" : " without"));
            EXPECT_EQ(adapter.sizeForItem(list, {c.section, 0}), c.item);
            const ui::EdgeInsets expected = rows ? c.withRows : c.withoutRows;
            const ui::EdgeInsets insets = adapter.insetForSection(list, c.section).value_or(ui::EdgeInsets{});
            EXPECT_EQ(std::tuple(insets.top, insets.left, insets.bottom, insets.right),
                      std::tuple(expected.top, expected.left, expected.bottom, expected.right));
            EXPECT_EQ(adapter.referenceSizeForHeader(list, c.section), c.header);
            EXPECT_EQ(adapter.referenceSizeForFooter(list, c.section), c.footer);
            EXPECT_EQ(adapter.minimumLineSpacing(list, c.section), 12);
            EXPECT_EQ(adapter.minimumInteritemSpacing(list, c.section), 12);
            // Only track rows are selectable.
            EXPECT_EQ(adapter.shouldSelectItem(list, {c.section, 0}),
                      c.section == PodcastAudioAdapter::tracks);
        }
    }
    held.release();
}

TEST_F(PodcastAudioVCTest, ReadMoreExpandsTheAboutTextAndPressingItAgainCollapsesIt) {
    stub::Gate held = provider.hold("GET", kEpisodePath);
    PodcastAudioVC& page = push(episode(4101), false);
    // With empty details the card shows the reply's about text, as in the OneWithTracks case. The
    // text is long enough for the measured height to pass 165.
    page.onSuccess(reply({described(withTracks(episode(4101), 1), "")},
                         "A long story about tea stalls, told line after line. "
                         "It goes on through the night buses, the markets, the rooftops and the rain, "
                         "and it keeps going until the card must grow well past its collapsed height "
                         "to show every word of it, which is the point of the read more button. "
                         "Then it tells the whole thing again, slower, for anyone who came in late."));
    page.view()->layoutIfNeeded();
    auto* about = cellAt<BiographyCell>(page, PodcastAudioAdapter::about);
    ASSERT_NE(about, nullptr);
    ASSERT_GT(about->maximumHeight, 165);

    // The measured height is recorded before the press so the expanded frame can be compared with
    // it.
    const double expanded = about->maximumHeight;
    about->onReadMorePressed();
    page.view()->layoutIfNeeded();
    EXPECT_TRUE(page.adapter->isAboutSelect);
    EXPECT_EQ(frame(page, 1).height(), expanded);
    // The cell is fetched again after layout because the collection view may return a different
    // cell for the same item.
    about = cellAt<BiographyCell>(page, PodcastAudioAdapter::about);
    EXPECT_EQ(about->readMoreButton->title(), localized(ArtistSectionKey::less));

    about->onReadMorePressed();
    page.view()->layoutIfNeeded();
    EXPECT_FALSE(page.adapter->isAboutSelect);
    EXPECT_EQ(frame(page, 1).height(), 165);
    about = cellAt<BiographyCell>(page, PodcastAudioAdapter::about);
    EXPECT_EQ(about->readMoreButton->title(), localized(ArtistSectionKey::readMore));
    held.release();
}

// Two taps with the first reply late: the page ends on the episode tapped last.
TEST_F(PodcastAudioVCTest, AnEarlierTapsLateReplyNeverReplacesTheLaterEpisode) {
    PodcastAudioVC& page = open(episode(4101), false);
    // Only the request for 4102 is held, by its exact target, so the reply for 4103 goes through.
    stub::Gate late = provider.holdTarget("GET", kEpisodePath + "?podType=PD&episodeId=4102&contentTYpe=jg");
    page.selectEpisode(episode(4102));
    page.selectEpisode(episode(4103));
    // Waits for everything except the held request, so the reply for 4103 is applied first.
    ASSERT_TRUE(waitUntilSettled(late));
    EXPECT_EQ(page.adapter->episode.id, 4103);

    late.release();
    ASSERT_TRUE(waitUntilSettled());
    // Three requests were made: the opening load of 4101 and the two taps. The late reply for 4102
    // arrives last and must not replace 4103.
    EXPECT_EQ(provider.requestsTo(kEpisodePath).size(), 3);
    EXPECT_EQ(page.episode.id, 4103);
    EXPECT_EQ(page.adapter->episode.id, 4103);
    EXPECT_EQ(idsOf(page.adapter->dataSource), (QList<qint64>{41031, 41032}));
}

// The show's reply carries the first episode's tracks only: the others fill
// the strip, and a tile opens its episode in place.
TEST_F(PodcastAudioVCTest, AShowPageShowsItsFirstEpisodeAndATileLoadsAnother) {
    EpisodeModel show = episode(402, "PDKT");
    show.name = QStringLiteral("Kitchen Table Science");
    // The default show reply must lead with episode 4201, whose title the header shows, followed
    // by 4202.
    PodcastAudioVC& page = open(show, true);
    EXPECT_EQ(page.adapter->episode.id, 4201);
    EXPECT_EQ(idsOf(page.adapter->dataSource), QList<qint64>{42011});
    EXPECT_EQ(cellAt<AlbumTopCell>(page, 0)->titleLabel->text(),
              QStringLiteral("Episode 1: Why Bread Rises"));

    // Scrolling to the strip makes its cell exist before the test reads it.
    page.collectionView->scrollToItem({PodcastAudioAdapter::moreEpisodes, 0}, ui::ScrollPosition::Bottom,
                                      false);
    page.view()->layoutIfNeeded();
    auto* strip = cellAt<PodcastAudioEpisodeCell>(page, PodcastAudioAdapter::moreEpisodes);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(idsOf(strip->dataSource), QList<qint64>{4202});
    // A copy of the tile callback is kept so it can still be called after the page is gone.
    const auto tap = strip->onEpisodeItemSelect;
    provider.clearRequests();
    strip->didSelectItem(*strip->collectionView, {0, 0});
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(podcastTargets(),
              std::vector<std::string>{kEpisodePath + "?podType=PD&episodeId=4202&contentTYpe=kt"});
    EXPECT_EQ(page.adapter->episode.id, 4202);
    // Loading an episode in place leaves the strip empty.
    EXPECT_TRUE(page.adapter->episodeList.isEmpty());

    // Once the page and its list are gone, a kept tile callback does nothing.
    page.onBackPressed();
    // Flushing deferred deletes makes sure the page is destroyed before the kept callback runs.
    flushDeletes();
    provider.clearRequests();
    tap(episode(4201, "PDKT"));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_TRUE(podcastTargets().empty());
}

TEST_F(PodcastAudioVCTest, AFailedRequestIsToastedAndThePageKeepsItsEpisode) {
    // Every episode request gets a 500 reply.
    provider.script("GET", kEpisodePath, stub::Reply::json(500, R"({"message":"down"})"));
    PodcastAudioVC& page = open(episode(4101), false);
    EXPECT_EQ(toasts().shown.size(), 1);
    // The toast is shown on the page's own view.
    EXPECT_EQ(toasts().shown.front().view, page.view());
    EXPECT_EQ(page.adapter->episode.id, 4101);
    EXPECT_TRUE(page.adapter->dataSource.isEmpty());
}

}  // namespace
}  // namespace varnoli::test
