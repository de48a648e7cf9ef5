/*
 * Runs the home feed's paging against the home API and the caller-tune links request, and sends
 * every answer to the presenter. A run counter set by refresh tags each page request, so a reply
 * from before a refresh is dropped. inFlight_ lets only one page be asked at a time, and
 * pagingEnded_ holds loadMore off after an empty or failed page.
 */
#include "screens/home/HomeVM.h"

#include "api/Home.h"
#include "api/Pivorell.h"
#include "api/UserTracking.h"
#include "core/AppData.h"
#include "core/Log.h"
#include "models/feature/PivorellResponse.h"
#include "screens/home/HomeProtocol.h"

namespace varnoli {

HomeVM::HomeVM(HomeProtocol* presenter) : presenter_(presenter) {}

void HomeVM::start() {
    currentPage_ = 1;
    getHomeContent(currentPage_);
}

void HomeVM::loadMore() {
    // The log line is written even when the guard below then skips the request.
    log(LogLevel::info, QStringLiteral("Load more : %1").arg(currentPage_));
    if (inFlight_ || pagingEnded_) {
        return;
    }
    ++currentPage_;
    getHomeContent(currentPage_);
}

void HomeVM::refresh() {
    // Bumping the run before start makes the reply of any request still on its way fail the run
    // check and be dropped.
    ++run_;
    pagingEnded_ = false;
    start();
}

void HomeVM::getHomeContent(qint64 page) {
    inFlight_ = true;
    APIServiceCore::Home::getHomeContentV2(
        page,
        [this, run = run_](std::optional<HomeResponse> reply, std::optional<QString> error) {
            // A dropped reply leaves inFlight_ alone; the new run's request has already set it.
            if (run != run_) {
                return;
            }
            inFlight_ = false;
            if (!reply) {
                // A failure on any page, page 1 included, stops paging until refresh.
                pagingEnded_ = true;
                presenter_->onFailed(error.value_or(QStringLiteral("Error")));
                return;
            }
            // For example, if page 3 comes back with no sections, later loadMore calls do nothing
            // until the next refresh.
            pagingEnded_ = reply->data.isEmpty();
            presenter_->onSuccess(std::move(*reply));
        },
        this);
}

void HomeVM::fetchPivorell() {
    APIServiceCore::Pivorell::pivorell(
        AppData::shared().loginToken(),
        [this](std::optional<DataClass> links, std::optional<QString> error) {
            if (!links) {
                log(LogLevel::alert, error.value_or(QStringLiteral("Pivorell response Failed")));
                return;
            }
            presenter_->onPivorellLinks(*links);
        },
        this);
}

void HomeVM::patchTrack(const QString& patchCode) {
    APIServiceCore::UserTracking::patchTrack(patchCode);
}

}  // namespace varnoli
