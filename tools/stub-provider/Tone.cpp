/*
 * Makes the sound of a generated track: a mono 16-bit sine tone whose pitch comes from hashing its
 * name, with short linear fades at both ends. Each sample is written as little-endian bytes by
 * appendLittleEndian().
 */
#include "Tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace varnoli::stub {

// For example, 0x1234 with 2 bytes appends 0x34 and then 0x12.
void appendLittleEndian(std::string& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

std::string tonePcm(const std::string& name, int sampleRate, int seconds) {
    // Pitch lies between 220 and 659 Hz, and is fixed for a name within one run.
    const double frequency = 220.0 + static_cast<double>(std::hash<std::string>{}(name) % 440);
    const int samples = sampleRate * seconds;
    // Fades last a fiftieth of a second, for example 320 samples at 16000 Hz.
    const int fade = sampleRate / 50;
    std::string pcm;
    pcm.reserve(static_cast<std::size_t>(samples) * 2);
    for (int i = 0; i < samples; ++i) {
        const double envelope =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(samples - 1 - i) / fade});
        const double value = 0.3 * envelope * std::sin(2 * std::numbers::pi * frequency * i / sampleRate);
        // The value goes through int16 to keep the two's-complement bits of negative samples when
        // widened to unsigned.
        appendLittleEndian(pcm, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
    }
    return pcm;
}

}  // namespace varnoli::stub
