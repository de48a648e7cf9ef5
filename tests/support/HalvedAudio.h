#pragma once

#include "StubProvider.h"
#include "WaitUntil.h"

#include <QElapsedTimer>

#include <cstddef>
#include <string>

namespace varnoli::test {

// The stub's audio download, let go by the test in two halves: the reply
// waits before its first byte, and again half way through the body.
class HalvedAudio {
public:
    static constexpr auto kPath = "/media/audio.wav";

    explicit HalvedAudio(stub::StubProvider& provider, std::size_t bodySize = 64 * 1024)
        : request(provider.hold("GET", kPath)) {
        stub::Reply audio;
        audio.body = std::string(bodySize, 'a');
        audio.contentType = "audio/wav";
        audio.fault = stub::Reply::Fault::StallMidBody;
        audio.midBody = midBody;
        provider.script("GET", kPath, audio);
    }

    // When the stub saw the request.
    void seen() { sinceSeen_.start(); }

    // Lets the first half come in. Qt reports progress at most every 150 ms
    // from a request's start and drops what falls in between, so the reply is
    // held past that first, counted from when the stub saw the request (a
    // loaded machine can take long to get there). False when it was never seen.
    [[nodiscard]] bool releaseHalf() {
        if (!sinceSeen_.isValid() || !waitUntil([&] { return sinceSeen_.elapsed() > 200; })) {
            return false;
        }
        request.release();
        return true;
    }

    void releaseAll() {
        request.release();
        midBody.release();
    }

    stub::Gate request;
    stub::Gate midBody;

private:
    QElapsedTimer sinceSeen_;
};

}  // namespace varnoli::test
