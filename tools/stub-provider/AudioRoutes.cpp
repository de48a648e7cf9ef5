#include "Catalogue.h"
#include "CatalogueReplies.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace varnoli::stub {

namespace {

constexpr std::string_view kAudioPath = "/media/audio.wav";
constexpr int kSampleRate = 16000;
constexpr int kSeconds = 4;

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

// A mono 16-bit PCM tone whose pitch follows the track, faded at both ends
// so it starts and stops without a click.
std::string toneWav(const std::string& track) {
    const double frequency = 220.0 + static_cast<double>(std::hash<std::string>{}(track) % 440);
    const int samples = kSampleRate * kSeconds;
    const int fade = kSampleRate / 50;
    const std::uint32_t dataSize = samples * 2;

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
    for (int i = 0; i < samples; ++i) {
        const double envelope =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(samples - 1 - i) / fade});
        const double value = 0.3 * envelope * std::sin(2 * std::numbers::pi * frequency * i / kSampleRate);
        appendLittleEndian(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
    }
    return wav;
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

// The server cuts a range out of the whole body (and refuses a malformed
// one) but keeps the status it is given, so a range is answered as partial.
Reply audio(const RecordedRequest& request) {
    Reply reply;
    reply.status = request.header("Range") ? 206 : 200;
    reply.body = toneWav(queryValue(request, "name").value_or(""));
    reply.contentType = "audio/wav";
    return reply;
}

}  // namespace

std::string generatedAudioUrl(const RecordedRequest& request, const std::string& track) {
    const std::string host = request.header("Host").value_or("127.0.0.1");
    return "http://" + host + std::string(kAudioPath) + "?name=" + percentEncoded(track);
}

void registerAudioRoutes(RouteTable& routes) {
    routes.add("GET", std::string(kAudioPath), audio);
}

}  // namespace varnoli::stub
