/*
 * Builds the song models the player tests feed in and reads back what reached the stub provider.
 * song and songs make catalogue-shaped models whose URL keys follow their ids. answerAndPlay
 * completes the newest streaming-path request held by the fake stream source, then signals the
 * newest fake player as ready. historyReports turns each recorded UserHistory body into one line
 * and sorts the lines. historyReportsOnceSettled polls until a count is reached and then lets
 * activity settle, so late reports are included.
 */
#include "PlayerFixture.h"

#include "WaitUntil.h"
#include "WaitUntilSettled.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace varnoli::test {

// When `playable` is false, playURL stays unset, so the song has no URL key to ask a stream for.
SongDataModel PlayerTest::song(const QString& id, const std::optional<QString>& trackType, bool playable) {
    SongDataModel made;
    made.contentID = id;
    made.title = QStringLiteral("Song ") + id;
    made.contentType = QStringLiteral("S");
    made.duration = QStringLiteral("185");
    made.trackType = trackType;
    if (playable) {
        made.playURL = QStringLiteral("music/%1.mp3").arg(id);
    }
    return made;
}

// Ids run from c0 to c(count-1), so count 3 gives c0, c1 and c2; zero or a negative count gives an
// empty list.
QList<SongDataModel> PlayerTest::songs(int count) {
    QList<SongDataModel> made;
    for (int at = 0; at < count; ++at) {
        made << song(QStringLiteral("c%1").arg(at));
    }
    return made;
}

SongDataModel PlayerTest::pictured(const QString& id) const {
    SongDataModel made = song(id);
    made.image = QString::fromStdString(provider.baseUrl()) +
                 QStringLiteral("/media/images/<$size$>/track/") + id + QStringLiteral(".jpg");
    return made;
}

FakeMediaPlayer* PlayerTest::answerAndPlay() {
    if (streams->requests.empty()) {
        return nullptr;
    }
    // The answered URL ends in the request's own URL key, so each song gets a distinct answer; for
    // song c1 it ends in music/c1.mp3.
    streams->answerLast(QStringLiteral("http://127.0.0.1:9/") + streams->requests.back().query.urlKey);
    // This may be null if answering made no player; readyToPlay is then not emitted, and the
    // caller gets null.
    FakeMediaPlayer* made = players->last();
    if (made != nullptr) {
        emit made->readyToPlay();
    }
    return made;
}

QStringList PlayerTest::historyReports() const {
    QStringList reports;
    for (const stub::RecordedRequest& request : provider.requests()) {
        if (!request.path.ends_with("/ClientActivity/UserHistory")) {
            continue;
        }
        // A body that is not a JSON object parses to an empty object, so its fields read as empty
        // strings and 0 instead of failing.
        const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        reports << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(body[u"ContentId"].toString(), body[u"PlayCount"].toString())
                       .arg(body[u"TimeCountSecond"].toInteger())
                       .arg(body[u"PlayIn"].toString(), body[u"PlayOut"].toString());
    }
    // Each report goes out on a connection of its own, so they may arrive in any order.
    reports.sort();
    return reports;
}

QStringList PlayerTest::historyReportsOnceSettled(qsizetype count) const {
    // Reaching the count alone is not enough: the settle wait lets any further report arrive, so a
    // caller expecting exactly `count` will also see extras.
    waitUntil([&] { return historyReports().size() >= count; });
    waitUntilSettled();
    return historyReports();
}

}  // namespace varnoli::test
