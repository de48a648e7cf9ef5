/*
 * Test doubles for the three audio sources. The download finder answers from a hash. The streaming
 * source holds each request until the test answers it. The artwork loader only records what it was
 * given. Each double keeps every call it receives, so tests can check what was asked and in what
 * order.
 */
#pragma once

#include "audio/AudioSources.h"

#include <QHash>

#include <vector>

namespace varnoli::test {

class FakeDownloads final : public DownloadedFileFinder {
public:
    // Each id is recorded before the lookup, whether or not it is found; an id with no entry in
    // `files` yields nullopt.
    std::optional<QString> downloadedFileURL(const QString& contentId) override {
        lookups << contentId;
        const auto found = files.constFind(contentId);
        return found == files.constEnd() ? std::nullopt : std::optional(*found);
    }

    QHash<QString, QString> files;
    QStringList lookups;
};

// Keeps every request until the test answers it.
class FakeStreamingPaths final : public StreamingPathSource {
public:
    struct Request {
        StreamingPathQuery query;
        Completion completion;
    };

    void fetchStreamingPath(const StreamingPathQuery& query, Completion completion) override {
        requests.push_back({query, std::move(completion)});
    }

    // Answering leaves the request in place, so indexes stay stable and the same request can be
    // answered twice. `at` throws for an index no request has reached.
    void answer(std::size_t index, std::optional<QString> path, std::optional<QString> error = std::nullopt) {
        requests.at(index).completion(std::move(path), std::move(error));
    }
    // With no requests, `size() - 1` wraps to the largest index, so `at` throws rather than
    // answering.
    void answerLast(std::optional<QString> path, std::optional<QString> error = std::nullopt) {
        answer(requests.size() - 1, std::move(path), std::move(error));
    }

    std::vector<Request> requests;
};

class FakeArtworkLoader final : public ArtworkLoader {
public:
    // Completions are stored and never invoked here; a test calls one to finish that load.
    void loadArtwork(const QUrl& url, Completion completion) override {
        urls.push_back(url);
        completions.push_back(std::move(completion));
    }

    std::vector<QUrl> urls;
    std::vector<Completion> completions;
};

}  // namespace varnoli::test
