#pragma once

#include "platform/media/VideoPlayer.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace varnoli::test {

// Stands in for the video backend: keeps the source it was given and whether
// it plays, and lets a test play a source to its end.
class FakeVideoPlayer : public platform::VideoPlayer {
public:
    ~FakeVideoPlayer() override {
        if (display_ && display_->parent() == nullptr) {
            delete display_.data();
        }
    }

    QWidget* displayView() override { return display_; }
    void clean() override {
        ++cleans;
        source.reset();
        playing = false;
    }
    void replaceUrl(const QUrl& url) override {
        source = url;
        playing = false;
    }
    void play() override { playing = source.has_value(); }
    double watchedSeconds() const override { return watched; }

    // The source played to its end after `seconds` of watching.
    void finish(double seconds) {
        watched = seconds;
        playing = false;
        emit stateChanged(State::playFinished);
    }

    std::optional<QUrl> source;
    bool playing = false;
    int cleans = 0;
    double watched = 0;

private:
    QPointer<QWidget> display_ = new QWidget;
};

// Makes fakes; `latest` is the last one made while it lives.
class FakeVideoPlayerFactory : public platform::VideoPlayerFactory {
public:
    std::unique_ptr<platform::VideoPlayer> make() override {
        auto player = std::make_unique<FakeVideoPlayer>();
        latest = player.get();
        return player;
    }

    QPointer<FakeVideoPlayer> latest;
};

}  // namespace varnoli::test
