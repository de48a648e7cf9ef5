#include "WaitUntilSettled.h"

#include "WaitUntil.h"
#include "platform/http/HttpClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThreadPool>

#include <algorithm>
#include <functional>

namespace varnoli::test {

namespace {

qsizetype requestsInFlight() {
    const auto replies = platform::HttpClient::shared().networkAccessManager().findChildren<QNetworkReply*>(
        Qt::FindDirectChildrenOnly);
    return std::ranges::count_if(replies, [](const QNetworkReply* reply) { return !reply->isFinished(); });
}

bool backgroundIdle() {
    return QThreadPool::globalInstance()->activeThreadCount() == 0;
}

// Counts the events the GUI thread delivers while it exists.
class DeliveredEvents : public QObject {
public:
    DeliveredEvents() { QCoreApplication::instance()->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++count_;
        return false;
    }

private:
    int count_ = 0;
};

// Runs the work posted to the GUI thread; returns whether there was any.
bool runPostedWork() {
    DeliveredEvents delivered;
    QCoreApplication::sendPostedEvents();
    return delivered.count() > 0;
}

bool waitUntilOnlyHeldRemain(const std::function<qsizetype()>& held, std::chrono::milliseconds timeout) {
    return waitUntil(
        [&held] {
            // Settled when a turn begins with nothing running in the background
            // and nothing in flight but the held requests, and finds no posted
            // work: nothing is then left that could start more.
            const bool quiet = backgroundIdle() && requestsInFlight() == held();
            return !runPostedWork() && quiet;
        },
        timeout);
}

}  // namespace

bool waitUntilSettled(std::chrono::milliseconds timeout) {
    return waitUntilOnlyHeldRemain([] { return 0; }, timeout);
}

bool waitUntilSettled(const stub::Gate& gate, std::chrono::milliseconds timeout) {
    return waitUntilOnlyHeldRemain([&gate] { return gate.held(); }, timeout);
}

}  // namespace varnoli::test
