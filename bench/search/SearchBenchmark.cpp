// Time from the end of editing a keyword to the search page's result rows
// being set, beside a bare keyword-search round trip to the same stub: the
// gap is the page's own road (recording the keyword, numbering the search,
// checking the reply, choosing the rows). The two take turns in one run.
//
// A second case checks, rather than times, the page's handling of a late
// reply: the earlier keyword's reply is held back until the later one's rows
// are up, and the run fails unless those rows are still the ones shown once
// the late reply has been handled.
#include "PairedTimes.h"
#include "RunUntil.h"
#include "StubProvider.h"
#include "Summary.h"
#include "api/Search.h"
#include "platform/http/HttpClient.h"
#include "screens/search/SearchVC.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace varnoli::bench {
namespace {

const std::string kSearchPath = "/api/v5/Search/SearchByKeyword";

stub::StubProvider* provider() {
    static stub::StubProvider stub;
    static const bool started = [] {
        if (!stub.start()) {
            return false;
        }
        qputenv("VARNOLI_API_BASE_URL", stub.apiBaseUrl().c_str());
        return true;
    }();
    return started ? &stub : nullptr;
}

// The page, telling when a reply has put rows up.
class TimedSearchPage : public SearchVC {
public:
    TimedSearchPage() : SearchVC(nullptr) {}

    void onSuccess(const std::any& value) override {
        SearchVC::onSuccess(value);
        if (adapter->isSearch && rowsShown) {
            rowsShown();
        }
    }

    std::function<void()> rowsShown;
};

// Nothing of the page's requests is in flight or being decoded.
bool settled() {
    const auto replies = platform::HttpClient::shared().networkAccessManager().findChildren<QNetworkReply*>(
        Qt::FindDirectChildrenOnly);
    const bool inFlight =
        std::ranges::any_of(replies, [](const QNetworkReply* r) { return !r->isFinished(); });
    return !inFlight && QThreadPool::globalInstance()->activeThreadCount() == 0;
}

// Empties the field, which brings back the trending rows.
void clearField(TimedSearchPage& page) {
    ui::TextField& field = *page.searchTextEditView;
    field.setText(QString());
    page.textFieldDidChangeSelection(field);
}

void endEditing(TimedSearchPage& page, const QString& keyword) {
    ui::TextField& field = *page.searchTextEditView;
    field.setText(keyword);
    page.textFieldDidEndEditing(field);
}

// Ends editing with `keyword` and waits for result rows; false when none came.
bool searchThroughPage(TimedSearchPage& page, const QString& keyword, std::chrono::nanoseconds& took) {
    bool shown = false;
    QEventLoop loop;
    page.rowsShown = [&] {
        shown = true;
        loop.quit();
    };
    took = timed([&] {
        endEditing(page, keyword);
        QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
        loop.exec();
    });
    page.rowsShown = nullptr;
    return shown;
}

bool searchBare(const QString& keyword, std::chrono::nanoseconds& took) {
    bool answered = false;
    QEventLoop loop;
    took = timed([&] {
        APIServiceCore::Search::getSearch(keyword,
                                          [&](std::expected<SearchResponse, platform::HttpError> result) {
                                              answered = result.has_value();
                                              loop.quit();
                                          });
        QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
        loop.exec();
    });
    return answered;
}

void loadPage(TimedSearchPage& page) {
    page.view()->setFrame(QRectF(0, 0, 375, 812));
    page.view()->layoutIfNeeded();
    runUntil(settled);
}

void EndOfEditingToResultRows(benchmark::State& state) {
    if (provider() == nullptr) {
        state.SkipWithError("the stub provider could not start");
        return;
    }
    TimedSearchPage page;
    loadPage(page);
    const QString keyword = QStringLiteral("Nila");
    std::chrono::nanoseconds pageTime{};
    std::chrono::nanoseconds bareTime{};
    if (!searchThroughPage(page, keyword, pageTime) || !searchBare(keyword, bareTime)) {
        state.SkipWithError("no search reply within ten seconds");
        return;
    }
    PairedTimes times;
    for (auto _ : state) {
        clearField(page);
        if (!searchThroughPage(page, keyword, pageTime) || !searchBare(keyword, bareTime)) {
            state.SkipWithError("no search reply within ten seconds");
            break;
        }
        times.add(pageTime, bareTime);
        state.SetIterationTime(std::chrono::duration<double>(pageTime).count());
    }
    times.report(state, "page", "bare");
    state.counters["time_vs_bare"] = times.subjectMedianMs() / times.baselineMedianMs();
    summarize("search", {.ours = times.subjectMedianMs(),
                         .anchor = "bare search request",
                         .theirs = times.baselineMedianMs(),
                         .unit = "ms",
                         .note = "medians, end of editing to result rows"});
}

BENCHMARK(EndOfEditingToResultRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The title of the first hit of the first row shown.
QString firstHit(const TimedSearchPage& page) {
    const QList<SearchModel>& rows = page.adapter->searchDataSource;
    return page.adapter->isSearch && !rows.isEmpty() && rows.front().data && !rows.front().data->isEmpty()
               ? rows.front().data->front().title
               : QString();
}

void LateReplyOfAnEarlierKeyword(benchmark::State& state) {
    if (provider() == nullptr) {
        state.SkipWithError("the stub provider could not start");
        return;
    }
    TimedSearchPage page;
    loadPage(page);
    for (auto _ : state) {
        stub::Gate late = provider()->holdTarget("GET", kSearchPath + "?keyword=Nila");
        std::chrono::nanoseconds ignored{};
        clearField(page);
        endEditing(page, QStringLiteral("Nila"));
        if (!searchThroughPage(page, QStringLiteral("Dusk"), ignored)) {
            late.release();
            state.SkipWithError("the later keyword's rows never came");
            break;
        }
        late.release();
        if (!runUntil([&] { return late.held() == 0 && settled(); })) {
            state.SkipWithError("the late reply never arrived");
            break;
        }
        // The decoded reply's completion may still be queued for this thread.
        QCoreApplication::sendPostedEvents();
        if (firstHit(page) != QStringLiteral("Dusk Avenue")) {
            // A check, not a time: the whole run fails.
            std::fprintf(stderr, "the earlier keyword's late reply replaced the later keyword's rows\n");
            std::exit(EXIT_FAILURE);
        }
    }
}

BENCHMARK(LateReplyOfAnEarlierKeyword)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace varnoli::bench
