/*
 * Listener that turns each event into a short string and appends it to `events` in arrival order,
 * so a test can compare a whole event sequence as one string list. `describe` visits the outer
 * `Event` variant with one lambda per alternative through `Overloaded`. Player events go through a
 * second visit over their own variant.
 */
#pragma once

#include "audio/EventProducer.h"
#include "audio/Overloaded.h"

#include <QStringList>

namespace varnoli::test {

// Writes every event down as a short text: "buffering", "progress 1.5",
// "connectionLost", "retryFailed", ...
class RecordingListener final : public EventListener {
public:
    // The producer argument is ignored; only the event's text is kept.
    void onEvent(const Event& event, EventProducer&) override { events << describe(event); }

    static QString describe(const Event& event);

    QStringList events;
};

inline QString RecordingListener::describe(const Event& event) {
    const auto player = [](const PlayerEvent& playerEvent) {
        using P = PlayerEvent;
        return std::visit(
            Overloaded{
                [](const P::LoadedMoreRange& r) {
                    // A range from 2 to 8 is written "range 2-8".
                    return QStringLiteral("range %1-%2").arg(r.earliest).arg(r.latest);
                },
                [](const P::LoadedMetadata& m) {
                    // Only the number of metadata entries is written, not their contents.
                    return QStringLiteral("metadata %1").arg(m.metadata.size());
                },
                [](const P::LoadedDuration& d) {
                    // An empty duration is written "duration none" rather than a number.
                    return QStringLiteral("duration %1")
                        .arg(d.duration ? QString::number(*d.duration) : "none");
                },
                [](const P::Progressed& p) { return QStringLiteral("progress %1").arg(p.time.value_or(-1)); },
                [](const P::EndedPlaying& e) {
                    // A failure keeps its error description after "failed "; a clean end is just
                    // "ended".
                    return e.error ? QStringLiteral("failed ") + e.error->description
                                   : QStringLiteral("ended");
                },
                [](const P::InterruptionEnded& e) {
                    // Gives "interruptionEnded resume" or "interruptionEnded stay".
                    return QStringLiteral("interruptionEnded ") + (e.shouldResume ? "resume" : "stay");
                },
                [](const P::StartedBuffering&) { return QStringLiteral("buffering"); },
                [](const P::ReadyToPlay&) { return QStringLiteral("ready"); },
                [](const P::InterruptionBegan&) { return QStringLiteral("interruptionBegan"); },
                [](const P::RouteChanged&) { return QStringLiteral("routeChanged"); },
                [](const P::SessionMessedUp&) { return QStringLiteral("sessionMessedUp"); },
            },
            playerEvent.value);
    };
    // Indexed by the enum's underlying value, so these names must stay in the enumerators' order
    // and count.
    static const char* const network[] = {"networkChanged", "connectionRetrieved", "connectionLost"};
    // Same rule as `network`: six names, in the order of the `AudioItemEvent` enumerators.
    static const char* const item[] = {"artist", "title", "album", "trackCount", "trackNumber", "artwork"};
    return std::visit(Overloaded{
                          player,
                          [](NetworkEvent e) { return QString::fromLatin1(network[static_cast<int>(e)]); },
                          [](AudioItemEvent e) { return QString::fromLatin1(item[static_cast<int>(e)]); },
                          [](QualityAdjustmentEvent e) {
                              // Anything other than `goDown` is written "goUp"; the retry and seek
                              // cases below split the same way.
                              return e == QualityAdjustmentEvent::goDown ? QStringLiteral("goDown")
                                                                         : QStringLiteral("goUp");
                          },
                          [](RetryEvent e) {
                              return e == RetryEvent::retryAvailable ? QStringLiteral("retryAvailable")
                                                                     : QStringLiteral("retryFailed");
                          },
                          [](SeekEvent e) {
                              return e == SeekEvent::seekBackward ? QStringLiteral("seekBackward")
                                                                  : QStringLiteral("seekForward");
                          },
                      },
                      event);
}

}  // namespace varnoli::test
