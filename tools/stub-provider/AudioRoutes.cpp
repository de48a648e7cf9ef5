#include "Catalogue.h"
#include "CatalogueReplies.h"
#include "Tone.h"

#include <cctype>

namespace varnoli::stub {

namespace {

constexpr std::string_view kAudioPath = "/media/audio.wav";
constexpr int kSampleRate = 16000;
constexpr int kSeconds = 4;

// A mono 16-bit PCM WAV of the track's tone.
std::string toneWav(const std::string& track) {
    const std::string pcm = tonePcm(track, kSampleRate, kSeconds);
    const auto dataSize = static_cast<unsigned>(pcm.size());

    std::string wav = "RIFF";
    appendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);               // format chunk size
    appendLittleEndian(wav, 1, 2);                // PCM
    appendLittleEndian(wav, 1, 2);                // mono
    appendLittleEndian(wav, kSampleRate, 4);      // sample rate
    appendLittleEndian(wav, kSampleRate * 2, 4);  // byte rate
    appendLittleEndian(wav, 2, 2);                // block align
    appendLittleEndian(wav, 16, 2);               // bits per sample
    wav += "data";
    appendLittleEndian(wav, dataSize, 4);
    return wav + pcm;
}

std::string percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xf];
        }
    }
    return encoded;
}

Reply audio(const RecordedRequest& request) {
    return mediaReply(request, toneWav(queryValue(request, "name").value_or("")), "audio/wav");
}

}  // namespace

// The server cuts a range out of the whole body (and refuses a malformed
// one) but keeps the status it is given, so a range is answered as partial.
Reply mediaReply(const RecordedRequest& request, std::string body, std::string contentType) {
    Reply reply;
    reply.status = request.header("Range") ? 206 : 200;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

std::string generatedMediaUrl(const RecordedRequest& request, std::string_view path,
                              const std::string& name) {
    const std::string host = request.header("Host").value_or("127.0.0.1");
    return "http://" + host + std::string(path) + "?name=" + percentEncoded(name);
}

std::string generatedAudioUrl(const RecordedRequest& request, const std::string& track) {
    return generatedMediaUrl(request, kAudioPath, track);
}

void registerAudioRoutes(RouteTable& routes) {
    routes.add("GET", std::string(kAudioPath), audio);
}

}  // namespace varnoli::stub
