/*
 * Supplies the shared fixture: an engine built on fakes with a recording delegate, and describe(),
 * which turns a state into the text tests compare. Helpers make songs c0, c1 and so on, and answer
 * their stream requests. The delegate writes each callback as one line into calls, so tests can
 * assert on both order and content. startPlaying plays a list, answers the newest address request
 * and marks the new player ready.
 */
#include "EngineFixture.h"

#include "models/SongDataModel.h"
#include "platform/MainQueue.h"

#include <QRegularExpression>

namespace varnoli {

QString describe(const AudioPlayerState& state) {
    using Case = AudioPlayerState::Case;
    switch (state.stateCase()) {
        case Case::failed:
            // The retry-limit error has a fixed text; every other failure shows its localized
            // description, for example failed(bad data).
            return state.error()->kind() == AudioPlayerError::Kind::maximumRetryCountHit
                       ? QStringLiteral("failed(retry limit)")
                       : QStringLiteral("failed(%1)").arg(state.error()->localizedDescription());
        case Case::buffering:
            return QStringLiteral("buffering");
        case Case::playing:
            return QStringLiteral("playing");
        case Case::paused:
            return QStringLiteral("paused");
        case Case::stopped:
            return QStringLiteral("stopped");
        case Case::waitingForConnection:
            return QStringLiteral("waitingForConnection");
    }
    // Reached only for a case value outside the enumerators, giving an empty string.
    return {};
}

void PrintTo(const AudioPlayerState& state, std::ostream* out) {
    *out << describe(state).toStdString();
}

namespace test {

void RecordingDelegate::record(const QString& call) {
    // Once any call arrives off the main queue, the flag stays false.
    allOnGuiThread = allOnGuiThread && platform::MainQueue::isCurrent();
    calls << call;
}

QStringList RecordingDelegate::callsStartingWith(const QString& prefix) const {
    // The prefix is escaped and anchored, so it matches literally and only at the start of a call.
    return calls.filter(QRegularExpression(u'^' + QRegularExpression::escape(prefix)));
}

void RecordingDelegate::audioPlayerDidChangeStateFrom(AudioPlayer&, const AudioPlayerState& from,
                                                      const AudioPlayerState& to) {
    record(QStringLiteral("state %1>%2").arg(describe(from), describe(to)));
}

bool RecordingDelegate::audioPlayerShouldStartPlaying(AudioPlayer&, const AudioItem& item) {
    record(QStringLiteral("asked ") + item.contentId.value_or(QString()));
    // Without a filter every item is accepted.
    return !shouldStart || shouldStart(item);
}

void RecordingDelegate::audioPlayerWillStartPlaying(AudioPlayer&, AudioItem& item) {
    record(QStringLiteral("will ") + item.contentId.value_or(QString()));
}

void RecordingDelegate::audioPlayerDidUpdateProgressionTo(AudioPlayer&, double time, float percentageRead) {
    record(QStringLiteral("progress %1 %2").arg(time).arg(percentageRead));
}

void RecordingDelegate::audioPlayerDidFindDuration(AudioPlayer&, double duration, AudioItem& item) {
    record(QStringLiteral("duration %1 %2").arg(duration).arg(item.contentId.value_or(QString())));
}

void RecordingDelegate::audioPlayerDidUpdateEmptyMetadataOn(
    AudioPlayer&, AudioItem& item, const QList<platform::MediaMetadataItem>& metadata) {
    record(QStringLiteral("metadata %1 %2").arg(item.contentId.value_or(QString())).arg(metadata.size()));
}

void RecordingDelegate::audioPlayerPlayerUrlError(AudioPlayer&, const QString& error) {
    record(QStringLiteral("url error ") + error);
}

AudioEngineTest::AudioEngineTest() {
    // Shuffling keeps the order, so tests can tell where items went.
    engine = std::make_unique<AudioPlayer>(dependencies([](qint64 bound) { return bound - 1; }));
    engine->delegate = &delegate;
}

AudioEngineTest::~AudioEngineTest() = default;

// The play URL music/<id>.mp3 becomes the URL key sent in stream requests.
AudioEngineTest::ItemRef AudioEngineTest::song(const QString& contentId,
                                               const std::optional<QString>& trackType) {
    SongDataModel track;
    track.contentID = contentId;
    track.title = QStringLiteral("Title ") + contentId;
    track.playURL = QStringLiteral("music/%1.mp3").arg(contentId);
    track.trackType = trackType;
    return AudioItem::fromTrack(track);
}

QList<AudioEngineTest::ItemRef> AudioEngineTest::songs(int count) {
    QList<ItemRef> list;
    for (int i = 0; i < count; ++i) {
        // Ids run c0, c1 and onward in list order.
        list << song(QStringLiteral("c%1").arg(i));
    }
    return list;
}

QString AudioEngineTest::streamUrl(const QString& contentId) {
    return QStringLiteral("http://cdn.test/%1.mp3").arg(contentId);
}

FakeMediaPlayer* AudioEngineTest::answerStream() {
    if (streams->requests.empty()) {
        return nullptr;
    }
    const QString key = streams->requests.back().query.urlKey;
    const QString id = key.section(u'/', -1).section(u'.', 0, 0);
    streams->answerLast(streamUrl(id));
    return players->last();
}

// Marking the player ready lets the engine reach playing. Returns null and touches nothing further
// when no request was made, as for a downloaded file.
FakeMediaPlayer* AudioEngineTest::startPlaying(const QList<ItemRef>& items, qint64 index) {
    engine->play(items, index);
    FakeMediaPlayer* made = answerStream();
    if (made != nullptr) {
        emit made->readyToPlay();
    }
    return made;
}

}  // namespace test
}  // namespace varnoli
