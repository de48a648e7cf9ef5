/*
 * Loads the search page's two trending rows and runs keyword searches for a presenter held only
 * weakly. fetchTopTrending asks for songs, and the songs reply's handler asks for videos, so the
 * two requests never overlap. Every handler returns early once the presenter is gone. A search
 * reply is also dropped unless its number still equals latestSearch_, which both search and
 * dropPendingSearches advance.
 */
#include "screens/search/SearchVM.h"

#include "api/Search.h"
#include "core/AppData.h"

namespace varnoli {

namespace {

// The reply's items as the rows' item model, in reply order; none without `data`.
template <class Item>
QList<Item> trendingItems(const TopTrendingResponse& reply) {
    QList<Item> items;
    // A reply without `data` still reaches the presenter, as an empty list.
    for (const TopTrendingModel& item : reply.data.value_or(QList<TopTrendingModel>())) {
        items << Item::fromContent(item);
    }
    return items;
}

}  // namespace

SearchVM::SearchVM(SearchVMProtocol* presenter) : presenter_(presenter) {}

void SearchVM::fetchTopTrending() {
    APIServiceCore::Search::getTopTrending(
        ContentType::s,
        [this](std::expected<TopTrendingResponse, platform::HttpError> result) {
            SearchVMProtocol* presenter = presenter_.get();
            if (presenter == nullptr) {
                return;
            }
            if (result) {
                presenter->setWeeklyTrending(trendingItems<SongDataModel>(*result));
            } else {
                presenter->onFailed(result.error().description);
            }
            // This runs after either branch, but not when the presenter is gone, so a closed
            // screen starts no video request.
            fetchTrendingVideos();
        },
        this);
}

void SearchVM::fetchTrendingVideos() {
    APIServiceCore::Search::getTopTrending(
        ContentType::v,
        [this](std::expected<TopTrendingResponse, platform::HttpError> result) {
            SearchVMProtocol* presenter = presenter_.get();
            if (presenter == nullptr) {
                return;
            }
            if (result) {
                presenter->setTrendingVideo(trendingItems<VideoDataModel>(*result));
            } else {
                presenter->onFailed(result.error().description);
            }
        },
        this);
}

void SearchVM::search(const QString& keyword) {
    // Each search takes a new number. If searches 4 and 5 are in flight, the reply to 4 finds
    // latestSearch_ at 5 and is ignored.
    const quint64 number = ++latestSearch_;
    APIServiceCore::Search::getSearch(
        keyword,
        [this, number](std::expected<SearchResponse, platform::HttpError> result) {
            SearchVMProtocol* presenter = presenter_.get();
            if (number != latestSearch_ || presenter == nullptr) {
                return;
            }
            if (result) {
                presenter->onSuccess(std::any(*std::move(result)));
            } else {
                presenter->onFailed(result.error().description);
            }
        },
        this);
}

QStringList SearchVM::recordKeyword(const QString& keyword) {
    AppData& settings = AppData::shared();
    QStringList keywords = settings.searchKeyword();
    // removeDuplicates keeps the first copy, so a repeated keyword stays in place. For example,
    // [a, b] plus a stays [a, b].
    keywords << keyword;
    keywords.removeDuplicates();
    settings.setSearchKeyword(keywords);
    return settings.searchKeyword();
}

}  // namespace varnoli
